/*
 * Tests the start-up probes WersjaBazyDanych and CzySaKasjerzy. They take no connection, work on
 * the file at SciezkaBazy(), and return a TWynikProby holding a result number and a message. Each
 * test puts a database in place with TNowaBaza, UtworzBazeWersji or a raw file, changes it through
 * the local Wykonaj, and then calls the probes.
 */
#include "core/Baza.h"
#include "core/StartBazy.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/NowaBaza.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

// Opens a connection of its own for a single statement. The connection lives only for this call,
// and the probes open the file separately.
void Wykonaj(const std::string& sql) {
    TPolaczenie p;
    p.Otworz(SciezkaBazy());
    p.Wykonaj(sql);
}

} // namespace

TEST(StartBazy, BezBazy) {
    testy::TFolderTymczasowy folder;
    // With no database file the version probe gives -2, and the cashier probe gives 0.
    EXPECT_EQ(WersjaBazyDanych().wynik, -2);
    EXPECT_EQ(CzySaKasjerzy().wynik, 0);
}

TEST(StartBazy, WersjaIPytanieOLogowanie) {
    testy::TNowaBaza nowa;
    ASSERT_TRUE(nowa.Utworz()) << nowa.komunikat;
    // The creating connection is closed first; the probes open the file themselves.
    nowa.baza.Zamknij();
    // The stored version "2.08" is returned as the number 208.
    EXPECT_EQ(WersjaBazyDanych().wynik, 208);
    EXPECT_EQ(CzySaKasjerzy().wynik, 0);

    // Login on without any cashier still starts without the login window.
    Wykonaj("UPDATE Stale SET LogowanieKasjerow=1");
    EXPECT_EQ(CzySaKasjerzy().wynik, 0);
    Wykonaj("INSERT INTO Kasjerzy (Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) VALUES ('x', '33', 'x', 'x', "
            "'x', 'x')");
    // With login switched on and one cashier present, the probe gives 1.
    EXPECT_EQ(CzySaKasjerzy().wynik, 1);

    // A switch that is neither 0 nor 1 stops without a message.
    Wykonaj("UPDATE Stale SET LogowanieKasjerow=2");
    const TWynikProby wynik = CzySaKasjerzy();
    EXPECT_EQ(wynik.wynik, -1);
    EXPECT_TRUE(wynik.komunikat.empty());
}

TEST(StartBazy, BazaNieDlaProgramu) {
    testy::TFolderTymczasowy folder;
    testy::UtworzBazeWersji(SciezkaBazy(), 205);
    EXPECT_EQ(WersjaBazyDanych().wynik, 205);

    {
        TPolaczenie p;
        p.Otworz(SciezkaBazy());
        // Lowering the version to 1.99 makes the version probe fail with -1 and the "not meant for
        // this database" message.
        testy::UstawWersjeBazy(p, "1.99");
    }
    TWynikProby wynik = WersjaBazyDanych();
    EXPECT_EQ(wynik.wynik, -1);
    EXPECT_EQ(wynik.komunikat,
              "Program nie jest przeznaczony dla tej bazy danych.\r\nProgram nie zostanie uruchomiony.");

    // An extra table makes the cashier probe's schema check fail, and it returns -1 with a
    // message.
    Wykonaj("CREATE TABLE Obca (x)");
    wynik = CzySaKasjerzy();
    EXPECT_EQ(wynik.wynik, -1);
    EXPECT_FALSE(wynik.komunikat.empty());
}

TEST(StartBazy, PlikKtoryNieJestBaza) {
    testy::TFolderTymczasowy folder;
    folder.ZapiszPlik("Kredana.dpl", std::string(2048, 'x'));
    const TWynikProby wynik = WersjaBazyDanych();
    EXPECT_EQ(wynik.wynik, -1);
    EXPECT_FALSE(wynik.komunikat.empty());
    // The file holds 2048 'x' bytes, which is not an SQLite database. The log entry bears the
    // marker "CzySaKasjerzy 1" even though WersjaBazyDanych was the function called.
    EXPECT_NE(folder.CzytajPlik("Error.log").find("CzySaKasjerzy 1"), std::string::npos);
}
