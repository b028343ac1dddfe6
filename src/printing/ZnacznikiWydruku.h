#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

// The in-line mark-up of a document line.
inline constexpr std::string_view kZnacznikB = "[[B]]";
inline constexpr std::string_view kZnacznikB0 = "[[B0]]";
inline constexpr std::string_view kZnacznikU = "[[U]]";
inline constexpr std::string_view kZnacznikU0 = "[[U0]]";
inline constexpr std::string_view kZnacznikPauza = "[[PAUSE]]";
inline constexpr std::string_view kZnacznikNowaStrona = "[[NEWPAGE]]";

// Alignment of a field: 0 left, 1 centre (odd blank to the right), 2 centre
// (odd blank to the left), 3 right.
enum : int { kDoLewej = 0, kSrodekPrawo = 1, kSrodekLewo = 2, kDoPrawej = 3 };

// A field of exactly Width characters (counted as characters, not bytes); Bold
// and Underline wrap the text only, never the fill. A Width of 0 or less gives
// an empty field.
std::string WyrownajPole(std::string_view Text, int Width, int Align, bool Bold = false,
                         bool Underline = false, char32_t Fill = U' ');

// Fills up or cuts a text that may already hold mark-up, measured without it;
// a text cut to Width loses its mark-up. A Width of 0 or less gives "".
std::string WyrownajTekst(std::string_view Text, int Width, int Align);

// The text without the four style markers; "[[PAUSE]]" and "[[NEWPAGE]]" stay.
std::string UsunZnacznikiWydruku(std::string_view Text);
// The text without any of the six markers (what a line occupies on paper).
std::string UsunWszystkieZnaczniki(std::string_view Text);

// A value typed by a user, made safe to put into a document line: no "[["
// survives (each '[' followed by '[' becomes '('), so a name or a comment can
// never switch bold on or break a page; control characters become blanks.
// The width in characters is kept. Every composer passes field values through it.
std::string NeutralizujZnaczniki(std::string_view tekst);
// The same appended to cel, for a line built in one piece.
void DopiszNeutralizowane(std::string& cel, std::string_view tekst);

// One piece of a line as the page printer draws it.
struct TSegmentLinii {
    std::string Tekst;
    bool Pogrubienie = false;
    bool Podkreslenie = false;
    std::size_t Kolumna = 0; // characters drawn on the line before it
};

// The segments of a line for the page printer: plain text, "[[B]]"..."[[B0]]",
// "[[U]]"..."[[U0]]" and "[[B]][[U]]"..."[[U0]][[B0]]"; any other marker prints
// as text. An opener without its closer ends the line there.
std::vector<TSegmentLinii> PodzielNaSegmenty(std::string_view linia);

// The document as rich text (HTML) for an on-screen preview: two empty lines,
// then each line indented by 20 blanks, bold and underline shown as such, and
// everything else (the markers that do not style, '<', '&' ...) shown as text.
std::string PodgladHtml(const std::vector<std::string>& linie);

} // namespace kredana
