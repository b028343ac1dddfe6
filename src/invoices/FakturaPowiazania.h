#pragma once
#include "core/Kwoty.h"

#include <cstdint>
#include <set>
#include <string_view>

namespace kredana {

class TZapytanie;

// The steps that tie sales to invoice lines, inside the caller's store
// operation; each throws on a database error and a failed rule.

// Links a sale to a line only while it is on no invoice: exactly one row must change.
void PolaczSprzedaz(TZapytanie& q, std::int32_t ID_Zdarzenia, std::int32_t ID_Faktury,
                    std::int32_t ID_Pozycji_Faktury);

// Unlinks the sales of an invoice (of one line of it when ID_Pozycji_Faktury
// is above 0); the contracts they belong to.
std::set<std::int32_t> OdlaczSprzedaze(TZapytanie& q, std::int32_t ID_Faktury,
                                       std::int32_t ID_Pozycji_Faktury);

// The sum of an invoice's line values; an invoice without lines is a failure.
TKwota SumaPozycjiFaktury(TZapytanie& q, std::int32_t ID_Faktury);

// Recomputes each contract (its invoice flags follow its sales' links), under
// the recompute's own log tag.
void PrzeliczUmowy(TZapytanie& q, const std::set<std::int32_t>& umowy, std::string_view& funkcja);

} // namespace kredana
