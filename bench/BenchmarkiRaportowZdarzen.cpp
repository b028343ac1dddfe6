// The event reports and the stock-taking: each report over the last full
// year (buy-backs, the six forfeit kinds and the returns on both levels, the
// summary of every kind), the stock-taking of both kinds on the last day and
// five years back with its combined print-out, each report window opening
// on one day, and the history print-out of the contract with most events.
// Each load is the program's whole load with its print-out (a summary's
// report-and-summary print-out is made only when F3 prints it, and its load
// does not make it: the summary's own print-out it does); its floor runs
// the same statements in the same read transactions (the options row, the
// report's own query, the printing cashier, the point's settings row).
#include "bench/PomiaryZdarzen.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KonfiguracjaPunktu.h"
#include "events/ui/uObslugaUmowy.h"
#include "printing/WydrukHistoriiUmowy.h"
#include "reports/RaportKonfPrzewlStrata.h"
#include "reports/RaportOdkup.h"
#include "reports/RaportPodsumowanie.h"
#include "reports/RaportRemanent.h"
#include "reports/RaportRemanentWydruk.h"
#include "reports/RaportZwroty.h"
#include "reports/ui/uRaportKonfPrzewlStrata.h"
#include "reports/ui/uRaportOdkup.h"
#include "reports/ui/uRaportPodsumowanie.h"
#include "reports/ui/uRaportRemanent.h"
#include "reports/ui/uRaportZwroty.h"

#include <QApplication>

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kredana::pomiary {

namespace {

using R = TRodzajRaportuZdarzen;
using P = TPoziomRaportu;

// The last day of the cash book five years earlier (the 28th for the 29th
// of February).
int PiecLatWstecz() {
    const TDataKalendarzowa d = DataZNumeruDnia(Srodowisko().OstatniDzien);
    return NumerDnia(d.Rok - 5, d.Miesiac, d.Miesiac == 2 && d.Dzien == 29 ? 28 : d.Dzien);
}

std::int64_t JednaLiczba(TSurowaBaza& baza, const std::string& sql) {
    TSurowePolecenie p(baza, sql);
    if (sqlite3_step(*p) != SQLITE_ROW) {
        throw std::runtime_error("brak wiersza: " + sql);
    }
    return sqlite3_column_int64(*p, 0);
}

// What one event report reads: its event codes (a whole and a partial one)
// and, for the margin lists, the contract type.
struct TRodzajPomiaru {
    R Rodzaj;
    const char* Nazwa;
    TRodzajZdarzenia Zdarzenie;
    TRodzajZdarzenia ZdarzenieCzesciowe;
};

const TRodzajPomiaru kRodzaje[] = {
    {R::Odkup, "Odkup", TRodzajZdarzenia::Odbior, TRodzajZdarzenia::Odbior},
    {R::SprzedazVATMarza, "SprzedazVATMarza", TRodzajZdarzenia::SprzedazVATMarza,
     TRodzajZdarzenia::SprzedazVATMarzaCzesciowa},
    {R::ZwrotySprzedazyVATMarza, "Zwroty", TRodzajZdarzenia::Zwrot, TRodzajZdarzenia::ZwrotCzesciowa},
    {R::Konfiskaty, "Konfiskaty", TRodzajZdarzenia::Konfiskata, TRodzajZdarzenia::KonfiskataCzesciowa},
    {R::CofnieciaKonfiskat, "CofnieciaKonfiskat", TRodzajZdarzenia::CofniecieKonfiskaty,
     TRodzajZdarzenia::CofniecieKonfiskatyCzesciowa},
    {R::PrzewlaszczeniaZamkniete, "PrzewlaszczeniaZamkniete", TRodzajZdarzenia::PrzewlaszczenieZamkniete,
     TRodzajZdarzenia::PrzewlaszczenieZamknieteCzesciowa},
    {R::CofnieciaPrzewlaszczenZamknietych, "CofnieciaPrzewlaszczen",
     TRodzajZdarzenia::CofnieciePrzewlaszczeniaZamkniete,
     TRodzajZdarzenia::CofnieciePrzewlaszczeniaZamknieteCzesciowa},
    {R::Straty, "Straty", TRodzajZdarzenia::Strata, TRodzajZdarzenia::StrataCzesciowa},
    {R::CofnieciaStrat, "CofnieciaStrat", TRodzajZdarzenia::CofniecieStraty,
     TRodzajZdarzenia::CofniecieStratyCzesciowa},
};

const TRodzajPomiaru& Pomiar(R rodzaj) {
    for (const TRodzajPomiaru& r : kRodzaje) {
        if (r.Rodzaj == rodzaj) {
            return r;
        }
    }
    throw std::logic_error("nieznany rodzaj raportu");
}

bool ListaMarzy(R rodzaj) {
    return rodzaj == R::Odkup || rodzaj == R::SprzedazVATMarza;
}

// ---- the program ----

// The point's configuration, which every report's header lines read; a
// failure skips the benchmark with its message.
bool CzytajPunkt(benchmark::State& stan, TProgram& p) {
    std::string komunikat;
    if (!WczytajKonfiguracjePunktu(p.kontekst.Konfiguracja, &komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        return false;
    }
    return true;
}

// Runs a load until the state ends, skipping with its message on a failure.
void Petla(benchmark::State& stan, const std::function<int(std::string&)>& wczytaj) {
    std::string komunikat;
    for (auto _ : stan) {
        if (wczytaj(komunikat) != 0) {
            stan.SkipWithError(komunikat.empty() ? "wczytanie nie powiodło się" : komunikat.c_str());
            break;
        }
    }
}

// The report of a kind over the days, as its window loads it, with the
// print-out; the margin lists have one level, the others the one given.
void Raport(benchmark::State& stan, R rodzaj, P poziom, int od, int doDnia) {
    TProgram p(Srodowisko().OstatniDzien);
    if (!CzytajPunkt(stan, p)) {
        return;
    }
    std::size_t wiersze = 0;
    Petla(stan, [&](std::string& komunikat) {
        int w = 0;
        if (rodzaj == R::Odkup) {
            TDaneRaportuOdkup raport;
            w = WczytajRaportOdkup(p.baza, p.kontekst.Konfiguracja, kKasjer, "TRaportOdkupForm", od, doDnia,
                                   raport, komunikat);
            wiersze = raport.Marze.Wiersze.size();
        } else if (rodzaj == R::ZwrotySprzedazyVATMarza) {
            TWynikRaportuZwrotow wynik;
            w = WczytajRaportZwrotow(p.kontekst, od, doDnia, poziom, wynik, komunikat);
            wiersze = wynik.Wiersze.size();
        } else {
            TWynikRaportuKonfPrzewlStrata wynik;
            w = WczytajRaportKonfPrzewlStrata(p.kontekst, rodzaj, od, doDnia, poziom, wynik, komunikat);
            wiersze = wynik.Wiersze.size();
        }
        return w;
    });
    stan.counters["wiersze"] = static_cast<double>(wiersze);
}

void Podsumowanie(benchmark::State& stan, R rodzaj, P poziom, int od, int doDnia) {
    TProgram p(Srodowisko().OstatniDzien);
    if (!CzytajPunkt(stan, p)) {
        return;
    }
    int zdarzenia = 0;
    Petla(stan, [&](std::string& komunikat) {
        TPodsumowanie podsumowanie;
        const int w = WczytajPodsumowanie(p.kontekst, rodzaj, od, doDnia, poziom, podsumowanie, komunikat);
        zdarzenia = podsumowanie.Razem.Ilosc;
        benchmark::DoNotOptimize(podsumowanie.WydrukPodsumowania.size());
        return w;
    });
    stan.counters["zdarzenia"] = static_cast<double>(zdarzenia);
}

// The load and the combined list-and-summary print-out of every row.
void Remanent(benchmark::State& stan, TRodzajRemanentu rodzaj, int dzien) {
    TProgram p(Srodowisko().OstatniDzien);
    if (!CzytajPunkt(stan, p)) {
        return;
    }
    std::size_t umowy = 0;
    Petla(stan, [&](std::string& komunikat) {
        TRemanent r;
        const int w = WczytajRemanent(p.kontekst, dzien, rodzaj, r, komunikat);
        const TPrzedzialRemanentu calosc{1, static_cast<int>(r.Wiersze.size())};
        benchmark::DoNotOptimize(WydrukRemanentu(r, TWydrukRemanentu::ListaIPodsumowanie, calosc).size());
        umowy = r.Wiersze.size();
        return w;
    });
    stan.counters["umowy"] = static_cast<double>(umowy);
}

// ---- the floor ----

// One statement of a report with its parameters, bound by position.
struct TPolecenieSql {
    std::string Sql;
    std::vector<std::int64_t> Parametry;
};

// A read transaction as the report frame runs it: the options row, the
// report's own statements, the printing cashier's name, the point's row.
using TTransakcjaSql = std::vector<TPolecenieSql>;

void Podloga(benchmark::State& stan, const std::vector<TTransakcjaSql>& transakcje) {
    TPolaczenie polaczenie;
    polaczenie.Otworz(Srodowisko().PlikBazy);
    TSurowaBaza baza(polaczenie.Uchwyt());
    TSurowePolecenie poczatek(baza, "BEGIN");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie stale(baza, "SELECT PokazujGodzine, WydrukNIPu FROM Stale LIMIT 1");
    TSurowePolecenie kasjer(baza, "SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=?1)");
    TSurowePolecenie punkt(baza, "SELECT SET5, SET6, SET7 FROM MAINSQLSETTINGS LIMIT 1");
    std::vector<std::vector<std::unique_ptr<TSurowePolecenie>>> polecenia;
    for (const TTransakcjaSql& t : transakcje) {
        auto& lista = polecenia.emplace_back();
        for (const TPolecenieSql& s : t) {
            lista.push_back(std::make_unique<TSurowePolecenie>(baza, s.Sql));
        }
    }
    for (auto _ : stan) {
        for (std::size_t t = 0; t < transakcje.size(); ++t) {
            poczatek.Wykonaj();
            Czytaj(stale);
            for (std::size_t i = 0; i < transakcje[t].size(); ++i) {
                TSurowePolecenie& s = *polecenia[t][i];
                const auto& parametry = transakcje[t][i].Parametry;
                for (std::size_t k = 0; k < parametry.size(); ++k) {
                    sqlite3_bind_int64(*s, static_cast<int>(k) + 1, parametry[k]);
                }
                Czytaj(s);
            }
            sqlite3_bind_int(*kasjer, 1, kKasjer);
            Czytaj(kasjer);
            Czytaj(punkt);
            koniec.Wykonaj();
        }
    }
}

std::string WarunekKodow(bool zTypem) {
    return std::string(" WHERE ((Data>=?1) AND (Data<=?2) AND ") +
           (zTypem ? "(UmowyTypUmowy=?3) AND (RodzajZdarzenia=?4))" : "(RodzajZdarzenia IN (?3, ?4)))");
}

std::vector<std::int64_t> Parametry(const TRodzajPomiaru& r, int od, int doDnia) {
    if (r.Rodzaj == R::Odkup) {
        return {od, doDnia, TypUmowyDoBazy(TTypUmowy::KupnoOdkup), RodzajZdarzeniaDoBazy(r.Zdarzenie)};
    }
    return {od, doDnia, RodzajZdarzeniaDoBazy(r.Zdarzenie), RodzajZdarzeniaDoBazy(r.ZdarzenieCzesciowe)};
}

// The statement of a report's rows: the margin list, the day level's count
// or the event level's list.
TPolecenieSql ZapytanieRaportu(R rodzaj, P poziom, int od, int doDnia) {
    const TRodzajPomiaru& r = Pomiar(rodzaj);
    const std::string porzadek = " ORDER BY Data ASC, Kolejny ASC";
    if (ListaMarzy(rodzaj)) {
        return {
            "SELECT ID_Zdarzenia, ID_Umowy, UmowyNumer, UmowyRok, UmowyNazwisko, UmowyImie, DataCzas, Data, "
            "Wartosc, KwotaPobrana, RodzajPrzedmiotu, Masa, Opis, VATProcent FROM ZdarzeniaUmowy" +
                WarunekKodow(rodzaj == R::Odkup) + porzadek,
            Parametry(r, od, doDnia)};
    }
    const bool zwroty = rodzaj == R::ZwrotySprzedazyVATMarza;
    if (poziom == P::Dni) {
        return {std::string("SELECT Data, ") + (zwroty ? "KwotaPobrana" : "Wartosc") + " FROM Zdarzenia" +
                    WarunekKodow(false),
                Parametry(r, od, doDnia)};
    }
    return {std::string("SELECT ID_Umowy, ID_Zdarzenia, UmowyNumer, UmowyRok, DataCzas, Data, ") +
                (zwroty ? "DataSprzedazy, KwotaPobrana, NrParagonuZwrot, " : "Wartosc, ") +
                "Opis, Powod FROM ZdarzeniaUmowy" + WarunekKodow(false) + porzadek,
            Parametry(r, od, doDnia)};
}

void RaportSql(benchmark::State& stan, R rodzaj, P poziom, int od, int doDnia) {
    Podloga(stan, {{ZapytanieRaportu(rodzaj, poziom, od, doDnia)}});
}

// The summary of kinds 2 to 8 first composes its opener's report in that
// report's own transaction, then counts the events of the level's table.
void PodsumowanieSql(benchmark::State& stan, R rodzaj, P poziom, int od, int doDnia) {
    if (ListaMarzy(rodzaj)) {
        Podloga(stan, {{ZapytanieRaportu(rodzaj, poziom, od, doDnia)}});
        return;
    }
    const TPolecenieSql liczenie{std::string("SELECT Wartosc, KwotaPobrana, RodzajPrzedmiotu, Masa FROM ") +
                                     (poziom == P::Dni ? "Zdarzenia" : "ZdarzeniaUmowy") +
                                     WarunekKodow(false),
                                 Parametry(Pomiar(rodzaj), od, doDnia)};
    Podloga(stan, {{ZapytanieRaportu(rodzaj, poziom, od, doDnia)}, {liczenie}});
}

// The contracts in stock on the day (the program's own statement: the
// contract columns the list, its print-out and its totals read), the item
// periods covering it and every partial-sale item.
void RemanentSql(benchmark::State& stan, TRodzajRemanentu rodzaj, int dzien) {
    TPolaczenie polaczenie;
    TZapytanie q(polaczenie);
    DodajZapytanieRemanentu(q, dzien, rodzaj);
    const std::map<std::string, std::int64_t> wartosci = {
        {":par_DataUdzielenia", dzien},
        {":par_DataZamkniecia", dzien},
        {":par_DataKoszty", dzien},
        {":par_DataOD", dzien},
        {":par_DataDO", dzien},
        {":par_DataZamkniecia_1", -1},
        {":par_DataKoszty_1", -1},
        {":par_DataDO_1", -1},
        {":par_ID_SprzedazCzesciowa0", 0},
        {":par_RodzajZdarzenia_Przedluzenie", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Przedluzenie)},
        {":par_RodzajZdarzenia_Odroczenie", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Odroczenie)}};
    // The named parameters by their positions in the prepared statement.
    TPolecenieSql umowy{q.Tekst(), {}};
    {
        TSurowaBaza baza(Srodowisko().PlikBazy);
        TSurowePolecenie p(baza, umowy.Sql);
        for (int k = 1; k <= sqlite3_bind_parameter_count(*p); ++k) {
            umowy.Parametry.push_back(wartosci.at(sqlite3_bind_parameter_name(*p, k)));
        }
    }
    Podloga(
        stan,
        {{umowy,
          {"SELECT ID_SprzedazCzesciowa FROM SprzedazKonfiskata WHERE ((ID_SprzedazCzesciowa>0) AND "
           "(DataOD<=?1) AND ((DataDO=-1) OR (DataDO>?1)))",
           {dzien}},
          {"SELECT ID_SprzedazCzesciowa, ID_Umowy, RodzajPrzedmiotu, Przedmiot, Masa, Proba, KwotaNabycia "
           "FROM SprzedazCzesciowa ORDER BY ID_Umowy, ID_SprzedazCzesciowa",
           {}}}});
}

// ---- the windows ----

// The day with most events of the report's kinds (the first of them on a
// tie): the busiest day a cashier can open.
int DzienNajwiecejZdarzen(R rodzaj) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    const TRodzajPomiaru& r = Pomiar(rodzaj);
    const std::string warunek =
        rodzaj == R::Odkup ? "UmowyTypUmowy=" + std::to_string(TypUmowyDoBazy(TTypUmowy::KupnoOdkup)) +
                                 " AND RodzajZdarzenia=" + std::to_string(RodzajZdarzeniaDoBazy(r.Zdarzenie))
                           : "RodzajZdarzenia IN (" + std::to_string(RodzajZdarzeniaDoBazy(r.Zdarzenie)) +
                                 ", " + std::to_string(RodzajZdarzeniaDoBazy(r.ZdarzenieCzesciowe)) + ")";
    return static_cast<int>(JednaLiczba(baza, "SELECT Data FROM ZdarzeniaUmowy WHERE " + warunek +
                                                  " GROUP BY Data ORDER BY COUNT(*) DESC, Data LIMIT 1"));
}

// A report window made, given its parameters, shown offscreen until its
// first load has run, and closed, as the reports menu opens it.
template <typename T>
void Okno(benchmark::State& stan,
          const std::function<std::unique_ptr<T>(TProgram&, TUslugiObslugiUmowy&)>& utworz,
          const std::function<bool(const T&)>& wczytane) {
    QApplication& aplikacja = AplikacjaOkien();
    TProgram p(Srodowisko().OstatniDzien);
    if (!CzytajPunkt(stan, p)) {
        return;
    }
    TUslugiObslugiUmowy uslugi;
    // The process's first window pays once for what Qt sets up (fonts,
    // styles); a cashier's program has paid it by the time a report opens.
    {
        std::unique_ptr<T> okno = utworz(p, uslugi);
        okno->show();
        aplikacja.processEvents();
        okno->close();
    }
    for (auto _ : stan) {
        std::unique_ptr<T> okno = utworz(p, uslugi);
        okno->show();
        aplikacja.processEvents();
        const bool gotowe = wczytane(*okno);
        okno->close();
        okno.reset();
        if (!gotowe) {
            stan.SkipWithError("okno nie wczytało raportu");
            break;
        }
    }
}

void OknoOdkupu(benchmark::State& stan) {
    const int dzien = DzienNajwiecejZdarzen(R::Odkup);
    Okno<TRaportOdkupForm>(
        stan,
        [dzien](TProgram& p, TUslugiObslugiUmowy&) {
            auto o = std::make_unique<TRaportOdkupForm>(p.kontekst);
            o->UstawOkres(dzien, dzien);
            return o;
        },
        [](const TRaportOdkupForm&) { return true; });
}

bool WczytanyDwupoziomowy(const TRaportDwupoziomowyForm& o) {
    return !o.Wydruk().empty();
}

void OknoKonfiskat(benchmark::State& stan) {
    const int dzien = DzienNajwiecejZdarzen(R::Konfiskaty);
    Okno<TRaportKonfPrzewlStrataForm>(
        stan,
        [dzien](TProgram& p, TUslugiObslugiUmowy&) {
            auto o = std::make_unique<TRaportKonfPrzewlStrataForm>(p.kontekst);
            o->UstawRodzajRaportu(R::Konfiskaty, dzien, dzien);
            return o;
        },
        WczytanyDwupoziomowy);
}

void OknoZwrotow(benchmark::State& stan) {
    const int dzien = DzienNajwiecejZdarzen(R::ZwrotySprzedazyVATMarza);
    Okno<TRaportZwrotyForm>(
        stan,
        [dzien](TProgram& p, TUslugiObslugiUmowy&) {
            auto o = std::make_unique<TRaportZwrotyForm>(p.kontekst);
            o->UstawOkres(dzien, dzien);
            return o;
        },
        WczytanyDwupoziomowy);
}

void OknoPodsumowania(benchmark::State& stan) {
    const int dzien = DzienNajwiecejZdarzen(R::Odkup);
    Okno<TRaportPodsumowanieForm>(
        stan,
        [dzien](TProgram& p, TUslugiObslugiUmowy&) {
            auto o = std::make_unique<TRaportPodsumowanieForm>(p.kontekst);
            o->UstawRodzajRaportu(R::Odkup, dzien, dzien, P::Brak);
            return o;
        },
        [](const TRaportPodsumowanieForm& o) { return !o.Dane().WydrukPodsumowania.empty(); });
}

void OknoRemanentu(benchmark::State& stan, TRodzajRemanentu rodzaj) {
    Okno<TRaportRemanentForm>(
        stan,
        [rodzaj](TProgram& p, TUslugiObslugiUmowy&) {
            auto o = std::make_unique<TRaportRemanentForm>(p.kontekst);
            o->UstawRodzajRaportu(Srodowisko().OstatniDzien, static_cast<int>(rodzaj));
            return o;
        },
        [](const TRaportRemanentForm& o) { return !o.Remanent().Naglowek.empty(); });
}

// ---- the history print-out ----

std::int32_t UmowaNajwiecejZdarzen() {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    return static_cast<std::int32_t>(
        JednaLiczba(baza, "SELECT ID_Umowy FROM Zdarzenia WHERE ID_Umowy>0 GROUP BY ID_Umowy ORDER BY "
                          "COUNT(*) DESC, ID_Umowy LIMIT 1"));
}

void HistoriaProgram(benchmark::State& stan) {
    TProgram p(Srodowisko().OstatniDzien);
    if (!CzytajPunkt(stan, p)) {
        return;
    }
    const std::int32_t id = UmowaNajwiecejZdarzen();
    std::size_t zdarzenia = 0;
    Petla(stan, [&](std::string& komunikat) {
        TUmowa umowa;
        TListaZdarzen lista;
        TDanePunktuWydruku punkt;
        int strona = 0;
        const int w = WczytajHistorieUmowy(p.baza, p.kontekst.Konfiguracja, id, p.kontekst.Dyrektywy, umowa,
                                           lista, punkt, strona, komunikat);
        if (w == 0) {
            benchmark::DoNotOptimize(TrescHistoriiUmowy(umowa, lista, punkt, strona).size());
        }
        zdarzenia = lista.size();
        return w;
    });
    stan.counters["zdarzenia"] = static_cast<double>(zdarzenia);
}

// The contract and its events in one transaction, then the print switches
// and the point's row in another.
void HistoriaSql(benchmark::State& stan) {
    const std::int32_t id = UmowaNajwiecejZdarzen();
    TPolaczenie polaczenie;
    polaczenie.Otworz(Srodowisko().PlikBazy);
    TSurowaBaza baza(polaczenie.Uchwyt());
    TSurowePolecenie poczatek(baza, "BEGIN");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie umowa(baza, "SELECT " + KolumnyUmowySql() + " FROM Umowy WHERE (ID_Umowy=?1) LIMIT 1");
    TSurowePolecenie zdarzenia(
        baza, "SELECT ID_Zdarzenia, ID_Umowy, UmowyTypUmowy, ID_Faktury, ID_Pozycji_Faktury, DataCzas, Data, "
              "DataOdroczenia, RodzajZdarzenia, Wartosc, KwotaPobrana, Oplaty, Rabat, RabatOpis, Niedoplata, "
              "PlatnoscKarta, ID_Kasjera, Kasjer, VATProcent, FakturyTypFaktury, FakturyDataWystawienia, "
              "FakturyNumer, FakturyNumeracjaRodzaj, FakturySymbol, FakturySymbolRodzaj FROM ZdarzeniaUmowy "
              "WHERE (ID_Umowy=?1)");
    TSurowePolecenie stale(baza, "SELECT WydrukNIPu, WydrukDanychKlienta FROM Stale LIMIT 1");
    TSurowePolecenie punkt(baza, "SELECT SET5, SET6, SET7 FROM MAINSQLSETTINGS LIMIT 1");
    for (auto _ : stan) {
        poczatek.Wykonaj();
        sqlite3_bind_int(*umowa, 1, id);
        Czytaj(umowa);
        sqlite3_bind_int(*zdarzenia, 1, id);
        Czytaj(zdarzenia);
        koniec.Wykonaj();
        poczatek.Wykonaj();
        Czytaj(stale);
        Czytaj(punkt);
        koniec.Wykonaj();
    }
}

// ---- the list ----

const char* NazwaPoziomu(P poziom) {
    return poziom == P::Dni ? "Dni" : poziom == P::Zdarzenia ? "Zdarzenia" : "";
}

bool Zarejestruj() {
    for (const TRodzajPomiaru& r : kRodzaje) {
        const R rodzaj = r.Rodzaj;
        const std::vector<P> poziomy =
            ListaMarzy(rodzaj) ? std::vector<P>{P::Brak} : std::vector<P>{P::Dni, P::Zdarzenia};
        for (const P poziom : poziomy) {
            const std::string przyrostek = std::string(r.Nazwa) + NazwaPoziomu(poziom) + "Rok";
            if (rodzaj != R::SprzedazVATMarza) {
                DodajOperacje(
                    "Raport" + przyrostek,
                    [rodzaj, poziom](benchmark::State& s) {
                        const auto [od, doDnia] = OstatniPelnyRok();
                        Raport(s, rodzaj, poziom, od, doDnia);
                    },
                    [rodzaj, poziom](benchmark::State& s) {
                        const auto [od, doDnia] = OstatniPelnyRok();
                        RaportSql(s, rodzaj, poziom, od, doDnia);
                    });
            }
            DodajOperacje(
                "Podsumowanie" + przyrostek,
                [rodzaj, poziom](benchmark::State& s) {
                    const auto [od, doDnia] = OstatniPelnyRok();
                    Podsumowanie(s, rodzaj, poziom, od, doDnia);
                },
                [rodzaj, poziom](benchmark::State& s) {
                    const auto [od, doDnia] = OstatniPelnyRok();
                    PodsumowanieSql(s, rodzaj, poziom, od, doDnia);
                });
        }
    }
    for (const auto& [rodzaj, nazwa] : {std::pair{TRodzajRemanentu::Magazyn, "Magazyn"},
                                        std::pair{TRodzajRemanentu::Ksiegowosc, "Ksiegowosc"}}) {
        for (const bool wstecz : {false, true}) {
            const auto dzien = [wstecz] { return wstecz ? PiecLatWstecz() : Srodowisko().OstatniDzien; };
            DodajOperacje(
                std::string("Remanent") + nazwa + (wstecz ? "PiecLatWstecz" : "OstatniDzien"),
                [r = rodzaj, dzien](benchmark::State& s) { Remanent(s, r, dzien()); },
                [r = rodzaj, dzien](benchmark::State& s) { RemanentSql(s, r, dzien()); });
        }
        DodajOperacje(
            std::string("OknoRemanentu") + nazwa + "Otwarcie",
            [r = rodzaj](benchmark::State& s) { OknoRemanentu(s, r); },
            [r = rodzaj](benchmark::State& s) { RemanentSql(s, r, Srodowisko().OstatniDzien); });
    }
    const auto dzienRaportu = [](R rodzaj, P poziom) {
        return [rodzaj, poziom](benchmark::State& s) {
            const int dzien = DzienNajwiecejZdarzen(rodzaj);
            RaportSql(s, rodzaj, poziom, dzien, dzien);
        };
    };
    DodajOperacje("OknoRaportuOdkupOtwarcie", OknoOdkupu, dzienRaportu(R::Odkup, P::Brak));
    DodajOperacje("OknoRaportuKonfiskatOtwarcie", OknoKonfiskat, dzienRaportu(R::Konfiskaty, P::Zdarzenia));
    DodajOperacje("OknoRaportuZwrotowOtwarcie", OknoZwrotow,
                  dzienRaportu(R::ZwrotySprzedazyVATMarza, P::Zdarzenia));
    DodajOperacje("OknoPodsumowaniaOdkupOtwarcie", OknoPodsumowania, dzienRaportu(R::Odkup, P::Brak));
    DodajOperacje("WydrukHistoriiUmowyNajwiecejZdarzen", HistoriaProgram, HistoriaSql);
    return true;
}

[[maybe_unused]] const bool kZarejestrowane = Zarejestruj();

} // namespace

} // namespace kredana::pomiary
