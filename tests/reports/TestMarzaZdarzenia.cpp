#include "core/Daty.h"
#include "reports/MarzaZdarzenia.h"
#include "tests/reports/TestDochodDane.h"
#include "tests/reports/TestRaportOdkupDane.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

using namespace kredana;
using testy::Zl;
using K = TKategoriaDochodu;
using R = TRodzajZdarzenia;
using T = TTypUmowy;

namespace {

constexpr TKwota k23 = 23'000000;

struct TPrzypadek {
    const char* Nazwa;
    TZdarzenieDochodowe Z;
    TKategoriaDochodu Kategoria;
    bool MaKwoty;
    TKwota Nabycie, Sprzedaz, Brutto, VAT, Netto;
    bool Uwaga;
};

// Where each event counts and how its margin splits: a buy-back's purchase
// is the amount the report gives for it (not the event's Wartosc), fees
// split at the event's rate (23 %, -3 not recorded, 0), fees of 0 or less
// and a sale at its purchase amount add no margin, a loss carries no VAT, a
// redemption of a contract of neither type and events of other kinds count
// nowhere, a discount or a loss marks the row.
TEST(MarzaZdarzenia, KategoriaIPodzialMarzy) {
    const TPrzypadek przypadki[] = {
        {"odkup 123 zł opłat przy 23 %",
         {R::Odbior, T::KupnoOdkup, Zl(1), Zl(100000), Zl(112300), Zl(12300), 0, k23},
         K::Odkup,
         true,
         Zl(100000),
         Zl(112300),
         Zl(12300),
         Zl(2300),
         Zl(10000),
         false},
        {"odkup przy stawce -3",
         {R::Odbior, T::KupnoOdkup, 0, Zl(100000), Zl(112300), Zl(12300), 0, -3},
         K::Odkup,
         true,
         Zl(100000),
         Zl(112300),
         Zl(12300),
         0,
         Zl(12300),
         false},
        {"odkup bez opłat",
         {R::Odbior, T::KupnoOdkup, 0, Zl(50000), Zl(50000), 0, 0, k23},
         K::Odkup,
         true,
         Zl(50000),
         Zl(50000),
         0,
         0,
         0,
         false},
        {"odbiór z rabatem przy 0 %",
         {R::Odbior, T::Przechowanie, Zl(7), Zl(7), Zl(9000), Zl(5000), Zl(500), 0},
         K::Odbior,
         false,
         0,
         0,
         Zl(5000),
         0,
         Zl(5000),
         true},
        {"odbiór umowy żadnego typu",
         {R::Odbior, T::Nieznany, Zl(7), Zl(7), Zl(9000), Zl(5000), Zl(500), k23},
         K::Brak,
         false,
         0,
         0,
         0,
         0,
         0,
         false},
        {"przedłużenie przy 23 %",
         {R::Przedluzenie, T::Przechowanie, 0, 0, Zl(12300), Zl(12300), 0, k23},
         K::Przedluzenie,
         false,
         0,
         0,
         Zl(12300),
         Zl(2300),
         Zl(10000),
         false},
        {"przedłużenie z ujemnymi opłatami",
         {R::Przedluzenie, T::KupnoOdkup, 0, 0, 0, -Zl(500), 0, k23},
         K::Przedluzenie,
         false,
         0,
         0,
         0,
         0,
         0,
         false},
        {"sprzedaż z zyskiem",
         {R::SprzedazVATMarza, T::KupnoOdkup, Zl(100000), Zl(1), Zl(123000), Zl(999), 0, k23},
         K::SprzedazZysk,
         true,
         Zl(100000),
         Zl(123000),
         Zl(23000),
         Zl(4301),
         Zl(18699),
         false},
        {"sprzedaż częściowa po cenie nabycia",
         {R::SprzedazVATMarzaCzesciowa, T::Przechowanie, Zl(50000), 0, Zl(50000), 0, 0, k23},
         K::SprzedazZysk,
         true,
         Zl(50000),
         Zl(50000),
         0,
         0,
         0,
         false},
        {"sprzedaż ze stratą",
         {R::SprzedazVATMarza, T::KupnoOdkup, Zl(80000), 0, Zl(75000), 0, 0, k23},
         K::SprzedazStrata,
         true,
         Zl(80000),
         Zl(75000),
         -Zl(5000),
         0,
         -Zl(5000),
         true},
        {"odroczenie z opłatami",
         {R::Odroczenie, T::KupnoOdkup, 0, 0, Zl(100), Zl(100), 0, k23},
         K::Brak,
         false,
         0,
         0,
         0,
         0,
         0,
         false},
        {"KP", {R::KP, T::Nieznany, Zl(100), 0, Zl(100), 0, 0, 0}, K::Brak, false, 0, 0, 0, 0, 0, false},
    };
    for (const TPrzypadek& p : przypadki) {
        const TMarzaZdarzenia m = KlasyfikujZdarzenie(p.Z);
        EXPECT_EQ(m.Kategoria, p.Kategoria) << p.Nazwa;
        EXPECT_EQ(m.MaKwoty, p.MaKwoty) << p.Nazwa;
        EXPECT_EQ(m.Nabycie, p.Nabycie) << p.Nazwa;
        EXPECT_EQ(m.Sprzedaz, p.Sprzedaz) << p.Nazwa;
        EXPECT_EQ(m.Brutto, p.Brutto) << p.Nazwa;
        EXPECT_EQ(m.VAT, p.VAT) << p.Nazwa;
        EXPECT_EQ(m.Netto, p.Netto) << p.Nazwa;
        EXPECT_EQ(m.Uwaga, p.Uwaga) << p.Nazwa;
    }
}

// An event's texts: "-" for amounts that are not the row's, a loss with its
// minus and VAT "0,00".
TEST(MarzaZdarzenia, TekstyZdarzenia) {
    using A = std::array<std::string, 5>;
    EXPECT_EQ(TekstyMarzyZdarzenia(
                  KlasyfikujZdarzenie({R::Przedluzenie, T::KupnoOdkup, 0, 0, 0, Zl(12300), 0, k23})),
              (A{"-", "-", "123,00", "23,00", "100,00"}));
    EXPECT_EQ(TekstyMarzyZdarzenia(KlasyfikujZdarzenie(
                  {R::SprzedazVATMarza, T::KupnoOdkup, Zl(80000), 0, Zl(75000), 0, 0, k23})),
              (A{"800,00", "750,00", "-50,00", "0,00", "-50,00"}));
    EXPECT_EQ(TekstyMarzyZdarzenia(
                  KlasyfikujZdarzenie({R::Odbior, T::KupnoOdkup, 0, Zl(50000), Zl(50000), 0, 0, k23})),
              (A{"500,00", "500,00", "0,00", "0,00", "0,00"}));
}

// The sums by kind: the loss row holds the loss as a positive margin, RAZEM
// is the signed sum of the events, i.e. the rows with the loss taken off;
// purchase and sale of RAZEM come from buy-backs and sales only.
TEST(MarzaZdarzenia, SumyRodzajowIRazem) {
    using A = std::array<std::string, 5>;
    TSumyDochodu s;
    EXPECT_EQ(TekstySumyDochodu(s, K::Odbior), DomyslneTekstySumyDochodu(K::Odbior));
    EXPECT_EQ(TekstySumyDochodu(s, K::SprzedazStrata), DomyslneTekstySumyDochodu(K::SprzedazStrata));
    EXPECT_EQ(TekstyRazemDochodu(s), (A{"0,00", "0,00", "0,00", "0,00", "0,00"}));

    const TZdarzenieDochodowe zdarzenia[] = {
        {R::Odbior, T::KupnoOdkup, 0, Zl(100000), Zl(112300), Zl(12300), 0, k23},
        {R::Odbior, T::Przechowanie, 0, 0, Zl(99999), Zl(1000), 0, -3},
        {R::Odbior, T::Nieznany, 0, Zl(70000), Zl(99999), Zl(1000), 0, -3},
        {R::Przedluzenie, T::KupnoOdkup, 0, 0, 0, Zl(2460), 0, k23},
        {R::SprzedazVATMarza, T::KupnoOdkup, Zl(100000), 0, Zl(123000), 0, 0, k23},
        {R::SprzedazVATMarzaCzesciowa, T::KupnoOdkup, Zl(20000), 0, Zl(20000), 0, 0, k23},
        {R::SprzedazVATMarza, T::KupnoOdkup, Zl(80000), 0, Zl(75000), 0, 0, k23},
        {R::SprzedazVATMarzaCzesciowa, T::KupnoOdkup, Zl(1000), 0, Zl(900), 0, 0, k23},
    };
    TWierszDochodu dzien;
    for (const TZdarzenieDochodowe& z : zdarzenia) {
        const TMarzaZdarzenia m = KlasyfikujZdarzenie(z);
        s.Dodaj(m);
        DodajDoWiersza(dzien, m);
    }
    EXPECT_EQ(TekstySumyDochodu(s, K::Odkup), (A{"1000,00", "1123,00", "123,00", "23,00", "100,00"}));
    EXPECT_EQ(TekstySumyDochodu(s, K::Odbior), (A{"-", "-", "10,00", "0,00", "10,00"}));
    EXPECT_EQ(TekstySumyDochodu(s, K::Przedluzenie), (A{"-", "-", "24,60", "4,60", "20,00"}));
    EXPECT_EQ(TekstySumyDochodu(s, K::SprzedazZysk), (A{"1200,00", "1430,00", "230,00", "43,01", "186,99"}));
    EXPECT_EQ(TekstySumyDochodu(s, K::SprzedazStrata), (A{"810,00", "759,00", "-51,00", "0,00", "-51,00"}));
    EXPECT_EQ(TekstyRazemDochodu(s), (A{"3010,00", "3312,00", "336,60", "70,61", "265,99"}));

    const auto& w = s.Wiersze;
    EXPECT_EQ(s.Razem.Nabycie, w[0].Nabycie + w[3].Nabycie + w[4].Nabycie);
    EXPECT_EQ(s.Razem.Sprzedaz, w[0].Sprzedaz + w[3].Sprzedaz + w[4].Sprzedaz);
    EXPECT_EQ(s.Razem.Brutto, w[0].Brutto + w[1].Brutto + w[2].Brutto + w[3].Brutto - w[4].Brutto);
    EXPECT_EQ(s.Razem.VAT, w[0].VAT + w[1].VAT + w[2].VAT + w[3].VAT);
    EXPECT_EQ(s.Razem.Netto, w[0].Netto + w[1].Netto + w[2].Netto + w[3].Netto - w[4].Netto);
    // A day's row adds the same events the same way.
    EXPECT_EQ(dzien.Nabycie, s.Razem.Nabycie);
    EXPECT_EQ(dzien.Brutto, s.Razem.Brutto);
    EXPECT_EQ(dzien.Netto, s.Razem.Netto);

    // Losses alone: RAZEM's margins below zero keep their minus.
    TSumyDochodu straty;
    straty.Dodaj(KlasyfikujZdarzenie(zdarzenia[6]));
    EXPECT_EQ(TekstyRazemDochodu(straty), (A{"800,00", "750,00", "-50,00", "0,00", "-50,00"}));
}

class ZdarzenieZZapytania : public testy::TestNowejBazy {};

// A query that joins the contract selects VATProcent twice; the value read by
// that name is the event's (the first), so the contract's 23 % never splits
// an event recorded without a rate. The buy-back's purchase comes from the
// column the report names, the discount when the query has it.
TEST_F(ZdarzenieZZapytania, StawkaZdarzeniaNieUmowy) {
    const int dzien = NumerDnia(2024, 6, 10);
    const std::int32_t umowa = testy::DodajUmoweDochodu(
        baza.Polaczenie, {.Numer = 7, .Typ = T::KupnoOdkup, .Kwota = Zl(100000), .VATProcent = k23});
    testy::DodajZdarzenieDochodu(baza.Polaczenie, {.ID_Umowy = umowa,
                                                   .Data = dzien,
                                                   .Wartosc = Zl(99000),
                                                   .KwotaPobrana = Zl(112300),
                                                   .Oplaty = Zl(12300),
                                                   .VATProcent = -3,
                                                   .Rabat = Zl(100)});
    TZapytanie q(baza.Polaczenie);
    for (const char* linia :
         {"SELECT", "ZdarzeniaUmowy.RodzajZdarzenia AS RodzajZdarzenia,",
          "ZdarzeniaUmowy.Wartosc AS Wartosc,", "ZdarzeniaUmowy.KwotaPobrana AS KwotaPobrana,",
          "ZdarzeniaUmowy.Oplaty AS Oplaty,", "ZdarzeniaUmowy.Rabat AS Rabat,",
          "ZdarzeniaUmowy.VATProcent AS VATProcent,", "Umowy.Kwota AS Kwota,", "Umowy.TypUmowy AS TypUmowy,",
          "Umowy.VATProcent AS VATProcent", "FROM ZdarzeniaUmowy", "LEFT JOIN Umowy", "ON", "(",
          "(Umowy.ID_Umowy=ZdarzeniaUmowy.ID_Umowy)", ")"}) {
        q.Dodaj(linia);
    }
    q.Otworz();
    ASSERT_FALSE(q.Eof());
    const TZdarzenieDochodowe z = ZdarzenieDochodoweZZapytania(q, "TypUmowy", "Kwota");
    EXPECT_EQ(z.VATProcent, -3);
    EXPECT_EQ(z.NabycieOdkupu, Zl(100000));
    EXPECT_EQ(z.Wartosc, Zl(99000));
    EXPECT_EQ(z.Rabat, Zl(100));
    const TMarzaZdarzenia m = KlasyfikujZdarzenie(z);
    EXPECT_EQ(m.Kategoria, K::Odkup);
    EXPECT_EQ(m.VAT, 0);
    EXPECT_EQ(m.Netto, Zl(12300));
    EXPECT_TRUE(m.Uwaga);
}

} // namespace
