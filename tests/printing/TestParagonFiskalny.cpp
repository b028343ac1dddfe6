/*
 * Checks how receipt item text and amounts become printer bytes for the three fiscal printer
 * families. ZnakiDrukarkiFiskalnej recodes UTF-8 Polish letters into each printer's code page or
 * strips their diacritics. StawkaVATElzab and KwotaBinarnaElzab give the Elzab rate number and
 * four-byte amount. The LiniaParagonu* builders each produce one item line in their own protocol.
 * DodajLinieParagonu picks a builder from the printer stored in the settings. Every case builds
 * its settings with Ustawienia and compares the result against byte strings made with B.
 */
#include "core/UstawieniaLokalne.h"
#include "printing/LiniaParagonu.h"
#include "printing/LiteryVAT.h"
#include "printing/ZnakiDrukarkiFiskalnej.h"

#include "tests/support/Bajty.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

using testy::B;

// Sets only the printer and the Polish-letter flag. The printer is stored as a raw byte, so a case
// can overwrite it with a value outside the enum, as the unknown-printer check does. PolskieZnaki
// 0 asks for letters without diacritics.
TUstawieniaLokalne Ustawienia(TDrukarkaFiskalna drukarka, std::uint8_t polskieZnaki = 1) {
    TUstawieniaLokalne u;
    u.DrukarkaFiskalna = static_cast<std::uint8_t>(drukarka);
    u.PolskieZnaki = polskieZnaki;
    return u;
}

// Whole grosze times kGrosz. The cases that pass raw TKwota values treat 5'000 as half a grosz, so
// one grosz is 10'000 units.
constexpr TKwota Zl(std::int64_t grosze) {
    return grosze * kGrosz;
}

// One Polish letter in UTF-8, with the single byte expected for it in each of the three code pages
// named by the fields.
struct TLitera {
    const char* utf8;
    int cp1250, mazovia, cp852;
};

} // namespace

// Each letter sits between 'x' and '1'. The check therefore also shows that the multi-byte UTF-8
// letter becomes exactly one byte and that its ASCII neighbours pass unchanged.
TEST(ZnakiDrukarkiFiskalnej, PolskieLiteryWKazdejStronieKodowej) {
    const TLitera litery[] = {
        {"Ą", 0xA5, 0x8F, 0xA4}, {"Ć", 0xC6, 0x95, 0x8F}, {"Ę", 0xCA, 0x90, 0xA8}, {"Ł", 0xA3, 0x9C, 0x9D},
        {"Ń", 0xD1, 0xA5, 0xE3}, {"Ó", 0xD3, 0xA3, 0xE0}, {"Ś", 0x8C, 0x98, 0x97}, {"Ź", 0x8F, 0xA0, 0x8D},
        {"Ż", 0xAF, 0xA1, 0xBD}, {"ą", 0xB9, 0x86, 0xA5}, {"ć", 0xE6, 0x8D, 0x86}, {"ę", 0xEA, 0x91, 0xA9},
        {"ł", 0xB3, 0x92, 0x88}, {"ń", 0xF1, 0xA4, 0xE4}, {"ó", 0xF3, 0xA2, 0xA2}, {"ś", 0x9C, 0x9E, 0x98},
        {"ź", 0x9F, 0xA6, 0xAB}, {"ż", 0xBF, 0xA7, 0xBE},
    };
    const auto thermal = Ustawienia(TDrukarkaFiskalna::PosnetThermal);
    const auto posnet = Ustawienia(TDrukarkaFiskalna::PosnetPosnet);
    const auto elzab = Ustawienia(TDrukarkaFiskalna::Elzab);
    const auto brak = Ustawienia(TDrukarkaFiskalna::Wylaczona);
    for (const auto& l : litery) {
        const std::string tekst = std::string("x") + l.utf8 + "1";
        SCOPED_TRACE(l.utf8);
        // Posnet Thermal takes the mazovia byte, Posnet the 1250 byte, Elzab the 852 byte, and a
        // switched-off printer also gets the 1250 byte.
        EXPECT_EQ(ZnakiDrukarkiFiskalnej(tekst, thermal), B({'x', l.mazovia, '1'}));
        EXPECT_EQ(ZnakiDrukarkiFiskalnej(tekst, posnet), B({'x', l.cp1250, '1'}));
        EXPECT_EQ(ZnakiDrukarkiFiskalnej(tekst, elzab), B({'x', l.cp852, '1'}));
        EXPECT_EQ(ZnakiDrukarkiFiskalnej(tekst, brak), B({'x', l.cp1250, '1'}));
    }
}

TEST(ZnakiDrukarkiFiskalnej, BezPolskichZnakowInneBajtyINieznanaDrukarka) {
    for (auto d :
         {TDrukarkaFiskalna::PosnetThermal, TDrukarkaFiskalna::PosnetPosnet, TDrukarkaFiskalna::Elzab}) {
        // With PolskieZnaki 0 every printer gets plain ASCII letters, upper case kept, while the
        // other characters and spaces stay where they were.
        EXPECT_EQ(ZnakiDrukarkiFiskalnej("Złoty łańcuszek ŚĆ", Ustawienia(d, 0)), "Zloty lancuszek SC");
        EXPECT_EQ(ZnakiDrukarkiFiskalnej("", Ustawienia(d)), "");
        // Characters other than the Polish letters keep their code page 1250 byte.
        EXPECT_EQ(ZnakiDrukarkiFiskalnej("é€§", Ustawienia(d)), B({0xE9, 0x80, 0xA7}));
    }
    // A printer byte of 7 is outside the enum, so RodzajDrukarkiFiskalnej reads it as Wylaczona.
    // Recoding then falls back to code page 1250, giving 0xB3 for ł as in the table.
    auto u = Ustawienia(TDrukarkaFiskalna::PosnetThermal);
    u.DrukarkaFiskalna = 7;
    EXPECT_EQ(RodzajDrukarkiFiskalnej(u), TDrukarkaFiskalna::Wylaczona);
    EXPECT_EQ(ZnakiDrukarkiFiskalnej("ł", u), B({0xB3}));
}

// The rate numbers do not follow the alphabet: E is 6, F is 7, G is 5 and H is 0. The null byte
// and lower-case 'a' also give 0, so the lookup distinguishes case.
TEST(LiteryVAT, StawkiElzab) {
    const std::pair<int, int> stawki[] = {{'A', 1}, {'B', 2}, {'C', 3}, {'D', 4}, {'E', 6},
                                          {'F', 7}, {'G', 5}, {'H', 0}, {0, 0},   {'a', 0}};
    for (auto [litera, stawka] : stawki) {
        EXPECT_EQ(StawkaVATElzab(litera), stawka) << litera;
    }
}

// The amount is rounded to whole grosze, half away from zero, and written as a 32-bit
// two's-complement number, lowest byte first. For example, 12550 gr is 0x3106, which gives 06 31
// 00 00, and -100 gr is 0xFFFFFF9C.
TEST(KwotaBinarnaElzab, GroszeWDopelnieniuOdNajmlodszegoBajtu) {
    const std::pair<TKwota, std::string> przypadki[] = {
        {Zl(12550), B({0x06, 0x31, 0x00, 0x00})},
        {Zl(-100), B({0x9C, 0xFF, 0xFF, 0xFF})},
        {0, B({0, 0, 0, 0})},
        {5'000, B({0x01, 0, 0, 0})},                  // half a grosz rounds up
        {4'999, B({0, 0, 0, 0})},                     // just below half rounds down
        {-5'000, B({0xFF, 0xFF, 0xFF, 0xFF})},        // and away from zero below zero
        {1'234'565'000, B({0x41, 0xE2, 0x01, 0x00})}, // 1234.565 zł is 123457 gr
        {Zl(2'147'483'647), B({0xFF, 0xFF, 0xFF, 0x7F})},
    };
    for (const auto& [kwota, bajty] : przypadki) {
        EXPECT_EQ(KwotaBinarnaElzab(kwota), bajty) << kwota;
    }
}

// The line is the number, "$l", the name, "<<CR>>1. SZT<<CR>>", the rate letter, and then the
// price twice with two decimals and a slash after each. In "Pierścień", ś and ń become the mazovia
// bytes 0x9E and 0xA4.
TEST(LiniaParagonu, PosnetThermal) {
    const auto u = Ustawienia(TDrukarkaFiskalna::PosnetThermal);
    EXPECT_EQ(LiniaParagonuPosnetThermal(2, "Pierścień", 'E', Zl(123450), u),
              "2$lPier" + B({0x9E}) + "cie" + B({0xA4}) + "<<CR>>1. SZT<<CR>>E/1234.50/1234.50/");
    // The price comes from the integer: odd grosze, half a grosz, no grosze, below zero.
    EXPECT_EQ(LiniaParagonuPosnetThermal(1, "a", 'A', 1'234'565'000, u),
              "1$la<<CR>>1. SZT<<CR>>A/1234.57/1234.57/");
    // One grosz prints as 0.01. A negative price keeps its sign and two decimals, and the line
    // number may have two digits.
    EXPECT_EQ(LiniaParagonuPosnetThermal(1, "a", 'A', Zl(1), u), "1$la<<CR>>1. SZT<<CR>>A/0.01/0.01/");
    EXPECT_EQ(LiniaParagonuPosnetThermal(10, "a", 'A', Zl(-250), u), "10$la<<CR>>1. SZT<<CR>>A/-2.50/-2.50/");
    // Forty characters of the name, whatever their bytes in UTF-8.
    const std::string nazwa(std::string(39, 'x') + "łś");
    // The name has 41 characters, 39 x then ł and ś. The cut keeps 40 characters, not 40 bytes, so
    // ł survives as 0x92 and ś is dropped.
    EXPECT_EQ(LiniaParagonuPosnetThermal(1, nazwa, 'A', 0, u),
              "1$l" + std::string(39, 'x') + B({0x92}) + "<<CR>>1. SZT<<CR>>A/0.00/0.00/");
}

// Posnet fields are tab-separated: "trline", then na for the name, vt for the rate number, pr for
// the price in whole grosze, and jm for the unit. Rate E becomes vt4, A becomes vt0 and G becomes
// vt6.
TEST(LiniaParagonu, Posnet) {
    const auto u = Ustawienia(TDrukarkaFiskalna::PosnetPosnet);
    EXPECT_EQ(LiniaParagonuPosnet("Łańcuch", 'E', Zl(123450), u),
              "trline\tna" + B({0xA3}) + "a" + B({0xF1}) + "cuch\tvt4\tpr123450\tjmSZT\t");
    // 1234.565 zł rounds half up to 123457 grosze before it is written.
    EXPECT_EQ(LiniaParagonuPosnet("x", 'A', 1'234'565'000, u), "trline\tnax\tvt0\tpr123457\tjmSZT\t");
    EXPECT_EQ(LiniaParagonuPosnet("x", 'G', Zl(7), u), "trline\tnax\tvt6\tpr7\tjmSZT\t");
    // With 38 y followed by ąęó, the cut again counts characters: 40 are kept, ó is dropped, and ą
    // and ę become 1250 bytes.
    EXPECT_EQ(LiniaParagonuPosnet(std::string(38, 'y') + "ąęó", 'A', 0, u),
              "trline\tna" + std::string(38, 'y') + B({0xB9, 0xEA}) + "\tvt0\tpr0\tjmSZT\t");
    // With PolskieZnaki 0, the letters become plain ASCII before the line is built.
    EXPECT_EQ(LiniaParagonuPosnet("łś", 'A', 0, Ustawienia(TDrukarkaFiskalna::PosnetPosnet, 0)),
              "trline\tnals\tvt0\tpr0\tjmSZT\t");
}

// The expected Elzab line is ESC 06 20, the name padded to 28 characters, "0", the bytes 01 00 00
// 00 00, " SZT", the binary amount, ESC with the Elzab rate number, and the amount again. Rate E
// gives 06 and G gives 05, as StawkaVATElzab returns.
TEST(LiniaParagonu, Elzab) {
    const auto u = Ustawienia(TDrukarkaFiskalna::Elzab);
    const std::string kwota = B({0x06, 0x31, 0x00, 0x00}); // 125.50 zł
    const auto linia = [&](const std::string& nazwa, int stawka) {
        return B({0x1B, 0x06, 0x20}) + nazwa + "0" + B({0x01, 0, 0, 0, 0}) + " SZT" + kwota +
               B({0x1B, stawka}) + kwota;
    };
    // Ten characters get eighteen blanks; Polish letters count as one each.
    EXPECT_EQ(LiniaParagonuElzab("Złota żaba", 'E', Zl(12550), u),
              linia("Z" + B({0x88}) + "ota " + B({0xBE}) + "aba" + std::string(18, ' '), 0x06));
    // Thirty characters keep their first twenty-eight.
    EXPECT_EQ(LiniaParagonuElzab(std::string(27, 'a') + "śbc", 'G', Zl(12550), u),
              linia(std::string(27, 'a') + B({0x98}), 0x05));
    // Without Polish letters, ś becomes a single 's', so the cut at 28 characters is unchanged.
    EXPECT_EQ(LiniaParagonuElzab(std::string(27, 'a') + "ś", 'G', Zl(12550),
                                 Ustawienia(TDrukarkaFiskalna::Elzab, 0)),
              linia(std::string(27, 'a') + "s", 0x05));
}

// Thermal lines get numbers 1 and 2 in the order they are added. Posnet and Elzab lines match
// their own builders. A switched-off printer adds nothing, so the count stays at four.
TEST(LiniaParagonu, DodajNumerujeWProtokoleStanowiska) {
    std::vector<std::string> linie;
    const auto thermal = Ustawienia(TDrukarkaFiskalna::PosnetThermal);
    DodajLinieParagonu(linie, "Marża", 'A', Zl(1000), thermal);
    DodajLinieParagonu(linie, "Pierścionek", 'E', Zl(50000), thermal);
    ASSERT_EQ(linie.size(), 2u);
    EXPECT_EQ(linie[0], LiniaParagonuPosnetThermal(1, "Marża", 'A', Zl(1000), thermal));
    EXPECT_EQ(linie[1], LiniaParagonuPosnetThermal(2, "Pierścionek", 'E', Zl(50000), thermal));

    const auto posnet = Ustawienia(TDrukarkaFiskalna::PosnetPosnet);
    DodajLinieParagonu(linie, "x", 'E', Zl(1), posnet);
    EXPECT_EQ(linie.back(), LiniaParagonuPosnet("x", 'E', Zl(1), posnet));
    const auto elzab = Ustawienia(TDrukarkaFiskalna::Elzab);
    DodajLinieParagonu(linie, "x", 'E', Zl(1), elzab);
    EXPECT_EQ(linie.back(), LiniaParagonuElzab("x", 'E', Zl(1), elzab));

    DodajLinieParagonu(linie, "x", 'E', Zl(1), Ustawienia(TDrukarkaFiskalna::Wylaczona));
    EXPECT_EQ(linie.size(), 4u);
}
