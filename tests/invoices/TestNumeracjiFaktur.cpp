/*
 * Tests two things: the preview of the next invoice number for an issue day, and the check on
 * whether an issue day may be set before invoices that are already stored. Each test walks a table
 * of cases inside one test body. For every case it clears Faktury, inserts that case's invoices
 * with the shared fixture's DodajFakture, calls the function and compares its out value.
 * SCOPED_TRACE tags each failure with the case text, because all cases share one assertion site.
 */
#include "invoices/NumeracjaFaktur.h"
#include "tests/invoices/TestFakturaWspolne.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace kredana;

namespace {

// Shortens NumerDnia so the case tables stay one line each; the functions under test take this day
// number.
int D(int r, int m, int d) {
    return NumerDnia(r, m, d);
}

// One numbering case: the kind, the configured first number, the stored invoices, the day asked
// about and the number expected for that day.
struct TPrzypadekNumeru {
    const char* opis;
    TNumeracjaRodzaj rodzaj;
    std::int64_t pierwszyNumer;
    std::vector<std::pair<int, std::int64_t>> faktury; // issue day, number
    int dzien;
    std::int64_t numer;
};

class NumeracjaFaktur : public testy::TestFaktur {};

TEST_F(NumeracjaFaktur, NumerDlaDniaWystawienia) {
    const TNumeracjaRodzaj M = TNumeracjaRodzaj::Miesieczna, R = TNumeracjaRodzaj::Roczna,
                           I = TNumeracjaRodzaj::Nieznany;
    // The back-dated case gives 3 for 10 March because 20 March already holds 2, so the period's
    // greatest number counts, not the latest day before. The last-month case gives 10 for 28
    // February from February's 9 and ignores March's 1.
    const std::vector<TPrzypadekNumeru> przypadki = {
        {"the first invoice ever takes the first number", M, 120, {}, D(2024, 3, 7), 120},
        {"a first number below 1 gives 1", R, 0, {}, D(2024, 3, 7), 1},
        {"the next one of the period", M, 120, {{D(2024, 3, 7), 120}}, D(2024, 3, 8), 121},
        {"a new month starts again", M, 120, {{D(2024, 3, 7), 120}}, D(2024, 4, 1), 1},
        {"yearly numbering runs on through the months", R, 1, {{D(2024, 1, 31), 5}}, D(2024, 12, 31), 6},
        {"a new year starts again", R, 1, {{D(2024, 12, 31), 6}}, D(2025, 1, 1), 1},
        {"a back-dated day counts the later invoice of its period",
         M,
         1,
         {{D(2024, 3, 2), 1}, {D(2024, 3, 20), 2}},
         D(2024, 3, 10),
         3},
        {"the last month numbered from its own greatest",
         M,
         1,
         {{D(2024, 2, 27), 9}, {D(2024, 3, 1), 1}},
         D(2024, 2, 28),
         10},
        {"another numbering kind counts all time", I, 1, {{D(2022, 5, 5), 41}}, D(2024, 3, 1), 42},
    };
    for (const TPrzypadekNumeru& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Rows from the previous case would raise the greatest number found, so each case starts
        // from an empty table.
        Wykonaj("DELETE FROM Faktury");
        for (const auto& [dzien, numer] : p.faktury) {
            DodajFakture(dzien, numer);
        }
        // Starts at 0, which no case expects, so a call that never writes the out value fails the
        // check.
        std::int64_t numer = 0;
        ASSERT_EQ(PodgladNumeruFaktury(baza, "test", p.dzien, p.rodzaj, p.pierwszyNumer, numer, komunikat),
                  0);
        EXPECT_EQ(numer, p.numer);
    }
}

// One date case: the numbering kind, the stored issue days, the day to check and whether it must
// be allowed.
struct TPrzypadekDaty {
    const char* opis;
    TNumeracjaRodzaj rodzaj;
    std::vector<int> faktury; // issue days
    int dzien;
    bool dozwolona;
};

TEST_F(NumeracjaFaktur, CofniecieDatyWystawienia) {
    // A fixed today keeps the cases independent of the clock. Today itself passes even with an
    // invoice dated 20 June.
    const int dzis = D(2024, 6, 15);
    const TNumeracjaRodzaj M = TNumeracjaRodzaj::Miesieczna, R = TNumeracjaRodzaj::Roczna;
    const std::vector<TPrzypadekDaty> przypadki = {
        {"no invoice at all", M, {}, D(2024, 5, 3), true},
        {"today is never checked", M, {D(2024, 6, 20)}, dzis, true},
        {"last month with a later invoice of last month", M, {D(2024, 5, 20)}, D(2024, 5, 3), false},
        {"last month when the later invoices are of this month", M, {D(2024, 6, 1)}, D(2024, 5, 3), true},
        {"this month before an invoice of this month", M, {D(2024, 6, 10)}, D(2024, 6, 9), false},
        {"an invoice of the same day is not later", M, {D(2024, 6, 9)}, D(2024, 6, 9), true},
        {"an invoice already dated after today", M, {D(2024, 6, 20)}, D(2024, 6, 9), false},
        {"yearly: an invoice later in that year", R, {D(2024, 2, 1)}, D(2024, 1, 10), false},
        {"yearly: only invoices of the next year", R, {D(2024, 1, 1)}, D(2023, 12, 10), true},
    };
    for (const TPrzypadekDaty& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Wykonaj("DELETE FROM Faktury");
        // Stored invoices get numbers 1, 2, … in table order, so each row differs.
        std::int64_t numer = 1;
        for (int dzien : p.faktury) {
            DodajFakture(dzien, numer++);
        }
        // Starts opposite to the expected answer, so a call that leaves the flag untouched is
        // caught.
        bool dozwolona = !p.dozwolona;
        ASSERT_EQ(SprawdzDateWystawienia(baza, p.dzien, dzis, p.rodzaj, dozwolona, komunikat), 0);
        EXPECT_EQ(dozwolona, p.dozwolona);
    }
}

} // namespace
