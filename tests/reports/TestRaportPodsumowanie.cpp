/*
 * Tests the summary of events by report kind. WczytajPodsumowanie reads events for a kind, a day
 * span and a level into TPodsumowanie: per-kind total rows in SumyTekst and the summary print-out
 * in WydrukPodsumowania. WydrukRaportuPodsumowania then builds the combined print-out from that
 * loaded state: the event list, two blank lines, the summary table and the cashier footer. The
 * fixture sets up a context with a cashier, a point and two contracts (one buy-back, one storage);
 * each test adds events through a forwarding helper, loads, and compares texts. Further tests
 * cover titles, print parameters, splicing an opener report under the summary header, and loads
 * that write nothing and report failures by return code.
 */
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "reports/RaportPodsumowanie.h"
#include "tests/reports/TestRaportOdkupDane.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace kredana;
using testy::Zl;
using Z = TRodzajZdarzenia;
using R = TRodzajRaportuZdarzen;
using P = TPoziomRaportu;
using Teksty = std::vector<std::string>;

namespace {

const int kDzien = NumerDnia(2024, 6, 10);
// Metal-kind codes given to each event; kNieznany is a code no kind row takes, so its events reach
// only the RAZEM row.
constexpr long long kZloto = 1, kSrebro = 2, kInnyMetal = 3, kNieznany = 12;
// Indices into SumyTekst: rows 0 to 8 are per kind and row 9 is RAZEM, so a loop below 9 visits
// every kind row.
constexpr std::size_t kWierszZlota = 0, kWierszSrebra = 1, kWierszInnegoMetalu = 2, kWierszRazem = 9;

// Each test starts on a new database, so the two contracts below are the only ones and event ids
// begin fresh.
class Podsumowanie : public testy::TestNowejBazy {
protected:
    void Przygotuj() override {
        kontekst = std::make_unique<TKontekstProgramu>(baza);
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        // The point name carries mark-up, yet every expected header shows ">>  Lombard Pod
        // Zegarem" without it.
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        testy::DodajKasjeraProby(baza.Polaczenie, 3, "Anna Kowalska");
        // Contract 7/2024 is the one whose events are counted; the storage contract exists to
        // prove its events are left out.
        umowa = testy::DodajUmoweProby(baza.Polaczenie, {7, 2024, TTypUmowy::KupnoOdkup, "Nowak", "Anna"});
        przechowanie =
            testy::DodajUmoweProby(baza.Polaczenie, {8, 2024, TTypUmowy::Przechowanie, "Lis", "Jan"});
    }

    // Forwards arguments unchanged: contract id, day, sequence within the day, kind, two amounts,
    // a rate, a description, metal code and mass.
    template <typename... A> std::int32_t Zdarzenie(A&&... a) {
        return testy::DodajZdarzenieProby(baza.Polaczenie, std::forward<A>(a)...);
    }

    // Redemptions of gold (one without its mass), of other metal and of a
    // kind that is not known, and a storage contract's redemption.
    void Odkupy() {
        // Gold: acquisition 1000,00, buy-back 1100,00, mass 2'500000 shown as "2,50". With rate
        // 23'000000 its margin of 100,00 carries VAT 18,70 (23/123 of it), leaving 81,30 net.
        Zdarzenie(umowa, kDzien, 1, Z::Odbior, Zl(100000), Zl(110000), 23'000000, "Obrączka", kZloto,
                  2'500000);
        // Mass -1 is unset. The event still adds to gold's count and amounts (2 events, 1200,00
        // and 1350,00), but gold's mass stays 2,50.
        Zdarzenie(umowa, kDzien, 2, Z::Odbior, Zl(20000), Zl(25000), -3, "Łańcuszek", kZloto, -1);
        // A mass is passed, yet the other-metal row shows "-" for mass. Buy-back below acquisition
        // gives a margin of -20,00.
        Zdarzenie(umowa, kDzien, 3, Z::Odbior, Zl(30000), Zl(28000), -3, "Sygnet", kInnyMetal, 5'000000);
        // The unknown kind is counted in RAZEM only: 4 events, 1000+200+300+50 = 1550,00 and
        // 1100+250+280+60 = 1690,00. It is still listed in the event list.
        Zdarzenie(umowa, kDzien, 4, Z::Odbior, Zl(5000), Zl(6000), -3, "Coś", kNieznany, -1);
        // The storage contract's redemption of 70,00 appears in no total and in no event-list row.
        Zdarzenie(przechowanie, kDzien, 5, Z::Odbior, Zl(7000), Zl(9000), -3, "Zegarek", kZloto, 9'000000);
    }

    // Returns 0 on success, -1 when the read fails and -2 without a connection, as the last test
    // checks. It refills p and komunikat each time.
    int Wczytaj(R rodzaj, int od, int doDnia, P poziom) {
        return WczytajPodsumowanie(*kontekst, rodzaj, od, doDnia, poziom, p, komunikat);
    }

    std::unique_ptr<TKontekstProgramu> kontekst;
    std::int32_t umowa = 0;
    std::int32_t przechowanie = 0;
    // Holds only what the last load read; both print-outs are built from it, not from the
    // database.
    TPodsumowanie p;
};

// Two-line header of the four-column buy-back totals table, 89 characters wide like its rules.
const std::string kGlowkaOdkupu1 =
    "                              |   [[B]]ILOŚĆ[[B0]]   | [[B]]KWOTA NABYCIA[[B0]] |  "
    "[[B]]KWOTA ODKUPU[[B0]]   |    [[B]]MASA[[B0]]    ";
const std::string kGlowkaOdkupu2 =
    "                              |  [[B]]ODKUPÓW[[B0]]  |               |            "
    "     |";
const std::string kSeparatorOdkupu =
    "------------------------------+-----------+---------------+-----------------+------------";
// Outer rule of the combined print-out's event list; the inner rule below closes every event row.
const std::string kTabelaRegula133(133, '-');
const std::string kRegulaKolumn =
    "-------------+------------+-------------------------------------+--------------+"
    "--------------+-------------+-----------+------------";

// The buy-back summary: the per-kind rows (gold's mass without the unset
// one, other metal without a mass, an unknown kind in RAZEM only), and both
// print-outs whole; the storage contract is left out.
TEST_F(Podsumowanie, OdkupWierszeIObaWydruki) {
    Odkupy();
    // The buy-back kind is counted even at level Brak, unlike the kinds in RodzajePoziomyIKwoty.
    ASSERT_EQ(Wczytaj(R::Odkup, kDzien, kDzien + 1, P::Brak), 0) << komunikat;
    EXPECT_EQ(p.SumyTekst[kWierszZlota], (Teksty{"2", "1200,00", "1350,00", "2,50"}));
    // Silver has no event here, so each of its cells is "-" rather than a zero.
    EXPECT_EQ(p.SumyTekst[kWierszSrebra], (Teksty{"-", "-", "-", "-"}));
    EXPECT_EQ(p.SumyTekst[kWierszInnegoMetalu], (Teksty{"1", "300,00", "280,00", "-"}));
    // RAZEM's mass cell is "-" even though gold has one.
    EXPECT_EQ(p.SumyTekst[kWierszRazem], (Teksty{"4", "1550,00", "1690,00", "-"}));

    // The span header pads "RAPORT:" so it lines up with "W DNIACH:"; a one-day header uses two
    // spaces and "W DNIU:".
    const Teksty glowa = {">>    RAPORT: [[B]]ODKUP (PODSUMOWANIE)[[B0]] <<",
                          ">>  W DNIACH: [[B]]2024-06-10  -  2024-06-11[[B0]]",
                          "",
                          ">>  Lombard Pod Zegarem",
                          ">>  ul. Długa 1",
                          ""};
    const Teksty tabela = {
        std::string(89, '-'),
        kGlowkaOdkupu1,
        kGlowkaOdkupu2,
        kSeparatorOdkupu,
        "Złoto                         |         2 |       1200,00 |         1350,00 |        2,50",
        "Inny metal                    |         1 |        300,00 |          280,00 |           -",
        kSeparatorOdkupu,
        "[[B]]RAZEM[[B0]]                         |         [[B]]4[[B0]] |       [[B]]1550,00[[B0]] |        "
        " "
        "[[B]]1690,00[[B0]] |           [[B]]-[[B0]]",
        std::string(89, '-'),
    };
    const Teksty stopka = {"", "Raport wydrukował: Anna Kowalska"};
    // The summary print-out is header, table, blank line and cashier; no kind line is printed for
    // silver or the unknown kind.
    Teksty podsumowanie = glowa;
    podsumowanie.insert(podsumowanie.end(), tabela.begin(), tabela.end());
    podsumowanie.insert(podsumowanie.end(), stopka.begin(), stopka.end());
    EXPECT_EQ(p.WydrukPodsumowania, podsumowanie);

    // Each event takes four lines: amounts, a rule under the name, the item description, and the
    // column rule. Brutto margin is buy-back minus acquisition; netto is brutto minus VAT.
    const auto wiersz = [](const char* w, const char* k, const char* mb, const char* v, const char* mn,
                           const char* opis) {
        return Teksty{
            "    7 / 2024 | 2024-06-10 | Nowak Anna                          | " + std::string(w) + " | " +
                k + " | " + mb + " | " + v + " | " + mn,
            "             |            |-------------------------------------|              |        "
            "      |             |           |",
            "             |            | " + std::string(opis) +
                " |              |              |             |           |",
            kRegulaKolumn};
    };
    Teksty laczny = {
        ">>    RAPORT: [[B]]ODKUP[[B0]] <<",
        ">>  W DNIACH: [[B]]2024-06-10  -  2024-06-11[[B0]]",
        "",
        ">>  Lombard Pod Zegarem",
        ">>  ul. Długa 1",
        "",
        kTabelaRegula133,
        "    [[B]]NUMER[[B0]]    |    [[B]]DATA[[B0]]    |           [[B]]NAZWISKO I IMIĘ[[B0]]      "
        "     |    [[B]]KWOTA[[B0]]     |    [[B]]KWOTA[[B0]]     |    [[B]]MARŻA[[B0]]    |    "
        "[[B]]VAT[[B0]]    |    [[B]]MARŻA[[B0]]",
        "    [[B]]UMOWY[[B0]]    |   [[B]]ODKUPU[[B0]]   |              [[B]]PRZEDMIOT[[B0]]        "
        "      |   [[B]]NABYCIA[[B0]]    |    [[B]]ODKUPU[[B0]]    |    [[B]]BRUTTO[[B0]]   |      "
        "     |    [[B]]NETTO[[B0]]",
        kRegulaKolumn};
    // Rows follow the event sequence. Only the first event has a rate, so only it shows VAT; the
    // others show 0,00 and netto equals brutto.
    for (const Teksty& w : {wiersz("     1000,00", "     1100,00", "    +100,00", "    18,70", "     +81,30",
                                   "Obrączka                           "),
                            wiersz("      200,00", "      250,00", "     +50,00", "     0,00", "     +50,00",
                                   "Łańcuszek                          "),
                            wiersz("      300,00", "      280,00", "     -20,00", "     0,00", "     -20,00",
                                   "Sygnet                             "),
                            wiersz("       50,00", "       60,00", "     +10,00", "     0,00", "     +10,00",
                                   "Coś                                ")}) {
        laczny.insert(laczny.end(), w.begin(), w.end());
    }
    // Totals: margin 1690,00 - 1550,00 = +140,00, VAT 18,70, netto +121,30.
    laczny.push_back(
        "[[B]]RAZEM[[B0]]        |            |                                    |      "
        "[[B]]1550,00[[B0]] |      [[B]]1690,00[[B0]] |     [[B]]+140,00[[B0]] |     [[B]]18,70[[B0]] |"
        "     [[B]]+121,30[[B0]]");
    laczny.push_back(kTabelaRegula133);
    // The event list ends without its own footer; two blank lines separate it from the summary
    // table, and the footer appears once at the end.
    laczny.insert(laczny.end(), {"", ""});
    laczny.insert(laczny.end(), tabela.begin(), tabela.end());
    laczny.insert(laczny.end(), stopka.begin(), stopka.end());
    EXPECT_EQ(WydrukRaportuPodsumowania(p), laczny);
}

// No events: every kind row "-", RAZEM a count of 0 and zero amounts; the
// totals table has no kind line and no second separator. Without a cashier
// the print-out ends with the table's rule.
TEST_F(Podsumowanie, BezZdarzen) {
    // Cashier 0 drops the footer from both print-outs.
    kontekst->UstawieniaLokalne.ZalogowanyKasjer = 0;
    ASSERT_EQ(Wczytaj(R::Odkup, kDzien, kDzien, P::Brak), 0) << komunikat;
    for (std::size_t i = 0; i < kWierszRazem; ++i) {
        EXPECT_EQ(p.SumyTekst[i], (Teksty{"-", "-", "-", "-"})) << i;
    }
    // With no events RAZEM counts 0 and shows zero amounts, while the kind rows show "-".
    EXPECT_EQ(p.SumyTekst[kWierszRazem], (Teksty{"0", "0,00", "0,00", "-"}));
    const Teksty oczekiwany = {
        ">>  RAPORT: [[B]]ODKUP (PODSUMOWANIE)[[B0]] <<",
        ">>  W DNIU: [[B]]2024-06-10[[B0]]",
        "",
        ">>  Lombard Pod Zegarem",
        ">>  ul. Długa 1",
        "",
        std::string(89, '-'),
        kGlowkaOdkupu1,
        kGlowkaOdkupu2,
        kSeparatorOdkupu,
        "[[B]]RAZEM[[B0]]                         |         [[B]]0[[B0]] |          [[B]]0,00[[B0]] |        "
        "    "
        "[[B]]0,00[[B0]] |           [[B]]-[[B0]]",
        std::string(89, '-'),
    };
    EXPECT_EQ(p.WydrukPodsumowania, oczekiwany);
    // Without a footer, the combined print-out's last line is the table's closing rule.
    EXPECT_EQ(WydrukRaportuPodsumowania(p).back(), std::string(89, '-'));
}

// Margin sales: per gram of gold from the sale amounts and the mass, "0,00"
// for silver sold without a mass; both whole and partial sales count.
TEST_F(Podsumowanie, SprzedazVATMarzaZaGram) {
    // The sale amount 700,00 and the partial sale's 300,00 total 1000,00 over 12+8 = 20,00 g,
    // which gives 50,00 per gram.
    Zdarzenie(umowa, kDzien, 1, Z::SprzedazVATMarza, Zl(60000), Zl(70000), 23'000000, "a", kZloto, 12'000000);
    Zdarzenie(umowa, kDzien, 2, Z::SprzedazVATMarzaCzesciowa, Zl(30000), Zl(30000), 23'000000, "b", kZloto,
              8'000000);
    Zdarzenie(umowa, kDzien, 3, Z::SprzedazVATMarza, Zl(1000), Zl(2000), -3, "c", kSrebro, -1);
    // A redemption is not a sale, so it does not raise silver's count above 1.
    Zdarzenie(umowa, kDzien, 4, Z::Odbior, Zl(1000), Zl(2000), -3, "d", kSrebro, -1);
    ASSERT_EQ(Wczytaj(R::SprzedazVATMarza, kDzien, kDzien, P::Brak), 0) << komunikat;
    EXPECT_EQ(p.SumyTekst[kWierszZlota], (Teksty{"2", "900,00", "1000,00", "20,00", "50,00"}));
    // Silver with unset mass shows mass and per-gram as "0,00" instead of "-", because the row has
    // an event.
    EXPECT_EQ(p.SumyTekst[kWierszSrebra], (Teksty{"1", "10,00", "20,00", "0,00", "0,00"}));
    // RAZEM leaves mass and per-gram as "-".
    EXPECT_EQ(p.SumyTekst[kWierszRazem], (Teksty{"3", "910,00", "1020,00", "-", "-"}));
    const Teksty& l = p.WydrukPodsumowania;
    EXPECT_NE(
        std::find(
            l.begin(), l.end(),
            "Złoto                         |         2 |        900,00 |         1000,00 |      20,00 |  "
            "     50,00"),
        l.end());
    EXPECT_EQ(WydrukRaportuPodsumowania(p)[0], ">>  RAPORT: [[B]]SPRZEDAŻ VAT-MARŻA[[B0]] <<");
    // The sale table has five columns and a 102-character rule, against 89 for the buy-back table.
    EXPECT_NE(std::find(l.begin(), l.end(), std::string(102, '-')), l.end());
}

// The report-and-summary print-out is made, when it is printed, from what
// the load read: events changed since print as they were loaded.
TEST_F(Podsumowanie, WydrukRaportuZTegoCoWczytano) {
    Zdarzenie(umowa, kDzien, 1, Z::SprzedazVATMarza, Zl(60000), Zl(70000), 23'000000, "a", kZloto, 12'000000);
    ASSERT_EQ(Wczytaj(R::SprzedazVATMarza, kDzien, kDzien, P::Brak), 0) << komunikat;
    const Teksty przed = WydrukRaportuPodsumowania(p);
    ASSERT_FALSE(przed.empty());
    // Changes the stored amounts after the load; the print-out must not change until the next
    // load.
    baza.Polaczenie.Wykonaj("UPDATE Zdarzenia SET Wartosc=1, KwotaPobrana=2");
    EXPECT_EQ(WydrukRaportuPodsumowania(p), przed);
    ASSERT_EQ(Wczytaj(R::SprzedazVATMarza, kDzien, kDzien, P::Brak), 0) << komunikat;
    // Reloading reads the changed amounts, so the print-out now differs.
    EXPECT_NE(WydrukRaportuPodsumowania(p), przed);
}

// Kinds 2 to 8: the kind's events and amount; the day table's RAZEM adds
// positive amounts only, the event list's every sign; the kind rows add
// every sign; without a level nothing is counted.
TEST_F(Podsumowanie, RodzajePoziomyIKwoty) {
    // Gold confiscation of 100,00 on the first day plus a partial one of -30,00 the next day: gold
    // counts 2 events and 70,00.
    Zdarzenie(umowa, kDzien, 1, Z::Konfiskata, Zl(10000), 0, -3, "a", kZloto, 1'000000);
    Zdarzenie(umowa, kDzien + 1, 1, Z::KonfiskataCzesciowa, Zl(-3000), 0, -3, "b", kZloto, -1);
    Zdarzenie(umowa, kDzien, 2, Z::Konfiskata, Zl(5000), 0, -3, "c", kSrebro, -1);
    // Metal code 0 matches no kind row; the 20,00 shows only in RAZEM's count and amount.
    Zdarzenie(umowa, kDzien, 3, Z::Konfiskata, Zl(2000), 0, -3, "d", 0, -1);
    Zdarzenie(umowa, kDzien, 4, Z::CofniecieKonfiskaty, Zl(9000), 0, -3, "e", kZloto, 1'000000);
    Zdarzenie(umowa, kDzien, 5, Z::PrzewlaszczenieZamkniete, Zl(100000), 0, -3, "f", kZloto, 20'000000);
    // Returns of sales are summed from the second amount (40,00 here); the first amount, 0,01, is
    // ignored.
    Zdarzenie(umowa, kDzien, 6, Z::Zwrot, Zl(1), Zl(4000), -3, "g", kSrebro, 3'000000);
    // A negative return of -10,00: at level Dni RAZEM shows 40,00, at level Zdarzenia 40 - 10 =
    // 30,00.
    Zdarzenie(umowa, kDzien, 7, Z::ZwrotCzesciowa, Zl(1), Zl(-1000), -3, "h", 9, -1);

    // Per case: expected gold, silver and RAZEM cells. Kinds with a per-gram column have four
    // cells, the others three.
    struct {
        R Rodzaj;
        P Poziom;
        Teksty Zloto, Srebro, Razem;
    } const przypadki[] = {
        {R::Konfiskaty, P::Dni, {"2", "70,00", "1,00"}, {"1", "50,00", "0,00"}, {"4", "170,00", "-"}},
        {R::Konfiskaty, P::Zdarzenia, {"2", "70,00", "1,00"}, {"1", "50,00", "0,00"}, {"4", "140,00", "-"}},
        {R::Konfiskaty, P::Brak, {"-", "-", "-"}, {"-", "-", "-"}, {"0", "0,00", "-"}},
        {R::CofnieciaKonfiskat, P::Dni, {"1", "90,00", "1,00"}, {"-", "-", "-"}, {"1", "90,00", "-"}},
        {R::PrzewlaszczeniaZamkniete,
         P::Zdarzenia,
         {"1", "1000,00", "20,00", "50,00"},
         {"-", "-", "-", "-"},
         {"1", "1000,00", "-", "-"}},
        {R::ZwrotySprzedazyVATMarza, P::Dni, {"-", "-", "-"}, {"1", "40,00", "3,00"}, {"2", "40,00", "-"}},
        {R::ZwrotySprzedazyVATMarza,
         P::Zdarzenia,
         {"-", "-", "-"},
         {"1", "40,00", "3,00"},
         {"2", "30,00", "-"}},
        {R::Straty, P::Dni, {"-", "-", "-"}, {"-", "-", "-"}, {"0", "0,00", "-"}},
    };
    // The span covers both days, so the next-day partial confiscation is included. For
    // confiscations, level Dni gives 100+50+20 = 170,00 in RAZEM and level Zdarzenia gives 140,00.
    for (const auto& c : przypadki) {
        ASSERT_EQ(Wczytaj(c.Rodzaj, kDzien, kDzien + 1, c.Poziom), 0) << komunikat;
        // The kind's number labels any failing expectation.
        const int i = static_cast<int>(c.Rodzaj);
        EXPECT_EQ(p.SumyTekst[kWierszZlota], c.Zloto) << i;
        EXPECT_EQ(p.SumyTekst[kWierszSrebra], c.Srebro) << i;
        EXPECT_EQ(p.SumyTekst[kWierszRazem], c.Razem) << i;
        // Both print-outs end with the totals table and the cashier.
        EXPECT_EQ(p.WydrukPodsumowania.back(), "Raport wydrukował: Anna Kowalska") << i;
        EXPECT_EQ(WydrukRaportuPodsumowania(p).back(), "Raport wydrukował: Anna Kowalska") << i;
    }
}

// The window's title per kind; the summary print-out's title; kind 2's
// period title is shorter than its one-day title.
TEST_F(Podsumowanie, TytulyOkienIWydrukow) {
    // Window titles name the kind and use "W DNIU" or "W DNIACH" like the print-outs. The kind
    // Brak has an empty title.
    EXPECT_EQ(TytulPodsumowania(R::Odkup, kDzien, kDzien), "RAPORT ODKUP W DNIU: 2024-06-10");
    EXPECT_EQ(TytulPodsumowania(R::CofnieciaPrzewlaszczenZamknietych, kDzien - 9, kDzien),
              "RAPORT COFNIĘCIA PRZEWŁASZCZEŃ ZAMKNIĘTYCH W DNIACH: 2024-06-01  -  2024-06-10");
    EXPECT_EQ(TytulPodsumowania(R::Brak, kDzien, kDzien), "");

    ASSERT_EQ(Wczytaj(R::ZwrotySprzedazyVATMarza, kDzien, kDzien, P::Zdarzenia), 0) << komunikat;
    EXPECT_EQ(WydrukRaportuPodsumowania(p)[0], ">>  RAPORT: [[B]]ZWROTY SPRZEDAŻY VAT-MARŻA[[B0]] <<");
    // The summary print-out's title is the kind's title with " (PODSUMOWANIE)" added.
    EXPECT_EQ(p.WydrukPodsumowania[0], ">>  RAPORT: [[B]]ZWROTY SPRZEDAŻY VAT-MARŻA (PODSUMOWANIE)[[B0]] <<");
    ASSERT_EQ(Wczytaj(R::ZwrotySprzedazyVATMarza, kDzien, kDzien + 3, P::Dni), 0) << komunikat;
    // Over a span the return kind's title is shortened to "ZWROTY SPRZEDAŻY" in both print-outs.
    EXPECT_EQ(WydrukRaportuPodsumowania(p)[0], ">>    RAPORT: [[B]]ZWROTY SPRZEDAŻY[[B0]] <<");
    EXPECT_EQ(p.WydrukPodsumowania[0], ">>    RAPORT: [[B]]ZWROTY SPRZEDAŻY (PODSUMOWANIE)[[B0]] <<");
}

// How each print-out is printed per kind and level, and when not at all.
TEST(PodsumowanieWydruk, CzcionkiITytuly) {
    // Expected print settings for the combined print-out and the summary. An empty title means no
    // value is expected.
    struct {
        R Rodzaj;
        P Poziom;
        const char* Tytul; // "" not printed
        int FontA4, FontA5, Pitch;
        const char* TytulPodsumowania;
    } const przypadki[] = {
        {R::Odkup, P::Brak, "Raport Podsumowanie Odkup", 7, 5, 20, "Podsumowanie Odkup"},
        {R::SprzedazVATMarza, P::Brak, "Raport Podsumowanie Sprzedaz VAT-Marza", 7, 5, 20,
         "Podsumowanie Sprzedaz VAT-Marza"},
        {R::ZwrotySprzedazyVATMarza, P::Dni, "Raport Podsumowanie Zwroty sprzedazy VAT-Marza", 10, 8, 12,
         "Podsumowanie Zwroty sprzedazy VAT-Marza"},
        {R::Konfiskaty, P::Zdarzenia, "Raport Podsumowanie Konfiskaty", 7, 5, 20, "Podsumowanie Konfiskaty"},
        {R::PrzewlaszczeniaZamkniete, P::Dni, "Raport Podsumowanie Przewlaszczenia zamkniete", 10, 8, 12,
         "Podsumowanie Przewlaszczenia zamkniete"},
        {R::CofnieciaStrat, P::Brak, "", 0, 0, 0, "Podsumowanie Cofniecia strat"},
        {R::Brak, P::Dni, "", 0, 0, 0, ""},
    };
    for (const auto& c : przypadki) {
        // Level Dni raises the combined print-out to fonts 10/8 and pitch 12; other levels use
        // 7/5/20. A kind not printed at a level yields no value.
        const auto raport = ParametryWydrukuRaportuPodsumowania(c.Rodzaj, c.Poziom);
        ASSERT_EQ(raport.has_value(), std::string(c.Tytul) != "") << c.Tytul;
        if (raport) {
            EXPECT_EQ(raport->Title, c.Tytul);
            EXPECT_EQ(raport->FontA4, c.FontA4) << c.Tytul;
            EXPECT_EQ(raport->FontA5, c.FontA5) << c.Tytul;
            EXPECT_EQ(raport->Pitch, c.Pitch) << c.Tytul;
        }
        // The summary's settings depend on the kind only. Every printed kind uses font 7 and pitch
        // 20, and only Brak has none.
        const auto podsumowanie = ParametryWydrukuPodsumowania(c.Rodzaj);
        ASSERT_EQ(podsumowanie.has_value(), std::string(c.TytulPodsumowania) != "");
        if (podsumowanie) {
            EXPECT_EQ(podsumowanie->Title, c.TytulPodsumowania);
            EXPECT_EQ(podsumowanie->FontA4, 7);
            EXPECT_EQ(podsumowanie->Pitch, 20);
        }
    }
}

// The opener's print-out under the summary's title: its footer dropped,
// its own title and day lines replaced; a print-out without a header of its
// own follows the summary's header.
TEST(PodsumowanieWydruk, CzescRaportuOtwierajacego) {
    // Each case: the opener's lines, then the expected result after splicing onto the summary
    // header.
    struct {
        Teksty Raport, Oczekiwany;
    } const przypadki[] = {
        {{">>  tytuł raportu", ">>  dni", "", "tabela", "", "Raport wydrukował: Anna"},
         {"T", "D", "", "tabela"}},
        {{">>  tytuł raportu", ">>  dni", "", "tabela", ""}, {"T", "D", "", "tabela", ""}},
        {{"tabela", "", "Raport wydrukował: Anna"}, {"T", "D", "", ">>  punkt", "", "tabela"}},
        {{}, {"T", "D", "", ">>  punkt", ""}},
    };
    for (const auto& c : przypadki) {
        // Summary header: title, days, blank line, point, blank line.
        Teksty linie = {"T", "D", "", ">>  punkt", ""};
        // If the opener starts with ">>" lines, its own body follows T and D in place of the point
        // lines. If not, the summary header stays in full. A trailing blank line plus "Raport
        // wydrukował" is dropped, and an empty opener leaves the header unchanged.
        DodajCzescRaportuZdarzen(linie, c.Raport);
        EXPECT_EQ(linie, c.Oczekiwany);
    }
}

// Loads read only; no kind counts nothing; a failure is logged; no
// connection reads nothing.
TEST_F(Podsumowanie, OdczytNiczegoNieZmienia) {
    Odkupy();
    TPolaczenie inne;
    // A second connection to the same file, so that commits made through the first one show in its
    // data_version.
    inne.Otworz(baza.Polaczenie.Plik());
    const auto stan = [&] {
        // The pair changes if the test connection writes any row or commits through any
        // connection.
        return std::pair{sqlite3_total_changes(baza.Polaczenie.Uchwyt()),
                         testy::Liczba(inne, "PRAGMA data_version")};
    };
    // Taken after the events are inserted, so only the loads are measured.
    const auto przed = stan();
    for (R r : {R::Odkup, R::SprzedazVATMarza, R::ZwrotySprzedazyVATMarza, R::Straty}) {
        for (P poziom : {P::Dni, P::Zdarzenia}) {
            ASSERT_EQ(Wczytaj(r, kDzien, kDzien + 1, poziom), 0) << komunikat;
        }
    }
    EXPECT_EQ(stan(), przed);

    // The kind Brak succeeds but reads nothing: RAZEM holds a single "-" and the summary print-out
    // is empty.
    ASSERT_EQ(Wczytaj(R::Brak, kDzien, kDzien, P::Dni), 0);
    EXPECT_EQ(p.SumyTekst[kWierszRazem], Teksty{"-"});
    EXPECT_TRUE(p.WydrukPodsumowania.empty());

    // A failed read is logged under the summary's own tag and leaves "-".
    baza.Polaczenie.Wykonaj("DROP VIEW ZdarzeniaUmowy");
    // Without the view the sale query fails and the load returns -1.
    EXPECT_EQ(Wczytaj(R::SprzedazVATMarza, kDzien, kDzien, P::Brak), -1);
    // The failure is logged to Error.log in the test folder under the summary form's tag and a
    // step number.
    EXPECT_NE(folder.CzytajPlik("Error.log").find("TRaportPodsumowanieForm.Wczytaj 1"), std::string::npos);
    // Cells fall back to "-", five of them for the sale kind's five columns; the combined
    // print-out is empty.
    EXPECT_EQ(p.SumyTekst[kWierszZlota], (Teksty{"-", "-", "-", "-", "-"}));
    EXPECT_TRUE(WydrukRaportuPodsumowania(p).empty());
    baza.Zamknij();
    // With the database closed the load returns -2, and the buy-back row's four cells are "-".
    EXPECT_EQ(Wczytaj(R::Odkup, kDzien, kDzien, P::Brak), -2);
    EXPECT_EQ(p.SumyTekst[kWierszZlota], (Teksty{"-", "-", "-", "-"}));
}

} // namespace
