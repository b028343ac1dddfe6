/*
 * Checks the plain-text pieces shared by report print-outs: the header with the report name and
 * its day or range, the point's address lines, the cashier footer, the print title made from typed
 * text, and the print parameters. Each helper appends lines to a vector of strings, and the tests
 * compare the whole vector.
 */
#include "core/Daty.h"
#include "printing/NaglowekRaportu.h"
#include "reports/WydrukRaportu.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

const int kDzien = NumerDnia(2024, 6, 10);

TEST(NaglowekRaportu, JedenDzienIOkresZLiniamiPunktu) {
    std::vector<std::string> dzien;
    // The point lines lose their mark-up and outer spaces, the empty third line is dropped, and
    // one empty line closes the block.
    DodajNaglowekRaportu(dzien, "ODKUP", kDzien, kDzien, {"[[B]]Lombard[[B0]]", "  ul. Długa 1 ", ""});
    EXPECT_EQ(dzien, (std::vector<std::string>{">>  RAPORT: [[B]]ODKUP[[B0]] <<",
                                               ">>  W DNIU: [[B]]2024-06-10[[B0]]", "", ">>  Lombard",
                                               ">>  ul. Długa 1", ""}));

    std::vector<std::string> okres;
    // kDzien - 9 is 2024-06-01, so this is a range header; RAPORT gets two more spaces so its
    // colon lines up under the longer W DNIACH.
    DodajNaglowekRaportu(okres, "ZAWARTE UMOWY", kDzien - 9, kDzien, {});
    EXPECT_EQ(okres, (std::vector<std::string>{">>    RAPORT: [[B]]ZAWARTE UMOWY[[B0]] <<",
                                               ">>  W DNIACH: [[B]]2024-06-01  -  2024-06-10[[B0]]", ""}));

    // Blank lines only: no ">>  " lines, the empty line after the block stays.
    std::vector<std::string> puste;
    DodajLiniePunktu(puste, {"  ", "[[B]][[B0]]"});
    EXPECT_EQ(puste, (std::vector<std::string>{""}));
}

TEST(NaglowekRaportu, StopkaTylkoZNazwiskiem) {
    std::vector<std::string> z;
    DodajStopkeRaportu(z, "  Anna [[B]]Nowak ");
    // The name is trimmed, and the [[ of its mark-up becomes ([ so it reaches the footer as plain
    // text.
    EXPECT_EQ(z, (std::vector<std::string>{"", "Raport wydrukował: Anna ([B]]Nowak"}));
    std::vector<std::string> bez;
    DodajStopkeRaportu(bez, "   ");
    EXPECT_TRUE(bez.empty());
}

TEST(WydrukRaportu, TytulZWpisanegoTekstuBezZnakowSterujacychIUkosnika) {
    const std::pair<std::string, std::string> przypadki[] = {
        {"Raport Zawarte Umowy", "Raport Zawarte Umowy"},
        {"Umowy 2024/06", "Umowy 202406"},
        {"a\tb\r\nc\x7f"
         "d",
         "abcd"},
        {"x\xC2\x85y", "xy"},
        {"Żółw ../../etc", "Żółw ....etc"},
    };
    for (const auto& [wpisany, tytul] : przypadki) {
        // Tabs, line ends, the delete character, a control character encoded in two bytes and
        // slashes all vanish, while Polish letters and dots stay.
        EXPECT_EQ(TytulWydrukuZTekstu(wpisany), tytul) << wpisany;
    }
}

TEST(WydrukRaportu, ParametryWydruku) {
    const TParametryWydruku p = ParametryWydrukuRaportu("Raport Odkup", kCzcionkiRaportuZdarzen);
    EXPECT_EQ(p.Title, "Raport Odkup");
    EXPECT_EQ(p.FontA4, 7);
    EXPECT_EQ(p.FontA5, 5);
    EXPECT_EQ(p.Pitch, 20);
    EXPECT_FALSE(p.TwoUp);
    EXPECT_TRUE(p.Spacing8);
    EXPECT_TRUE(p.PageNumbers);
}

} // namespace
