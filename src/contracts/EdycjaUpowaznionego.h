#pragma once
#include <cstdint>
#include <string>

namespace kredana {

class TBaza;

// The person authorised to redeem a contract, trimmed; empty when none.
// 0 read, -2 no database, -1 a failure (komunikat: the read failure, also
// when the contract is not there).
int WczytajUpowaznionego(TBaza& baza, std::int32_t ID_Umowy, std::string& upowazniony,
                         std::string& komunikat);

// Writes the authorised person trimmed, with its sort key (an empty text with
// an empty key), even when it did not change: 0, -2, -1 (komunikat).
int ZapiszUpowaznionego(TBaza& baza, std::int32_t ID_Umowy, const std::string& upowazniony,
                        std::string& komunikat);

} // namespace kredana
