#pragma once
#include "core/Kwoty.h"

#include <string>

namespace kredana {

// The amount in Polish words with the currency words, as printed on contracts
// and event documents: "tysiąc dwieście trzydzieści cztery złote",
// "zero złotych pięćdziesiąt groszy". Grosze beyond the second decimal are
// dropped, not rounded; zero and negative amounts read "zero złotych".
std::string KwotaSlownie(TKwota kwota);

} // namespace kredana
