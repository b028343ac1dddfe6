#pragma once
#include "core/Baza.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testy {

// Creates at plik a database of the stored schema version wersja (200 to
// 208): the current layout without what the upgrade adds for that version,
// an older view, the settings row holding the version, the Stale row and the
// interest table's first rows. Invoices of 200 to 204 have a layout of their
// own (a column more, two fewer), so a carry-over must go by column name.
void UtworzBazeWersji(const std::filesystem::path& plik, int wersja);

// Stores a plain version text (scrambled) into every settings row.
void UstawWersjeBazy(kredana::TPolaczenie& polaczenie, std::string_view tekst);

// First column of the first row of a fixed test query (0 / "" when no row).
std::int64_t Liczba(kredana::TPolaczenie& polaczenie, const std::string& sql);
std::string Tekst(kredana::TPolaczenie& polaczenie, const std::string& sql);

// Column names of a table or view, in their order.
std::vector<std::string> KolumnyTabeli(kredana::TPolaczenie& polaczenie, const std::string& tabela);

} // namespace testy
