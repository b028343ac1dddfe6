#pragma once
#include "printing/StronaWydruku.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

// The PCC-3 declaration as the report hands it over in "pcc3.ini": box
// number (the key) -> value, in UTF-8.
using TDeklaracjaPCC3 = std::map<std::string, std::string, std::less<>>;

// Reads the bytes of "pcc3.ini": code page 1250, "[PCC3]" then key=value
// lines ended by CR LF (a bare LF or a last line without an end is read too),
// blank lines and ';' comments skipped, other sections ignored. Key and value
// are trimmed of blanks; a control character left in a value becomes a blank.
// False, with the reason in opisBledu, when there is no "[PCC3]" section or
// a line in it is not key=value, a key is not a box of the form, or a key
// comes twice.
bool CzytajDeklaracjePCC3(std::string_view bajty, TDeklaracjaPCC3& deklaracja, std::string* opisBledu);

// How a box shows its value.
enum class TRodzajPolaPCC3 {
    Tekst,    // as it stands, broken between words over the box's lines
    Znacznik, // a check box, ticked for "1"
    Kwota,    // an amount: the file's "." drawn as the decimal comma, to the right
    Wiersze,  // lines broken at "[ENTER]", each then as a text
};

// One box of the form. Places are in character cells of a page of
// kKolumnyPCC3 x kWierszePCC3 cells. A framed box has its frame on the cells
// Kolumna..Kolumna+Szerokosc and Wiersz..Wiersz+Wysokosc (neighbours share
// an edge), "number. caption" on its first inner line and the value under
// it. A check box is one line inside its group's frame: "[X] caption".
struct TPolePCC3 {
    std::string_view Klucz; // the box number, as the file names it
    int Strona;             // 1 or 2
    int Kolumna;
    int Wiersz;
    int Szerokosc;
    int Wysokosc;
    std::string_view Podpis;
    TRodzajPolaPCC3 Rodzaj;
};

// A frame that holds no value of its own: a section's heading (bold) or the
// numbered group around a set of check boxes.
struct TRamkaPCC3 {
    int Strona;
    int Kolumna;
    int Wiersz;
    int Szerokosc;
    int Wysokosc;
    std::string_view Podpis; // with its letter or number
    bool Naglowek;           // a section's heading
};

inline constexpr int kKolumnyPCC3 = 100;
inline constexpr int kWierszePCC3 = 96;
inline constexpr int kStronyPCC3 = 2;
inline constexpr int kCzcionkaPCC3 = 7; // points: the form fills an A4 page in this size

// Every box of the form, in the order of the declaration.
std::span<const TPolePCC3> UkladPCC3();
std::span<const TRamkaPCC3> RamkiPCC3();

// The lines a box's value is drawn as (a check box: "X" when ticked, else
// ""); never more than the box has room for, the last one ended by "…" when
// the value does not fit.
std::vector<std::string> WierszePolaPCC3(const TPolePCC3& pole, std::string_view wartosc);

// The declaration's pages for a device of those sizes. Each page's text
// reads its title, then one line per drawn line of a box: "number: value".
std::vector<TStronaWydruku> UlozFormularzPCC3(const TDeklaracjaPCC3& deklaracja,
                                              const TMetrykaStrony& metryka);

} // namespace kredana
