#include "contracts/NowaUmowaReguly.h"
#include "contracts/PodgladNowejUmowy.h"
#include "core/Daty.h"
#include "core/KonfiguracjaPunktu.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

constexpr TKwota zl(long long z, long long gr = 0) {
    return z * kJednostkaKwoty + gr * kGrosz;
}
const int G = NumerDnia(2024, 6, 10);

TUstawienia Warunki() {
    TUstawienia w;
    w.MinimalnaOplata = 0;
    w.OprocentowanieZa1Dzien = 500'000;
    return w;
}

TDanePrzeliczenia Dane(TKwota K, int dni, TKwota stawka = 500'000) {
    TDanePrzeliczenia d;
    d.G = G;
    d.R = G + dni - 1;
    d.K = K;
    d.TypUmowy = TTypUmowy::KupnoOdkup;
    d.Oprocentowanie = stawka;
    return d;
}

TEST(NowaUmowaReguly, PodgladOplatZeStawki) {
    // 1000 zł at 0.5 % a day for 31 days: 31 x 5.00 zł.
    const TWynikPrzeliczenia w = PrzeliczUmowe(Dane(zl(1000), 31), Warunki(), {});
    EXPECT_EQ(w.Oplata, zl(155));
    EXPECT_EQ(w.KwotaDoZwrotu, zl(1155));
    EXPECT_EQ(w.OprocentowanieDoPokazania, 500'000);
    EXPECT_EQ(w.PCC, 0);
    // No return date, or no amount: nothing.
    TDanePrzeliczenia bezDaty = Dane(zl(1000), 31);
    bezDaty.R = -1;
    EXPECT_EQ(PrzeliczUmowe(bezDaty, Warunki(), {}).Oplata, -1);
    EXPECT_EQ(PrzeliczUmowe(Dane(0, 31), Warunki(), {}).KwotaDoZwrotu, -1);
}

TEST(NowaUmowaReguly, PCCOdProgu) {
    EXPECT_EQ(PrzeliczUmowe(Dane(zl(1000, 49), 10), Warunki(), {}).PCC, 0);
    EXPECT_GT(PrzeliczUmowe(Dane(zl(1000, 50), 10), Warunki(), {}).PCC, 0);
    TDanePrzeliczenia przechowanie = Dane(zl(5000), 10);
    przechowanie.TypUmowy = TTypUmowy::Przechowanie;
    EXPECT_EQ(PrzeliczUmowe(przechowanie, Warunki(), {}).PCC, 0);
}

TEST(NowaUmowaReguly, RecznaKwotaZwrotu) {
    TDanePrzeliczenia d = Dane(zl(1000), 31, -1);
    d.RecznaKwota = true;
    d.KwotaZwrotuReczna = zl(1155);
    TWynikPrzeliczenia w = PrzeliczUmowe(d, Warunki(), {});
    EXPECT_EQ(w.Oplata, zl(155));
    EXPECT_EQ(w.KwotaDoZwrotu, zl(1155));
    EXPECT_EQ(w.OprocentowanieDoPokazania, 500'000);
    // Typing in the total shows the implied rate but leaves the total alone
    // and switches the interest table off.
    d.Fokus = TEdytowanePole::KwotaDoZwrotu;
    d.ZaawansowaneOprocentowanie = true;
    w = PrzeliczUmowe(d, Warunki(), {});
    EXPECT_EQ(w.OprocentowanieDoPokazania, 500'000);
    EXPECT_EQ(w.KwotaDoZwrotu, -1);
    EXPECT_FALSE(w.ZaawansowaneOprocentowanie);
    // Below the amount: no fee, no total.
    d.KwotaZwrotuReczna = zl(999);
    w = PrzeliczUmowe(d, Warunki(), {});
    EXPECT_EQ(w.Oplata, -1);
    EXPECT_EQ(w.OprocentowanieDoPokazania, -1);
}

TEST(NowaUmowaReguly, StawkaZRecznejKwoty) {
    TUstawienia w = Warunki();
    EXPECT_EQ(OprocentowanieZOplaty(zl(155), zl(1000), G, G + 30, w), 500'000);
    // 10 zł over 3 days on 700 zł: 0.47619 %.
    EXPECT_EQ(OprocentowanieZOplaty(zl(10), zl(700), G, G + 2, w), 476'190);
    // The return day is the grant day: one day, also without the first day.
    w.Bez1Dnia = true;
    EXPECT_EQ(OprocentowanieZOplaty(zl(5), zl(1000), G, G, w), 500'000);
    EXPECT_EQ(OprocentowanieZOplaty(zl(10), zl(1000), G, G + 2, w), 500'000);
    // Exactly the fixed fees: rate 0.
    w.Bez1Dnia = false;
    w.StalaOplataKwota = zl(10);
    w.StalaOplataProcent = 1'000'000;
    EXPECT_EQ(OprocentowanieZOplaty(zl(20), zl(1000), G, G + 9, w), 0);
    EXPECT_EQ(OprocentowanieZOplaty(zl(70), zl(1000), G, G + 9, w), 500'000);
}

TEST(NowaUmowaReguly, StawkaWpisywanaWylaczaTabele) {
    TDanePrzeliczenia d = Dane(zl(1000), 31, 300'000);
    d.Fokus = TEdytowanePole::Oprocentowanie;
    d.ZaawansowaneOprocentowanie = true;
    const TWynikPrzeliczenia w = PrzeliczUmowe(d, Warunki(), {});
    EXPECT_FALSE(w.ZaawansowaneOprocentowanie);
    EXPECT_EQ(w.Oplata, zl(93));
    EXPECT_EQ(w.OprocentowanieDoPokazania, -1); // the edit keeps what is typed
}

TEST(NowaUmowaReguly, OdmowyZapisu) {
    TUstawienia w = Warunki();
    w.MinimalneOprocentowanie = 100'000;
    w.MaksymalneOprocentowanie = 1'000'000;
    struct Przypadek {
        const char* kwota;
        bool reczna;
        const char* zwrot;
        const char* stawka;
        const char* komunikat;
        TPoleUmowy pole;
    };
    const Przypadek przypadki[] = {
        {"", false, "", "0,5", "Kwota jest nieprawidłowa.", TPoleUmowy::Kwota},
        {"0,004", false, "", "0,5", "Kwota musi być większa niż 0,00 zł.", TPoleUmowy::Kwota},
        {"100", true, "x", "", "KWOTA ZWROTU wpisana ręcznie jest nieprawidłowa.", TPoleUmowy::KwotaDoZwrotu},
        {"100", true, "99,99", "", "KWOTA ZWROTU wpisana ręcznie nie może być mniejsza niż KWOTA UMOWY.",
         TPoleUmowy::KwotaDoZwrotu},
        {"100", false, "", "", "Oprocentowanie za 1 dzień jest nieprawidłowe.", TPoleUmowy::Oprocentowanie},
        {"100", false, "", "0,05 %", "Oprocentowanie za 1 dzień nie może być mniejsze niż: 0,1 %",
         TPoleUmowy::Oprocentowanie},
        {"100", false, "", "1,5", "Oprocentowanie za 1 dzień nie może być większe niż: 1 %",
         TPoleUmowy::Oprocentowanie},
        {"100", false, "", "1", "", TPoleUmowy::Brak},
        {"100", true, "100", "", "", TPoleUmowy::Brak}, // the rate is not checked then
    };
    for (const auto& p : przypadki) {
        // The texts as the window's edits read them: money to the grosz, the
        // rate to five decimals.
        auto odczyt = [](const char* tekst, bool(regula)(std::string_view, TKwota&)) {
            TKwota k = -1;
            return regula(tekst, k) ? std::optional<TKwota>(k) : std::nullopt;
        };
        const TSprawdzenieUmowy s =
            SprawdzKwotyUmowy(odczyt(p.kwota, KwotaPieniezna), p.reczna, odczyt(p.zwrot, KwotaPieniezna),
                              odczyt(p.stawka, KwotaZTekstu), w);
        EXPECT_EQ(s.Komunikat, p.komunikat) << p.kwota << " " << p.stawka;
        EXPECT_EQ(s.Odmowa, *p.komunikat != '\0');
        EXPECT_EQ(s.Pole, p.pole);
    }
    EXPECT_EQ(SprawdzDateZwrotu(G, -1, false, false).Komunikat, "Data zwrotu jest nieprawidłowa.");
    EXPECT_EQ(SprawdzDateZwrotu(G, G - 1, false, false).Pole, TPoleUmowy::DataZwrotu);
    EXPECT_EQ(SprawdzDateZwrotu(G, G, true, true).Komunikat,
              "UWAGA: Umowa na 0 dni.\r\n\r\nCzy mimo to zapisać i wydrukować umowę ?");
    EXPECT_EQ(SprawdzDateZwrotu(G, G, false, false).Komunikat,
              "UWAGA: Umowa na 1 dzień.\r\n\r\nCzy mimo to zapisać umowę ?");
    EXPECT_TRUE(SprawdzDateZwrotu(G, G, false, false).Pytanie);
    EXPECT_FALSE(SprawdzDateZwrotu(G, G + 1, false, false).Pytanie);
}

TEST(NowaUmowaReguly, PodobnaUmowa) {
    TPodobnaUmowa u;
    u.Kwota = zl(500);
    u.OprocentowanieZa1Dzien = 300'000;
    u.StalaOplataKwota = zl(5);
    u.MinimalnaOplata = zl(20);
    auto terminy = [](TOprocentowaniePodobnaUmowa ustawienie, const TPodobnaUmowa& umowa, TKwota nowa,
                      TKwota klient, TUstawienia& w) {
        w = Warunki();
        w.OprocentowaniePodobnaUmowa = ustawienie;
        TTerminyNowejUmowy t;
        t.Oprocentowanie = w.OprocentowanieZa1Dzien;
        TerminyZPodobnejUmowy(t, w, umowa, nowa, klient);
        return t;
    };
    TUstawienia w;
    TTerminyNowejUmowy t = terminy(TOprocentowaniePodobnaUmowa::ZPoprzedniejUmowy, u, 0, -1, w);
    EXPECT_EQ(t.Kwota, zl(500));
    EXPECT_EQ(t.Oprocentowanie, 300'000);
    EXPECT_EQ(w.StalaOplataKwota, zl(5));
    EXPECT_EQ(w.MinimalnaOplata, zl(20));
    // The settings or the client's own rate: the client's rate does not count.
    t = terminy(TOprocentowaniePodobnaUmowa::ZUstawienLubKlienta, u, 0, 100'000, w);
    EXPECT_EQ(t.Oprocentowanie, 500'000);
    t = terminy(TOprocentowaniePodobnaUmowa::Najnizsze, u, 0, 100'000, w);
    EXPECT_EQ(t.Oprocentowanie, 100'000);
    t = terminy(TOprocentowaniePodobnaUmowa::Najwyzsze, u, 0, 100'000, w);
    EXPECT_EQ(t.Oprocentowanie, 500'000);
    EXPECT_EQ(w.StalaOplataKwota, zl(5));
    // The hand-typed total is copied only when the follow-up amount equals it.
    u.KwotaZwrotuReczna = zl(600);
    t = terminy(TOprocentowaniePodobnaUmowa::ZPoprzedniejUmowy, u, zl(500), -1, w);
    EXPECT_EQ(t.KwotaZwrotuReczna, zl(600));
    t = terminy(TOprocentowaniePodobnaUmowa::ZPoprzedniejUmowy, u, zl(400), -1, w);
    EXPECT_EQ(t.KwotaZwrotuReczna, -1);
    EXPECT_EQ(t.Kwota, zl(400));
    // No amount at all: nothing is taken.
    TPodobnaUmowa pusta;
    w = Warunki();
    TTerminyNowejUmowy bez;
    EXPECT_FALSE(TerminyZPodobnejUmowy(bez, w, pusta, 0, -1));
    EXPECT_FALSE(bez.ZPodobnejUmowy);
}

TEST(NowaUmowaReguly, StawkaBezPodobnejUmowy) {
    TDaneKalkulatora kalkulator;
    kalkulator.Aktywne = true;
    kalkulator.OprocentowanieZa1Dzien = 400'000;
    TTerminyNowejUmowy t;
    t.Oprocentowanie = 500'000;
    t.ZaawansowaneOprocentowanie = true;
    StawkaBezPodobnejUmowy(t, 200'000, kalkulator); // the client's rate wins
    EXPECT_EQ(t.Oprocentowanie, 200'000);
    EXPECT_FALSE(t.ZaawansowaneOprocentowanie);
    t = {};
    t.Oprocentowanie = 500'000;
    StawkaBezPodobnejUmowy(t, -1, kalkulator);
    EXPECT_EQ(t.Oprocentowanie, 400'000);
}

} // namespace

// The preview of an unsaved contract with a hand-typed total prints the day
// fee and the implied rate of that total; the stored contract keeps "-".
TEST(NowaUmowaReguly, PodgladZRecznaKwotaPokazujeOplateIStawke) {
    struct TPrzypadek {
        int dni; // R - G
        bool bez1Dnia;
        TKwota oplataZa1Dzien;
        const char* oplataTekst;
        TKwota oprocentowanie;
        const char* oprocentowanieTekst;
    };
    const TPrzypadek przypadki[] = {
        // 155 zł over 31 days of 1000 zł: 5 zł a day, 0.5 %.
        {30, false, zl(5), "5,00 zł", 500'000, "0,5 %"},
        // Without the grant day 30 days: 5.17 zł, 0.51667 %.
        {30, true, zl(5, 17), "5,17 zł", 516'670, "0,51667 %"},
        // Returned on the grant day without it: no days, the whole fee.
        {0, true, zl(155), "155,00 zł", 15'500'000, "15,5 %"},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.dni << (p.bez1Dnia ? " bez 1 dnia" : ""));
        TNowaUmowa n;
        n.TypUmowy = TTypUmowy::Przechowanie;
        n.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
        n.DataUdzielenia = G;
        n.DataZwrotu = G + p.dni;
        n.Kwota = zl(1000);
        n.KwotaZwrotuReczna = zl(1155);
        n.Warunki = Warunki();
        n.Warunki.Bez1Dnia = p.bez1Dnia;
        const TUmowa u = UmowaNiezapisana(n, TKlientUmowy{}, 7, 2024, G + 0.5, {});
        EXPECT_EQ(u.OplatyDoTerminu, zl(155));
        EXPECT_EQ(u.OplataZa1Dzien, p.oplataZa1Dzien);
        EXPECT_EQ(u.OplataZa1DzienTekst, p.oplataTekst);
        EXPECT_EQ(u.OprocentowanieZa1Dzien, p.oprocentowanie);
        EXPECT_EQ(u.OprocentowanieZa1DzienTekst, p.oprocentowanieTekst);

        // The same contract once stored: its day fee and rate read "-".
        TUmowa zapisana = u;
        zapisana.OprocentowanieZa1Dzien = -1;
        UzupelnijTekstyUmowy(zapisana, false, G, TDyrektywyPunktu{});
        EXPECT_EQ(zapisana.OplataZa1DzienTekst, "-");
        EXPECT_EQ(zapisana.OprocentowanieZa1DzienTekst, "-");
    }
}
