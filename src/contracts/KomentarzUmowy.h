#pragma once
#include <cstdint>
#include <string>

namespace kredana {

class TBaza;

// Writes a contract's comment when the flag or the text differ from what is
// stored. 1 written; 0 nothing written; -1 failure (logged, rolled back,
// message); -2 no database.
int SprawdzZapiszKomentarz(TBaza& baza, std::int32_t ID_Umowy, bool komentarz, const std::string& tekst,
                           std::string& komunikat);

} // namespace kredana
