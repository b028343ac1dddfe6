#include "bench/Generator.h"
#include "contracts/AktualizacjaUmowy.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/SprawdzenieBazy.h"
#include "core/Teksty.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/Niezmienniki.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

using namespace kredana;

// A thousand contracts: the least that brings the contracts of long histories,
// underpayments and card payments.
constexpr TRozmiarGeneratora kMaly{50, 1'000, 10, 4};

class TestGenerator : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new ::testy::TFolderTymczasowy();
        wynik_ = GenerujBaze(folder_->Sciezka() / "a", kMaly, 7);
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override {
        ASSERT_EQ(wynik_.wynik, 0) << wynik_.komunikat;
        polaczenie.Otworz(folder_->Sciezka() / "a" / kPlikBazyGeneratora);
    }
    std::int64_t Liczba(const std::string& sql) { return ::testy::Liczba(polaczenie, sql); }

    static ::testy::TFolderTymczasowy* folder_;
    static TWynikGeneratora wynik_;
    TPolaczenie polaczenie;
};

::testy::TFolderTymczasowy* TestGenerator::folder_ = nullptr;
TWynikGeneratora TestGenerator::wynik_;

std::string Plik(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST_F(TestGenerator, WritesAValidDatabaseOfTheRequestedSize) {
    EXPECT_EQ(SprawdzBazeDanych(polaczenie), 0);
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Klienci"), 50);
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Umowy"), 1'008);
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Zdarzenia"), wynik_.Zdarzenia);
    // The fifth cashier was deleted after his slips were written.
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Kasjerzy"), 4);
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM OprocentowanieProcent"), 100);
    // Every kind a branch writes over the years is there.
    for (auto r : {TRodzajZdarzenia::NowaUmowa, TRodzajZdarzenia::Odbior, TRodzajZdarzenia::Przedluzenie,
                   TRodzajZdarzenia::SprzedazVATMarza, TRodzajZdarzenia::KP, TRodzajZdarzenia::KW}) {
        EXPECT_GT(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE RodzajZdarzenia=" +
                         std::to_string(RodzajZdarzeniaDoBazy(r))),
                  0)
            << RodzajZdarzeniaDoBazy(r);
    }
}

TEST_F(TestGenerator, HoldsEveryInvariant) {
    const auto naruszenie =
        kredana::testy::SprawdzNiezmienniki(folder_->Sciezka() / "a" / kPlikBazyGeneratora);
    EXPECT_FALSE(naruszenie) << (naruszenie ? naruszenie->Opis() : "");
}

// The small branches the window tests work on hold every invariant too
// (their slips numbered within kind and month as the large ones).
TEST(TestGeneratoraMalychOddzialow, HoldEveryInvariant) {
    for (const TRozmiarGeneratora& r : {TRozmiarGeneratora{60, 400, 2, 2}, TRozmiarGeneratora{20, 80, 2, 2},
                                        TRozmiarGeneratora{20, 60, 1, 1}}) {
        ::testy::TFolderTymczasowy folder;
        ASSERT_EQ(GenerujBaze(folder.Sciezka(), r, 11).wynik, 0);
        const auto naruszenie = kredana::testy::SprawdzNiezmienniki(folder.Sciezka() / kPlikBazyGeneratora);
        EXPECT_FALSE(naruszenie) << r.Umowy << ": " << (naruszenie ? naruszenie->Opis() : "");
    }
}

TEST_F(TestGenerator, CashBookSpansTheYearsFromAnEmptyTill) {
    EXPECT_EQ(Liczba("SELECT MIN(Data) FROM Bilans"), wynik_.PierwszyDzien);
    EXPECT_EQ(Liczba("SELECT MAX(Data) FROM Bilans"), OstatniDzienGeneratora());
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Bilans"), wynik_.Dni);
    EXPECT_EQ(Liczba("SELECT KwotaOtwarcia FROM Bilans ORDER BY Data LIMIT 1"), 0);
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Bilans WHERE PlatnoscKarta>0"), 0);
}

TEST_F(TestGenerator, EventsFollowTheirContracts) {
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Umowy WHERE Status=2"), 0);
    // Events never precede their contract and no event lies on a Sunday.
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Zdarzenia z JOIN Umowy u ON u.ID_Umowy=z.ID_Umowy "
                     "WHERE z.Data<u.DataUdzielenia"),
              0);
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE (Data+6)%7=0"), 0);
    // Sort keys are filled.
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Klienci WHERE Nazwisko00 IS NULL OR Nazwisko00=''"), 0);
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Umowy WHERE Opis00 IS NULL OR Opis00=''"), 0);
}

TEST_F(TestGenerator, LongHistoriesUnderpaymentsAndCardPayments) {
    const std::string przedluzenie = std::to_string(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Przedluzenie));
    const std::string odbior = std::to_string(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Odbior));
    const int ostatni = OstatniDzienGeneratora();
    const int rok = NumerDnia(DataZNumeruDnia(ostatni).Rok, 1, 1);
    // Two open contracts of fifty events: one within its term today, one
    // whose events end in the December before the last year.
    const std::string dlugie = "SELECT ID_Umowy FROM Zdarzenia GROUP BY ID_Umowy HAVING COUNT(*)=50";
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Umowy WHERE Status=1 AND DataOdroczenia>" +
                     std::to_string(ostatni) + " AND ID_Umowy IN (" + dlugie + ")"),
              1);
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Umowy u WHERE Status=1 AND ID_Umowy IN (" + dlugie +
                     ") AND (SELECT MAX(Data) FROM Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy) BETWEEN " +
                     std::to_string(rok - 14) + " AND " + std::to_string(rok - 1) +
                     " AND DataOdroczenia>=" + std::to_string(rok)),
              1);
    // Each underpayment is carried into the next extension's next-term fee.
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE Niedoplata>0"), 0);
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE Niedoplata<>0 AND (RodzajZdarzenia<>" +
                     przedluzenie + " OR Niedoplata<0 OR OplatyKolejnyTermin<=Niedoplata)"),
              0);
    // Card payments: extensions, redemptions and sales, each kind over the years.
    const std::string sprzedaz = std::to_string(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::SprzedazVATMarza));
    for (const std::string& kod : {przedluzenie, odbior, sprzedaz}) {
        EXPECT_GT(Liczba("SELECT COUNT(DISTINCT Data/365) FROM Zdarzenia WHERE PlatnoscKarta=1 AND "
                         "RodzajZdarzenia=" +
                         kod),
                  3)
            << kod;
    }
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE PlatnoscKarta=1 AND RodzajZdarzenia NOT IN (" +
                     przedluzenie + "," + odbior + "," + sprzedaz + ")"),
              0);
    // A stored-item contract open past its term.
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Umowy WHERE Status=1 AND TypUmowy=" +
                     std::to_string(TypUmowyDoBazy(TTypUmowy::Przechowanie)) +
                     " AND MAX(DataZwrotu, DataOdroczenia)<" + std::to_string(ostatni)),
              0);
}

TEST_F(TestGenerator, SlipsOfEveryKindOfCashierAndTheSiblingProgramsEvents) {
    // Both kinds from several living cashiers, a deleted one and "System".
    for (int kod : {21, 22}) {
        const std::string rodzaj = "RodzajZdarzenia=" + std::to_string(kod);
        EXPECT_GE(Liczba("SELECT COUNT(DISTINCT ID_Kasjera) FROM Zdarzenia WHERE " + rodzaj +
                         " AND ID_Kasjera IN (SELECT ID_Kasjera FROM Kasjerzy)"),
                  3)
            << kod;
        EXPECT_GT(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE " + rodzaj +
                         " AND ID_Kasjera>0 AND ZmianaKwotyUmowy=0 AND Kasjer IS NOT NULL AND ID_Kasjera NOT "
                         "IN (SELECT ID_Kasjera FROM Kasjerzy)"),
                  0)
            << kod;
        EXPECT_GT(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE " + rodzaj +
                         " AND ZmianaKwotyUmowy=1 AND ID_Kasjera=0 AND NumerKPKW=0"),
                  0)
            << kod;
        // Numbered from 1 within kind and month, without gaps or repeats.
        EXPECT_EQ(Liczba("SELECT COUNT(*) FROM (SELECT COUNT(*) n, MIN(NumerKPKW) lo, MAX(NumerKPKW) hi, "
                         "COUNT(DISTINCT NumerKPKW) r FROM Zdarzenia WHERE " +
                         rodzaj +
                         " AND NumerKPKW>0 GROUP BY strftime('%Y-%m', Data+2415018.5)) "
                         "WHERE lo<>1 OR hi<>n OR r<>n"),
                  0)
            << kod;
    }
    // Only contract-amount slips go without a number, and they alone carry the flag.
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE RodzajZdarzenia IN (21,22) AND "
                     "(NumerKPKW=0)<>(ZmianaKwotyUmowy=1)"),
              0);
    // The buy-and-sell program's purchases, sales and returns, with no contract.
    for (int kod : {23, 24, 25}) {
        EXPECT_GT(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE ID_Umowy=0 AND RodzajZdarzenia=" +
                         std::to_string(kod)),
                  0)
            << kod;
    }
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Bilans WHERE Kupno>0"), 0);
}

TEST_F(TestGenerator, BuyersAndMonthlyNumberedInvoicesOfTheSales) {
    // Firms keyed as the editor keys them, with a document each and none repeated.
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Firmy"), 20);
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Firmy WHERE Nazwa00 IS NULL OR Nazwa00='' OR "
                     "(NIP2=0 AND NrDowodu2=0 AND PESEL2=0)"),
              0);
    EXPECT_EQ(
        Liczba("SELECT COUNT(*) FROM (SELECT NIP2 FROM Firmy WHERE NIP2>0 GROUP BY NIP2 HAVING COUNT(*)>1)"),
        0);
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Firmy WHERE Nazwa2<>''"), 0);
    // Invoices of whole and of part sales, some of several lines, each with
    // its buyer's and the seller's copies and the symbol the settings give.
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Faktury"), 10);
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM (SELECT ID_Faktury FROM PozycjeFaktury GROUP BY ID_Faktury HAVING "
                     "COUNT(*)>1)"),
              0);
    for (auto r : {TRodzajZdarzenia::SprzedazVATMarza, TRodzajZdarzenia::SprzedazVATMarzaCzesciowa}) {
        EXPECT_GT(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE ID_Faktury>0 AND RodzajZdarzenia=" +
                         std::to_string(RodzajZdarzeniaDoBazy(r))),
                  0);
    }
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Faktury f JOIN Firmy n ON n.ID_Firmy=f.Nabywca_ID_Firmy WHERE "
                     "f.Nabywca_Nazwa1<>n.Nazwa1 OR f.Nabywca_NIP2<>n.NIP2 OR f.Sprzedawca_Nazwa='' OR "
                     "f.Symbol<>(SELECT FakturaSymbol FROM Stale) OR f.NumeracjaRodzaj<>(SELECT "
                     "FakturaNumeracjaRodzaj FROM Stale)"),
              0);
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Faktury WHERE NumeracjaRodzaj<>" +
                     std::to_string(NumeracjaRodzajDoBazy(TNumeracjaRodzaj::Miesieczna))),
              0);
    // Each line's day lies in its invoice's month, on or before the issue day.
    EXPECT_EQ(
        Liczba("SELECT COUNT(*) FROM PozycjeFaktury p JOIN Faktury f ON f.ID_Faktury=p.ID_Faktury WHERE "
               "p.Data>f.DataWystawienia OR strftime('%Y-%m', p.Data+2415018.5)<>strftime('%Y-%m', "
               "f.DataWystawienia+2415018.5)"),
        0);
    // A sale taken back is on no invoice; the flags follow the links.
    EXPECT_EQ(
        Liczba("SELECT COUNT(*) FROM Zdarzenia z WHERE ID_Faktury>0 AND (ID_Zdarzenia2>0 OR EXISTS (SELECT "
               "1 FROM SprzedazKonfiskata k WHERE k.ID_Zdarzenia=z.ID_Zdarzenia AND k.DataDO<>-1))"),
        0);
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Umowy WHERE Faktura=1"), 0);
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Umowy WHERE FakturaCzesciowa=1"), 0);
}

// Comments, other documents and marks, each with the sort key the search
// reads, and the marks only where the mark operation may set them.
TEST_F(TestGenerator, CommentsOtherDocumentsAndMarksWithTheirKeys) {
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Umowy WHERE Komentarz=1"), 10);
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Klienci WHERE InnyDokument IS NOT NULL"), 0);
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Umowy WHERE InnyDokument IS NOT NULL"), 0);
    // Every key is the key of its text; a client's contracts carry the client's document.
    for (const auto& [tabela, kolumna] :
         {std::pair{"Umowy", "KomentarzOpis"}, std::pair{"Umowy", "InnyDokument"},
          std::pair{"Klienci", "InnyDokument"}}) {
        TZapytanie q(polaczenie);
        q.Dodaj(std::string("SELECT ") + kolumna + ", " + kolumna + "00 FROM " + tabela + " WHERE " +
                kolumna + " IS NOT NULL");
        int wiersze = 0;
        for (q.Otworz(); !q.Eof(); q.Nastepny(), ++wiersze) {
            EXPECT_EQ(q.TekstPola(1), KluczSortowania(q.TekstPola(0))) << tabela << "." << kolumna;
        }
        EXPECT_GT(wiersze, 0) << tabela << "." << kolumna;
    }
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Umowy u JOIN Klienci k ON k.ID_Klienta=u.ID_Klienta "
                     "WHERE u.InnyDokument IS NOT k.InnyDokument"),
              0);
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Klienci WHERE InnyDokument IS NOT NULL AND "
                     "InnyDokumentANSI IS NULL"),
              0);
    // Display and auction, alone and together, only on contracts open as a
    // whole and past their current term on the last day.
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Umowy WHERE Wystawa=1 AND Aukcja=0"), 0);
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Umowy WHERE Wystawa=0 AND Aukcja=1"), 0);
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Umowy WHERE Wystawa=1 AND Aukcja=1"), 0);
    EXPECT_EQ(
        Liczba("SELECT COUNT(*) FROM Umowy WHERE (Wystawa=1 OR Aukcja=1) AND (Status<>1 OR "
               "SprzedazCzesciowa<>0 OR (CASE WHEN DataOdroczenia<>-1 THEN DataOdroczenia ELSE DataZwrotu "
               "END)>=" +
               std::to_string(OstatniDzienGeneratora()) + ")"),
        0);
    // The partial forms come from the items on display or at auction.
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Umowy WHERE WystawaCzesciowa=1 AND Status=1"), 0);
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Umowy WHERE AukcjaCzesciowa=1 AND Status=1"), 0);
}

// Every contract holds the costs day the program's own recompute keeps for
// it, so the costs reports on a generated branch list what a real one would.
TEST_F(TestGenerator, CostsDayOfEveryContractIsTheRecomputedOne) {
    const auto dniKosztow = [this] {
        std::map<std::int32_t, std::int64_t> dni;
        TZapytanie q(polaczenie);
        q.Dodaj("SELECT ID_Umowy, IFNULL(DataKoszty, -1) AS DataKoszty FROM Umowy");
        for (q.Otworz(); !q.Eof(); q.Nastepny()) {
            dni[static_cast<std::int32_t>(q.Pole("ID_Umowy").JakoInt())] = q.Pole("DataKoszty").JakoInt();
        }
        return dni;
    };
    const std::map<std::int32_t, std::int64_t> zapisane = dniKosztow();
    TTransakcja transakcja(polaczenie); // rolled back at the end
    TZapytanie q(polaczenie);
    for (const auto& [id, dzien] : zapisane) {
        TWynikAktualizacjiUmowy wynik;
        ASSERT_TRUE(AktualizujUmowe(q, id, {}, wynik)) << id;
    }
    const std::map<std::int32_t, std::int64_t> przeliczone = dniKosztow();
    transakcja.Wycofaj();
    int rozne = 0;
    std::string pierwsza;
    for (const auto& [id, dzien] : zapisane) {
        if (dzien != przeliczone.at(id) && rozne++ == 0) {
            pierwsza = "ID_Umowy " + std::to_string(id) + ": " + std::to_string(dzien) + " zamiast " +
                       std::to_string(przeliczone.at(id));
        }
    }
    EXPECT_EQ(rozne, 0) << pierwsza;
    // Both types reach the costs reports.
    for (TTypUmowy typ : {TTypUmowy::KupnoOdkup, TTypUmowy::Przechowanie}) {
        EXPECT_GT(Liczba("SELECT COUNT(*) FROM Umowy WHERE DataKoszty>-1 AND TypUmowy=" +
                         std::to_string(TypUmowyDoBazy(typ))),
                  0);
    }
}

TEST_F(TestGenerator, SameStartGivesTheSameFileAnotherStartAnother) {
    const auto a = folder_->Sciezka() / "a" / kPlikBazyGeneratora;
    ASSERT_EQ(GenerujBaze(folder_->Sciezka() / "b", kMaly, 7).wynik, 0);
    ASSERT_EQ(GenerujBaze(folder_->Sciezka() / "c", kMaly, 8).wynik, 0);
    EXPECT_EQ(Plik(a), Plik(folder_->Sciezka() / "b" / kPlikBazyGeneratora));
    EXPECT_NE(Plik(a), Plik(folder_->Sciezka() / "c" / kPlikBazyGeneratora));
}

} // namespace
