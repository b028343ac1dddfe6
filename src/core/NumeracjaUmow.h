#pragma once
#include <string>

namespace kredana {

class TBaza;

// The first day that counts as a given day for numbering: 1980-01-01.
inline constexpr int kPierwszyDzienNumeracji = 29221;

// The next free contract number of a year and that year, on the shared
// query (left closed and cleared). dzien is -1 or today for today's number,
// or a day from 1980-01-01 up to yesterday for a back-dated contract, which
// gets one more than the highest number of its year among the contracts
// granted from 1 January up to that day. Any other day (after today, or
// before 1980 other than -1) counts as today. The very first contract of the
// database takes Stale.NumerPierwszejUmowy (a back-dated one 1); the first of
// a year takes 1. dzis is today's day number.
// 0 done; -2 no database (numer 1 and the day's year); -1 failure: logged,
// komunikat holds the message (caption "Błąd", error icon) and the caller
// ends the program. No transaction is touched.
int PobierzNumerRok(TBaza& baza, int dzien, int dzis, int& numer, int& rok, std::string& komunikat);

// Today's next free number and the current year: the browse edits' values
// after most operations (UstawNastepnyNumer).
inline int PobierzNastepnyNumer(TBaza& baza, int dzis, int& numer, int& rok, std::string& komunikat) {
    return PobierzNumerRok(baza, -1, dzis, numer, rok, komunikat);
}

} // namespace kredana
