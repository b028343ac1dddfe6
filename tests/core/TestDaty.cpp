/*
 * Checks the day-number calendar of Daty: day 0 is 1899-12-30 and earlier days are negative. It
 * covers conversion both ways, two-letter weekday abbreviations, strict parsing of YYYY-MM-DD
 * text, formatting, and the split of a stored floating-point moment into day, second and
 * millisecond. The last test sweeps every second of three days to prove the round trip from day
 * and second to stored number and back.
 */
#include "core/Daty.h"

#include <gtest/gtest.h>

using namespace kredana;

TEST(Daty, NumerDnia) {
    EXPECT_EQ(NumerDnia(1899, 12, 30), 0);
    EXPECT_EQ(NumerDnia(1900, 1, 1), 2);
    EXPECT_EQ(NumerDnia(1970, 1, 1), 25569);
    EXPECT_EQ(NumerDnia(2024, 2, 29), 45351);
    EXPECT_EQ(NumerDnia(1899, 12, 29), -1);
    // Each number is turned into a date and back, including both ends of the year range and days
    // before day 0.
    for (int n : {-693593, -1, 0, 45351, 2958465}) { // 0001-01-01 ... 9999-12-31
        auto d = DataZNumeruDnia(n);
        EXPECT_EQ(NumerDnia(d.Rok, d.Miesiac, d.Dzien), n);
    }
    auto d = DataZNumeruDnia(45351);
    EXPECT_EQ(d.Rok, 2024);
    EXPECT_EQ(d.Miesiac, 2);
    EXPECT_EQ(d.Dzien, 29);
}

TEST(Daty, DzienTygodnia) {
    EXPECT_EQ(DzienTygodniaSkrot(NumerDnia(2024, 1, 1)), "Pn");
    EXPECT_EQ(DzienTygodniaSkrot(NumerDnia(2024, 1, 3)), "Śr");
    EXPECT_EQ(DzienTygodniaSkrot(NumerDnia(2024, 1, 7)), "Nd");
    // Day 0 is a Saturday, so day -1 is a Friday. Negative numbers keep the seven-day cycle.
    EXPECT_EQ(DzienTygodniaSkrot(0), "So"); // 1899-12-30
    EXPECT_EQ(DzienTygodniaSkrot(-1), "Pt");
}

TEST(Daty, DataZTekstu) {
    struct Przypadek {
        const char* tekst;
        bool wynik;
        int numer;
    };
    // Only zero-padded four-two-two digits joined by hyphens are read. Surrounding whitespace and
    // anything after a space following the date are ignored, while impossible dates such as
    // 2023-02-29 or year 0000 fail.
    const Przypadek przypadki[] = {
        {"2024-02-29", true, 45351},   {"  2024-02-29\t", true, 45351}, {"2024-02-29 13:45", true, 45351},
        {"0001-01-01", true, -693593}, {"2023-02-29", false, 0},        {"2024-02-30", false, 0},
        {"2024-13-01", false, 0},      {"2024-00-10", false, 0},        {"0000-01-01", false, 0},
        {"2024/02/29", false, 0},      {"24-02-29", false, 0},          {"2024-2-29", false, 0},
        {"2024-+2-29", false, 0},      {"2024-02-2x", false, 0},        {"", false, 0},
    };
    for (const auto& p : przypadki) {
        // Starting at 99 shows that a failed parse overwrites numer with 0 rather than leaving it
        // unchanged.
        int numer = 99;
        EXPECT_EQ(DataZTekstu(p.tekst, numer), p.wynik) << p.tekst;
        EXPECT_EQ(numer, p.numer) << p.tekst;
    }
}

TEST(Daty, TekstyDatIDatCzasow) {
    EXPECT_EQ(DataNaTekst(45351), "2024-02-29");
    EXPECT_EQ(DataNaTekst(-693593), "0001-01-01");
    EXPECT_EQ(DataNaTekst(kBrakDaty), "");
    EXPECT_EQ(DataCzasNaTekst(45351, 13 * 3600 + 5 * 60 + 59), "2024-02-29 13:05");
    // The true flag puts two spaces between date and time.
    EXPECT_EQ(DataCzasNaTekst(45351, 0, true), "2024-02-29  00:00");
    EXPECT_EQ(DataCzasNaTekst(kBrakDaty, 0), "");
}

// A stored moment near midnight stays on its own day and its time is cut to
// the second (and to the minute when shown), never rounded up.
TEST(Daty, DataCzasZapisany) {
    const int d = 45351; // 2024-02-29
    // Builds a stored value from a day and a count of seconds. chwila(59.6) is 45351 + 59.6/86400,
    // which should read as second 59 and show as 00:00.
    auto chwila = [d](double sekundy) { return d + sekundy / 86400.0; };
    struct Przypadek {
        double wartosc;
        int dzien, sekunda;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {45351.5, d, 43200, "2024-02-29 12:00"},
        {45351.0, d, 0, "2024-02-29 00:00"},
        {chwila(59.6), d, 59, "2024-02-29 00:00"},
        {chwila(13 * 3600 + 59 * 60 + 59.9), d, 13 * 3600 + 59 * 60 + 59, "2024-02-29 13:59"},
        {chwila(86399.0), d, 86399, "2024-02-29 23:59"},
        {chwila(86399.5), d, 86399, "2024-02-29 23:59"},
        {chwila(86399.999), d, 86399, "2024-02-29 23:59"},
        {chwila(86399.9996), d, 86399, "2024-02-29 23:59"},
        {45351.99999999, d, 86399, "2024-02-29 23:59"},
        {45352.0, d + 1, 0, "2024-03-01 00:00"},
        {-1.25, -1, 21600, ""}, // day -1 is also "no date": no text
        {-1.0, -1, 0, ""},
    };
    for (const auto& p : przypadki) {
        const TDataCzas dc = DataCzasZLiczby(p.wartosc);
        EXPECT_EQ(dc.Dzien, p.dzien) << p.wartosc;
        EXPECT_EQ(dc.Sekunda, p.sekunda) << p.wartosc;
        EXPECT_EQ(DataCzasNaTekst(dc.Dzien, dc.Sekunda), p.tekst);
    }
    EXPECT_DOUBLE_EQ(LiczbaZDatyCzasu(45351, 43200), 45351.5);
    EXPECT_DOUBLE_EQ(LiczbaZDatyCzasu(-1, 21600), -1.25);
    // 86399.9996 seconds is cut to the last millisecond of the day, not carried into the next day.
    EXPECT_EQ(ChwilaDniaZLiczby(chwila(86399.9996)).Milisekunda, kMsDoby - 1);
    EXPECT_EQ(ChwilaDniaZLiczby(LiczbaZChwiliDnia(d, 43'200'123)).Milisekunda, 43'200'123);
}

// Every whole second the program writes, on a day far on either side of the
// epoch, reads back as that second of that day.
TEST(Daty, ZapisanaSekundaWracaTaSama) {
    // Days at the far ends of the range hold fewer fraction bits in a double, so these check that
    // truncation still lands on the exact second. ASSERT stops at the first mismatch instead of
    // reporting thousands.
    for (int dzien : {45351, 2958465, -693593}) {
        for (int sekunda = 0; sekunda < 86400; ++sekunda) {
            const TDataCzas dc = DataCzasZLiczby(LiczbaZDatyCzasu(dzien, sekunda));
            ASSERT_EQ(dc.Dzien, dzien) << sekunda;
            ASSERT_EQ(dc.Sekunda, sekunda) << dzien;
        }
    }
}
