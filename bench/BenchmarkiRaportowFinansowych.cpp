// The accounting, costs and income reports: each whole load as its window
// runs it (options, the report's own query, the printing cashier, the point's
// lines, then the rows, texts and the print-out; the daily costs and income
// lists keep the print-out's heads alone and make the rest from their rows
// only when F3 prints it) over the busiest day and over the last full year.
// The daily costs list over the year is the range its multi-day window opens
// from the "Razem" row. Each floor runs the same statements, with the
// program's own SQL text, in one read transaction.
#include "bench/PomiaryZdarzen.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KonfiguracjaPunktu.h"
#include "reports/RaportKoszty.h"
#include "reports/RaportKosztyWielodniowy.h"
#include "reports/RaportKsiegowosc.h"
#include "reports/RaportPrzychod.h"
#include "reports/RaportPrzychodWielodniowy.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kredana::pomiary {

namespace {

std::int64_t JednaLiczba(TSurowaBaza& baza, const std::string& sql) {
    TSurowePolecenie p(baza, sql);
    if (sqlite3_step(*p) != SQLITE_ROW) {
        throw std::runtime_error("brak wiersza: " + sql);
    }
    return sqlite3_column_int64(*p, 0);
}

std::string Kod(TRodzajZdarzenia r) {
    return std::to_string(RodzajZdarzeniaDoBazy(r));
}

// The day with most income events (the first of them on a tie).
int DzienNajwiecejDochodow() {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    return static_cast<int>(JednaLiczba(
        baza, "SELECT Data FROM Zdarzenia WHERE RodzajZdarzenia IN (" + Kod(TRodzajZdarzenia::Odbior) + ", " +
                  Kod(TRodzajZdarzenia::Przedluzenie) + ", " + Kod(TRodzajZdarzenia::SprzedazVATMarza) +
                  ", " + Kod(TRodzajZdarzenia::SprzedazVATMarzaCzesciowa) +
                  ") GROUP BY Data ORDER BY COUNT(*) DESC, Data LIMIT 1"));
}

// The day on which most contracts went to costs (the first of them on a tie).
int DzienNajwiecejKosztow() {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    return static_cast<int>(JednaLiczba(baza, "SELECT DataKoszty FROM Umowy WHERE DataKoszty>-1 GROUP BY "
                                              "DataKoszty ORDER BY COUNT(*) DESC, DataKoszty LIMIT 1"));
}

// ---- the program ----

// Runs a load, with the point's configuration the header lines read, until
// the state ends; a failure skips the benchmark with its message.
void Petla(benchmark::State& stan, const std::function<int(TProgram&, std::string&)>& wczytaj) {
    TProgram p(Srodowisko().OstatniDzien);
    std::string komunikat;
    if (!WczytajKonfiguracjePunktu(p.kontekst.Konfiguracja, &komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    for (auto _ : stan) {
        if (wczytaj(p, komunikat) != 0) {
            stan.SkipWithError(komunikat.empty() ? "wczytanie nie powiodło się" : komunikat.c_str());
            break;
        }
    }
}

void Ksiegowosc(benchmark::State& stan, int od, int doDnia) {
    TKwota dochod = 0;
    Petla(stan, [&](TProgram& p, std::string& komunikat) {
        TRaportKsiegowosc raport;
        const int w = WczytajRaportKsiegowosc(p.kontekst, od, doDnia, raport, komunikat);
        benchmark::DoNotOptimize(raport.Wydruk.size());
        dochod = raport.Dochod;
        return w;
    });
    stan.counters["dochod_zl"] = static_cast<double>(dochod / kJednostkaKwoty);
}

void Koszty(benchmark::State& stan, int od, int doDnia) {
    std::size_t umowy = 0;
    Petla(stan, [&](TProgram& p, std::string& komunikat) {
        TRaportKoszty raport;
        const int w = WczytajRaportKoszty(p.kontekst, od, doDnia, raport, komunikat);
        benchmark::DoNotOptimize(raport.Razem.Kwota);
        umowy = raport.ListaUmow.size();
        return w;
    });
    stan.counters["umowy"] = static_cast<double>(umowy);
}

void KosztyWielodniowe(benchmark::State& stan, int od, int doDnia) {
    std::int32_t umowy = 0;
    Petla(stan, [&](TProgram& p, std::string& komunikat) {
        TRaportKosztyWielodniowe raport;
        const int w = WczytajRaportKosztyWielodniowy(p.kontekst, od, doDnia, raport, komunikat);
        benchmark::DoNotOptimize(raport.Wydruk.size());
        umowy = raport.Dni.empty() ? 0 : raport.Dni[0].IloscRazem;
        return w;
    });
    stan.counters["umowy"] = static_cast<double>(umowy);
}

void Przychod(benchmark::State& stan, int od, int doDnia) {
    std::size_t zdarzenia = 0;
    Petla(stan, [&](TProgram& p, std::string& komunikat) {
        TRaportPrzychody raport;
        const int w = WczytajRaportPrzychod(p.kontekst, od, doDnia, true, raport, komunikat);
        benchmark::DoNotOptimize(raport.Sumy.Razem.Brutto);
        zdarzenia = raport.Lista.size();
        return w;
    });
    stan.counters["zdarzenia"] = static_cast<double>(zdarzenia);
}

void PrzychodWielodniowy(benchmark::State& stan, int od, int doDnia) {
    Petla(stan, [&](TProgram& p, std::string& komunikat) {
        TRaportPrzychodyWielodniowe raport;
        const int w = WczytajRaportPrzychodWielodniowy(p.kontekst, od, doDnia, raport, komunikat);
        benchmark::DoNotOptimize(raport.Wydruk.size());
        return w;
    });
}

// ---- the floor ----

// One statement: its text and its parameters by name.
struct TPolecenieSql {
    std::string Sql;
    std::vector<std::pair<std::string, std::int64_t>> Parametry;
};

// The report frame's read transaction around the report's statements: the
// options row first, the printing cashier's name and the point's row after.
void Podloga(benchmark::State& stan, const std::vector<TPolecenieSql>& raport) {
    TPolaczenie polaczenie;
    polaczenie.Otworz(Srodowisko().PlikBazy);
    TSurowaBaza baza(polaczenie.Uchwyt());
    TSurowePolecenie poczatek(baza, "BEGIN");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie stale(baza, "SELECT PokazujGodzine, WydrukNIPu FROM Stale LIMIT 1");
    TSurowePolecenie kasjer(baza, "SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=?1)");
    TSurowePolecenie punkt(baza, "SELECT SET5, SET6, SET7 FROM MAINSQLSETTINGS LIMIT 1");
    std::vector<std::unique_ptr<TSurowePolecenie>> polecenia;
    for (const TPolecenieSql& s : raport) {
        polecenia.push_back(std::make_unique<TSurowePolecenie>(baza, s.Sql));
    }
    for (auto _ : stan) {
        poczatek.Wykonaj();
        Czytaj(stale);
        for (std::size_t i = 0; i < raport.size(); ++i) {
            TSurowePolecenie& s = *polecenia[i];
            for (const auto& [nazwa, wartosc] : raport[i].Parametry) {
                const int indeks = sqlite3_bind_parameter_index(*s, nazwa.c_str());
                if (indeks == 0) {
                    throw std::logic_error("brak parametru " + nazwa);
                }
                sqlite3_bind_int64(*s, indeks, wartosc);
            }
            Czytaj(s);
        }
        sqlite3_bind_int(*kasjer, 1, kKasjer);
        Czytaj(kasjer);
        Czytaj(punkt);
        koniec.Wykonaj();
    }
}

// The costs day condition: one day by equality beside the "none" mark (the
// daily list's own day), otherwise the range by its two ends alone.
TPolecenieSql WarunekKosztow(std::string sql, int od, int doDnia, bool rownosc) {
    TPolecenieSql p{std::move(sql), {}};
    if (rownosc) {
        p.Sql += " WHERE ((Umowy.DataKoszty>:par_DataKoszty_1) AND (Umowy.DataKoszty=:par_DataKoszty))";
        p.Parametry = {{":par_DataKoszty_1", -1}, {":par_DataKoszty", od}};
    } else {
        p.Sql += " WHERE ((Umowy.DataKoszty>=:par_DataKosztyOD) AND (Umowy.DataKoszty<=:par_DataKosztyDO))";
        p.Parametry = {{":par_DataKosztyOD", od}, {":par_DataKosztyDO", doDnia}};
    }
    return p;
}

// The income events of the days with what their margins need.
TPolecenieSql ZdarzeniaDochodu(int od, int doDnia) {
    TPolecenieSql przychod{"SELECT RodzajZdarzenia, Wartosc, KwotaPobrana, Oplaty, VATProcent, UmowyTypUmowy "
                           "FROM ZdarzeniaUmowy WHERE (",
                           {}};
    if (od == doDnia) {
        przychod.Sql += "(Data=:par_Data)";
        przychod.Parametry.emplace_back(":par_Data", od);
    } else {
        przychod.Sql += "(Data>=:par_DataOD) AND (Data<=:par_DataDO)";
        przychod.Parametry.emplace_back(":par_DataOD", od);
        przychod.Parametry.emplace_back(":par_DataDO", doDnia);
    }
    przychod.Sql += " AND (RodzajZdarzenia IN (:par_Odbior, :par_Przedluzenie, :par_Sprzedaz, "
                    ":par_SprzedazCzesciowa)))";
    for (const auto& [nazwa, rodzaj] :
         {std::pair{":par_Odbior", TRodzajZdarzenia::Odbior},
          std::pair{":par_Przedluzenie", TRodzajZdarzenia::Przedluzenie},
          std::pair{":par_Sprzedaz", TRodzajZdarzenia::SprzedazVATMarza},
          std::pair{":par_SprzedazCzesciowa", TRodzajZdarzenia::SprzedazVATMarzaCzesciowa}}) {
        przychod.Parametry.emplace_back(nazwa, RodzajZdarzeniaDoBazy(rodzaj));
    }
    return przychod;
}

void KsiegowoscSql(benchmark::State& stan, int od, int doDnia) {
    Podloga(stan, {ZdarzeniaDochodu(od, doDnia),
                   WarunekKosztow("SELECT TypUmowy, Kwota FROM Umowy", od, doDnia, false)});
}

// The multi-day income report's floor reads the events' margin columns.
void PrzychodWielodniowySql(benchmark::State& stan, int od, int doDnia) {
    Podloga(stan, {ZdarzeniaDochodu(od, doDnia)});
}

// The daily income list's floor runs the program's own statement: the
// event's columns and the contract's the list and the sums need, in the
// order the window opens with (by day and sequence). The contract panel
// reads the one contract it shows when its row is shown, outside the load.
void PrzychodSql(benchmark::State& stan, int od, int doDnia) {
    TPolaczenie polaczenie;
    TZapytanie q(polaczenie);
    DodajZapytanieZdarzenPrzychodu(q, od, doDnia, true);
    TPolecenieSql przychod{q.Tekst(), {}};
    if (od == doDnia) {
        przychod.Parametry.emplace_back(":par_Data", od);
    } else {
        przychod.Parametry.emplace_back(":par_DataOD", od);
        przychod.Parametry.emplace_back(":par_DataDO", doDnia);
    }
    for (const auto& [nazwa, rodzaj] :
         {std::pair{":par_RodzajZdarzenia_Odbior", TRodzajZdarzenia::Odbior},
          std::pair{":par_RodzajZdarzenia_Przedluzenie", TRodzajZdarzenia::Przedluzenie},
          std::pair{":par_RodzajZdarzenia_SprzedazVATMarza", TRodzajZdarzenia::SprzedazVATMarza},
          std::pair{":par_RodzajZdarzenia_SprzedazVATMarzaCzesciowa",
                    TRodzajZdarzenia::SprzedazVATMarzaCzesciowa}}) {
        przychod.Parametry.emplace_back(nazwa, RodzajZdarzeniaDoBazy(rodzaj));
    }
    Podloga(stan, {przychod});
}

// The daily costs list's floor runs the program's own statement: the
// contract's columns the list, the totals and the print-out need, the current
// term among them, in the order the window opens with. The contract panel
// reads the one contract it shows when its row is shown, outside the load.
// The current-term subquery finds a contract's extensions and postponements
// in the term index alone (the year's floor 414-492 -> 235-245 ms, alternate
// runs on a busy machine); before that index it read every event of the
// contract through the table and sorted them:
//   before: SEARCH Zdarzenia USING INDEX IX_Zdarzenia_ID_Umowy_ASC_Data_ASC_Kolejny_ASC (ID_Umowy=?)
//           USE TEMP B-TREE FOR ORDER BY
//   after:  SEARCH Zdarzenia USING COVERING INDEX
//           IX_Zdarzenia_ID_Umowy_ASC_RodzajZdarzenia_ASC_DataOdroczenia_ASC_ID_Faktury_ASC
//           (ID_Umowy=? AND RodzajZdarzenia=?)
//           USE TEMP B-TREE FOR ORDER BY
void KosztySql(benchmark::State& stan, int od, int doDnia) {
    TPolaczenie polaczenie;
    TZapytanie q(polaczenie);
    DodajZapytanieKosztow(q, od, doDnia);
    TPolecenieSql umowy{q.Tekst(), {}};
    if (od == doDnia) {
        umowy.Parametry = {{":par_DataKoszty_1", -1}, {":par_DataKoszty", od}};
    } else {
        umowy.Parametry = {{":par_DataKosztyOD", od}, {":par_DataKosztyDO", doDnia}};
    }
    umowy.Parametry.emplace_back(":par_RodzajZdarzenia_Przedluzenie",
                                 RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Przedluzenie));
    umowy.Parametry.emplace_back(":par_RodzajZdarzenia_Odroczenie",
                                 RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Odroczenie));
    // The list is reserved from the count of the period's contracts.
    const TPolecenieSql ilosc =
        WarunekKosztow("SELECT COUNT(*) AS Ilosc FROM Umowy", std::max(od, 0), doDnia, false);
    Podloga(stan, {ilosc, umowy});
}

void KosztyWielodnioweSql(benchmark::State& stan, int od, int doDnia) {
    Podloga(stan, {WarunekKosztow("SELECT DataKoszty, TypUmowy, Kwota FROM Umowy", od, doDnia, false)});
}

// ---- the list ----

bool Zarejestruj() {
    DodajDzienIRok("RaportKsiegowosc", Ksiegowosc, KsiegowoscSql, DzienNajwiecejDochodow);
    DodajDzienIRok("RaportKoszty", Koszty, KosztySql, DzienNajwiecejKosztow);
    DodajDzienIRok("RaportKosztyWielodniowy", KosztyWielodniowe, KosztyWielodnioweSql, DzienNajwiecejKosztow);
    DodajDzienIRok("RaportPrzychod", Przychod, PrzychodSql, DzienNajwiecejDochodow);
    DodajDzienIRok("RaportPrzychodWielodniowy", PrzychodWielodniowy, PrzychodWielodniowySql,
                   DzienNajwiecejDochodow);
    return true;
}

[[maybe_unused]] const bool kZarejestrowane = Zarejestruj();

} // namespace

} // namespace kredana::pomiary
