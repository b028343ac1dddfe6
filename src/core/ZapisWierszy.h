#pragma once
#include "core/Baza.h"

#include <string>
#include <string_view>
#include <vector>

namespace kredana {

// One column a write names, with its value (std::monostate writes NULL). A
// table's store module lists only the fields its caller set, in the table's
// column order, so the columns left out keep their defaults.
struct TKolumnaZapisu {
    std::string_view Nazwa;
    TWartosc Wartosc;
};

// One condition of a WHERE as its SQL text, its values bound under the named
// parameters; the conditions are joined with AND.
struct TWarunekZapisu {
    std::string Tekst;
    std::vector<std::pair<std::string, TWartosc>> Parametry;
};

// The query cleared, then INSERT INTO tabela with the columns and their
// values bound as "par_<column>", run; the id of the new row.
std::int64_t WstawWiersz(TZapytanie& q, std::string_view tabela, const std::vector<TKolumnaZapisu>& kolumny);

// The query cleared, then UPDATE tabela SET the columns (bound as
// "par_<column>") WHERE every condition holds, run; the number of rows changed.
int ZmienWiersze(TZapytanie& q, std::string_view tabela, const std::vector<TKolumnaZapisu>& kolumny,
                 const std::vector<TWarunekZapisu>& warunki);

// The query cleared, then DELETE FROM tabela WHERE every condition holds, run;
// the number of rows deleted.
int UsunWiersze(TZapytanie& q, std::string_view tabela, const std::vector<TWarunekZapisu>& warunki);

// An update that sets nothing, and a change or deletion without a condition
// (every row of the table), are mistakes of the caller: they throw
// std::logic_error before anything runs.

} // namespace kredana
