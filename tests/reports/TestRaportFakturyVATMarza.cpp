/*
 * Tests the VAT-margin invoice report. NumerFakturyRaportu builds an invoice number from its
 * parts, and WczytajRaportFakturyVATMarza reads the invoices of a day range.
 * WydrukRaportuFakturyVATMarza turns the loaded data into fixed-width print lines: header, point
 * lines, one block per invoice, totals and the cashier footer. The fixture stores three invoices
 * over two days and a cashier, so each test only picks the range and compares whole print-outs.
 */
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "reports/RaportFakturyVATMarza.h"
#include "tests/reports/TestRaportFakturyDane.h"
#include "tests/reports/TestRaportOdkupDane.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kredana;

namespace {

const int kDzien = NumerDnia(2024, 6, 10);
// The outer rule is 115 characters, the width of the column rule below: 22 + 18 + 13 + 17 + 41
// characters plus four bars.
const std::string kRegula(115, '-');
const std::string kTytuly =
    "    [[B]]NUMER FAKTURY[[B0]]     | [[B]]DATA WYSTAWIENIA[[B0]] | [[B]]IL. POZYCJI[[B0]] | "
    "[[B]]KWOTA SPRZEDAŻY[[B0]] |                 [[B]]NABYWCA[[B0]]";
const std::string kRegulaKolumn = "----------------------+------------------+-------------+-----------------+"
                                  "-----------------------------------------";

// Number, numbering code, symbol and its placement code: the number text.
TEST(NumerFakturyRaportu, NumeracjaISymbol) {
    // Day 2024-03-05 supplies the year 2024 and the zero-padded month 03 seen in the numbers.
    const int dzien = NumerDnia(2024, 3, 5);
    struct {
        std::int64_t Numeracja;
        const char* Symbol;
        std::int64_t Rodzaj;
        const char* Oczekiwany;
    } const przypadki[] = {
        {1, "", 0, "7/2024"},           // yearly
        {2, "", 0, "7/03/2024"},        // monthly
        {2, " FV ", 1, "FV/7/03/2024"}, // symbol before, trimmed
        {1, "FV", 2, "7/2024/FV"},      // symbol after
        {1, "FV", 0, "7/2024"},         // symbol not placed
        {1, "FV", 9, "7/2024"},         // an unknown placement adds nothing
        {2, "   ", 1, "7/03/2024"},     // a blank symbol adds nothing
        {0, "FV", 1, ""},               // no numbering, no number
        {3, "", 0, ""},                 // an unknown numbering, no number
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(NumerFakturyRaportu(7, p.Numeracja, dzien, p.Symbol, p.Rodzaj), p.Oczekiwany)
            << p.Numeracja << " " << p.Symbol << " " << p.Rodzaj;
    }
}

class RaportFakturyVATMarza : public testy::TestNowejBazy {
protected:
    void Przygotuj() override {
        // The context wraps the fixture's database and carries the logged-in cashier and point 1
        // that the load reads.
        kontekst = std::make_unique<TKontekstProgramu>(baza);
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        testy::DodajKasjeraProby(baza.Polaczenie, 3, "Anna Kowalska");
        // Amounts are stored in millionths: 1'250'500'000 prints as 1250,50 and -10'000'000 as
        // -10,00.
        TPolaczenie& p = baza.Polaczenie;
        // Valid NIP and PESEL, an identity card not marked valid; two lines.
        testy::DodajFaktureProby(p, {.Dzien = kDzien,
                                     .Numer = 1,
                                     .Kwota = 1'250'500'000,
                                     .Nazwa1 = " Kowalski ",
                                     .Nazwa2 = "Jan",
                                     .Ulica = "ul. Krótka 5",
                                     .Miasto = "00-001 Warszawa",
                                     .NIP = "526-104-08-28",
                                     .PESEL = "80010112345",
                                     .NrDowodu = "ABC123456",
                                     .NIP2 = 5261040828,
                                     .PESEL2 = 80010112345,
                                     .Pozycje = 2});
        // No buyer, no lines, a negative amount; the symbol before.
        testy::DodajFaktureProby(
            p, {.Dzien = kDzien, .Numer = 2, .Symbol = "FV", .SymbolRodzaj = 1, .Kwota = -10'000'000});
        // Yearly with mark-up in the symbol and the name, a name over the
        // column's width, the identity card alone valid.
        testy::DodajFaktureProby(p, {.Dzien = kDzien + 1,
                                     .Numer = 3,
                                     .Numeracja = 1,
                                     .Symbol = "[[B]]",
                                     .SymbolRodzaj = 2,
                                     .Kwota = 99'990'000,
                                     .Nazwa1 = "Przedsiębiorstwo [[B]]Handlowe Wielkie i Długie",
                                     .NrDowodu = "XYZ987654",
                                     .NrDowodu2 = 1,
                                     .Pozycje = 1});
    }

    // Loads the range with the context's configuration and cashier into raport and returns the
    // load's result code, with komunikat set on failure.
    int Wczytaj(int od, int doDnia) {
        return WczytajRaportFakturyVATMarza(baza, kontekst->Konfiguracja,
                                            kontekst->UstawieniaLokalne.ZalogowanyKasjer, od, doDnia, raport,
                                            komunikat);
    }

    std::unique_ptr<TKontekstProgramu> kontekst;
    TRaportFakturyVATMarza raport;
};

// The empty line that closes the report header, then point 1's lines without mark-up and their own
// closing empty line.
const std::vector<std::string> kPunkt = {"", ">>  Lombard Pod Zegarem", ">>  ul. Długa 1", ""};

// Joins the blocks of an expected print-out in order.
std::vector<std::string> Polacz(std::vector<std::vector<std::string>> czesci) {
    std::vector<std::string> w;
    for (auto& c : czesci) {
        w.insert(w.end(), c.begin(), c.end());
    }
    return w;
}

// Invoice 1 gets one row per buyer line, with its name trimmed and NIP and PESEL shown but no
// identity card; invoice 2 has no buyer and is one row ending at the buyer column's bar. A column
// rule follows each invoice.
const std::vector<std::string> kFakturyDnia = {
    "            1/06/2024 |    2024-06-10    |           2 |         1250,50 | Kowalski                     "
    "           ",
    "                      |                  |             |                 | Jan                          "
    "           ",
    "                      |                  |             |                 | ul. Krótka 5                 "
    "           ",
    "                      |                  |             |                 | 00-001 Warszawa              "
    "           ",
    "                      |                  |             |                 | NIP: 526-104-08-28           "
    "           ",
    "                      |                  |             |                 | PESEL: 80010112345           "
    "           ",
    kRegulaKolumn,
    "         FV/2/06/2024 |    2024-06-10    |           0 |          -10,00 |",
    kRegulaKolumn,
};

// A day: the invoices by number, every buyer line, the totals of lines and
// of amounts whatever their sign, the printing cashier.
TEST_F(RaportFakturyVATMarza, WydrukDnia) {
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    const std::vector<std::string> oczekiwany = Polacz({
        {">>  RAPORT: [[B]]FAKTURY VAT-MARŻA[[B0]] <<", ">>  W DNIU: [[B]]2024-06-10[[B0]]"},
        kPunkt,
        {kRegula, kTytuly, kRegulaKolumn},
        kFakturyDnia,
        {"[[B]]RAZEM[[B0]]                 |                  |           [[B]]2[[B0]] |         "
         "[[B]]1240,50[[B0]] |",
         kRegula, "", "Raport wydrukował: Anna Kowalska"},
    });
    // Totals: 2 + 0 lines and 1250,50 - 10,00 = 1240,50; NabywcaTekst joins the name parts with a
    // space and the valid documents with a comma.
    EXPECT_EQ(WydrukRaportuFakturyVATMarza(raport), oczekiwany);
    ASSERT_EQ(raport.Faktury.size(), 2u);
    EXPECT_EQ(raport.Faktury[0].Faktura.NabywcaTekst, "Kowalski Jan, NIP: 526-104-08-28");
    EXPECT_EQ(raport.Faktury[1].Faktura.NabywcaTekst, "");
    EXPECT_EQ(raport.IloscPozycjiTekst, "2");
    EXPECT_EQ(raport.KwotaSprzedazyTekst, "1240,50");
}

// The print-out is made from what the load read, once: a buyer changed after
// the load does not show, and a second print is the first; the next load
// prints the change. No load prints nothing.
TEST_F(RaportFakturyVATMarza, WydrukZTegoCoWczytano) {
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    baza.Polaczenie.Wykonaj("UPDATE Faktury SET Nabywca_Nazwa1='Nowak', Nabywca_NIP=''");
    // The print-out is returned by reference and built once, so the second call yields the same
    // vector, still showing the buyer as loaded before the update.
    const std::vector<std::string>& pierwszy = WydrukRaportuFakturyVATMarza(raport);
    EXPECT_EQ(&WydrukRaportuFakturyVATMarza(raport), &pierwszy);
    for (const std::string& linia : {kFakturyDnia[0], kFakturyDnia[4]}) {
        EXPECT_NE(std::find(pierwszy.begin(), pierwszy.end(), linia), pierwszy.end()) << linia;
    }

    // Reloading reads the updated buyer, so the old name row and NIP row are gone.
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    const std::vector<std::string>& nowy = WydrukRaportuFakturyVATMarza(raport);
    for (const std::string& linia : {kFakturyDnia[0], kFakturyDnia[4]}) {
        EXPECT_EQ(std::find(nowy.begin(), nowy.end(), linia), nowy.end()) << linia;
    }
    TRaportFakturyVATMarza pusty;
    // A report never loaded has an empty print-out, not a header without rows.
    EXPECT_TRUE(WydrukRaportuFakturyVATMarza(pusty).empty());
}

// A range: by day then number; database texts carry no mark-up into the
// print-out and a long name is cut to its field.
TEST_F(RaportFakturyVATMarza, WydrukOkresu) {
    // Invoice 3 is on the next day, so it sorts after that day's two invoices.
    ASSERT_EQ(Wczytaj(kDzien, kDzien + 1), 0) << komunikat;
    const std::vector<std::string> oczekiwany = Polacz({
        {">>    RAPORT: [[B]]FAKTURY VAT-MARŻA[[B0]] <<",
         ">>  W DNIACH: [[B]]2024-06-10  -  2024-06-11[[B0]]"},
        kPunkt,
        {kRegula, kTytuly, kRegulaKolumn},
        kFakturyDnia,
        {"         3/2024/([B]] |    2024-06-11    |           1 |           99,99 | Przedsiębiorstwo "
         "([B]]Handlowe Wielkie i",
         "                      |                  |             |                 | Nr dowodu: XYZ987654    "
         "                ",
         kRegulaKolumn,
         "[[B]]RAZEM[[B0]]                 |                  |           [[B]]3[[B0]] |         "
         "[[B]]1340,49[[B0]] |",
         kRegula, "", "Raport wydrukował: Anna Kowalska"},
    });
    // Invoice 3's symbol and name turn [[ into ([ and the name is cut to the buyer column; totals
    // become 3 lines and 1240,50 + 99,99 = 1340,49.
    EXPECT_EQ(WydrukRaportuFakturyVATMarza(raport), oczekiwany);
    ASSERT_EQ(raport.Faktury.size(), 3u);
    // NabywcaTekst keeps the stored text whole, mark-up included; only the print-out changes it.
    EXPECT_EQ(raport.Faktury[2].Faktura.NabywcaTekst,
              "Przedsiębiorstwo [[B]]Handlowe Wielkie i Długie, Nr dowodu: XYZ987654");
}

// No invoices and no cashier: zero totals, no footer.
TEST_F(RaportFakturyVATMarza, WydrukPustegoOkresu) {
    // Cashier 0 means nobody is logged in, so the print-out ends at the outer rule with no footer.
    kontekst->UstawieniaLokalne.ZalogowanyKasjer = 0;
    // kDzien + 2 to kDzien + 9 holds no invoice: no invoice rows, and RAZEM shows 0 and 0,00.
    ASSERT_EQ(Wczytaj(kDzien + 2, kDzien + 9), 0) << komunikat;
    const std::vector<std::string> oczekiwany = Polacz({
        {">>    RAPORT: [[B]]FAKTURY VAT-MARŻA[[B0]] <<",
         ">>  W DNIACH: [[B]]2024-06-12  -  2024-06-19[[B0]]"},
        kPunkt,
        {kRegula, kTytuly, kRegulaKolumn,
         "[[B]]RAZEM[[B0]]                 |                  |           [[B]]0[[B0]] |            "
         "[[B]]0,00[[B0]] |",
         kRegula},
    });
    EXPECT_EQ(WydrukRaportuFakturyVATMarza(raport), oczekiwany);
    EXPECT_TRUE(raport.Faktury.empty());
    EXPECT_EQ(raport.IloscPozycjiTekst, "0");
}

// Other invoice types stay out.
TEST_F(RaportFakturyVATMarza, TylkoFakturyVATMarza) {
    // Turning invoice 1 into type 2 leaves invoice 2 as the day's only row.
    baza.Polaczenie.Wykonaj("UPDATE Faktury SET TypFaktury=2 WHERE Numer=1");
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    ASSERT_EQ(raport.Faktury.size(), 1u);
    EXPECT_EQ(raport.Faktury[0].Faktura.Numer, 2);
}

TEST(TytulRaportuFakturyVATMarza, DzienOkresIBledy) {
    const int d = NumerDnia(2024, 6, 10);
    EXPECT_EQ(TytulRaportuFakturyVATMarza(d, d), "RAPORT FAKTURY VAT-MARŻA W DNIU: 2024-06-10");
    EXPECT_EQ(TytulRaportuFakturyVATMarza(d, d + 1),
              "RAPORT FAKTURY VAT-MARŻA W DNIACH: 2024-06-10  -  2024-06-11");
    // A reversed range or a negative day gives the bare title with no dates.
    EXPECT_EQ(TytulRaportuFakturyVATMarza(d + 1, d), "RAPORT FAKTURY VAT-MARŻA");
    EXPECT_EQ(TytulRaportuFakturyVATMarza(-1, d), "RAPORT FAKTURY VAT-MARŻA");
}

} // namespace
