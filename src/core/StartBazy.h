#pragma once
#include <string>

namespace kredana {

// The start-up probes of the database. Each opens a connection of its own and
// closes it again. `komunikat` is what the user must see (empty: nothing).
struct TWynikProby {
    TWynikProby() = default;
    TWynikProby(int w, std::string k = {}, std::string t = {})
        : wynik(w), komunikat(std::move(k)), tytul(std::move(t)) {}
    int wynik = 0;
    std::string komunikat;
    std::string tytul;       // the caption to show it under; empty means "Błąd"
    bool uszkodzona = false; // SQLite called the database file damaged
};

// -2 no database file; -1 failure (komunikat says why); otherwise the stored
// schema version as a number (207 for "2.07").
TWynikProby WersjaBazyDanych();

// 0 start without login (no database, login off, or no cashier); 1 the login
// window must succeed first; -1 stop (komunikat may be empty: a login switch
// that is neither 0 nor 1 stops silently).
TWynikProby CzySaKasjerzy();

inline constexpr const char* kKomunikatNieMoznaSprawdzic =
    "Nie można sprawdzić zgodności bazy danych.\r\nProgram nie zostanie uruchomiony.";
inline constexpr const char* kKomunikatNieMoznaOdczytacStart =
    "Nie można odczytać danych z bazy\r\nProgram nie zostanie uruchomiony.";
inline constexpr const char* kKomunikatBrakSqlite =
    "Nie można uruchomić programu, ponieważ brak pliku sqlite3.dll";

} // namespace kredana
