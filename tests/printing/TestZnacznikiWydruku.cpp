/*
 * Tests the printer mark-up helpers that the printed documents are built from. The checks cover
 * padding or cutting a field to a width counted in characters, with bold and underline wrapped
 * round the text only, and aligning text that already carries markers. They also cover stripping
 * markers, making a user's text unable to form one, and splitting a line into styled segments at
 * their columns. Last, they check the HTML preview that turns those markers into tags.
 */
#include "printing/ZnacznikiWydruku.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace kredana;

namespace {

// One table row: alignment 0 pads right, 3 pads left, 1 and 2 centre. The case table shows this.
struct PrzypadekPola {
    const char* tekst;
    int szerokosc;
    int wyrownanie;
    bool b;
    bool u;
    const char* wynik;
};

// Lets gtest name a failing row by its fields, not by the struct's raw bytes.
void PrintTo(const PrzypadekPola& p, std::ostream* os) {
    *os << '"' << p.tekst << "\" " << p.szerokosc << ' ' << p.wyrownanie << (p.b ? " B" : "")
        << (p.u ? " U" : "");
}

class WyrownajPoleTabela : public ::testing::TestWithParam<PrzypadekPola> {};

TEST_P(WyrownajPoleTabela, Wynik) {
    const auto& p = GetParam();
    // A blank fill. Example: "abc" at width 6 with alignment 1 leaves 3 blanks, 1 before and 2
    // after, giving " abc  ".
    EXPECT_EQ(WyrownajPole(p.tekst, p.szerokosc, p.wyrownanie, p.b, p.u, U' '), p.wynik);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, WyrownajPoleTabela,
                         ::testing::Values(
                             // centring: the odd blank to the right (1) or to the left (2)
                             PrzypadekPola{"abc", 6, 1, false, false, " abc  "},
                             PrzypadekPola{"abc", 6, 2, false, false, "  abc "},
                             PrzypadekPola{"abc", 7, 1, false, false, "  abc  "},
                             PrzypadekPola{"abc", 6, 0, false, false, "abc   "},
                             PrzypadekPola{"abc", 6, 3, false, false, "   abc"},
                             // cutting: the first characters for 0 and 1, the last for 2 and 3
                             PrzypadekPola{"abcdef", 4, 3, false, false, "cdef"},
                             PrzypadekPola{"abcdef", 4, 0, false, false, "abcd"},
                             PrzypadekPola{"abcdef", 4, 1, false, false, "abcd"},
                             PrzypadekPola{"abcdef", 4, 2, false, false, "cdef"},
                             // characters, not bytes
                             PrzypadekPola{"żółć", 6, 0, false, false, "żółć  "},
                             PrzypadekPola{"Łódź-Bałuty", 4, 3, false, false, "łuty"},
                             // the wrap encloses the text, never the fill
                             PrzypadekPola{"ab", 4, 3, true, false, "  [[B]]ab[[B0]]"},
                             PrzypadekPola{"ab", 4, 0, false, true, "[[U]]ab[[U0]]  "},
                             PrzypadekPola{"ab", 5, 1, true, true, " [[B]][[U]]ab[[U0]][[B0]]  "},
                             PrzypadekPola{"abcdef", 3, 0, true, false, "[[B]]abc[[B0]]"},
                             PrzypadekPola{"abc", 3, 0, true, false, "[[B]]abc[[B0]]"},
                             // an unknown alignment leaves a short text as it is
                             PrzypadekPola{"ab", 5, 7, true, false, "ab"},
                             // a width that comes out zero or negative is an empty field
                             PrzypadekPola{"abc", 0, 0, true, false, ""},
                             PrzypadekPola{"abc", -5, 3, false, false, ""},
                             PrzypadekPola{"", 3, 0, false, false, "   "}));

// The fill takes the blanks' place. "7" right-aligned to width 4 needs three, so "0007". The
// two-byte "·" still counts as one character.
TEST(WyrownajPole, ZnakWypelnienia) {
    EXPECT_EQ(WyrownajPole("7", 4, 3, false, false, U'0'), "0007");
    EXPECT_EQ(WyrownajPole("x", 3, 1, false, false, U'·'), "·x·");
}

// Markers have no width. "[[B]]ab[[B0]]" shows 2 characters, so width 4 adds 2 blanks outside the
// markers.
TEST(WyrownajTekst, ZachowujeZnacznikiIMierzyBezNich) {
    EXPECT_EQ(WyrownajTekst("[[B]]ab[[B0]]", 4, 0), "[[B]]ab[[B0]]  ");
    EXPECT_EQ(WyrownajTekst("[[B]]ab[[B0]]", 4, 3), "  [[B]]ab[[B0]]");
    EXPECT_EQ(WyrownajTekst("[[U]]abc[[U0]]", 6, 1), " [[U]]abc[[U0]]  ");
    EXPECT_EQ(WyrownajTekst("   ", 4, 0), "    ");
    EXPECT_EQ(WyrownajTekst("", 3, 3), "   ");
    // too long: cut from the trimmed visible text, the mark-up lost
    EXPECT_EQ(WyrownajTekst("[[B]] abcdef[[B0]]", 4, 0), "abcd");
    // The visible text "ab   x" is cut to its first 3 characters, "ab ", even for alignment 3.
    EXPECT_EQ(WyrownajTekst("[[B]]ab [[B0]]  x", 3, 3), "ab ");
    EXPECT_EQ(WyrownajTekst("abc", 0, 0), "");
    EXPECT_EQ(WyrownajTekst("abc", -1, 0), "");
}

// Only B, B0, U and U0 go. PAUSE and NEWPAGE stay unless UsunWszystkieZnaczniki is used.
TEST(UsunZnacznikiWydruku, TylkoStyleWszystkieWystapienia) {
    EXPECT_EQ(UsunZnacznikiWydruku("[[B]]a[[B0]][[U]]b[[U0]][[B]]c[[B0]][[PAUSE]][[NEWPAGE]]"),
              "abc[[PAUSE]][[NEWPAGE]]");
    EXPECT_EQ(UsunWszystkieZnaczniki("[[B]]a[[B0]][[PAUSE]]b[[NEWPAGE]]"), "ab");
    // removing one marker must not glue another into being
    EXPECT_EQ(UsunZnacznikiWydruku("[[[[B]]B]]"), "[[B]]");
}

// Each value loses every "[[" but keeps its byte length, so any width taken from it is unchanged.
TEST(NeutralizujZnaczniki, WartoscUzytkownikaNieStajeSieZnacznikiem) {
    for (const char* wartosc : {"[[B]]Kowalski", "x[[NEWPAGE]]", "[[[B]]]", "[[[[U]]", "[[PAUSE]]"}) {
        const std::string bezpieczna = NeutralizujZnaczniki(wartosc);
        EXPECT_EQ(bezpieczna.find("[["), std::string::npos) << wartosc;
        EXPECT_EQ(bezpieczna.size(), std::string(wartosc).size()) << wartosc;
    }
    // The first bracket of the pair becomes "(". CR, LF and escape become blanks. Single brackets
    // and Polish letters pass through.
    EXPECT_EQ(NeutralizujZnaczniki("[[B]]Jan"), "([B]]Jan");
    EXPECT_EQ(NeutralizujZnaczniki("a\r\nb\x1b"), "a  b ");
    EXPECT_EQ(NeutralizujZnaczniki("Żółć [x]"), "Żółć [x]");
}

// Kolumna counts visible characters before a segment. "ab" is 2, so "cd" starts at 2 and "ef" at
// 4.
TEST(PodzielNaSegmenty, OdcinkiIKolumny) {
    auto s = PodzielNaSegmenty("ab[[B]]cd[[B0]]ef");
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].Tekst, "ab");
    EXPECT_FALSE(s[0].Pogrubienie);
    EXPECT_EQ(s[1].Tekst, "cd");
    EXPECT_TRUE(s[1].Pogrubienie);
    EXPECT_EQ(s[1].Kolumna, 2u);
    EXPECT_EQ(s[2].Tekst, "ef");
    EXPECT_EQ(s[2].Kolumna, 4u);
    EXPECT_FALSE(s[2].Pogrubienie);

    s = PodzielNaSegmenty("[[B]][[U]]Tytuł[[U0]][[B0]] x");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_TRUE(s[0].Pogrubienie && s[0].Podkreslenie);
    // "Tytuł" is five characters but six bytes, so " x" starts at column 5.
    EXPECT_EQ(s[1].Kolumna, 5u);

    // markers inside a segment print as text
    s = PodzielNaSegmenty("[[U]][[B]]ab[[B0]][[U0]]");
    // With underline opened first, the bold markers inside stay text and bold stays off.
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].Tekst, "[[B]]ab[[B0]]");
    EXPECT_TRUE(s[0].Podkreslenie);
    EXPECT_FALSE(s[0].Pogrubienie);

    // an opener without its closer ends the line; a stray closer is text
    EXPECT_TRUE(PodzielNaSegmenty("[[B]]abc").empty());
    // The text before an unclosed opener survives; the rest of the line is dropped.
    s = PodzielNaSegmenty("xy[[U]]abc");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].Tekst, "xy");
    s = PodzielNaSegmenty("a[[B0]]b");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].Tekst, "a[[B0]]b");
}

// Each line is indented 20 blanks. Style markers become <b> and <u>, typed text is HTML-escaped,
// and other markers print as text.
TEST(PodgladHtml, StyleJakoFormatTekstJakoTekst) {
    const std::string html = PodgladHtml({"[[B]][[U]]Umowa[[U0]][[B0]]", "a<b>&[[B]]c", "[[PAUSE]]"});
    EXPECT_NE(html.find("\n\n" + std::string(20, ' ') + "<b><u>Umowa</u></b>\n"), std::string::npos) << html;
    // the user's "<b>" is shown as characters; an unclosed bold ends with its line
    EXPECT_NE(html.find(std::string(20, ' ') + "a&lt;b&gt;&amp;<b>c</b>\n"), std::string::npos) << html;
    EXPECT_NE(html.find("[[PAUSE]]"), std::string::npos);
    EXPECT_EQ(html.find("[[B]]"), std::string::npos);
}

} // namespace
