#pragma once
#include <functional>

namespace kredana {

// The local date and time as the program stores them: the day number with
// the time of day as a fraction.
double CzasLokalny();

// The program's one clock. Every window reads today and the moment of an
// action here, so a test sets one time for the whole program.
struct TZegar {
    std::function<double()> Teraz = CzasLokalny;

    // Today's day number: the whole day of Teraz.
    int Dzisiaj() const;
    // The year of today.
    int BiezacyRok() const;
};

// A clock that stands still at the given moment (a day number, with the time
// of day as a fraction if wanted).
TZegar ZegarStaly(double chwila);

} // namespace kredana
