/*
 * Checks the fee-period arithmetic for a 1000,00 zł contract at 1 % a day. It covers which period
 * an event falls into and what it owes, the maximum discount, the payment label, the extension's
 * payment decision, the list of offered terms, the event-day range, and the details and previews
 * the windows show. Expected fees are counted days times 10,00 zł plus any carried underpayment.
 */
#include "core/Daty.h"
#include "events/ListaTerminow.h"
#include "events/OkresOplat.h"
#include "events/Przedluzenie.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

// Whole złoty to TKwota: zl(30) is 30,00 zł.
constexpr TKwota zl(long long z) {
    return z * kJednostkaKwoty;
}
const int kUdzielenie = NumerDnia(2024, 5, 1);

// 1000,00 zł at 1 % a day: 10,00 zł for every day counted.
TUmowa Umowa() {
    TUmowa u;
    u.ID_Umowy = 1;
    u.TypUmowy = TTypUmowy::KupnoOdkup;
    u.DataUdzielenia = kUdzielenie;
    u.DataZwrotu = kUdzielenie + 30;
    u.Kwota = zl(1000);
    // Both rates are zl(1), 1 % a day, so every counted day costs 10,00 zł whether it falls before
    // or after the term.
    u.OprocentowanieZa1Dzien = zl(1);
    u.OprocentowanieZa1DzienPoTerminie = zl(1);
    u.Bez1Dnia = false;
    u.Przedluzenie2x = false;
    return u;
}

// An event of kind r on day data, with an optional new term and the underpayment it leaves; each
// one carries fees of 20,00.
TZdarzenieUmowa Zdarzenie(std::int32_t id, TRodzajZdarzenia r, int data, int termin = -1,
                          TKwota niedoplata = 0) {
    TZdarzenieUmowa z;
    z.ID_Zdarzenia = id;
    z.RodzajZdarzenia = r;
    z.Data = data;
    z.DataOdroczenia = termin;
    z.Niedoplata = niedoplata;
    z.Oplaty = zl(20);
    return z;
}

// Without an extension the period starts at the grant, and 5 days plus the first period's extra
// day give 6 × 10,00 = 60,00. After the extension on d + 10 the period starts there and owes 5 ×
// 10,00 plus the 10,00 left unpaid. A deferral moves only the term. An edit computes from the
// events before it: editing the second extension gives 10 days, 100,00 + 10,00, under the
// deferral's term. Editing the only extension gives 11 first-period days, 110,00.
TEST(OkresOplat, PeriodTermAndFeeFollowTheEventsBeforeTheEvent) {
    const int d = kUdzielenie;
    const TZdarzenieUmowa nowa = Zdarzenie(1, TRodzajZdarzenia::NowaUmowa, d);
    const TZdarzenieUmowa przedluzenie = Zdarzenie(2, TRodzajZdarzenia::Przedluzenie, d + 10, d + 40, zl(10));
    const TZdarzenieUmowa odroczenie = Zdarzenie(3, TRodzajZdarzenia::Odroczenie, d + 12, d + 50);
    const TZdarzenieUmowa drugie = Zdarzenie(4, TRodzajZdarzenia::Przedluzenie, d + 20, d + 60);
    struct Przypadek {
        const char* opis;
        TListaZdarzen zdarzenia;
        int odroczenie; // the contract's stored DataOdroczenia
        std::int32_t edytowane;
        bool pierwszy;
        int poczatek, dzien, termin;
        TKwota niedoplata, F;
    };
    const Przypadek przypadki[] = {
        {"no extension: from the grant day, first period with its extra day",
         {nowa},
         -1,
         0,
         true,
         d,
         d + 5,
         d + 30,
         0,
         zl(60)},
        {"after an extension that left 10,00 zł",
         {nowa, przedluzenie},
         d + 40,
         0,
         false,
         d + 10,
         d + 5 + 10,
         d + 40,
         zl(10),
         zl(50 + 10)},
        {"a deferral after it moves only the term",
         {nowa, przedluzenie, odroczenie},
         d + 50,
         0,
         false,
         d + 10,
         d + 15,
         d + 50,
         zl(10),
         zl(60)},
        {"editing the last extension: period, debt and term from before it",
         {nowa, przedluzenie, odroczenie, drugie},
         d + 60,
         4,
         false,
         d + 10,
         d + 20,
         d + 50,
         zl(10),
         zl(110)},
        {"editing the only extension: the first period again",
         {nowa, przedluzenie},
         d + 40,
         2,
         true,
         d,
         d + 10,
         d + 30,
         0,
         zl(110)},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TUmowa u = Umowa();
        u.DataOdroczenia = p.odroczenie;
        // For an edit, today is set far past the event, so the event day must come from the edited
        // event and not from today.
        const int dzis = p.edytowane > 0 ? d + 99 : p.dzien;
        const TOkresOplat o = OkresOplat(u, p.zdarzenia, p.edytowane, dzis);
        EXPECT_EQ(o.PierwszyOkres, p.pierwszy);
        EXPECT_EQ(o.Poczatek, p.poczatek);
        EXPECT_EQ(o.DzienZdarzenia, p.dzien);
        EXPECT_EQ(o.Termin, p.termin);
        EXPECT_EQ(o.NiedoplataPrzeniesiona, p.niedoplata);
        EXPECT_EQ(OplatyOkresu(u, o, {}), p.F);
        // The lower date limit is the last listed event's day in every row, including the edit
        // rows.
        EXPECT_EQ(o.DolnaGranicaDaty, p.zdarzenia.back().Data);
    }
}

TEST(OkresOplat, AnEditedEventMissingFromTheListIsNotFound) {
    // ID 7 is not in the list, so the index stays -1.
    const TOkresOplat o = OkresOplat(Umowa(), {Zdarzenie(1, TRodzajZdarzenia::NowaUmowa, kUdzielenie)}, 7, 0);
    EXPECT_EQ(o.IndeksEdytowanego, -1);
}

// Takes the larger of the percentage of F and the fixed amount, never above F. A kwota of -1 or 0
// leaves only the percentage, and a percentage over 100 % counts as none. For example, 10 % of
// 300,00 is 30,00, so the 50,00 amount wins.
TEST(OkresOplat, MaksymalnyRabat) {
    struct Przypadek {
        TKwota F, procent, kwota, maks;
    };
    const Przypadek przypadki[] = {
        {zl(30), 0, -1, 0},
        {zl(30), RabatKoncowyProcentZBazy(zl(150)), -1, 0}, // above 100 % counts as none
        {zl(30), zl(100), -1, zl(30)},                      // 100 %: the whole fee
        {zl(30), zl(10), zl(50), zl(30)},                   // the amount, but never above F
        {zl(30), zl(10), -1, zl(3)},
        {201 * kJednostkaKwoty / 100, 500'000, 0, 10'000}, // 0,5 % of 2,01 zł rounds up to 0,01 zł
        {zl(300), zl(10), zl(50), zl(50)},                 // the larger of percent and amount
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(MaksymalnyRabat(p.F, p.procent, p.kwota), p.maks)
            << p.F << " " << p.procent << " " << p.kwota;
    }
}

// With F 30,00 and a 5,00 maximum: a negative P, or an amount plus discount equal to F, hides the
// label. A plain overpayment or underpayment is shown, and a discount over the maximum is named
// instead of the underpayment. An overpayment together with a discount is disallowed.
TEST(OkresOplat, PaymentLabel) {
    struct Przypadek {
        TKwota P, R;
        bool widoczna;
        const char* tekst;
    };
    const TKwota F = zl(30);
    const TKwota maks = zl(5);
    const Przypadek przypadki[] = {
        {-1, 0, false, ""},
        {zl(30), 0, false, ""},
        {zl(35), 0, true, "Nadpłata: 5,00 zł"},
        {zl(20), 0, true, "Niedopłata: 10,00 zł"},
        {zl(20), zl(6), true, "Maksymalny rabat: 5,00 zł"},
        {zl(25), zl(5), false, ""},
        {zl(20), zl(5), true, "Niedopłata: 5,00 zł"},
        {zl(30), zl(1), true, "Niedozwolona nadpłata: 1,00 zł"},
    };
    for (const Przypadek& p : przypadki) {
        const TEtykietaPlatnosci e = EtykietaPlatnosci(p.P, p.R, F, maks);
        EXPECT_EQ(e.Widoczna, p.widoczna) << p.P << " " << p.R;
        EXPECT_EQ(e.Tekst, p.tekst);
        // The fees field shows P as money, or stays empty for a negative P.
        EXPECT_EQ(e.Oplaty, p.P < 0 ? "" : FormatujKwoteZl(p.P));
    }
}

// With F 30,00 and a 10,00 maximum: a discount over the maximum, or an overpayment with a
// discount, is refused, and an exact sum is accepted. An underpayment, a zero amount or a plain
// overpayment asks. N is F - P - R, for example 20,00 when nothing is paid with 10,00 off.
TEST(OkresOplat, ExtensionPaymentRules) {
    using W = TDecyzjaPlatnosci::Rodzaj;
    const TKwota F = zl(30);
    const TKwota maks = zl(10);
    struct Przypadek {
        TKwota P, R;
        W wynik;
        TKwota N;
        const char* poczatek;
    };
    const Przypadek przypadki[] = {
        {zl(20), zl(11), W::Odmowa, 0, "Maksymalna kwota rabatu wynosi: 10,00"},
        {zl(25), zl(5), W::Przyjeta, 0, ""},
        {0, zl(30) - zl(20), W::Pytanie, zl(20),
         "UWAGA: Kwota wynosi 0,00 zł\r\noraz Niedopłata w wysokości: 20,00 zł"},
        {zl(20), zl(5), W::Pytanie, zl(5), "UWAGA: Niedopłata w wysokości: 5,00 zł\r\n"},
        {zl(26), zl(5), W::Odmowa, 0,
         "Niedozwolona nadpłata w wysokości: 1,00 zł\r\nSuma kwoty i rabatu nie może przekroczyć: 30,00"},
        {zl(30) + 10'000 - zl(5), zl(5), W::Odmowa, 0, "Niedozwolona nadpłata w wysokości: 0,01 zł"},
        {zl(30), 0, W::Przyjeta, 0, ""},
        {zl(35), 0, W::Pytanie, 0,
         "UWAGA: Nadpłata w wysokości: 5,00 zł\r\nNadpłata nie pomniejszy kwoty umowy"},
        {zl(25), 0, W::Pytanie, zl(5), "UWAGA: Niedopłata w wysokości: 5,00 zł"},
        {0, 0, W::Pytanie, zl(30), "UWAGA: Kwota wynosi 0,00 zł\r\noraz Niedopłata w wysokości: 30,00 zł"},
    };
    for (const Przypadek& p : przypadki) {
        const TDecyzjaPlatnosci d = DecyzjaPlatnosciPrzedluzenia(p.P, p.R, F, maks);
        SCOPED_TRACE(d.Tekst);
        EXPECT_EQ(d.Wynik, p.wynik);
        EXPECT_EQ(d.Niedoplata, p.N);
        // rfind at position 0 tests that the text starts with the expected words, and an empty
        // start matches any text.
        EXPECT_EQ(d.Tekst.rfind(p.poczatek, 0), 0u);
        // Every question ends with the same confirmation line.
        if (p.wynik == W::Pytanie) {
            EXPECT_TRUE(d.Tekst.ends_with("\r\n\r\nCzy mimo to wykonać przedłużenie ?"));
        }
    }
    // Both zero on a zero fee: no question at all.
    EXPECT_EQ(DecyzjaPlatnosciPrzedluzenia(0, 0, 0, 0).Wynik, W::Przyjeta);
    // Paid to the grosz with the whole fee as discount.
    EXPECT_EQ(DecyzjaPlatnosciPrzedluzenia(0, F, F, F).Tekst,
              "UWAGA: Kwota wynosi 0,00 zł\r\n\r\nCzy mimo to wykonać przedłużenie ?");
}

// The list offers IloscDniWDatach days from the event day or from a later term. Each entry shows
// the date, a day count and the weekday, and Sundays are hidden. For example, 2024-05-20 plus 61
// days is 2024-07-20.
TEST(OkresOplat, TermList) {
    TUstawieniaTerminow u;
    u.IloscDniWDatach = 61;
    const int E = NumerDnia(2024, 5, 20); // a Monday
    // A term before the event day: the list runs from the event day, Sundays left out.
    TListaDatZwrotu l = ListaTerminow(E, NumerDnia(2024, 5, 10), u, false, -1);
    EXPECT_EQ(l.Pozycje.front().Tekst, "2024-05-20   (0) (Pn)");
    EXPECT_EQ(l.Pozycje.back().Dzien, NumerDnia(2024, 7, 20));
    EXPECT_EQ(l.Wybrana, 0);
    for (const auto& p : l.Pozycje) {
        EXPECT_NE(DzienTygodnia(p.Dzien), 6);
    }
    // With the fourth argument true the count is one higher: (1) on the event day and (11) ten
    // days on.
    EXPECT_EQ(ListaTerminow(E, E - 10, u, true, -1).Pozycje.front().Tekst, "2024-05-20   (1) (Pn)");
    // A later term: the list starts on it, counted from the event day.
    l = ListaTerminow(E, E + 10, u, true, -1);
    EXPECT_EQ(l.Pozycje.front().Tekst, "2024-05-30  (11) (Cz)");
    // One month on is Sunday 2024-06-16: the Saturday before, preselected and the End entry.
    u.DataPrzedluzenia = TDataDomyslna::JedenMiesiac;
    // From 2024-05-16 a month on is a Sunday, so the Saturday before is chosen and also marked as
    // the End entry.
    l = ListaTerminow(NumerDnia(2024, 5, 16), 0, u, false, -1);
    ASSERT_GE(l.Wybrana, 0);
    EXPECT_EQ(l.Pozycje[static_cast<std::size_t>(l.Wybrana)].Dzien, NumerDnia(2024, 6, 15));
    EXPECT_EQ(l.IndeksEnd, l.Wybrana);
    // A week on from a Sunday is a hidden Sunday: nothing found, the first entry.
    u.DataPrzedluzenia = TDataDomyslna::JedenTydzien;
    // Unlike the month case, the Saturday before the hidden Sunday is not chosen here.
    EXPECT_EQ(ListaTerminow(NumerDnia(2024, 5, 19), 0, u, false, -1).Wybrana, 0);
    // Edit mode selects the stored term; a negative length offers nothing.
    l = ListaTerminow(E, 0, u, false, E + 3);
    EXPECT_EQ(l.Pozycje[static_cast<std::size_t>(l.Wybrana)].Dzien, E + 3);
    u.IloscDniWDatach = -1;
    EXPECT_TRUE(ListaTerminow(E, 0, u, false, -1).Pozycje.empty());
}

TEST(OkresOplat, EventDayRules) {
    const int dzis = NumerDnia(2024, 6, 10);
    EXPECT_EQ(DzienPoPolnocy(dzis - 1, false, dzis), dzis);    // left open past midnight
    EXPECT_EQ(DzienPoPolnocy(dzis - 5, true, dzis), dzis - 5); // chosen with CTRL+D
    // The range starts at the later of the first two days and ends today.
    EXPECT_EQ(ZakresDatyZdarzenia(dzis - 3, dzis - 30, dzis).Od, dzis - 3);
    EXPECT_EQ(ZakresDatyZdarzenia(dzis - 30, dzis - 3, dzis).Od, dzis - 3);
    EXPECT_EQ(ZakresDatyZdarzenia(dzis - 30, dzis - 3, dzis).Do, dzis);
}

// The details show 15 days since the grant and 5 since the extension, or - when there was no
// extension. They also show the rate text and K plus the 50,00 passed in.
TEST(OkresOplat, DetailsAndPreview) {
    TUmowa u = Umowa();
    u.OprocentowanieZa1DzienTekst = "1 %";
    const TListaZdarzen z = {
        Zdarzenie(1, TRodzajZdarzenia::NowaUmowa, kUdzielenie),
        Zdarzenie(2, TRodzajZdarzenia::Przedluzenie, kUdzielenie + 10, kUdzielenie + 40)};
    const TOkresOplat o = OkresOplat(u, z, 0, kUdzielenie + 15);
    const TSzczegolyOkresu s = SzczegolyOkresu(u, o, zl(50), true, false, {});
    EXPECT_EQ(s.Etykiety[0], "[CTRL + D] Data");
    EXPECT_EQ(s.Wartosci[1], "15");
    EXPECT_EQ(s.Wartosci[2], "5");
    EXPECT_EQ(s.Wartosci[5], "1 %");
    EXPECT_EQ(s.Wartosci[6], "1050,00 zł");
    EXPECT_EQ(SzczegolyOkresu(u, OkresOplat(u, {z[0]}, 0, kUdzielenie + 5), 0, false, false, {}).Wartosci[2],
              "-");
    // The extension's preview: the next period's fee plus what this payment leaves short.
    const TPodgladTerminu p =
        PodgladPrzedluzenia(u, kUdzielenie + 15, kUdzielenie + 25, zl(40), 0, zl(50), {});
    EXPECT_EQ(p.IloscDni, "10");
    EXPECT_EQ(p.Oplaty, "110,00 zł");
    EXPECT_EQ(p.KwotaZwrotu, "1110,00 zł");
    // The deferral's: the whole current period up to the new term, with the carried debt.
    TUmowa v = u;
    TListaZdarzen y = z;
    y[1].Niedoplata = zl(10);
    const TOkresOplat oo = OkresOplat(v, y, 0, kUdzielenie + 15);
    // From the extension on d + 10 to the new term d + 40 is 30 days, 300,00, plus the 10,00
    // carried underpayment.
    EXPECT_EQ(PodgladOdroczenia(v, oo, kUdzielenie + 40, {}).Oplaty, "310,00 zł");
}

} // namespace
