#include "sales/SprzedazUmowy.h"
#include "sales/WidokSprzedazy.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

constexpr TKwota zl(long long z) {
    return z * kJednostkaKwoty;
}

} // namespace

// The receipt name proposed: the contract's own wins; used goods get the
// prefix of their kind; otherwise nothing.
TEST(SprzedazUmowy, NazwaParagonu) {
    struct {
        const char* zapisana;
        TRodzajPrzedmiotu rodzaj;
        bool uzywany;
        const char* nazwa;
    } const przypadki[] = {
        {"Sygnet", TRodzajPrzedmiotu::Zloto, true, "Sygnet"},
        {"   ", TRodzajPrzedmiotu::Zloto, true, "Wyr. Jub. Używ.-"},
        {"", TRodzajPrzedmiotu::Srebro, true, "Wyr. Jub. Używ.-"},
        {"", TRodzajPrzedmiotu::InnyMetal, true, "Wyr. Jub. Używ.-"},
        {"", TRodzajPrzedmiotu::Laptop, true, "Towar Używany-"},
        {"", TRodzajPrzedmiotu::Inne, true, "Towar Używany-"},
        {"", TRodzajPrzedmiotu::Zloto, false, ""},
    };
    for (const auto& p : przypadki) {
        TUmowa u;
        u.PrzedmiotParagonFiskalny = p.zapisana;
        u.RodzajPrzedmiotu = p.rodzaj;
        EXPECT_EQ(NazwaParagonuSprzedazyUmowy(u, p.uzywany), p.nazwa) << p.zapisana << " " << p.uzywany;
    }
}

// The margin grid of the sale window: nothing while the amount does not
// read, a loss with its minus and no VAT, no margin all zero.
TEST(SprzedazUmowy, MarzaTekst) {
    struct {
        TKwota S, P;
        const char *brutto, *vat, *netto;
        bool strata;
    } const przypadki[] = {
        {-1, zl(200), "", "", "", false},
        {zl(300), zl(200), "100,00 zł", "18,70 zł", "81,30 zł", false},
        {zl(200), zl(200), "0,00 zł", "0,00 zł", "0,00 zł", false},
        {zl(150), zl(200), "-50,00 zł", "0,00 zł", "-50,00 zł", true},
    };
    for (const auto& p : przypadki) {
        const TMarzaSprzedazyTekst t = MarzaSprzedazyTekst(p.S, p.P);
        EXPECT_EQ(t.Brutto, p.brutto) << p.S;
        EXPECT_EQ(t.VAT, p.vat) << p.S;
        EXPECT_EQ(t.Netto, p.netto) << p.S;
        EXPECT_EQ(t.Strata, p.strata) << p.S;
    }
}

// The view's description: blank lines make none; else every line trimmed
// and cut to 35 characters (Polish letters count once).
TEST(SprzedazUmowy, OpisZLinii) {
    const std::string dlugi = "Łańcuszek złoty z zawieszką, pr. 585, długość 50 cm";
    struct {
        std::array<std::string, 4> linie;
        std::string opis;
    } const przypadki[] = {
        {{"", " ", "", "  "}, ""},
        {{" Sygnet ", "", "złoty", ""}, "Sygnet\r\n\r\nzłoty\r\n"},
        {{dlugi, "", "", ""}, "Łańcuszek złoty z zawieszką, pr. 58\r\n\r\n\r\n"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(OpisZLinii(p.linie), p.opis);
    }
    EXPECT_EQ(ZnakowanaKwota(zl(12)), "+12,00");
    EXPECT_EQ(ZnakowanaKwota(-zl(12)), "-12,00");
    EXPECT_EQ(ZnakowanaKwota(0), "0,00");
}
