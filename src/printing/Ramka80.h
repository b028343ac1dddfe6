#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

// The 80-column frame of the sale proof, the forfeit confirmations and the
// cash vouchers, and the pieces those documents share. Values typed by a
// user are made safe against mark-up by the pieces that print them.
inline constexpr int kSzerokoscRamki80 = 80;
inline constexpr int kWnetrzeRamki80 = 76; // between "| " and " |"

extern const std::string kBrzeg80; // " " and 78 hyphens
extern const std::string kLinia80; // "|", 78 hyphens, "|"
extern const std::string kPusty80; // "|", 78 blanks, "|"

// "| " + the text fitted to 76 characters with the alignment + " |".
std::string Wiersz80(std::string_view tekst, int Align, bool Bold = false);

// The point's header lines without their mark-up, one framed row each, then
// a blank row; nothing without header lines.
void Punkt80(std::vector<std::string>& l, const std::vector<std::string>& naglowek);

// The name printed for an event's cashier: the plain name when the event has
// a cashier (ID above 0) and a name that is not blank, else empty.
std::string NazwaKasjera80(std::int64_t ID_Kasjera, std::string_view nazwa);

// A rule and the centred "Kasjer: " row, when the name is not blank.
void Kasjer80(std::vector<std::string>& l, std::string_view nazwa);

// The dotted line and its caption under it, each centred.
void Podpis80(std::vector<std::string>& l, std::string_view kropki, std::string_view podpis);

// The lines of a multi-line text (a description or a reason): up to three
// lines ended by CR LF are taken as they stand, the rest trimmed and cut to
// 35 characters is the last; a blank text has none. doCzterech fills the
// list up with empty lines to four.
std::vector<std::string> Podziel80(std::string_view tekst, bool doCzterech);

} // namespace kredana
