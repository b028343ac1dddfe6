#pragma once
#include "core/Kody.h"

#include <cstdint>
#include <string>

namespace kredana {

// A slip's number as shown and printed: "7 KP/03/2024" for the seventh KP
// slip of March 2024 (Data: the slip's day number).
std::string NumerKPKWTekst(std::int64_t NumerKPKW, TKPKW rodzaj, int Data);

} // namespace kredana
