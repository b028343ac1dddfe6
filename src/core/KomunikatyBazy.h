#pragma once

namespace kredana {

// The two messages of a failed store operation, shown under the caption "Błąd"
// before the program ends.
inline constexpr const char* kKomunikatBladOdczytu =
    "Nie można odczytać danych z bazy.\r\nProgram zostanie wyłączony.";
inline constexpr const char* kKomunikatNieMoznaZmienic =
    "Nie można zmienić danych w bazie.\r\nProgram zostanie wyłączony.";

} // namespace kredana
