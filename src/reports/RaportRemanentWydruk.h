#pragma once
#include "printing/SilnikWydruku.h"
#include "reports/RaportRemanent.h"

#include <string>
#include <string_view>
#include <vector>

namespace kredana {

// The three documents of a stock-taking, composed from the last load.
enum class TWydrukRemanentu : std::uint8_t { Lista, Podsumowanie, ListaIPodsumowanie };

// The rows from LpOd to LpDo (1 to the number of rows for the whole list).
struct TPrzedzialRemanentu {
    int LpOd = 1;
    int LpDo = 0;
};

// Whether the list is limited by a range the cashier gives: more than one
// row, and a dot-matrix printer or a page printer with the range switch on.
bool CzyPytacOPrzedzial(int iloscWierszy, const TUstawieniaLokalne& ustawienia);

// Page numbers: always on a dot-matrix printer and for the summary; a page
// printer with the range switch on drops them for a list that is only a part.
bool NumeryStronRemanentu(TWydrukRemanentu wydruk, const TPrzedzialRemanentu& przedzial, int iloscWierszy,
                          const TUstawieniaLokalne& ustawienia);

// The document's lines with their mark-up (the range matters to the list
// and the combined document only).
std::vector<std::string> WydrukRemanentu(const TRemanent& remanent, TWydrukRemanentu wydruk,
                                         const TPrzedzialRemanentu& przedzial);

// Title, fonts, pitch and page numbers the document is printed with.
TParametryWydruku ParametryWydrukuRemanentu(TWydrukRemanentu wydruk, bool numeryStron);

// The check of a range typed as two texts against the number of rows: the
// first field wholly before the second. Pole names the field to go back to
// (Brak: leave the focus where it is).
enum class TPolePrzedzialu : std::uint8_t { Brak, Od, Do };
struct TBladPrzedzialu {
    std::string Komunikat; // empty: the range is valid
    TPolePrzedzialu Pole = TPolePrzedzialu::Brak;
};
TBladPrzedzialu SprawdzPrzedzial(std::string_view od, std::string_view doLp, int lpMaks,
                                 TPrzedzialRemanentu& przedzial);

// What a range field shows: with the focus its whole number above 0 or
// nothing, without it that number or "0".
std::string TekstPolaPrzedzialu(std::string_view tekst, bool zFokusem);

} // namespace kredana
