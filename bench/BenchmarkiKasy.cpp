// The cash desk: the balance over the last year and over the whole book, the
// day view of the busiest day, the multi-day view of a year, the KP totals
// and the slip list of a year (of the cashier with most slips), saving a
// KP and KW slip today, deleting one of each dated a year back, and composing the cash
// report of a day and of a year. Every write is put back with the clock
// stopped, so every iteration finds the same database.
#include "bench/Migawka.h"
#include "bench/PomiaryZdarzen.h"
#include "cash/BilansDzien.h"
#include "cash/BilansOkresu.h"
#include "cash/BilansWielodniowy.h"
#include "cash/RaportKasowy.h"
#include "cash/SlipyKPKW.h"
#include "cash/SzczegolyKPKW.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kredana::pomiary {

namespace {

// Length of the year window in days; RokWstecz uses it so that the window ends today and holds
// exactly this many days.
constexpr int kDniRoku = 365;

// The last day of the prepared data stands for today in every benchmark here, so all ranges stay
// fixed however long the run takes.
int Dzis() {
    return Srodowisko().OstatniDzien;
}

// The +1 keeps today inside the window. If Dzis() is 1000, this returns 636, and the days 636
// through 1000 inclusive are 365 days.
int RokWstecz() {
    return Dzis() - kDniRoku + 1;
}

// Turns a slip kind into the integer stored in Zdarzenia.RodzajZdarzenia, going through the event
// kind, so raw SQL can bind or compare against it.
int Kod(TKPKW rodzaj) {
    return RodzajZdarzeniaDoBazy(KPKWRodzajZdarzenia(rodzaj));
}
int KodKP() {
    return Kod(TKPKW::KP);
}

// The twelve kinds that move cash, as the day view asks for them.
const std::vector<TRodzajZdarzenia>& RodzajeKasowe() {
    // Built once on first use by scanning every code from 0 to 255. It keeps those that decode to
    // a known kind and count as cash events, in ascending code order. ListaRodzajowSql and
    // TZdarzeniaDniaSql::Czytaj both rely on that order being the same on every call.
    static const std::vector<TRodzajZdarzenia> rodzaje = [] {
        std::vector<TRodzajZdarzenia> r;
        for (int kod = 0; kod < 256; ++kod) {
            const TRodzajZdarzenia rodzaj = RodzajZdarzeniaZBazy(kod);
            if (rodzaj != TRodzajZdarzenia::Nieznany && CzyZdarzenieKasowe(rodzaj)) {
                r.push_back(rodzaj);
            }
        }
        return r;
    }();
    return rodzaje;
}

// Builds one numbered placeholder per cash kind, starting at ?2 because ?1 is the day in
// TZdarzeniaDniaSql. With three kinds the result is "?2,?3,?4", and Czytaj binds kind i to ?(i+2)
// to match.
std::string ListaRodzajowSql() {
    std::string lista;
    for (std::size_t i = 0; i < RodzajeKasowe().size(); ++i) {
        lista += (i == 0 ? "?" : ",?") + std::to_string(i + 2);
    }
    return lista;
}

// Returns the first column of the first row as a 64-bit integer. It returns 0 when the query
// yields no row, so callers get 0 for "nothing found" rather than an error.
long long Jedna(TSurowaBaza& baza, const std::string& sql) {
    TSurowePolecenie p(baza, sql);
    return sqlite3_step(*p) == SQLITE_ROW ? sqlite3_column_int64(*p, 0) : 0;
}

// The day of the last year with the most cash events.
int NajbardziejZajetyDzien() {
    // Computed once per process on a separate connection, before any timed loop that asks for it.
    // The kind codes are written into the SQL text rather than bound. Among days tied on count,
    // the one returned is whichever SQLite yields first. With no cash events in the year, Jedna
    // gives 0 and the day is 0.
    static const int dzien = [] {
        TSurowaBaza baza(Srodowisko().PlikBazy);
        std::string kody;
        for (TRodzajZdarzenia r : RodzajeKasowe()) {
            kody += (kody.empty() ? "" : ",") + std::to_string(RodzajZdarzeniaDoBazy(r));
        }
        return static_cast<int>(Jedna(
            baza, "SELECT Data FROM Zdarzenia WHERE Data>=" + std::to_string(RokWstecz()) +
                      " AND RodzajZdarzenia IN (" + kody + ") GROUP BY Data ORDER BY COUNT(*) DESC LIMIT 1"));
    }();
    return dzien;
}

// The cashier with the most KP slips over the last year.
std::int32_t KasjerNajwiecejSlipow() {
    // Cached on first call like the busiest day. If the year has no KP events, the result is 0.
    static const std::int32_t kasjer = [] {
        TSurowaBaza baza(Srodowisko().PlikBazy);
        return static_cast<std::int32_t>(
            Jedna(baza, "SELECT ID_Kasjera FROM Zdarzenia WHERE Data>=" + std::to_string(RokWstecz()) +
                            " AND RodzajZdarzenia=" + std::to_string(KodKP()) +
                            " GROUP BY ID_Kasjera ORDER BY COUNT(*) DESC LIMIT 1"));
    }();
    return kasjer;
}

// The first slip of the kind dated a year back or later, and its day.
std::pair<std::int32_t, int> SlipRokWstecz(TKPKW rodzaj) {
    // Opens its own connection for the lookup. Ordering by Data and then Kolejny picks the
    // earliest slip in book order, and Wartosc>0 skips slips without a positive amount. The pair
    // {0, 0} means none was found, and both delete benchmarks test for it through the id.
    const auto szukaj = [](TKPKW r) {
        TSurowaBaza baza(Srodowisko().PlikBazy);
        TSurowePolecenie p(baza,
                           "SELECT ID_Zdarzenia, Data FROM Zdarzenia WHERE Data>=?1 AND RodzajZdarzenia=?2 "
                           "AND Wartosc>0 ORDER BY Data, Kolejny LIMIT 1");
        sqlite3_bind_int(*p, 1, RokWstecz());
        sqlite3_bind_int(*p, 2, Kod(r));
        if (sqlite3_step(*p) != SQLITE_ROW) {
            return std::pair<std::int32_t, int>{0, 0};
        }
        return std::pair{static_cast<std::int32_t>(sqlite3_column_int(*p, 0)), sqlite3_column_int(*p, 1)};
    };
    // Both lookups run on the first call, whichever kind was asked for. Later calls return the
    // cached pairs, which stay valid only because every delete is restored from the snapshot after
    // each iteration.
    static const std::pair<std::int32_t, int> kp = szukaj(TKPKW::KP);
    static const std::pair<std::int32_t, int> kw = szukaj(TKPKW::KW);
    return rodzaj == TKPKW::KP ? kp : kw;
}

// Opens the program's own connection on the benchmark database file.
void Otworz(TBaza& baza) {
    baza.Polaczenie.Otworz(Srodowisko().PlikBazy);
}

// ---- The balance of a range ------------------------------------------------

void BilansProgram(benchmark::State& stan, int od) {
    // Program path for the balance from od to today. A nonzero return stops the benchmark with the
    // program's message, and DoNotOptimize keeps the closing amount from being optimised away.
    TBaza baza;
    Otworz(baza);
    TBilansOkresu bilans;
    std::string komunikat;
    for (auto _ : stan) {
        if (ObliczBilansOkresu(baza, od, Dzis(), Dzis(), bilans, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(bilans.KwotaZamkniecia);
    }
}

// Hand-written floor for the same balance. It first reads the first and last stored Bilans day (0
// when the table is empty), then clamps the start to the first stored day. With od = 0 and a first
// stored day of 200, the read starts at 200. With od = 636, it starts at 636.
void BilansSql(benchmark::State& stan, int od) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie zakres(baza, "SELECT IFNULL(MIN(Data), 0), IFNULL(MAX(Data), 0) FROM Bilans");
    TSurowePolecenie odczyt(baza,
                            "SELECT KwotaOtwarcia, KwotaUmow, IloscUmow, KwotaOdebranychUmow, "
                            "IloscOdebranychUmow, Oplaty, KwotaSprzedazyVATMarza, IloscSprzedazyVATMarza, "
                            "KwotaZwrotowSprzedazy, IloscZwrotowSprzedazy, KP, KW, PlatnoscKarta, Kupno, "
                            "Sprzedaz, KwotaZamkniecia FROM Bilans WHERE (Data>=?1 AND Data<=?2)");
    for (auto _ : stan) {
        // The range statement is reused on every iteration, so it is reset before stepping, and
        // reset again after reading so it does not stay mid-result.
        zakres.Reset();
        sqlite3_step(*zakres);
        const int pierwszy = sqlite3_column_int(*zakres, 0);
        zakres.Reset();
        sqlite3_bind_int(*odczyt, 1, std::max(od, pierwszy));
        sqlite3_bind_int(*odczyt, 2, Dzis());
        Czytaj(odczyt);
    }
}

// ---- The day view, the multi-day view --------------------------------------

void DzienProgram(benchmark::State& stan) {
    TBaza baza;
    Otworz(baza);
    TDaneBilansuDzien dane;
    std::string komunikat;
    // Fetched before the loop so that finding the busiest day is never part of the timed work.
    const int dzien = NajbardziejZajetyDzien();
    for (auto _ : stan) {
        if (WczytajBilansDzien(baza, dzien, dane, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(dane.Sumy.Przychod);
    }
}

// The day's cash events with their contracts, as the day view and the
// one-day report read them.
class TZdarzeniaDniaSql {
public:
    // The LEFT JOIN keeps events without a contract (ID_Umowy not above 0), whose contract columns
    // come back NULL. ?1 is the day and ?2 onwards are the cash kinds.
    explicit TZdarzeniaDniaSql(TSurowaBaza& baza)
        : p_(baza,
             "SELECT Zdarzenia.ID_Zdarzenia, Zdarzenia.ID_Umowy, Zdarzenia.DataCzas, Zdarzenia.Data, "
             "Zdarzenia.DataOdroczenia, Zdarzenia.NumerKPKW, Zdarzenia.RodzajZdarzenia, Zdarzenia.Wartosc, "
             "Zdarzenia.KwotaPobrana, Zdarzenia.PlatnoscKarta, Zdarzenia.ID_Kasjera, Zdarzenia.Kasjer, "
             "Zdarzenia.Komentarz, Umowy.Numer, Umowy.Rok, Umowy.Kwota, Umowy.ID_Kasjera, Umowy.Kasjer, "
             "Umowy.TypUmowy FROM Zdarzenia LEFT JOIN Umowy ON ((Zdarzenia.ID_Umowy>0) AND "
             "(Umowy.ID_Umowy=Zdarzenia.ID_Umowy)) WHERE ((Zdarzenia.Data=?1) AND "
             "(Zdarzenia.RodzajZdarzenia IN (" +
                 ListaRodzajowSql() + "))) ORDER BY Zdarzenia.Kolejny ASC") {}

    // Binds the day and then each cash kind in the order RodzajeKasowe lists them, matching the
    // placeholders ListaRodzajowSql numbered.
    void Czytaj(int dzien) {
        sqlite3_bind_int(*p_, 1, dzien);
        for (std::size_t i = 0; i < RodzajeKasowe().size(); ++i) {
            sqlite3_bind_int(*p_, static_cast<int>(i) + 2, RodzajZdarzeniaDoBazy(RodzajeKasowe()[i]));
        }
        // Qualified with the namespace because inside the class the unqualified name would find
        // this member function first.
        pomiary::Czytaj(p_);
    }

private:
    TSurowePolecenie p_;
};

// The floor for the day view: each iteration reads the show-hour setting from Stale and then the
// busiest day's cash events with their contracts.
void DzienSql(benchmark::State& stan) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie godzina(baza, "SELECT PokazujGodzine FROM Stale LIMIT 1");
    TZdarzeniaDniaSql zdarzenia(baza);
    const int dzien = NajbardziejZajetyDzien();
    for (auto _ : stan) {
        Czytaj(godzina);
        zdarzenia.Czytaj(dzien);
    }
}

// Shared by the multi-day floor and both report floors. Binding the same day to ?1 and ?2 reads a
// single day's row.
const char* const kDniBilansuSql =
    "SELECT Data, KwotaOtwarcia, KwotaUmow, KwotaOdebranychUmow, Oplaty, KwotaSprzedazyVATMarza, "
    "KwotaZwrotowSprzedazy, KP, KW, PlatnoscKarta, Kupno, Sprzedaz, KwotaZamkniecia FROM Bilans WHERE "
    "((Data>=?1) AND (Data<=?2)) ORDER BY Data ASC";

// Program path for the multi-day view over the whole year window.
void WielodniowyProgram(benchmark::State& stan) {
    TBaza baza;
    Otworz(baza);
    TDaneBilansuWielodniowego dane;
    std::string komunikat;
    for (auto _ : stan) {
        if (WczytajBilansWielodniowy(baza, RokWstecz(), Dzis(), dane, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(dane.Sumy);
    }
}

// Reads every Bilans day from od through today, ordered by date.
void DniBilansuSql(benchmark::State& stan, int od) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie dni(baza, kDniBilansuSql);
    for (auto _ : stan) {
        sqlite3_bind_int(*dni, 1, od);
        sqlite3_bind_int(*dni, 2, Dzis());
        Czytaj(dni);
    }
}

// ---- KP totals and the slip list -------------------------------------------

void SumyKPProgram(benchmark::State& stan) {
    // Program path for the year's KP totals, reported as failed on any nonzero return.
    TBaza baza;
    Otworz(baza);
    TSumyKPKW sumy;
    std::string komunikat;
    for (auto _ : stan) {
        if (WczytajSumyKPKW(baza, RokWstecz(), Dzis(), TKPKW::KP, Dzis(), sumy, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(sumy.Suma);
    }
}

// The floor repeats three reads per iteration: all cashiers ordered by their sort key, every KP
// event of the year with its cashier and amount, and whether Stale has a PrzewijanieBezCTRL
// column. String literals live for the whole program, which is what SQLITE_STATIC requires.
void SumyKPSql(benchmark::State& stan) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie kasjerzy(baza, "SELECT ID_Kasjera, Kasjer, Inne FROM Kasjerzy ORDER BY Kasjer00 ASC");
    TSurowePolecenie slipy(baza, "SELECT ID_Kasjera, ZmianaKwotyUmowy, Wartosc FROM Zdarzenia WHERE "
                                 "((Data>=?1) AND (Data<=?2) AND (RodzajZdarzenia=?3))");
    TSurowePolecenie kolumna(baza, "SELECT name FROM pragma_table_info(?1) WHERE (name=?2)");
    for (auto _ : stan) {
        Czytaj(kasjerzy);
        sqlite3_bind_int(*slipy, 1, RokWstecz());
        sqlite3_bind_int(*slipy, 2, Dzis());
        sqlite3_bind_int(*slipy, 3, KodKP());
        Czytaj(slipy);
        sqlite3_bind_text(*kolumna, 1, "Stale", -1, SQLITE_STATIC);
        sqlite3_bind_text(*kolumna, 2, "PrzewijanieBezCTRL", -1, SQLITE_STATIC);
        Czytaj(kolumna);
    }
}

void ListaSlipowProgram(benchmark::State& stan) {
    TBaza baza;
    Otworz(baza);
    TSzczegolyKPKW wynik;
    std::string komunikat;
    // The cashier is looked up before the loop, so that query is not timed. The "slipy" counter
    // records the size of the last list read.
    const std::int32_t kasjer = KasjerNajwiecejSlipow();
    for (auto _ : stan) {
        if (WczytajSzczegolyKPKW(baza, RokWstecz(), Dzis(), TKPKW::KP, kasjer, kasjer, wynik, komunikat) !=
            0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(wynik.Suma);
    }
    stan.counters["slipy"] = static_cast<double>(wynik.Slipy.size());
}

// The floor's reads per iteration are the show-hour setting, the cashier's KP slips of the year in
// book order, the highest KP event ID, and the cashier's name, read twice.
void ListaSlipowSql(benchmark::State& stan) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie godzina(baza, "SELECT PokazujGodzine FROM Stale LIMIT 1");
    TSurowePolecenie slipy(baza,
                           "SELECT ID_Zdarzenia, DataCzas, Data, NumerKPKW, Wartosc, ZmianaKwotyUmowy, "
                           "ID_Kasjera, Kasjer, Komentarz FROM Zdarzenia WHERE ((Data>=?1) AND (Data<=?2) "
                           "AND (RodzajZdarzenia=?3) AND (ID_Kasjera=?4)) ORDER BY Data ASC, Kolejny ASC");
    TSurowePolecenie ostatni(baza, "SELECT MAX(ID_Zdarzenia) FROM Zdarzenia WHERE (RodzajZdarzenia=?1)");
    TSurowePolecenie nazwa(baza, "SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=?1) LIMIT 1");
    const std::int32_t kasjer = KasjerNajwiecejSlipow();
    for (auto _ : stan) {
        Czytaj(godzina);
        sqlite3_bind_int(*slipy, 1, RokWstecz());
        sqlite3_bind_int(*slipy, 2, Dzis());
        sqlite3_bind_int(*slipy, 3, KodKP());
        sqlite3_bind_int(*slipy, 4, kasjer);
        Czytaj(slipy);
        sqlite3_bind_int(*ostatni, 1, KodKP());
        Czytaj(ostatni);
        for (int i = 0; i < 2; ++i) {
            sqlite3_bind_int(*nazwa, 1, kasjer);
            Czytaj(nazwa);
        }
    }
}

// ---- Saving a slip today ---------------------------------------------------

std::vector<TMigawka::TCzesc> CzesciZapisu(TSurowaBaza& baza) {
    // The Najwyzszy limit is taken when the parts are built, which is before any save. The
    // snapshot therefore covers exactly the event rows a save adds, plus the Bilans rows from
    // today on that it changes.
    return {{"Zdarzenia", "ID_Zdarzenia>" + std::to_string(Najwyzszy(baza, "Zdarzenia", "ID_Zdarzenia"))},
            {"Bilans", "Data>=" + std::to_string(Dzis())}};
}

// In the same units as kKwota in the contract benchmark, where 850'000'000 is 850 zł, this is
// 125.50 zł.
constexpr TKwota kKwotaSlipu = 125'500'000;

// Returns string literals, so the pointer stays valid for the SQLITE_STATIC bind in ZapisSlipuSql.
const char* KomentarzSlipu(TKPKW rodzaj) {
    return rodzaj == TKPKW::KP ? "Wpłata do kasy" : "Wypłata z kasy";
}

// The kind column a slip adds to, and the sign of its till amount.
std::string KolumnaSlipu(TKPKW rodzaj) {
    return rodzaj == TKPKW::KP ? "KP" : "KW";
}
// KP adds cash to the till and KW takes it out. For KW the till moves by -1 × 125'500'000.
std::int64_t ZnakSlipu(TKPKW rodzaj) {
    return rodzaj == TKPKW::KP ? 1 : -1;
}

// The cleanup handle wraps the program connection's own handle, so the restore runs on the same
// connection that saved. The slip time is today's day number plus half a day. Timing is paused
// only around the restore, so only the save is measured. The result is checked after the restore,
// so even a failed save leaves the database as it was found.
void ZapisSlipuProgram(benchmark::State& stan, TKPKW rodzaj) {
    TBaza baza;
    Otworz(baza);
    TSurowaBaza porzadki(baza.Polaczenie.Uchwyt());
    TMigawka migawka(porzadki, CzesciZapisu(porzadki));
    TNowySlip slip;
    slip.Rodzaj = rodzaj;
    slip.Kwota = kKwotaSlipu;
    slip.ID_Kasjera = kKasjer;
    slip.Komentarz = KomentarzSlipu(rodzaj);
    slip.DataCzas = Dzis() + 0.5;
    std::string komunikat;
    for (auto _ : stan) {
        std::int32_t id = 0;
        const int wynik = ZapiszNowySlip(baza, slip, id, komunikat);
        stan.PauseTiming();
        migawka.Przywroc();
        stan.ResumeTiming();
        if (wynik != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
    }
}

// BEGIN IMMEDIATE takes the write lock at the start of each transaction. In the insert, Kolejny
// becomes the next per-day sequence number (1 on an empty day). NumerKPKW becomes the next
// positive number of this kind since the first of the month: after 41 it is 42, and it is 1 if
// none exist yet. The cashier's name is copied from Kasjerzy.
void ZapisSlipuSql(benchmark::State& stan, TKPKW rodzaj) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TMigawka migawka(baza, CzesciZapisu(baza));
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie wstaw(
        baza,
        "INSERT INTO Zdarzenia (DataCzas, Data, Kolejny, KPKW, NumerKPKW, RodzajZdarzenia, Wartosc, "
        "ID_Kasjera, Kasjer, Komentarz) VALUES (?1, ?2, (SELECT IFNULL(MAX(Kolejny), 0)+1 FROM Zdarzenia "
        "WHERE ((Data=?2))), ?3, (SELECT IFNULL(MAX(NumerKPKW), 0)+1 FROM Zdarzenia WHERE ((Data>=?4) AND "
        "(Data<=?2) AND (RodzajZdarzenia=?5) AND (NumerKPKW>0))), ?5, ?6, ?7, (SELECT Kasjer FROM Kasjerzy "
        "WHERE (ID_Kasjera=?7)), ?8)");
    const std::string kolumna = KolumnaSlipu(rodzaj);
    TSurowePolecenie dzien(baza, "UPDATE Bilans SET " + kolumna + "=" + kolumna +
                                     "+?2, KwotaZamkniecia=KwotaZamkniecia+?3 WHERE (Data=?1)");
    TSurowePolecenie pozniejsze(baza, "UPDATE Bilans SET KwotaOtwarcia=KwotaOtwarcia+?3, "
                                      "KwotaZamkniecia=KwotaZamkniecia+?3 WHERE (Data>?1)");
    TSurowePolecenie id(baza, "SELECT IFNULL(MAX(ID_Zdarzenia), 0) FROM Zdarzenia");
    const int dzis = Dzis();
    const TDataKalendarzowa d = DataZNumeruDnia(dzis);
    // ?4 in the insert: the month's first day number, so the slip numbering starts again each
    // month.
    const int poczatekMiesiaca = NumerDnia(d.Rok, d.Miesiac, 1);
    for (auto _ : stan) {
        poczatek.Wykonaj();
        wstaw.Reset();
        sqlite3_bind_double(*wstaw, 1, dzis + 0.5);
        sqlite3_bind_int(*wstaw, 2, dzis);
        sqlite3_bind_int(*wstaw, 3, KPKWDoBazy(rodzaj));
        sqlite3_bind_int(*wstaw, 4, poczatekMiesiaca);
        sqlite3_bind_int(*wstaw, 5, Kod(rodzaj));
        sqlite3_bind_int64(*wstaw, 6, kKwotaSlipu);
        sqlite3_bind_int(*wstaw, 7, kKasjer);
        sqlite3_bind_text(*wstaw, 8, KomentarzSlipu(rodzaj), -1, SQLITE_STATIC);
        wstaw.Wykonaj();
        // Today's row gets the unsigned amount in its KP or KW column and the signed amount in its
        // closing balance. Every later day shifts its opening and closing by the signed amount.
        // For a KW slip, each of those balances drops by 125'500'000.
        for (TSurowePolecenie* p : {&dzien, &pozniejsze}) {
            p->Reset();
            sqlite3_bind_int(**p, 1, dzis);
            sqlite3_bind_int64(**p, 2, kKwotaSlipu);
            sqlite3_bind_int64(**p, 3, ZnakSlipu(rodzaj) * kKwotaSlipu);
            p->Wykonaj();
        }
        // Reads back the new event's ID, standing for the ID the program's save returns.
        Czytaj(id);
        koniec.Wykonaj();
        stan.PauseTiming();
        migawka.Przywroc();
        stan.ResumeTiming();
    }
}

// ---- Deleting a slip dated a year back -------------------------------------

std::vector<TMigawka::TCzesc> CzesciUsuniecia(TKPKW rodzaj) {
    // Snapshots the single slip row and every Bilans row from its day on, which are all that a
    // delete changes.
    const auto [id, dzien] = SlipRokWstecz(rodzaj);
    return {{"Zdarzenia", "ID_Zdarzenia=" + std::to_string(id)},
            {"Bilans", "Data>=" + std::to_string(dzien)}};
}

void UsuniecieSlipuProgram(benchmark::State& stan, TKPKW rodzaj) {
    // With no positive slip in the window there is nothing to delete, so the benchmark is skipped
    // before any snapshot is taken.
    const std::int32_t id = SlipRokWstecz(rodzaj).first;
    if (id == 0) {
        stan.SkipWithError("brak slipu sprzed roku");
        return;
    }
    TBaza baza;
    Otworz(baza);
    TSurowaBaza porzadki(baza.Polaczenie.Uchwyt());
    TMigawka migawka(porzadki, CzesciUsuniecia(rodzaj));
    std::string komunikat;
    for (auto _ : stan) {
        const int wynik = UsunSlip(baza, id, komunikat);
        stan.PauseTiming();
        migawka.Przywroc();
        stan.ResumeTiming();
        if (wynik != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
    }
}

// Inside one transaction it reads the slip's day and amount, deletes it, and undoes its effect on
// the cash book. For a KP slip of 300 dated day D, D's KP and closing balance drop by 300, and
// every later day's opening and closing balance drop by 300.
void UsuniecieSlipuSql(benchmark::State& stan, TKPKW rodzaj) {
    const std::int32_t id = SlipRokWstecz(rodzaj).first;
    if (id == 0) {
        stan.SkipWithError("brak slipu sprzed roku");
        return;
    }
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TMigawka migawka(baza, CzesciUsuniecia(rodzaj));
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie odczyt(baza,
                            "SELECT Data, RodzajZdarzenia, Wartosc FROM Zdarzenia WHERE (ID_Zdarzenia=?1) "
                            "LIMIT 1");
    TSurowePolecenie usun(baza, "DELETE FROM Zdarzenia WHERE (ID_Zdarzenia=?1)");
    const std::string kolumna = KolumnaSlipu(rodzaj);
    TSurowePolecenie dzien(baza, "UPDATE Bilans SET " + kolumna + "=" + kolumna +
                                     "-?2, KwotaZamkniecia=KwotaZamkniecia-?3 WHERE (Data=?1)");
    TSurowePolecenie pozniejsze(baza, "UPDATE Bilans SET KwotaOtwarcia=KwotaOtwarcia-?3, "
                                      "KwotaZamkniecia=KwotaZamkniecia-?3 WHERE (Data>?1)");
    for (auto _ : stan) {
        poczatek.Wykonaj();
        odczyt.Reset();
        sqlite3_bind_int(*odczyt, 1, id);
        sqlite3_step(*odczyt);
        const int data = sqlite3_column_int(*odczyt, 0);
        const sqlite3_int64 wartosc = sqlite3_column_int64(*odczyt, 2);
        odczyt.Reset();
        usun.Reset();
        sqlite3_bind_int(*usun, 1, id);
        usun.Wykonaj();
        for (TSurowePolecenie* p : {&dzien, &pozniejsze}) {
            p->Reset();
            sqlite3_bind_int(**p, 1, data);
            sqlite3_bind_int64(**p, 2, wartosc);
            sqlite3_bind_int64(**p, 3, ZnakSlipu(rodzaj) * wartosc);
            p->Wykonaj();
        }
        koniec.Wykonaj();
        stan.PauseTiming();
        migawka.Przywroc();
        stan.ResumeTiming();
    }
}

// ---- The cash report -------------------------------------------------------

const std::vector<std::string>& Naglowek() {
    // Fixed header lines handed to the report, built once.
    static const std::vector<std::string> naglowek = {"Lombard Pomiarowy", "ul. Testowa 1",
                                                      "00-001 Warszawa"};
    return naglowek;
}

// For one day, both ends are the busiest day. Otherwise the report runs from a year back to today.
// The "linie" counter records the line count of the last report composed.
void RaportProgram(benchmark::State& stan, bool jedenDzien) {
    TBaza baza;
    Otworz(baza);
    const int od = jedenDzien ? NajbardziejZajetyDzien() : RokWstecz();
    const int doDnia = jedenDzien ? od : Dzis();
    std::vector<std::string> linie;
    std::string komunikat;
    for (auto _ : stan) {
        if (TrescBilansuKasowego(baza, od, doDnia, Naglowek(), linie, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(linie.data());
    }
    stan.counters["linie"] = static_cast<double>(linie.size());
}

// The floor for a one-day report reads that day's Bilans row and then its cash events.
void RaportDniaSql(benchmark::State& stan) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie dni(baza, kDniBilansuSql);
    TZdarzeniaDniaSql zdarzenia(baza);
    const int dzien = NajbardziejZajetyDzien();
    for (auto _ : stan) {
        sqlite3_bind_int(*dni, 1, dzien);
        sqlite3_bind_int(*dni, 2, dzien);
        Czytaj(dni);
        zdarzenia.Czytaj(dzien);
    }
}

// Runs during static initialisation. Each DodajOperacje call pairs a program path with its SQL
// floor under one name. Because of &&, once one call returns false, none of the later calls in the
// chain run. The year report shares its floor with the multi-day view.
[[maybe_unused]] const bool kZarejestrowane =
    DodajOperacje(
        "BilansOstatniRok", [](benchmark::State& s) { BilansProgram(s, RokWstecz()); },
        [](benchmark::State& s) { BilansSql(s, RokWstecz()); }) &&
    DodajOperacje(
        "BilansCalyZakres", [](benchmark::State& s) { BilansProgram(s, 0); },
        [](benchmark::State& s) { BilansSql(s, 0); }) &&
    DodajOperacje("BilansDzienNajwiecejZdarzen", DzienProgram, DzienSql) &&
    DodajOperacje("BilansWielodniowyRok", WielodniowyProgram,
                  [](benchmark::State& s) { DniBilansuSql(s, RokWstecz()); }) &&
    DodajOperacje("SumyKPRok", SumyKPProgram, SumyKPSql) &&
    DodajOperacje("ListaSlipowKPRokKasjera", ListaSlipowProgram, ListaSlipowSql) &&
    DodajOperacje(
        "ZapisSlipuKPDzisiaj", [](benchmark::State& s) { ZapisSlipuProgram(s, TKPKW::KP); },
        [](benchmark::State& s) { ZapisSlipuSql(s, TKPKW::KP); }) &&
    DodajOperacje(
        "ZapisSlipuKWDzisiaj", [](benchmark::State& s) { ZapisSlipuProgram(s, TKPKW::KW); },
        [](benchmark::State& s) { ZapisSlipuSql(s, TKPKW::KW); }) &&
    DodajOperacje(
        "UsuniecieSlipuKPRokWstecz", [](benchmark::State& s) { UsuniecieSlipuProgram(s, TKPKW::KP); },
        [](benchmark::State& s) { UsuniecieSlipuSql(s, TKPKW::KP); }) &&
    DodajOperacje(
        "UsuniecieSlipuKWRokWstecz", [](benchmark::State& s) { UsuniecieSlipuProgram(s, TKPKW::KW); },
        [](benchmark::State& s) { UsuniecieSlipuSql(s, TKPKW::KW); }) &&
    DodajOperacje(
        "RaportKasowyDzien", [](benchmark::State& s) { RaportProgram(s, true); }, RaportDniaSql) &&
    DodajOperacje(
        "RaportKasowyRok", [](benchmark::State& s) { RaportProgram(s, false); },
        [](benchmark::State& s) { DniBilansuSql(s, RokWstecz()); });

} // namespace

} // namespace kredana::pomiary
