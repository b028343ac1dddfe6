#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace kredana {

// The file the option of the generator writes beside the branch.
inline constexpr const char* kPlikStarejBazyGeneratora = "StaraKredana.dpl";

// Writes plik (replacing it) as the last earlier version (01.05) wrote its
// database: the settings table with the scrambled marker and a client table of
// ile rows, texts in code page 1250. About one row in a hundred repeats an
// earlier row's card number and one in a thousand holds a rate that is no
// number, as files kept for years do. 0 written; -1 with komunikat.
int GenerujStaraBaze(const std::filesystem::path& plik, int ile, std::uint64_t ziarno,
                     std::string& komunikat);

} // namespace kredana
