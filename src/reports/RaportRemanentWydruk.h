#pragma once
#include "printing/SilnikWydruku.h"
#include "reports/RaportRemanent.h"

#include <string>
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

} // namespace kredana
