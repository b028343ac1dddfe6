/*
 * Turns a text into the bytes the configured fiscal printer expects. RodzajDrukarkiFiskalnej reads
 * the printer kind from the workstation record, and ZnakiDrukarkiFiskalnej first converts the text
 * to code page 1250, stripping Polish letters when the workstation prints none. It then passes the
 * bytes through one of two 256-entry tables that are built at compile time from the letter pairs.
 */
#include "printing/ZnakiDrukarkiFiskalnej.h"

#include "core/StronaKodowa.h"
#include "core/Teksty.h"
#include "core/UstawieniaLokalne.h"

#include <array>
#include <utility>

namespace kredana {

namespace {

using TTablicaZnakow = std::array<unsigned char, 256>;
using TPara = std::pair<unsigned char, unsigned char>;

// The 18 Polish letters, in the order Ą Ć Ę Ł Ń Ó Ś Ź Ż ą ć ę ł ń ó ś ź ż:
// their code page 1250 byte and the printer's byte.
constexpr std::array<TPara, 18> kMazovia = {{
    {0xA5, 0x8F},
    {0xC6, 0x95},
    {0xCA, 0x90},
    {0xA3, 0x9C},
    {0xD1, 0xA5},
    {0xD3, 0xA3},
    {0x8C, 0x98},
    {0x8F, 0xA0},
    {0xAF, 0xA1},
    {0xB9, 0x86},
    {0xE6, 0x8D},
    {0xEA, 0x91},
    {0xB3, 0x92},
    {0xF1, 0xA4},
    {0xF3, 0xA2},
    {0x9C, 0x9E},
    {0x9F, 0xA6},
    {0xBF, 0xA7},
}};
constexpr std::array<TPara, 18> kCP852 = {{
    {0xA5, 0xA4},
    {0xC6, 0x8F},
    {0xCA, 0xA8},
    {0xA3, 0x9D},
    {0xD1, 0xE3},
    {0xD3, 0xE0},
    {0x8C, 0x97},
    {0x8F, 0x8D},
    {0xAF, 0xBD},
    {0xB9, 0xA5},
    {0xE6, 0x86},
    {0xEA, 0xA9},
    {0xB3, 0x88},
    {0xF1, 0xE4},
    {0xF3, 0xA2},
    {0x9C, 0x98},
    {0x9F, 0xAB},
    {0xBF, 0xBE},
}};

// A whole byte-for-byte table: every byte itself except the Polish letters.
constexpr TTablicaZnakow Tablica(const std::array<TPara, 18>& litery) {
    TTablicaZnakow t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
        t[i] = static_cast<unsigned char>(i);
    }
    for (const auto& [z, na] : litery) {
        t[z] = na;
    }
    return t;
}

// Both tables are constexpr, so every call only looks bytes up and never builds a table.
constexpr TTablicaZnakow kZCP1250NaMazovia = Tablica(kMazovia);
constexpr TTablicaZnakow kZCP1250NaCP852 = Tablica(kCP852);

// Works on its own copy of the bytes, taken by value, and returns that copy with each byte
// replaced in place.
std::string Przetlumacz(std::string bajty, const TTablicaZnakow& tablica) {
    for (char& b : bajty) {
        // The cast to unsigned char keeps bytes at 0x80 and above from becoming negative indexes
        // on platforms where char is signed.
        b = static_cast<char>(tablica[static_cast<unsigned char>(b)]);
    }
    return bajty;
}

} // namespace

TDrukarkaFiskalna RodzajDrukarkiFiskalnej(const TUstawieniaLokalne& u) {
    // Values 0, 1 and 2 map straight onto the enum; 3 and anything larger (for example 7) become
    // Wylaczona.
    return u.DrukarkaFiskalna <= 2 ? static_cast<TDrukarkaFiskalna>(u.DrukarkaFiskalna)
                                   : TDrukarkaFiskalna::Wylaczona;
}

std::string ZnakiDrukarkiFiskalnej(std::string_view tekst, const TUstawieniaLokalne& u) {
    const auto drukarka = RodzajDrukarkiFiskalnej(u);
    // Empty text returns here even with a printer set, which skips the per-byte translation.
    if (drukarka == TDrukarkaFiskalna::Wylaczona || tekst.empty()) {
        return NaCP1250(tekst);
    }
    // A workstation that prints no Polish letters gets plain letters for every printer kind, and
    // the tables are never used.
    if (u.PolskieZnaki == 0) {
        return NaCP1250(UsunPolskieZnaki(tekst));
    }
    switch (drukarka) {
    case TDrukarkaFiskalna::PosnetThermal:
        return Przetlumacz(NaCP1250(tekst), kZCP1250NaMazovia);
    case TDrukarkaFiskalna::Elzab:
        return Przetlumacz(NaCP1250(tekst), kZCP1250NaCP852);
    // PosnetPosnet, like any kind without its own case, keeps the code page 1250 bytes unchanged.
    default:
        return NaCP1250(tekst);
    }
}

} // namespace kredana
