#include "core/Baza.h"
#include "core/IndeksyBazy.h"
#include "core/KolumnyUmowyZTerminem.h"
#include "core/SprawdzenieBazy.h"
#include "core/ZaladowanieBazy.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredana;

namespace {

constexpr const char* kIndeksTerminow =
    "IX_Zdarzenia_ID_Umowy_ASC_RodzajZdarzenia_ASC_DataOdroczenia_ASC_ID_Faktury_ASC";

class IndeksyBazy : public testy::TestNowejBazy {
protected:
    std::int64_t JestIndeks(const std::string& nazwa = "IX_Umowy_DataKoszty_ASC") {
        return testy::Liczba(baza.Polaczenie,
                             "SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND name='" + nazwa +
                                 "'");
    }
    // The query plan's steps, joined.
    std::string Plan(const std::string& sql) {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("EXPLAIN QUERY PLAN " + sql);
        std::string plan;
        for (q.Otworz(); !q.Eof(); q.Nastepny()) {
            plan += q.Pole("detail").JakoTekst() + ";";
        }
        return plan;
    }
};

// A new database has the costs-day index and the costs queries use it; the
// table-set check accepts the file with it and without it.
TEST_F(IndeksyBazy, NowaBazaMaIndeksKosztow) {
    EXPECT_EQ(JestIndeks(), 1);
    EXPECT_NE(Plan("SELECT DataKoszty, TypUmowy, Kwota FROM Umowy WHERE (DataKoszty>-1) AND (DataKoszty>=5) "
                   "AND (DataKoszty<=9)")
                  .find("IX_Umowy_DataKoszty_ASC"),
              std::string::npos);
    EXPECT_EQ(SprawdzBazeDanych(baza.Polaczenie), 0);
    baza.Polaczenie.Wykonaj("DROP INDEX IX_Umowy_DataKoszty_ASC");
    EXPECT_EQ(SprawdzBazeDanych(baza.Polaczenie), 0);
}

// The current-term subquery of the contract lists finds a contract's
// extensions and postponements in the term index alone, without the table
// and without a sort of the contract's events.
TEST_F(IndeksyBazy, TerminUmowySzukaWIndeksieTerminow) {
    EXPECT_EQ(JestIndeks(kIndeksTerminow), 1);
    TZapytanie q(baza.Polaczenie);
    q.Dodaj("EXPLAIN QUERY PLAN SELECT");
    DodajKolumnyUmowyZTerminem(q);
    q.Dodaj("FROM Umowy");
    std::string plan;
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        plan += q.Pole("detail").JakoTekst() + ";";
    }
    EXPECT_NE(plan.find("USING COVERING INDEX " + std::string(kIndeksTerminow) +
                        " (ID_Umowy=? AND RodzajZdarzenia=?)"),
              std::string::npos)
        << plan;
}

// A file made before the index existed gets it at the program's load, after
// the upgrade step, with its rows kept; a second pass writes nothing.
TEST_F(IndeksyBazy, StaraBazaDostajeIndeksPrzyWczytaniu) {
    baza.Polaczenie.Wykonaj("DROP INDEX IX_Umowy_DataKoszty_ASC");
    baza.Polaczenie.Wykonaj("DROP INDEX " + std::string(kIndeksTerminow));
    baza.Polaczenie.Wykonaj("INSERT INTO Umowy (Rok, Numer, DataKoszty) VALUES (2024, 1, 45000)");
    baza.Zamknij();

    const TWynikProby wynik = ZaladujBaze(baza, 45000, {});
    ASSERT_EQ(wynik.wynik, 0) << wynik.komunikat;
    EXPECT_EQ(JestIndeks(), 1);
    EXPECT_EQ(JestIndeks(kIndeksTerminow), 1);
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy WHERE DataKoszty=45000"), 1);

    const std::int64_t schemat = testy::Liczba(baza.Polaczenie, "PRAGMA schema_version");
    std::string komunikat;
    EXPECT_EQ(UzupelnijIndeksy(baza.Polaczenie, komunikat), 0) << komunikat;
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "PRAGMA schema_version"), schemat);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
}

} // namespace
