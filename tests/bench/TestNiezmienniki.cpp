/*
 * Plants one known fault at a time in a copy of a small generated database, then checks that
 * SprawdzNiezmienniki reports it against the expected table and rule, with a key and differing
 * expected and found values. Folder() generates the base database lazily, once, with seed 11. Each
 * case copies it under its own name through Kopia, confirms the copy is clean, runs the fault's
 * statements, and closes the connection before checking. Two further tests check that deleting an
 * old slip through UsunSlip keeps every invariant, and that a violation's Opis reads as one
 * sentence.
 */
#include "bench/Generator.h"
#include "cash/SzczegolyKPKW.h"
#include "core/Baza.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/Niezmienniki.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace kredana;

// The smallest branch the generator gives monthly slip numbers, card
// payments and the sibling program's events; small enough to copy per case.
constexpr TRozmiarGeneratora kMaly{50, 1'000, 10, 4};

// One fault planted by hand, and the rule that must name it.
struct TUsterka {
    // Names both the test case and its copy of the database, so it must be a valid, unique test
    // name and file name.
    const char* Nazwa;
    // Statements run in order on the copy; each must change at least one row unless it is a DROP.
    std::vector<std::string> Sql;
    // Must equal the violation's Tabela and Regula exactly, as the checker spells them.
    std::string Tabela;
    std::string Regula;
};

// The day of the forty-first event of that kind in date order lies well inside the history, so it
// has a previous day whose closing the opening can be compared against.
const std::string kDzienZKP =
    "(SELECT Data FROM Zdarzenia WHERE RodzajZdarzenia=21 ORDER BY Data LIMIT 1 OFFSET 40)";
// Takes the highest-numbered open contract that is not sold in parts, so contract-level faults are
// planted where item rules do not apply.
const std::string kOtwarta = "(SELECT ID_Umowy FROM Umowy WHERE Status=1 AND SprzedazCzesciowa=0 ORDER BY "
                             "ID_Umowy DESC LIMIT 1)";

// Faults that change an amount also move the closing by the same sum, so only the named rule
// breaks. ClosingOffTheDaysMovement raises opening and closing by 10000 on that day and every
// later day, then lowers that day's opening back. As a result, only that day's movement is off by
// 10000, and each opening still equals the previous closing. The number-uniqueness faults drop the
// unique indexes first, since the duplicating UPDATE or INSERT would be rejected otherwise.
const std::vector<TUsterka> kUsterki = {
    {"OpeningOffThePreviousClosing",
     {"UPDATE Bilans SET KwotaOtwarcia=KwotaOtwarcia+1000000, KwotaZamkniecia=KwotaZamkniecia+1000000 "
      "WHERE Data=" +
      kDzienZKP},
     "Bilans",
     "KwotaOtwarcia = previous closing"},
    {"KindColumnOffItsEvents",
     {"UPDATE Bilans SET KP=KP+5000000, KwotaZamkniecia=KwotaZamkniecia+5000000 WHERE Data=" + kDzienZKP},
     "Bilans",
     "KP = sum of the day's events"},
    {"ClosingOffTheDaysMovement",
     {"UPDATE Bilans SET KwotaZamkniecia=KwotaZamkniecia+10000, KwotaOtwarcia=KwotaOtwarcia+10000 WHERE "
      "Data>=" +
          kDzienZKP,
      "UPDATE Bilans SET KwotaOtwarcia=KwotaOtwarcia-10000 WHERE Data=" + kDzienZKP},
     "Bilans",
     "KwotaZamkniecia - KwotaOtwarcia = income - outgo - card"},
    {"CountOffTheEvents",
     {"UPDATE Bilans SET IloscUmow=IloscUmow+1 WHERE Data=(SELECT MAX(Data) FROM Zdarzenia WHERE "
      "RodzajZdarzenia=1)"},
     "Bilans",
     "IloscUmow = sum of the day's events"},
    {"CardTotalOffTheCardPayments",
     {"UPDATE Bilans SET PlatnoscKarta=0 WHERE Data=(SELECT MIN(Data) FROM Zdarzenia WHERE PlatnoscKarta=1)"},
     "Bilans",
     "PlatnoscKarta = sum of the day's events"},
    {"CashEventOutsideTheBook",
     {"UPDATE Zdarzenia SET Data=Data+100000 WHERE ID_Zdarzenia=(SELECT ID_Zdarzenia FROM Zdarzenia WHERE "
      "RodzajZdarzenia=22 LIMIT 1)"},
     "Zdarzenia",
     "cash event's day is in Bilans"},
    {"ContractWithoutItsNewContractEvent",
     {"DELETE FROM Zdarzenia WHERE RodzajZdarzenia=1 AND ID_Umowy=" + kOtwarta},
     "Umowy",
     "one new-contract event"},
    {"AmountOffItsNewContractEvent",
     {"UPDATE Umowy SET Kwota=Kwota+1000000 WHERE ID_Umowy=" + kOtwarta},
     "Umowy",
     "new-contract event's Wartosc = Kwota"},
    {"StatusNeitherOpenNorClosed",
     {"UPDATE Umowy SET Status=0 WHERE ID_Umowy=" + kOtwarta},
     "Umowy",
     "Status open or closed"},
    {"StateNotWhatTheRecomputeGives",
     {"UPDATE Umowy SET Uwaga=1-Uwaga WHERE ID_Umowy=" + kOtwarta},
     "Umowy",
     "Uwaga = recompute"},
    {"ContractNumberTwiceInAYear",
     {"DROP INDEX IX_Umowy_Rok_ASC_Numer_ASC", "DROP INDEX IX_Umowy_ID_Klienta_ASC_Rok_ASC_Numer_ASC",
      "DROP INDEX IX_Umowy_DataUdzielenia_ASC_Rok_ASC_Numer_ASC",
      "UPDATE Umowy SET Numer=(SELECT Numer FROM Umowy WHERE ID_Umowy=1) WHERE ID_Umowy=(SELECT ID_Umowy "
      "FROM "
      "Umowy u WHERE u.Rok=(SELECT Rok FROM Umowy WHERE ID_Umowy=1) AND ID_Umowy<>1 LIMIT 1)"},
     "Umowy",
     "contract number unique within its year"},
    {"SlipNumberTwiceInAMonth",
     {"UPDATE Zdarzenia SET NumerKPKW=1 WHERE ID_Zdarzenia=(SELECT b.ID_Zdarzenia FROM Zdarzenia a JOIN "
      "Zdarzenia b ON b.RodzajZdarzenia=a.RodzajZdarzenia AND b.Data>a.Data AND b.Data<a.Data+20 AND "
      "strftime('%m', b.Data+2415018.5)=strftime('%m', a.Data+2415018.5) AND b.NumerKPKW>1 WHERE "
      "a.RodzajZdarzenia=22 AND a.NumerKPKW=1 LIMIT 1)"},
     "Zdarzenia",
     "slip number unique within its kind and month"},
    {"SoldItemWithoutItsEvent",
     {"INSERT INTO SprzedazCzesciowa (ID_Umowy, ID_Zdarzenia, RodzajPrzedmiotu, KwotaNabycia, "
      "KwotaSprzedazy, "
      "Status, DataSprzedazy) SELECT ID_Umowy, 0, 1, Kwota, Kwota, 8, DataUdzielenia FROM Umowy WHERE "
      "ID_Umowy=" +
      kOtwarta},
     "SprzedazCzesciowa",
     "closed item has its event"},
    {"OpenItemWithAnEvent",
     {"INSERT INTO SprzedazCzesciowa (ID_Umowy, ID_Zdarzenia, RodzajPrzedmiotu, KwotaNabycia, Status) "
      "SELECT ID_Umowy, (SELECT MAX(ID_Zdarzenia) FROM Zdarzenia), 1, Kwota, 1 FROM Umowy WHERE ID_Umowy=" +
      kOtwarta},
     "SprzedazCzesciowa",
     "open item has no event"},
    {"SaleWithoutItsOpenPeriod",
     {"UPDATE SprzedazKonfiskata SET DataDO=DataOD+1 WHERE rowid=(SELECT k.rowid FROM SprzedazKonfiskata k "
      "JOIN "
      "Zdarzenia z ON z.ID_Zdarzenia=k.ID_Zdarzenia WHERE z.RodzajZdarzenia=5 AND k.DataDO=-1 LIMIT 1)"},
     "SprzedazKonfiskata",
     "sale not returned has its open period"},
    {"InvoiceTotalOffItsLines",
     {"UPDATE Faktury SET KwotaSprzedazy=KwotaSprzedazy+10000 WHERE ID_Faktury=(SELECT MAX(ID_Faktury) FROM "
      "Faktury)"},
     "Faktury",
     "KwotaSprzedazy = sum of its lines"},
    {"InvoiceWithoutLines",
     {"INSERT INTO Faktury (TypFaktury, DataWystawienia, Numer, NumeracjaRodzaj) SELECT TypFaktury, "
      "DataWystawienia, Numer+1, NumeracjaRodzaj FROM Faktury ORDER BY DataWystawienia DESC, Numer DESC "
      "LIMIT 1"},
     "Faktury",
     "invoice has a line"},
    {"SaleLinkedToAnotherInvoicesLine",
     {"UPDATE Zdarzenia SET ID_Pozycji_Faktury=(SELECT MAX(ID_Pozycji_Faktury) FROM PozycjeFaktury WHERE "
      "ID_Faktury<>Zdarzenia.ID_Faktury) WHERE ID_Zdarzenia=(SELECT MIN(ID_Zdarzenia) FROM Zdarzenia WHERE "
      "ID_Faktury>0)"},
     "Zdarzenia",
     "sale's link names a line of its invoice"},
    {"InvoiceLineWithoutItsSale",
     {"UPDATE Zdarzenia SET ID_Faktury=0, ID_Pozycji_Faktury=0 WHERE ID_Zdarzenia=(SELECT MIN(ID_Zdarzenia) "
      "FROM Zdarzenia WHERE ID_Faktury>0)"},
     "PozycjeFaktury",
     "invoice line has its one sale"},
    {"InvoiceNumberSkipped",
     {"UPDATE Faktury SET Numer=Numer+1 WHERE ID_Faktury=(SELECT ID_Faktury FROM Faktury ORDER BY "
      "DataWystawienia DESC, Numer DESC LIMIT 1)"},
     "Faktury",
     "invoice numbers run 1..n in their period"},
    {"InvoiceNumberRepeated",
     {"DROP INDEX IX_Faktury_DataWystawienia_ASC_Numer_ASC",
      "UPDATE Faktury SET Numer=1 WHERE ID_Faktury=(SELECT ID_Faktury FROM Faktury WHERE Numer=2 LIMIT 1)"},
     "Faktury",
     "invoice numbers run 1..n in their period"},
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const TUsterka& u, std::ostream* os) {
    *os << u.Nazwa;
}

// The generated branch, made once for every case; each case works on a copy.
const ::testy::TFolderTymczasowy& Folder() {
    // Function-local statics are initialised once, on the first call, so every case shares one
    // generated database that lives until the program exits.
    static const ::testy::TFolderTymczasowy folder;
    static const TWynikGeneratora wynik = GenerujBaze(folder.Sciezka() / "wzor", kMaly, 11);
    // Runs on every call, so each case that relies on the base database reports a failed
    // generation.
    EXPECT_EQ(wynik.wynik, 0) << wynik.komunikat;
    return folder;
}

// overwrite_existing lets a rerun, or a repeated name, replace an earlier copy instead of
// throwing.
std::filesystem::path Kopia(const std::string& nazwa) {
    const auto plik = Folder().Sciezka() / (nazwa + ".dpl");
    std::filesystem::copy_file(Folder().Sciezka() / "wzor" / kPlikBazyGeneratora, plik,
                               std::filesystem::copy_options::overwrite_existing);
    return plik;
}

class TestNiezmienniki : public ::testing::TestWithParam<TUsterka> {};

TEST_P(TestNiezmienniki, NamesThePlantedFault) {
    const TUsterka& u = GetParam();
    // Each case works on its own copy, so the faults planted by one case never reach another.
    const auto plik = Kopia(u.Nazwa);
    {
        // The connection is confined to this block, so it is closed before the checker opens the
        // file.
        TPolaczenie p;
        p.Otworz(plik);
        const auto przed = kredana::testy::SprawdzNiezmienniki(plik);
        // The copy must be clean before the fault is planted, so any violation found afterwards
        // comes from the planted statements. Opis is only evaluated when the assertion fails,
        // which means a violation is present.
        ASSERT_FALSE(przed) << "before the fault: " << przed->Opis();
        for (const std::string& sql : u.Sql) {
            p.Wykonaj(sql);
            // sqlite3_changes counts the rows changed by the last INSERT, UPDATE or DELETE. A DROP
            // changes no rows, so it is credited 1. Zero otherwise means the statement's subquery
            // matched nothing and no fault was planted.
            ASSERT_GT(sqlite3_changes(p.Uchwyt()) + (sql.starts_with("DROP") ? 1 : 0), 0) << sql;
        }
    }
    const auto n = kredana::testy::SprawdzNiezmienniki(plik);
    // The checker reports a single violation, so only the rule it reaches for this fault is
    // compared.
    ASSERT_TRUE(n) << u.Nazwa;
    EXPECT_EQ(n->Tabela, u.Tabela) << n->Opis();
    EXPECT_EQ(n->Regula, u.Regula) << n->Opis();
    EXPECT_FALSE(n->Klucz.empty()) << n->Opis();
    // A violation whose expected and found values are equal would not explain itself, so they must
    // differ.
    EXPECT_NE(n->Oczekiwano, n->Znaleziono) << n->Opis();
}

// The case name becomes the test name, so Nazwa values must be unique and contain only characters
// allowed in test names.
INSTANTIATE_TEST_SUITE_P(Usterki, TestNiezmienniki, ::testing::ValuesIn(kUsterki),
                         [](const auto& info) { return std::string(info.param.Nazwa); });

// A store operation that books into an old day keeps every invariant: the
// slip's day loses its amount and every later day moves with it.
TEST(TestNiezmiennikowOperacji, DeletingAnOldSlipKeepsEveryInvariant) {
    const auto plik = Kopia("usuniecie");
    {
        TBaza baza;
        baza.Polaczenie.Otworz(plik);
        TZapytanie q(baza.Polaczenie);
        // Picks a slip with a number that lies well inside the history, so later days exist whose
        // balances must shift with it.
        q.Dodaj("SELECT ID_Zdarzenia FROM Zdarzenia WHERE RodzajZdarzenia=21 AND NumerKPKW>0 ORDER BY Data "
                "LIMIT 1 OFFSET 40");
        q.Otworz();
        ASSERT_FALSE(q.Eof());
        // The id is read before Wyczysc releases the query, while the current row is still valid.
        const auto id = static_cast<std::int32_t>(q.Pole(0).JakoInt());
        q.Wyczysc();
        std::string komunikat;
        // UsunSlip returns 0 on success, and otherwise fills komunikat with the reason.
        ASSERT_EQ(UsunSlip(baza, id, komunikat), 0) << komunikat;
    }
    // Rechecks the whole file after the block has closed the database connection.
    const auto n = kredana::testy::SprawdzNiezmienniki(plik);
    EXPECT_FALSE(n) << (n ? n->Opis() : "");
}

TEST(TestNiezmiennikowOpis, ReadsAsASentence) {
    // Positional fields in the order table, key, expected, found, rule; Opis puts the rule in
    // parentheses after the key, and the expected value before the found one.
    const kredana::testy::TNaruszenie n{"Bilans", "Data 2026-12-01", "5,00", "4,00",
                                        "KwotaOtwarcia = previous closing"};
    EXPECT_EQ(n.Opis(),
              "Bilans, Data 2026-12-01 (KwotaOtwarcia = previous closing): expected 5,00, found 4,00");
}

} // namespace
