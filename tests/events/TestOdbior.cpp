/*
 * Checks the redemption rules against a contract with K 1000,00 zł and F 50,00 zł. It covers the
 * labels that derive the discount from a typed amount or the amount from a typed discount, the
 * commit checks for a full and a partial redemption, the partial label that can announce a new
 * contract, the fee override and the receipt items. Most tests walk a table in a loop, with each
 * row under SCOPED_TRACE so that a failure names its case.
 */
#include "core/UstawieniaLokalne.h"
#include "events/Odbior.h"
#include "events/OdbiorCzesciowy.h"
#include "events/OkresOplat.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

// Turns a count of grosze into TKwota, so Zl(105000) is 1050,00 zł and every expected value below
// is written in grosze.
constexpr TKwota Zl(std::int64_t grosze) {
    return grosze * kGrosz;
}

// K = 1000,00 zł, F = 50,00 zł, a discount of up to 20,00 zł.
const TKwotyOdbioru kUmowa{.K = Zl(100000), .F = Zl(5000), .MaksymalnyRabat = Zl(2000)};

// One label row: the value typed into one edit, the value expected in the other edit, then the
// label text, whether the amount lines show and the fees shown.
struct TPrzypadekEtykiety {
    const char* opis;
    TKwota wpisana;
    TKwota pochodna; // the other edit's derived value
    const char* tekst;
    bool linie;
    TKwota oplaty;
};

} // namespace

// Typing the amount P yields the discount R = K + F - P. So 1040,00 gives 10,00 off and fees of
// 40,00. A typed 1000,00 would need 50,00 off, which is past the 20,00 maximum, so the label warns
// and shows no fees. Below K the label shows an underpayment, and above K + F it shows an
// overpayment with fees of 60,00.
TEST(EtykietaOdbioru, KwotaWyprowadzaRabat) {
    const TPrzypadekEtykiety przypadki[] = {
        {"the amount due", Zl(105000), 0, "", true, Zl(5000)},
        {"a discount within the maximum", Zl(104000), Zl(1000), "", true, Zl(4000)},
        {"the whole fee off, beyond the maximum", Zl(100000), Zl(5000), "Maksymalny rabat: 20,00 zł", false,
         0},
        {"below the contract amount", Zl(99000), 0, "Niedopłata: 10,00 zł", false, 0},
        {"an overpayment", Zl(106000), 0, "Nadpłata: 10,00 zł", true, Zl(6000)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TEtykietaOdbioru e = EtykietaOdbioruZKwoty(kUmowa, p.wpisana);
        EXPECT_EQ(e.R, p.pochodna);
        EXPECT_EQ(e.Etykieta.Tekst, p.tekst);
        // No full-redemption row expects a green label.
        EXPECT_FALSE(e.Etykieta.Zielona);
        EXPECT_EQ(e.Etykieta.LinieKwot, p.linie);
        EXPECT_EQ(e.Etykieta.Oplaty, p.oplaty);
    }
}

// Typing the discount R yields P = K + F - R, but P never drops below K: 60,00 off, more than F,
// still gives 1000,00. Any discount over 20,00 warns and hides the amount lines.
TEST(EtykietaOdbioru, RabatWyprowadzaKwote) {
    const TPrzypadekEtykiety przypadki[] = {
        {"no discount", 0, Zl(105000), "", true, Zl(5000)},
        {"within the maximum", Zl(1000), Zl(104000), "", true, Zl(4000)},
        {"beyond the maximum, below F", Zl(3000), Zl(102000), "Maksymalny rabat: 20,00 zł", false, 0},
        {"beyond the maximum and F", Zl(6000), Zl(100000), "Maksymalny rabat: 20,00 zł", false, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TEtykietaOdbioru e = EtykietaOdbioruZRabatu(kUmowa, p.wpisana);
        EXPECT_EQ(e.P, p.pochodna);
        EXPECT_EQ(e.Etykieta.Tekst, p.tekst);
        EXPECT_EQ(e.Etykieta.LinieKwot, p.linie);
        EXPECT_EQ(e.Etykieta.Oplaty, p.oplaty);
    }
}

namespace {

// One commit-check row: the typed amount and discount texts, the expected result, message and
// field to focus, then the fees O and the remainder.
struct TPrzypadekSprawdzenia {
    const char* kwota;
    const char* rabat;
    TSprawdzenieWplaty::TWynik wynik;
    const char* komunikat;
    TPoleWplaty fokus;
    TKwota O;
    TKwota reszta;
};

void Sprawdz(const TPrzypadekSprawdzenia& p, const TSprawdzenieWplaty& s) {
    SCOPED_TRACE(std::string(p.kwota) + " / " + p.rabat);
    EXPECT_EQ(s.Wynik, p.wynik);
    EXPECT_EQ(s.Komunikat, p.komunikat);
    EXPECT_EQ(s.Fokus, p.fokus);
    // Refused rows carry zeros for O and the remainder, so those two are compared only when the
    // check did not refuse.
    if (s.Wynik != TSprawdzenieWplaty::Odmowa) {
        EXPECT_EQ(s.O, p.O);
        EXPECT_EQ(s.Reszta, p.reszta);
    }
}

constexpr auto kTak = TSprawdzenieWplaty::Przyjeta;
constexpr auto kNie = TSprawdzenieWplaty::Odmowa;
constexpr auto kPytaj = TSprawdzenieWplaty::Pytanie;
// The question for 1060,00 zł against the 1050,00 due; the full and the partial tables both use
// it.
const char* const kNadplata10 =
    "UWAGA: Nadpłata w wysokości: 10,00 zł.\r\n\r\nCzy mimo to wykonać operację ?";

} // namespace

// A full redemption is accepted when amount plus discount equals K + F with the discount within
// 20,00, so 1040 with 10 gives fees of 40,00. An overpayment asks. An amount under K, a wrong sum
// or a discount over the maximum is refused, with the focus on the field to correct. A typed
// 1049,995 counts as 1050,00.
TEST(SprawdzOdbior, KwotaIRabat) {
    using enum TPoleWplaty;
    const TPrzypadekSprawdzenia przypadki[] = {
        {"1050,00 zł", "0,00 zł", kTak, "", Brak, Zl(5000), 0},
        {"1040", "10", kTak, "", Brak, Zl(4000), 0},
        {"1060,00", "", kPytaj, kNadplata10, Kwota, Zl(6000), 0},
        {"abc", "", kNie, "Kwota wpisana jest nieprawidłowo.", Kwota, 0, 0},
        {"0,00", "", kNie, "Kwota musi być większa niż 0,00 zł.", Kwota, 0, 0},
        {"-5", "", kNie, "Kwota musi być większa niż 0,00 zł.", Kwota, 0, 0},
        {"990,00", "", kNie, "Minimalna kwota wynosi: 1000,00 zł.", Kwota, 0, 0},
        // Filled without the label: the commit's own rules still hold.
        {"1040,00", "", kNie, "Kwota wpisana jest nieprawidłowo.", Kwota, 0, 0},
        {"1045,00", "10,00", kNie, "Rabat wpisany jest nieprawidłowo.", Rabat, 0, 0},
        {"1020,00", "30,00", kNie, "Maksymalny rabat wynosi: 20,00 zł", Rabat, 0, 0},
        // Typed money counts to the grosz.
        {"1049,995", "", kTak, "", Brak, Zl(5000), 0},
    };
    for (const auto& p : przypadki) {
        Sprawdz(p, SprawdzOdbior(p.kwota, p.rabat, kUmowa));
    }
}

// A partial redemption may stop short of K + F as long as the fee after discount is covered. The
// remainder is K + (F - R) - P: 300,00 leaves 750,00, 300,00 with 10,00 off leaves 740,00, and
// exactly 50,00 leaves the whole 1000,00. Paying under F - R, or above K + F with a discount, is
// refused with KwotaGdyInnePole focus.
TEST(SprawdzOdbiorCzesciowy, KwotaRabatIReszta) {
    using enum TPoleWplaty;
    const TPrzypadekSprawdzenia przypadki[] = {
        {"1050,00", "", kTak, "", Brak, Zl(5000), 0},
        {"300,00", "", kTak, "", Brak, Zl(5000), Zl(75000)},
        {"300,00", "10,00", kTak, "", Brak, Zl(4000), Zl(74000)},
        {"50,00", "", kTak, "", Brak, Zl(5000), Zl(100000)},
        {"1060,00", "", kPytaj, kNadplata10, Kwota, Zl(6000), 0},
        {"40,00", "", kNie, "Kwota nie może być niższa od: 50,00 zł", Kwota, 0, 0},
        {"30,00", "10,00", kNie, "Niedozwolona niedopłata: 10,00 zł", KwotaGdyInnePole, 0, 0},
        {"1050,00", "10,00", kNie, "Niedozwolona nadpłata: 10,00 zł", KwotaGdyInnePole, 0, 0},
        {"300,00", "30,00", kNie, "Maksymalny rabat wynosi: 20,00 zł", Rabat, 0, 0},
        {"0,00", "", kNie, "Kwota musi być większa niż 0,00 zł.", Kwota, 0, 0},
        {"x", "", kNie, "Kwota wpisana jest nieprawidłowo.", Kwota, 0, 0},
    };
    for (const auto& p : przypadki) {
        Sprawdz(p, SprawdzOdbiorCzesciowy(p.kwota, p.rabat, kUmowa));
    }
}

// Partial label for P and R: a remainder after the fee is shown green as the new contract. For
// example, P 300,00 with R 10,00 leaves 1000,00 + 40,00 - 300,00 = 740,00 with fees 40,00. Paying
// short of the fee, taking a discount over 20,00, or overpaying with a discount hides the amount
// lines.
TEST(EtykietaOdbioruCzesciowego, TabelaPrzypadkow) {
    struct {
        TKwota P, R;
        const char* tekst;
        bool zielona, linie;
        TKwota oplaty;
    } const przypadki[] = {
        {Zl(105000), Zl(3000), "Maksymalny rabat: 20,00 zł", false, false, 0},
        {Zl(4000), 0, "Niedopłata: 10,00 zł", false, false, 0},
        {Zl(105000), 0, "", false, true, Zl(5000)},
        {Zl(30000), 0, "NOWA UMOWA: 750,00 zł", true, true, Zl(5000)},
        {Zl(5000), 0, "NOWA UMOWA: 1000,00 zł", true, true, Zl(5000)},
        {Zl(106000), 0, "Nadpłata: 10,00 zł", false, true, Zl(6000)},
        {Zl(3000), Zl(1000), "Niedozwolona niedopłata: 10,00 zł", false, false, 0},
        {Zl(104000), Zl(1000), "", false, true, Zl(4000)},
        {Zl(30000), Zl(1000), "NOWA UMOWA: 740,00 zł", true, true, Zl(4000)},
        {Zl(105000), Zl(1000), "Niedozwolona nadpłata: 10,00 zł", false, false, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        const TEtykietaWplaty e = EtykietaOdbioruCzesciowego(kUmowa, p.P, p.R);
        EXPECT_EQ(e.Tekst, p.tekst);
        EXPECT_EQ(e.Zielona, p.zielona);
        EXPECT_EQ(e.LinieKwot, p.linie);
        EXPECT_EQ(e.Oplaty, p.oplaty);
    }
}

TEST(EtykietaOdbioruCzesciowego, NizszaOplataZF1ZostajeNaNowaUmowe) {
    // The fee payment leaves the discount alone: an override fee f below F
    // shows "NOWA UMOWA" for F - f, and committing K + f books the fee F in
    // full and leaves F - f for the new contract, even when F - f is above
    // the maximum discount.
    const TNadpisanieOplaty nizsza = NadpisanieOplaty(kUmowa.K, kUmowa.F, Zl(2500), false);
    // K + f = 1000,00 + 25,00, and with false as the last argument no discount is set.
    EXPECT_EQ(nizsza.Kwota, Zl(102500));
    EXPECT_FALSE(nizsza.Rabat.has_value());
    const TEtykietaWplaty e = EtykietaOdbioruCzesciowego(kUmowa, nizsza.Kwota, 0);
    EXPECT_EQ(e.Tekst, "NOWA UMOWA: 25,00 zł");
    EXPECT_TRUE(e.Zielona);
    // The amount goes in as formatted text, the way the window passes it. The full F is booked and
    // the 25,00 is left as the remainder.
    const TSprawdzenieWplaty s = SprawdzOdbiorCzesciowy(FormatujKwote(nizsza.Kwota), "0,00 zł", kUmowa);
    EXPECT_EQ(s.Wynik, kTak);
    EXPECT_EQ(s.O, kUmowa.F);
    EXPECT_EQ(s.R, 0);
    EXPECT_EQ(s.Reszta, Zl(2500));
    // The redemption windows still show the saving as a discount, and a
    // dearer override leaves an overpayment.
    EXPECT_EQ(NadpisanieOplaty(kUmowa.K, kUmowa.F, Zl(4000)).Rabat, Zl(1000));
    // An override fee of 60,00, above F, raises the amount to 1060,00 and sets a discount of zero
    // rather than none.
    const TNadpisanieOplaty wyzsza = NadpisanieOplaty(kUmowa.K, kUmowa.F, Zl(6000));
    EXPECT_EQ(wyzsza.Kwota, Zl(106000));
    EXPECT_EQ(wyzsza.Rabat, 0);
}

// The receipt follows the contract type and the two-items setting. A buy-back either splits into
// the fee (A) and the contract amount (E) or joins them into one 1050,00 item, and a zero fee
// drops the fee item. Storage bills only the fee, and storage without fees issues no receipt.
TEST(ParagonOdbioru, PozycjeWedlugTypuIUstawien) {
    struct {
        const char* opis;
        TTypUmowy typ;
        bool dwiePozycje;
        TKwota K, O;
        bool paragon;
        std::vector<std::string> linie;
        TKwota suma;
    } const przypadki[] = {
        {"buy-back, two items",
         TTypUmowy::KupnoOdkup,
         true,
         Zl(100000),
         Zl(5000),
         true,
         {"1$lKoszty odkupu<<CR>>1. SZT<<CR>>A/50.00/50.00/",
          "2$lKwota umowy<<CR>>1. SZT<<CR>>E/1000.00/1000.00/"},
         Zl(105000)},
        {"buy-back, the whole fee off",
         TTypUmowy::KupnoOdkup,
         true,
         Zl(100000),
         0,
         true,
         {"1$lKwota umowy<<CR>>1. SZT<<CR>>E/1000.00/1000.00/"},
         Zl(100000)},
        {"buy-back, one item",
         TTypUmowy::KupnoOdkup,
         false,
         Zl(100000),
         Zl(5000),
         true,
         {"1$lOdkup umowy<<CR>>1. SZT<<CR>>E/1050.00/1050.00/"},
         Zl(105000)},
        {"storage",
         TTypUmowy::Przechowanie,
         true,
         Zl(100000),
         Zl(5000),
         true,
         {"1$lPrzechowanie<<CR>>1. SZT<<CR>>A/50.00/50.00/"},
         Zl(5000)},
        {"storage without fees", TTypUmowy::Przechowanie, false, Zl(100000), 0, false, {}, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TUstawieniaLokalne u;
        u.DrukarkaFiskalna = 0;
        u.DwiePozycjeNaParagonieOdkup = p.dwiePozycje ? 1 : 0;
        // The list starts with a stale item and the sum at -1, so each row proves that both are
        // overwritten.
        std::vector<TPozycjaParagonu> pozycje{{"stale", 'A', 1}};
        TKwota suma = -1;
        EXPECT_EQ(ParagonOdbioru(p.typ, p.K, p.O, u, pozycje, suma), p.paragon);
        EXPECT_EQ(LinieParagonu(pozycje, u), p.linie);
        EXPECT_EQ(suma, p.suma);
    }
}
