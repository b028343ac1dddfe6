#pragma once
#include "printing/SilnikWydruku.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

// The fonts and the dot-matrix pitch a report is printed with.
struct TCzcionkiRaportu {
    int FontA4;
    int FontA5;
    int Pitch;
};
// The contract lists.
inline constexpr TCzcionkiRaportu kCzcionkiListyUmow{8, 6, 15};
// The event and stock reports, unless a report sets its own.
inline constexpr TCzcionkiRaportu kCzcionkiRaportuZdarzen{7, 5, 20};

// How every report is printed: its title, fonts and pitch, never two-up,
// 1/8-inch dot-matrix lines and page numbers.
TParametryWydruku ParametryWydrukuRaportu(std::string_view tytul, const TCzcionkiRaportu& czcionki);

// A print title made from a title the cashier typed: it names the print job
// and a file of a PDF queue, so control characters and "/" are left out.
std::string TytulWydrukuZTekstu(std::string_view tekst);

// The rows of a totals-by-kind grid, in the order of the item kinds.
inline constexpr std::array<const char*, 9> kNazwyRodzajowSum = {
    "Złoto", "Srebro", "Inny metal", "Telefony", "Laptopy", "RTV", "AGD", "Narzędzia", "Inne"};

// A listed contract's description under its line: nothing when all four
// lines are blank, else the rule, "OPIS:" and each non-blank line (its
// mark-up neutralised), indented to the second column. The four lines are
// those a list's row splits from the stored description
// (PodzielOpisPrzedmiotu), held in an array or in four members of its own.
void DodajOpisUmowy(std::vector<std::string>& linie, const std::array<std::string, 4>& opis,
                    const std::string& regula);
using TOpisUmowyWydruku = std::array<const std::string*, 4>;
void DodajOpisUmowy(std::vector<std::string>& linie, const TOpisUmowyWydruku& opis,
                    const std::string& regula);

} // namespace kredana
