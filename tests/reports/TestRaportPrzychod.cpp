/*
 * Checks the income report over a fresh test database: the daily list built from income events,
 * its sums rows and print-out, the multi-day report with one row per day, and the helpers the
 * report window uses for its keys. A fixture opens a context with a fixed clock, a logged-in
 * cashier and one point's header, and its helpers insert contracts and events with running
 * numbers. Each test inserts events first, then calls a load that fills the fixture's report
 * objects and message, and compares rows, sums and print-outs with literal expectations. Amounts
 * given through Zl are in hundredths, so Zl(100000) prints as "1000,00".
 */
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Umowa.h"
#include "core/Zegar.h"
#include "printing/ZnacznikiWydruku.h"
#include "reports/RaportKsiegowosc.h"
#include "reports/RaportPrzychod.h"
#include "reports/RaportPrzychodWielodniowy.h"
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

// The day the fixture's clock stands in; most events are placed on it or a few days after.
const int kDzien = NumerDnia(2024, 6, 10);
// A VAT rate with six decimal places: 23'000000 is 23 %, as 8'000000 below is 8 %. Every contract
// made by Umowa carries this rate.
constexpr TKwota k23 = 23'000000;
using TPiec = std::array<std::string, 5>;

// The five amount texts of a row in column order (purchase, sale, gross margin, VAT, net margin),
// so a whole row compares in one EXPECT_EQ against a TPiec literal.
TPiec Teksty(const TRaportPrzychod& r) {
    return {r.KwotaNabyciaTekst, r.KwotaSprzedazyTekst, r.MarzaBruttoTekst, r.VATTekst, r.MarzaNettoTekst};
}
// The same five texts for a multi-day row; row 0 of the multi-day list is its "Razem".
TPiec Teksty(const TRaportPrzychodWielodniowy& r) {
    return {r.KwotaNabyciaTekst, r.KwotaSprzedazyTekst, r.MarzaBruttoTekst, r.VATTekst, r.MarzaNettoTekst};
}

// Compares the integer amounts field by field rather than their texts, so a difference of one
// hundredth fails.
bool Rowne(const TWierszDochodu& a, const TWierszDochodu& b) {
    return a.Nabycie == b.Nabycie && a.Sprzedaz == b.Sprzedaz && a.Brutto == b.Brutto && a.VAT == b.VAT &&
           a.Netto == b.Netto;
}

// Adds b into a field by field; the month test uses it to total the day rows by hand.
void Dodaj(TWierszDochodu& a, const TWierszDochodu& b) {
    a.Nabycie += b.Nabycie;
    a.Sprzedaz += b.Sprzedaz;
    a.Brutto += b.Brutto;
    a.VAT += b.VAT;
    a.Netto += b.Netto;
}

// Fixture holding a context on the new database and the report objects each load overwrites;
// numer_ and kolejny_ give contracts and events their running numbers.
class RaportPrzychodu : public testy::TestNowejBazy {
protected:
    // Runs before each test: a fixed clock inside kDzien, cashier 3 logged in and entered in the
    // database (his name ends the daily print-out), and header lines for point 1, whose [[B]]
    // markers the print-out drops.
    void Przygotuj() override {
        kontekst = std::make_unique<TKontekstProgramu>(baza);
        kontekst->Zegar = ZegarStaly(kDzien + 0.5);
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        testy::DodajKasjeraProby(baza.Polaczenie, 3, "Anna Kowalska");
    }

    // Adds a contract and returns its id. A numer of 0 takes the next automatic number (101, 102,
    // … since numer_ starts at 100); a given numer is used as is and leaves the counter alone.
    // Every contract gets the 23 % rate, so any other rate in a row comes from the event.
    std::int32_t Umowa(T typ, TKwota kwota = 0, int numer = 0, long long kodTypu = 0) {
        return testy::DodajUmoweDochodu(baza.Polaczenie,
                                        {numer > 0 ? numer : ++numer_, typ, kwota, -1, k23, kodTypu});
    }
    // An event on its contract; the sequence number runs over the whole file.
    std::int32_t Zdarzenie(std::int32_t umowa, int dzien, R rodzaj, TKwota wartosc, TKwota pobrana,
                           TKwota oplaty, TKwota vat, TKwota rabat = 0, std::int64_t faktura = 0,
                           int odroczenie = 0) {
        return testy::DodajZdarzenieDochodu(
            baza.Polaczenie,
            {umowa, dzien, ++kolejny_, rodzaj, wartosc, pobrana, oplaty, vat, rabat, faktura, odroczenie});
    }

    // Loads the daily report of days od..doDnia into raport and komunikat; wgDat true orders by
    // day then sequence, false by contract number. The tests expect 0 on success, -1 on a database
    // error and -2 with the database closed.
    int Wczytaj(int od, int doDnia, bool wgDat = true) {
        return WczytajRaportPrzychod(*kontekst, od, doDnia, wgDat, raport, komunikat);
    }
    // Loads the multi-day report into wielodniowy, with the same return codes.
    int WczytajWielodniowy(int od, int doDnia) {
        return WczytajRaportPrzychodWielodniowy(*kontekst, od, doDnia, wielodniowy, komunikat);
    }

    std::unique_ptr<TKontekstProgramu> kontekst;
    TRaportPrzychody raport;
    TRaportPrzychodyWielodniowe wielodniowy;
    // Last automatic contract number; the first contract made without a number gets 101.
    int numer_ = 100;
    int kolejny_ = 0;
};

// Each kind of income event alone on its day: its text, its five cells, its
// mark and the sums row it fills. A buy-back's purchase is its contract's
// amount; the rate of every VAT is the event's, never the contract's 23 %;
// a discount or a loss marks the row; an invoice's number under monthly and
// yearly numbering, and none when the invoice row is missing (the view gives
// its columns as 0). A redemption of a contract of neither type and events
// of other kinds are not listed and count nowhere.
TEST_F(RaportPrzychodu, KazdyRodzajZdarzenia) {
    // An invoice day in March, so the monthly number prints as 7/03/2024 and the yearly one as
    // 12/2024.
    const int dzienFaktury = NumerDnia(2024, 3, 5);
    const std::int64_t miesieczna =
        testy::DodajFaktureDochodu(baza.Polaczenie, 7, dzienFaktury, TNumeracjaRodzaj::Miesieczna);
    const std::int64_t roczna =
        testy::DodajFaktureDochodu(baza.Polaczenie, 12, dzienFaktury + 1, TNumeracjaRodzaj::Roczna);
    // Worked numbers from the cases: a buy-back taking 1123,00 with 123,00 fees at 23 % gives
    // gross 123,00, VAT 123,00 × 23/123 = 23,00 and net 100,00; a sale of a 1000,00 purchase for
    // 1230,00 gives gross 230,00, VAT 230,00 × 23/123 ≈ 43,01 and net 186,99; at 8 % fees of
    // 108,00 give VAT 8,00. At rate -3 the expected VAT is 0,00.
    struct {
        const char* Nazwa;
        R Rodzaj;
        T Typ;
        long long KodTypu;
        TKwota KwotaUmowy, Wartosc, Pobrana, Oplaty, VAT, Rabat;
        std::int64_t Faktura;
        int Odroczenie;
        const char* Tekst; // nullptr: not listed
        // The five expected texts; "-" where a column does not apply to the kind of event.
        TPiec Kwoty;
        // Expected mark of the row's contract, set by a discount or a loss.
        bool Uwaga;
        int Wiersz; // the sums row
    } const przypadki[] = {
        {"odkup z opłatami przy 23 %",
         R::Odbior,
         T::KupnoOdkup,
         0,
         Zl(100000),
         Zl(99900),
         Zl(112300),
         Zl(12300),
         k23,
         0,
         0,
         0,
         "Odkup",
         {"1000,00", "1123,00", "123,00", "23,00", "100,00"},
         false,
         0},
        {"odkup bez opłat z rabatem",
         R::Odbior,
         T::KupnoOdkup,
         0,
         Zl(50000),
         Zl(50000),
         Zl(50000),
         0,
         k23,
         Zl(1000),
         0,
         0,
         "Odkup",
         {"500,00", "500,00", "0,00", "0,00", "0,00"},
         true,
         0},
        {"odbiór przy stawce -3",
         R::Odbior,
         T::Przechowanie,
         0,
         Zl(40000),
         Zl(40000),
         Zl(52300),
         Zl(12300),
         -3,
         0,
         0,
         0,
         "Odbiór",
         {"-", "-", "123,00", "0,00", "123,00"},
         false,
         1},
        {"przedłużenie z terminem przy 8 %",
         R::Przedluzenie,
         T::KupnoOdkup,
         0,
         Zl(40000),
         0,
         Zl(10800),
         Zl(10800),
         8'000000,
         0,
         0,
         NumerDnia(2024, 7, 31),
         "Przedłużenie do 2024-07-31",
         {"-", "-", "108,00", "8,00", "100,00"},
         false,
         2},
        {"przedłużenie bez terminu przy 0 % z rabatem",
         R::Przedluzenie,
         T::Przechowanie,
         0,
         Zl(40000),
         0,
         Zl(5000),
         Zl(5000),
         0,
         Zl(500),
         0,
         0,
         "Przedłużenie",
         {"-", "-", "50,00", "0,00", "50,00"},
         true,
         2},
        {"sprzedaż z zyskiem na fakturze miesięcznej",
         R::SprzedazVATMarza,
         T::KupnoOdkup,
         0,
         Zl(100000),
         Zl(100000),
         Zl(123000),
         0,
         k23,
         0,
         miesieczna,
         0,
         "Fakt. VAT-Marża: 7/03/2024",
         {"1000,00", "1230,00", "230,00", "43,01", "186,99"},
         false,
         3},
        {"część po cenie nabycia bez faktury",
         R::SprzedazVATMarzaCzesciowa,
         T::Przechowanie,
         0,
         Zl(90000),
         Zl(50000),
         Zl(50000),
         0,
         k23,
         0,
         0,
         0,
         "Sprz. Cz. VAT-Marża",
         {"500,00", "500,00", "0,00", "0,00", "0,00"},
         false,
         3},
        {"część na fakturze rocznej",
         R::SprzedazVATMarzaCzesciowa,
         T::KupnoOdkup,
         0,
         Zl(90000),
         Zl(10000),
         Zl(15000),
         0,
         -3,
         0,
         roczna,
         0,
         "Cz. F.VAT-Marża: 12/2024",
         {"100,00", "150,00", "50,00", "0,00", "50,00"},
         false,
         3},
        {"sprzedaż ze stratą, faktury brak w bazie",
         R::SprzedazVATMarza,
         T::KupnoOdkup,
         0,
         Zl(80000),
         Zl(80000),
         Zl(75000),
         0,
         k23,
         0,
         999,
         0,
         "Fakt. VAT-Marża: ",
         {"800,00", "750,00", "-50,00", "0,00", "-50,00"},
         true,
         4},
        {"odbiór umowy żadnego typu",
         R::Odbior,
         T::Nieznany,
         3,
         Zl(100000),
         Zl(100000),
         Zl(112300),
         Zl(12300),
         k23,
         0,
         0,
         0,
         nullptr,
         {},
         false,
         0},
        {"odroczenie z opłatami",
         R::Odroczenie,
         T::KupnoOdkup,
         0,
         Zl(100000),
         0,
         Zl(12300),
         Zl(12300),
         k23,
         0,
         0,
         kDzien + 40,
         nullptr,
         {},
         false,
         0},
        {"nowa umowa",
         R::NowaUmowa,
         T::KupnoOdkup,
         0,
         Zl(100000),
         Zl(100000),
         0,
         0,
         k23,
         0,
         0,
         0,
         nullptr,
         {},
         false,
         0},
    };
    // Each case gets the next day and loads only that day, so the list holds at most its one event
    // and the sums hold only it.
    int dzien = kDzien;
    for (const auto& p : przypadki) {
        // KodTypu is non-zero only in the neither-type case, the contract that must stay out of
        // the list.
        const std::int32_t umowa = Umowa(p.Typ, p.KwotaUmowy, 0, p.KodTypu);
        const std::int32_t id = Zdarzenie(umowa, ++dzien, p.Rodzaj, p.Wartosc, p.Pobrana, p.Oplaty, p.VAT,
                                          p.Rabat, p.Faktura, p.Odroczenie);
        ASSERT_EQ(Wczytaj(dzien, dzien), 0) << komunikat;
        // Starts from the all-zero sums texts. Row indices follow the print-out: 0 buy-back, 1
        // storage redemption, 2 extensions, 3 sale at profit, 4 sale at loss, RAZEM last; a
        // partial sale at cost (margin 0,00) counts as profit.
        TTekstySumPrzychodu sumy = DomyslneTekstySumPrzychodu();
        // Unlisted kinds: an empty list and sums left at their defaults.
        if (p.Tekst == nullptr) {
            EXPECT_TRUE(raport.Lista.empty()) << p.Nazwa;
            EXPECT_EQ(raport.TekstySum, sumy) << p.Nazwa;
            continue;
        }
        // Asserted so that indexing the single row below is valid.
        ASSERT_EQ(raport.Lista.size(), 1u) << p.Nazwa;
        const TRaportPrzychod& r = raport.Lista[0];
        EXPECT_EQ(r.ID_Zdarzenia, id);
        EXPECT_EQ(r.RodzajZdarzenia, p.Rodzaj);
        EXPECT_EQ(r.Data, dzien);
        EXPECT_EQ(r.DataTekst, DataNaTekst(dzien));
        EXPECT_EQ(r.Umowa.ID_Umowy, umowa);
        EXPECT_EQ(r.Umowa.Kwota, p.KwotaUmowy);
        EXPECT_EQ(r.ZdarzenieTekst, p.Tekst) << p.Nazwa;
        EXPECT_EQ(Teksty(r), p.Kwoty) << p.Nazwa;
        EXPECT_EQ(r.Umowa.Uwaga, p.Uwaga) << p.Nazwa;
        // The sums row reads as the event; RAZEM too, with "0,00" for "-".
        sumy[static_cast<std::size_t>(p.Wiersz)] = p.Kwoty;
        for (std::size_t i = 0; i < 5; ++i) {
            sumy.back()[i] = p.Kwoty[i] == "-" ? "0,00" : p.Kwoty[i];
        }
        EXPECT_EQ(raport.TekstySum, sumy) << p.Nazwa;
    }
}

// Joins line blocks in order, so an expected print-out is written as title, point, rule, column
// and body blocks.
std::vector<std::string> Polacz(std::initializer_list<std::vector<std::string>> czesci) {
    std::vector<std::string> w;
    for (const auto& c : czesci) {
        w.insert(w.end(), c.begin(), c.end());
    }
    return w;
}

// The outer rule; every ruled and amount line of the daily table is 119 characters once markers
// are removed.
const std::string kRegula119(119, '-');
// The two column-title lines of the daily table; their spacing counts the [[B]]/[[B0]] markers, so
// their plain text ends at the last word and is left out of the width check.
const std::vector<std::string> kKolumnyDnia = {
    "     [[B]]NUMER[[B0]]    |           [[B]]ZDARZENIE[[B0]]           |    [[B]]DATA[[B0]]    |   "
    "[[B]]KWOTA[[B0]]   |   [[B]]KWOTA[[B0]]   |  [[B]]MARŻA[[B0]]    |    [[B]]VAT[[B0]]    |   "
    "[[B]]MARŻA[[B0]]",
    "     [[B]]UMOWY[[B0]]    |                               |            |  [[B]]NABYCIA[[B0]]  | "
    "[[B]]SPRZEDAŻY[[B0]] |  [[B]]BRUTTO[[B0]]   |           |   [[B]]NETTO[[B0]]"};
// Rule above the event lines, with a + at each column boundary.
const std::string kRegulaZdarzen = "--------------+-------------------------------+------------+-----------+"
                                   "-----------+-----------+-----------+-----------";
// Rule above the sums rows, where number, event and date merge into one label column.
const std::string kRegulaSum = "-----------------------------------------------------------+-----------+"
                               "-----------+-----------+-----------+-----------";
// The point's header lines as printed, markers dropped, followed by a blank line.
const std::vector<std::string> kPunkt = {">>  Lombard Pod Zegarem", ">>  ul. Długa 1", ""};

// The whole print-out of one day in the order of the day, every line of the
// table 119 characters wide; then the same day by contract; and a day
// without income events: no row rule, no event lines, the sums at zero.
TEST_F(RaportPrzychodu, WydrukDniaIKolejnosc) {
    // Yearly invoice 5, so the sale's text reads "Fakt. VAT-Marża: 5/2024".
    const std::int64_t faktura =
        testy::DodajFaktureDochodu(baza.Polaczenie, 5, kDzien, TNumeracjaRodzaj::Roczna);
    // Contract numbers 3, 1, 2 against sequence 1, 2, 3 make the two orders differ.
    const std::int32_t odkup = Zdarzenie(Umowa(T::KupnoOdkup, Zl(100000), 3), kDzien, R::Odbior, Zl(100000),
                                         Zl(112300), Zl(12300), k23);
    const std::int32_t przedluzenie = Zdarzenie(Umowa(T::Przechowanie, Zl(20000), 1), kDzien, R::Przedluzenie,
                                                0, Zl(2460), Zl(2460), k23, 0, 0, NumerDnia(2024, 7, 10));
    const std::int32_t sprzedaz = Zdarzenie(Umowa(T::KupnoOdkup, Zl(80000), 2), kDzien, R::SprzedazVATMarza,
                                            Zl(80000), Zl(75000), 0, k23, 0, faktura);
    // On the next day, outside the loaded day, so it must not show.
    Zdarzenie(Umowa(T::KupnoOdkup, Zl(1000), 4), kDzien + 1, R::Odbior, Zl(1000), Zl(1100), Zl(100), k23);

    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    const std::vector<std::string> oczekiwany = Polacz({
        {">>  RAPORT: [[B]]PRZYCHÓD[[B0]] <<", ">>  W DNIU: [[B]]2024-06-10[[B0]]", ""},
        kPunkt,
        {kRegula119},
        kKolumnyDnia,
        {kRegulaZdarzen,
         "     3 / 2024 | Odkup                         | 2024-06-10 |   1000,00 |   1123,00 |    123,00 |   "
         "  "
         "23,00 |     100,00",
         "     1 / 2024 | Przedłużenie do 2024-07-10    | 2024-06-10 |         - |         - |     24,60 |   "
         "   "
         "4,60 |      20,00",
         "     2 / 2024 | Fakt. VAT-Marża: 5/2024       | 2024-06-10 |    800,00 |    750,00 |    -50,00 |   "
         "   "
         "0,00 |     -50,00",
         kRegulaSum,
         "Odkup  (um. Kupno-Odkup)                                   |   1000,00 |   1123,00 |    123,00 |   "
         "  "
         "23,00 |     100,00",
         "Odbiór (um. Przechowania)                                  |         - |         - |      0,00 |   "
         "   "
         "0,00 |       0,00",
         "Przedłużenia                                               |         - |         - |     24,60 |   "
         "   "
         "4,60 |      20,00",
         "Sprzedaż VAT-Marża (ZYSK)                                  |      0,00 |      0,00 |      0,00 |   "
         "   "
         "0,00 |       0,00",
         "Sprzedaż VAT-Marża (STRATA)                                |    800,00 |    750,00 |    -50,00 |   "
         "   "
         "0,00 |     -50,00",
         kRegulaSum,
         "[[B]]RAZEM[[B0]]                                                      |   [[B]]1800,00[[B0]] |   "
         "[[B]]1873,00[[B0]] |     [[B]]97,60[[B0]] |     [[B]]27,60[[B0]] |      [[B]]70,00[[B0]]",
         kRegula119, "", "Raport wydrukował: Anna Kowalska"},
    });
    const std::vector<std::string> wydruk = WydrukRaportuPrzychod(raport);
    EXPECT_EQ(wydruk, oczekiwany);
    // The rules and the lines of amounts (the column titles end at their last word).
    for (std::size_t i = 9; i + 2 < wydruk.size(); ++i) {
        // Width is measured on the text left after UsunZnacznikiWydruku strips the markers.
        EXPECT_EQ(IloscZnakow(UsunZnacznikiWydruku(wydruk[i])), 119u) << wydruk[i];
    }
    // Event ids in list order, read afresh after each load.
    const auto kolejnosc = [&] {
        std::vector<std::int32_t> id;
        for (const TRaportPrzychod& r : raport.Lista) {
            id.push_back(r.ID_Zdarzenia);
        }
        return id;
    };
    // By day then sequence: all three share the day, so insertion order.
    EXPECT_EQ(kolejnosc(), (std::vector<std::int32_t>{odkup, przedluzenie, sprzedaz}));
    ASSERT_EQ(Wczytaj(kDzien, kDzien, false), 0) << komunikat;
    // By contract: numbers 1, 2, 3.
    EXPECT_EQ(kolejnosc(), (std::vector<std::int32_t>{przedluzenie, sprzedaz, odkup}));

    // The day before holds no events.
    ASSERT_EQ(Wczytaj(kDzien - 1, kDzien - 1), 0) << komunikat;
    EXPECT_TRUE(raport.Lista.empty());
    EXPECT_EQ(raport.TekstySum, DomyslneTekstySumPrzychodu());
    const std::vector<std::string> pusty = Polacz({
        {">>  RAPORT: [[B]]PRZYCHÓD[[B0]] <<", ">>  W DNIU: [[B]]2024-06-09[[B0]]", ""},
        kPunkt,
        {kRegula119},
        kKolumnyDnia,
        {kRegulaSum},
    });
    const std::vector<std::string> wydrukPusty = WydrukRaportuPrzychod(raport);
    // Only the prefix up to the sums rule is compared; the ten lines after it (five zero sums
    // rows, rule, RAZEM, outer rule, blank line, cashier) are counted below, and wydrukPusty[10],
    // the first of them, is shown on failure.
    EXPECT_TRUE(std::equal(pusty.begin(), pusty.end(), wydrukPusty.begin())) << wydrukPusty[10];
    EXPECT_EQ(wydrukPusty.size(), pusty.size() + 10);
}

// A range: the daily report (as the multi-day window's "Razem" row opens it)
// lists the days in order, by day then sequence or by contract then day; the
// multi-day report's whole print-out has a row for every day, one without
// events too, amounts never cut, and no footer without a cashier.
// A row holds what the list shows of its contract; the contract panel reads
// the contract when the row is shown, with every text made as the contract
// read alone has them (but the rate, which is the event's, and the row's own
// mark), and gets the row's own values for a contract gone since the load.
TEST_F(RaportPrzychodu, UmowaWierszaZTekstamiPanelu) {
    // Contract numbers 3 and 1, so the buy-back comes first by date and second by contract.
    const std::int32_t odkup = Umowa(T::KupnoOdkup, Zl(100000), 3);
    const std::int32_t przechowanie = Umowa(T::Przechowanie, Zl(20000), 1);
    // A discount of 0,10 on the buy-back, which marks its row.
    Zdarzenie(odkup, kDzien, R::Odbior, Zl(100000), Zl(112300), Zl(12300), k23, Zl(10));
    // 8 % on the event against the contract's 23 %.
    Zdarzenie(przechowanie, kDzien, R::Przedluzenie, 0, Zl(2460), Zl(2460), 8'000000, 0, 0,
              NumerDnia(2024, 7, 10));
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    ASSERT_EQ(raport.Lista.size(), 2u);
    // For each row the panel's contract must match, text by text, what OdczytajUmowe reads for
    // that contract alone.
    for (std::size_t i = 0; i < raport.Lista.size(); ++i) {
        const TUmowaPrzychodu& wiersz = raport.Lista[i].Umowa;
        const TUmowa u = UmowaWierszaPrzychodu(baza.Zapytanie, raport, i, kontekst->Dyrektywy);
        TUmowa sama;
        ASSERT_TRUE(OdczytajUmowe(baza.Zapytanie, wiersz.ID_Umowy, false, kDzien, kontekst->Dyrektywy, sama));
        EXPECT_EQ(u.NumerRokTekst, wiersz.NumerRokTekst);
        // Uwaga is left out of the field list: the panel takes the row's own mark, checked next.
        for (const auto pole :
             {&TUmowa::NumerRokTekst, &TUmowa::NazwiskoImie, &TUmowa::TypUmowyTekst, &TUmowa::KwotaTekst,
              &TUmowa::DataZwrotuDniTekst, &TUmowa::TerminTekst, &TUmowa::DataZakonczeniaTekst,
              &TUmowa::OplatyDoTerminuTekst, &TUmowa::OplataZa1DzienTekst, &TUmowa::KwotaDoZwrotuTekst,
              &TUmowa::KwotaPCCTekst, &TUmowa::StatusTekst, &TUmowa::MasaTekst}) {
            EXPECT_EQ(u.*pole, sama.*pole) << i;
        }
        EXPECT_EQ(u.Uwaga, wiersz.Uwaga);
    }
    // Row 1 is the extension (sequence 2 on the same day), so the panel's rate is the event's 8 %.
    EXPECT_EQ(UmowaWierszaPrzychodu(baza.Zapytanie, raport, 1, kontekst->Dyrektywy).VATProcent, 8'000000);
    // The discounted buy-back is marked in its row.
    EXPECT_TRUE(raport.Lista[0].Umowa.Uwaga);
    // A contract gone since the load: the panel gets the row's own values.
    ASSERT_EQ(sqlite3_exec(baza.Polaczenie.Uchwyt(),
                           ("DELETE FROM Umowy WHERE ID_Umowy=" + std::to_string(odkup)).c_str(), nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // The contract row is gone, yet id, number, amount, type and mark still come through from the
    // loaded row.
    const TUmowa u = UmowaWierszaPrzychodu(baza.Zapytanie, raport, 0, kontekst->Dyrektywy);
    EXPECT_EQ(u.ID_Umowy, odkup);
    EXPECT_EQ(u.NumerRokTekst, raport.Lista[0].Umowa.NumerRokTekst);
    EXPECT_EQ(u.Kwota, Zl(100000));
    EXPECT_EQ(u.TypUmowy, T::KupnoOdkup);
    EXPECT_TRUE(u.Uwaga);
}

// A three-day range: the daily print-out gets a range title and order, the multi-day report one
// row per day with the sums rows beneath.
TEST_F(RaportPrzychodu, WydrukOkresu) {
    // No cashier: no footer line, so the daily print-out's last line is the outer rule.
    kontekst->UstawieniaLokalne.ZalogowanyKasjer = 0;
    // A sale of a 1000000,00 purchase for 1000123,00, wide enough to overflow its column.
    const std::int32_t a = Zdarzenie(Umowa(T::KupnoOdkup, Zl(100000000), 9), kDzien + 2, R::SprzedazVATMarza,
                                     Zl(100000000), Zl(100012300), 0, k23);
    const std::int32_t b =
        Zdarzenie(Umowa(T::Przechowanie, Zl(1000), 8), kDzien, R::Przedluzenie, 0, Zl(2460), Zl(2460), k23);
    const std::int32_t c =
        Zdarzenie(Umowa(T::KupnoOdkup, Zl(50000), 7), kDzien + 2, R::Odbior, Zl(50000), Zl(50000), 0, k23);
    const std::int32_t d = Zdarzenie(Umowa(T::KupnoOdkup, Zl(50000), 10), kDzien,
                                     R::SprzedazVATMarzaCzesciowa, Zl(30000), Zl(20000), 0, k23);
    // Day kDzien + 3 lies outside the range and must count nowhere.
    Zdarzenie(Umowa(T::KupnoOdkup, Zl(50000), 11), kDzien + 3, R::Odbior, Zl(50000), Zl(60000), Zl(10000),
              k23);

    ASSERT_EQ(Wczytaj(kDzien, kDzien + 2), 0) << komunikat;
    ASSERT_EQ(raport.Lista.size(), 4u);
    // By day then sequence: b and d on kDzien, then a and c on kDzien + 2; kDzien + 1 has none.
    EXPECT_EQ((std::vector<std::int32_t>{raport.Lista[0].ID_Zdarzenia, raport.Lista[1].ID_Zdarzenia,
                                         raport.Lista[2].ID_Zdarzenia, raport.Lista[3].ID_Zdarzenia}),
              (std::vector<std::int32_t>{b, d, a, c}));
    const std::vector<std::string> wydruk = WydrukRaportuPrzychod(raport);
    EXPECT_EQ(std::vector<std::string>(wydruk.begin(), wydruk.begin() + 2),
              (std::vector<std::string>{">>    RAPORT: [[B]]PRZYCHÓD[[B0]] <<",
                                        ">>  W DNIACH: [[B]]2024-06-10  -  2024-06-12[[B0]]"}));
    EXPECT_EQ(wydruk.back(), kRegula119);
    ASSERT_EQ(Wczytaj(kDzien, kDzien + 2, false), 0) << komunikat;
    // By contract number: c 7, b 8, a 9, d 10.
    EXPECT_EQ((std::vector<std::int32_t>{raport.Lista[0].ID_Zdarzenia, raport.Lista[1].ID_Zdarzenia,
                                         raport.Lista[2].ID_Zdarzenia, raport.Lista[3].ID_Zdarzenia}),
              (std::vector<std::int32_t>{c, b, a, d}));

    ASSERT_EQ(WczytajWielodniowy(kDzien, kDzien + 2), 0) << komunikat;
    // The multi-day table is 89 characters wide.
    const std::string regula(89, '-');
    const std::string kolumny =
        "-----------------------------+-----------+-----------+-----------+-----------+"
        "-----------";
    // On 2024-06-10 extension b gives gross 24,60 (VAT 4,60, net 20,00) and partial sale d buys at
    // 300,00 and sells at 200,00, a loss of 100,00: gross 24,60 − 100,00 = −75,40, net 20,00 −
    // 100,00 = −80,00. The empty 2024-06-11 keeps a zero row, and ten-character amounts widen
    // their cells rather than being cut.
    const std::vector<std::string> oczekiwany = Polacz({
        {">>    RAPORT: [[B]]PRZYCHÓD WIELODNIOWY[[B0]] <<",
         ">>  W DNIACH: [[B]]2024-06-10  -  2024-06-12[[B0]]", ""},
        kPunkt,
        {regula,
         "            [[B]]DATA[[B0]]             |   [[B]]KWOTA[[B0]]   |   [[B]]KWOTA[[B0]]   |  "
         "[[B]]MARŻA[[B0]]    |    [[B]]VAT[[B0]]    |   [[B]]MARŻA[[B0]]",
         "                             |  [[B]]NABYCIA[[B0]]  | [[B]]SPRZEDAŻY[[B0]] |  [[B]]BRUTTO[[B0]]   "
         "|    "
         "       |   [[B]]NETTO[[B0]]",
         kolumny, "         2024-06-10          |    300,00 |    200,00 |    -75,40 |      4,60 |     -80,00",
         "         2024-06-11          |      0,00 |      0,00 |      0,00 |      0,00 |       0,00",
         "         2024-06-12          | 1000500,00 | 1000623,00 |    123,00 |     23,00 |     100,00",
         kolumny, "Odkup  (um. Kupno-Odkup)     |    500,00 |    500,00 |      0,00 |      0,00 |       0,00",
         "Odbiór (um. Przechowania)    |         - |         - |      0,00 |      0,00 |       0,00",
         "Przedłużenia                 |         - |         - |     24,60 |      4,60 |      20,00",
         "Sprzedaż VAT-Marża (ZYSK)    | 1000000,00 | 1000123,00 |    123,00 |     23,00 |     100,00",
         "Sprzedaż VAT-Marża (STRATA)  |    300,00 |    200,00 |   -100,00 |      0,00 |    -100,00", kolumny,
         "[[B]]RAZEM[[B0]]                        | 1000800,00 | 1000823,00 |     47,60 |     27,60 |      "
         "20,00",
         regula},
    });
    EXPECT_EQ(wielodniowy.Wydruk, oczekiwany);
    // The Razem row plus one row per day of the range.
    ASSERT_EQ(wielodniowy.Dni.size(), 4u);
    EXPECT_EQ(wielodniowy.Dni[0].DataTekst, "Razem");
    EXPECT_EQ(Teksty(wielodniowy.Dni[0]), (TPiec{"1000800,00", "1000823,00", "47,60", "27,60", "20,00"}));
    // The day without events keeps its place between the others.
    EXPECT_EQ(wielodniowy.Dni[2].Data, kDzien + 1);
    EXPECT_EQ(TytulRaportuPrzychodWielodniowy(kDzien, kDzien + 2),
              "Wielodniowy raport z przychodu w dniach: 2024-06-10  -  2024-06-12");
}

// On a small generated month: every "Razem" and RAZEM is the integer sum of
// its rows; each day's daily report equals its multi-day row and gives the
// RAZEM of the accounting report of that day; the daily report of the whole
// month equals the multi-day one.
TEST_F(RaportPrzychodu, SumyZgodneZWierszamiIZKsiegowoscia) {
    // Odroczenie is never listed, so a sixth of the events count nowhere; Odbior appears twice in
    // the cycle.
    const R rodzaje[] = {R::Odbior,     R::Przedluzenie, R::SprzedazVATMarza, R::SprzedazVATMarzaCzesciowa,
                         R::Odroczenie, R::Odbior};
    // Rates of 23 %, 8 %, 0 and -3, cycled over the events.
    const TKwota stawki[] = {k23, 8'000000, 0, -3};
    // All 120 inserts run in one transaction.
    baza.Polaczenie.Wykonaj("BEGIN");
    for (int i = 0; i < 120; ++i) {
        // 7 and 30 share no factor, so i = 0..29 hits each of the 30 days once and the 120 events
        // give four per day.
        const int dzien = kDzien + (i * 7) % 30;
        const T typ = i % 3 == 0 ? T::Przechowanie : T::KupnoOdkup;
        // % binds before +, so purchases run from 10,00 to 509,99.
        const TKwota wartosc = Zl(1000 + 3137 * i % 50000);
        // The received amount lies from 37,02 below to 37,02 above the purchase, plus 0,07 per
        // step, so some sales lose and fill row 4.
        const TKwota pobrana = wartosc + Zl((i % 7 - 3) * 1234 + 7 * i);
        // Every fourth event has no fees.
        const TKwota oplaty = i % 4 == 0 ? 0 : Zl(101 * i + 3);
        // Every eleventh contract gets type code 3, every fifth event a 0,10 discount.
        Zdarzenie(Umowa(typ, wartosc, 0, i % 11 == 0 ? 3 : 0), dzien, rodzaje[i % 6], wartosc, pobrana,
                  oplaty, stawki[i % 4], i % 5 == 0 ? Zl(10) : 0);
    }
    baza.Polaczenie.Wykonaj("COMMIT");
    const int od = kDzien;
    const int doDnia = kDzien + 29;
    ASSERT_EQ(WczytajWielodniowy(od, doDnia), 0) << komunikat;
    // The Razem row plus 30 days.
    ASSERT_EQ(wielodniowy.Dni.size(), 31u);
    TWierszDochodu dni;
    // Day rows start at 1; row 0 is Razem.
    for (std::size_t i = 1; i < wielodniowy.Dni.size(); ++i) {
        Dodaj(dni, wielodniowy.Dni[i].Kwoty);
    }
    const TSumyDochodu& s = wielodniowy.Sumy;
    const auto& w = s.Wiersze;
    EXPECT_TRUE(Rowne(wielodniowy.Dni[0].Kwoty, dni));
    EXPECT_TRUE(Rowne(s.Razem, dni));
    // RAZEM's purchase and sale add only rows 0, 3 and 4, the rows where those columns are not
    // "-".
    EXPECT_EQ(s.Razem.Nabycie, w[0].Nabycie + w[3].Nabycie + w[4].Nabycie);
    EXPECT_EQ(s.Razem.Sprzedaz, w[0].Sprzedaz + w[3].Sprzedaz + w[4].Sprzedaz);
    // Row 4 holds its loss as a positive amount and is subtracted; in the daily print-out above
    // 123,00 + 0,00 + 24,60 + 0,00 − 50,00 = 97,60.
    EXPECT_EQ(s.Razem.Brutto, w[0].Brutto + w[1].Brutto + w[2].Brutto + w[3].Brutto - w[4].Brutto);
    // No VAT is taken from row 4.
    EXPECT_EQ(s.Razem.VAT, w[0].VAT + w[1].VAT + w[2].VAT + w[3].VAT);
    EXPECT_EQ(s.Razem.Netto, w[0].Netto + w[1].Netto + w[2].Netto + w[3].Netto - w[4].Netto);
    // The generated data must hold at least one loss, or the subtraction above would go untested.
    EXPECT_GT(w[4].Brutto, 0);
    // The Razem row's texts equal the RAZEM sums row.
    EXPECT_EQ(Teksty(wielodniowy.Dni[0]), wielodniowy.TekstySum.back());

    // The daily report of the whole month matches the multi-day one in amounts and texts.
    ASSERT_EQ(Wczytaj(od, doDnia), 0) << komunikat;
    EXPECT_TRUE(Rowne(raport.Sumy.Razem, s.Razem));
    EXPECT_EQ(raport.TekstySum, wielodniowy.TekstySum);
    TWierszDochodu wiersze;
    // Adding every listed event's margin gives RAZEM, so each listed event counts exactly once.
    for (const TRaportPrzychod& r : raport.Lista) {
        DodajDoWiersza(wiersze, r.Marza);
    }
    EXPECT_TRUE(Rowne(wiersze, raport.Sumy.Razem));

    // Reused for each day of the loop.
    TRaportKsiegowosc ksiegowosc;
    std::size_t zdarzen = 0;
    for (int d = od; d <= doDnia; ++d) {
        // +1 skips the Razem row.
        const TRaportPrzychodWielodniowy& dzien = wielodniowy.Dni[static_cast<std::size_t>(d - od + 1)];
        ASSERT_EQ(dzien.Data, d);
        ASSERT_EQ(Wczytaj(d, d), 0) << komunikat;
        zdarzen += raport.Lista.size();
        EXPECT_TRUE(Rowne(raport.Sumy.Razem, dzien.Kwoty)) << dzien.DataTekst;
        EXPECT_EQ(raport.TekstySum.back(), Teksty(dzien)) << dzien.DataTekst;
        // The accounting report of the same single day must carry the same income sums.
        ASSERT_EQ(WczytajRaportKsiegowosc(*kontekst, d, d, ksiegowosc, komunikat), 0) << komunikat;
        EXPECT_TRUE(Rowne(ksiegowosc.Przychod.Razem, raport.Sumy.Razem)) << dzien.DataTekst;
        // Each sums row is compared over the daily report's texts, reading as many texts from the
        // accounting row.
        for (std::size_t k = 0; k < kWierszeSumPrzychodu; ++k) {
            EXPECT_TRUE(std::equal(raport.TekstySum[k].begin(), raport.TekstySum[k].end(),
                                   ksiegowosc.TekstyPrzychodu[k].begin()))
                << dzien.DataTekst << " " << k;
        }
    }
    // The per-day counts add up to the month's list, so no event falls between days or counts
    // twice.
    ASSERT_EQ(Wczytaj(od, doDnia), 0) << komunikat;
    EXPECT_EQ(zdarzen, raport.Lista.size());
}

// The loads read only; a database error is logged under each window's tag
// with the read message; without a database nothing is read; a failed load
// leaves the caller's report as it was.
TEST_F(RaportPrzychodu, OdczytNiczegoNieZmieniaABledyZostawiajaWynik) {
    // A 0,01 discount marks the row.
    Zdarzenie(Umowa(T::KupnoOdkup, Zl(100)), kDzien, R::Odbior, Zl(100), Zl(200), Zl(100), k23, Zl(1));
    // A second connection to the same file: its data_version changes when another connection
    // commits, and total_changes counts this connection's own writes, so an unchanged pair means
    // the loads wrote nothing.
    TPolaczenie inne;
    inne.Otworz(baza.Polaczenie.Plik());
    const auto stan = [&] {
        return std::pair{sqlite3_total_changes(baza.Polaczenie.Uchwyt()),
                         testy::Liczba(inne, "PRAGMA data_version")};
    };
    const auto przed = stan();
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    ASSERT_EQ(Wczytaj(kDzien - 3, kDzien, false), 0) << komunikat;
    ASSERT_EQ(WczytajWielodniowy(kDzien - 3, kDzien), 0) << komunikat;
    EXPECT_EQ(stan(), przed);
    ASSERT_EQ(raport.Lista.size(), 1u);
    EXPECT_TRUE(raport.Lista[0].Umowa.Uwaga);
    // The mark is made for the row when loading; the stored column stays 0.
    EXPECT_EQ(testy::Liczba(inne, "SELECT Uwaga FROM Umowy"), 0);

    // Copied so the print-out after the failed load can be compared with it.
    const TRaportPrzychody przedBledem = raport;
    // Dropping the view on the other connection makes the next reads fail.
    inne.Wykonaj("DROP VIEW ZdarzeniaUmowy");
    EXPECT_EQ(Wczytaj(kDzien, kDzien), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    EXPECT_EQ(WczytajWielodniowy(kDzien - 3, kDzien), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    const std::string log = folder.CzytajPlik("Error.log");
    // Each window logs under its own tag.
    EXPECT_NE(log.find("TRaportPrzychodForm.Wczytaj 1"), std::string::npos);
    EXPECT_NE(log.find("TRaportPrzychodWielodniowyForm.Wczytaj 1"), std::string::npos);
    EXPECT_EQ(WydrukRaportuPrzychod(raport), WydrukRaportuPrzychod(przedBledem));
    // Still the Razem row and the four days of the earlier load.
    EXPECT_EQ(wielodniowy.Dni.size(), 5u);

    // With the database closed the loads return -2 and the report keeps its row.
    baza.Zamknij();
    EXPECT_EQ(Wczytaj(kDzien, kDzien), -2);
    EXPECT_EQ(WczytajWielodniowy(kDzien - 3, kDzien), -2);
    EXPECT_EQ(raport.Lista.size(), 1u);
}

// What the window asks of the keys: the fiscal report by the printer and
// the days, its caption and question, and the order key's caption.
TEST(RaportPrzychoduKlawisze, RaportFiskalnyIKolejnosc) {
    // The day counted as today; the cases give their ranges relative to it.
    const int dzis = kDzien;
    struct {
        int Drukarka, Od, Do;
        TRaportFiskalny Raport;
    } const przypadki[] = {
        {0, dzis, dzis, TRaportFiskalny::Dobowy},
        {2, dzis, dzis, TRaportFiskalny::Dobowy},
        {3, dzis, dzis, TRaportFiskalny::Brak},
        {1, dzis - 1, dzis - 1, TRaportFiskalny::Brak},
        {1, dzis - 5, dzis - 1, TRaportFiskalny::Okresowy},
        {1, dzis - 1, dzis + 1, TRaportFiskalny::Okresowy},
        {3, dzis - 5, dzis, TRaportFiskalny::Brak},
        {4, dzis - 5, dzis, TRaportFiskalny::Brak},
    };
    // In these cases printers 0 and 2 give the daily report for today, 3 and 4 give none, and
    // printer 1 gives none for a single past day and the periodic report for a range of several
    // days, future days included.
    for (const auto& p : przypadki) {
        EXPECT_EQ(RaportFiskalnyPrzychodu(p.Drukarka, p.Od, p.Do, dzis), p.Raport)
            << p.Drukarka << " " << p.Od - dzis << " " << p.Do - dzis;
    }
    // A single day captions the daily report, a range the periodic one.
    EXPECT_EQ(TekstPrzyciskuFiskalnego(dzis - 1, dzis - 1), "[F9] Raport dobowy");
    EXPECT_EQ(TekstPrzyciskuFiskalnego(dzis - 1, dzis), "[F9] Raport okresowy");
    EXPECT_EQ(PytanieRaportuFiskalnego(TRaportFiskalny::Dobowy),
              "Czy wydrukować raport dobowy z drukarki fiskalnej ?");
    EXPECT_EQ(PytanieRaportuFiskalnego(TRaportFiskalny::Okresowy),
              "Czy wydrukować raport okresowy z drukarki fiskalnej ?");
    // No question when there is no fiscal report.
    EXPECT_EQ(PytanieRaportuFiskalnego(TRaportFiskalny::Brak), "");
    // true captions the switch to contract order, false the switch to date order.
    EXPECT_EQ(TekstPrzyciskuKolejnosci(true), "[F8] Pokaż wg umów");
    EXPECT_EQ(TekstPrzyciskuKolejnosci(false), "[F8] Pokaż wg dat");
}

} // namespace
