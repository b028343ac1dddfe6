// F5 in the contract service window: what it decides by (the contract, the
// blocking switch and the cashier's rights, read afresh) and which of the
// seventeen choices that enables, without the widgets.
#include "bench/PomiaryZdarzen.h"
#include "events/ObslugaUmowyOdczyt.h"
#include "events/ObslugaUmowyReguly.h"

#include <sqlite3.h>

#include <string>

namespace kredana::pomiary {

namespace {

// Times the load behind the service window's enabled operations in two ways, on the same
// fifty-event contract and cashier kKasjer. WczytanieProgram calls WczytajStanObslugi and then
// WlaczenieOperacji on the loaded state. WczytanieSql prepares the bare reads once on its own
// connection and runs them each pass: the clock switch, the contract row, the blocking and login
// switches and the cashier's rights.
void WczytanieProgram(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TProgram p(Srodowisko().OstatniDzien);
    TStanObslugi s;
    s.Dzis = Srodowisko().OstatniDzien;
    std::string komunikat;
    for (auto _ : stan) {
        // A non-zero result ends the run and reports the message the load left in komunikat.
        if (WczytajStanObslugi(p.baza, id, kKasjer, p.kontekst.Dyrektywy, s, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        const TWlaczenieOperacji w = WlaczenieOperacji(s, 0);
        benchmark::DoNotOptimize(w.Zaznaczona);
    }
}

void WczytanieSql(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie godzina(baza, "SELECT PokazujGodzine FROM Stale LIMIT 1");
    TSurowePolecenie umowa(baza, "SELECT " + KolumnyUmowySql() + " FROM Umowy WHERE (ID_Umowy=?1) LIMIT 1");
    TSurowePolecenie blokowanie(baza, "SELECT BlokowanieUmow FROM Stale LIMIT 1");
    TSurowePolecenie logowanie(baza, "SELECT LogowanieKasjerow FROM Stale LIMIT 1");
    TSurowePolecenie kasjer(baza, "SELECT Inne, Inne1, Inne2 FROM Kasjerzy WHERE (ID_Kasjera=?1) LIMIT 1");
    for (auto _ : stan) {
        Czytaj(godzina);
        // Only the contract and cashier reads take a parameter, and each is bound again before its
        // read on every pass.
        sqlite3_bind_int(*umowa, 1, id);
        Czytaj(umowa);
        Czytaj(blokowanie);
        Czytaj(logowanie);
        sqlite3_bind_int(*kasjer, 1, kKasjer);
        Czytaj(kasjer);
    }
}

[[maybe_unused]] const bool kWczytanie =
    DodajOperacje("OknoObslugiUmowyWczytanie", WczytanieProgram, WczytanieSql);

} // namespace

} // namespace kredana::pomiary
