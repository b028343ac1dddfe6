/*
 * Tests conversion between UTF-8 and Windows code page 1250, and the UTF-8 encoder and decoder
 * underneath it.
 */
#include "core/StronaKodowa.h"

#include <gtest/gtest.h>

using namespace kredana;

TEST(StronaKodowa, KazdyBajtWracaBezZmian) {
    std::string bajty;
    // All 256 byte values survive the round trip through UTF-8, and each one becomes exactly one
    // code point.
    for (int i = 0; i < 256; ++i) {
        bajty += static_cast<char>(i);
    }
    const std::string utf8 = ZCP1250(bajty);
    EXPECT_EQ(NaCP1250(utf8), bajty);
    EXPECT_EQ(DekodujUtf8(utf8).size(), 256u);
}

TEST(StronaKodowa, PolskieLitery) {
    EXPECT_EQ(NaCP1250("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"),
              "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
    EXPECT_EQ(ZCP1250("\xB3\xF3\x64\xBC"), "łódĽ");
    // A character with no code-page byte is written as '?', and BajtCP1250 gives -1 for it.
    EXPECT_EQ(NaCP1250("€ i 漢"), "\x80 i ?");
    EXPECT_EQ(BajtCP1250(U'漢'), -1);
}

TEST(StronaKodowa, ZlyUtf8) {
    // A truncated two-byte sequence at the end decodes to U+FFFD instead of being dropped.
    EXPECT_EQ(DekodujUtf8("a\xC3"), std::u32string(U"a\uFFFD"));
    EXPECT_EQ(KodujUtf8(U"ż€"), "ż€");
}
