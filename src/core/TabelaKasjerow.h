#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The one writer of the table Kasjerzy, the point's cashiers, on the caller's
// query inside the caller's transaction (nothing here commits).

namespace kredana {

class TZapytanie;

// The columns to write, as stored (the scrambled forms): a set field is
// written, an unset one keeps its value; the fields are written in this order.
struct TWierszKasjera {
    std::optional<std::string> Kasjer{};
    std::optional<std::string> Kasjer00{};
    std::optional<std::string> Haslo{};
    std::optional<std::string> Inne{};
    std::optional<std::string> Inne1{};
    std::optional<std::string> Inne2{};
};

// Inserts a new cashier row.
void WstawKasjera(TZapytanie& q, const TWierszKasjera& w);
// Changes the set columns of the cashier ID_Kasjera; the rows changed.
int ZmienKasjera(TZapytanie& q, std::int64_t ID_Kasjera, const TWierszKasjera& zmiana);
// Stores Haslo for the cashier only while the column still holds
// stareHaslo, so that a change made meanwhile elsewhere wins; the rows
// changed.
int ZamienHasloKasjera(TZapytanie& q, std::int64_t ID_Kasjera, const std::string& Haslo,
                       const std::string& stareHaslo);
// Deletes the cashier row; the rows deleted.
int UsunKasjeraZTabeli(TZapytanie& q, std::int64_t ID_Kasjera);

} // namespace kredana
