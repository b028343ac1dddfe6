#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kredana {

class TZapytanie;

// One cashier as the cashier lists hold it (the login, the cashier register,
// the slip windows). Each window fills what it needs; the rest stays empty.
// The password is never held, only whether there is one: the register shows
// the same stars for everyone.
struct TKasjer {
    std::int32_t ID_Kasjera = 0;
    std::string Kasjer;       // the plain name
    std::string KasjerSiatka; // Kasjer cut to its grid column (display only)
    std::string HasloTekst;   // the password column's display text
    bool MaHaslo = false;     // a password is stored (the register's list)
    bool KP = false;
    bool KW = false;
    bool Administrator = false;
    std::int64_t Suma = 0;
    std::string SumaTekst;
    std::int64_t Inne1 = 0;
    std::int64_t Inne2 = 0;
};

// A stored scrambled number (roles, masks): unscrambled and read as a whole
// number; nothing when the column is blank or does not read as one.
std::optional<std::int64_t> LiczbaZKolumny(const std::string& kolumna);

// The cashiers for the login list, by their sort key: id and plain name (as
// KasjerSiatka too; empty for a blank name). A failure of the database is
// thrown (BladBazy); the query is cleared after a successful read.
std::vector<TKasjer> WczytajKasjerowDoLogowania(TZapytanie& zapytanie);

// Stale.PrzewijanieBezCTRL = 1; false as well for an older database that has
// no such column yet. Throws BladBazy.
bool CzytajPrzewijanieBezCTRL(TZapytanie& zapytanie);

} // namespace kredana
