#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

// The pledged item is described in four lines of 35 characters.
inline constexpr std::size_t kDlugoscLiniiOpisu = 35;
using TLinieOpisu = std::array<std::string, 4>;

// Where the caret stands after an insertion: the line (0 to 3) that keeps or
// takes the focus and the caret in it (characters).
struct TKursorOpisu {
    int Linia = -1;
    int Pozycja = 0;
};

// Inserts the phrase at the caret of line k (0 to 3; -1 when no line has the
// focus, when only the clean-up runs), replacing the selected characters
// (zaznaczenie characters from kursor). Whatever passes the 35th character
// flows on into the next lines, without regard to words; past line 4 it is
// lost. Lines left holding only "," or blanks are emptied.
TKursorOpisu WstawTekstOpisu(TLinieOpisu& linie, int k, int kursor, int zaznaczenie, std::string_view fraza);

// Characters still free on a line: 35 less its length, never below 0.
int WolneZnakiLinii(std::string_view linia);

// The mass as inserted into a description: "12.50" followed by the unit of
// the kind ("g/14k_ZŁ", "g - SREBRO", "g"; nothing for goods).
std::string TekstMasy(TKwota masa, TRodzajPrzedmiotu rodzaj);

bool RodzajMetalowy(TRodzajPrzedmiotu rodzaj);
bool RodzajTowarowy(TRodzajPrzedmiotu rodzaj);

// "Wyrób jubilerski używany: " for the metals, "Towar używany: " for goods,
// empty for no kind; and the caption of the used-item action without ": ".
std::string PrefiksPrzedmiotuUzywanego(TRodzajPrzedmiotu rodzaj);
std::string PodpisPrzedmiotuUzywanego(TRodzajPrzedmiotu rodzaj);

// After the item kind changed: the other kind's used-item prefix in line 1 is
// swapped for this kind's (cut to 35 characters), a blank line 1 gets the
// prefix, any other line 1 stays. False for no kind (nothing changes).
bool ZamienPrefiksOpisu(std::string& linia1, TRodzajPrzedmiotu rodzaj);

// The stored description: the lines trimmed and cut to 35 characters, joined
// by CR LF (always three separators); empty when every line is blank.
std::string ZlaczOpis(const TLinieOpisu& linie);
bool OpisPusty(const TLinieOpisu& linie);

// One ready phrase of the editor: the action's name, its caption, its key in
// the new-contract window and in the item change window ("" none) and the
// text it inserts.
struct TFrazaOpisu {
    const char* Akcja;
    const char* Podpis;
    const char* Klawisz;
    const char* KlawiszZmiany;
    const char* Tekst;
};
const std::vector<TFrazaOpisu>& FrazyOpisu();

// The pop-up menu of the description lines: action names in order, "-" for a
// separator; "ActionWyczysc", "ActionPrzedmiotUzywany" and "ActionMasa" lead.
const std::vector<std::string>& MenuOpisu();

// The four lines as one description: empty when all are blank, else each
// trimmed and, unless utnij is false, cut to 35 characters, joined by CR LF.
std::string OpisZLinii(const std::array<std::string, 4>& linie, bool utnij = true);

} // namespace kredana
