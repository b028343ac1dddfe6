/*
 * Tests the list of return dates offered after a grant day: how one entry is written, how a month
 * is added, how far the list runs and whether Sundays appear, which entry each default term
 * selects, where the End key jumps, and which entry a calculator date selects.
 */
#include "contracts/DatyZwrotu.h"
#include "core/Daty.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

int D(int r, int m, int d) {
    return NumerDnia(r, m, d);
}

// Sets only the default term, Sunday display and Bez1Dnia; other settings keep their defaults.
TUstawieniaDatZwrotu Ustawienia(TDataDomyslna termin, bool niedziele = false, bool bez1Dnia = false) {
    TUstawieniaDatZwrotu u;
    u.DataOdbioru = termin;
    u.PokazujNiedzieleWDatach = niedziele;
    u.Bez1Dnia = bez1Dnia;
    return u;
}

// Text of the selected entry, or empty when none is selected.
std::string Wybrana(const TListaDatZwrotu& l) {
    return l.Wybrana < 0 ? "" : l.Pozycje[l.Wybrana].Tekst;
}

TEST(DatyZwrotu, TekstPozycji) {
    // The count includes the grant day: the same day is (1), 30 days later (31), and 17 September,
    // 99 days on, (100); the third argument lowers it by one, and padding keeps the columns
    // aligned.
    EXPECT_EQ(TekstDatyZwrotu(D(2024, 6, 10), D(2024, 6, 10), false), "2024-06-10   (1) (Pn)");
    EXPECT_EQ(TekstDatyZwrotu(D(2024, 6, 10), D(2024, 6, 10), true), "2024-06-10   (0) (Pn)");
    EXPECT_EQ(TekstDatyZwrotu(D(2024, 7, 10), D(2024, 6, 10), false), "2024-07-10  (31) (Śr)");
    EXPECT_EQ(TekstDatyZwrotu(D(2024, 9, 17), D(2024, 6, 10), false), "2024-09-17 (100) (Wt)");
}

TEST(DatyZwrotu, DodajMiesiacKonczyNaOstatnimDniu) {
    // 31 January plus a month ends on the last day of February, the 29th in leap 2024 and the 28th
    // in 2023; 15 December rolls into the next year.
    EXPECT_EQ(DodajMiesiac(D(2024, 1, 31)), D(2024, 2, 29));
    EXPECT_EQ(DodajMiesiac(D(2023, 1, 31)), D(2023, 2, 28));
    EXPECT_EQ(DodajMiesiac(D(2024, 12, 15)), D(2025, 1, 15));
}

TEST(DatyZwrotu, ZakresINiedziele) {
    // A Monday: 62 days, of which 8 are Sundays.
    const TListaDatZwrotu ukryte = ListaDatZwrotu(D(2024, 6, 10), Ustawienia(TDataDomyslna::JedenDzien));
    // 10 June through 10 August is 21 + 31 + 10 = 62 days; hiding the 8 Sundays leaves 54.
    EXPECT_EQ(ukryte.Pozycje.size(), 54u);
    EXPECT_EQ(ukryte.Pozycje.back().Dzien, D(2024, 8, 10));
    EXPECT_EQ(ukryte.Wybrana, 0); // "1 dzień" selects the grant day
    const TListaDatZwrotu widoczne =
        ListaDatZwrotu(D(2024, 6, 10), Ustawienia(TDataDomyslna::JedenDzien, true));
    EXPECT_EQ(widoczne.Pozycje.size(), 62u);
    // A Sunday grant day with Sundays hidden starts on Monday with (2), or (1).
    const TListaDatZwrotu niedziela = ListaDatZwrotu(D(2024, 6, 9), Ustawienia(TDataDomyslna::JedenDzien));
    EXPECT_EQ(Wybrana(niedziela), "2024-06-10   (2) (Pn)");
    // Bez1Dnia lowers the count by one, as the third argument of TekstDatyZwrotu does.
    const TListaDatZwrotu bez1 =
        ListaDatZwrotu(D(2024, 6, 9), Ustawienia(TDataDomyslna::JedenDzien, false, true));
    EXPECT_EQ(Wybrana(bez1), "2024-06-10   (1) (Pn)");
}

TEST(DatyZwrotu, TerminDomyslnyIKlawiszEnd) {
    // End lands a month after the grant day, moved back to Saturday when that day is a hidden
    // Sunday; an unknown term selects the grant day.
    struct Przypadek {
        int G;
        TDataDomyslna termin;
        bool niedziele;
        int wybrana;
        int end;
    };
    const Przypadek przypadki[] = {
        // Thursday 30 May: the month ends on Sunday 30 June, so Saturday when hidden.
        {D(2024, 5, 30), TDataDomyslna::JedenMiesiac, false, D(2024, 6, 29), D(2024, 6, 29)},
        {D(2024, 5, 30), TDataDomyslna::JedenMiesiac, true, D(2024, 6, 30), D(2024, 6, 30)},
        {D(2024, 5, 30), TDataDomyslna::JedenTydzien, false, D(2024, 6, 6), D(2024, 6, 29)},
        // Sunday 9 June shown: a week is Sunday 16 June, Saturday when hidden.
        {D(2024, 6, 9), TDataDomyslna::JedenTydzien, true, D(2024, 6, 16), D(2024, 7, 9)},
        {D(2024, 6, 9), TDataDomyslna::JedenTydzien, false, D(2024, 6, 15), D(2024, 7, 9)},
        {D(2024, 6, 12), TDataDomyslna::DwaTygodnie, false, D(2024, 6, 26), D(2024, 7, 12)},
        {D(2024, 6, 12), TDataDomyslna::Nieznany, false, D(2024, 6, 12), D(2024, 7, 12)},
    };
    for (const auto& p : przypadki) {
        const TListaDatZwrotu l = ListaDatZwrotu(p.G, Ustawienia(p.termin, p.niedziele));
        // Both indices must exist before Pozycje is indexed; days compare as text so a failure
        // prints readable dates.
        ASSERT_GE(l.Wybrana, 0);
        ASSERT_GE(l.IndeksEnd, 0);
        EXPECT_EQ(DataNaTekst(l.Pozycje[l.Wybrana].Dzien), DataNaTekst(p.wybrana)) << DataNaTekst(p.G);
        EXPECT_EQ(DataNaTekst(l.Pozycje[l.IndeksEnd].Dzien), DataNaTekst(p.end)) << DataNaTekst(p.G);
    }
}

TEST(DatyZwrotu, DataZKalkulatora) {
    const int G = D(2024, 6, 10);
    const auto u = Ustawienia(TDataDomyslna::JedenMiesiac);
    // 20 June shows (11), counting 10 June as 1.
    EXPECT_EQ(Wybrana(ListaDatZwrotu(G, u, D(2024, 6, 20))), "2024-06-20  (11) (Cz)");
    // A hidden Sunday or a day past the list: the grant day.
    EXPECT_EQ(ListaDatZwrotu(G, u, D(2024, 6, 16)).Wybrana, 0);
    EXPECT_EQ(ListaDatZwrotu(G, u, D(2025, 1, 1)).Wybrana, 0);
}

} // namespace
