/*
 * Table-driven tests of the report-kind rules: date checks for each kind, date presets, the rights
 * gate, and the window and period a kind opens with. Every test passes a fixed "today" instead of
 * reading the clock, so results repeat. Each row runs under SCOPED_TRACE with its description, so
 * a failure names its case. The kind table kRodzajeRaportow is walked as a whole to prove that
 * OpisRodzaju returns its own rows and that each kind is opened only by its own right, with the
 * two stock-taking kinds sharing one.
 */
#include "core/Daty.h"
#include "reports/RodzajRaportu.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

using R = TRodzajRaportu;
using P = TPoleDatyRaportu;

// A fixed day passed as today to every call, so cases are written as offsets such as kDzis + 1 and
// never depend on the run date.
const int kDzis = NumerDnia(2024, 6, 10);

// One row of the date-check table. Pole and TylkoBezFokusu are compared only when Komunikat is
// set; passing rows leave the loop before those checks.
struct TPrzypadekDat {
    const char* Opis;
    R Rodzaj;
    int Od;
    int Do;
    const char* Komunikat; // nullptr: the days pass
    P Pole;
    bool TylkoBezFokusu;
};

} // namespace

// Each refusal names the day to mend; To is tested first, and a stock-taking
// day ignores From entirely.
TEST(RodzajRaportu, DateChecksByKind) {
    const char* poDzis = "Data do dnia nie może być późniejsza niż data dzisiejsza.";
    const char* odPoDzis = "Data od dnia nie może być późniejsza niż data dzisiejsza.";
    const char* odPoDo = "Data od dnia nie może być późniejsza niż data do dnia.";
    const char* remanent = "Data remanentu dnia nie może być późniejsza niż data dzisiejsza.";
    // The rows fix the order of the checks. In "to after today wins", From kDzis+5 lies after To
    // kDzis+1, yet the To-after-today message comes back, so To is checked first. In "from after
    // today, to before", From kDzis+1 is after both today and To kDzis, and the from-after-today
    // message wins. Only the both-past From-after-To refusal sets TylkoBezFokusu. The first
    // stock-taking row passes with From nine days ahead.
    const TPrzypadekDat przypadki[] = {
        {"today, one day", R::Koszty, kDzis, kDzis, nullptr, P::Do, false},
        {"range ending today", R::ZawarteUmowy, kDzis - 30, kDzis, nullptr, P::Do, false},
        {"to after today", R::Odkup, kDzis, kDzis + 1, poDzis, P::Do, false},
        {"to after today wins over from after to", R::Straty, kDzis + 5, kDzis + 1, poDzis, P::Do, false},
        {"from after today, to before", R::Zwroty, kDzis + 1, kDzis, odPoDzis, P::Od, false},
        {"from after to, both past", R::Konfiskaty, kDzis - 1, kDzis - 2, odPoDo, P::Od, true},
        {"stock-taking today", R::RemanentMagazyn, kDzis + 9, kDzis, nullptr, P::Do, false},
        {"stock-taking after today", R::RemanentKsiegowosc, kDzis - 9, kDzis + 1, remanent, P::Do, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        const auto blad = SprawdzDatyRaportu(p.Rodzaj, p.Od, p.Do, kDzis);
        if (p.Komunikat == nullptr) {
            EXPECT_FALSE(blad.has_value());
            continue;
        }
        // ASSERT rather than EXPECT, because the lines below dereference blad; a failure here ends
        // the whole test and skips the remaining rows.
        ASSERT_TRUE(blad.has_value());
        EXPECT_EQ(blad->Komunikat, p.Komunikat);
        EXPECT_EQ(blad->Pole, p.Pole);
        EXPECT_EQ(blad->TylkoBezFokusu, p.TylkoBezFokusu);
    }
}

// The presets across a year end, a leap February and a month's last day.
TEST(RodzajRaportu, Presets) {
    using U = TUstawienieDat;
    // The previous-month rows take the length of the month before, not today's day number. From 31
    // July the period ends 30 June, from 31 March 2024 it ends 29 February, and from 15 January
    // 2025 it spans all of December 2024. Year start on 1 January gives a one-day period.
    struct {
        const char* Opis;
        int Dzis;
        U Ustawienie;
        TOkresRaportu Okres;
    } const przypadki[] = {
        {"today", NumerDnia(2024, 6, 10), U::Dzisiaj, {NumerDnia(2024, 6, 10), NumerDnia(2024, 6, 10)}},
        {"previous month in January",
         NumerDnia(2025, 1, 15),
         U::PoprzedniMiesiac,
         {NumerDnia(2024, 12, 1), NumerDnia(2024, 12, 31)}},
        {"leap February",
         NumerDnia(2024, 3, 31),
         U::PoprzedniMiesiac,
         {NumerDnia(2024, 2, 1), NumerDnia(2024, 2, 29)}},
        {"plain February",
         NumerDnia(2023, 3, 1),
         U::PoprzedniMiesiac,
         {NumerDnia(2023, 2, 1), NumerDnia(2023, 2, 28)}},
        {"30-day month",
         NumerDnia(2024, 7, 31),
         U::PoprzedniMiesiac,
         {NumerDnia(2024, 6, 1), NumerDnia(2024, 6, 30)}},
        {"month start",
         NumerDnia(2024, 3, 17),
         U::OdPoczatkuMiesiaca,
         {NumerDnia(2024, 3, 1), NumerDnia(2024, 3, 17)}},
        {"year start",
         NumerDnia(2024, 3, 17),
         U::OdPoczatkuRoku,
         {NumerDnia(2024, 1, 1), NumerDnia(2024, 3, 17)}},
        {"year start on 1 January",
         NumerDnia(2025, 1, 1),
         U::OdPoczatkuRoku,
         {NumerDnia(2025, 1, 1), NumerDnia(2025, 1, 1)}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        EXPECT_EQ(UstawDaty(p.Ustawienie, p.Dzis), p.Okres);
    }
    // Both ends count: 1 to 29 February gives 29 days, not the difference of 28.
    EXPECT_EQ(IloscDniRaportu(NumerDnia(2024, 2, 1), NumerDnia(2024, 2, 29)), 29);
}

// The right is asked for only with login on, a main password, no
// administrator and no administrator mode; then the kind's own bit decides.
TEST(RodzajRaportu, Gate) {
    // Base state in which none of the four bypasses applies and the cashier holds no bits, so
    // every kind is refused unless a row changes something.
    TUprawnienia zamkniete;
    zamkniete.LogowanieWlaczone = true;
    zamkniete.HasloGlowneUstawione = true;
    zamkniete.KasjerAdministrator = false;
    zamkniete.PrawaKasjera = 0;
    // Copies the base state and applies one change, so each row differs from zamkniete only in the
    // field it names.
    auto z = [&](auto zmiana) {
        TUprawnienia u = zamkniete;
        zmiana(u);
        return u;
    };
    // Komunikat is empty both when the report is allowed and for the negative cashier id, which is
    // refused without a message. Cashier 0 gets its own reason, and RemanentKsiegowosc is reported
    // under its shared stock-taking name. A default-constructed TUprawnienia refuses cashier 1
    // just as the locked state does.
    struct {
        const char* Opis;
        TUprawnienia U;
        bool Tryb;
        int Kasjer;
        R Rodzaj;
        bool Dozwolony;
        const char* Komunikat;
    } const przypadki[] = {
        {"login off", z([](TUprawnienia& u) { u.LogowanieWlaczone = false; }), false, 3, R::Koszty, true, ""},
        {"no main password", z([](TUprawnienia& u) { u.HasloGlowneUstawione = false; }), false, 3, R::Odkup,
         true, ""},
        {"administrator", z([](TUprawnienia& u) { u.KasjerAdministrator = true; }), false, 3, R::Straty, true,
         ""},
        {"administrator mode", zamkniete, true, 3, R::PCC, true, ""},
        {"own bit", z([](TUprawnienia& u) { u.PrawaKasjera = BitPrawa(TPrawoKasjera::Zwrot); }), false, 3,
         R::Zwroty, true, ""},
        {"another kind's bit", z([](TUprawnienia& u) { u.PrawaKasjera = BitPrawa(TPrawoKasjera::Zwrot); }),
         false, 3, R::Konfiskaty, false,
         "Nie można wykonać raportu: Konfiskaty.\r\nPowód: Zalogowany kasjer nie posiada uprawnień."},
        {"no cashier", zamkniete, false, 0, R::Przychod, false,
         "Nie można wykonać raportu: Przychód.\r\nPowód: Brak zalogowanego kasjera."},
        {"stock-taking name", zamkniete, false, 2, R::RemanentKsiegowosc, false,
         "Nie można wykonać raportu: Remanent.\r\nPowód: Zalogowany kasjer nie posiada uprawnień."},
        {"negative id: no box", zamkniete, false, -1, R::ZawarteUmowy, false, ""},
        {"rights not read yet refuse", TUprawnienia{}, false, 1, R::ZawarteUmowy, false,
         "Nie można wykonać raportu: Zawarte umowy.\r\nPowód: Zalogowany kasjer nie posiada uprawnień."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        // The arguments are kind, rights, administrator-mode flag and cashier id. The decision
        // carries both the verdict and the text to show, with the reason after "\r\n".
        const TDecyzjaRaportu d = SprawdzPrawoRaportu(p.Rodzaj, p.U, p.Tryb, p.Kasjer);
        EXPECT_EQ(d.Dozwolony, p.Dozwolony);
        EXPECT_EQ(d.Komunikat, p.Komunikat);
    }
}

// Every kind's bit opens it and no other kind's bit does (both stock-taking
// kinds share one).
TEST(RodzajRaportu, EachKindHasItsBit) {
    // Only PrawaKasjera is set below. Gate shows that the default state refuses without the bit,
    // so each outer pass tests one bit alone.
    TUprawnienia u;
    for (const auto& opis : kRodzajeRaportow) {
        SCOPED_TRACE(opis.Podpis);
        // Address equality: OpisRodzaju must return a reference into kRodzajeRaportow, not a copy.
        EXPECT_EQ(&OpisRodzaju(opis.Rodzaj), &opis);
        // Assignment replaces the whole mask, so exactly one right is held in each outer pass.
        u.PrawaKasjera = BitPrawa(opis.Prawo);
        for (const auto& inny : kRodzajeRaportow) {
            // A kind is allowed exactly when it shares the right being held; for the two
            // stock-taking kinds, each one's bit opens the other.
            EXPECT_EQ(SprawdzPrawoRaportu(inny.Rodzaj, u, false, 1).Dozwolony, inny.Prawo == opis.Prawo)
                << inny.Podpis;
        }
    }
    // Pins two bit positions; 1 << 38 needs the 64-bit operand because it does not fit in 32 bits.
    EXPECT_EQ(BitPrawa(OpisRodzaju(R::Ksiegowosc).Prawo), std::int64_t{1} << 38);
    EXPECT_EQ(BitPrawa(OpisRodzaju(R::Przychod).Prawo), std::int64_t{1} << 32);
}

// Costs and income choose their daily or multi-day window; stock-taking
// takes its last day only.
TEST(RodzajRaportu, WindowAndPeriod) {
    using O = TOknoRaportuRodzaj;
    // A start three days back, so every range in the table spans several days.
    const int a = kDzis - 3;
    // Costs and income switch to their multi-day window when From is before today. Stock-taking
    // periods collapse to {kDzis, kDzis} even when From is a. The other kinds keep one window and
    // the full range, and CofnieciaStrat opens the window named KonfPrzewlStrata.
    struct {
        R Rodzaj;
        int Od;
        O Okno;
        TOkresRaportu Okres;
    } const przypadki[] = {
        {R::Koszty, kDzis, O::Koszty, {kDzis, kDzis}},
        {R::Koszty, a, O::KosztyWielodniowy, {a, kDzis}},
        {R::Przychod, kDzis, O::Przychod, {kDzis, kDzis}},
        {R::Przychod, a, O::PrzychodWielodniowy, {a, kDzis}},
        {R::ZawarteUmowy, a, O::Umowy, {a, kDzis}},
        {R::RemanentMagazyn, a, O::Remanent, {kDzis, kDzis}},
        {R::RemanentKsiegowosc, a, O::Remanent, {kDzis, kDzis}},
        {R::CofnieciaStrat, a, O::KonfPrzewlStrata, {a, kDzis}},
        {R::Zwroty, a, O::Zwroty, {a, kDzis}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(OpisRodzaju(p.Rodzaj).Podpis);
        // The third argument is the To day, which is always today here.
        const TOtwarcieRaportu o = OtwarcieRaportu(p.Rodzaj, p.Od, kDzis);
        EXPECT_EQ(o.Okno, p.Okno);
        EXPECT_EQ(o.Okres, p.Okres);
    }
}
