#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

// What the dot-matrix output depends on: the workstation's feed and shift
// settings and the document's pitch and line spacing.
struct TUstawieniaIglowej {
    int Wciagnac = 0;      // reverse feed before printing, in ESC "j" units
    int Wysunac = 0;       // line feeds after printing
    int PrzesunWPrawo = 0; // blanks before every line
    bool Pauza = false;    // stop at the first "[[PAUSE]]" and wait for the user
    int Pitch = 15;        // characters per inch: 10, 12, 15, 17 or 20 (else no pitch bytes)
    bool Spacing8 = true;  // 1/8 inch line spacing, else 1/6 inch
};

// One print part is sent as one job; its pieces are what a printer port is
// written (and flushed) piece by piece. A pause splits the output in two parts.
using TCzescEscP = std::vector<std::string>;
std::vector<TCzescEscP> SkomponujEscP(const std::vector<std::string>& linie,
                                      const TUstawieniaIglowej& ustawienia);

// A part as one byte string.
std::string ScalCzesc(const TCzescEscP& czesc);

// The bytes of one character on the dot-matrix printer: Polish letters as
// their plain letters, the other characters of code page 1250 as that code
// page's byte, characters it cannot hold as '?'. Control characters give
// nothing, and so do the bytes that ESC/P printers read as control codes
// (0x80-0x9F): the typographic characters code page 1250 keeps there print
// as their plain look-alikes. Only the engine's own sequences control the printer.
std::string BajtyZnakuIglowej(char32_t znak);

// A document line for the dot-matrix printer: the four style markers as their
// ESC/P sequences, everything else character by character as above.
std::string LiniaDoEscP(std::string_view linia);

// ESC/P sequences of the engine.
inline constexpr std::string_view kEscInit{"\x1b!\x00\x1bg\x1b"
                                           "2",
                                           7};
inline constexpr std::string_view kEscBoldOn{"\x1b"
                                             "E\x1b"
                                             "G",
                                             4};
inline constexpr std::string_view kEscBoldOff{"\x1b"
                                              "F\x1b"
                                              "H",
                                              4};
inline constexpr std::string_view kEscUnderlineOn{"\x1b-1", 3};
inline constexpr std::string_view kEscUnderlineOff{"\x1b-0", 3};

} // namespace kredana
