#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace kredana {

// Code page 1250, both ways, by our own table. The five bytes the code page
// leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) map to the C1 control
// characters of the same value, so every byte string survives the trip to
// UTF-8 and back (scrambled texts hold such bytes).
std::string ZCP1250(std::string_view bajty); // code page 1250 -> UTF-8
std::string NaCP1250(std::string_view utf8); // UTF-8 -> code page 1250; '?' for what it cannot hold

// The character of one code-page byte, and the byte of a character (-1 when
// the code page has none).
char32_t ZnakCP1250(unsigned char bajt);
int BajtCP1250(char32_t znak);

// UTF-8 decoding and encoding shared by the text helpers. Malformed input
// decodes as U+FFFD per bad byte.
std::u32string DekodujUtf8(std::string_view utf8);
// One step of that decoding: the character that starts at byte i (U+FFFD for
// a bad byte) and the number of bytes it takes. i must lie inside utf8.
struct TZnakUtf8 {
    char32_t Znak;
    std::size_t Dlugosc;
};
TZnakUtf8 ZnakUtf8(std::string_view utf8, std::size_t i);
// The number of characters DekodujUtf8 gives, without building them.
std::size_t IloscZnakowUtf8(std::string_view utf8);
std::string KodujUtf8(std::u32string_view znaki);
void DopiszUtf8(std::string& cel, char32_t znak);

} // namespace kredana
