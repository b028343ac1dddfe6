#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace kredana {

class TBaza;

// The outcome of the cash-book roll-over: wynik 0 the book reaches today, -1
// refused or failed (komunikat is what the user must see, under tytul:
// "Błąd" with the error icon or "Ostrzeżenie" with the warning icon; the
// caller then ends the program or abandons its write), -2 no database.
struct TWynikBilansu {
    int wynik = 0;
    std::string komunikat;
    std::string tytul;
};

// A Yes/No question (caption "Pytanie"); true is Yes.
using TPytanie = std::function<bool(std::string_view pytanie)>;

inline constexpr const char* kKomunikatOchronyDaty =
    "OCHRONA DATY I CZASU\r\n\r\nUstaw poprawną datę i czas w komputerze.\r\n"
    "Jeśli data i czas w komputerze są prawidłowe oznacza to,\r\n"
    "że zegar systemowy mógł zostać ustawiony do przodu a potem cofnięty.\r\n\r\n"
    "Program zostanie wyłączony.";
inline constexpr const char* kKomunikatSprawdzDate =
    "UWAGA: Program zostanie wyłączony.\r\nProszę sprawdzić datę w komputerze.\r\n"
    "Jeśli data w komputerze jest nieprawidłowa to proszę ją poprawić.\r\n"
    "Następnie uruchomić ponownie program.";

// Makes sure the cash book Bilans has a row for every day up to dzisiaj (a day
// number), carrying the last closing amount forward as the opening and
// closing amount of every missing day; all of them are added in one
// transaction of its own. A last day after today is the clock guard: nothing
// is written and the program must end. Unless PominPytania, a gap is first
// confirmed twice through pytanie. It runs before any write of the caller
// begins: called inside an open transaction it refuses (-1) and writes
// nothing.
TWynikBilansu SprzwdadzBilans(TBaza& baza, int dzisiaj, bool PominPytania, const TPytanie& pytanie);

} // namespace kredana
