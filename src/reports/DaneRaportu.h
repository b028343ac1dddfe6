#pragma once
#include "core/OdczytRaportu.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

class TBaza;
class TZapytanie;
struct TKonfiguracjaPunktu;

// What every report reads beside its own rows.
struct TDaneRaportu {
    bool PokazujGodzine = false;          // event times shown with the day
    bool WydrukNIPu = false;              // the point's NIP line in the print-out header
    std::string Drukujacy;                // the logged-in cashier's name for the footer; may be empty
    std::vector<std::string> LiniePunktu; // the point's header lines, with mark-up
};

// The report's own query: it reads its rows on the query it is given, with
// the options already read.
using TZapytanieRaportu = std::function<void(TZapytanie& q, const TDaneRaportu& dane)>;

// The rows of a table whose day column falls in the period, counted on that
// column's index without reading a row: an upper bound on a report's rows,
// to reserve its list from so that no row is moved as it grows. The table
// and column are the program's own names.
std::size_t IloscWierszyOkresu(TZapytanie& q, std::string_view tabela, std::string_view kolumnaDaty,
                               int dataOD, int dataDO);

// A report's load, in one read transaction that refuses writes: the options
// row of Stale (no row is a failure without a log entry), the report's query,
// the logged-in cashier's name (zalogowanyKasjer > 0), and the point's
// header lines. 0 loaded; -2 no database (nothing read); -1 failure: logged
// under "<klasa>.Wczytaj 1" (or under the point's own tag), komunikat holds
// the message, and the caller ends the program.
int WczytajRaport(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::int32_t zalogowanyKasjer,
                  std::string_view klasa, TDaneRaportu& dane, std::string& komunikat,
                  const TZapytanieRaportu& zapytanie);

} // namespace kredana
