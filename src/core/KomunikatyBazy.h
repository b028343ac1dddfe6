#pragma once

namespace kredana {

// The two messages of a failed store operation, shown under the caption "Błąd"
// before the program ends.
inline constexpr const char* kKomunikatBladOdczytu =
    "Nie można odczytać danych z bazy.\r\nProgram zostanie wyłączony.";
inline constexpr const char* kKomunikatNieMoznaZmienic =
    "Nie można zmienić danych w bazie.\r\nProgram zostanie wyłączony.";

// SQLite called the file damaged: whatever the operation, the cashier is told
// so and what to do, and the program ends without writing to it again.
inline constexpr const char* kKomunikatBazaUszkodzona =
    "Baza danych jest uszkodzona.\r\nNależy przywrócić ostatnią dobrą kopię bazy danych.\r\n"
    "Program zostanie wyłączony.";
// The same found by the checks before the main window exists.
inline constexpr const char* kKomunikatBazaUszkodzonaStart =
    "Baza danych jest uszkodzona.\r\nNależy przywrócić ostatnią dobrą kopię bazy danych.\r\n"
    "Program nie zostanie uruchomiony.";

} // namespace kredana
