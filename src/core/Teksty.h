#pragma once
#include "core/Widoki.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kredana {

// Texts are UTF-8; every length here counts characters, not bytes.

std::size_t IloscZnakow(std::string_view tekst);
// The first n characters (the whole text when it is shorter).
std::string UtnijDoZnakow(std::string_view tekst, std::size_t n);
// ile characters from character od (counted from 0); shorter at the end.
std::string PodtekstZnakow(std::string_view tekst, std::size_t od, std::size_t ile);
// Padded with znak on the right (or the left) to n characters; a longer text
// is returned unchanged.
std::string UzupelnijDoZnakow(std::string_view tekst, std::size_t n, char32_t znak = U' ');
std::string UzupelnijZLewejDoZnakow(std::string_view tekst, std::size_t n, char32_t znak = U' ');

// Blanks and control characters removed at both ends, the start or the end.
// The result is a view into the argument: keep it no longer than the text.
std::string_view Przytnij(std::string_view tekst KREDANA_ZWIAZANY);
std::string_view PrzytnijLewo(std::string_view tekst KREDANA_ZWIAZANY);
std::string_view PrzytnijPrawo(std::string_view tekst KREDANA_ZWIAZANY);
template <typename T, TTylkoTekstWlasny<T> = 0> std::string_view Przytnij(const T& tekst KREDANA_ZWIAZANY) {
    return Przytnij(std::string_view(tekst));
}
template <typename T, TTylkoTekstWlasny<T> = 0>
std::string_view PrzytnijLewo(const T& tekst KREDANA_ZWIAZANY) {
    return PrzytnijLewo(std::string_view(tekst));
}
template <typename T, TTylkoTekstWlasny<T> = 0>
std::string_view PrzytnijPrawo(const T& tekst KREDANA_ZWIAZANY) {
    return PrzytnijPrawo(std::string_view(tekst));
}

// The text with every character of usuwane left out (ASCII characters only).
std::string BezZnakow(std::string_view tekst, std::string_view usuwane);

// The sort and search key: two digits per digit ("00"-"09") or letter (10-44
// in Polish alphabetical order, case-blind); every other character is left
// out. Comparing keys as texts orders the texts alphabetically, and a
// substring of a key at an even offset is the key of a substring.
std::string KluczSortowania(std::string_view tekst);

// Numeric document keys; false and 0 when the text is not of the form.
// NIP: ten digits once every "-" is removed (blanks are not removed).
bool NIPZTekstu(std::string_view tekst, std::int64_t& klucz);
// Identity card: three letters A-Z (small ones taken as capitals; blanks
// anywhere ignored) and six digits; the letters enter as their character
// codes 65-90, so ABC 123456 gives 656667123456. No check digit is verified.
bool NrDowoduZTekstu(std::string_view tekst, std::int64_t& klucz);
// PESEL: exactly eleven digits, untrimmed.
bool PESELZTekstu(std::string_view tekst, std::int64_t& klucz);

// The first character made capital when it is a small letter (a-z and the
// Polish ones); the rest unchanged.
std::string DuzaPierwszaLitera(std::string_view tekst);

// The four printed description lines of a stored item description (lines
// separated by "\r\n"). Lines 1 to 3 are taken as they stand; the last line
// taken is trimmed and cut to 35 characters, and line 4 keeps whatever rest
// there is (later line breaks included). A blank description assigns nothing;
// lines not reached are left as they were.
void PodzielOpisPrzedmiotu(std::string_view opis, std::string& linia1, std::string& linia2,
                           std::string& linia3, std::string& linia4);

// The 18 Polish letters replaced by their plain letters.
std::string UsunPolskieZnaki(std::string_view tekst);

} // namespace kredana
