#pragma once
#include <cstdint>
#include <string>

namespace kredana {

class TBaza;

// The reads of the cashiers and of the point's settings row that the main
// window makes at start and on its commands. Each runs in the store-operation
// frame: a failure is logged under the tag named and rolls back an open
// transaction.

// The point number (MAINSQLSETTINGS.SET5, unscrambled). 0 done; -2 no
// database; -1 failure with the message (logged under `tag`).
int PobierzNumerPunktu(TBaza& baza, int& numer, std::string& komunikat, const char* tag);

// Whether the cashier change may be offered: at least one cashier and
// cashier login on. 0 / -1 / -2.
int SprawdzWylogujZaloguj(TBaza& baza, bool& wlaczone, std::string& komunikat);

// The logged-in cashier (ZalogowanyKasjer above 0): the name to show, or
// wyczysc when the cashier no longer exists or cashier login is off.
// 0 / -1 (message) / -2.
int OdczytajZalogowanegoKasjera(TBaza& baza, std::int32_t ZalogowanyKasjer, std::string& nazwa, bool& wyczysc,
                                std::string& komunikat);

// Whether switching the administrator mode on asks for the main password: not
// when none is set or the logged-in cashier holds the administrator role.
// 0 / -1 / -2.
int CzyPytacOHasloGlowne(TBaza& baza, std::int32_t ZalogowanyKasjer, bool& pytac, std::string& komunikat);

} // namespace kredana
