#pragma once
#include "core/Baza.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kredana {

inline constexpr std::string_view kKomunikatNieMoznaUtworzycBazy =
    "Nie można utworzyć bazy danych.\r\nProgram zostanie wyłączony.";

// Creates the database file with the whole schema and its first rows when the
// file does not exist; an existing file is neither opened nor examined.
// On creation the connection is left open on the new file. Returns 0 when the
// file existed or has been created; -1 after a failure, logged, with the text
// the user must see in komunikat (caption "Błąd"). A failed creation removes
// the file it made, so that the next start can create it again.
int UtworzBazeDanych(TPolaczenie& polaczenie, std::string& komunikat,
                     const std::filesystem::path& plik = SciezkaBazy());

} // namespace kredana
