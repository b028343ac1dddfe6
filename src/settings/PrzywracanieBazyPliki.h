#pragma once
#include "core/StartBazy.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kredana {

class TBaza;
struct TUstawieniaLokalne;

// A new or restored database is built beside the live one under this name and
// only then renamed over it, so the folder always holds a whole database.
std::filesystem::path SciezkaPlikuTymczasowego();

// Removes the temporary file and its journal; false when one of them stays.
bool UsunPlikTymczasowy() noexcept;

// True when plik is the live database: real paths are compared, so no link,
// ".." or second spelling reaches it.
bool CzyPlikAktualnejBazy(const std::filesystem::path& plik);

// A moment (day number with the time as a fraction) as
// "yyyy-MM-dd__hh-nn-ss-zzz", the stamp of a copy's name.
std::string ZnacznikCzasuKopii(double chwila);

// The copy of the live database taken before it is replaced: its folder
// beside the program, the end of its name, and the messages of its steps.
struct TKopiaAktualnejBazy {
    std::string_view Folder;
    std::string_view Przyrostek;
    std::string_view Naglowek;
    std::string_view PowodFolder;
    std::string_view PowodUsuniecie;
    std::string_view PowodKopia;
};
extern const TKopiaAktualnejBazy kKopiaPrzedPrzywroceniem;
extern const TKopiaAktualnejBazy kKopiaPrzedCzyszczeniem;

// Copies the live database (online backup, checked) into the copy's folder
// under a stamped name, replacing a file of that name. Nothing to copy when
// there is no live file. 0, or -1 with the message to show (caption "Błąd").
TWynikProby KopiujAktualnaBaze(const TKopiaAktualnejBazy& kopia, double chwila);

// Puts the temporary file in the live file's place: the shared connection is
// closed, the file synced and renamed over "Kredana.dpl" (never while a
// journal stands beside either file: it would be played into the wrong
// database), the folder synced, and the same connection object opened again.
//   0 replaced and open;
//  -1 nothing replaced: the old database is open again, komunikat is
//     niewykonanie (logged), the temporary file removed;
//  -3 the connection could not be opened again: komunikat says the program
//     ends.
int ZamienBazeDanych(TBaza& baza, std::string& komunikat, std::string_view niewykonanie);

// After the swap: the new database is checked on the shared connection, the
// cashier kept logged in (0: nobody) stored in "Kredana.dat". 0, or -1 with
// the message before the program ends.
int PrzejmijNowaBaze(TBaza& baza, TUstawieniaLokalne& ustawienia, std::int32_t zalogowany,
                     std::string& komunikat);

inline constexpr const char* kKomunikatNieMoznaZapisacUstawien =
    "Nie można zapisać pliku Kredana.dat.\r\nProgram zostanie wyłączony.";

// A step that fails on purpose: the replacing routines ask before each step
// whose failure must leave the live database untouched, and throw when the
// function answers true. Tests set it; an empty function turns it off.
void UstawAwarieKroku(std::function<bool(std::string_view krok)> awaria);
void SprawdzAwarieKroku(std::string_view krok);

} // namespace kredana
