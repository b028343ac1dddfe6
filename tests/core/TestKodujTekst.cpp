/*
 * Tests KodujTekst, which scrambles text byte by byte with kKluczKodowania: mode 0 encodes, mode 1
 * decodes and mode 2 gives zero bytes. Also tests ZakodujDoBazy and OdkodujZBazy, which use it for
 * database text.
 */
#include "core/KodujTekst.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {
std::string Koduj(std::string_view tekst, std::uint8_t tryb) {
    std::string wynik;
    KodujTekst(tekst, kKluczKodowania, tryb, wynik);
    return wynik;
}
} // namespace

TEST(KodujTekst, StaleFormatu) {
    ASSERT_EQ(kKluczKodowania.size(), 28u);
    EXPECT_EQ(kKluczKodowania[9], '\r');
    EXPECT_EQ(kKluczKodowania[10], '\n');
    EXPECT_NE(kKluczKodowania.find(' '), std::string_view::npos);
    ASSERT_EQ(kPustaWartosc.size(), 16u);
}

TEST(KodujTekst, PowrotDlaKazdegoBajtuBezZera) {
    std::string jawny;
    for (int powtorzenie = 0; powtorzenie < 2; ++powtorzenie) {
        // The bytes stop at 253 because 254 and 255 do not come back unchanged. The 508 bytes run
        // through the 28-byte key many times.
        for (int i = 0; i < 254; ++i) {
            jawny += static_cast<char>(i);
        }
    }
    const std::string zakodowany = Koduj(jawny, 0);
    EXPECT_EQ(zakodowany.size(), jawny.size());
    EXPECT_EQ(zakodowany.find('\0'), std::string::npos);
    EXPECT_EQ(Koduj(zakodowany, 1), jawny);
}

TEST(KodujTekst, PozycjeBezBajtuKluczaIWartosciGraniczne) {
    const std::string jawny(60, 'a');
    const std::string zakodowany = Koduj(jawny, 0);
    // Positions 28 and 56 (counted from 1) use no key byte: 'a' + 1.
    EXPECT_EQ(zakodowany[27], 'b');
    EXPECT_EQ(zakodowany[55], 'b');
    // A keyed byte becomes (byte + key byte) % 255 + 1, so the first 'a' gives (97 + 75) % 255 + 1
    // = 173. The + 1 keeps every result in 1..255, which is why no zero byte appears.
    EXPECT_EQ(static_cast<unsigned char>(zakodowany[0]), ('a' + 'K') % 255 + 1);
    // The modulus is 255: 254 comes back as 255 and 255 as 0.
    EXPECT_EQ(Koduj(Koduj("\xFE\xFF", 0), 1), std::string("\xFF\x00", 2));
    EXPECT_EQ(Koduj("", 0), "");
    EXPECT_EQ(Koduj("abcde", 2), std::string(5, '\0'));
}

TEST(KodujTekst, ZapisDoBazyPrzezStroneKodowa) {
    for (const char* tekst : {"Zażółć gęślą jaźń", "2.08", "", "Kowalski Jan"}) {
        const std::string wBazie = ZakodujDoBazy(tekst);
        EXPECT_EQ(OdkodujZBazy(wBazie), tekst);
    }
    EXPECT_EQ(OdkodujZBazy(ZakodujDoBazy(std::string(kPustaWartosc))), kPustaWartosc);
}
