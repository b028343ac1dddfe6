/*
 * Checks how a sale's margin splits into gross, net and VAT for several stored rates, and which
 * receipt lines a sale gives under each printer protocol. Amounts are built with Zl from grosze;
 * the receipt test builds the expected lines with the formatter for each protocol and compares
 * them with LinieParagonu applied to PozycjeParagonuSprzedazy.
 */
#include "core/UstawieniaLokalne.h"
#include "printing/LiniaParagonu.h"
#include "sales/Marza.h"
#include "sales/ParagonSprzedazy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kredana;

namespace {

// Takes grosze, not zlotys: Zl(30000) is 300,00 zł, scaled by kGrosz into TKwota units.
constexpr TKwota Zl(std::int64_t grosze) {
    return grosze * kGrosz;
}
// The 23 % rate in the units the cases use, where 8 % is 8'000'000.
constexpr TKwota kStawka23 = 23'000'000;

} // namespace

TEST(Marza, PodzialMarzyISygnalStraty) {
    struct {
        const char* opis;
        TKwota S, P, stawka;
        TKwota brutto, netto, vat;
        bool strata;
    } const przypadki[] = {
        {"300 for 200 at 23 %", Zl(30000), Zl(20000), kStawka23, Zl(10000), Zl(8130), Zl(1870), false},
        {"a stored rate of 8 %", Zl(30000), Zl(20000), 8'000'000, Zl(10000), Zl(9259), Zl(741), false},
        {"a stored exempt rate -1", Zl(30000), Zl(20000), -1, Zl(10000), Zl(10000), 0, false},
        {"a rate not recorded -3", Zl(30000), Zl(20000), -3, Zl(10000), Zl(10000), 0, false},
        {"one grosz of margin", Zl(20001), Zl(20000), kStawka23, Zl(1), Zl(1), 0, false},
        {"an exact split", Zl(20123), Zl(20000), kStawka23, Zl(123), Zl(100), Zl(23), false},
        {"sold at the purchase amount", Zl(20000), Zl(20000), kStawka23, 0, 0, 0, false},
        {"a loss", Zl(15000), Zl(20000), kStawka23, -Zl(5000), -Zl(5000), 0, true},
        {"given away", 0, Zl(20000), kStawka23, -Zl(20000), -Zl(20000), 0, true},
    };
    // For 300 sold against 200 paid at 23 %, the margin is 100,00, net 100,00 / 1.23 = 81,30 and
    // VAT 18,70; at 8 % net is 92,59. An exempt or unrecorded rate leaves VAT at 0, and one grosz
    // of margin stays entirely net.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TMarza m = ObliczMarze(p.S, p.P, p.stawka);
        EXPECT_EQ(m.Brutto, p.brutto);
        EXPECT_EQ(m.Netto, p.netto);
        EXPECT_EQ(m.VAT, p.vat);
        // After rounding, net and VAT must still add up to the gross margin.
        EXPECT_EQ(m.Netto + m.VAT, m.Brutto);
        EXPECT_EQ(m.Strata, p.strata);
        // CzyStrata must agree with the Strata flag; a margin of 0 is no loss.
        EXPECT_EQ(CzyStrata(p.S, p.P), p.strata);
    }
}

TEST(ParagonSprzedazy, PozycjeWKazdymProtokole) {
    const std::string nazwa = "Wyr. Jub. Używ.-pierścionek";
    struct {
        const char* opis;
        bool dwiePozycje;
        TKwota S, P;
        std::vector<TPozycjaParagonu> pozycje; // letters: '2' the 23 % one, '0' the technical zero
    } const przypadki[] = {
        {"margin apart",
         true,
         Zl(30000),
         Zl(20000),
         {{kPozycjaMarzy, '2', Zl(10000)}, {nazwa, '0', Zl(20000)}}},
        {"switch off", false, Zl(30000), Zl(20000), {{nazwa, '0', Zl(30000)}}},
        {"no margin", true, Zl(20000), Zl(20000), {{nazwa, '0', Zl(20000)}}},
        {"a loss", true, Zl(15000), Zl(20000), {{nazwa, '0', Zl(15000)}}},
        {"nothing to pay", true, 0, Zl(20000), {}},
    };
    // Every protocol gets the same cases; B and G are the configured letters for 23 % and for the
    // technical zero.
    for (const std::uint8_t protokol : {0, 1, 2}) {
        TUstawieniaLokalne u;
        u.DrukarkaFiskalna = protokol;
        u.LiteraVAT23 = 'B';
        u.LiteraVAT0Techniczne = 'G';
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(p.opis) + ", protocol " + std::to_string(protokol));
            u.DwiePozycjeNaParagonieVATMarza = p.dwiePozycje ? 1 : 0;
            std::vector<std::string> oczekiwane;
            int numer = 0;
            for (const TPozycjaParagonu& o : p.pozycje) {
                // Maps the case's '2' and '0' to those configured letters.
                const int litera = o.Litera == '2' ? 'B' : 'G';
                // The thermal formatter numbers the lines from 1.
                ++numer;
                oczekiwane.push_back(protokol == 0
                                         ? LiniaParagonuPosnetThermal(numer, o.Nazwa, litera, o.Kwota, u)
                                     : protokol == 1 ? LiniaParagonuPosnet(o.Nazwa, litera, o.Kwota, u)
                                                     : LiniaParagonuElzab(o.Nazwa, litera, o.Kwota, u));
            }
            // With the two-line switch on, 300 for 200 gives a 100,00 margin line at 23 % and a
            // 200,00 item line at the technical zero; no margin, a loss or the switch off give one
            // line at the sale amount.
            const std::vector<TPozycjaParagonu> pozycje = PozycjeParagonuSprzedazy(p.S, p.P, nazwa, u);
            EXPECT_EQ(LinieParagonu(pozycje, u), oczekiwane);
            TKwota suma = 0;
            for (const TPozycjaParagonu& o : pozycje) {
                suma += o.Kwota;
            }
            // The lines always add up to the sale amount, or to 0 when there are none.
            EXPECT_EQ(suma, p.pozycje.empty() ? 0 : p.S);
        }
    }
}
