/*
 * Checks WykonajOperacje, which runs a query body with transaction, logging and message handling,
 * together with the single-setting readers. The fixture creates a database, makes sure its
 * connection is open and adds a scratch table Proba, whose row count shows whether a body's insert
 * was kept. DodajWiersz inserts one row and then ends in one of four ways. The tests compare the
 * result, commit or rollback, message and Error.log for writes, reads, a caller's own transaction,
 * a closed database and a separate connection.
 */
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/TworzenieBazy.h"
#include "core/UstawienieBazy.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/FolderTymczasowy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

using namespace kredana;

namespace {

class OperacjaBazy : public ::testing::Test {
protected:
    void SetUp() override {
        std::string blad;
        // The connection is opened only when the database is not already available after creation,
        // so the CREATE TABLE below always has one to run on.
        ASSERT_EQ(UtworzBazeDanych(baza.Polaczenie, blad), 0) << blad;
        if (!baza.CzyBazaDostepna()) {
            baza.Polaczenie.Otworz(SciezkaBazy());
        }
        baza.Polaczenie.Wykonaj("CREATE TABLE Proba (Nazwa TEXT)");
    }

    std::int64_t IleWierszy() { return testy::Liczba(baza.Polaczenie, "SELECT COUNT(1) FROM Proba"); }

    // A write that inserts a row, then ends as koniec says.
    int DodajWiersz(TRodzajOperacji rodzaj, int koniec) {
        return WykonajOperacje(baza, "Test.Dodaj 1", rodzaj, komunikat, [&](TZapytanie& q) {
            q.Dodaj("INSERT INTO Proba (Nazwa) VALUES (:par_Nazwa)");
            q.Ustaw(":par_Nazwa", "Nowy");
            q.Wykonaj();
            q.Wyczysc();
            // Case 0 ends normally, and case 1 fails inside the database on a missing column. Case
            // 2 throws TNiepowodzenie carrying its own result and message, and any other value
            // makes the body return -1.
            switch (koniec) {
            case 0:
                return 0;
            case 1:
                q.Dodaj("SELECT Brak FROM Proba");
                q.Otworz();
                return 0;
            case 2:
                throw TNiepowodzenie{2, "Brak klienta."};
            default:
                return -1;
            }
        });
    }

    testy::TFolderTymczasowy folder;
    TBaza baza;
    std::string komunikat;
};

} // namespace

TEST_F(OperacjaBazy, ZapisZatwierdzaAlboWycofujeSwojaTransakcje) {
    // Every case must end with no open transaction and an empty shared query. Only the database
    // error is logged, under the function tag and with the failing statement. A TNiepowodzenie
    // passes its own result and message through, while a negative body result falls back to the
    // generic cannot-change message.
    const struct {
        const char* opis;
        int koniec, wynik;
        std::int64_t przybylo;
        std::string komunikat;
        bool wpis;
    } przypadki[] = {
        {"udany zapis zatwierdza", 0, 0, 1, "", false},
        {"błąd bazy: wpis z zapytaniem, wycofanie", 1, -1, 0, kKomunikatNieMoznaZmienic, true},
        {"niepowodzenie z własnym wynikiem i komunikatem", 2, 2, 0, "Brak klienta.", false},
        {"wynik ujemny ciała", 3, -1, 0, kKomunikatNieMoznaZmienic, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        std::filesystem::remove(folder / "Error.log");
        const std::int64_t przed = IleWierszy();
        EXPECT_EQ(DodajWiersz(TRodzajOperacji::Zapis, p.koniec), p.wynik);
        EXPECT_EQ(IleWierszy() - przed, p.przybylo);
        EXPECT_EQ(komunikat, p.komunikat);
        EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
        EXPECT_TRUE(baza.Zapytanie.Tekst().empty());
        const std::string log = folder.CzytajPlik("Error.log");
        EXPECT_EQ(log.find("Test.Dodaj 1") != std::string::npos, p.wpis);
        if (p.wpis) {
            EXPECT_NE(log.find("SELECT Brak FROM Proba"), std::string::npos);
        }
    }
}

// Inside a caller's transaction, a read error under Odczyt leaves that transaction open, so
// committing it keeps the inserted row. OdczytWycofaj rolls the caller's transaction back, and the
// row is gone.
TEST_F(OperacjaBazy, OdczytWycofujeTransakcjeWywolujacegoTylkoGdyMa) {
    for (const auto rodzaj : {TRodzajOperacji::Odczyt, TRodzajOperacji::OdczytWycofaj}) {
        const bool wycofuje = rodzaj == TRodzajOperacji::OdczytWycofaj;
        SCOPED_TRACE(wycofuje ? "OdczytWycofaj" : "Odczyt");
        const std::int64_t przed = IleWierszy();
        {
            TTransakcja transakcja(baza.Polaczenie);
            EXPECT_EQ(DodajWiersz(rodzaj, 1), -1);
            EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
            EXPECT_EQ(baza.Polaczenie.CzyTransakcja(), !wycofuje);
            if (!wycofuje) {
                transakcja.Zatwierdz();
            }
        }
        EXPECT_EQ(IleWierszy() - przed, wycofuje ? 0 : 1);
    }
}

// A write inside a transaction the caller opened leaves it open. The transaction object then goes
// out of scope without Zatwierdz, and the row count is unchanged.
TEST_F(OperacjaBazy, ZapisWewnatrzTransakcjiWywolujacegoJejNieZatwierdza) {
    const std::int64_t przed = IleWierszy();
    {
        TTransakcja transakcja(baza.Polaczenie);
        EXPECT_EQ(DodajWiersz(TRodzajOperacji::Zapis, 0), 0);
        EXPECT_TRUE(baza.Polaczenie.CzyTransakcja());
    }
    EXPECT_EQ(IleWierszy(), przed);
}

TEST_F(OperacjaBazy, BezBazy) {
    // With the database closed, the body is never called, the result is -2 and the old message is
    // cleared.
    baza.Zamknij();
    komunikat = "stary";
    bool wywolane = false;
    EXPECT_EQ(WykonajOperacje(baza, "Test 1", TRodzajOperacji::Zapis, komunikat,
                              [&](TZapytanie&) { wywolane = true; }),
              -2);
    EXPECT_FALSE(wywolane);
    EXPECT_TRUE(komunikat.empty());
}

TEST_F(OperacjaBazy, UstawieniaPojedyncze) {
    auto& q = baza.Zapytanie;
    // Writes a value as given into a MAINSQLSETTINGS column; values meant to be read as stored
    // text go through ZakodujDoBazy first.
    auto ustawSet = [&](const char* kolumna, const std::string& wartosc) {
        TZapytanie z(baza.Polaczenie);
        z.Dodaj(std::string("UPDATE MAINSQLSETTINGS SET ") + kolumna + "=:par_W");
        z.Ustaw(":par_W", wartosc);
        z.Wykonaj();
    };
    const struct {
        std::string zapisany;
        std::optional<int> numer;
    } numery[] = {
        {"00000003", 3}, {" 7 ", 7}, {"x", std::nullopt}, {"", std::nullopt}, {"99999999999", std::nullopt}};
    for (const auto& n : numery) {
        SCOPED_TRACE(n.zapisany);
        ustawSet("SET5", ZakodujDoBazy(n.zapisany));
        EXPECT_EQ(OdczytajNumerPunktu(q), n.numer);
        EXPECT_TRUE(q.Tekst().empty());
    }

    ustawSet("SET4", ZakodujDoBazy(kPustaWartosc));
    EXPECT_EQ(OdczytajCzyHasloGlowne(q), false);
    // Blank text written without encoding also counts as no main password.
    ustawSet("SET4", "  ");
    EXPECT_EQ(OdczytajCzyHasloGlowne(q), false);
    ustawSet("SET4", ZakodujDoBazy("tajne"));
    EXPECT_EQ(OdczytajCzyHasloGlowne(q), true);

    baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=0");
    const auto logowanie = OdczytajUstawienie(q, TUstawienie::LogowanieKasjerow);
    ASSERT_TRUE(logowanie);
    EXPECT_EQ(logowanie->JakoLiczba(), 0);

    // No row: nothing to read, which is not an error of the database.
    baza.Polaczenie.Wykonaj("DELETE FROM MAINSQLSETTINGS");
    baza.Polaczenie.Wykonaj("DELETE FROM Stale");
    EXPECT_EQ(OdczytajNumerPunktu(q), std::nullopt);
    EXPECT_EQ(OdczytajCzyHasloGlowne(q), std::nullopt);
    EXPECT_FALSE(OdczytajUstawienie(q, TUstawienie::LogowanieKasjerow));

    // A database error is thrown with the statement kept for the log.
    baza.Polaczenie.Wykonaj("DROP TABLE Stale");
    // With the table dropped, the reader throws BladBazy and the query keeps its text, lines
    // joined with CRLF, for the caller to log.
    EXPECT_THROW(OdczytajUstawienie(q, TUstawienie::LogowanieKasjerow), BladBazy);
    EXPECT_EQ(q.Tekst(), "SELECT\r\nLogowanieKasjerow\r\nFROM Stale\r\nLIMIT 1");
}

// An operation on a connection and query of its own: the shared query is left
// as it is, the failure rolls back on its own connection and gives the
// operation's message; a closed connection is -2 unless the body opens it.
TEST_F(OperacjaBazy, NaWlasnymPolaczeniu) {
    // A connection and query apart from baza; operacja refers to them, so opening or closing
    // polaczenie later changes what the operation runs on.
    TPolaczenie polaczenie;
    TZapytanie zapytanie(polaczenie);
    const TOperacja operacja{.Polaczenie = polaczenie,
                             .Zapytanie = zapytanie,
                             .Funkcja = "Test.Wlasne 1",
                             .Rodzaj = TRodzajOperacji::Zapis,
                             .KomunikatBledu = "Własny komunikat."};
    auto dodaj = [&](bool blad) {
        // The inner lambda takes the connection by reference but blad by value, since dodaj's
        // parameter ends when dodaj returns.
        return [&polaczenie, blad](TZapytanie& q) {
            if (!polaczenie.CzyOtwarte()) {
                polaczenie.Otworz(SciezkaBazy());
            }
            q.Dodaj("INSERT INTO Proba (Nazwa) VALUES (:par_Nazwa)");
            q.Ustaw(":par_Nazwa", "Obcy");
            q.Wykonaj();
            if (blad) {
                q.Wyczysc();
                q.Dodaj("UPDATE Brak SET Nazwa=1");
                q.Wykonaj();
            }
        };
    };
    // Text placed in the shared query shows afterwards that an operation on its own connection
    // leaves that query alone.
    baza.Zapytanie.Dodaj("SELECT Nazwa FROM Proba");

    bool wywolane = false;
    EXPECT_EQ(WykonajOperacje(operacja, komunikat, [&](TZapytanie&) { wywolane = true; }), -2);
    EXPECT_FALSE(wywolane);

    polaczenie.Otworz(SciezkaBazy());
    const std::int64_t przed = IleWierszy();
    // The insert is rolled back along with the failing update, the operation's own message
    // replaces the default, and the log carries its tag and the statement.
    EXPECT_EQ(WykonajOperacje(operacja, komunikat, dodaj(true)), -1);
    EXPECT_EQ(komunikat, "Własny komunikat.");
    EXPECT_EQ(IleWierszy(), przed);
    EXPECT_FALSE(polaczenie.CzyTransakcja());
    EXPECT_TRUE(zapytanie.Tekst().empty());
    const std::string log = folder.CzytajPlik("Error.log");
    EXPECT_NE(log.find("Test.Wlasne 1"), std::string::npos);
    EXPECT_NE(log.find("UPDATE Brak SET Nazwa=1"), std::string::npos);

    EXPECT_EQ(WykonajOperacje(operacja, komunikat, dodaj(false)), 0);
    EXPECT_EQ(IleWierszy(), przed + 1);
    EXPECT_EQ(baza.Zapytanie.Tekst(), "SELECT Nazwa FROM Proba");

    // A body that opens the connection runs on a closed one; it begins its
    // own transaction, so the frame commits nothing for it.
    polaczenie.Zamknij();
    // The copy differs only in OtwieraPolaczenie, which lets the body run although polaczenie has
    // been closed again.
    TOperacja otwierajaca = operacja;
    otwierajaca.OtwieraPolaczenie = true;
    EXPECT_EQ(WykonajOperacje(otwierajaca, komunikat, dodaj(false)), 0);
    EXPECT_TRUE(polaczenie.CzyOtwarte());
    EXPECT_EQ(IleWierszy(), przed + 2);
}

// The body names its step as it goes: the log carries the tag of the step
// that failed. A failure whose step showed its own message leaves none.
TEST_F(OperacjaBazy, TagKrokuIBrakKomunikatu) {
    // Step 1 keeps the tag passed to WykonajOperacje, while step 2 replaces it inside the body.
    // The log must carry only the tag in force when the query failed.
    for (const int krok : {1, 2}) {
        SCOPED_TRACE(krok);
        std::filesystem::remove(folder / "Error.log");
        EXPECT_EQ(WykonajOperacje(baza, "Test.Kroki 1", TRodzajOperacji::Odczyt, komunikat,
                                  [&](TZapytanie& q, std::string_view& tag) {
                                      if (krok == 2) {
                                          tag = "Test.Kroki 2";
                                      }
                                      q.Dodaj("SELECT Brak FROM Proba");
                                      q.Otworz();
                                  }),
                  -1);
        EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
        const std::string log = folder.CzytajPlik("Error.log");
        EXPECT_NE(log.find(krok == 2 ? "Test.Kroki 2" : "Test.Kroki 1"), std::string::npos);
        EXPECT_EQ(log.find(krok == 2 ? "Test.Kroki 1" : "Test.Kroki 2"), std::string::npos);
    }

    const std::int64_t przed = IleWierszy();
    EXPECT_EQ(WykonajOperacje(baza, "Test.Kroki 3", TRodzajOperacji::Zapis, komunikat,
                              [&](TZapytanie& q) {
                                  q.Dodaj("INSERT INTO Proba (Nazwa) VALUES ('x')");
                                  q.Wykonaj();
                                  // The third field marks a failure whose message was already
                                  // shown, so komunikat stays empty while the insert is still
                                  // rolled back.
                                  throw TNiepowodzenie{-1, "", true};
                              }),
              -1);
    EXPECT_TRUE(komunikat.empty());
    EXPECT_EQ(IleWierszy(), przed);
}
