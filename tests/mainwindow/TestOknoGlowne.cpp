/*
 * Starts the main window on an empty temporary folder. It checks the first run, the CTRL+K backup,
 * and how the contract counts react to a database that does not add up or is damaged. Each test
 * declares its folder, database and single-instance guard before the window. The window is
 * therefore destroyed first. init points the program-ending hook at kodZakonczenia, so a request
 * to end is recorded instead of acted on, and cleanup clears it.
 */
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/JedynaInstancja.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QFile>
#include <QTest>

#include <fstream>
#include <vector>

using namespace kredana;

class TestOknoGlowne : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        // Stores any requested exit code; -1 means none was requested.
        platforma::UstawObslugeZakonczenia([this](int kod) { kodZakonczenia = kod; });
        kodZakonczenia = -1;
    }
    void cleanup() {
        odpowiedzi.Zakoncz();
        platforma::UstawObslugeZakonczenia({});
        platforma::ZresetujZakonczenie();
    }

    void pierwszeUruchomienieTworzyBazeIPokazujeLiczniki() {
        testy::TFolderTymczasowy folder;
        TBaza baza;
        platforma::TJedynaInstancja instancja(QString::fromStdString(folder.Sciezka().string()));
        // The database file is created in the guard's folder, as the Kredana.dpl check shows.
        TKredanaMainForm okno(baza, instancja);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // QTRY waits until the database has opened after the window was shown.
        QTRY_VERIFY(baza.CzyBazaDostepna());
        QVERIFY(QFile::exists(QString::fromStdString((folder / "Kredana.dpl").string())));
        QCOMPARE(okno.windowTitle(), QString("Kredana v2.08"));
        // Panels 0 and 2 show the total and the closed contracts, both zero on a new database.
        QCOMPARE(okno.TekstPanelu(0), QString("Umowy: 0"));
        QCOMPARE(okno.TekstPanelu(2), QString("Zamknięte: 0"));
        QCOMPARE(kodZakonczenia, -1);
        // The windows reach the fiscal printer through the context; a new
        // workstation has none, so a receipt is done at once.
        QVERIFY(okno.Kontekst().DrukarkaFiskalna != nullptr);
        QCOMPARE(okno.Kontekst().DrukarkaFiskalna->WydrukFiskalnyParagon({"linia"}, kredana::kGrosz), 1);
        testy::ZapiszZrzut(&okno, "okno-glowne");
        // Leaving asks about the backup copy; Anuluj keeps the program running.
        platforma::skrypt::DodajOdpowiedz("Czy wykonać kopię bezpieczeństwa bazy danych ?",
                                          platforma::Odpowiedz::Anuluj);
        okno.close();
        // Anuluj refuses the close, so the window stays and the database stays open.
        QVERIFY(okno.isVisible());
        QVERIFY(baza.CzyBazaDostepna());
        platforma::skrypt::DodajOdpowiedz("Czy wykonać kopię bezpieczeństwa bazy danych ?",
                                          platforma::Odpowiedz::Nie);
        okno.close();
        // Nie closes without a backup, and the database is closed with the window.
        QVERIFY(!okno.isVisible());
        QVERIFY(!baza.CzyBazaDostepna());
    }

    void kopiaBazyKlawiszemCtrlK() {
        testy::TFolderTymczasowy folder;
        TBaza baza;
        platforma::TJedynaInstancja instancja(QString::fromStdString(folder.Sciezka().string()));
        TKredanaMainForm okno(baza, instancja);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QTRY_VERIFY(baza.CzyBazaDostepna());
        const auto kopia = folder / "Backup" / "Kredana.dpl";
        // The backup path is queued as the script's file answer. The backup must then exist there,
        // and its folder is kept in the local settings with a trailing slash.
        platforma::skrypt::DodajPlik(QString::fromStdString(kopia.string()));
        platforma::skrypt::DodajOdpowiedz("Kopia bezpieczeństwa bazy danych została wykonana pomyślnie.");
        QTest::keyClick(&okno, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(platforma::skrypt::IloscPozostalych(), 0);
        QVERIFY(std::filesystem::exists(kopia));
        QVERIFY(baza.CzyBazaDostepna());
        QCOMPARE(QString::fromStdString(okno.Kontekst().UstawieniaLokalne.KatalogKopii),
                 QString::fromStdString((folder / "Backup").string()) + "/");
        // The counts can still be read after the backup.
        QVERIFY(okno.OdswiezIloscUmow());
    }

    void licznikiKtoreSieNieSumujaKoncza() {
        testy::TFolderTymczasowy folder;
        TBaza baza;
        platforma::TJedynaInstancja instancja(QString::fromStdString(folder.Sciezka().string()));
        TKredanaMainForm okno(baza, instancja);
        okno.show();
        QTRY_VERIFY(baza.CzyBazaDostepna());

        // A contract whose status is neither open nor closed, written inside a
        // transaction: the counts do not add up, and the write is rolled back.
        baza.Polaczenie.Wykonaj("BEGIN IMMEDIATE");
        baza.Polaczenie.Wykonaj("CREATE TEMP TABLE Znacznik (x)");
        baza.Zapytanie.Wyczysc();
        baza.Zapytanie.Dodaj("UPDATE Stale SET LogowanieKasjerow=LogowanieKasjerow");
        baza.Zapytanie.Wykonaj();
        baza.Polaczenie.Wykonaj("INSERT INTO Umowy (Status) VALUES (3)");
        platforma::skrypt::DodajOdpowiedz("Nie można odczytać danych z bazy.");
        QVERIFY(!okno.OdswiezIloscUmow());
        QVERIFY(!baza.Polaczenie.CzyTransakcja());
        // The failed refresh still put the count it read, one, on the panel. The next refresh
        // reads after the rollback and finds none.
        QCOMPARE(okno.TekstPanelu(0), QString("Umowy: 1"));
        QVERIFY(okno.OdswiezIloscUmow());
        QCOMPARE(okno.TekstPanelu(0), QString("Umowy: 0"));
    }

    // The counts read after the load find the contracts' pages damaged on
    // disk: the message names the damage, not a plain read failure, and
    // nothing more is written to the file.
    void licznikiNaUszkodzonejBazieNazywajaUszkodzenie() {
        testy::TFolderTymczasowy folder;
        TBaza baza;
        platforma::TJedynaInstancja instancja(QString::fromStdString(folder.Sciezka().string()));
        TKredanaMainForm okno(baza, instancja);
        okno.show();
        QTRY_VERIFY(okno.CzyWczytano());
        std::vector<std::int64_t> strony;
        baza.Zapytanie.Wyczysc();
        // Root pages of the Umowy table and of its indexes; rootpage>0 leaves out entries without
        // a b-tree.
        baza.Zapytanie.Dodaj("SELECT rootpage FROM sqlite_schema WHERE tbl_name='Umowy' AND rootpage>0");
        for (baza.Zapytanie.Otworz(); !baza.Zapytanie.Eof(); baza.Zapytanie.Nastepny()) {
            strony.push_back(baza.Zapytanie.Pole("rootpage").JakoInt());
        }
        baza.Zapytanie.Wyczysc();
        {
            // A b-tree page type that no page has, then a write by another
            // connection, so that the window's one reads the file again
            // instead of its cached pages.
            std::fstream plik(SciezkaBazy(), std::ios::in | std::ios::out | std::ios::binary);
            for (const std::int64_t strona : strony) {
                // Assumes 4096-byte pages numbered from 1: page 5 starts at 16384, where its first
                // byte is the b-tree page type.
                plik.seekp((strona - 1) * 4096);
                plik.put('\xFF');
            }
        }
        {
            // Closed at the end of the block, before the window reads again.
            TPolaczenie inna;
            inna.Otworz(SciezkaBazy());
            inna.Wykonaj("UPDATE Stale SET LogowanieKasjerow=LogowanieKasjerow");
        }
        // The file's bytes before the refresh; they must be unchanged at the end.
        const std::string przed = folder.CzytajPlik("Kredana.dpl");
        platforma::skrypt::DodajOdpowiedz(kKomunikatBazaUszkodzona);
        QVERIFY(!okno.OdswiezIloscUmow());
        // The connection is marked damaged and then refuses any further write with BladBazy.
        QVERIFY(baza.Polaczenie.CzyUszkodzona());
        bool odmowa = false;
        try {
            baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=0");
        } catch (const BladBazy&) {
            odmowa = true;
        }
        QVERIFY(odmowa);
        QVERIFY(folder.CzytajPlik("Kredana.dpl") == przed);
    }

private:
    int kodZakonczenia = -1;
};

KREDANA_TEST_QT(TestOknoGlowne);
#include "TestOknoGlowne.moc"
