#pragma once
#include "core/StartBazy.h"

#include <filesystem>
#include <string>

namespace kredana {

class TBaza;
struct TUstawieniaLokalne;

inline constexpr const char* kKomunikatKopiaWykonana =
    "Kopia bezpieczeństwa bazy danych została wykonana pomyślnie.";
inline constexpr const char* kKomunikatKopiaWKataloguProgramu =
    "Kopii bezpieczeństwa bazy danych nie można utworzyć w głównym katalogu programu !!!";
inline constexpr const char* kKomunikatNieMoznaZastapicKopii =
    "Nie można wykonać kopii bezpieczeństwa bazy danych,\r\nponieważ nie można usunąć pliku z poprzednią "
    "kopią "
    "bazy danych.";
inline constexpr const char* kKomunikatKopiaNieudana =
    "Nie można wykonać kopii bezpieczeństwa bazy danych.\r\nPoprzednia kopia (jeśli była) pozostała bez "
    "zmian.";
inline constexpr const char* kKomunikatNieMoznaPolaczycPonownie =
    "Nie można ponownie połączyć się z bazą danych.\r\nProgram zostanie wyłączony.";
inline constexpr const char* kPytanieOKopie = "Czy wykonać kopię bezpieczeństwa bazy danych ?";

// The folder the save dialog starts in: the remembered folder of the last
// copy, else "Backup" beside the program; created when missing, and the
// program's folder when it cannot be.
std::filesystem::path FolderPoczatkowyKopii(const TUstawieniaLokalne& ustawienia);

// The proposed file name: "Kredana.dpl", or "Kredana__yyyy_MM_dd.dpl" for a
// point that dates its copies.
std::string DomyslnaNazwaKopii(bool zData, int rok, int miesiac, int dzien);

// True when a folder is the program's own folder, compared as real paths
// (links and ".." resolved), so no name can reach the live database.
bool CzyFolderProgramu(const std::filesystem::path& folder);

// Copies the database through SQLite's online backup from a private read-only
// connection into a temporary file beside the target, checks the copy
// (quick_check) and only then renames it over the chosen name. A failed copy
// leaves an existing file of that name as it was. wynik 0, or -1 with the
// message to show (logged). When SQLite calls the live file damaged, while
// copying or in the check of the copy, the result says so (uszkodzona) with
// kKomunikatBazaUszkodzona: the program must end without opening it again.
TWynikProby SkopiujBazeDanych(const std::filesystem::path& zrodlo, const std::filesystem::path& cel);

// Opens the program's connection again after the copy. 0, or -1 (logged)
// with the message to show before the program ends.
int PolaczPonownie(TBaza& baza, std::string& komunikat);

// Remembers the folder of a copy in the workstation record when it differs
// from the stored one and fits the record (255 characters of code page 1250);
// a folder that does not fit leaves the previous one. False when the record
// could not be written.
bool ZapamietajKatalogKopii(TUstawieniaLokalne& ustawienia, const std::filesystem::path& folder);

} // namespace kredana
