// Sales without a fiscal printer: loading the partial-sale register of a
// contract of thirty items and the whole-sale window's data; selling one
// item today; selling a forgotten pledge whole on a day a year back (every
// later cash-book day moves by the price); taking an item sale back today.
// Each write is one transaction; the rows it touched are put back with the
// clock stopped.
#include "bench/Migawka.h"
#include "bench/PomiaryZdarzen.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "sales/RejestrSprzedazy.h"
#include "sales/SprzedazUmowy.h"
#include "sales/ZwrotSprzedazy.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace kredana::pomiary {

namespace {

// A fixed draw returning half the range (10 gives 5), so repeated saves make the same choice.
const TLosuj kLosuj = [](int zakres) { return zakres / 2; };

// Today for every benchmark here is the environment's last day.
int Dzis() {
    return Srodowisko().OstatniDzien;
}

// A working day a year before today.
int RokWstecz() {
    // Goes back 365 days; when DzienTygodnia gives 6 it moves one day later. With today 1000 this
    // is 635, or 636 if 635 gives 6.
    const int d = Dzis() - 365;
    return DzienTygodnia(d) == 6 ? d + 1 : d;
}

// Opens its own connection, steps the query once and returns the first column of the first row.
// When there is no row it throws runtime_error with the given text, so a missing contract stops
// the benchmark during setup.
std::int64_t Pierwszy(const std::string& sql, const char* brak) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie p(baza, sql);
    if (sqlite3_step(*p) != SQLITE_ROW) {
        throw std::runtime_error(brak);
    }
    return sqlite3_column_int64(*p, 0);
}

// The first contract of thirty items, open, with an item in the safe and a sale not taken back.
std::int32_t UmowaTrzydziestuPrzedmiotow() {
    // Groups item rows by contract among contracts with Status 1 and keeps those with exactly 30
    // rows. At least one row must have Status 1 and no event, which the sale picks; at least one
    // must have Status 8, which the return uses. The lowest such contract id wins.
    return static_cast<std::int32_t>(Pierwszy(
        "SELECT p.ID_Umowy FROM SprzedazCzesciowa p JOIN Umowy u ON u.ID_Umowy=p.ID_Umowy WHERE "
        "u.Status=1 GROUP BY p.ID_Umowy HAVING COUNT(*)=30 AND SUM(p.Status=1 AND p.ID_Zdarzenia=0)>0 "
        "AND SUM(p.Status=8)>0 ORDER BY p.ID_Umowy LIMIT 1",
        "Brak umowy o 30 przedmiotach w wygenerowanej bazie."));
}

// The latest item sale of the contract still out of stock.
std::int32_t SprzedazPrzedmiotu(std::int32_t id) {
    // Returns the event id, not the item row id, of the newest Status 8 row by sale time; the
    // return benchmarks load and link that event.
    return static_cast<std::int32_t>(
        Pierwszy("SELECT ID_Zdarzenia FROM SprzedazCzesciowa WHERE ID_Umowy=" + std::to_string(id) +
                     " AND Status=8 ORDER BY DataCzasSprzedazy DESC LIMIT 1",
                 "Brak sprzedanego przedmiotu."));
}

// An open buy-back contract granted over a year ago with no event after the first.
std::int32_t UmowaZapomniana() {
    // Only TypUmowy 1 contracts granted before the year-back day, with exactly one event, qualify.
    // The most recently granted one is taken, so a sale dated on that day falls after the grant.
    return static_cast<std::int32_t>(
        Pierwszy("SELECT u.ID_Umowy FROM Umowy u WHERE u.Status=1 AND u.TypUmowy=1 AND u.DataUdzielenia<" +
                     std::to_string(RokWstecz()) +
                     " AND (SELECT COUNT(*) FROM Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy)=1 ORDER BY "
                     "u.DataUdzielenia DESC LIMIT 1",
                 "Brak zapomnianej umowy w wygenerowanej bazie."));
}

// What a sale or a return of the contract touches, from day dzien on.
std::vector<TMigawka::TCzesc> Czesci(TSurowaBaza& baza, std::int32_t id, int dzien,
                                     std::int32_t ID_Zdarzenia = 0) {
    // The event part covers rows above the current maximum plus the one given event. With the
    // default of 0 that adds nothing real; a return passes the sale event because it rewrites that
    // row. The cash book is kept from dzien on, as a back-dated write changes every later day.
    const std::string umowa = "ID_Umowy=" + std::to_string(id);
    return {{"Zdarzenia", "ID_Zdarzenia>" + std::to_string(Najwyzszy(baza, "Zdarzenia", "ID_Zdarzenia")) +
                              " OR ID_Zdarzenia=" + std::to_string(ID_Zdarzenia)},
            {"SprzedazCzesciowa", umowa},
            {"SprzedazKonfiskata", umowa},
            {"Umowy", umowa},
            {"Bilans", "Data>=" + std::to_string(dzien)}};
}

// The statements every event insert shares: the time after the day's last
// event, the row, its id and the cashier's name.
struct TWstawienieSql {
    // All five statements are prepared once, so each insert in the timed loop only binds and
    // steps.
    explicit TWstawienieSql(TSurowaBaza& baza)
        : ostatni(baza, "SELECT DataCzas FROM Zdarzenia WHERE (Data=?1) ORDER BY Kolejny DESC LIMIT 1"),
          wstaw(baza,
                "INSERT INTO Zdarzenia (ID_Umowy, ID_SprzedazCzesciowa, DataCzas, Data, Kolejny, KPKW, "
                "RodzajZdarzenia, Wartosc, KwotaPobrana, RodzajPrzedmiotu, Masa, Opis, DataSprzedazy, "
                "ID_Kasjera, VATProcent) VALUES (?1, ?2, ?3, ?4, (SELECT IFNULL(MAX(Kolejny), 0)+1 FROM "
                "Zdarzenia WHERE ((Data=?4))), ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, 23000000)"),
          id(baza, "SELECT IFNULL(MAX(ID_Zdarzenia), 0) FROM Zdarzenia"),
          kasjer(baza,
                 "UPDATE Zdarzenia SET Kasjer=(SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=?1)) WHERE "
                 "(ID_Zdarzenia=?2)"),
          kopie(baza, "SELECT WydrukPotwierdzeniaSprzedazy FROM Stale LIMIT 1") {}

    // Inserts one event as the program does and returns its id. It reads the day's last time
    // (value unused) and inserts with Kolejny as the day's highest plus one: a day with events 1
    // to 4 gets 5. It then reads the new id as the table's maximum, copies the cashier's name onto
    // the row and reads the copy setting. It must run inside the caller's transaction so the
    // maximum read sees this insert and no other writer's.
    std::int32_t Wykonaj(std::int32_t umowa, std::int32_t przedmiot, int dzien, TRodzajZdarzenia r, TKPKW k,
                         TKwota wartosc, TKwota pobrana, const std::string& opis, int dataSprzedazy) {
        sqlite3_bind_int(*ostatni, 1, dzien);
        Czytaj(ostatni);
        sqlite3_bind_int(*wstaw, 1, umowa);
        sqlite3_bind_int(*wstaw, 2, przedmiot);
        sqlite3_bind_double(*wstaw, 3, dzien + 0.5);
        sqlite3_bind_int(*wstaw, 4, dzien);
        sqlite3_bind_int(*wstaw, 5, KPKWDoBazy(k));
        sqlite3_bind_int(*wstaw, 6, RodzajZdarzeniaDoBazy(r));
        sqlite3_bind_int64(*wstaw, 7, wartosc);
        sqlite3_bind_int64(*wstaw, 8, pobrana);
        sqlite3_bind_int(*wstaw, 9, RodzajPrzedmiotuDoBazy(TRodzajPrzedmiotu::Zloto));
        // Mass is written as -1 and the item kind as gold for every event this helper inserts.
        sqlite3_bind_int64(*wstaw, 10, -1);
        // SQLITE_STATIC makes SQLite use opis without copying, so the string must live until the
        // step below; here it outlives the whole call.
        sqlite3_bind_text(*wstaw, 11, opis.c_str(), static_cast<int>(opis.size()), SQLITE_STATIC);
        sqlite3_bind_int(*wstaw, 12, dataSprzedazy);
        sqlite3_bind_int(*wstaw, 13, kKasjer);
        wstaw.Wykonaj();
        sqlite3_step(*id);
        // Read before Reset, because the column value is no longer available once the statement is
        // reset.
        const auto nowe = static_cast<std::int32_t>(sqlite3_column_int64(*id, 0));
        id.Reset();
        sqlite3_bind_int(*kasjer, 1, kKasjer);
        sqlite3_bind_int(*kasjer, 2, nowe);
        kasjer.Wykonaj();
        Czytaj(kopie);
        return nowe;
    }

    TSurowePolecenie ostatni, wstaw, id, kasjer, kopie;
};

// The cash book's day of a sale (+) or a return (-), and for a back-dated
// one every later day.
struct TKsiegowanieSql {
    // The three updates are prepared once; only the day and amount change per call.
    explicit TKsiegowanieSql(TSurowaBaza& baza)
        : sprzedaz(baza,
                   "UPDATE Bilans SET KwotaSprzedazyVATMarza=KwotaSprzedazyVATMarza+?2, "
                   "IloscSprzedazyVATMarza=IloscSprzedazyVATMarza+1, KwotaZamkniecia=KwotaZamkniecia+?2 "
                   "WHERE (Data=?1)"),
          zwrot(baza,
                "UPDATE Bilans SET KwotaZwrotowSprzedazy=KwotaZwrotowSprzedazy+?2, "
                "IloscZwrotowSprzedazy=IloscZwrotowSprzedazy+1, KwotaZamkniecia=KwotaZamkniecia-?2 WHERE "
                "(Data=?1)"),
          pozniejsze(baza,
                     "UPDATE Bilans SET KwotaOtwarcia=KwotaOtwarcia+?2, KwotaZamkniecia=KwotaZamkniecia+?2 "
                     "WHERE (Data>?1)") {}

    // A sale adds kwota to the day's sales and its closing balance; a return adds it to returns
    // and subtracts it from closing. For a day before today, every later day's opening and closing
    // move by the same signed amount. E.g. a sale of 1250 a year back raises that day's closing
    // and every later day's opening and closing by 1250.
    void Wykonaj(int dzien, TKwota kwota, bool zwrotu) {
        TSurowePolecenie& p = zwrotu ? zwrot : sprzedaz;
        sqlite3_bind_int(*p, 1, dzien);
        sqlite3_bind_int64(*p, 2, kwota);
        p.Wykonaj();
        // A write dated today has no later cash book days to carry.
        if (dzien < Dzis()) {
            sqlite3_bind_int(*pozniejsze, 1, dzien);
            sqlite3_bind_int64(*pozniejsze, 2, zwrotu ? -kwota : kwota);
            pozniejsze.Wykonaj();
        }
    }

    TSurowePolecenie sprzedaz, zwrot, pozniejsze;
};

// ---- Loading the windows ---------------------------------------------------

void RejestrProgram(benchmark::State& stan) {
    // Only reads; no snapshot is needed. The same r is refilled each iteration.
    const std::int32_t id = UmowaTrzydziestuPrzedmiotow();
    TProgram p(Dzis());
    TRejestrSprzedazy r;
    std::string komunikat;
    for (auto _ : stan) {
        if (WczytajRejestr(p.baza, id, r, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        // Keeps the loaded items observable, so the load cannot be dropped as unused.
        benchmark::DoNotOptimize(r.Przedmioty.data());
    }
}

// The bare reads the register load makes: settings, the contract, then its items joined to their
// events for invoice id and VAT rate, in sale-time order.
void RejestrSql(benchmark::State& stan) {
    const std::int32_t id = UmowaTrzydziestuPrzedmiotow();
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie stale(baza, "SELECT PokazujGodzine, PlatnoscKarta FROM Stale LIMIT 1");
    TSurowePolecenie umowa(baza, "SELECT Numer, Rok, Kwota, Opis FROM Umowy WHERE (ID_Umowy=?1) LIMIT 1");
    TSurowePolecenie przedmioty(
        baza,
        "SELECT p.ID_SprzedazCzesciowa, p.ID_Zdarzenia, p.RodzajPrzedmiotu, p.Przedmiot, "
        "p.PrzedmiotParagonFiskalny, p.Masa, p.Proba, p.KwotaNabycia, p.KwotaSprzedazy, p.Status, "
        "p.StatusOpis, p.DataCzasSprzedazy, p.DataSprzedazy, IFNULL(z.ID_Faktury, 0), z.VATProcent FROM "
        "SprzedazCzesciowa p LEFT JOIN Zdarzenia z ON (z.ID_Zdarzenia=p.ID_Zdarzenia) WHERE "
        "(p.ID_Umowy=?1) ORDER BY p.DataCzasSprzedazy ASC, p.ID_Zdarzenia ASC");
    for (auto _ : stan) {
        Czytaj(stale);
        // Both queries take the contract id as their only parameter, so one loop binds and drains
        // them.
        for (TSurowePolecenie* q : {&umowa, &przedmioty}) {
            sqlite3_bind_int(**q, 1, id);
            Czytaj(*q);
        }
    }
}

// Loads the window and the sale settings as of today for the forgotten contract. With the || the
// settings are not loaded if the window fails, and komunikat holds whichever failure came first.
void OknoSprzedazyProgram(benchmark::State& stan) {
    const std::int32_t id = UmowaZapomniana();
    TProgram p(Dzis());
    TWczytaneOkno w;
    TUstawieniaSprzedazyUmowy u;
    std::string komunikat;
    for (auto _ : stan) {
        if (!WczytajOkno(p, id, true, Dzis(), w, komunikat) ||
            WczytajUstawieniaSprzedazyUmowy(p.baza, u, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        // Keeps a loaded value observable so the load is not optimized away.
        benchmark::DoNotOptimize(w.F);
    }
}

// The reads an event window makes, done as bare statements on a separate connection, without the
// program's processing of the rows.
void OknoSprzedazySql(benchmark::State& stan) {
    const std::int32_t id = UmowaZapomniana();
    TSurowaBaza baza(Srodowisko().PlikBazy);
    // The interest table, the cashier's rights, the window's settings, the
    // contract and its events, as every event window reads them.
    TSurowePolecenie oprocentowanie(
        baza,
        "SELECT p.Lp_KwotaUmowy, k.KwotaUmowyOD, k.KwotaUmowyDO, p.Lp_IloscDni, d.IloscDniOD, "
        "d.IloscDniDO, p.Oprocentowanie FROM OprocentowanieProcent p LEFT JOIN OprocentowanieKwotaUmowy k "
        "ON (k.Lp_KwotaUmowy=p.Lp_KwotaUmowy) LEFT JOIN OprocentowanieIloscDni d ON "
        "(d.Lp_IloscDni=p.Lp_IloscDni) ORDER BY p.Lp_KwotaUmowy ASC, p.Lp_IloscDni ASC");
    TSurowePolecenie kasjer(baza, "SELECT Inne, Inne1, Inne2 FROM Kasjerzy WHERE (ID_Kasjera=?1) LIMIT 1");
    TSurowePolecenie ustawienia(
        baza, "SELECT ZaawansowaneOprocentowanie, AutoZaawansowaneOprocentowanie, LogowanieKasjerow, "
              "PokazujNiedzieleWDatach, BlokowanieUmowPrzechowaniaPoTerminie, CofniecieWystawyAukcji, "
              "IloscDniWDatach, DataPrzedluzenia, PlatnoscKarta, RabatKoncowyProcent, RabatKoncowyKwota, "
              "PokazujGodzine, NowaUmowaPrzedmiotUzywany FROM Stale LIMIT 1");
    TSurowePolecenie umowa(baza, "SELECT " + KolumnyUmowySql() + " FROM Umowy WHERE (ID_Umowy=?1) LIMIT 1");
    TSurowePolecenie zdarzenia(baza, "SELECT * FROM ZdarzeniaUmowy WHERE (ID_Umowy=?1)");
    for (auto _ : stan) {
        Czytaj(oprocentowanie);
        sqlite3_bind_int(*kasjer, 1, kKasjer);
        Czytaj(kasjer);
        Czytaj(ustawienia);
        for (TSurowePolecenie* q : {&umowa, &zdarzenia}) {
            sqlite3_bind_int(**q, 1, id);
            Czytaj(*q);
        }
    }
}

// ---- Selling one item today ------------------------------------------------

struct TPrzedmiotDoSprzedazy {
    std::int32_t id = 0;
    TPozycjaRejestru p;
};

// Finds the first register row in the safe with no event. A row without a positive sale price gets
// one and a half times the purchase amount, halved first: 1001 gives 500×3=1500. When no row
// qualifies it sets a message and returns false.
bool PrzedmiotDoSprzedazy(TProgram& program, TPrzedmiotDoSprzedazy& s, std::string& komunikat) {
    s.id = UmowaTrzydziestuPrzedmiotow();
    TRejestrSprzedazy r;
    if (WczytajRejestr(program.baza, s.id, r, komunikat) != 0) {
        return false;
    }
    for (const TPozycjaRejestru& p : r.Przedmioty) {
        if (p.Status == TStatusPrzedmiotu::Sejf && p.ID_Zdarzenia == 0) {
            s.p = p;
            if (s.p.KwotaSprzedazy <= 0) {
                s.p.KwotaSprzedazy = s.p.KwotaNabycia / 2 * 3;
            }
            return true;
        }
    }
    komunikat = "Brak przedmiotu w sejfie.";
    return false;
}

// Sells the found item today through the program path. The snapshot wraps the program's connection
// and is taken before the loop, so the restore removes each sale before the next.
void SprzedazPrzedmiotuProgram(benchmark::State& stan) {
    TProgram p(Dzis());
    TPrzedmiotDoSprzedazy d;
    std::string komunikat;
    if (!PrzedmiotDoSprzedazy(p, d, komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    TSurowaBaza porzadki(p.baza.Polaczenie.Uchwyt());
    TMigawka migawka(porzadki, Czesci(porzadki, d.id, Dzis()));
    TSprzedazPrzedmiotu s;
    s.Przedmiot = d.p;
    s.ID_Kasjera = kKasjer;
    for (auto _ : stan) {
        const TWynikZapisuZdarzenia w = SprzedajPrzedmiot(p.baza, s, Dzis(), Dzis() + 0.5, kLosuj);
        stan.PauseTiming();
        // The restore runs before the result check, so a failed sale still leaves the rows put
        // back.
        migawka.Przywroc();
        stan.ResumeTiming();
        if (w.wynik != 0) {
            stan.SkipWithError(w.komunikat.c_str());
            break;
        }
    }
}

// The TProgram lives only in this block, used to pick the item, before the bare connection is
// opened.
void SprzedazPrzedmiotuSql(benchmark::State& stan) {
    TPrzedmiotDoSprzedazy d;
    std::string komunikat;
    {
        TProgram p(Dzis());
        if (!PrzedmiotDoSprzedazy(p, d, komunikat)) {
            stan.SkipWithError(komunikat.c_str());
            return;
        }
    }
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TMigawka migawka(baza, Czesci(baza, d.id, Dzis()));
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    TWstawienieSql wstawienie(baza);
    TSurowePolecenie przedmiot(baza,
                               "UPDATE SprzedazCzesciowa SET ID_Zdarzenia=?2, Status=?3, StatusOpis='', "
                               "DataCzasSprzedazy=?4, DataSprzedazy=?5 WHERE (ID_SprzedazCzesciowa=?1)");
    TSurowePolecenie okres(baza,
                           "INSERT INTO SprzedazKonfiskata (ID_Umowy, ID_Zdarzenia, ID_SprzedazCzesciowa, "
                           "Typ, DataOD) VALUES (?1, ?2, ?3, ?4, ?5)");
    TPrzeliczenieSql przeliczenie(baza);
    TKsiegowanieSql ksiegowanie(baza);
    const int dzis = Dzis();
    for (auto _ : stan) {
        poczatek.Wykonaj();
        // The event records the purchase amount as its value, the sale price as the amount taken,
        // the item name as description and 0 as sale date.
        const std::int32_t nowe = wstawienie.Wykonaj(d.id, d.p.ID_SprzedazCzesciowa, dzis,
                                                     TRodzajZdarzenia::SprzedazVATMarzaCzesciowa, TKPKW::KP,
                                                     d.p.KwotaNabycia, d.p.KwotaSprzedazy, d.p.Przedmiot, 0);
        sqlite3_bind_int(*przedmiot, 1, d.p.ID_SprzedazCzesciowa);
        sqlite3_bind_int(*przedmiot, 2, nowe);
        sqlite3_bind_int(*przedmiot, 3, StatusPrzedmiotuDoBazy(TStatusPrzedmiotu::SprzedazVATMarza));
        sqlite3_bind_double(*przedmiot, 4, dzis + 0.5);
        sqlite3_bind_int(*przedmiot, 5, dzis);
        // Marks the item as sold and points it at the new event, which is what
        // PrzedmiotDoSprzedazy filters on; the restore makes it pickable again.
        przedmiot.Wykonaj();
        sqlite3_bind_int(*okres, 1, d.id);
        sqlite3_bind_int(*okres, 2, nowe);
        sqlite3_bind_int(*okres, 3, d.p.ID_SprzedazCzesciowa);
        sqlite3_bind_int(*okres, 4, TypSprzedazyDoBazy(TTypSprzedazy::SprzedazVATMarza));
        sqlite3_bind_int(*okres, 5, dzis);
        // Opens a sale period for the item starting today.
        okres.Wykonaj();
        przeliczenie.Wykonaj(d.id, -1);
        // Dated today, so only today's cash book changes.
        ksiegowanie.Wykonaj(dzis, d.p.KwotaSprzedazy, false);
        koniec.Wykonaj();
        stan.PauseTiming();
        migawka.Przywroc();
        stan.ResumeTiming();
    }
}

// ---- Selling a contract whole a year back ---------------------------------

void SprzedazUmowyProgram(benchmark::State& stan) {
    // Sells the forgotten contract whole on the year-back day, with price S = K/4×5: K=1003 gives
    // 250×5=1250. The window is loaded as of that day, and the save record is built once before
    // the loop.
    const std::int32_t id = UmowaZapomniana();
    const int D = RokWstecz();
    TProgram p(Dzis());
    TWczytaneOkno w;
    std::string komunikat;
    if (!WczytajOkno(p, id, true, D, w, komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    const TUmowa& u = w.dane.Umowa;
    TSprzedazUmowy s;
    // s holds pointers into w, so w must stay alive while ZapisSprzedazyUmowy reads them.
    s.Umowa = &u;
    s.Zdarzenia = &w.dane.Zdarzenia;
    s.Data = D;
    s.S = u.Kwota / 4 * 5;
    s.ID_Kasjera = kKasjer;
    s.Komentarz = u.Komentarz;
    s.KomentarzOpis = u.KomentarzOpis;
    s.NazwaParagonu = NazwaParagonuSprzedazyUmowy(u, false);
    const TZapisZdarzenia z = ZapisSprzedazyUmowy(s);
    TSurowaBaza porzadki(p.baza.Polaczenie.Uchwyt());
    // The snapshot keeps the cash book from the year-back day on, because the back-dated sale
    // shifts every later day.
    TMigawka migawka(porzadki, Czesci(porzadki, id, D));
    for (auto _ : stan) {
        const TWynikZapisuZdarzenia wynik =
            ZapiszZdarzenieOkna(p.baza, z, Dzis(), Dzis() + 0.5, kLosuj, "Pomiar.SprzedazUmowy 1");
        stan.PauseTiming();
        migawka.Przywroc();
        stan.ResumeTiming();
        if (wynik.wynik != 0) {
            stan.SkipWithError(wynik.komunikat.c_str());
            break;
        }
    }
}

// The bare version reads the contract amount and description once, then repeats the insert,
// period, recount and booking per iteration.
void SprzedazUmowySql(benchmark::State& stan) {
    const std::int32_t id = UmowaZapomniana();
    const int D = RokWstecz();
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie dane(baza, "SELECT Kwota, Opis FROM Umowy WHERE ID_Umowy=?1");
    sqlite3_bind_int(*dane, 1, id);
    sqlite3_step(*dane);
    const TKwota K = sqlite3_column_int64(*dane, 0);
    // Copied into a std::string before Reset, because the text pointer SQLite returns is not valid
    // after the statement is reset.
    const std::string opis = reinterpret_cast<const char*>(sqlite3_column_text(*dane, 1));
    dane.Reset();
    const TKwota S = K / 4 * 5;
    TMigawka migawka(baza, Czesci(baza, id, D));
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    TWstawienieSql wstawienie(baza);
    TSurowePolecenie okres(baza,
                           "INSERT INTO SprzedazKonfiskata (ID_Umowy, ID_Zdarzenia, ID_SprzedazCzesciowa, "
                           "Typ, DataOD) VALUES (?1, ?2, 0, ?3, ?4)");
    TPrzeliczenieSql przeliczenie(baza);
    TKsiegowanieSql ksiegowanie(baza);
    for (auto _ : stan) {
        poczatek.Wykonaj();
        const std::int32_t nowe =
            wstawienie.Wykonaj(id, 0, D, TRodzajZdarzenia::SprzedazVATMarza, TKPKW::KP, K, S, opis, 0);
        sqlite3_bind_int(*okres, 1, id);
        sqlite3_bind_int(*okres, 2, nowe);
        sqlite3_bind_int(*okres, 3, TypSprzedazyDoBazy(TTypSprzedazy::SprzedazVATMarza));
        sqlite3_bind_int(*okres, 4, D);
        okres.Wykonaj();
        przeliczenie.Wykonaj(id, -1, D);
        // Dated before today, so every later cash book day moves by S as well.
        ksiegowanie.Wykonaj(D, S, false);
        koniec.Wykonaj();
        stan.PauseTiming();
        migawka.Przywroc();
        stan.ResumeTiming();
    }
}

// ---- Taking an item sale back today ----------------------------------------

void ZwrotProgram(benchmark::State& stan) {
    // Returns the newest sold item of the thirty-item contract today. The return data and its
    // description lines are built once before the loop. The snapshot includes the sale event,
    // since the save rewrites it.
    const std::int32_t id = UmowaTrzydziestuPrzedmiotow();
    const std::int32_t sprzedaz = SprzedazPrzedmiotu(id);
    TProgram p(Dzis());
    TZwrotSprzedazy z;
    std::string komunikat;
    if (WczytajZwrotSprzedazy(p.baza, sprzedaz, z, komunikat) != 0) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    const TDaneZwrotu d = DaneZwrotu("", LinieOpisuZwrotu(z.Opis), "Reklamacja kupującego.");
    TSurowaBaza porzadki(p.baza.Polaczenie.Uchwyt());
    TMigawka migawka(porzadki, Czesci(porzadki, id, Dzis(), sprzedaz));
    for (auto _ : stan) {
        const TWynikZapisuZdarzenia w =
            ZapiszNowyZwrot(p.baza, z, d, Dzis(), kKasjer, Dzis(), Dzis() + 0.5, kLosuj, {});
        stan.PauseTiming();
        migawka.Przywroc();
        stan.ResumeTiming();
        if (w.wynik != 0) {
            stan.SkipWithError(w.komunikat.c_str());
            break;
        }
    }
}

// Reads the sale event once: its item row, value, amount taken, sale day and description. The loop
// inserts the return, links it to the sale, puts the item back and closes the sale period.
void ZwrotSql(benchmark::State& stan) {
    const std::int32_t id = UmowaTrzydziestuPrzedmiotow();
    const std::int32_t sprzedaz = SprzedazPrzedmiotu(id);
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie dane(baza,
                          "SELECT ID_SprzedazCzesciowa, Wartosc, KwotaPobrana, Data, Opis FROM Zdarzenia "
                          "WHERE ID_Zdarzenia=?1");
    sqlite3_bind_int(*dane, 1, sprzedaz);
    sqlite3_step(*dane);
    const auto przedmiot = static_cast<std::int32_t>(sqlite3_column_int64(*dane, 0));
    const TKwota P = sqlite3_column_int64(*dane, 1);
    const TKwota S = sqlite3_column_int64(*dane, 2);
    const int dataSprzedazy = sqlite3_column_int(*dane, 3);
    // Copied before Reset, because the column text is not valid after the reset.
    const std::string opis = reinterpret_cast<const char*>(sqlite3_column_text(*dane, 4));
    dane.Reset();
    TMigawka migawka(baza, Czesci(baza, id, Dzis(), sprzedaz));
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie rodzaj(baza,
                            "SELECT RodzajPrzedmiotu, Masa FROM Zdarzenia WHERE (ID_Zdarzenia=?1) LIMIT 1");
    TWstawienieSql wstawienie(baza);
    TSurowePolecenie powiazanie(baza, "UPDATE Zdarzenia SET ID_Zdarzenia2=?2 WHERE (ID_Zdarzenia=?1)");
    TSurowePolecenie przedmiotWraca(baza, "UPDATE SprzedazCzesciowa SET ID_Zdarzenia=0, Status=?2, "
                                          "StatusOpis=NULL, DataCzasSprzedazy=-1, DataSprzedazy=-1 WHERE "
                                          "(ID_SprzedazCzesciowa=?1)");
    TSurowePolecenie okres(baza, "SELECT DataOD FROM SprzedazKonfiskata WHERE ((ID_Zdarzenia=?1) AND (Typ=1) "
                                 "AND (DataDO<0)) ORDER BY DataOD DESC LIMIT 1");
    TSurowePolecenie koniecOkresu(baza,
                                  "UPDATE SprzedazKonfiskata SET DataDO=?2 WHERE ((ID_Zdarzenia=?1) AND "
                                  "(Typ=1) AND (DataDO<0))");
    TPrzeliczenieSql przeliczenie(baza);
    TKsiegowanieSql ksiegowanie(baza);
    const int dzis = Dzis();
    for (auto _ : stan) {
        poczatek.Wykonaj();
        sqlite3_bind_int(*rodzaj, 1, sprzedaz);
        // Read and dropped, costing the same lookup as the program path.
        Czytaj(rodzaj);
        // The return repeats the sale's value and taken amount and keeps the original sale day.
        const std::int32_t nowe = wstawienie.Wykonaj(id, przedmiot, dzis, TRodzajZdarzenia::ZwrotCzesciowa,
                                                     TKPKW::KW, P, S, opis, dataSprzedazy);
        sqlite3_bind_int(*powiazanie, 1, sprzedaz);
        sqlite3_bind_int(*powiazanie, 2, nowe);
        // Links the sale event to its return through ID_Zdarzenia2.
        powiazanie.Wykonaj();
        sqlite3_bind_int(*przedmiotWraca, 1, przedmiot);
        sqlite3_bind_int(*przedmiotWraca, 2, StatusPrzedmiotuDoBazy(TStatusPrzedmiotu::Sejf));
        // Puts the item back in the safe with no event and its sale time and day reset to -1.
        przedmiotWraca.Wykonaj();
        sqlite3_bind_int(*okres, 1, sprzedaz);
        // Reads the latest open period start (value unused); the next update closes every open Typ
        // 1 period of this sale with today.
        Czytaj(okres);
        sqlite3_bind_int(*koniecOkresu, 1, sprzedaz);
        sqlite3_bind_int(*koniecOkresu, 2, dzis);
        koniecOkresu.Wykonaj();
        przeliczenie.Wykonaj(id, -1);
        // The return is booked as money out today, so no later days move.
        ksiegowanie.Wykonaj(dzis, S, true);
        koniec.Wykonaj();
        stan.PauseTiming();
        migawka.Przywroc();
        stan.ResumeTiming();
    }
}

// Each initializer runs DodajOperacje at static initialization, pairing a program variant with its
// SQL variant under one name; the bools exist only to force those calls.
[[maybe_unused]] const bool kRejestr =
    DodajOperacje("RejestrSprzedazyCzesciowejWczytanie30Przedmiotow", RejestrProgram, RejestrSql);
[[maybe_unused]] const bool kOknoSprzedazy =
    DodajOperacje("OknoSprzedazyUmowyWczytanie", OknoSprzedazyProgram, OknoSprzedazySql);
[[maybe_unused]] const bool kSprzedazPrzedmiotu =
    DodajOperacje("SprzedazPrzedmiotuDzisiaj", SprzedazPrzedmiotuProgram, SprzedazPrzedmiotuSql);
[[maybe_unused]] const bool kSprzedazUmowy =
    DodajOperacje("SprzedazUmowyRokWstecz", SprzedazUmowyProgram, SprzedazUmowySql);
[[maybe_unused]] const bool kZwrot = DodajOperacje("ZwrotPrzedmiotuDzisiaj", ZwrotProgram, ZwrotSql);

} // namespace

} // namespace kredana::pomiary
