/*
 * Checks the item-description helpers: putting a phrase into a fixed four-line description,
 * counting free characters, writing the weight text for each item kind, and swapping the used-item
 * prefix and joining the lines for saving. Each table case copies its lines, calls the helper, and
 * compares both the lines and the returned cursor.
 */
#include "contracts/OpisPrzedmiotu.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

// A line holds at most 35 characters, so k30 leaves room for exactly five more and k35 leaves
// none; the overflow cases are built from these two lengths.
const std::string k30 = "abcdefghijklmnopqrstuvwxyz0123";      // 30 characters
const std::string k35 = "abcdefghijklmnopqrstuvwxyz012345678"; // 35 characters

TEST(OpisPrzedmiotu, WstawianieFraz) {
    struct Przypadek {
        const char* opis;
        TLinieOpisu przed;
        int linia, kursor, zaznaczenie;
        std::string fraza;
        TLinieOpisu po;
        int liniaKursora, pozycja;
    };
    // Overflow trace: k30 plus the 13-character phrase is 43 characters. The first line keeps 5 of
    // them and the remaining 8 go to the front of the next line, so the cursor ends there at 8. A
    // cursor landing exactly on 35 moves to the next line at 0. On the fourth line the excess is
    // dropped and the cursor is capped at 35. Lines made only of spaces and commas are emptied,
    // even without focus.
    const Przypadek przypadki[] = {
        {"pusta linia", {"", "", "", ""}, 0, 0, 0, "Pierścionek, ", {"Pierścionek, ", "", "", ""}, 0, 13},
        {"całość zaznaczona", {"stare", "", "", ""}, 1 - 1, 0, 5, "Kolia, ", {"Kolia, ", "", "", ""}, 0, 7},
        {"część zaznaczona", {"ab XX cd", "", "", ""}, 0, 3, 2, "OCZKA", {"ab OCZKA cd", "", "", ""}, 0, 8},
        {"w środku", {"abcd", "x", "", ""}, 0, 2, 0, "IMEI: ", {"abIMEI: cd", "x", "", ""}, 0, 8},
        {"przelewa się do linii 2",
         {k30, "reszta", "", ""},
         0,
         30,
         0,
         "Pierścionek, ",
         {k30 + "Pierś", "cionek, reszta", "", ""},
         1,
         8},
        {"kursor dokładnie na 35", {k30, "", "", ""}, 0, 30, 0, "OCZKA", {k30 + "OCZKA", "", "", ""}, 1, 0},
        {"kaskada przez trzy linie",
         {"", k35, k35, "x"},
         1,
         35,
         0,
         "Sygnet, ",
         {"", k35, "Sygnet, " + k35.substr(0, 27), k35.substr(27) + "x"},
         2,
         8},
        {"linia 4 pełna: reszta ginie", {"", "", "", k35}, 3, 35, 0, "Laptop, ", {"", "", "", k35}, 3, 35},
        {"linia 4: kursor najwyżej 35",
         {"", "", "", k30},
         3,
         30,
         0,
         "Laptop, ",
         {"", "", "", k30 + "Lapto"},
         3,
         35},
        {"sprzątanie: przecinek i odstępy",
         {" , ", "", "   ", ",a"},
         1,
         0,
         0,
         "Rower, ",
         {"", "Rower, ", "", ",a"},
         1,
         7},
        {"bez fokusu tylko sprzątanie", {",", "a", "", ""}, -1, 0, 0, "Rower, ", {"", "a", "", ""}, -1, 0},
    };
    // Each case works on a copy because the helper changes the lines in place. Pozycja is compared
    // only while some line keeps focus.
    for (const auto& p : przypadki) {
        TLinieOpisu linie = p.przed;
        const TKursorOpisu c = WstawTekstOpisu(linie, p.linia, p.kursor, p.zaznaczenie, p.fraza);
        EXPECT_EQ(linie, p.po) << p.opis;
        EXPECT_EQ(c.Linia, p.liniaKursora) << p.opis;
        if (c.Linia >= 0) {
            EXPECT_EQ(c.Pozycja, p.pozycja) << p.opis;
        }
    }
}

TEST(OpisPrzedmiotu, LicznikiIMasa) {
    // Free room is 35 minus the length in characters and never drops below zero, as the
    // 36-character line shows.
    EXPECT_EQ(WolneZnakiLinii(""), 35);
    EXPECT_EQ(WolneZnakiLinii("Łańcuszek, "), 24); // characters, not bytes
    EXPECT_EQ(WolneZnakiLinii(k35 + "x"), 0);
    // Masses are millionths of a gram printed with two decimals: 12'500'000 gives 12.50, and
    // 1'005'000 rounds up to 1.01. Only the metal kinds add a unit or a suffix.
    EXPECT_EQ(TekstMasy(12'500'000, TRodzajPrzedmiotu::Zloto), "12.50g/14k_ZŁ");
    EXPECT_EQ(TekstMasy(12'500'000, TRodzajPrzedmiotu::Srebro), "12.50g - SREBRO");
    EXPECT_EQ(TekstMasy(1'005'000, TRodzajPrzedmiotu::InnyMetal), "1.01g");
    EXPECT_EQ(TekstMasy(3'000'000, TRodzajPrzedmiotu::Telefon), "3.00");
    EXPECT_EQ(TekstMasy(3'000'000, TRodzajPrzedmiotu::Nieznany), "3.00");
}

TEST(OpisPrzedmiotu, PrefiksUzywanegoIZamiana) {
    EXPECT_EQ(PrefiksPrzedmiotuUzywanego(TRodzajPrzedmiotu::Srebro), "Wyrób jubilerski używany: ");
    EXPECT_EQ(PrefiksPrzedmiotuUzywanego(TRodzajPrzedmiotu::Narzedzia), "Towar używany: ");
    EXPECT_EQ(PrefiksPrzedmiotuUzywanego(TRodzajPrzedmiotu::Nieznany), "");
    struct Przypadek {
        std::string przed;
        TRodzajPrzedmiotu rodzaj;
        std::string po;
    };
    // The swap keeps the 35-character limit: the jewellery prefix takes 26 characters, so only 9
    // of the item word remain. A blank line gets the bare prefix.
    const Przypadek przypadki[] = {
        {"Wyrób jubilerski używany: Nokia", TRodzajPrzedmiotu::Telefon, "Towar używany: Nokia"},
        {"   ", TRodzajPrzedmiotu::Telefon, "Towar używany: "},
        {"Nokia 3310", TRodzajPrzedmiotu::Telefon, "Nokia 3310"},
        {"Towar używany: pierścionek złoty", TRodzajPrzedmiotu::Zloto, "Wyrób jubilerski używany: pierścion"},
        {"towar używany", TRodzajPrzedmiotu::Zloto, "towar używany"}, // case-sensitive
        {"", TRodzajPrzedmiotu::Nieznany, ""},
    };
    for (const auto& p : przypadki) {
        std::string linia = p.przed;
        ZamienPrefiksOpisu(linia, p.rodzaj);
        EXPECT_EQ(linia, p.po) << p.przed;
    }
}

TEST(OpisPrzedmiotu, ZapisanyOpis) {
    // Lines are trimmed and joined with CRLF, keeping trailing empty lines. A wholly blank
    // description gives an empty text, and a long last line is cut to 35 characters.
    EXPECT_EQ(ZlaczOpis({" ", "", "  ", ""}), "");
    EXPECT_EQ(ZlaczOpis({"  Pierścionek ", "", "", ""}), "Pierścionek\r\n\r\n\r\n");
    EXPECT_EQ(ZlaczOpis({"a", "b", "c", k35 + "xyz"}), "a\r\nb\r\nc\r\n" + k35);
    EXPECT_EQ(FrazyOpisu().size(), 50u);
}

} // namespace
