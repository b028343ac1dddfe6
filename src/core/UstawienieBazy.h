#pragma once
#include "core/Baza.h"

#include <optional>

namespace kredana {

// The settings that operations read one at a time from the single row of
// their table: the cashier-login switch (Stale.LogowanieKasjerow), the main
// password (MAINSQLSETTINGS.SET4) and this point's number (MAINSQLSETTINGS.SET5).
enum class TUstawienie { LogowanieKasjerow, HasloGlowne, NumerPunktu };

// Runs "SELECT", the column, "FROM" its table, "LIMIT 1" on the query and
// gives the value as stored (the MAINSQLSETTINGS values scrambled), or
// nullopt when the table has no row. The query is left cleared; a database
// error is thrown with the query still holding its SQL, for the caller's frame
// to log.
std::optional<TPole> OdczytajUstawienie(TZapytanie& zapytanie, TUstawienie ustawienie);

// The point number: nullopt when there is no row or the unscrambled value
// (blanks around it allowed) is no whole number of int range.
std::optional<int> OdczytajNumerPunktu(TZapytanie& zapytanie);
// The same reading of a SET5 value that a wider select brought.
std::optional<int> NumerPunktuZUstawienia(const TPole& set5);

// Whether the main password is set (the value is neither blank nor the
// scrambled empty marker); nullopt when there is no row.
std::optional<bool> OdczytajCzyHasloGlowne(TZapytanie& zapytanie);

} // namespace kredana
