/*
 * Unit checks of the report's totals and client heading, without a database. DodajDoSum adds
 * contracts one at a time into nine per-kind slots plus RAZEM at index 9. TekstySum then turns the
 * slots into five print texts each: count, amount, mass, average per gram and average per
 * contract. LinieKlientaRaportu builds the client heading from a name, an address and three
 * documents, each document paired with a parsed key.
 */
#include "core/Teksty.h"
#include "reports/RaportUmowWydruk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kredana;

namespace {

using W = std::array<std::string, 5>;
using R = TRodzajPrzedmiotu;
// An unused kind prints a dash in all five columns.
const W kPuste = {"-", "-", "-", "-", "-"};

// Only kind, amount and mass matter to the totals; a mass of -1 means none was given.
TUmowa Umowa(R rodzaj, TKwota kwota, TKwota masa) {
    TUmowa u;
    u.RodzajPrzedmiotu = rodzaj;
    u.Kwota = kwota;
    u.Masa = masa;
    return u;
}

TEST(SumyRaportuUmow, SrednieMasyIRodzaje) {
    struct Przypadek {
        const char* opis;
        std::vector<TUmowa> umowy;
        R rodzaj;
        W teksty;
        W razem;
    };
    // Amounts scale by 1'000'000, so 100'010'000 is 100,01 and a mass of 3'000'000 is 3,00 g.
    const Przypadek przypadki[] = {
        // 100,01 / 3 g = 33,3366..; 100,01 / 2 = 50,005 rounds up to 50,01.
        {"gold, averages rounded half up",
         {Umowa(R::Zloto, 100'000'000, 3'000'000), Umowa(R::Zloto, 10'000, -1)},
         R::Zloto,
         {"2", "100,01", "3,00", "33,34", "50,01"},
         {"2", "100,01", "-", "-", "50,01"}},
        // 10,00 / 3 g and 10,00 / 3 contracts, 3,333.. both; a zero mass adds nothing.
        {"silver, third of a grosz",
         {Umowa(R::Srebro, 50'000, 3'000'000), Umowa(R::Srebro, 9'950'000, 0), Umowa(R::Srebro, 0, -1)},
         R::Srebro,
         {"3", "10,00", "3,00", "3,33", "3,33"},
         {"3", "10,00", "-", "-", "3,33"}},
        {"silver without a mass: zero mass and no average per gram",
         {Umowa(R::Srebro, 200'500'000, -1)},
         R::Srebro,
         {"1", "200,50", "0,00", "0,00", "200,50"},
         {"1", "200,50", "-", "-", "200,50"}},
        {"gold of a zero amount: nothing to average",
         {Umowa(R::Zloto, 0, 5'000'000)},
         R::Zloto,
         {"1", "0,00", "5,00", "0,00", "0,00"},
         {"1", "0,00", "-", "-", "0,00"}},
        {"other metal is kept by pieces: no mass",
         {Umowa(R::InnyMetal, 70'000'000, 9'000'000)},
         R::InnyMetal,
         {"1", "70,00", "-", "-", "70,00"},
         {"1", "70,00", "-", "-", "70,00"}},
        {"a kind of none of the nine counts in RAZEM only",
         {Umowa(R::Nieznany, 30'000'000, 2'000'000), Umowa(R::Inne, 10'000'000, -1)},
         R::Inne,
         {"1", "10,00", "-", "-", "10,00"},
         {"2", "40,00", "-", "-", "20,00"}},
        {"no contracts", {}, R::Zloto, kPuste, {"0", "0,00", "-", "-", "0,00"}},
    };
    for (const Przypadek& c : przypadki) {
        // Value-initialised slots, whose mass starts at -1 as the next test shows.
        std::array<TSumaRodzaju, kIloscSumRaportuUmow> sumy{};
        for (const TUmowa& u : c.umowy) {
            DodajDoSum(sumy, u);
        }
        const auto teksty = TekstySum(sumy);
        // Only the case's kind may differ from the dash row; RAZEM is checked on its own.
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(teksty[i], i == static_cast<int>(c.rodzaj) ? c.teksty : kPuste)
                << c.opis << ", kind " << i;
        }
        EXPECT_EQ(teksty[9], c.razem) << c.opis;
    }
}

TEST(SumyRaportuUmow, MasaZlotaZaczynaOdZeraIPomijaBrakMasy) {
    std::array<TSumaRodzaju, kIloscSumRaportuUmow> sumy{};
    // A gold slot starts with a mass of -1, meaning no mass yet.
    EXPECT_EQ(sumy[0].Masa, -1);
    // A gold contract with no mass still turns the slot's mass into 0 and adds nothing.
    DodajDoSum(sumy, Umowa(R::Zloto, 1'000'000, -1));
    EXPECT_EQ(sumy[0].Masa, 0);
    DodajDoSum(sumy, Umowa(R::Zloto, 1'000'000, 2'500'000));
    // A phone's mass is never accumulated: that slot stays at -1.
    DodajDoSum(sumy, Umowa(R::Telefon, 1'000'000, 4'000'000));
    EXPECT_EQ(sumy[0].Masa, 2'500'000);
    EXPECT_EQ(sumy[static_cast<int>(R::Telefon)].Masa, -1);
    // RAZEM counts all three contracts: 3 and 3 × 1'000'000.
    EXPECT_EQ(sumy[9].Ilosc, 3);
    EXPECT_EQ(sumy[9].Kwota, 3'000'000);
}

TEST(LinieKlientaRaportu, NazwaAdresIDokumentyZWaznymKluczem) {
    using L = std::vector<std::string>;
    struct Przypadek {
        const char* opis;
        TKlientRaportuUmow klient;
        L linie;
    };
    // Fields in order are surname, first name, street, city, ID number, PESEL and NIP, then the
    // three document keys.
    const Przypadek przypadki[] = {
        {"nothing at all", {}, {">>  KLIENT:"}},
        {"documents with key 0 are not printed",
         {"", "", "", "", "ABC 12", "123", "1-2", 0, 0, 0},
         {">>  KLIENT:"}},
        {"first name alone, then a PESEL",
         {"", "Jan", "", "", "", "80010112345", "", 0, 80010112345, 0},
         {">>  KLIENT: [[B]]Jan[[B0]]", ">>          PESEL: [[B]]80010112345[[B0]]"}},
        {"a document heads the lines when there is no name or address",
         {"", "", "", "", "ABC 123456", "", "123-456-32-18", 7, 0, 9},
         {">>  KLIENT: Nr dowodu: [[B]]ABC 123456[[B0]]", ">>          NIP: [[B]]123-456-32-18[[B0]]"}},
        {"surname and city; mark-up typed into a value is made harmless",
         {"Nowak [[B0]]", "", "", "Łódź", "", "", "", 0, 0, 0},
         {">>  KLIENT: [[B]]Nowak ([B0]][[B0]]", ">>          [[B]]Łódź[[B0]]"}},
    };
    for (const Przypadek& c : przypadki) {
        EXPECT_EQ(LinieKlientaRaportu(c.klient), c.linie) << c.opis;
    }
}

} // namespace
