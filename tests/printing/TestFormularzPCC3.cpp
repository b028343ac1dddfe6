/*
 * Tests the PCC3 declaration path: CzytajDeklaracjePCC3 turns the bytes of an ini-style file into
 * a map of box key to value, or refuses with a reason and an empty map. UkladPCC3 and RamkiPCC3
 * give the box and frame grid that the layout test checks for overlap. WierszePolaPCC3 turns one
 * value into the lines its box prints. UlozFormularzPCC3 places those lines on pages. The
 * full-declaration tests share the pairs from DeklaracjaPCC3Testowa, either written as a file with
 * PlikPCC3 or passed straight in as a map.
 */
#include "core/StronaKodowa.h"
#include "core/Teksty.h"
#include "printing/FormularzPCC3Uklad.h"
#include "tests/printing/TestFormularzPCC3Dane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace kredana;

namespace {

// Finds a box's layout entry by its key, reporting the key as a non-fatal test failure when no box
// has it.
const TPolePCC3& Pole(std::string_view klucz) {
    const auto uklad = UkladPCC3();
    const auto p =
        std::find_if(uklad.begin(), uklad.end(), [&](const TPolePCC3& x) { return x.Klucz == klucz; });
    EXPECT_NE(p, uklad.end()) << klucz;
    return *p;
}

// One read case. On success, Klucz names the key whose value must equal Wartosc. On refusal, Klucz
// is a word that must appear in the returned reason.
struct TPrzypadekOdczytu {
    const char* Opis;
    std::string Bajty;
    bool Wynik;
    std::string Klucz; // read: this key's value; refused: a word of the reason
    std::string Wartosc;
};

TEST(FormularzPCC3, CzytaniePliku) {
    const TPrzypadekOdczytu przypadki[] = {
        {"code page 1250 to UTF-8", NaCP1250("[PCC3]\r\n9=ŻÓŁĆ, UR. 01-01-1970\r\n"), true, "9",
         "ŻÓŁĆ, UR. 01-01-1970"},
        {"bare LF, last line without end", "[PCC3]\n1=123\n4=05-03-2026", true, "4", "05-03-2026"},
        {"blanks around key and value, comment", "; deklaracja\r\n[ pcc3 ]\r\n 27 =  1 001.00 \r\n", true,
         "27", "1 001.00"},
        {"empty value", "[PCC3]\r\n17=\r\n", true, "17", ""},
        {"a control character left in a value",
         "[PCC3]\r\n5=A\tB\x01"
         "C\r\n",
         true, "5", "A B C"},
        {"another section ignored", "[Inne]\r\nx=1\r\n[PCC3]\r\n1=2\r\n[Dalej]\r\n1=3\r\n", true, "1", "2"},
        {"'=' inside a value", "[PCC3]\r\n10=A=B\r\n", true, "10", "A=B"},
        {"empty file", "", false, "[PCC3]", ""},
        {"no section", "1=2\r\n", false, "[PCC3]", ""},
        {"only another section", "[PCC]\r\n1=2\r\n", false, "[PCC3]", ""},
        {"line without '='", "[PCC3]\r\n1=2\r\nXYZ\r\n", false, "wiersz 3", ""},
        {"unknown box", "[PCC3]\r\n77=1\r\n", false, "77", ""},
        {"box twice", "[PCC3]\r\n1=2\r\n1=3\r\n", false, "powtórzone", ""},
        {"section twice", "[PCC3]\r\n1=2\r\n[PCC3]\r\n", false, "powtórzona", ""},
        {"unclosed section", "[PCC3\r\n1=2\r\n", false, "niedomknięta", ""},
        {"binary garbage", std::string("\x00\xff[\x01=", 5), false, "[PCC3]", ""},
    };
    // A refusal must also leave the map empty, so a file rejected halfway, as in "box twice",
    // yields no partial declaration.
    for (const auto& p : przypadki) {
        TDeklaracjaPCC3 d;
        std::string opis;
        EXPECT_EQ(CzytajDeklaracjePCC3(p.Bajty, d, &opis), p.Wynik) << p.Opis << ": " << opis;
        if (p.Wynik) {
            ASSERT_TRUE(d.contains(p.Klucz)) << p.Opis;
            EXPECT_EQ(d.at(p.Klucz), p.Wartosc) << p.Opis;
        } else {
            EXPECT_NE(opis.find(p.Klucz), std::string::npos) << p.Opis << ": " << opis;
            EXPECT_TRUE(d.empty()) << p.Opis;
        }
    }
}

// Round trip of every box, including the empty ones, through code page 1250 and CR LF. Equal sizes
// show the reader neither drops nor adds keys.
TEST(FormularzPCC3, CalyPlikDeklaracji) {
    const auto pary = DeklaracjaPCC3Testowa();
    TDeklaracjaPCC3 d;
    std::string opis;
    ASSERT_TRUE(CzytajDeklaracjePCC3(PlikPCC3(pary), d, &opis)) << opis;
    ASSERT_EQ(d.size(), pary.size());
    for (const auto& [k, w] : pary) {
        EXPECT_EQ(d.at(k), w) << k;
    }
}

// Every key has one place: inside the page, with a caption that is never
// cut; framed boxes never overlap; every check box sits on an inner line of
// one group frame, clear of its caption and of the other check boxes.
TEST(FormularzPCC3, UkladBezKolizji) {
    // insert().second is false for a key already seen, which catches a box placed twice.
    std::set<std::string_view> klucze;
    const auto uklad = UkladPCC3();
    for (const auto& p : uklad) {
        EXPECT_TRUE(klucze.insert(p.Klucz).second) << p.Klucz;
        EXPECT_TRUE(p.Strona >= 1 && p.Strona <= kStronyPCC3) << p.Klucz;
        EXPECT_TRUE(p.Kolumna >= 0 && p.Kolumna + p.Szerokosc <= kKolumnyPCC3) << p.Klucz;
        // A box may start no higher than row 2, and its bottom edge must end below kWierszePCC3 -
        // 1.
        EXPECT_TRUE(p.Wiersz >= 2 && p.Wiersz + p.Wysokosc < kWierszePCC3 - 1) << p.Klucz;
        if (p.Rodzaj == TRodzajPolaPCC3::Znacznik) {
            EXPECT_EQ(p.Wysokosc, 1) << p.Klucz;
            // A check box's width must exceed its caption's character count by at least four.
            EXPECT_GE(static_cast<std::size_t>(p.Szerokosc), 4 + IloscZnakow(p.Podpis)) << p.Klucz;
            int ramki = 0;
            for (const auto& r : RamkiPCC3()) {
                // Counts group frames, not header frames, that hold the check box strictly inside:
                // below the frame's caption line (row > Wiersz + 1), above its bottom row, and
                // clear of its left and right columns. Exactly one must match.
                ramki += !r.Naglowek && r.Strona == p.Strona && p.Wiersz > r.Wiersz + 1 &&
                         p.Wiersz < r.Wiersz + r.Wysokosc && p.Kolumna > r.Kolumna &&
                         p.Kolumna + p.Szerokosc < r.Kolumna + r.Szerokosc;
            }
            EXPECT_EQ(ramki, 1) << p.Klucz;
        } else {
            // A framed box needs at least three rows. Its key, two more characters and its caption
            // must fit within the width less its two border columns. For example, key "27" with a
            // 10-character caption needs 2 + 2 + 10 = 14 ≤ width - 2, so width ≥ 16.
            EXPECT_GE(p.Wysokosc, 3) << p.Klucz;
            EXPECT_LE(IloscZnakow(p.Klucz) + 2 + IloscZnakow(p.Podpis),
                      static_cast<std::size_t>(p.Szerokosc - 2))
                << p.Klucz;
        }
    }
    for (const auto& r : RamkiPCC3()) {
        // Every frame caption fits between the frame's two border columns.
        EXPECT_LE(IloscZnakow(r.Podpis), static_cast<std::size_t>(r.Szerokosc - 2)) << r.Podpis;
    }
    // Inner cells of framed boxes and group frames, and check box lines.
    struct TObszar {
        std::string_view Nazwa;
        int Strona, K0, W0, K1, W1; // inclusive
    };
    std::vector<TObszar> obszary;
    for (const auto& p : uklad) {
        if (p.Rodzaj == TRodzajPolaPCC3::Znacznik) {
            obszary.push_back(
                {p.Klucz, p.Strona, p.Kolumna, p.Wiersz, p.Kolumna + p.Szerokosc - 1, p.Wiersz});
        } else {
            // A framed box's area starts one cell right of its left column and one row below its
            // top row. A neighbour whose left column is this box's right column therefore shares
            // that column without counting as an overlap.
            obszary.push_back({p.Klucz, p.Strona, p.Kolumna + 1, p.Wiersz + 1, p.Kolumna + p.Szerokosc - 1,
                               p.Wiersz + p.Wysokosc - 1});
        }
    }
    // Header frames claim their whole inner area. Group frames claim only their caption line, so
    // the check boxes below them are tested against each other and other boxes but not against the
    // frame.
    for (const auto& r : RamkiPCC3()) {
        // a group frame's own area is its caption line; its check boxes lie below
        obszary.push_back({r.Podpis, r.Strona, r.Kolumna + 1, r.Wiersz + 1, r.Kolumna + r.Szerokosc - 1,
                           r.Naglowek ? r.Wiersz + r.Wysokosc - 1 : r.Wiersz + 1});
    }
    // Each pair is tested once. Two rectangles collide only on the same page when both their
    // column ranges and their row ranges intersect.
    for (std::size_t i = 0; i < obszary.size(); ++i) {
        for (std::size_t j = i + 1; j < obszary.size(); ++j) {
            const auto& a = obszary[i];
            const auto& b = obszary[j];
            const bool zachodza =
                a.Strona == b.Strona && a.K0 <= b.K1 && b.K0 <= a.K1 && a.W0 <= b.W1 && b.W0 <= a.W1;
            EXPECT_FALSE(zachodza) << a.Nazwa << " / " << b.Nazwa;
        }
    }
}

struct TPrzypadekPola {
    const char* Klucz;
    std::string Wartosc;
    std::vector<std::string> Wiersze;
};

// The expected lines pin several rules. A check box shows "X" only for "1". A plain amount has its
// "." before the grosze turned into ",", while "1.2.3" and "ok. 5.00" stay as they are. "[ENTER]"
// splits lines in box 24 only. A text is broken at blanks. A value too long for its box ends in
// "…": 200 A's in box 5 give 97 characters, then 96 characters and "…".
TEST(FormularzPCC3, WartosciPol) {
    const std::string dlugie(200, 'A');
    const TPrzypadekPola przypadki[] = {
        {"6.1", "1", {"X"}},
        {"6.1", "0", {""}},
        {"6.1", "", {""}},
        {"6.1", "11", {""}},
        {"27", "12 346.00", {"12 346,00"}},
        {"27", "1 234 567.00", {"1 234 567,00"}},
        {"28", "-3.00", {"-3,00"}},
        {"28", "0.00", {"0,00"}},
        {"28", "", {""}},
        {"28", "1.2.3", {"1.2.3"}},
        {"28", "ok. 5.00", {"ok. 5.00"}},
        {"24",
         "UMOWA NR: 1/2026, KUPNO PRZEDMIOTU(ÓW):[ENTER]PIERŚCIONEK[ENTER]ZEGAREK",
         {"UMOWA NR: 1/2026, KUPNO PRZEDMIOTU(ÓW):", "PIERŚCIONEK", "ZEGAREK"}},
        {"24", "UMOWA NR: 1/2026, KUPNO PRZEDMIOTU(ÓW):", {"UMOWA NR: 1/2026, KUPNO PRZEDMIOTU(ÓW):"}},
        // a text keeps "[ENTER]" as it stands
        {"9", "A[ENTER]B", {"A[ENTER]B"}},
        {"17", "", {""}},
        // broken between words, a word longer than a line inside it
        {"5",
         std::string(50, 'A') + "  " + std::string(50, 'B'),
         {std::string(50, 'A'), std::string(50, 'B')}},
        {"16", "123456789012345", {"1234567890…"}},
        {"17", "31-147 KRAKÓW", {"31-147…"}},
        {"5", dlugie, {dlugie.substr(0, 97), dlugie.substr(97, 96) + "…"}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(WierszePolaPCC3(Pole(p.Klucz), p.Wartosc), p.Wiersze) << p.Klucz << " = " << p.Wartosc;
    }
    // the description box takes the header and eight lines of 97 characters
    std::string opis = "UMOWA NR: 1/2026, KUPNO PRZEDMIOTU(ÓW):";
    // The header plus eight 97-character lines make nine lines and fit exactly. One more line
    // shortens the ninth to 96 characters plus "…".
    for (int i = 0; i < 8; ++i) {
        opis += "[ENTER]" + std::string(97, 'x');
    }
    const auto wiersze = WierszePolaPCC3(Pole("24"), opis);
    ASSERT_EQ(wiersze.size(), 9u);
    EXPECT_EQ(wiersze.back(), std::string(97, 'x'));
    EXPECT_EQ(WierszePolaPCC3(Pole("24"), opis + "[ENTER]y").back(), std::string(96, 'x') + "…");
}

// The pages of a whole declaration: each box's number and value on its own
// page, every text inside the page.
TEST(FormularzPCC3, StronyDeklaracji) {
    const auto pary = DeklaracjaPCC3Testowa();
    TDeklaracjaPCC3 d(pary.begin(), pary.end());
    TMetrykaStrony m;
    m.SzerokoscStrony = 1240;
    m.WysokoscStrony = 1754;
    m.SzerokoscZnaku = 10;
    m.WysokoscZnaku = 17;
    // With this metric (1240 by 1754 pixels, 10 by 17 pixels per character) the form takes two
    // pages.
    const auto strony = UlozFormularzPCC3(d, m);
    ASSERT_EQ(strony.size(), 2u);
    for (const auto& p : UkladPCC3()) {
        const auto& tekst = strony[static_cast<std::size_t>(p.Strona - 1)].Tekst;
        // Each line of each box appears exactly once as "key: line" on its own page.
        for (const auto& w : WierszePolaPCC3(p, d.at(std::string(p.Klucz)))) {
            EXPECT_EQ(std::count(tekst.begin(), tekst.end(), std::string(p.Klucz) + ": " + w), 1)
                << p.Klucz << ": " << w;
        }
        // 2 - Strona gives the other page's index: page 1 gives index 1, page 2 gives index 0.
        const auto& inna = strony[static_cast<std::size_t>(2 - p.Strona)].Tekst;
        EXPECT_TRUE(std::none_of(inna.begin(), inna.end(), [&](const std::string& t) {
            return t.starts_with(std::string(p.Klucz) + ": ");
        })) << p.Klucz;
    }
    // The page footer is the last text entry on each page.
    EXPECT_EQ(strony[0].Tekst.back(), "Strona 1 z 2");
    EXPECT_EQ(strony[1].Tekst.back(), "Strona 2 z 2");
    for (const auto& s : strony) {
        for (const auto& e : s.Elementy) {
            // The right edge is measured as X plus character count times character width, so a
            // text counted in characters, not bytes, must end inside the page.
            EXPECT_GE(e.X, 0);
            EXPECT_LE(e.X + static_cast<int>(IloscZnakow(e.Tekst)) * m.SzerokoscZnaku, m.SzerokoscStrony)
                << e.Tekst;
            EXPECT_GE(e.Y, 0);
            EXPECT_LE(e.Y + m.WysokoscZnaku, m.WysokoscStrony) << e.Tekst;
        }
    }
}

} // namespace
