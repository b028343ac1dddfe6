// The PCC report: its whole load as the window runs it (options, the
// contracts liable to the tax with their current term, the printing cashier,
// the point's lines, then the sums and the print-out's heads; the print-out
// itself is made from the rows only when F3 prints it) over the busiest grant
// day and over the last full year, beside its contract query (and the count
// of the period's contracts that the program reserves its list from) in one
// read transaction.
#include "bench/PomiaryZdarzen.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KonfiguracjaPunktu.h"
#include "reports/RaportPCC.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kredana::pomiary {

namespace {

// The grant day with most contracts liable to the tax.
int DzienNajwiecejPCC() {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie p(baza, "SELECT DataUdzielenia FROM Umowy WHERE TypUmowy=" +
                                 std::to_string(TypUmowyDoBazy(TTypUmowy::KupnoOdkup)) +
                                 " AND Kwota>=" + std::to_string(kProgPCC) +
                                 " GROUP BY DataUdzielenia ORDER BY COUNT(*) DESC, DataUdzielenia LIMIT 1");
    if (sqlite3_step(*p) != SQLITE_ROW) {
        throw std::runtime_error("brak umów z PCC");
    }
    return sqlite3_column_int(*p, 0);
}

void Program(benchmark::State& stan, int od, int doDnia) {
    TProgram p(Srodowisko().OstatniDzien);
    std::string komunikat;
    if (!WczytajKonfiguracjePunktu(p.kontekst.Konfiguracja, &komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    std::size_t umowy = 0;
    for (auto _ : stan) {
        TRaportPCC raport;
        if (WczytajRaportPCC(p.kontekst, od, doDnia, raport, komunikat) != 0) {
            stan.SkipWithError(komunikat.empty() ? "wczytanie nie powiodło się" : komunikat.c_str());
            break;
        }
        umowy = raport.ListaUmow.size();
        benchmark::DoNotOptimize(raport.SumaPCC);
    }
    stan.counters["umowy"] = static_cast<double>(umowy);
}

// The floor runs the statements of the program's load: the options, the
// count, the program's own contract statement (the contract columns the
// list, the sums, the print-out and the declarations need, with the current
// term, in the program's order), the printing cashier and the point's lines.
// The contract panel reads the one contract it shows when its row is shown,
// outside the load.
void Sql(benchmark::State& stan, int od, int doDnia) {
    TPolaczenie polaczenie;
    polaczenie.Otworz(Srodowisko().PlikBazy);
    TZapytanie q(polaczenie);
    DodajZapytanieUmowPCC(q, od, doDnia);
    TSurowaBaza baza(polaczenie.Uchwyt());
    TSurowePolecenie poczatek(baza, "BEGIN");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie stale(baza, "SELECT PokazujGodzine, WydrukNIPu FROM Stale LIMIT 1");
    TSurowePolecenie kasjer(baza, "SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=?1)");
    TSurowePolecenie punkt(baza, "SELECT SET5, SET6, SET7 FROM MAINSQLSETTINGS LIMIT 1");
    TSurowePolecenie s(baza, q.Tekst());
    // The program reserves its list from the contracts granted in the period:
    // "SEARCH Umowy USING COVERING INDEX IX_Umowy_DataUdzielenia_ASC_Rok_ASC_Numer_ASC
    // (DataUdzielenia>? AND DataUdzielenia<?)", no contract row read.
    TSurowePolecenie ilosc(baza, "SELECT COUNT(*) FROM Umowy WHERE ((Umowy.DataUdzielenia>=?1) AND "
                                 "(Umowy.DataUdzielenia<=?2))");
    std::vector<std::pair<const char*, std::int64_t>> parametry = {
        {":par_TypUmowy", TypUmowyDoBazy(TTypUmowy::KupnoOdkup)},
        {":par_Kwota", kProgPCC},
        {":par_RodzajZdarzenia_Przedluzenie", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Przedluzenie)},
        {":par_RodzajZdarzenia_Odroczenie", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Odroczenie)},
    };
    if (od == doDnia) {
        parametry.emplace_back(":par_DataUdzielenia", od);
    } else {
        parametry.emplace_back(":par_DataUdzieleniaOD", od);
        parametry.emplace_back(":par_DataUdzieleniaDO", doDnia);
    }
    std::size_t umowy = 0;
    for (auto _ : stan) {
        poczatek.Wykonaj();
        Czytaj(stale);
        sqlite3_bind_int(*ilosc, 1, od);
        sqlite3_bind_int(*ilosc, 2, doDnia);
        benchmark::DoNotOptimize(sqlite3_step(*ilosc) == SQLITE_ROW ? sqlite3_column_int64(*ilosc, 0) : 0);
        ilosc.Reset();
        // Bound each time, as the program binds its query on every load.
        for (const auto& [nazwa, wartosc] : parametry) {
            const int indeks = sqlite3_bind_parameter_index(*s, nazwa);
            if (indeks == 0) {
                throw std::logic_error(std::string("brak parametru ") + nazwa);
            }
            sqlite3_bind_int64(*s, indeks, wartosc);
        }
        umowy = 0;
        while (sqlite3_step(*s) == SQLITE_ROW) {
            ++umowy;
            for (int i = 0; i < sqlite3_column_count(*s); ++i) {
                benchmark::DoNotOptimize(sqlite3_column_text(*s, i));
            }
        }
        s.Reset();
        sqlite3_bind_int(*kasjer, 1, kKasjer);
        Czytaj(kasjer);
        Czytaj(punkt);
        koniec.Wykonaj();
    }
    stan.counters["umowy"] = static_cast<double>(umowy);
}

bool Zarejestruj() {
    DodajDzienIRok("RaportPCC", Program, Sql, DzienNajwiecejPCC);
    return true;
}

[[maybe_unused]] const bool kZarejestrowane = Zarejestruj();

} // namespace

} // namespace kredana::pomiary
