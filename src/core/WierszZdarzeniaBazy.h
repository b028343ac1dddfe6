#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kredana {

class TZapytanie;

// Opens the one row of an event (by ID_Zdarzenia) with the given columns,
// from zrodlo: the table of events or a view over it. False when there is
// no such row; what that means is the caller's.
bool CzytajWierszZdarzenia(TZapytanie& q, std::string_view zrodlo,
                           std::initializer_list<std::string_view> kolumny, std::int32_t ID_Zdarzenia);

} // namespace kredana
