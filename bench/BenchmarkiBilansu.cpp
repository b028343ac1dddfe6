// The cash-book roll-over after the program stood unused for 30 days: 30
// missing days added in one transaction. Each iteration removes them again
// with the clock stopped.
#include "bench/Pomiary.h"
#include "core/Baza.h"
#include "core/Bilans.h"

#include <sqlite3.h>

namespace kredana::pomiary {

namespace {

// Today is set this many days after the generated last day. With OstatniDzien = D, each round adds
// the rows for days D+1 through D+30.
constexpr int kBrakujaceDni = 30;

// Deletes every Bilans row dated after the generated last day, which puts the table back to its
// generated state. The reset lets the same statement run again and again.
void UsunDodaneDni(TSurowePolecenie& usun) {
    usun.Reset();
    sqlite3_bind_int(*usun, 1, Srodowisko().OstatniDzien);
    usun.Wykonaj();
}

void PrzeniesienieProgram(benchmark::State& stan) {
    TBaza baza;
    baza.Polaczenie.Otworz(Srodowisko().PlikBazy);
    // The cleanup uses the program's own connection handle, so its deletes and the roll-over share
    // one connection.
    TSurowaBaza porzadki(baza.Polaczenie.Uchwyt());
    TSurowePolecenie usun(porzadki, "DELETE FROM Bilans WHERE Data>?1");
    // Also runs once before the loop, so rows left by an interrupted earlier run do not shorten
    // the gap.
    UsunDodaneDni(usun);
    const int dzisiaj = Srodowisko().OstatniDzien + kBrakujaceDni;
    // The cashier confirms both questions about the gap.
    const TPytanie tak = [](std::string_view) { return true; };
    for (auto _ : stan) {
        const TWynikBilansu wynik = SprzwdadzBilans(baza, dzisiaj, false, tak);
        stan.PauseTiming();
        // The rows are removed before the result is checked, so the table is back to its generated
        // state even when a round fails.
        UsunDodaneDni(usun);
        stan.ResumeTiming();
        if (wynik.wynik != 0) {
            stan.SkipWithError(wynik.komunikat.c_str());
            break;
        }
    }
}

// Gives the floor: reads the last day and its closing amount, then in one transaction inserts one
// row per missing day, carrying that amount as both opening and closing.
void PrzeniesienieSql(benchmark::State& stan) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie usun(baza, "DELETE FROM Bilans WHERE Data>?1");
    UsunDodaneDni(usun);
    TSurowePolecenie ostatni(baza, "SELECT IFNULL(MAX(Data), 0) FROM Bilans");
    TSurowePolecenie zamkniecie(baza, "SELECT KwotaZamkniecia FROM Bilans WHERE (Data=?1) LIMIT 1");
    TSurowePolecenie wstaw(baza,
                           "INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (?1, ?2, ?3)");
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    const int dzisiaj = Srodowisko().OstatniDzien + kBrakujaceDni;
    for (auto _ : stan) {
        ostatni.Reset();
        sqlite3_step(*ostatni);
        // IFNULL makes an empty table give day 0. After cleanup dzien is D, so the loop below runs
        // for d = D+1 through D+30, which is 30 inserts.
        const int dzien = sqlite3_column_int(*ostatni, 0);
        zamkniecie.Reset();
        sqlite3_bind_int(*zamkniecie, 1, dzien);
        sqlite3_step(*zamkniecie);
        const sqlite3_int64 kwota = sqlite3_column_int64(*zamkniecie, 0);
        // The reset ends the read before BEGIN IMMEDIATE takes the write lock.
        zamkniecie.Reset();
        poczatek.Wykonaj();
        for (int d = dzien + 1; d <= dzisiaj; ++d) {
            wstaw.Reset();
            sqlite3_bind_int(*wstaw, 1, d);
            sqlite3_bind_int64(*wstaw, 2, kwota);
            sqlite3_bind_int64(*wstaw, 3, kwota);
            wstaw.Wykonaj();
        }
        koniec.Wykonaj();
        stan.PauseTiming();
        UsunDodaneDni(usun);
        stan.ResumeTiming();
    }
}

[[maybe_unused]] const bool kZarejestrowane =
    DodajOperacje("PrzeniesienieBilansu30Dni", PrzeniesienieProgram, PrzeniesienieSql);

} // namespace

} // namespace kredana::pomiary
