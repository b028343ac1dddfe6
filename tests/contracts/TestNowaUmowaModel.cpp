/*
 * Tests the model behind the new-contract window, without a window or a database.
 * PoczatekNowejUmowy merges the point settings, the client's terms, an optional similar contract
 * and an optional calculator hand-over into the starting field values and the first field to
 * focus. OpcjeNowejUmowy turns cashier rights and modes into the options that may be changed.
 * Smaller helpers give the title, the grant-day check and the envelope warning. Throughout, -1
 * marks an amount, rate or mass that is left unset.
 */
#include "contracts/NowaUmowaOkno.h"
#include "core/Daty.h"
#include "core/NumeracjaUmow.h"

#include <gtest/gtest.h>

using namespace kredana;
using F = TFokusNowejUmowy;
using D = TDataDomyslna;

namespace {

// Whole złoty in amount units. Rates such as 500'000 are passed as raw values.
constexpr TKwota zl(long long z) {
    return z * kJednostkaKwoty;
}

// Point settings for a buy-back contract of gold with a chosen default return date. The prefix for
// used items is off.
TUstawienia Warunki(D dataOdbioru = D::JedenMiesiac) {
    TUstawienia w;
    w.TypUmowy = TTypUmowy::KupnoOdkup;
    w.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
    w.DataOdbioru = dataOdbioru;
    w.NowaUmowaPrzedmiotUzywany = false;
    return w;
}

// Input with only the client's rate and authorised person, used for a contract without a similar
// one.
TWejscieNowejUmowy BezPodobnej(TKwota stawka = 500'000) {
    TWejscieNowejUmowy w;
    w.Terminy.Oprocentowanie = stawka;
    w.UpowaznionyKlienta = "Jan Nowak";
    return w;
}

// Input taken from a similar contract: a different type, kind, mass, authorised person, comment
// and description from the settings and the client, plus an amount of 300 zł in the terms.
TWejscieNowejUmowy ZPodobnej() {
    TWejscieNowejUmowy w;
    w.BezPodobnej = false;
    w.ZPodobnej = true;
    w.Terminy.Oprocentowanie = 400'000;
    w.Terminy.Kwota = zl(300);
    w.UpowaznionyKlienta = "Jan Nowak";
    w.Podobna.TypUmowy = TTypUmowy::Przechowanie;
    w.Podobna.RodzajPrzedmiotu = TRodzajPrzedmiotu::Srebro;
    w.Podobna.Masa = 12'500;
    w.Podobna.Upowazniony = "Anna Nowak";
    w.Podobna.Komentarz = true;
    w.Podobna.KomentarzOpis = "stały klient";
    w.Podobna.Opis = "Łańcuszek srebrny";
    return w;
}

// An active calculator hand-over of 150 zł for a deposit contract.
TDaneKalkulatora Przekazanie() {
    TDaneKalkulatora k;
    k.Aktywne = true;
    k.Kwota = zl(150);
    k.TypUmowy = TTypUmowy::Przechowanie;
    return k;
}

} // namespace

// Without a similar contract the amount, hand-typed total and mass stay unset. The type and kind
// come from the settings, and the authorised person comes from the client.
TEST(NowaUmowaModel, BezPodobnejUmowyUstawienia) {
    TUstawienia warunki = Warunki();
    const TPoczatekNowejUmowy p = PoczatekNowejUmowy(BezPodobnej(), warunki);
    EXPECT_EQ(p.Kwota, -1);
    EXPECT_EQ(p.Oprocentowanie, 500'000);
    EXPECT_EQ(p.KwotaZwrotuReczna, -1);
    EXPECT_EQ(p.TypUmowy, TTypUmowy::KupnoOdkup);
    EXPECT_EQ(p.RodzajPrzedmiotu, TRodzajPrzedmiotu::Zloto);
    EXPECT_EQ(p.Masa, -1);
    EXPECT_EQ(p.Upowazniony, "Jan Nowak");
    EXPECT_FALSE(p.Komentarz);
    EXPECT_FALSE(p.Opis);
    EXPECT_FALSE(p.PrefiksOpisu);

    warunki.NowaUmowaPrzedmiotUzywany = true;
    EXPECT_EQ(PoczatekNowejUmowy(BezPodobnej(), warunki).PrefiksOpisu,
              PrefiksPrzedmiotuUzywanego(TRodzajPrzedmiotu::Zloto));
    // Opened for a similar contract that gave nothing: no prefix, no hand-over.
    TWejscieNowejUmowy pusta = BezPodobnej();
    pusta.BezPodobnej = false;
    pusta.Kalkulator = Przekazanie();
    const TPoczatekNowejUmowy bezTerminow = PoczatekNowejUmowy(pusta, warunki);
    EXPECT_FALSE(bezTerminow.PrefiksOpisu);
    EXPECT_EQ(bezTerminow.Kwota, -1);
    EXPECT_EQ(bezTerminow.TypUmowy, TTypUmowy::KupnoOdkup);
}

// Every field comes from the similar contract. The used-item prefix is not given even though the
// setting is on. Because an amount is present and the default date is a month, the kind of item
// takes the focus.
TEST(NowaUmowaModel, PodobnaUmowaDajeWszystko) {
    TUstawienia warunki = Warunki();
    warunki.NowaUmowaPrzedmiotUzywany = true;
    TWejscieNowejUmowy w = ZPodobnej();
    w.Kalkulator = Przekazanie(); // a similar contract wins over the calculator
    const TPoczatekNowejUmowy p = PoczatekNowejUmowy(w, warunki);
    EXPECT_EQ(p.Kwota, zl(300));
    EXPECT_EQ(p.Oprocentowanie, 400'000);
    EXPECT_EQ(p.TypUmowy, TTypUmowy::Przechowanie);
    EXPECT_EQ(p.RodzajPrzedmiotu, TRodzajPrzedmiotu::Srebro);
    EXPECT_EQ(p.Masa, 12'500);
    EXPECT_EQ(p.Upowazniony, "Anna Nowak");
    EXPECT_TRUE(p.Komentarz);
    EXPECT_EQ(p.KomentarzOpis, "stały klient");
    ASSERT_TRUE(p.Opis);
    EXPECT_EQ((*p.Opis)[0], "Łańcuszek srebrny");
    EXPECT_FALSE(p.PrefiksOpisu);
    EXPECT_EQ(p.Fokus, F::RodzajPrzedmiotu);

    // Its blank authorised person leaves the client's; a blank description
    // and no comment leave the lines and the comment empty; a total typed by
    // hand hides the rate.
    w.Podobna.Upowazniony.clear();
    w.Podobna.Opis = "   ";
    w.Podobna.Komentarz = false;
    w.Terminy.KwotaZwrotuReczna = zl(330);
    const TPoczatekNowejUmowy q = PoczatekNowejUmowy(w, warunki);
    EXPECT_EQ(q.Upowazniony, "Jan Nowak");
    EXPECT_FALSE(q.Opis);
    EXPECT_FALSE(q.PrefiksOpisu);
    EXPECT_FALSE(q.Komentarz);
    EXPECT_EQ(q.KomentarzOpis, "");
    EXPECT_EQ(q.KwotaZwrotuReczna, zl(330));
    EXPECT_EQ(q.Oprocentowanie, -1);
}

// The hand-over sets the amount and the type while the client's rate stays.
TEST(NowaUmowaModel, PrzekazanieZKalkulatora) {
    TWejscieNowejUmowy w = BezPodobnej();
    w.Kalkulator = Przekazanie();
    const TPoczatekNowejUmowy p = PoczatekNowejUmowy(w, Warunki());
    EXPECT_EQ(p.Kwota, zl(150));
    EXPECT_EQ(p.TypUmowy, TTypUmowy::Przechowanie);
    EXPECT_EQ(p.Oprocentowanie, 500'000);
    EXPECT_EQ(p.KwotaZwrotuReczna, -1);

    // A handed-over total without an amount hides the rate, as a total typed by hand does.
    w.Kalkulator.KwotaZwrotuReczna = zl(180);
    w.Kalkulator.Kwota = -1;
    const TPoczatekNowejUmowy r = PoczatekNowejUmowy(w, Warunki());
    EXPECT_EQ(r.Kwota, -1);
    EXPECT_EQ(r.KwotaZwrotuReczna, zl(180));
    EXPECT_EQ(r.Oprocentowanie, -1);

    // An inactive calculator is ignored entirely.
    w.Kalkulator.Aktywne = false;
    const TPoczatekNowejUmowy n = PoczatekNowejUmowy(w, Warunki());
    EXPECT_EQ(n.Kwota, -1);
    EXPECT_EQ(n.KwotaZwrotuReczna, -1);
    EXPECT_EQ(n.TypUmowy, TTypUmowy::KupnoOdkup);
}

// The first field follows the default return date and whether an amount is present. A one-day date
// focuses the return date unless a calculator handed over an amount. A week or two weeks without
// an amount focuses the amount. An amount focuses the kind. An unknown date without an amount
// focuses nothing.
TEST(NowaUmowaModel, PierwszePoleWedlugDomyslnejDatyIKwoty) {
    struct {
        const char* opis;
        D data;
        bool przekazanie;
        bool podobna;
        F fokus;
    } const przypadki[] = {
        {"one day: the return date", D::JedenDzien, false, false, F::DataZwrotu},
        {"one day with an amount: the return date still", D::JedenDzien, false, true, F::DataZwrotu},
        {"one day, handed over with an amount: the kind", D::JedenDzien, true, false, F::RodzajPrzedmiotu},
        {"a week, no amount: the amount", D::JedenTydzien, false, false, F::Kwota},
        {"two weeks, no amount: the amount", D::DwaTygodnie, false, false, F::Kwota},
        {"a month with an amount: the kind", D::JedenMiesiac, false, true, F::RodzajPrzedmiotu},
        {"no default date, no amount: nothing", D::Nieznany, false, false, F::Brak},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TWejscieNowejUmowy w = c.podobna ? ZPodobnej() : BezPodobnej();
        if (c.przekazanie) {
            w.Kalkulator = Przekazanie();
        }
        EXPECT_EQ(PoczatekNowejUmowy(w, Warunki(c.data)).Fokus, c.fokus);
    }
    // Handed over without an amount: nothing takes the focus.
    TWejscieNowejUmowy w = BezPodobnej();
    w.Kalkulator = Przekazanie();
    w.Kalkulator.Kwota = -1;
    EXPECT_EQ(PoczatekNowejUmowy(w, Warunki(D::JedenTydzien)).Fokus, F::Brak);
}

TEST(NowaUmowaModel, OpcjeWedlugPraw) {
    // Builds rights by OR-ing each right's bit into PrawaKasjera.
    auto kasjer = [](std::initializer_list<TPrawoKasjera> prawa) {
        TUprawnienia u;
        for (TPrawoKasjera p : prawa) {
            u.PrawaKasjera |= BitPrawa(p);
        }
        return u;
    };
    const TUprawnienia zadne = kasjer({});
    const TUprawnienia wszystkie = kasjer(
        {TPrawoKasjera::ZmianaOprocentowania, TPrawoKasjera::ZmianaTypuUmowy, TPrawoKasjera::EdycjaUmow});
    struct {
        const char* opis;
        TUprawnienia prawa;
        bool tryb, splata, wariant;
        bool oprocentowanie, typ, data;
    } const przypadki[] = {
        {"no rights", zadne, false, false, true, false, false, false},
        {"every right", wszystkie, false, false, true, true, true, true},
        {"the rate only", kasjer({TPrawoKasjera::ZmianaOprocentowania}), false, false, true, true, false,
         false},
        {"the administrator mode", zadne, true, false, true, true, true, true},
        {"a fee payment: no CTRL+D", wszystkie, false, true, true, true, true, false},
        {"the point without the date variant", wszystkie, false, false, false, true, true, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        const TOpcjeNowejUmowy o = OpcjeNowejUmowy(c.prawa, c.tryb, c.splata, c.wariant);
        EXPECT_EQ(o.Oprocentowanie, c.oprocentowanie);
        EXPECT_EQ(o.TypUmowy, c.typ);
        EXPECT_EQ(o.ZmianaDaty, c.data);
    }
}

TEST(NowaUmowaModel, DzienUdzieleniaTytulIKoperta) {
    const int T = NumerDnia(2024, 6, 10);
    // The title shows the date only when the grant day differs from today.
    EXPECT_EQ(TytulNowejUmowy(T, T), "  Nowa umowa  ");
    EXPECT_EQ(TytulNowejUmowy(T - 3, T), "  Nowa umowa (" + DataNaTekst(T - 3) + ")  ");
    // The grant day needs changing only when it is earlier than today and the first argument is
    // false.
    EXPECT_FALSE(DzienUdzieleniaDoZmiany(false, T, T));
    EXPECT_TRUE(DzienUdzieleniaDoZmiany(false, T - 1, T));
    EXPECT_FALSE(DzienUdzieleniaDoZmiany(true, T - 1, T));
    EXPECT_EQ(KomunikatZmianyDnia(T), "Zmieniła się data.\r\nUmowa zostanie udzielona z datą " +
                                          DataNaTekst(T) +
                                          ".\r\nProszę sprawdzić datę zwrotu i opłaty, a następnie ponownie "
                                          "zapisać umowę.");
    // A zero day falls back to the first day of the numbering.
    EXPECT_EQ(PierwszyDzienUdzielenia(0), kPierwszyDzienNumeracji);
    EXPECT_EQ(PierwszyDzienUdzielenia(T), T);
    EXPECT_FALSE(OstrzezenieKoperty(0));
    EXPECT_TRUE(OstrzezenieKoperty(1));
}
