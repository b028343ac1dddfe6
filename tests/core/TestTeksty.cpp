/*
 * Checks the core text helpers against fixed results. The helpers cover cutting, padding and
 * trimming of UTF-8 text by character count, a sort key of two digits per character, and reading
 * NIP, identity card and PESEL numbers into integer keys. They also capitalise the first letter,
 * split an item description into four lines and strip Polish diacritics. Each case pairs one input
 * with its exact output, so any change to a helper's rules fails here.
 */
#include "core/Teksty.h"

#include <gtest/gtest.h>

using namespace kredana;

TEST(Teksty, LiczenieZnakow) {
    // Counts are in characters, not bytes: Łódź is 4 characters though its UTF-8 form is longer.
    EXPECT_EQ(IloscZnakow("Łódź"), 4u);
    EXPECT_EQ(IloscZnakow(""), 0u);
    EXPECT_EQ(UtnijDoZnakow("Żółć gęślą", 4), "Żółć");
    EXPECT_EQ(UtnijDoZnakow("ab", 5), "ab");
    // The start is a 0-based character index: from z,a,ż,ó,ł,ć, index 2 and length 3 give żół, and
    // a start past the end gives an empty string.
    EXPECT_EQ(PodtekstZnakow("zażółć", 2, 3), "żół");
    EXPECT_EQ(PodtekstZnakow("ab", 5, 1), "");
    // Padding appends blanks, or the given character on the left, up to the count, and never
    // shortens a longer text.
    EXPECT_EQ(UzupelnijDoZnakow("Łą", 4), "Łą  ");
    EXPECT_EQ(UzupelnijZLewejDoZnakow("ś", 3, U'·'), "··ś");
    EXPECT_EQ(UzupelnijDoZnakow("abcdef", 3), "abcdef");
    EXPECT_EQ(Przytnij(" \t\r\nab c\r\n "), "ab c");
    EXPECT_EQ(PrzytnijLewo("  a "), "a ");
    EXPECT_EQ(PrzytnijPrawo("  a "), "  a");
}

TEST(Teksty, KluczSortowania) {
    // Each kept character becomes two digits: digits are 00–09, and letters start at 10 in Polish
    // order, each diacritic letter right after its base (a 10, ą 11, b 12). So Ł 25, ó 30, d 15, ź
    // 43, the blank is dropped and 2 is 02.
    EXPECT_EQ(KluczSortowania("Łódź 2"), "2530154302");
    EXPECT_EQ(KluczSortowania("ab"), "1012");
    EXPECT_EQ(KluczSortowania("AB"), "1012");
    EXPECT_EQ(KluczSortowania("ĄĆĘŁŃÓŚŹŻ"), KluczSortowania("ąćęłńóśźż"));
    EXPECT_EQ(KluczSortowania("ąćęłńóśźż"), "111417252830354344");
    EXPECT_EQ(KluczSortowania("Qu-x, vw 09"), "3237403839"
                                              "0009");
    EXPECT_EQ(KluczSortowania(""), "");
    EXPECT_EQ(KluczSortowania(" -.,!é"), ""); // other accented letters are left out
    // Polish alphabetical order: Az < Ąb < B, and Ż after Ź after Z.
    EXPECT_LT(KluczSortowania("Az"), KluczSortowania("Ąb"));
    EXPECT_LT(KluczSortowania("Ąb"), KluczSortowania("B"));
    EXPECT_LT(KluczSortowania("Zz"), KluczSortowania("Źa"));
    EXPECT_LT(KluczSortowania("Źz"), KluczSortowania("Ża"));
    EXPECT_LT(KluczSortowania("9"), KluczSortowania("a"));
}

TEST(Teksty, NIP) {
    struct Przypadek {
        const char* tekst;
        bool wynik;
        std::int64_t klucz;
    };
    // A valid NIP is ten digits with optional dashes. Blanks, a wrong length, letters, a sign or
    // all zeros fail, and the key drops a leading zero.
    const Przypadek przypadki[] = {
        {"1234567890", true, 1234567890}, {"123-456-78-90", true, 1234567890},
        {"0123456789", true, 123456789},  {"123 456 78 90", false, 0},
        {"0000000000", false, 0},         {"123456789", false, 0},
        {"12345678901", false, 0},        {"12345678a0", false, 0},
        {"+123456789", false, 0},
    };
    for (const auto& p : przypadki) {
        // Starting at 99 shows that a failure writes 0 to the key rather than leaving it.
        std::int64_t klucz = 99;
        EXPECT_EQ(NIPZTekstu(p.tekst, klucz), p.wynik) << p.tekst;
        EXPECT_EQ(klucz, p.klucz) << p.tekst;
    }
}

TEST(Teksty, NrDowodu) {
    struct Przypadek {
        const char* tekst;
        bool wynik;
        std::int64_t klucz;
    };
    // The key is the ASCII codes of the upper-case letters followed by the digits: A 65, B 66, C
    // 67, then 123456. Case and blanks are ignored, and non-ASCII letters fail.
    const Przypadek przypadki[] = {
        {"ABC 123456", true, 656667123456},
        {"abc123456", true, 656667123456},
        {" aBc 12 34 56 ", true, 656667123456},
        {"ZZZ000000", true, 909090000000},
        {"A1C123456", false, 0},
        {"ŁBC123456", false, 0},
        {"ABC12345", false, 0},
        {"ABC1234567", false, 0},
        {"ABC12345X", false, 0},
        {"ABC\t123456", false, 0}, // only blanks are removed
    };
    for (const auto& p : przypadki) {
        std::int64_t klucz = 99;
        EXPECT_EQ(NrDowoduZTekstu(p.tekst, klucz), p.wynik) << p.tekst;
        EXPECT_EQ(klucz, p.klucz) << p.tekst;
    }
}

TEST(Teksty, PESEL) {
    std::int64_t klucz = 99;
    // Exactly eleven digits pass with no trimming. All zeros, a short text or a sign fail and set
    // the key to 0.
    EXPECT_TRUE(PESELZTekstu("44051401359", klucz));
    EXPECT_EQ(klucz, 44051401359);
    EXPECT_FALSE(PESELZTekstu("44051401359 ", klucz));
    EXPECT_EQ(klucz, 0);
    EXPECT_FALSE(PESELZTekstu(" 4405140135", klucz));
    EXPECT_FALSE(PESELZTekstu("00000000000", klucz));
    EXPECT_FALSE(PESELZTekstu("4405140135", klucz));
    EXPECT_FALSE(PESELZTekstu("-4405140135", klucz));
}

TEST(Teksty, DuzaPierwszaLitera) {
    EXPECT_EQ(DuzaPierwszaLitera("kowalski"), "Kowalski");
    // Only the first character is raised, Polish letters included; a leading blank or a non-Polish
    // accented letter leaves the text unchanged.
    EXPECT_EQ(DuzaPierwszaLitera("łódzka"), "Łódzka");
    EXPECT_EQ(DuzaPierwszaLitera("żółta ąę"), "Żółta ąę");
    EXPECT_EQ(DuzaPierwszaLitera("Żółta"), "Żółta");
    EXPECT_EQ(DuzaPierwszaLitera(" nowak"), " nowak");
    EXPECT_EQ(DuzaPierwszaLitera("é"), "é");
    EXPECT_EQ(DuzaPierwszaLitera(""), "");
}

TEST(Teksty, PodzielOpisPrzedmiotu) {
    const std::string piecdziesiat = "Łańcuszek złoty próba 585 długość 50 cm zapięcie ok";
    ASSERT_EQ(IloscZnakow(piecdziesiat), 51u);
    struct Przypadek {
        std::string opis;
        const char* l1;
        const char* l2;
        const char* l3;
        const char* l4;
    };
    // Blank or empty input leaves all four outputs untouched. Lines split at CRLF, outputs past
    // the lines present keep their old values, and the fourth takes the rest with its CRLFs. The
    // last piece is trimmed, earlier ones keep blanks, and each is cut to 35 characters.
    const Przypadek przypadki[] = {
        {"   ", "1", "2", "3", "4"},
        {"", "1", "2", "3", "4"},
        {piecdziesiat, "Łańcuszek złoty próba 585 długość 5", "2", "3", "4"},
        {"  pierścionek  ", "pierścionek", "2", "3", "4"},
        {" a \r\n b ", " a ", "b", "3", "4"},
        {"a\r\nb\r\n c \r\n", "a", "b", " c ", ""},
        {"a\r\nb\r\nc\r\nd\r\ne ", "a", "b", "c", "d\r\ne"},
        {"a\r\n\r\nc\r\n" + piecdziesiat, "a", "", "c", "Łańcuszek złoty próba 585 długość 5"},
    };
    for (const auto& p : przypadki) {
        std::string l1 = "1", l2 = "2", l3 = "3", l4 = "4";
        PodzielOpisPrzedmiotu(p.opis, l1, l2, l3, l4);
        EXPECT_EQ(l1, p.l1) << p.opis;
        EXPECT_EQ(l2, p.l2) << p.opis;
        EXPECT_EQ(l3, p.l3) << p.opis;
        EXPECT_EQ(l4, p.l4) << p.opis;
    }
}

TEST(Teksty, UsunPolskieZnaki) {
    EXPECT_EQ(UsunPolskieZnaki("Zażółć gęślą jaźń"), "Zazolc gesla jazn");
    // Only the Polish diacritic letters map to their base letters; other accented letters and
    // symbols pass through.
    EXPECT_EQ(UsunPolskieZnaki("ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż"), "ACELNOSZZ acelnoszz");
    EXPECT_EQ(UsunPolskieZnaki("é ü €"), "é ü €");
}
