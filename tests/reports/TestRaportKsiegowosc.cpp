/*
 * Checks the accounting report. WczytajRaportKsiegowosc reads contracts and events for a range of
 * day numbers from a fresh test database. It fills income cells per row, cost totals per contract
 * type, the net result and a marked-up print-out. Each test builds its data through the fixture's
 * Umowa and Zdarzenie helpers, loads a range, then compares cells, integer amounts or printed
 * lines. Domyslne gives the cells an empty period shows, and Wydruk assembles an expected
 * print-out from the fixed table heads and per-test lines.
 */
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "printing/ZnacznikiWydruku.h"
#include "reports/RaportKsiegowosc.h"
#include "tests/reports/TestDochodDane.h"
#include "tests/reports/TestRaportOdkupDane.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace kredana;
using testy::Zl;
using R = TRodzajZdarzenia;
using T = TTypUmowy;

namespace {

// Base day of every test: all event days and costs days are offsets from it, and it prints as
// 2024-06-10.
const int kDzien = NumerDnia(2024, 6, 10);
// The rate the tests' comments call 23 %: a 123,00 fee splits into 23,00 VAT and 100,00 net. It is
// also passed in each contract Umowa writes.
constexpr TKwota k23 = 23'000000;
using TTeksty = std::array<std::array<std::string, 6>, kWierszeKsiegowosci>;

// WydrukJednegoDnia checks that the table lines built from this rule and the two separators are
// 101 characters wide once mark-up is removed.
const std::string kRegula(101, '-');
const std::string kSeparator =
    "-----------------------------+-----------+-----------+-----------+-----------+-----------+-----------";
const std::string kSeparatorKosztow =
    "-----------------------------+-----------------------------------+-----------------------------------";
// Fixed lines that open the income table. Wydruk puts them between the per-test header and the
// five income rows.
const std::vector<std::string> kNaglowekPrzychodu = {
    "[[B]][[U]]PRZYCHÓD[[U0]][[B0]]",
    kRegula,
    "                             |   KWOTA   |   KWOTA   |   ZYSK    |    VAT    |   ZYSK    |  PRZYCHÓD",
    "                             |  NABYCIA  | SPRZEDAŻY |  BRUTTO   |           |   NETTO   |   NETTO",
    kSeparator,
};

// Cells of an income table with nothing in it: every amount is 0,00. The exception is purchase and
// sale in rows 1 and 2 (storage pick-up and extensions), which print - as in the print-outs below.
TTeksty Domyslne() {
    TTeksty t;
    for (auto& w : t) {
        w.fill("0,00");
    }
    t[1][0] = t[1][1] = t[2][0] = t[2][1] = "-";
    return t;
}

class RaportKsiegowosci : public testy::TestNowejBazy {
protected:
    void Przygotuj() override {
        // Cashier 3 is the one DodajKasjeraProby names below, so print-outs end with that name.
        // Point 1's lines head each print-out, with their mark-up removed.
        kontekst = std::make_unique<TKontekstProgramu>(baza);
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        testy::DodajKasjeraProby(baza.Polaczenie, 3, "Anna Kowalska");
    }

    // Adds a contract with the next number and returns its id. kwota is the contract's costs
    // amount and dataKoszty its costs day, with -1 meaning none, as KosztyWedlugTypuIDochod shows.
    // kodTypu is passed for contracts of neither type.
    std::int32_t Umowa(T typ, TKwota kwota = 0, int dataKoszty = -1, long long kodTypu = 0) {
        return testy::DodajUmoweDochodu(baza.Polaczenie, {++numer, typ, kwota, dataKoszty, k23, kodTypu});
    }
    // An event on its contract; the sequence number runs over the whole file.
    void Zdarzenie(std::int32_t umowa, int dzien, R rodzaj, TKwota wartosc, TKwota pobrana, TKwota oplaty,
                   TKwota vat, TKwota rabat = 0) {
        testy::DodajZdarzenieDochodu(baza.Polaczenie,
                                     {umowa, dzien, ++kolejny, rodzaj, wartosc, pobrana, oplaty, vat, rabat});
    }

    // Returns 0 on success, -1 on a read error and -2 without an open database, as the last test
    // shows. Each call overwrites raport and komunikat.
    int Wczytaj(int od, int doDnia) {
        return WczytajRaportKsiegowosc(*kontekst, od, doDnia, raport, komunikat);
    }

    std::unique_ptr<TKontekstProgramu> kontekst;
    TRaportKsiegowosc raport;
    // Both counters only grow, so every contract and event in a test gets a distinct number.
    int numer = 0;
    int kolejny = 0;
};

// Each kind of income event alone on its day, and the row it fills with
// RAZEM: fees at 23 % (123,00 gives 23,00 and 100,00), at -3 and at 0, a
// buy-back without fees whose net income is what was paid, a discount that
// changes no amount, a sale at its purchase amount, at a profit and at a
// loss (its sale is its net income), and events that count nowhere: a
// redemption of a contract of neither type and events of other kinds.
TEST_F(RaportKsiegowosci, KazdyRodzajZdarzeniaWSwoimWierszu) {
    // One case per income event. Teksty is the expected row at Wiersz, and Razem is the expected
    // RAZEM row; both stay empty for cases that count nowhere.
    struct {
        const char* Nazwa;
        R Rodzaj;
        T Typ;
        long long KodTypu;
        TKwota Wartosc, Pobrana, Oplaty, VAT, Rabat;
        int Wiersz; // -1: counts nowhere
        // Columns are purchase, sale, gross profit, VAT, net profit and net income. For the
        // profitable sale: 1230,00 - 1000,00 = 230,00 gross, 230,00·23/123 = 43,008 rounds to
        // 43,01 VAT, 186,99 net, and net income is 1230,00 - 43,01 = 1186,99.
        std::array<std::string, 6> Teksty;
        // Where rows 1 and 2 show -, RAZEM shows 0,00, since RAZEM has real purchase and sale
        // cells.
        std::array<std::string, 6> Razem;
    } const przypadki[] = {
        {"odkup z opłatami przy 23 %",
         R::Odbior,
         T::KupnoOdkup,
         0,
         Zl(100000),
         Zl(112300),
         Zl(12300),
         k23,
         0,
         0,
         {"1000,00", "1123,00", "123,00", "23,00", "100,00", "1100,00"},
         {"1000,00", "1123,00", "123,00", "23,00", "100,00", "1100,00"}},
        {"odkup bez opłat",
         R::Odbior,
         T::KupnoOdkup,
         0,
         Zl(50000),
         Zl(50000),
         0,
         k23,
         0,
         0,
         {"500,00", "500,00", "0,00", "0,00", "0,00", "500,00"},
         {"500,00", "500,00", "0,00", "0,00", "0,00", "500,00"}},
        {"odbiór przy stawce -3",
         R::Odbior,
         T::Przechowanie,
         0,
         Zl(40000),
         Zl(52300),
         Zl(12300),
         -3,
         0,
         1,
         {"-", "-", "123,00", "0,00", "123,00", "123,00"},
         {"0,00", "0,00", "123,00", "0,00", "123,00", "123,00"}},
        {"przedłużenie z rabatem przy 0 %",
         R::Przedluzenie,
         T::KupnoOdkup,
         0,
         0,
         Zl(12300),
         Zl(12300),
         0,
         Zl(1000),
         2,
         {"-", "-", "123,00", "0,00", "123,00", "123,00"},
         {"0,00", "0,00", "123,00", "0,00", "123,00", "123,00"}},
        {"sprzedaż z zyskiem",
         R::SprzedazVATMarza,
         T::KupnoOdkup,
         0,
         Zl(100000),
         Zl(123000),
         0,
         k23,
         0,
         3,
         {"1000,00", "1230,00", "230,00", "43,01", "186,99", "1186,99"},
         {"1000,00", "1230,00", "230,00", "43,01", "186,99", "1186,99"}},
        {"sprzedaż po cenie nabycia",
         R::SprzedazVATMarzaCzesciowa,
         T::Przechowanie,
         0,
         Zl(50000),
         Zl(50000),
         0,
         k23,
         0,
         3,
         {"500,00", "500,00", "0,00", "0,00", "0,00", "500,00"},
         {"500,00", "500,00", "0,00", "0,00", "0,00", "500,00"}},
        {"sprzedaż ze stratą",
         R::SprzedazVATMarza,
         T::KupnoOdkup,
         0,
         Zl(80000),
         Zl(75000),
         0,
         k23,
         0,
         4,
         {"800,00", "750,00", "-50,00", "0,00", "-50,00", "750,00"},
         {"800,00", "750,00", "-50,00", "0,00", "-50,00", "750,00"}},
        {"odbiór umowy żadnego typu",
         R::Odbior,
         T::Nieznany,
         3,
         Zl(100000),
         Zl(112300),
         Zl(12300),
         k23,
         0,
         -1,
         {},
         {}},
        {"odroczenie z opłatami",
         R::Odroczenie,
         T::KupnoOdkup,
         0,
         0,
         Zl(12300),
         Zl(12300),
         k23,
         0,
         -1,
         {},
         {}},
        {"nowa umowa", R::NowaUmowa, T::KupnoOdkup, 0, Zl(100000), 0, 0, k23, 0, -1, {}, {}},
    };
    // Each case gets its own day and its own contract, so loading that day alone isolates it. The
    // contract's 1000,00 has no costs day (-1), so costs stay at 0,00 and the result equals net
    // income.
    int dzien = kDzien;
    for (const auto& p : przypadki) {
        Zdarzenie(Umowa(p.Typ, Zl(100000), -1, p.KodTypu), ++dzien, p.Rodzaj, p.Wartosc, p.Pobrana, p.Oplaty,
                  p.VAT, p.Rabat);
        ASSERT_EQ(Wczytaj(dzien, dzien), 0) << komunikat;
        // Expected cells start at the defaults; only a counted case replaces its row and RAZEM.
        TTeksty oczekiwane = Domyslne();
        if (p.Wiersz >= 0) {
            oczekiwane[static_cast<std::size_t>(p.Wiersz)] = p.Teksty;
            oczekiwane[kWierszeKsiegowosci - 1] = p.Razem;
        }
        EXPECT_EQ(raport.TekstyPrzychodu, oczekiwane) << p.Nazwa;
        // The summary line is net income, costs 0,00, and a result equal to net income. For the
        // first case that is 1123,00 paid less 23,00 VAT, giving 1100,00.
        const std::string& netto = oczekiwane[kWierszeKsiegowosci - 1][5];
        EXPECT_EQ(raport.TekstyDochodu, (std::array<std::string, 3>{netto, "0,00", netto})) << p.Nazwa;
    }
}

// Costs: contracts whose costs day is in the period with an amount above 0,
// by type; one of neither type only in the total; -1 (no costs day) and an
// amount of 0 never; costs above the net income give a profit with a minus.
TEST_F(RaportKsiegowosci, KosztyWedlugTypuIDochod) {
    // For kDzien alone, only three contracts count: this one, the next one and the one of neither
    // type, each with a costs day of kDzien and an amount above 0. That gives 1000,00 + 300,00 +
    // 50,00 = 1350,00, with the 50,00 only in the total.
    Umowa(T::KupnoOdkup, Zl(100000), kDzien);
    Umowa(T::Przechowanie, Zl(30000), kDzien);
    // None of these count for kDzien: amount 0 on the right day, no costs day, the next day, and
    // the day before.
    Umowa(T::KupnoOdkup, 0, kDzien);
    Umowa(T::KupnoOdkup, Zl(70000), -1);
    Umowa(T::Nieznany, Zl(5000), kDzien, 3);
    Umowa(T::Przechowanie, Zl(20000), kDzien + 1);
    Umowa(T::KupnoOdkup, Zl(99900), kDzien - 1);
    // Only income is 1123,00 paid less 23,00 VAT = 1100,00, so the result is 1100,00 - 1350,00 =
    // -250,00.
    Zdarzenie(Umowa(T::KupnoOdkup), kDzien, R::Odbior, Zl(100000), Zl(112300), Zl(12300), k23);

    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    EXPECT_EQ(raport.KosztyKupnoOdkup, Zl(100000));
    EXPECT_EQ(raport.KosztyPrzechowanie, Zl(30000));
    EXPECT_EQ(raport.KosztyRazem, Zl(135000));
    EXPECT_EQ(raport.TekstyKosztow, (std::array<std::string, 3>{"1000,00", "300,00", "1350,00"}));
    EXPECT_EQ(raport.TekstyDochodu, (std::array<std::string, 3>{"1100,00", "-1350,00", "-250,00"}));
    EXPECT_EQ(raport.Dochod, -Zl(25000));

    // The wider period brings in the 200,00 storage contract on kDzien + 1. That gives 300,00 +
    // 200,00 = 500,00 for storage and 1550,00 in all; loads do not accumulate.
    ASSERT_EQ(Wczytaj(kDzien, kDzien + 1), 0) << komunikat;
    EXPECT_EQ(raport.TekstyKosztow, (std::array<std::string, 3>{"1000,00", "500,00", "1550,00"}));

    // Nothing in the period: every cell at its default.
    ASSERT_EQ(Wczytaj(kDzien + 5, kDzien + 9), 0) << komunikat;
    EXPECT_EQ(raport.TekstyPrzychodu, Domyslne());
    EXPECT_EQ(raport.TekstyKosztow, (std::array<std::string, 3>{"0,00", "0,00", "0,00"}));
    EXPECT_EQ(raport.TekstyDochodu, (std::array<std::string, 3>{"0,00", "0,00", "0,00"}));
}

// Builds an expected print-out in this order: the test's header, the fixed income heads, and
// income rows from wiersze[0..4]. Then come RAZEM from wiersze[5], the costs line from wiersze[6],
// the result line from wiersze[7], and the footer. wiersze must hold at least eight lines.
std::vector<std::string> Wydruk(std::vector<std::string> naglowek, const std::vector<std::string>& wiersze,
                                const std::vector<std::string>& stopka) {
    naglowek.insert(naglowek.end(), kNaglowekPrzychodu.begin(), kNaglowekPrzychodu.end());
    const auto dodaj = [&](std::initializer_list<std::string> l) { naglowek.insert(naglowek.end(), l); };
    for (std::size_t i = 0; i < 5; ++i) {
        naglowek.push_back(wiersze[i]);
    }
    dodaj(
        {kSeparator, wiersze[5], kRegula, "", "[[B]][[U]]KOSZTY[[U0]][[B0]]", kRegula,
         "  [[B]]KOSZTY (um. Kupno-Odkup)[[B0]]   |     [[B]]KOSZTY (um. Przechowania)[[B0]]     |          "
         "[[B]]KOSZTY (RAZEM)[[B0]]",
         kSeparatorKosztow, wiersze[6], kRegula, "", "[[B]][[U]]DOCHÓD[[U0]][[B0]]", kRegula,
         "       [[B]]PRZYCHÓD NETTO[[B0]]        |          [[B]]KOSZTY (RAZEM)[[B0]]           |           "
         "   "
         "[[B]]DOCHÓD[[B0]]",
         kSeparatorKosztow, wiersze[7], kRegula});
    // An empty stopka leaves the print-out ending at the last rule.
    naglowek.insert(naglowek.end(), stopka.begin(), stopka.end());
    return naglowek;
}

// The whole print-out of one day: the point's lines without their mark-up,
// every line of the tables 101 characters wide, the cashier's footer.
TEST_F(RaportKsiegowosci, WydrukJednegoDnia) {
    // The income rows are a buy-back with 123,00 fees at 23 %, a storage pick-up with 50,00 fees
    // at -3 (no VAT), and a sale at a 50,00 loss. RAZEM gross is 123,00 + 50,00 - 50,00 = 123,00,
    // and net income is 1100,00 + 50,00 + 750,00 = 1900,00.
    Zdarzenie(Umowa(T::KupnoOdkup), kDzien, R::Odbior, Zl(100000), Zl(112300), Zl(12300), k23);
    Zdarzenie(Umowa(T::Przechowanie), kDzien, R::Odbior, Zl(20000), Zl(25000), Zl(5000), -3);
    Zdarzenie(Umowa(T::KupnoOdkup), kDzien, R::SprzedazVATMarza, Zl(80000), Zl(75000), 0, k23);
    // This is the only cost, 600,00; the event contracts have amount 0 and no costs day. The
    // result is 1900,00 - 600,00 = 1300,00.
    Umowa(T::KupnoOdkup, Zl(60000), kDzien);
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    const std::vector<std::string> oczekiwany = Wydruk(
        {">>  RAPORT: [[B]]KSIĘGOWOŚĆ[[B0]] <<", ">>  W DNIU: [[B]]2024-06-10[[B0]]", "",
         ">>  Lombard Pod Zegarem", ">>  ul. Długa 1", ""},
        {
            "Odkup  (um. Kupno-Odkup)     |   1000,00 |   1123,00 |    123,00 |     23,00 |    100,00 |    "
            "1100,00",
            "Odbiór (um. Przechowania)    |         - |         - |     50,00 |      0,00 |     50,00 |      "
            "50,00",
            "Przedłużenia                 |         - |         - |      0,00 |      0,00 |      0,00 |      "
            " 0,00",
            "Sprzedaż VAT-Marża (ZYSK)    |      0,00 |      0,00 |      0,00 |      0,00 |      0,00 |      "
            " 0,00",
            "Sprzedaż VAT-Marża (STRATA)  |    800,00 |    750,00 |    -50,00 |      0,00 |    -50,00 |     "
            "750,00",
            "[[B]]RAZEM[[B0]]                        |   1800,00 |   1873,00 |    123,00 |     23,00 |    "
            "100,00 | "
            "   [[B]]1900,00[[B0]]",
            "                      600,00 |                              0,00 |                             "
            "[[B]]600,00[[B0]]",
            "                     1900,00 |                           -600,00 |                            "
            "[[B]]1300,00[[B0]]",
        },
        {"", "Raport wydrukował: Anna Kowalska"});
    EXPECT_EQ(raport.Wydruk, oczekiwany);
    // The rules, the separators and the lines of amounts.
    for (std::size_t i : {7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 23, 24, 25, 28, 30, 31, 32}) {
        EXPECT_EQ(IloscZnakow(UsunZnacznikiWydruku(raport.Wydruk[i])), 101u) << raport.Wydruk[i];
    }
    // Equal first and last days give the one-day form of the title.
    EXPECT_EQ(TytulRaportuKsiegowosc(kDzien, kDzien), "RAPORT KSIĘGOWOŚĆ W DNIU: 2024-06-10");
}

// A period's print-out, with no cashier logged in (no footer): an amount
// longer than its field is printed whole and its line grows.
TEST_F(RaportKsiegowosci, WydrukOkresuKwotyNigdyNieObciete) {
    // With no cashier logged in, the expected footer is empty.
    kontekst->UstawieniaLokalne.ZalogowanyKasjer = 0;
    // These amounts need more room than the column gives. The expected lines keep every digit and
    // grow by a character instead.
    Zdarzenie(Umowa(T::KupnoOdkup), kDzien + 1, R::SprzedazVATMarza, Zl(100000000), Zl(100012300), 0, k23);
    Zdarzenie(Umowa(T::Przechowanie), kDzien + 2, R::Przedluzenie, 0, Zl(2460), Zl(2460), k23);
    // This one is on kDzien + 3, outside the loaded days, so its 99,99 is left out. The extension
    // on kDzien + 2 gives 24,60 gross, 24,60·23/123 = 4,60 VAT and 20,00 net.
    Zdarzenie(Umowa(T::Przechowanie), kDzien + 3, R::Przedluzenie, 0, Zl(9999), Zl(9999), k23);
    // This is the only cost counted, 300,00; the zero amount and the contract without a costs day
    // add nothing. The result is 1000100,00 + 20,00 - 300,00 = 999820,00.
    Umowa(T::Przechowanie, Zl(30000), kDzien + 2);
    Umowa(T::KupnoOdkup, 0, kDzien + 1);
    Umowa(T::KupnoOdkup, Zl(70000), -1);
    ASSERT_EQ(Wczytaj(kDzien, kDzien + 2), 0) << komunikat;
    const std::vector<std::string> oczekiwany = Wydruk(
        {">>    RAPORT: [[B]]KSIĘGOWOŚĆ[[B0]] <<", ">>  W DNIACH: [[B]]2024-06-10  -  2024-06-12[[B0]]", "",
         ">>  Lombard Pod Zegarem", ">>  ul. Długa 1", ""},
        {
            "Odkup  (um. Kupno-Odkup)     |      0,00 |      0,00 |      0,00 |      0,00 |      0,00 |      "
            " 0,00",
            "Odbiór (um. Przechowania)    |         - |         - |      0,00 |      0,00 |      0,00 |      "
            " 0,00",
            "Przedłużenia                 |         - |         - |     24,60 |      4,60 |     20,00 |      "
            "20,00",
            "Sprzedaż VAT-Marża (ZYSK)    | 1000000,00 | 1000123,00 |    123,00 |     23,00 |    100,00 | "
            "1000100,00",
            "Sprzedaż VAT-Marża (STRATA)  |      0,00 |      0,00 |      0,00 |      0,00 |      0,00 |      "
            " 0,00",
            "[[B]]RAZEM[[B0]]                        | 1000000,00 | 1000123,00 |    147,60 |     27,60 |    "
            "120,00 | "
            "[[B]]1000120,00[[B0]]",
            "                        0,00 |                            300,00 |                             "
            "[[B]]300,00[[B0]]",
            "                  1000120,00 |                           -300,00 |                          "
            "[[B]]999820,00[[B0]]",
        },
        {});
    EXPECT_EQ(raport.Wydruk, oczekiwany);
    EXPECT_EQ(TytulRaportuKsiegowosc(kDzien, kDzien + 2),
              "RAPORT KSIĘGOWOŚĆ W DNIACH: 2024-06-10  -  2024-06-12");
}

// On a small generated month every RAZEM is the integer sum of its rows, and
// the days loaded one by one add up to the month loaded at once.
TEST_F(RaportKsiegowosci, RazemToSumaWierszyIDniSumujaSieDoOkresu) {
    // Odroczenie counts in no row, so the sums below also check that RAZEM leaves it out.
    const R rodzaje[] = {R::Odbior, R::Przedluzenie, R::SprzedazVATMarza, R::SprzedazVATMarzaCzesciowa,
                         R::Odroczenie};
    const TKwota stawki[] = {k23, 8'000000, 0, -3};
    // All 180 inserts run inside one transaction.
    baza.Polaczenie.Wykonaj("BEGIN");
    for (int i = 0; i < 90; ++i) {
        // 7 and 30 share no factor, so the 90 events fall three on each of the 30 days.
        const int dzien = kDzien + (i * 7) % 30;
        const T typ = i % 3 == 0 ? T::Przechowanie : T::KupnoOdkup;
        // This binds as 1000 + (3137 * i) % 50000, so amounts stay between 10,00 and 509,99.
        const TKwota wartosc = Zl(1000 + 3137 * i % 50000);
        // The offset runs from -37,02 upward, so some sales are losses and some profits.
        const TKwota pobrana = wartosc + Zl((i % 7 - 3) * 1234 + 7 * i);
        const TKwota oplaty = i % 4 == 0 ? 0 : Zl(101 * i + 3);
        // Every sixth contract has no costs day; the rest use the event's day or the day before.
        // The day before kDzien is never used, because (i * 7) % 30 is 0 only for i = 0, 30 and
        // 60, all even. So daily costs can add up to the month's.
        Zdarzenie(Umowa(typ, wartosc, i % 6 == 0 ? -1 : dzien - i % 2), dzien, rodzaje[i % 5], wartosc,
                  pobrana, oplaty, stawki[i % 4]);
    }
    baza.Polaczenie.Wykonaj("COMMIT");
    ASSERT_EQ(Wczytaj(kDzien, kDzien + 29), 0) << komunikat;
    // A copy is needed because the daily loads below overwrite raport.
    const TRaportKsiegowosc okres = raport;
    const auto& w = okres.Przychod.Wiersze;
    const TWierszDochodu& razem = okres.Przychod.Razem;
    // RAZEM purchase and sale add rows 0, 3 and 4. Gross and net add rows 0-3 and subtract row 4,
    // whose loss is held as a positive amount, as the check below requires. VAT leaves row 4 out.
    EXPECT_EQ(razem.Nabycie, w[0].Nabycie + w[3].Nabycie + w[4].Nabycie);
    EXPECT_EQ(razem.Sprzedaz, w[0].Sprzedaz + w[3].Sprzedaz + w[4].Sprzedaz);
    EXPECT_EQ(razem.Brutto, w[0].Brutto + w[1].Brutto + w[2].Brutto + w[3].Brutto - w[4].Brutto);
    EXPECT_EQ(razem.VAT, w[0].VAT + w[1].VAT + w[2].VAT + w[3].VAT);
    EXPECT_EQ(razem.Netto, w[0].Netto + w[1].Netto + w[2].Netto + w[3].Netto - w[4].Netto);
    TKwota netto = 0;
    for (int i = 0; i < kIloscKategoriiDochodu; ++i) {
        netto += okres.PrzychodNetto[static_cast<std::size_t>(i)];
    }
    // The last cell of PrzychodNetto is the total of the kIloscKategoriiDochodu cells before it.
    EXPECT_EQ(okres.PrzychodNetto.back(), netto);
    EXPECT_EQ(okres.KosztyRazem, okres.KosztyKupnoOdkup + okres.KosztyPrzechowanie);
    EXPECT_EQ(okres.Dochod, netto - okres.KosztyRazem);
    // These checks make sure the generated month really has losses and costs, so the sums above
    // test something.
    EXPECT_GT(w[4].Brutto, 0);
    EXPECT_GT(okres.KosztyRazem, 0);

    TWierszDochodu dni;
    TKwota kosztyDni = 0;
    TKwota nettoDni = 0;
    // Each day is loaded alone, and the sums must match the month loaded at once.
    for (int d = kDzien; d < kDzien + 30; ++d) {
        ASSERT_EQ(Wczytaj(d, d), 0) << komunikat;
        dni.Nabycie += raport.Przychod.Razem.Nabycie;
        dni.Sprzedaz += raport.Przychod.Razem.Sprzedaz;
        dni.Brutto += raport.Przychod.Razem.Brutto;
        dni.VAT += raport.Przychod.Razem.VAT;
        dni.Netto += raport.Przychod.Razem.Netto;
        kosztyDni += raport.KosztyRazem;
        nettoDni += raport.PrzychodNetto.back();
    }
    EXPECT_EQ(dni.Nabycie, razem.Nabycie);
    EXPECT_EQ(dni.Sprzedaz, razem.Sprzedaz);
    EXPECT_EQ(dni.Brutto, razem.Brutto);
    EXPECT_EQ(dni.VAT, razem.VAT);
    EXPECT_EQ(dni.Netto, razem.Netto);
    EXPECT_EQ(kosztyDni, okres.KosztyRazem);
    EXPECT_EQ(nettoDni, okres.PrzychodNetto.back());
}

// A load reads only; without the options row it fails with the read
// message, a database error is logged under the window's tag, and without a
// database nothing is read; every failure leaves the cells at their defaults
// and no print-out.
TEST_F(RaportKsiegowosci, OdczytNiczegoNieZmieniaABledyZostawiajaDomyslne) {
    // One event and one costed contract, so both reads have rows to return.
    Zdarzenie(Umowa(T::KupnoOdkup, Zl(100), kDzien), kDzien, R::Odbior, Zl(100), Zl(200), Zl(100), k23);
    TPolaczenie inne;
    inne.Otworz(baza.Polaczenie.Plik());
    const auto stan = [&] {
        return std::pair{sqlite3_total_changes(baza.Polaczenie.Uchwyt()),
                         testy::Liczba(inne, "PRAGMA data_version")};
    };
    const auto przed = stan();
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    ASSERT_EQ(Wczytaj(kDzien - 3, kDzien), 0) << komunikat;
    EXPECT_EQ(stan(), przed);

    // A cleared report gives the reference cells for the failure checks below.
    TRaportKsiegowosc pusty;
    WyczyscRaportKsiegowosc(pusty);
    EXPECT_EQ(pusty.TekstyPrzychodu, Domyslne());

    // The view is dropped through the second connection, so the main connection's next read fails.
    inne.Wykonaj("DROP VIEW ZdarzeniaUmowy");
    EXPECT_EQ(Wczytaj(kDzien, kDzien), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    EXPECT_NE(folder.CzytajPlik("Error.log").find("TRaportKsiegowoscForm.Wczytaj 1"), std::string::npos);
    EXPECT_EQ(raport.TekstyPrzychodu, Domyslne());
    EXPECT_EQ(raport.TekstyKosztow, pusty.TekstyKosztow);
    EXPECT_TRUE(raport.Wydruk.empty());

    baza.Polaczenie.Wykonaj("DELETE FROM Stale");
    EXPECT_EQ(Wczytaj(kDzien, kDzien), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    baza.Zamknij();
    EXPECT_EQ(Wczytaj(kDzien, kDzien), -2);
    EXPECT_TRUE(raport.Wydruk.empty());
    EXPECT_EQ(raport.TekstyPrzychodu, Domyslne());
}

} // namespace
