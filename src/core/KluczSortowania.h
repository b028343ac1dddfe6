#pragma once
#include <string>
#include <string_view>

namespace kredana {

// KluczSortowania written into klucz, which keeps its storage: a list read
// again over its own records allocates nothing for a key that still fits.
void UstawKluczSortowania(std::string& klucz, std::string_view tekst);

} // namespace kredana
