/*
 * Checks the buy-back report. WczytajRaportOdkup reads redemption events of buy-back contracts in
 * a range of days into rows with margins, VAT and their sums. WydrukRaportuOdkup turns a loaded
 * report into marked-up print lines. Tests insert contracts and events through the helpers in
 * TestRaportOdkupDane.h, load, then compare texts, amounts or whole print-outs against the fixed
 * heads defined at the top. The print-out is built once per load and kept, so changes made after a
 * load, such as the cashier, do not reach it.
 */
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "reports/RaportOdkup.h"
#include "tests/reports/TestRaportOdkupDane.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace kredana;
using testy::Zl;

namespace {

const int kDzien = NumerDnia(2024, 6, 10);
// The outer rule is 133 characters wide. The two heading lines and the column rule come between it
// and the rows.
const std::string kRegula(133, '-');
const std::string kTytuly1 =
    "    [[B]]NUMER[[B0]]    |    [[B]]DATA[[B0]]    |           [[B]]NAZWISKO I IMIĘ[[B0]]           |    "
    "[[B]]KWOTA[[B0]]     |    [[B]]KWOTA[[B0]]     |    [[B]]MARŻA[[B0]]    |    [[B]]VAT[[B0]]    |    "
    "[[B]]MARŻA[[B0]]";
const std::string kTytuly2 =
    "    [[B]]UMOWY[[B0]]    |   [[B]]ODKUPU[[B0]]   |              [[B]]PRZEDMIOT[[B0]]              |   "
    "[[B]]NABYCIA[[B0]]    |    [[B]]ODKUPU[[B0]]    |    [[B]]BRUTTO[[B0]]   |           |    "
    "[[B]]NETTO[[B0]]";
const std::string kRegulaKolumn =
    "-------------+------------+-------------------------------------+--------------+"
    "--------------+-------------+-----------+------------";

class RaportOdkup : public testy::TestNowejBazy {
protected:
    void Przygotuj() override {
        kontekst = std::make_unique<TKontekstProgramu>(baza);
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        testy::DodajKasjeraProby(baza.Polaczenie, 3, "Anna Kowalska");
    }

    // Contracts default to buy-back and a fixed name. The year is always 2024, printed after the
    // number as in 7 / 2024.
    std::int32_t Umowa(int numer, const std::string& nazwisko = "Nowak", const std::string& imie = "Anna",
                       TTypUmowy typ = TTypUmowy::KupnoOdkup) {
        return testy::DodajUmoweProby(baza.Polaczenie, {numer, 2024, typ, nazwisko, imie});
    }
    // Forwards to either DodajZdarzenieProby overload, so tests can pass positional arguments or a
    // TZdarzenieProby.
    template <typename... A> std::int32_t Zdarzenie(A&&... a) {
        return testy::DodajZdarzenieProby(baza.Polaczenie, std::forward<A>(a)...);
    }

    // This load takes the database, the options, the logged-in cashier and the window tag
    // separately. It returns 0, -1 on a read error, or -2 without a database.
    int Wczytaj(int od, int doDnia) {
        return WczytajRaportOdkup(baza, kontekst->Konfiguracja, kontekst->UstawieniaLokalne.ZalogowanyKasjer,
                                  "TRaportOdkupForm", od, doDnia, raport, komunikat);
    }

    std::unique_ptr<TKontekstProgramu> kontekst;
    TDaneRaportuOdkup raport;
};

// Each redemption's margin and its VAT at the event's own rate: positive,
// none, negative, a rate not recorded and a rate of 0; the totals add the
// gross and net margins whatever their sign and the VAT that is positive.
TEST_F(RaportOdkup, MarzeIVATWierszyISumy) {
    // First case: margin 1100,00 - 1000,00 = 100,00, VAT 100,00·23/123 = 18,699 rounds to 18,70,
    // net 81,30. Last case: 10,01·5/105 = 0,4767 gives 0,48 VAT and 9,53 net. The loss and the -3
    // rate give no VAT.
    struct {
        TKwota Wartosc, KwotaPobrana, VATProcent;
        const char *Brutto, *VAT, *Netto;
    } const przypadki[] = {
        {Zl(100000), Zl(110000), 23'000000, "+100,00", "18,70", "+81,30"},
        {Zl(50000), Zl(50000), 23'000000, "0,00", "0,00", "0,00"},
        {Zl(80000), Zl(70000), 23'000000, "-100,00", "0,00", "-100,00"},
        {Zl(100000), Zl(120000), -3, "+200,00", "0,00", "+200,00"},
        {Zl(100000), Zl(100001), 0, "+0,01", "0,00", "+0,01"},
        {Zl(1), Zl(3), 8'000000, "+0,02", "0,00", "+0,02"}, // 0.02 / 1.08 rounds back to 0.02
        {Zl(0), Zl(1001), 5'000000, "+10,01", "0,48", "+9,53"},
    };
    // All seven events are on one contract and one day, and rising sequence numbers keep them in
    // input order.
    const std::int32_t umowa = Umowa(7);
    int kolejny = 0;
    for (const auto& p : przypadki) {
        Zdarzenie(umowa, kDzien, ++kolejny, TRodzajZdarzenia::Odbior, p.Wartosc, p.KwotaPobrana,
                  p.VATProcent);
    }
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    ASSERT_EQ(raport.Marze.Wiersze.size(), std::size(przypadki));
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const TRaportOdkup& r = raport.Marze.Wiersze[i];
        EXPECT_EQ(r.MarzaBruttoTekst, przypadki[i].Brutto) << i;
        EXPECT_EQ(r.VATTekst, przypadki[i].VAT) << i;
        EXPECT_EQ(r.MarzaNettoTekst, przypadki[i].Netto) << i;
        // For every row, net equals gross minus the already rounded VAT exactly.
        EXPECT_EQ(r.MarzaBrutto - r.VAT, r.MarzaNetto) << i;
    }
    const TSumyMarzy& s = raport.Marze.Sumy;
    EXPECT_EQ(s.Ilosc, 7);
    // The sum is 1000,00 + 500,00 + 800,00 + 1000,00 + 1000,00 + 0,01 + 0,00 = 4300,01. The VAT
    // sum, 18,70 + 0,48, comes only from the two rows with VAT.
    EXPECT_EQ(s.Wartosc, Zl(430001));
    EXPECT_EQ(s.KwotaPobrana, Zl(451005));
    // Margins add with their signs: +100,00 - 100,00 + 200,00 + 0,01 + 0,02 + 10,01.
    EXPECT_EQ(s.MarzaBrutto, Zl(10000 - 10000 + 20000 + 1 + 2 + 1001));
    EXPECT_EQ(s.VAT, Zl(1870 + 48));
    EXPECT_EQ(s.MarzaNetto, s.MarzaBrutto - s.VAT);
}

// Only redemptions of buy-back contracts within the days, in day and
// sequence order; the grid's day carries the time when the options ask.
TEST_F(RaportOdkup, WyborZdarzenIKolejnoscIGodzina) {
    const std::int32_t odkup = Umowa(7);
    const std::int32_t przechowanie = Umowa(8, "Lis", "Jan", TTypUmowy::Przechowanie);
    // Events are added out of order, so the check shows sorting by day and then by sequence
    // number. wczesniej (2) comes before pierwszy (5) on kDzien, then drugi on the next day.
    const std::int32_t drugi = Zdarzenie(odkup, kDzien + 1, 1, TRodzajZdarzenia::Odbior, Zl(100), Zl(200));
    const std::int32_t pierwszy =
        Zdarzenie(odkup, kDzien, 5, TRodzajZdarzenia::Odbior, Zl(100), Zl(200), -3, "", 1, -1, 0.75);
    const std::int32_t wczesniej = Zdarzenie(odkup, kDzien, 2, TRodzajZdarzenia::Odbior, Zl(100), Zl(200));
    // Left out: a storage contract's redemption, an extension, and the days before and after the
    // range.
    Zdarzenie(przechowanie, kDzien, 3, TRodzajZdarzenia::Odbior, Zl(100), Zl(200));
    Zdarzenie(odkup, kDzien, 4, TRodzajZdarzenia::Przedluzenie, Zl(100), Zl(200));
    Zdarzenie(odkup, kDzien - 1, 1, TRodzajZdarzenia::Odbior, Zl(100), Zl(200));
    Zdarzenie(odkup, kDzien + 2, 1, TRodzajZdarzenia::Odbior, Zl(100), Zl(200));

    ASSERT_EQ(Wczytaj(kDzien, kDzien + 1), 0) << komunikat;
    ASSERT_EQ(raport.Marze.Wiersze.size(), 3u);
    EXPECT_EQ(raport.Marze.Wiersze[0].ID_Zdarzenia, wczesniej);
    EXPECT_EQ(raport.Marze.Wiersze[1].ID_Zdarzenia, pierwszy);
    EXPECT_EQ(raport.Marze.Wiersze[2].ID_Zdarzenia, drugi);
    EXPECT_EQ(raport.Marze.Wiersze[1].ID_Umowy, odkup);
    EXPECT_EQ(raport.Marze.Wiersze[1].DataCzasTekst, "2024-06-10");

    // The option is changed in the database, not the context, so the load reads it from the Stale
    // row.
    baza.Polaczenie.Wykonaj("UPDATE Stale SET PokazujGodzine=1");
    ASSERT_EQ(Wczytaj(kDzien, kDzien + 1), 0) << komunikat;
    EXPECT_EQ(raport.Marze.Wiersze[1].DataCzasTekst, "2024-06-10  18:00");
    // DataZdarzeniaTekst keeps the day alone whatever the option.
    EXPECT_EQ(raport.Marze.Wiersze[1].DataZdarzeniaTekst, "2024-06-10");
}

// The print-out whole: a period's header with the point's lines, a row with
// the client's name and two description lines, a row without a name that
// shows its description's first line in the name's place, RAZEM and the
// cashier's line.
TEST_F(RaportOdkup, WydrukCaly) {
    // The CR-LF splits the description into two print lines under the name, below a dashed line in
    // the name column.
    Zdarzenie(Umowa(7), kDzien, 1, TRodzajZdarzenia::Odbior, Zl(100000), Zl(110000), 23'000000,
              "Pierścionek złoty\r\npróba 585");
    // With the name empty, the description's first line takes its place. This 100,00 loss at rate
    // -3 has no VAT, so RAZEM gross is 100,00 - 100,00 = 0,00, VAT stays 18,70 and net is -18,70.
    Zdarzenie(Umowa(12345, "", ""), kDzien + 1, 1, TRodzajZdarzenia::Odbior, Zl(80000), Zl(70000), -3,
              "Zegarek");
    ASSERT_EQ(Wczytaj(kDzien, kDzien + 1), 0) << komunikat;
    const std::vector<std::string> oczekiwany = {
        ">>    RAPORT: [[B]]ODKUP[[B0]] <<",
        ">>  W DNIACH: [[B]]2024-06-10  -  2024-06-11[[B0]]",
        "",
        ">>  Lombard Pod Zegarem",
        ">>  ul. Długa 1",
        "",
        kRegula,
        kTytuly1,
        kTytuly2,
        kRegulaKolumn,
        "    7 / 2024 | 2024-06-10 | Nowak Anna                          |      1000,00 |      1100,00 |     "
        "+100,00 "
        "|     18,70 |      +81,30",
        "             |            |-------------------------------------|              |              |     "
        "     "
        "   |           |",
        "             |            | Pierścionek złoty                   |              |              |     "
        "     "
        "   |           |",
        "             |            | próba 585                           |              |              |     "
        "     "
        "   |           |",
        kRegulaKolumn,
        "12345 / 2024 | 2024-06-11 | Zegarek                             |       800,00 |       700,00 |     "
        "-100,00 "
        "|      0,00 |     -100,00",
        kRegulaKolumn,
        "[[B]]RAZEM[[B0]]        |            |                                    |      [[B]]1800,00[[B0]] "
        "|     "
        " [[B]]1800,00[[B0]] |        [[B]]0,00[[B0]] |     [[B]]18,70[[B0]] |      [[B]]-18,70[[B0]]",
        kRegula,
        "",
        "Raport wydrukował: Anna Kowalska",
    };
    EXPECT_EQ(WydrukRaportuOdkup(raport), oczekiwany);

    // The same through the print-out the summary composes from.
    std::vector<std::string> wydruk;
    // This form reads on its own from the context for the given days, fills wydruk, and returns 0
    // on success.
    ASSERT_EQ(WydrukRaportuOdkup(*kontekst, kDzien, kDzien + 1, wydruk, komunikat), 0);
    EXPECT_EQ(wydruk, oczekiwany);
}

// One day and no redemption: the one-day header (a point of blank lines
// adds nothing), the table's heads, a RAZEM of zeros; no cashier logged in,
// no footer.
TEST_F(RaportOdkup, JedenDzienBezZdarzenBezKasjera) {
    kontekst->UstawieniaLokalne.ZalogowanyKasjer = 0;
    // Point lines that are blank or only spaces add nothing to the header.
    kontekst->Konfiguracja.Punkty[1] = {"  ", "", "", "", ""};
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    EXPECT_TRUE(raport.Marze.Wiersze.empty());
    const std::vector<std::string> oczekiwany = {
        ">>  RAPORT: [[B]]ODKUP[[B0]] <<",
        ">>  W DNIU: [[B]]2024-06-10[[B0]]",
        "",
        kRegula,
        kTytuly1,
        kTytuly2,
        kRegulaKolumn,
        "[[B]]RAZEM[[B0]]        |            |                                    |         [[B]]0,00[[B0]] "
        "|     "
        "    [[B]]0,00[[B0]] |        [[B]]0,00[[B0]] |      [[B]]0,00[[B0]] |        [[B]]0,00[[B0]]",
        kRegula,
    };
    EXPECT_EQ(WydrukRaportuOdkup(raport), oczekiwany);
    // The title is the header's text without mark-up: one date for one day, a range otherwise.
    EXPECT_EQ(TytulRaportuOdkup(kDzien, kDzien), "RAPORT ODKUP W DNIU: 2024-06-10");
    EXPECT_EQ(TytulRaportuOdkup(kDzien - 9, kDzien), "RAPORT ODKUP W DNIACH: 2024-06-01  -  2024-06-10");
}

// A load reads only: nothing changes in the file; without the options row
// it fails with the read message.
TEST_F(RaportOdkup, OdczytNiczegoNieZmieniaBrakStalychToBlad) {
    Zdarzenie(Umowa(7), kDzien, 1, TRodzajZdarzenia::Odbior, Zl(100), Zl(200), 23'000000, "x");
    TPolaczenie inne;
    inne.Otworz(baza.Polaczenie.Plik());
    const auto stan = [&] {
        return std::pair{sqlite3_total_changes(baza.Polaczenie.Uchwyt()),
                         testy::Liczba(inne, "PRAGMA data_version")};
    };
    const auto przed = stan();
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    std::vector<std::string> wydruk;
    ASSERT_EQ(WydrukRaportuOdkup(*kontekst, kDzien, kDzien, wydruk, komunikat), 0);
    // Neither the load nor the print-out read from the context may change the pair.
    EXPECT_EQ(stan(), przed);

    baza.Polaczenie.Wykonaj("DELETE FROM Stale");
    EXPECT_EQ(Wczytaj(kDzien, kDzien), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    // A failed load leaves no rows.
    EXPECT_TRUE(raport.Marze.Wiersze.empty());
    baza.Zamknij();
    EXPECT_EQ(Wczytaj(kDzien, kDzien), -2);
}

// The print-out is made, on the first print, from what the load read and
// kept for every print of that load; the next load makes its own, and a
// report not loaded prints nothing.
TEST_F(RaportOdkup, WydrukZTegoCoWczytano) {
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    // After this, any new load finds no cashier, yet the first print still names the one the load
    // read.
    baza.Polaczenie.Wykonaj("DELETE FROM Kasjerzy");
    const std::vector<std::string>& pierwszy = WydrukRaportuOdkup(raport);
    // The same vector by address shows the print-out is built once and kept for that load.
    EXPECT_EQ(&WydrukRaportuOdkup(raport), &pierwszy);
    ASSERT_FALSE(pierwszy.empty());
    EXPECT_EQ(pierwszy.back(), "Raport wydrukował: Anna Kowalska");

    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    const std::vector<std::string>& nowy = WydrukRaportuOdkup(raport);
    ASSERT_FALSE(nowy.empty());
    // The reload found no cashier, so its print-out ends on a different line.
    EXPECT_NE(nowy.back(), "Raport wydrukował: Anna Kowalska");
    TDaneRaportuOdkup pusty;
    EXPECT_TRUE(WydrukRaportuOdkup(pusty).empty());
}

} // namespace
