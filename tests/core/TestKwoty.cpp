/*
 * Checks the fixed-point amount helpers: percentage and rounding arithmetic, conversion from long
 * double and from text, formatting, and the VAT and PCC calculations. Every expected value is
 * built with Zl, so each comparison is between integers in millionths of a złoty rather than
 * between floating-point results. Overflow, NaN and unparsable text all show up as -1 in the
 * expectations.
 */
#include "core/Kwoty.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kredana;

namespace {

// Scales a złoty value written as a double to millionths, adding ±0.5 before the truncating cast
// so it rounds half away from zero: Zl(1.01) is 1 009 999.99… + 0.5, truncated to 1 010 000.
constexpr TKwota Zl(double zl) {
    return static_cast<TKwota>(zl * 1'000'000 + (zl < 0 ? -0.5 : 0.5));
}

} // namespace

TEST(Kwoty, ProcentKwotyZaokraglaPolowyOdZera) {
    struct Przypadek {
        TKwota kwota, procent;
        int cyfry;
        TKwota oczekiwana;
    };
    // Each row holds the amount, the rate, the decimal places kept and the expected result. 201 zł
    // at 0.5 % is exactly 1 005 000 millionths, so the integer path can round it up to 1.01.
    const Przypadek przypadki[] = {
        {Zl(201.00), Zl(0.5), 2, Zl(1.01)},   // 1.005 exactly: a double would give 1.00
        {Zl(603.00), Zl(0.5), 2, Zl(3.02)},   // 3.015
        {Zl(-201.00), Zl(0.5), 2, Zl(-1.01)}, // symmetric below zero
        {Zl(333.33), Zl(23), 2, Zl(76.67)},   // 76.6659
        {Zl(333.33), Zl(0.5), 2, Zl(1.67)},   // 1.66665
        {Zl(333.33), Zl(0.5), 4, Zl(1.6667)}, // 1.66665 at four decimals
        {Zl(1025.00), Zl(2), 0, Zl(21)},      // 20.5
        {Zl(1000.49), Zl(2), 0, Zl(20)},      // 20.0098
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(ProcentKwoty(p.kwota, p.procent, p.cyfry), p.oczekiwana) << p.kwota << " " << p.procent;
    }
}

TEST(Kwoty, ZaokraglanieIPrzepelnienie) {
    // 125 000 is 0.125 zł. At two places its trailing 5 rounds away from zero to 0.13 zł, while
    // 124 999 drops to 0.12 zł.
    EXPECT_EQ(ZaokraglijKwote(125'000, 2), 130'000);
    EXPECT_EQ(ZaokraglijKwote(-125'000, 2), -130'000);
    EXPECT_EQ(ZaokraglijKwote(124'999, 2), 120'000);
    EXPECT_EQ(ZaokraglijKwote(20'500'000, 0), 21'000'000);
    EXPECT_EQ(ZaokraglijKwote(std::numeric_limits<TKwota>::max(), 0), -1);
    // A zero third argument gives -1. -5 over -1 is 5 millionths, which rounds to 0 at two places.
    EXPECT_EQ(KwotaZUlamka(2, 1, 0), -1);
    EXPECT_EQ(KwotaZUlamka(2, -5, -1), 0);
    EXPECT_EQ(KwotaZUlamka(2, 10'000, -2), -10'000); // -0.005 zł rounds away from zero
}

TEST(Kwoty, KwotaZLiczby) {
    EXPECT_EQ(KwotaZLiczby(2, 0.125L), Zl(0.13));
    EXPECT_EQ(KwotaZLiczby(2, -0.125L), Zl(-0.13));
    EXPECT_EQ(KwotaZLiczby(0, 20.5L), Zl(21));
    EXPECT_EQ(KwotaZLiczby(2, 12.345L), Zl(12.35));
    EXPECT_EQ(KwotaZLiczby(2, -12.345L), Zl(-12.35));
    EXPECT_EQ(KwotaZLiczby(4, 333.33L * 0.5L / 100), Zl(1.6667)); // a hair below ...65 in binary
    EXPECT_EQ(KwotaZLiczby(5, 0.0L), 0);
    EXPECT_EQ(KwotaZLiczby(2, 1e20L), -1);
    EXPECT_EQ(KwotaZLiczby(2, std::numeric_limits<long double>::quiet_NaN()), -1);
    EXPECT_EQ(LiczbaZKwoty(Zl(12.5)), 12.5L);
    EXPECT_EQ(LiczbaZKwoty(0), 0.0L);
}

TEST(Kwoty, KwotaZTekstu) {
    struct Przypadek {
        const char* tekst;
        bool wynik;
        TKwota kwota;
    };
    // A decimal comma or point is accepted, as are surrounding whitespace and a trailing zł, %, g
    // or g. unit. Thousands separators, exponents, a plus sign and a lone sign or separator are
    // rejected. Fractions are rounded to five places, so 12,123456 becomes 12,12346 and 0,000005
    // becomes 10 millionths. 9223372036854 zł still fits in 64 bits once multiplied by a million.
    const Przypadek przypadki[] = {
        {"1250,50 zł", true, Zl(1250.50)},
        {"1250.50 zł", true, Zl(1250.50)},
        {"1250,50", true, Zl(1250.50)},
        {"  12,5\t", true, Zl(12.5)},
        {"-0,5 %", true, Zl(-0.5)},
        {"12,50 g", true, Zl(12.5)},
        {"12 g.", true, Zl(12)},
        {"12,123456", true, Zl(12.12346)},
        {"12,123454", true, Zl(12.12345)},
        {"0,000005", true, 10},
        {",5", true, Zl(0.5)},
        {"7,", true, Zl(7)},
        {"-0", true, 0},
        {"9223372036854", true, 9'223'372'036'854'000'000},
        {"1 250,50 zł", false, -1},
        {"1.250,50", false, -1},
        {"", false, -1},
        {"-", false, -1},
        {" zł", false, -1},
        {",", false, -1},
        {"1e3", false, -1},
        {"abc", false, -1},
        {"--5", false, -1},
        {"+5", false, -1},
        {"9223372036855", false, -1}, // above the 64-bit range once scaled
        {"99999999999999999999", false, -1},
    };
    for (const auto& p : przypadki) {
        // Starting from 123 shows that a failed parse overwrites the output with -1 rather than
        // leaving it unchanged.
        TKwota kwota = 123;
        EXPECT_EQ(KwotaZTekstu(p.tekst, kwota), p.wynik) << '"' << p.tekst << '"';
        EXPECT_EQ(kwota, p.kwota) << '"' << p.tekst << '"';
    }
}

TEST(Kwoty, KwotaPienieznaDoGrosza) {
    TKwota k = 0;
    ASSERT_TRUE(KwotaPieniezna("100,005", k));
    EXPECT_EQ(k, Zl(100.01));
    ASSERT_TRUE(KwotaPieniezna("1000,494 zł", k));
    EXPECT_EQ(k, Zl(1000.49));
    EXPECT_FALSE(KwotaPieniezna("abc", k));
}

TEST(Kwoty, Formatowanie) {
    EXPECT_EQ(FormatujKwoteZl(Zl(1250.5)), "1250,50 zł");
    EXPECT_EQ(FormatujKwote(Zl(-0.5)), "-0,50");
    EXPECT_EQ(FormatujKwote(5'000), "0,01");  // 0.005 rounds up
    // -4 999 millionths rounds to zero grosze, and the sign is dropped with it.
    EXPECT_EQ(FormatujKwote(-4'999), "0,00"); // no "-0,00"
    EXPECT_EQ(FormatujKwote(0), "0,00");
    EXPECT_EQ(FormatujMase(Zl(12.5)), "12,50 g");
    EXPECT_EQ(FormatujProcent(Zl(0.5)), "0,5 %");
    EXPECT_EQ(FormatujProcent(Zl(0.123456)), "0,12346 %");
    EXPECT_EQ(FormatujProcent(Zl(3)), "3 %");
    EXPECT_EQ(FormatujStawkeVAT(Zl(23)), "23 %");
    EXPECT_EQ(FormatujStawkeVAT(Zl(8.5)), "8,5 %");
    // The extremes format without overflow: 9 223 372 036 854 775 807 millionths is
    // 9223372036854,775807 zł, which prints rounded to 78 grosze.
    EXPECT_EQ(FormatujKwote(std::numeric_limits<TKwota>::max()), "9223372036854,78");
    EXPECT_EQ(FormatujKwote(std::numeric_limits<TKwota>::min()), "-9223372036854,78");
}

TEST(Kwoty, FormatowanieIOdczytWracajaDoTejSamejKwoty) {
    for (TKwota k : {Zl(0), Zl(0.01), Zl(-0.01), Zl(1250.5), Zl(-99999.99), Zl(123456789.12)}) {
        TKwota odczytana = 0;
        ASSERT_TRUE(KwotaZTekstu(FormatujKwoteZl(k), odczytana));
        EXPECT_EQ(odczytana, k);
    }
}

TEST(Kwoty, ObliczVAT) {
    struct Przypadek {
        TKwota nettoDane, stawka, bruttoDane;
        TKwota netto, vat, brutto;
    };
    // A positive given net wins, and the gross is rebuilt from it. A net of 0 or -1 is derived
    // from the gross instead: 100 / 1.23 = 81.3008… rounds to 81.30, and the VAT of 18.70 makes up
    // the 100. A negative gross with no net gives zeros.
    const Przypadek przypadki[] = {
        {-1, Zl(23), Zl(123), Zl(100), Zl(23), Zl(123)},
        {0, Zl(23), Zl(100), Zl(81.30), Zl(18.70), Zl(100)},  // 81.3008...
        {-1, Zl(23), Zl(0.05), Zl(0.04), Zl(0.01), Zl(0.05)}, // 0.04065 -> 0.04
        {-1, 0, Zl(123), Zl(123), 0, Zl(123)},
        {Zl(100), Zl(23), Zl(999), Zl(100), Zl(23), Zl(123)}, // the net wins
        {Zl(0.5), Zl(23), 0, Zl(0.5), Zl(0.12), Zl(0.62)},    // 0.115 -> 0.12
        {Zl(100), 0, 0, Zl(100), 0, Zl(100)},
        {0, Zl(23), 0, 0, 0, 0},
        {-1, Zl(23), -5, 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        TKwota netto = 7, vat = 7, brutto = 7;
        ObliczVAT(netto, vat, brutto, p.nettoDane, p.stawka, p.bruttoDane);
        EXPECT_EQ(netto, p.netto) << p.nettoDane << " " << p.bruttoDane;
        EXPECT_EQ(vat, p.vat) << p.nettoDane << " " << p.bruttoDane;
        EXPECT_EQ(brutto, p.brutto) << p.nettoDane << " " << p.bruttoDane;
    }
}

TEST(Kwoty, ObliczPCC) {
    EXPECT_EQ(ObliczPCC(Zl(1000.49)), 0);
    EXPECT_EQ(ObliczPCC(Zl(1000.50)), Zl(20)); // 20.01
    EXPECT_EQ(ObliczPCC(Zl(1025.00)), Zl(21)); // 20.50 rounds up
    EXPECT_EQ(ObliczPCC(Zl(1024.99)), Zl(20)); // 20.4998
    EXPECT_EQ(ObliczPCC(Zl(5000)), Zl(100));
    EXPECT_EQ(ObliczPCC(Zl(-5000)), 0);
}
