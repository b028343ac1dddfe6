#pragma once
#include "core/Kody.h"

#include <cstdint>

namespace kredana {

class TZapytanie;

// Marks an item (its SprzedazCzesciowa row) with the event that moved it,
// its new status and the moment it left (-1 and -1 for none); the status
// note is emptied. Runs inside the caller's open transaction and throws on a
// database error or when the row is not there.
void UstawSprzedazPrzedmiotu(TZapytanie& q, std::int32_t ID_SprzedazCzesciowa, std::int32_t ID_Zdarzenia,
                             TStatusPrzedmiotu status, double dataCzasSprzedazy, int dataSprzedazy);

} // namespace kredana
