#include "printing/StronaWydruku.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredana;

namespace {

// A page of 1000 x 540 pixels with 10 x 10 characters: L = 54, 50 lines a page.
TMetrykaStrony Metryka() {
    TMetrykaStrony m;
    m.SzerokoscStrony = 1000;
    m.WysokoscStrony = 540;
    m.SzerokoscZnaku = 10;
    m.WysokoscZnaku = 10;
    m.SzerokoscMyslnika = 10;
    m.WysokoscKreski = 10;
    return m;
}

std::vector<std::string> Linie(int ile) {
    std::vector<std::string> linie;
    for (int i = 1; i <= ile; ++i) {
        linie.push_back("linia " + std::to_string(i));
    }
    return linie;
}

TEST(UlozStrony, NumeracjaStron) {
    auto strony = UlozStrony(Linie(100), Metryka(), false, true);
    ASSERT_EQ(strony.size(), 2u);
    EXPECT_EQ(strony[0].Tekst.back(), "Strona 1 / 2");
    EXPECT_EQ(strony[1].Tekst.back(), "Strona 2 / 2");
    EXPECT_EQ(strony[0].Tekst.size(), 51u);
    EXPECT_EQ(strony[1].Tekst.front(), "linia 51");
    // the footer centred at the bottom
    const auto& stopka = strony[0].Elementy.back();
    EXPECT_EQ(stopka.Y, 530);
    EXPECT_EQ(stopka.X, 500 - 60);

    strony = UlozStrony(Linie(101), Metryka(), false, true);
    ASSERT_EQ(strony.size(), 3u);
    for (const auto& s : strony) {
        EXPECT_TRUE(s.Tekst.back().ends_with(" / 3")) << s.Tekst.back();
    }
}

TEST(UlozStrony, NowaStronaZNumeracjaToPrawdziwaStrona) {
    auto linie = Linie(3);
    linie.push_back("[[NEWPAGE]]");
    linie.push_back("kopia");
    const auto strony = UlozStrony(linie, Metryka(), false, true);
    ASSERT_EQ(strony.size(), 2u);
    EXPECT_EQ(strony[0].Tekst, (std::vector<std::string>{"linia 1", "linia 2", "linia 3", "Strona 1 / 2"}));
    EXPECT_EQ(strony[1].Tekst, (std::vector<std::string>{"kopia", "Strona 2 / 2"}));
    // the new page starts at row 3
    EXPECT_EQ(strony[1].Elementy.front().Y, 30);
}

TEST(UlozStrony, NowaStronaBezNumeracjiTylkoPierwsza) {
    auto linie = Linie(2);
    linie.insert(linie.begin() + 1, "[[NEWPAGE]]");
    linie.push_back("[[NEWPAGE]]");
    const auto strony = UlozStrony(linie, Metryka(), false, false);
    ASSERT_EQ(strony.size(), 2u);
    EXPECT_EQ(strony[0].Tekst, std::vector<std::string>{"linia 1"});
    // a later marker is not interpreted: it prints as text
    EXPECT_EQ(strony[1].Tekst, (std::vector<std::string>{"linia 2", "[[NEWPAGE]]"}));
    EXPECT_EQ(strony[1].Elementy.front().Y, 30);

    // the marker line counts as the first line of the new page: 49 more fit
    linie = {"a", "[[NEWPAGE]]"};
    for (const auto& l : Linie(50)) {
        linie.push_back(l);
    }
    const auto trzy = UlozStrony(linie, Metryka(), false, false);
    ASSERT_EQ(trzy.size(), 3u);
    EXPECT_EQ(trzy[1].Tekst.size(), 49u);
    EXPECT_EQ(trzy[2].Tekst, std::vector<std::string>{"linia 50"});
}

TEST(UlozStrony, WysrodkowanieSegmentyILiniaOderwania) {
    const auto strony = UlozStrony(
        {"ab[[B]]cd[[B0]]ef", "[[B]][[U]]xyz[[U0]][[B0]]", "[[PAUSE]]", "[[B]]bez"}, Metryka(), false, false);
    ASSERT_EQ(strony.size(), 1u);
    const auto& e = strony[0].Elementy;
    // longest line 6 characters: Left = 500 - 30
    ASSERT_GE(e.size(), 4u);
    EXPECT_EQ(e[0].X, 470);
    EXPECT_EQ(e[0].Y, 30);
    EXPECT_EQ(e[1].X, 490);
    EXPECT_TRUE(e[1].Pogrubienie);
    EXPECT_EQ(e[2].X, 510);
    EXPECT_FALSE(e[2].Pogrubienie);
    // bold and underlined: 4 pixels higher
    EXPECT_EQ(e[3].Y, 40 - 4);
    EXPECT_TRUE(e[3].Pogrubienie && e[3].Podkreslenie);
    // the tear line: 1000 / 10 / 3 = 33 dashes from x = 20, 30 apart
    int myslniki = 0;
    for (const auto& el : e) {
        if (el.Tekst == "-" && el.Y == 50) {
            EXPECT_EQ(el.X, 20 + myslniki * 30);
            ++myslniki;
        }
    }
    EXPECT_EQ(myslniki, 33);
    // an opener without its closer draws nothing
    EXPECT_EQ(strony[0].Tekst.back(), "");
}

TEST(UlozStrony, DwieKopieOryginalIKopia) {
    TMetrykaStrony m = Metryka();
    const auto strony = UlozStrony(
        {"[[B]]  ORYGINAŁ  [[B0]]", "[[B]]ORYGINAŁ[[B0]]", "[[PAUSE]]", "[[NEWPAGE]]"}, m, true, true);
    ASSERT_EQ(strony.size(), 1u);
    const auto& e = strony[0].Elementy;
    // block of 12 characters: LeftA = 250 - 60, LeftB = 500 + 190
    EXPECT_EQ(e[0].X, 190);
    EXPECT_EQ(e[0].Y, 10);
    EXPECT_EQ(e[0].Tekst, "  ORYGINAŁ  ");
    EXPECT_EQ(e[1].X, 690);
    EXPECT_EQ(e[1].Tekst, "   KOPIA    ");
    // only the first such segment is changed; markers are not interpreted; no footer
    EXPECT_EQ(e[3].Tekst, "ORYGINAŁ");
    EXPECT_EQ(strony[0].Tekst,
              (std::vector<std::string>{"  ORYGINAŁ  ", "ORYGINAŁ", "[[PAUSE]]", "[[NEWPAGE]]"}));
    // the separator: 540 / 10 / 3 = 18 bars at the middle
    int kreski = 0;
    for (const auto& el : e) {
        kreski += el.Tekst == "|" && el.X == 500 ? 1 : 0;
    }
    EXPECT_EQ(kreski, 18);
}

TEST(UlozStrony, ZaDuzaCzcionkaNieWywracaUkladu) {
    TMetrykaStrony m = Metryka();
    m.WysokoscZnaku = 200; // L = 2: fewer than none a page
    const auto strony = UlozStrony(Linie(3), m, false, true);
    EXPECT_EQ(strony.size(), 3u);
    m = TMetrykaStrony{}; // nothing known at all
    EXPECT_FALSE(UlozStrony(Linie(2), m, false, false).empty());
    EXPECT_EQ(UlozStrony({}, Metryka(), false, true).size(), 1u);
}

} // namespace
