#pragma once
#include "settings/PrzepisanieKlientowWiersz.h"

#include <filesystem>
#include <functional>
#include <string>

namespace kredana {

class TBaza;

inline constexpr const char* kTagOdczytuStarejBazy =
    "TUstawieniaAdministracyjneForm.SpeedButtonPrzepisanieKlientowClick 1";
inline constexpr const char* kTagZapisuStarychKlientow =
    "TUstawieniaAdministracyjneForm.SpeedButtonPrzepisanieKlientowClick 2";

inline constexpr const char* kKomunikatToNieJestBaza = "To nie jest plik bazy danych programu Kredana !!!";
inline constexpr const char* kKomunikatNieczytelneUstawienia =
    "Nie można odczytać poprawnie danych ze wskazanego pliku.";
inline constexpr const char* kKomunikatNieobslugiwanaWersja =
    "Nie można ze wskazanego pliku przepisać klientów.";
inline constexpr const char* kKomunikatBladStarejBazy = "Nie można pobrać danych ze starej bazy danych.";
inline constexpr const char* kKomunikatBladZapisuKlientow =
    "Nie można zapisać danych w bazie.\r\nProgram zostanie wyłączony.";

// What reading an earlier version's file came to. Ostrzezenie: the file is no
// database of the earlier versions the copy knows (a warning to show); Blad:
// it could not be read (logged; the error to show). Nothing was written.
struct TOdczytStarejBazy {
    enum class Wynik { Odczytano, Ostrzezenie, Blad };
    Wynik Rodzaj = Wynik::Odczytano;
    std::string Komunikat;
};

// Reads the clients of an earlier version's file (01.03 and 01.04 without the
// phone, 01.05 with it) into klienci. The file is opened read-only and only
// its fixed reads run, on real tables; a file with a journal or a write-ahead
// log beside it (one needing recovery, or in use) is refused untouched.
TOdczytStarejBazy OdczytajStarychKlientow(const std::filesystem::path& plik, TStarzyKlienci& klienci);

// Leaves out the clients whose card or PESEL key the database already holds
// and writes the others in one transaction, committed before it returns.
// przeladuj reads the program's client lists again after the inserts (also
// when every client was already there), before the commit: false there (it
// has shown its own message) leaves nothing written. The results of a store
// operation: 0 (zapisani: the clients written), -1 (logged, rolled back,
// komunikat holds the message unless przeladuj failed), -2.
int ZapiszStarychKlientow(TBaza& baza, TStarzyKlienci& klienci, const std::function<bool()>& przeladuj,
                          int& zapisani, std::string& komunikat);

// The success message, with the count of skipped rows when there were any.
std::string KomunikatPrzepisania(int pominiete);

} // namespace kredana
