/*
 * Exercises the event window's model and the term helpers that work on it, on a contract built in
 * memory with no database. Model gives a 1000 zł contract at 1 % a day with a 30-day term;
 * ModelEdycji adds an extension on day +10 and opens it for editing. Every test first calls
 * Zaladuj with a day and the administrator mode, which fills F, MaksRabat, Okres, Status and the
 * rights flags. It then changes the day through ZmienDzien or PrzeniesNaDzis, overrides the rates
 * through NadpisanieStawek, or passes the model to the term helpers (lists, verdicts, payment
 * decisions and bookings). Every call gets a default TListaOprocentowania as the rate table.
 */
#include "core/Daty.h"
#include "events/ModelOknaTerminu.h"
#include "events/ModelOknaZdarzenia.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

// Whole złoty in the amount unit kJednostkaKwoty; zl(1) / 2 below is half of that value.
constexpr TKwota zl(long long z) {
    return z * kJednostkaKwoty;
}
// Day numbers from NumerDnia, so kUdzielenie + 30 is the day thirty days after 1 May 2024.
const int kUdzielenie = NumerDnia(2024, 5, 1);
const TListaOprocentowania kBezTabeli;

// termin defaults to -1, the same value the tests below write into the contract's DataOdroczenia
// to drop the term that ModelEdycji set.
TZdarzenieUmowa Zdarzenie(std::int32_t id, TRodzajZdarzenia r, int data, int termin = -1) {
    TZdarzenieUmowa z;
    z.ID_Zdarzenia = id;
    z.RodzajZdarzenia = r;
    z.Data = data;
    z.DataOdroczenia = termin;
    return z;
}

// 1000,00 zł at 1 % a day granted on kUdzielenie for 30 days (10,00 zł for
// every day counted), no earlier extension; a cashier with no rights at all
// and a discount limit of 10 % of the fee.
TModelOknaZdarzenia Model(bool platnosc = true) {
    // Platnosc tells whether the window takes money. False changes both the confirmation offer and
    // how the discount limit is kept in edit mode.
    TModelOknaZdarzenia m;
    m.Platnosc = platnosc;
    TUmowa& u = m.Dane.Umowa;
    u.ID_Umowy = 1;
    u.Status = TStatusUmowy::Otwarta;
    u.TypUmowy = TTypUmowy::KupnoOdkup;
    u.DataUdzielenia = kUdzielenie;
    u.DataZwrotu = kUdzielenie + 30;
    u.Kwota = zl(1000);
    // Rates are percents in the amount unit: zl(1) is 1 % of 1000 zł, so each counted day costs 10
    // zł.
    u.OprocentowanieZa1Dzien = zl(1);
    u.OprocentowanieZa1DzienPoTerminie = zl(1);
    u.Bez1Dnia = false;
    u.Przedluzenie2x = false;
    m.Dane.Zdarzenia = {Zdarzenie(1, TRodzajZdarzenia::NowaUmowa, kUdzielenie)};
    m.Dane.Prawa.LogowanieWlaczone = true;
    m.Dane.Prawa.HasloGlowneUstawione = true;
    // Also a percent in the amount unit. zl(10) is 10 %, so an F of 60 zł gives a limit of 6 zł.
    m.Dane.Ustawienia.RabatKoncowyProcent = zl(10);
    return m;
}

// An extension on day +10 to day +40 that took 20,00 zł by card with a
// 50,00 zł discount, opened for editing.
TModelOknaZdarzenia ModelEdycji(bool platnosc = true) {
    TModelOknaZdarzenia m = Model(platnosc);
    TZdarzenieUmowa z = Zdarzenie(2, TRodzajZdarzenia::Przedluzenie, kUdzielenie + 10, kUdzielenie + 40);
    z.Oplaty = zl(20);
    z.Rabat = zl(50);
    z.PlatnoscKarta = true;
    m.Dane.Zdarzenia.push_back(z);
    // The contract's DataOdroczenia follows the extension's new term, day +40, as it would after
    // that extension was saved.
    m.Dane.Umowa.DataOdroczenia = kUdzielenie + 40;
    // A non-zero ID_Zdarzenia puts Zaladuj into edit mode on that event. The later test that uses
    // 7, which is not in the list, gets a failed load.
    m.ID_Zdarzenia = 2;
    return m;
}

// Shifts 1 by each right's enum value in 64 bits and ORs the results into one mask for
// PrawaKasjera.
std::int64_t Prawa(std::initializer_list<TPrawoKasjera> prawa) {
    std::int64_t maska = 0;
    for (const TPrawoKasjera p : prawa) {
        maska |= std::int64_t{1} << static_cast<int>(p);
    }
    return maska;
}

} // namespace

// CTRL+D (moving the event day) comes with the event edit right, an administrator or the
// administrator mode. It never comes in edit mode or when BezCtrlD is set. The discount comes with
// its own right, an administrator, the administrator mode or login off.
TEST(ModelOknaZdarzenia, RightsChooseThePaymentPanelAndCtrlD) {
    using P = TPrawoKasjera;
    struct Przypadek {
        const char* opis;
        bool logowanie, administrator, trybAdministratora, edycja, bezCtrlD;
        std::int64_t prawa;
        bool ctrlD, rabat;
    };
    const Przypadek przypadki[] = {
        {"a cashier without rights", true, false, false, false, false, 0, false, false},
        {"the discount right alone", true, false, false, false, false, Prawa({P::UdzielanieRabatow}), false,
         true},
        {"the event edit right alone", true, false, false, false, false, Prawa({P::EdycjaUsuwanieZdarzen}),
         true, false},
        // Login off grants the discount, never CTRL+D.
        {"cashier login off", false, false, false, false, false, 0, false, true},
        {"an administrator", true, true, false, false, false, 0, true, true},
        {"the administrator mode", true, false, true, false, false, 0, true, true},
        {"edit mode never changes the day", true, true, false, true, false, 0, false, true},
        {"a window that withholds CTRL+D", true, true, false, false, true, 0, false, true},
    };
    for (const Przypadek& p : przypadki) {
        TModelOknaZdarzenia m = p.edycja ? ModelEdycji() : Model();
        m.Dane.Prawa.LogowanieWlaczone = p.logowanie;
        m.Dane.Prawa.KasjerAdministrator = p.administrator;
        m.Dane.Prawa.PrawaKasjera = p.prawa;
        m.BezCtrlD = p.bezCtrlD;
        // Loaded on day +5 with the case's administrator mode. The edit-mode case opens the day
        // +10 extension on that day.
        ASSERT_TRUE(m.Zaladuj(kUdzielenie + 5, p.trybAdministratora, kBezTabeli)) << p.opis;
        EXPECT_TRUE(m.Wczytana) << p.opis;
        EXPECT_EQ(m.CtrlD, p.ctrlD) << p.opis;
        EXPECT_EQ(m.PrawoRabatu, p.rabat) << p.opis;
    }
}

// An id that matches no event in Dane.Zdarzenia makes Zaladuj return false and leaves Wczytana
// false, even in the administrator mode.
TEST(ModelOknaZdarzenia, AnEditedEventThatIsGoneLoadsNothing) {
    TModelOknaZdarzenia m = Model();
    m.ID_Zdarzenia = 7;
    EXPECT_FALSE(m.Zaladuj(kUdzielenie + 5, true, kBezTabeli));
    EXPECT_FALSE(m.Wczytana);
}

TEST(ModelOknaZdarzenia, FeeDiscountLimitAndProposedAmount) {
    // A new event on day +5: six days counted (the first period's extra day).
    TModelOknaZdarzenia m = Model();
    ASSERT_TRUE(m.Zaladuj(kUdzielenie + 5, true, kBezTabeli));
    EXPECT_EQ(m.Okres.DzienZdarzenia, kUdzielenie + 5);
    // Days +0 to +5 give 5 days, plus the extra day, so 6 × 10 zł = 60 zł.
    EXPECT_EQ(m.F, zl(60));
    // 10 % of 60 zł.
    EXPECT_EQ(m.MaksRabat, zl(6));
    EXPECT_EQ(m.KwotaWczytana(0), zl(60));
    EXPECT_EQ(m.KwotaWczytana(zl(1000)), zl(1060)); // a payment that also returns the contract
    EXPECT_EQ(m.KwotaNalezna(zl(1000)), zl(1060));
    EXPECT_EQ(m.Status, "OTWARTA - TERMIN: " + DataNaTekst(kUdzielenie + 30));

    // Without the discount right the limit is not computed at all.
    TModelOknaZdarzenia bez = Model();
    // The administrator mode is off and the cashier has no rights, so PrawoRabatu is false. F is
    // still computed.
    ASSERT_TRUE(bez.Zaladuj(kUdzielenie + 5, false, kBezTabeli));
    EXPECT_EQ(bez.F, zl(60));
    EXPECT_EQ(bez.MaksRabat, 0);

    // Edit mode proposes what the event took; its discount above the limit
    // stays allowed, but only in a window that takes money.
    TModelOknaZdarzenia e = ModelEdycji();
    ASSERT_TRUE(e.Zaladuj(kUdzielenie + 20, true, kBezTabeli));
    // In edit mode the event day is the extension's own day +10, not the load day +20.
    EXPECT_EQ(e.Okres.DzienZdarzenia, kUdzielenie + 10);
    EXPECT_EQ(e.KwotaWczytana(0), zl(20));
    EXPECT_EQ(e.KwotaNalezna(0), e.F);
    // The limit computed from F is below the 50 zł discount the edited extension already took, yet
    // MaksRabat is raised to 50 zł.
    EXPECT_LT(MaksymalnyRabat(e.F, zl(10), -1), zl(50));
    EXPECT_EQ(e.MaksRabat, zl(50));
    TModelOknaZdarzenia bezPlatnosci = ModelEdycji(false);
    ASSERT_TRUE(bezPlatnosci.Zaladuj(kUdzielenie + 20, true, kBezTabeli));
    // A window that takes no money keeps only the computed limit, not the old discount.
    EXPECT_EQ(bezPlatnosci.MaksRabat, MaksymalnyRabat(bezPlatnosci.F, zl(10), -1));
}

TEST(ModelOknaZdarzenia, CtrlDAndMidnightMoveTheEventDay) {
    const int dzis = kUdzielenie + 5;
    TModelOknaZdarzenia m = Model();
    ASSERT_TRUE(m.Zaladuj(dzis, true, kBezTabeli));
    // No day chosen, or the same day: nothing changes.
    EXPECT_FALSE(m.ZmienDzien(0, dzis, kBezTabeli));
    EXPECT_FALSE(m.ZmienDzien(dzis, dzis, kBezTabeli));
    EXPECT_FALSE(m.DataZCtrlD);
    // A day back: F follows it, and midnight leaves a chosen day alone.
    ASSERT_TRUE(m.ZmienDzien(dzis - 2, dzis, kBezTabeli));
    EXPECT_EQ(m.F, zl(40));
    EXPECT_TRUE(m.DataZCtrlD);
    EXPECT_FALSE(m.PrzeniesNaDzis(dzis + 1, kBezTabeli));
    EXPECT_EQ(m.Okres.DzienZdarzenia, dzis - 2);
    // Back to today is not a chosen day: past midnight it becomes the new today.
    ASSERT_TRUE(m.ZmienDzien(dzis, dzis, kBezTabeli));
    EXPECT_FALSE(m.DataZCtrlD);
    EXPECT_FALSE(m.PrzeniesNaDzis(dzis, kBezTabeli));
    // Only a day after the loaded today moves the day. Day +6 gives 6 + 1 = 7 days, so 70 zł.
    ASSERT_TRUE(m.PrzeniesNaDzis(dzis + 1, kBezTabeli));
    EXPECT_EQ(m.Okres.DzienZdarzenia, dzis + 1);
    EXPECT_EQ(m.F, zl(70));
    EXPECT_EQ(m.KwotaNalezna(0), zl(70));
    // The status line follows the event day past the term.
    ASSERT_TRUE(m.ZmienDzien(kUdzielenie + 32, dzis + 1, kBezTabeli));
    EXPECT_EQ(m.Status, "OTWARTA - PRZETERM.: (2 DNI)");

    // An edited event keeps its own day.
    TModelOknaZdarzenia e = ModelEdycji();
    ASSERT_TRUE(e.Zaladuj(kUdzielenie + 20, true, kBezTabeli));
    // An edited event's day stays at +10 even when midnight passes.
    EXPECT_FALSE(e.PrzeniesNaDzis(kUdzielenie + 21, kBezTabeli));
    EXPECT_EQ(e.Okres.DzienZdarzenia, kUdzielenie + 10);
}

TEST(ModelOknaZdarzenia, OneOperationRatesOverrideTheFee) {
    TModelOknaZdarzenia m = Model();
    ASSERT_TRUE(m.Zaladuj(kUdzielenie + 5, true, kBezTabeli));
    // Half the rate: 30,00 zł instead of 60,00 zł, the difference a discount.
    TNadpisanieOplaty n = m.NadpisanieStawek(zl(1) / 2, -1, 0, true, kBezTabeli);
    EXPECT_EQ(m.Stawka, zl(1) / 2);
    EXPECT_EQ(m.StawkaPoTerminie, -1);
    EXPECT_EQ(n.Kwota, zl(30));
    ASSERT_TRUE(n.Rabat.has_value());
    EXPECT_EQ(*n.Rabat, zl(30));
    EXPECT_EQ(m.F, zl(60)); // F itself stays
    // With the contract amount returned too, and the rest left as a rest.
    n = m.NadpisanieStawek(zl(1) / 2, -1, zl(1000), false, kBezTabeli);
    EXPECT_EQ(n.Kwota, zl(1030));
    EXPECT_FALSE(n.Rabat.has_value());
}

// Blocking needs the storage type, the setting on, a day strictly past the term and a window not
// in edit mode. Each case breaks exactly one of these.
TEST(ModelOknaZdarzenia, StorageContractPastItsTermIsBlocked) {
    struct Przypadek {
        const char* opis;
        TTypUmowy typ;
        int dzien; // days after the grant; the term is day 30
        bool blokowanie, edycja, zablokowana;
    };
    const Przypadek przypadki[] = {
        {"storage past its term", TTypUmowy::Przechowanie, 31, true, false, true},
        {"storage on its term day", TTypUmowy::Przechowanie, 30, true, false, false},
        {"storage past its term, setting off", TTypUmowy::Przechowanie, 31, false, false, false},
        {"a buy-back past its term", TTypUmowy::KupnoOdkup, 31, true, false, false},
        {"storage past its term in edit mode", TTypUmowy::Przechowanie, 31, true, true, false},
    };
    for (const Przypadek& p : przypadki) {
        TModelOknaZdarzenia m = p.edycja ? ModelEdycji() : Model();
        m.Dane.Umowa.TypUmowy = p.typ;
        m.Dane.Umowa.DataOdroczenia = -1;
        m.Dane.Ustawienia.BlokowanieUmowPrzechowaniaPoTerminie = p.blokowanie;
        ASSERT_TRUE(m.Zaladuj(kUdzielenie + p.dzien, true, kBezTabeli)) << p.opis;
        if (p.edycja) {
            // Zaladuj keeps the edited extension's own day +10, so the day is moved by hand to
            // test the edit-mode rule alone.
            m.Okres.DzienZdarzenia = kUdzielenie + p.dzien;
        }
        EXPECT_EQ(m.ZablokowanaPoTerminie(), p.zablokowana) << p.opis;
    }
}

// A receipt needs money taken, a fiscal printer and an event day equal to today. A card needs
// money taken and the card setting on.
TEST(ModelOknaZdarzenia, ConfirmationOffersReceiptAndCard) {
    const int dzis = kUdzielenie + 5;
    struct Przypadek {
        const char* opis;
        bool platnosc, edycja, wczoraj, drukarka, kartaUstawienie;
        bool paragon, karta;
    };
    const Przypadek przypadki[] = {
        {"a payment today with a printer and cards", true, false, false, true, true, true, true},
        {"no fiscal printer", true, false, false, false, true, false, true},
        {"a back-dated payment", true, false, true, true, true, false, true},
        {"cards off", true, false, false, true, false, true, false},
        {"no money taken", false, false, false, true, true, false, false},
        // The edited extension (dated day +10) is opened on its own day.
        {"edit mode on the event's day", true, true, false, true, true, true, true},
    };
    for (const Przypadek& p : przypadki) {
        TModelOknaZdarzenia m = p.edycja ? ModelEdycji() : Model();
        m.Dane.Ustawienia.PlatnoscKarta = p.kartaUstawienie;
        // The edit case loads on the extension's own day +10, so its event day is today and the
        // receipt stays available.
        const int dzien = p.edycja ? kUdzielenie + 10 : dzis;
        ASSERT_TRUE(m.Zaladuj(dzien, true, kBezTabeli)) << p.opis;
        if (p.wczoraj) {
            ASSERT_TRUE(m.ZmienDzien(dzien - 1, dzien, kBezTabeli));
        }
        const TOfertaZatwierdzenia o = m.Oferta(p.platnosc, dzien, p.drukarka);
        EXPECT_EQ(o.Paragon, p.paragon) << p.opis;
        EXPECT_EQ(o.Karta, p.karta) << p.opis;
    }
}

TEST(ModelOknaZdarzenia, DisplayAndAuctionAreUndoneOnlyByANewEvent) {
    for (const bool edycja : {false, true}) {
        for (const bool ustawienie : {false, true}) {
            TModelOknaZdarzenia m = edycja ? ModelEdycji() : Model();
            m.Dane.Ustawienia.CofniecieWystawyAukcji = ustawienie;
            // Only a new event in a window with CofniecieWystawyAukcji on undoes a display or an
            // auction. Edit mode never does, whatever the setting.
            EXPECT_EQ(m.UsunWystaweAukcje(), ustawienie && !edycja) << edycja << ustawienie;
        }
    }
}

// For an extension the extra day is counted only when Przedluzenie2x is set. For a deferral it is
// counted in the first period or, after an extension, only when Przedluzenie2x is set.
TEST(ModelOknaTerminu, ExtraDayOfTheTermListPerKind) {
    struct Przypadek {
        const char* opis;
        TRodzajTerminu rodzaj;
        bool przedluzenie2x, poPrzedluzeniu;
        bool dzienDodatkowy;
    };
    const Przypadek przypadki[] = {
        {"extension, single", TRodzajTerminu::Przedluzenie, false, false, false},
        {"extension, doubled", TRodzajTerminu::Przedluzenie, true, false, true},
        {"extension, doubled, after an extension", TRodzajTerminu::Przedluzenie, true, true, true},
        {"deferral in the first period", TRodzajTerminu::Odroczenie, false, false, true},
        {"deferral after an extension", TRodzajTerminu::Odroczenie, false, true, false},
        {"deferral after an extension, doubled", TRodzajTerminu::Odroczenie, true, true, true},
    };
    for (const Przypadek& p : przypadki) {
        TModelOknaZdarzenia m = Model();
        m.Dane.Umowa.Przedluzenie2x = p.przedluzenie2x;
        if (p.poPrzedluzeniu) {
            m.Dane.Zdarzenia.push_back(
                Zdarzenie(2, TRodzajZdarzenia::Przedluzenie, kUdzielenie + 10, kUdzielenie + 40));
            m.Dane.Umowa.DataOdroczenia = kUdzielenie + 40;
        }
        // Day +12 falls after the day +10 extension in the cases that add it.
        ASSERT_TRUE(m.Zaladuj(kUdzielenie + 12, true, kBezTabeli)) << p.opis;
        EXPECT_EQ(DzienDodatkowyListy(m, p.rodzaj), p.dzienDodatkowy) << p.opis;
    }
}

TEST(ModelOknaTerminu, TermListFollowsTheSettingsAndTheEditedTerm) {
    TModelOknaZdarzenia m = Model();
    // With Sundays shown none are skipped, and ten days give eleven entries from the term.
    m.Dane.Ustawienia.IloscDniWDatach = 10;
    m.Dane.Ustawienia.PokazujNiedzieleWDatach = true;
    ASSERT_TRUE(m.Zaladuj(kUdzielenie + 5, true, kBezTabeli));
    // From the term (day +30), 11 days, the first selected.
    TListaDatZwrotu l = ListaTerminowOkna(m, false);
    ASSERT_EQ(l.Pozycje.size(), 11u);
    EXPECT_EQ(l.Pozycje.front().Dzien, kUdzielenie + 30);
    EXPECT_EQ(l.Wybrana, 0);

    // Edit mode selects the edited extension's term.
    TModelOknaZdarzenia e = ModelEdycji();
    e.Dane.Ustawienia.IloscDniWDatach = 61;
    e.Dane.Ustawienia.PokazujNiedzieleWDatach = true;
    // With DataOdroczenia cleared, the list still has to reach and select day +40, the edited
    // extension's term. 61 days with Sundays leave room for it.
    e.Dane.Umowa.DataOdroczenia = -1;
    ASSERT_TRUE(e.Zaladuj(kUdzielenie + 20, true, kBezTabeli));
    l = ListaTerminowOkna(e, false);
    ASSERT_GE(l.Wybrana, 0);
    EXPECT_EQ(l.Pozycje[static_cast<std::size_t>(l.Wybrana)].Dzien, kUdzielenie + 40);
}

// Only the leading date of the entry is read; the day count and weekday that follow are ignored.
// The event day itself gets its own verdict, and a day before it is invalid, yet N is still set.
TEST(ModelOknaTerminu, NewTermIsReadFromTheEntry) {
    TModelOknaZdarzenia m = Model();
    ASSERT_TRUE(m.Zaladuj(NumerDnia(2024, 5, 20), true, kBezTabeli));
    struct Przypadek {
        const char* tekst;
        TOcenaTerminu ocena;
        int N;
    };
    const Przypadek przypadki[] = {
        {"2024-05-27   (7) (Pn)", TOcenaTerminu::Przyjety, NumerDnia(2024, 5, 27)},
        {"2024-05-20   (0) (Pn)", TOcenaTerminu::WDniuZdarzenia, NumerDnia(2024, 5, 20)},
        {"2024-05-19", TOcenaTerminu::Nieprawidlowy, NumerDnia(2024, 5, 19)},
    };
    for (const Przypadek& p : przypadki) {
        int N = 0;
        EXPECT_EQ(OcenaTerminu(m, p.tekst, N), p.ocena) << p.tekst;
        EXPECT_EQ(N, p.N) << p.tekst;
    }
    int N = 0;
    // Empty text and text that is not a date are both invalid.
    EXPECT_EQ(OcenaTerminu(m, "", N), TOcenaTerminu::Nieprawidlowy);
    EXPECT_EQ(OcenaTerminu(m, "nie data", N), TOcenaTerminu::Nieprawidlowy);
}

TEST(ModelOknaTerminu, ExtensionPaymentAndBookings) {
    TModelOknaZdarzenia m = Model();
    const int E = kUdzielenie + 5;
    ASSERT_TRUE(m.Zaladuj(E, true, kBezTabeli));
    // The decision uses F (60,00 zł) and the limit (6,00 zł).
    EXPECT_EQ(DecyzjaPrzedluzenia(m, zl(60), 0).Wynik, TDecyzjaPlatnosci::Rodzaj::Przyjeta);
    EXPECT_EQ(DecyzjaPrzedluzenia(m, zl(54), zl(7)).Wynik, TDecyzjaPlatnosci::Rodzaj::Odmowa);
    EXPECT_EQ(DecyzjaPrzedluzenia(m, zl(54), zl(6)).Wynik, TDecyzjaPlatnosci::Rodzaj::Przyjeta);
    const TDecyzjaPlatnosci krotko = DecyzjaPrzedluzenia(m, zl(50), 0);
    EXPECT_EQ(krotko.Wynik, TDecyzjaPlatnosci::Rodzaj::Pytanie);
    EXPECT_EQ(krotko.Niedoplata, zl(10));
    // The next term owes the next period's fee plus only a shortfall, never an overpayment.
    const TKwota kolejny = OplatyKolejnegoOkresu(m.Dane.Umowa, E, E + 10, kBezTabeli);
    EXPECT_GT(kolejny, 0);
    EXPECT_EQ(OplatyKolejnyTerminPrzedluzenia(m, E + 10, zl(5), kBezTabeli), kolejny + zl(5));
    EXPECT_EQ(OplatyKolejnyTerminPrzedluzenia(m, E + 10, 0, kBezTabeli), kolejny);
    EXPECT_EQ(OplatyKolejnyTerminPrzedluzenia(m, E + 10, -zl(5), kBezTabeli), kolejny);

    // A payment is booked on its day; nothing paid books nothing.
    const auto wplata = KsiegowanieWplatyPrzedluzenia(E, zl(60), true);
    ASSERT_TRUE(wplata.has_value());
    EXPECT_EQ(*wplata, KsiegowaniePrzedluzenia(E, zl(60), true));
    EXPECT_FALSE(KsiegowanieWplatyPrzedluzenia(E, 0, false).has_value());

    // Only an edited extension that took money has its old booking undone.
    EXPECT_FALSE(KsiegowanieStarePrzedluzenia(m).has_value());
    TModelOknaZdarzenia e = ModelEdycji();
    ASSERT_TRUE(e.Zaladuj(kUdzielenie + 20, true, kBezTabeli));
    const auto stare = KsiegowanieStarePrzedluzenia(e);
    ASSERT_TRUE(stare.has_value());
    EXPECT_EQ(*stare, KsiegowaniePrzedluzenia(kUdzielenie + 10, zl(20), true));
    // With the edited extension's fees cleared, there is nothing left to undo.
    e.Okres.OplatyEdytowanego = 0;
    EXPECT_FALSE(KsiegowanieStarePrzedluzenia(e).has_value());
}

TEST(ModelOknaTerminu, OnlyTheExtensionPreviewCountsThePayment) {
    TModelOknaZdarzenia m = Model();
    const int E = kUdzielenie + 5;
    ASSERT_TRUE(m.Zaladuj(E, true, kBezTabeli));
    // Previews a term of the given kind at E + 10 with payment P.
    const auto podglad = [&](TRodzajTerminu r, TKwota P) {
        return PodgladTerminuOkna(m, r, E + 10, P, 0, kBezTabeli).Oplaty;
    };
    // 50,00 zł of F = 60,00 zł leaves 10,00 zł that the next term owes too.
    EXPECT_NE(podglad(TRodzajTerminu::Przedluzenie, zl(50)), podglad(TRodzajTerminu::Przedluzenie, zl(60)));
    // A deferral's preview ignores the payment. At full payment it still differs from an
    // extension's preview.
    EXPECT_EQ(podglad(TRodzajTerminu::Odroczenie, zl(50)), podglad(TRodzajTerminu::Odroczenie, zl(60)));
    EXPECT_NE(podglad(TRodzajTerminu::Odroczenie, zl(60)), podglad(TRodzajTerminu::Przedluzenie, zl(60)));
}
