/*
 * Converts text between Windows code page 1250 and UTF-8. Bytes below 0x80 are the same as ASCII.
 * Each upper byte is looked up in a 128-entry table, and the reverse direction uses a hash map
 * built from that table on first use. The UTF-8 helpers encode and decode code points one at a
 * time, and the code-page functions are built on them.
 */
#include "core/StronaKodowa.h"

#include <algorithm>

#include <array>
#include <unordered_map>

namespace kredana {

namespace {

// Entry i is the character of byte 0x80 + i. The char16_t type keeps every entry below 0x10000.
constexpr std::array<char16_t, 128> kGorna = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// A function-local static is built once, on the first call, and its initialisation is thread-safe
// under C++11. If two bytes ever shared a character, emplace would keep the lower byte.
const std::unordered_map<char32_t, unsigned char>& Odwrotna() {
    static const auto mapa = [] {
        std::unordered_map<char32_t, unsigned char> m;
        for (std::size_t i = 0; i < kGorna.size(); ++i) {
            m.emplace(kGorna[i], static_cast<unsigned char>(0x80 + i));
        }
        return m;
    }();
    return mapa;
}

} // namespace

char32_t ZnakCP1250(unsigned char bajt) {
    // Bytes from 0x80 up index the table with the offset removed, so byte 0xC0 reads kGorna[64].
    return bajt < 0x80 ? char32_t(bajt) : char32_t(kGorna[bajt - 0x80]);
}

// ASCII returns itself without touching the map. Any other character has a byte only if the table
// holds it.
int BajtCP1250(char32_t znak) {
    if (znak < 0x80) {
        return static_cast<int>(znak);
    }
    const auto& m = Odwrotna();
    auto it = m.find(znak);
    return it == m.end() ? -1 : it->second;
}

// The byte count follows the code point's range. Example: U+00E9 is below 0x800, so it takes two
// bytes: 0xC0 | (0xE9 >> 6) = 0xC3, then 0x80 | (0xE9 & 0x3F) = 0xA9.
void DopiszUtf8(std::string& cel, char32_t znak) {
    if (znak < 0x80) {
        cel += static_cast<char>(znak);
    } else if (znak < 0x800) {
        cel += static_cast<char>(0xC0 | (znak >> 6));
        cel += static_cast<char>(0x80 | (znak & 0x3F));
    } else if (znak < 0x10000) {
        cel += static_cast<char>(0xE0 | (znak >> 12));
        cel += static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        cel += static_cast<char>(0x80 | (znak & 0x3F));
    } else {
        cel += static_cast<char>(0xF0 | (znak >> 18));
        cel += static_cast<char>(0x80 | ((znak >> 12) & 0x3F));
        cel += static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        cel += static_cast<char>(0x80 | (znak & 0x3F));
    }
}

TZnakUtf8 ZnakUtf8(std::string_view utf8, std::size_t i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    std::size_t dlugosc = 0;
    char32_t znak = 0;
    if (b < 0x80) {
        return {b, 1};
    }
    // The lead byte gives the sequence length and its payload bits. A continuation byte (10xxxxxx)
    // or 0xF8 and above matches no case and keeps dlugosc 0.
    if ((b & 0xE0) == 0xC0) {
        dlugosc = 2;
        znak = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        dlugosc = 3;
        znak = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        dlugosc = 4;
        znak = b & 0x07;
    }
    // A sequence cut short by the end of the text is refused before any byte past the end is read.
    bool poprawny = dlugosc > 0 && i + dlugosc <= utf8.size();
    for (std::size_t k = 1; poprawny && k < dlugosc; ++k) {
        const auto c = static_cast<unsigned char>(utf8[i + k]);
        if ((c & 0xC0) != 0x80) {
            poprawny = false;
        } else {
            znak = (znak << 6) | (c & 0x3F);
        }
    }
    // The length reported is 1, not the sequence length, so decoding resumes at the next byte.
    // Example: "\xC3A" gives U+FFFD followed by 'A'.
    if (!poprawny) {
        return {U'\uFFFD', 1};
    }
    return {znak, dlugosc};
}

std::u32string DekodujUtf8(std::string_view utf8) {
    std::u32string wynik;
    // A character never takes fewer than one byte, so the byte count is an upper bound on the
    // result's length.
    wynik.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const TZnakUtf8 z = ZnakUtf8(utf8, i);
        wynik += z.Znak;
        i += z.Dlugosc;
    }
    return wynik;
}

std::size_t IloscZnakowUtf8(std::string_view utf8) {
    std::size_t ile = 0;
    // Steps the same lengths as DekodujUtf8, so the two always agree on the count.
    for (std::size_t i = 0; i < utf8.size(); ++ile) {
        // Plain ASCII, byte by byte, without the decoding step.
        i += static_cast<unsigned char>(utf8[i]) < 0x80 ? 1 : ZnakUtf8(utf8, i).Dlugosc;
    }
    return ile;
}

std::string KodujUtf8(std::u32string_view znaki) {
    std::string wynik;
    wynik.reserve(znaki.size());
    for (char32_t z : znaki) {
        DopiszUtf8(wynik, z);
    }
    return wynik;
}

std::string ZCP1250(std::string_view bajty) {
    // Most stored texts are plain ASCII, which is the same in both: kept as
    // read, without a character-by-character pass (the client list's load).
    if (std::all_of(bajty.begin(), bajty.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return std::string(bajty);
    }
    std::string wynik;
    // Every table character is below 0x10000, so one byte becomes at most three. The doubled size
    // is only a starting capacity.
    wynik.reserve(bajty.size() * 2);
    for (char c : bajty) {
        DopiszUtf8(wynik, ZnakCP1250(static_cast<unsigned char>(c)));
    }
    return wynik;
}

// A malformed UTF-8 byte decodes to U+FFFD and is then looked up like any other character, so the
// output has one byte per decoded character.
std::string NaCP1250(std::string_view utf8) {
    std::string wynik;
    wynik.reserve(utf8.size());
    for (char32_t z : DekodujUtf8(utf8)) {
        const int b = BajtCP1250(z);
        wynik += b < 0 ? '?' : static_cast<char>(b);
    }
    return wynik;
}

} // namespace kredana
