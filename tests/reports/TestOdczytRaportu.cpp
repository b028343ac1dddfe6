/*
 * Tests the read-only wrapper around report loads. WykonajOdczytRaportu runs a callback's queries
 * inside one transaction and refuses any statement that would change the file. On failure it logs
 * under the window name and returns -1; with no open database it returns -2; otherwise it returns
 * the callback's value. WczytajRaport builds on it, reading the Stale options, the printing
 * cashier and the point lines into TDaneRaportu before the report's own query runs. A second
 * connection on the same file lets the tests see whether anything was committed.
 */
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KomunikatyBazy.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/OdczytRaportu.h"
#include "reports/DaneRaportu.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace kredana;

namespace {

class OdczytRaportu : public testy::TestNowejBazy {
protected:
    void Przygotuj() override { inne.Otworz(baza.Polaczenie.Plik()); }

    // What any change to the file would move: this connection's count of
    // changed rows, and the version another connection sees.
    std::pair<int, std::int64_t> Stan() {
        return {sqlite3_total_changes(baza.Polaczenie.Uchwyt()), testy::Liczba(inne, "PRAGMA data_version")};
    }

    std::string Log() const {
        // No log file yet means nothing was logged, which the tests treat as an empty log.
        return std::filesystem::exists(folder / "Error.log") ? folder.CzytajPlik("Error.log") : std::string{};
    }

    kredana::TPolaczenie inne;
};

TEST_F(OdczytRaportu, KazdaInstrukcjaZmieniajacaJestOdrzuconaZanimSieWykona) {
    const std::string zmiany[] = {
        "UPDATE Stale SET WydrukNIPu=1",
        "INSERT INTO Kasjerzy (ID_Kasjera, Kasjer) VALUES (77, 'x')",
        "DELETE FROM Stale",
        "CREATE TABLE Obca (a)",
        "WITH x AS (SELECT 1) DELETE FROM Stale",
        "PRAGMA user_version=7",
    };
    const std::int64_t nip = testy::Liczba(baza.Polaczenie, "SELECT WydrukNIPu FROM Stale");
    for (const std::string& sql : zmiany) {
        const auto przed = Stan();
        // A SELECT runs first on the same query object, so the write is refused even after a
        // successful read in the same load.
        const int wynik = WykonajOdczytRaportu(baza, "TProbnyRaportForm", komunikat, [&](TZapytanie& q) {
            q.Dodaj("SELECT COUNT(*) AS Ile FROM Stale");
            q.Otworz();
            q.Wyczysc();
            q.Dodaj(sql);
            q.Wykonaj();
        });
        EXPECT_EQ(wynik, -1) << sql;
        EXPECT_EQ(komunikat, kKomunikatBladOdczytu) << sql;
        // Neither the changed-row count nor data_version may move, which shows the write was
        // refused before it ran rather than rolled back afterwards.
        EXPECT_EQ(Stan(), przed) << sql;
        EXPECT_FALSE(baza.Polaczenie.CzyTransakcja()) << sql;
        EXPECT_NE(Log().find(sql), std::string::npos) << sql;
    }
    // Failures are logged with the window name followed by Wczytaj 1.
    EXPECT_NE(Log().find("TProbnyRaportForm.Wczytaj 1"), std::string::npos);
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT WydrukNIPu FROM Stale"), nip);
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Stale"), 1);
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Kasjerzy WHERE ID_Kasjera=77"), 0);

    // The same query writes again once the load is over.
    TZapytanie& q = baza.Zapytanie;
    // After the load the shared query writes again; 1 - nip differs from nip, so the update really
    // changes the row and Wykonaj reports 1.
    EXPECT_FALSE(q.CzyTylkoOdczyt());
    q.Dodaj("UPDATE Stale SET WydrukNIPu=:par_WydrukNIPu");
    q.Ustaw(":par_WydrukNIPu", 1 - nip);
    EXPECT_EQ(q.Wykonaj(), 1);
    q.Wyczysc();
    EXPECT_NE(Stan().second, 0);
}

TEST_F(OdczytRaportu, OdczytBiegnieWJednejTransakcjiINiczegoNieZmienia) {
    const auto przed = Stan();
    bool wTransakcji = false;
    std::int64_t ile = -1;
    const int wynik = WykonajOdczytRaportu(baza, "TProbnyRaportForm", komunikat, [&](TZapytanie& q) {
        // Read inside the callback, this shows the queries run in a transaction that the wrapper
        // closes once the callback returns.
        wTransakcji = q.Polaczenie().CzyTransakcja();
        q.Dodaj("SELECT")
            .Dodaj("COUNT(*) AS Ile")
            .Dodaj("FROM Stale")
            .Dodaj("WHERE (WydrukNIPu>=:par_WydrukNIPu)");
        q.Ustaw(":par_WydrukNIPu", 0);
        q.Otworz();
        ile = q.Pole("Ile").JakoInt();
        // A callback that returns a value has that value passed through as the load's result.
        return 3;
    });
    EXPECT_EQ(wynik, 3);
    EXPECT_TRUE(komunikat.empty());
    EXPECT_TRUE(wTransakcji);
    EXPECT_EQ(ile, 1);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    EXPECT_EQ(Stan(), przed);
    EXPECT_TRUE(Log().empty());
}

TEST_F(OdczytRaportu, BladZapytaniaJestZapisanyPodZnacznikiemOkna) {
    const int wynik = WykonajOdczytRaportu(baza, "TRaportOdkupForm", komunikat, [&](TZapytanie& q) {
        q.Dodaj("SELECT").Dodaj("Nieistniejaca").Dodaj("FROM Stale");
        q.Otworz();
    });
    EXPECT_EQ(wynik, -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    const std::string log = Log();
    EXPECT_NE(log.find("TRaportOdkupForm.Wczytaj 1"), std::string::npos);
    EXPECT_NE(log.find("Nieistniejaca"), std::string::npos);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    // Even after a failure the shared query's text is cleared, so the next user starts from an
    // empty statement.
    EXPECT_TRUE(baza.Zapytanie.Tekst().empty());
}

TEST_F(OdczytRaportu, BezBazyNicNieCzyta) {
    // With the database closed the callback never runs and the result is -2, distinct from the -1
    // of a failed read.
    baza.Zamknij();
    bool wywolano = false;
    EXPECT_EQ(
        WykonajOdczytRaportu(baza, "TProbnyRaportForm", komunikat, [&](TZapytanie&) { wywolano = true; }),
        -2);
    EXPECT_FALSE(wywolano);
}

class DaneRaportu : public OdczytRaportu {
protected:
    void Przygotuj() override {
        OdczytRaportu::Przygotuj();
        // Point 1's lines, with mark-up in the first, which WczytajRaport is expected to copy
        // unchanged into LiniePunktu.
        konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("INSERT OR REPLACE INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) "
                "VALUES (:par_ID, :par_Kasjer, 'a', '', '', '', '')");
        q.Ustaw(":par_ID", 4);
        // Cashier names are stored encoded, so the name goes through ZakodujDoBazy for
        // WczytajRaport to read Anna Nowak back.
        q.Ustaw(":par_Kasjer", ZakodujDoBazy("Anna Nowak"));
        q.Wykonaj();
    }
    TKonfiguracjaPunktu konfiguracja;
    TDaneRaportu dane;
};

TEST_F(DaneRaportu, OpcjeKasjerIPunktObokZapytaniaRaportu) {
    baza.Polaczenie.Wykonaj("UPDATE Stale SET PokazujGodzine=1, WydrukNIPu=0");
    bool opcjePrzedZapytaniem = false;
    const auto przed = Stan();
    // The callback records PokazujGodzine to show that the Stale options are already in
    // TDaneRaportu when the report query is built.
    ASSERT_EQ(WczytajRaport(baza, konfiguracja, 4, "TProbnyRaportForm", dane, komunikat,
                            [&](TZapytanie& q, const TDaneRaportu& d) {
                                opcjePrzedZapytaniem = d.PokazujGodzine;
                                EXPECT_TRUE(q.CzyTylkoOdczyt());
                            }),
              0)
        << komunikat;
    EXPECT_TRUE(opcjePrzedZapytaniem);
    EXPECT_FALSE(dane.WydrukNIPu);
    EXPECT_EQ(dane.Drukujacy, "Anna Nowak");
    ASSERT_FALSE(dane.LiniePunktu.empty());
    EXPECT_EQ(dane.LiniePunktu[0], "[[B]]Lombard Pod Zegarem[[B0]]");
    EXPECT_EQ(Stan(), przed);

    // A cashier gone from the table, or none logged in: no name.
    for (std::int32_t kasjer : {9, 0}) {
        ASSERT_EQ(WczytajRaport(baza, konfiguracja, kasjer, "TProbnyRaportForm", dane, komunikat,
                                [](TZapytanie&, const TDaneRaportu&) {}),
                  0);
        EXPECT_TRUE(dane.Drukujacy.empty());
    }
}

TEST_F(DaneRaportu, BrakWierszaStaleKonczyBezWpisuWLogu) {
    baza.Polaczenie.Wykonaj("DELETE FROM Stale");
    bool zapytanie = false;
    // Without the Stale row the load fails before the report query runs, with the read-error
    // message but no log entry.
    EXPECT_EQ(WczytajRaport(baza, konfiguracja, 4, "TProbnyRaportForm", dane, komunikat,
                            [&](TZapytanie&, const TDaneRaportu&) { zapytanie = true; }),
              -1);
    EXPECT_FALSE(zapytanie);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    EXPECT_TRUE(Log().empty());
}

TEST_F(DaneRaportu, ZapisWZapytaniuRaportuJestOdrzucony) {
    const auto przed = Stan();
    EXPECT_EQ(WczytajRaport(baza, konfiguracja, 4, "TProbnyRaportForm", dane, komunikat,
                            [&](TZapytanie& q, const TDaneRaportu&) {
                                // A write inside the report callback fails the whole load and is
                                // logged under the window's tag.
                                q.Dodaj("UPDATE Umowy SET Komentarz=1");
                                q.Wykonaj();
                            }),
              -1);
    EXPECT_EQ(Stan(), przed);
    EXPECT_NE(Log().find("TProbnyRaportForm.Wczytaj 1"), std::string::npos);
}

} // namespace
