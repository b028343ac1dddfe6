#include "core/Teksty.h"
#include "printing/EscP.h"

#include "tests/support/Bajty.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

using testy::B;

std::string Calosc(const std::vector<TCzescEscP>& czesci) {
    std::string s;
    for (const auto& c : czesci) {
        s += ScalCzesc(c);
    }
    return s;
}

TEST(EscP, GlowaPrefiksOgon) {
    TUstawieniaIglowej u;
    u.Wciagnac = 300;
    u.PrzesunWPrawo = 2;
    u.Pitch = 15;
    u.Spacing8 = true;
    u.Wysunac = 0;
    const auto czesci = SkomponujEscP({"Ab", "[[B]]x[[B0]] [[U]]y[[U0]]"}, u);
    ASSERT_EQ(czesci.size(), 1u);
    const std::string glowa =
        B({0x1B, 0x21, 0, 0x1B, 0x67, 0x1B, 0x32, 0x1B, 0x6A, 0xFF, 0, 0x1B, 0x6A, 0x2D, 0});
    const std::string prefiks =
        B({0x1B, 0x21, 0, 0x1B, 0x67, 0x1B, 0x32, ' ', ' ', 0x1B, 0x21, 0, 0x1B, 0x67, 0x1B, 0x30});
    const std::string linia2 = prefiks + B({0x1B, 'E', 0x1B, 'G'}) + "x" + B({0x1B, 'F', 0x1B, 'H'}) + " " +
                               B({0x1B, '-', '1'}) + "y" + B({0x1B, '-', '0'}) + "\r\n";
    EXPECT_EQ(Calosc(czesci), glowa + prefiks + "Ab\r\n" + linia2 + B({0}));
    // the device is written piece by piece: Init without its spacing, spacing, each feed group, lines, tail
    const TCzescEscP& kawalki = czesci.front();
    ASSERT_EQ(kawalki.size(), 7u);
    EXPECT_EQ(kawalki[0], B({0x1B, 0x21, 0, 0x1B, 0x67}));
    EXPECT_EQ(kawalki[1], B({0x1B, 0x32}));
    EXPECT_EQ(kawalki[2], B({0x1B, 0x6A, 0xFF, 0}));
}

TEST(EscP, BezUstawienTylkoPitchIOdstep) {
    struct P {
        int pitch;
        std::string bajty;
    };
    for (const auto& [pitch, bajty] :
         {P{10, B({0x1B, 0x21, 0})}, P{12, B({0x1B, 0x21, 1})}, P{15, B({0x1B, 0x21, 0, 0x1B, 0x67})},
          P{17, B({0x1B, 0x21, 4})}, P{20, B({0x1B, 0x21, 5})}, P{11, ""}}) {
        TUstawieniaIglowej u;
        u.Pitch = pitch;
        u.Spacing8 = false;
        EXPECT_EQ(Calosc(SkomponujEscP({"a"}, u)), bajty + B({0x1B, 0x32}) + "a\r\n" + B({0})) << pitch;
    }
    TUstawieniaIglowej u;
    u.Pitch = 12;
    u.Wysunac = 3;
    u.Wciagnac = -4;
    u.PrzesunWPrawo = -1;
    EXPECT_EQ(Calosc(SkomponujEscP({"a"}, u)), B({0x1B, 0x21, 1, 0x1B, 0x30}) + "a\r\n" +
                                                   B({0x1B, 0x21, 0, 0x1B, 0x67, 0x1B, 0x32, 10, 10, 10, 0}));
}

TEST(EscP, PauzaJakoLiniaOderwania) {
    TUstawieniaIglowej u;
    u.Pitch = 0;
    u.Spacing8 = true;
    const auto czesci = SkomponujEscP({"[[B]]1234567[[B0]]", "[[PAUSE]]", "kopia", "[[PAUSE]]"}, u);
    ASSERT_EQ(czesci.size(), 1u);
    const std::string p = B({0x1B, 0x30});
    EXPECT_EQ(Calosc(czesci), p + B({0x1B, 'E', 0x1B, 'G'}) + "1234567" + B({0x1B, 'F', 0x1B, 'H'}) + "\r\n" +
                                  p + "-  -  -\r\n" + p + "kopia\r\n" + p + "[[PAUSE]]\r\n" + B({0}));
}

TEST(EscP, PauzaDzieliNaDwieCzesci) {
    TUstawieniaIglowej u;
    u.Pitch = 0;
    u.Pauza = true;
    u.Wciagnac = 5;
    const std::string glowa = B({0x1B, 0x21, 0, 0x1B, 0x67, 0x1B, 0x32, 0x1B, 0x6A, 5, 0});
    const std::string p = B({0x1B, 0x30});
    auto czesci = SkomponujEscP({"a", "[[PAUSE]]", "b"}, u);
    ASSERT_EQ(czesci.size(), 2u);
    EXPECT_EQ(ScalCzesc(czesci[0]), glowa + p + "a\r\n" + B({0}));
    EXPECT_EQ(ScalCzesc(czesci[1]), glowa + p + "b\r\n" + B({0}));
    czesci = SkomponujEscP({"a", "[[PAUSE]]"}, u);
    ASSERT_EQ(czesci.size(), 2u);
    EXPECT_EQ(ScalCzesc(czesci[1]), glowa + B({0}));
}

TEST(EscP, PolskieLiteryBezOgonkow) {
    EXPECT_EQ(LiniaDoEscP("Zażółć gęślą jaźń ŁÓDŹ"), "Zazolc gesla jazn LODZ");
    // every Polish letter agrees with the plain-letter helper
    const std::string polskie = "ąĄćĆęĘłŁńŃóÓśŚźŹżŻ";
    EXPECT_EQ(LiniaDoEscP(polskie), UsunPolskieZnaki(polskie));
}

TEST(EscP, ZnakiSterujaceNieDochodzaDoDrukarki) {
    // a field value with ESC, CR LF, form feed, DEL and C1 controls: only its text is printed
    EXPECT_EQ(LiniaDoEscP("a\x1b@b\r\nc\x0c\x7f"
                          "d\u0085\u009be"),
              "a@bcde");
    // code page 1250 characters that sit where ESC/P sees control codes print as look-alikes
    EXPECT_EQ(LiniaDoEscP("„x” – ›y‹ … € Šš Žž"), "\"x\" - >y< ... E Ss Zz");
    // characters the code page cannot hold
    EXPECT_EQ(LiniaDoEscP("π→"), "??");
    // the rest of code page 1250 goes as its own byte
    EXPECT_EQ(LiniaDoEscP("§°ü"), B({0xA7, 0xB0, 0xFC}));
    // no character at all gives a byte below 0x20, DEL, or 0x80-0x9F
    for (char32_t z = 0; z < 0x3000; ++z) {
        for (unsigned char b : BajtyZnakuIglowej(z)) {
            EXPECT_TRUE(b >= 0x20 && b != 0x7F && (b < 0x80 || b >= 0xA0)) << static_cast<int>(z);
        }
    }
}

} // namespace
