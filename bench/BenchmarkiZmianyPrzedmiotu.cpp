// Opening the item change window: the contract and the list key switch, as
// its first activation reads them, beside the bare statements.
#include "bench/PomiaryZdarzen.h"
#include "contracts/ZmianaRodzajuMasyOpisuPrzedmiotu.h"

#include <sqlite3.h>

#include <string>

namespace kredana::pomiary {

namespace {

// Times the program's own load: each pass WczytajUmoweZmianyPrzedmiotu fills umowa and przewijanie
// for the fifty-event contract as of the generated data's last day.
void WczytanieProgram(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TProgram p(Srodowisko().OstatniDzien);
    TUmowa umowa;
    bool przewijanie = false;
    std::string komunikat;
    for (auto _ : stan) {
        // A nonzero result ends the run with its message, so a failed load is reported instead of
        // being timed.
        if (WczytajUmoweZmianyPrzedmiotu(p.baza, id, Srodowisko().OstatniDzien, p.kontekst.Dyrektywy, umowa,
                                         przewijanie, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(umowa.Masa);
    }
}

// The bare baseline: the same two reads as prepared statements on the database file, the contract
// id rebound each pass.
void WczytanieSql(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie umowa(baza, "SELECT " + KolumnyUmowySql() + " FROM Umowy WHERE (ID_Umowy=?1) LIMIT 1");
    TSurowePolecenie przewijanie(baza, "SELECT PrzewijanieBezCTRL FROM Stale LIMIT 1");
    for (auto _ : stan) {
        sqlite3_bind_int(*umowa, 1, id);
        Czytaj(umowa);
        Czytaj(przewijanie);
    }
}

// Registered during static initialisation; the flag only makes DodajOperacje run.
[[maybe_unused]] const bool kWczytanie =
    DodajOperacje("OknoZmianyPrzedmiotuWczytanie", WczytanieProgram, WczytanieSql);

} // namespace

} // namespace kredana::pomiary
