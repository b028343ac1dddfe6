/*
 * Generates one database for the whole suite and uses SQL to check that the generator's whole and
 * per-item sales, returns, forfeits and their undos, the daily cash book and the interest table
 * agree with each other. SetUpTestSuite generates into a temporary folder once, with a fixed size
 * and seed 7. Each test's SetUp fails the test if generation failed, then opens its own connection
 * on the generated file. Rules are written as queries that count the rows breaking them, and
 * Zadnych expects zero from each. EXPECT_GT checks first confirm that the checked cases occur, so
 * a rule cannot pass by matching no rows at all. The K overloads splice the stored enum codes into
 * the SQL as decimal text.
 */
#include "bench/Generator.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/Niezmienniki.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace kredana;

// Two thousand contracts: two groups of the large database's sales.
constexpr TRozmiarGeneratora kRozmiar{50, 2'000, 10, 4};

// Returns the integer the database stores for the enum, as decimal text ready to concatenate into
// SQL; the overloads pick the mapping that matches each enum type.
std::string K(TRodzajZdarzenia r) {
    return std::to_string(RodzajZdarzeniaDoBazy(r));
}
std::string K(TStatusPrzedmiotu s) {
    return std::to_string(StatusPrzedmiotuDoBazy(s));
}
std::string K(TTypSprzedazy t) {
    return std::to_string(TypSprzedazyDoBazy(t));
}

class TestGeneratorSprzedazy : public ::testing::Test {
protected:
    // All tests only read, so the database is generated once per suite. The fixed seed keeps exact
    // counts, such as the two thirty-item contracts, the same on every run.
    static void SetUpTestSuite() {
        folder_ = new ::testy::TFolderTymczasowy();
        // The result is stored, not asserted, here; SetUp checks it so that each test fails with
        // the generator's message.
        wynik_ = GenerujBaze(folder_->Sciezka(), kRozmiar, 7);
    }
    static void TearDownTestSuite() {
        // Runs after every test of the suite; the pointer is reset so nothing reads the deleted
        // folder.
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override {
        // A fatal failure here stops the test before Otworz, so no test queries a file that was
        // never written.
        ASSERT_EQ(wynik_.wynik, 0) << wynik_.komunikat;
        polaczenie.Otworz(folder_->Sciezka() / kPlikBazyGeneratora);
    }
    // Delegates to the shared helper using this test's own connection.
    std::int64_t Liczba(const std::string& sql) { return ::testy::Liczba(polaczenie, sql); }
    // Each query counts rows that break a rule: none may.
    void Zadnych(const std::vector<std::pair<const char*, std::string>>& reguly) {
        for (const auto& [nazwa, sql] : reguly) {
            // EXPECT is non-fatal, so every rule runs even after one fails, and the streamed name
            // tells which rule broke.
            EXPECT_EQ(Liczba(sql), 0) << nazwa;
        }
    }

    // Shared by all tests of the suite, and set only in SetUpTestSuite and TearDownTestSuite.
    static ::testy::TFolderTymczasowy* folder_;
    static TWynikGeneratora wynik_;
    TPolaczenie polaczenie;
};

::testy::TFolderTymczasowy* TestGeneratorSprzedazy::folder_ = nullptr;
TWynikGeneratora TestGeneratorSprzedazy::wynik_;

// Thirty rows with eleven distinct statuses means every status appears on such a contract; exactly
// two contracts must qualify, one per group.
TEST_F(TestGeneratorSprzedazy, PartialSalesHoldItemsInEveryStatusWithTheirEventsAndPeriods) {
    // Each group has a contract of thirty items, in every status.
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM (SELECT ID_Umowy FROM SprzedazCzesciowa GROUP BY ID_Umowy "
                     "HAVING COUNT(*)=30 AND COUNT(DISTINCT Status)=11)"),
              2);
    // These codes are reused in several rules below, so they are built once.
    const std::string sprzedaz = K(TRodzajZdarzenia::SprzedazVATMarzaCzesciowa);
    const std::string zwrot = K(TRodzajZdarzenia::ZwrotCzesciowa);
    const std::string okresSprzedazy = K(TTypSprzedazy::SprzedazVATMarza);
    const std::string okresPrzepadku = K(TTypSprzedazy::KonfPrzewlStrata);
    // Each item event kind is there.
    for (auto r : {TRodzajZdarzenia::SprzedazVATMarzaCzesciowa, TRodzajZdarzenia::KonfiskataCzesciowa,
                   TRodzajZdarzenia::StrataCzesciowa, TRodzajZdarzenia::PrzewlaszczenieZamknieteCzesciowa,
                   TRodzajZdarzenia::ZwrotCzesciowa}) {
        // Each kind must occur at least once; otherwise the rules below that join on these kinds
        // could pass with nothing to check.
        EXPECT_GT(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE RodzajZdarzenia=" + K(r)), 0) << K(r);
    }
    // Stored prices and receipt names on open items.
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM SprzedazCzesciowa WHERE Status<=7 AND KwotaSprzedazy>0"), 0);
    // Item statuses up to 7 are open and 8 or more are closed, as the rule names say. In the first
    // rule, a contract marked as sold in parts but with no items gives a NULL SUM, and Kwota<>NULL
    // is not true, so that contract is not counted. The closed-item rule uses a LEFT JOIN so that
    // a missing event appears as a NULL id and is counted. Its CASE maps 8, 9, 10 and the
    // remaining status to the sale, confiscation, closed-transfer and loss kinds. Only a sold item
    // (8) must match its sale price.
    Zadnych({
        {"items add up to their contract",
         "SELECT COUNT(*) FROM Umowy u WHERE SprzedazCzesciowa=1 AND Kwota<>(SELECT SUM(KwotaNabycia) FROM "
         "SprzedazCzesciowa p WHERE p.ID_Umowy=u.ID_Umowy)"},
        {"every item has a receipt name", "SELECT COUNT(*) FROM SprzedazCzesciowa WHERE "
                                          "IFNULL(PrzedmiotParagonFiskalny,'')=''"},
        {"a closed item has its event of its kind, amounts and day",
         "SELECT COUNT(*) FROM SprzedazCzesciowa p LEFT JOIN Zdarzenia z ON z.ID_Zdarzenia=p.ID_Zdarzenia "
         "WHERE p.Status>=8 AND (z.ID_Zdarzenia IS NULL OR z.ID_SprzedazCzesciowa<>p.ID_SprzedazCzesciowa "
         "OR z.Wartosc<>p.KwotaNabycia OR z.Data<>p.DataSprzedazy OR z.DataCzas<>p.DataCzasSprzedazy "
         "OR z.ID_Umowy<>p.ID_Umowy OR z.RodzajZdarzenia<>CASE p.Status WHEN 8 THEN " +
             sprzedaz + " WHEN 9 THEN " + K(TRodzajZdarzenia::KonfiskataCzesciowa) + " WHEN 10 THEN " +
             K(TRodzajZdarzenia::PrzewlaszczenieZamknieteCzesciowa) + " ELSE " +
             K(TRodzajZdarzenia::StrataCzesciowa) +
             " END OR (p.Status=8 AND z.KwotaPobrana<>p.KwotaSprzedazy))"},
        {"an open item holds no event and no day unless marked sold",
         "SELECT COUNT(*) FROM SprzedazCzesciowa WHERE Status<=7 AND (ID_Zdarzenia<>0 OR "
         "((DataSprzedazy<>-1 OR DataCzasSprzedazy<>-1) AND Status<>5) OR (Status=5 AND DataSprzedazy<0))"},
        {"a closed item has one open period of its kind from its day",
         "SELECT COUNT(*) FROM SprzedazCzesciowa p WHERE p.Status>=8 AND (SELECT COUNT(*) FROM "
         "SprzedazKonfiskata o WHERE o.ID_SprzedazCzesciowa=p.ID_SprzedazCzesciowa AND o.ID_Zdarzenia="
         "p.ID_Zdarzenia AND o.DataOD=p.DataSprzedazy AND o.DataDO=-1 AND o.Typ=CASE p.Status WHEN 8 THEN " +
             okresSprzedazy + " ELSE " + okresPrzepadku + " END)<>1"},
        {"a returned item sale points at its return, its item is in the safe (unless forfeited after), "
         "its period closed that day",
         "SELECT COUNT(*) FROM Zdarzenia r JOIN Zdarzenia s ON s.ID_Zdarzenia2=r.ID_Zdarzenia "
         "JOIN SprzedazCzesciowa p ON p.ID_SprzedazCzesciowa=r.ID_SprzedazCzesciowa "
         "JOIN SprzedazKonfiskata o ON o.ID_Zdarzenia=s.ID_Zdarzenia WHERE r.RodzajZdarzenia=" +
             zwrot + " AND (s.RodzajZdarzenia<>" + sprzedaz +
             " OR s.ID_SprzedazCzesciowa<>p.ID_SprzedazCzesciowa OR ((p.Status<>" +
             K(TStatusPrzedmiotu::Sejf) +
             " OR p.ID_Zdarzenia<>0) AND NOT (p.Status>=9 AND p.ID_Zdarzenia>r.ID_Zdarzenia)) OR "
             "r.KwotaPobrana<>s.KwotaPobrana OR r.Wartosc<>s.Wartosc OR "
             "r.DataSprzedazy<>s.Data OR r.KPKW<>2 OR r.PlatnoscKarta<>0 OR o.DataDO<>r.Data OR o.Typ<>" +
             okresSprzedazy + ")"},
        {"every item return is joined to its sale",
         "SELECT (SELECT COUNT(*) FROM Zdarzenia WHERE RodzajZdarzenia=" + zwrot +
             ")-(SELECT COUNT(*) FROM Zdarzenia r JOIN Zdarzenia s ON s.ID_Zdarzenia2=r.ID_Zdarzenia WHERE "
             "r.RodzajZdarzenia=" +
             zwrot + ")"},
    });
}

// Status 2 is a closed contract and 1 an open one. A closing period with DataDO>=0 shows that at
// least one contract was closed by its items and later reopened.
TEST_F(TestGeneratorSprzedazy, ContractsSoldInPartsAreInTheStateTheirItemsLeave) {
    const std::string zamkniecie = K(TTypSprzedazy::ZamkniecieCzesciowe);
    // Closed by their items, and closed then reopened by a return.
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Umowy WHERE SprzedazCzesciowa=1 AND Status=2"), 0);
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM SprzedazKonfiskata WHERE Typ=" + zamkniecie + " AND DataDO>=0"),
              0);
    // Both fragments are correlated on the alias u, so they only work inside a query that names
    // Umowy as u. The first counts a contract's open items, and the second finds the latest day of
    // its closed items.
    const std::string otwartych =
        "(SELECT COUNT(*) FROM SprzedazCzesciowa p WHERE p.ID_Umowy=u.ID_Umowy AND p.Status<=7)";
    const std::string ostatni =
        "(SELECT MAX(DataSprzedazy) FROM SprzedazCzesciowa p WHERE p.ID_Umowy=u.ID_Umowy AND p.Status>=8)";
    // (Status=2)<>(open items=0) compares two 0/1 truth values, so a contract must be closed
    // exactly when none of its items is open. For example, three items with two sold and one still
    // in status 1 give an open count of 1. That contract must then have Status 1 and
    // DataZamkniecia -1, and the closing day of a closed one must be its last item's day. In
    // SQLite, EXISTS also yields 0 or 1, so the status flags compare directly with it.
    Zadnych({
        {"closed exactly when no item is open, on the last item's day",
         "SELECT COUNT(*) FROM Umowy u WHERE SprzedazCzesciowa=1 AND ((Status=2)<>(" + otwartych +
             "=0) OR (Status=2 AND DataZamkniecia<>" + ostatni + ") OR (Status=1 AND DataZamkniecia<>-1))"},
        {"a contract its items closed has its open closing period from that day",
         "SELECT COUNT(*) FROM Umowy u WHERE SprzedazCzesciowa=1 AND Status=2 AND (SELECT COUNT(*) FROM "
         "SprzedazKonfiskata o WHERE o.ID_Umowy=u.ID_Umowy AND o.Typ=" +
             zamkniecie + " AND o.DataOD=u.DataZamkniecia AND o.DataDO=-1 AND o.ID_Zdarzenia=0)<>1"},
        {"a reopened contract's closing period ends on the day of the return or forfeit undo that reopened "
         "it, and the contract is open unless closed again later",
         "SELECT COUNT(*) FROM SprzedazKonfiskata o JOIN Umowy u ON u.ID_Umowy=o.ID_Umowy WHERE o.Typ=" +
             zamkniecie +
             " AND o.DataDO>=0 AND ((u.Status<>1 AND NOT EXISTS (SELECT 1 FROM SprzedazKonfiskata n WHERE "
             "n.ID_Umowy=o.ID_Umowy AND n.Typ=o.Typ AND n.DataOD>=o.DataDO)) OR NOT EXISTS (SELECT 1 FROM "
             "Zdarzenia r WHERE r.ID_Umowy=o.ID_Umowy AND r.RodzajZdarzenia IN (" +
             K(TRodzajZdarzenia::ZwrotCzesciowa) + ", " + K(TRodzajZdarzenia::CofniecieKonfiskatyCzesciowa) +
             ", " + K(TRodzajZdarzenia::CofniecieStratyCzesciowa) + ", " +
             K(TRodzajZdarzenia::CofnieciePrzewlaszczeniaZamknieteCzesciowa) +
             ") AND r.Data=o.DataDO AND r.Data>o.DataOD))"},
        {"status flags follow the items",
         "SELECT COUNT(*) FROM Umowy u WHERE SprzedazCzesciowa=1 AND (SejfCzesciowa<>EXISTS (SELECT 1 FROM "
         "SprzedazCzesciowa p WHERE p.ID_Umowy=u.ID_Umowy AND p.Status=1) OR SprzedazVATMarzaCzesciowa<>"
         "EXISTS (SELECT 1 FROM SprzedazCzesciowa p WHERE p.ID_Umowy=u.ID_Umowy AND p.Status=8) OR "
         "StrataCzesciowa<>EXISTS (SELECT 1 FROM SprzedazCzesciowa p WHERE p.ID_Umowy=u.ID_Umowy AND "
         "p.Status=11) OR ZwrotyCzesciowa<>EXISTS (SELECT 1 FROM Zdarzenia r WHERE r.ID_Umowy=u.ID_Umowy AND "
         "r.RodzajZdarzenia=" +
             K(TRodzajZdarzenia::ZwrotCzesciowa) + "))"},
        {"items only on contracts marked sold in parts",
         "SELECT COUNT(*) FROM SprzedazCzesciowa p JOIN Umowy u ON u.ID_Umowy=p.ID_Umowy WHERE "
         "u.SprzedazCzesciowa<>1"},
    });
}

// Card-paid sales and whole returns must both exist, so the rules below have rows to check.
TEST_F(TestGeneratorSprzedazy, WholeSalesCardPaymentsAndTheCashBook) {
    const std::string sprzedaz = K(TRodzajZdarzenia::SprzedazVATMarza);
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE PlatnoscKarta=1 AND RodzajZdarzenia=" + sprzedaz),
              0);
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE RodzajZdarzenia=" + K(TRodzajZdarzenia::Zwrot)),
              0);
    // The sale rule matches a return on the same contract whose DataSprzedazy is the sale's day.
    // IFNULL(r.Data,-1) makes a sale with no return expect an open period, with DataDO -1. In the
    // cash-book rule, IFNULL(SUM,0) matters: a day with no such events would otherwise compare
    // with NULL, never count, and hide a nonzero column. For a redemption, the stored Oplaty must
    // equal the amount taken minus Wartosc.
    Zadnych({
        {"a whole sale kept has its open period; one taken back, its period closed on the return's day",
         "SELECT COUNT(*) FROM Zdarzenia s LEFT JOIN Zdarzenia r ON r.ID_Umowy=s.ID_Umowy AND "
         "r.DataSprzedazy=s.Data AND r.RodzajZdarzenia=" +
             K(TRodzajZdarzenia::Zwrot) + " WHERE s.RodzajZdarzenia=" + sprzedaz +
             " AND (SELECT COUNT(*) FROM SprzedazKonfiskata o WHERE o.ID_Zdarzenia=s.ID_Zdarzenia "
             "AND o.Typ=" +
             K(TTypSprzedazy::SprzedazVATMarza) +
             " AND o.DataOD=s.Data AND o.ID_SprzedazCzesciowa=0 AND o.DataDO=IFNULL(r.Data,-1))<>1"},
        {"sales of both kinds and returns of both kinds are booked on their day",
         "SELECT COUNT(*) FROM Bilans b WHERE KwotaSprzedazyVATMarza<>(SELECT IFNULL(SUM(KwotaPobrana),0) "
         "FROM Zdarzenia z WHERE z.Data=b.Data AND RodzajZdarzenia IN (5,6)) OR IloscSprzedazyVATMarza<>"
         "(SELECT COUNT(*) FROM Zdarzenia z WHERE z.Data=b.Data AND RodzajZdarzenia IN (5,6)) OR "
         "KwotaZwrotowSprzedazy<>(SELECT IFNULL(SUM(KwotaPobrana),0) FROM Zdarzenia z WHERE z.Data=b.Data "
         "AND RodzajZdarzenia IN (19,20)) OR IloscZwrotowSprzedazy<>(SELECT COUNT(*) FROM Zdarzenia z WHERE "
         "z.Data=b.Data AND RodzajZdarzenia IN (19,20))"},
        {"forfeits move no cash",
         "SELECT COUNT(*) FROM Zdarzenia WHERE RodzajZdarzenia IN (8,12,16) AND (KwotaPobrana<>0 OR KPKW<>0 "
         "OR PlatnoscKarta<>0)"},
        {"a redemption stores the fee it took, its discount taken off",
         "SELECT COUNT(*) FROM Zdarzenia WHERE RodzajZdarzenia=" + K(TRodzajZdarzenia::Odbior) +
             " AND Oplaty<>KwotaPobrana-Wartosc"},
    });
    // Redemptions with a discount must exist, or the Oplaty rule above would never see a discount
    // taken off.
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE Rabat>0 AND RodzajZdarzenia=" +
                     K(TRodzajZdarzenia::Odbior)),
              0);
    // A pledge left untouched for over a year: open, its only event the first.
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Umowy u WHERE Status=1 AND DataUdzielenia<" +
                     std::to_string(OstatniDzienGeneratora() - 390) +
                     " AND (SELECT COUNT(*) FROM Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy)=1"),
              0);
}

// Covers whole-contract forfeits and their undos, item forfeits taken back, and a run of the full
// invariant checker over the generated file.
TEST_F(TestGeneratorSprzedazy, ForfeitsOfContractsAndItemsAndTheirUndosAsTheProgramWritesThem) {
    using R = TRodzajZdarzenia;
    for (auto r : {R::Konfiskata, R::CofniecieKonfiskaty, R::PrzewlaszczenieZamkniete,
                   R::CofnieciePrzewlaszczeniaZamkniete, R::Strata, R::CofniecieStraty}) {
        // Every whole-contract forfeit kind and its undo must occur at least once.
        EXPECT_GT(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE RodzajZdarzenia=" + K(r)), 0) << K(r);
    }
    // Items forfeited, and some taken back (a closed partial sale reopened).
    EXPECT_GT(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE RodzajZdarzenia IN (" +
                     K(R::CofniecieKonfiskatyCzesciowa) + ", " + K(R::CofniecieStratyCzesciowa) + ", " +
                     K(R::CofnieciePrzewlaszczeniaZamknieteCzesciowa) + ")"),
              0);
    // The first rule finds a forfeit's undo as the same contract's first later event whose kind
    // code is two above the forfeit's. It therefore depends on each undo kind being numbered two
    // after its forfeit. If no undo exists, IFNULL expects an open period (-1).
    const std::string okresPrzepadku = K(TTypSprzedazy::KonfPrzewlStrata);
    // In the second rule, the latest event among the six forfeit and undo kinds decides the state:
    // the contract is closed only if that event is a forfeit. A contract with none of these events
    // gets a NULL MAX, fails the join, and is not checked.
    Zadnych({
        {"a whole-contract forfeit has its period from its day, closed on the day of its undo",
         "SELECT COUNT(*) FROM Zdarzenia z WHERE z.RodzajZdarzenia IN (" + K(R::Konfiskata) + ", " +
             K(R::PrzewlaszczenieZamkniete) + ", " + K(R::Strata) +
             ") AND (SELECT COUNT(*) FROM SprzedazKonfiskata o WHERE o.ID_Zdarzenia=z.ID_Zdarzenia AND "
             "o.Typ=" +
             okresPrzepadku +
             " AND o.DataOD=z.Data AND o.DataDO=IFNULL((SELECT MIN(c.Data) FROM Zdarzenia c "
             "WHERE c.ID_Umowy=z.ID_Umowy AND c.RodzajZdarzenia=z.RodzajZdarzenia+2 AND "
             "c.ID_Zdarzenia>z.ID_Zdarzenia), -1))<>1"},
        {"a contract is closed exactly while its latest whole forfeit stands",
         "SELECT COUNT(*) FROM Umowy u JOIN Zdarzenia z ON z.ID_Zdarzenia=(SELECT MAX(ID_Zdarzenia) FROM "
         "Zdarzenia x WHERE x.ID_Umowy=u.ID_Umowy AND x.RodzajZdarzenia IN (" +
             K(R::Konfiskata) + ", " + K(R::CofniecieKonfiskaty) + ", " + K(R::Strata) + ", " +
             K(R::CofniecieStraty) + ", " + K(R::PrzewlaszczenieZamkniete) + ", " +
             K(R::CofnieciePrzewlaszczeniaZamkniete) + ")) WHERE (u.Status=2)<>(z.RodzajZdarzenia IN (" +
             K(R::Konfiskata) + ", " + K(R::Strata) + ", " + K(R::PrzewlaszczenieZamkniete) + "))"},
    });
    // The checker returns an empty result when every invariant holds. Opis is called only when a
    // violation is present.
    const auto naruszenie = kredana::testy::SprawdzNiezmienniki(folder_->Sciezka() / kPlikBazyGeneratora);
    EXPECT_FALSE(naruszenie) << (naruszenie ? naruszenie->Opis() : "");
}

// The amount and day tables each hold ten bands, and the rate table holds one cell for each of
// their 10×10 pairs.
TEST_F(TestGeneratorSprzedazy, TheInterestTableHasTenByTenAdjoiningBands) {
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM OprocentowanieKwotaUmowy"), 10);
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM OprocentowanieIloscDni"), 10);
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM OprocentowanieProcent"), 100);
    // Each next amount band starts 10000 above the previous band's end, and each next day band
    // starts one day after it. Only band 10 of each table may be open-ended (DO = -1). The last
    // query adds both counts so that one result covers both tables.
    Zadnych({
        {"amount bands adjoin",
         "SELECT COUNT(*) FROM OprocentowanieKwotaUmowy a JOIN OprocentowanieKwotaUmowy "
         "b ON b.Lp_KwotaUmowy=a.Lp_KwotaUmowy+1 WHERE b.KwotaUmowyOD<>a.KwotaUmowyDO+10000"},
        {"day bands adjoin", "SELECT COUNT(*) FROM OprocentowanieIloscDni a JOIN OprocentowanieIloscDni b ON "
                             "b.Lp_IloscDni=a.Lp_IloscDni+1 WHERE b.IloscDniOD<>a.IloscDniDO+1"},
        {"only the last bands are open",
         "SELECT (SELECT COUNT(*) FROM OprocentowanieKwotaUmowy WHERE KwotaUmowyDO=-1 AND Lp_KwotaUmowy<>10)+"
         "(SELECT COUNT(*) FROM OprocentowanieIloscDni WHERE IloscDniDO=-1 AND Lp_IloscDni<>10)"},
        {"every cell a positive rate", "SELECT COUNT(*) FROM OprocentowanieProcent WHERE Oprocentowanie<=0"},
    });
    // The bands start at an amount of 10'000 and at day 1, so the chain of adjoining bands is
    // anchored at a known start.
    EXPECT_EQ(Liczba("SELECT KwotaUmowyOD FROM OprocentowanieKwotaUmowy WHERE Lp_KwotaUmowy=1"), 10'000);
    EXPECT_EQ(Liczba("SELECT IloscDniOD FROM OprocentowanieIloscDni WHERE Lp_IloscDni=1"), 1);
}

} // namespace
