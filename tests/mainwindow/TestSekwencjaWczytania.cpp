/*
 * Builds a branch database in a temporary folder for each test, then shows the main window over it
 * with a fixed clock. The test waits until the window has loaded or the program has asked to end.
 * init installs an end handler that records the exit code instead of ending, and cleanup removes
 * it again. A code of -1 therefore means the program did not end. Each test then checks what the
 * load left behind: filled-in days, the database version, local settings, the admin mode or the
 * default city.
 */
#include "bench/Generator.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Hasla.h"
#include "core/KomunikatyBazy.h"
#include "core/SprawdzenieBazy.h"
#include "core/ui/MyIntEdit.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "people/ui/uHaslo.h"
#include "people/ui/uKlienci.h"
#include "platform/JedynaInstancja.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/OddzialTestowy.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/VfsUsterek.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include <sqlite3.h>

#include <algorithm>

using namespace kredana;
namespace skrypt = platforma::skrypt;

// The main window's load sequence on the databases a branch can have.
class TestSekwencjaWczytania : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() {
        // Each test starts a fresh script of expected messages and ends it in cleanup.
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        // A program end only records its code here, so a failed load can be observed from inside
        // the test.
        platforma::UstawObslugeZakonczenia([this](int kod) { kodZakonczenia = kod; });
        kodZakonczenia = -1;
    }
    void cleanup() {
        odpowiedzi.Zakoncz();
        platforma::UstawObslugeZakonczenia({});
        platforma::ZresetujZakonczenie();
    }

    void lukaWBilansieUzupelnionaBezPytan() {
        testy::TFolderTymczasowy folder;
        // A result of 0 means the database was generated.
        QCOMPARE(GenerujBaze(folder.Sciezka(), TRozmiarGeneratora{20, 60, 1, 1}, 3).wynik, 0);
        TBaza baza;
        platforma::TJedynaInstancja instancja(QString::fromStdString(folder.Sciezka().string()));
        TKredanaMainForm okno(baza, instancja);
        // With the clock three days past the generator's last day D, the load adds the till days
        // D+1, D+2 and D+3. So MAX(Data) is D+3 and three rows lie after D, with no message asked.
        okno.Kontekst().Zegar = ZegarStaly(OstatniDzienGeneratora() + 3);
        okno.show();
        QTRY_VERIFY(okno.CzyWczytano());
        QCOMPARE(kodZakonczenia, -1);
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT MAX(Data) FROM Bilans"),
                 OstatniDzienGeneratora() + 3);
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT COUNT(1) FROM Bilans WHERE Data>" +
                                                    std::to_string(OstatniDzienGeneratora())),
                 std::int64_t(3));
        QVERIFY(okno.windowTitle().startsWith("Kredana v2.08"));
    }

    void ostatniDzienPoDzisiajKonczyProgram() {
        testy::TFolderTymczasowy folder;
        QCOMPARE(GenerujBaze(folder.Sciezka(), TRozmiarGeneratora{20, 60, 1, 1}, 3).wynik, 0);
        TBaza baza;
        platforma::TJedynaInstancja instancja(QString::fromStdString(folder.Sciezka().string()));
        TKredanaMainForm okno(baza, instancja);
        // A clock one day before the last day in the data makes the load show the date-protection
        // message and end with code 1. The window is not loaded and the database is left
        // unavailable.
        okno.Kontekst().Zegar = ZegarStaly(OstatniDzienGeneratora() - 1);
        skrypt::DodajOdpowiedz("OCHRONA DATY I CZASU");
        okno.show();
        QTRY_COMPARE(kodZakonczenia, 1);
        QVERIFY(!okno.CzyWczytano());
        QVERIFY(!baza.CzyBazaDostepna());
    }

    // A page that the load reads (the clients) comes back damaged: the load
    // stops with the damage named and the program ends.
    void uszkodzonaStronaWczytaniaKonczyProgram() {
        testy::TFolderTymczasowy folder;
        QCOMPARE(GenerujBaze(folder.Sciezka(), TRozmiarGeneratora{20, 60, 1, 1}, 3).wynik, 0);
        std::uint32_t strona = 0;
        {
            // The root page of the Klienci table is read on a separate connection. The scope
            // closes it before the faulty VFS below is created.
            TPolaczenie polaczenie;
            polaczenie.Otworz(SciezkaBazy());
            strona = static_cast<std::uint32_t>(
                testy::Liczba(polaczenie, "SELECT rootpage FROM sqlite_schema WHERE name='Klienci'"));
        }
        testy::TVfsUsterek vfs;
        // Every read of that page now fails with SQLITE_CORRUPT, so the load hits the damage while
        // reading clients.
        vfs.UstawBladOdczytu(strona, SQLITE_CORRUPT);
        TBaza baza;
        platforma::TJedynaInstancja instancja(QString::fromStdString(folder.Sciezka().string()));
        TKredanaMainForm okno(baza, instancja);
        okno.Kontekst().Zegar = ZegarStaly(OstatniDzienGeneratora());
        skrypt::DodajOdpowiedz(kKomunikatBazaUszkodzona);
        okno.show();
        QTRY_COMPARE(kodZakonczenia, 1);
        QVERIFY(!okno.CzyWczytano());
        // The connection records that it saw damage, and that is what the queued message names.
        QVERIFY(baza.Polaczenie.CzyUszkodzona());
    }

    void starszaWersjaBazyAktualizowana() {
        testy::TFolderTymczasowy folder;
        // The database is created at version 205. The two update messages are queued in the order
        // the load shows them.
        testy::UtworzBazeWersji(folder / "Kredana.dpl", 205);
        TBaza baza;
        platforma::TJedynaInstancja instancja(QString::fromStdString(folder.Sciezka().string()));
        TKredanaMainForm okno(baza, instancja);
        okno.Kontekst().Zegar = TZegar{};
        skrypt::DodajOdpowiedz("Za chwilę nastąpi aktualizacja bazy danych.");
        skrypt::DodajOdpowiedz("Aktualizacja bazy danych została wykonana pomyślnie.");
        okno.show();
        QTRY_VERIFY(okno.CzyWczytano());
        QCOMPARE(kodZakonczenia, -1);
        TZapytanie q(baza.Polaczenie);
        // If no version can be read, value_or(0) makes the comparison fail instead of passing on
        // an empty value.
        QCOMPARE(OdczytajWersjeBazyDanych(q).value_or(0), 208);
        QCOMPARE(SprawdzBazeDanych(baza.Polaczenie), 0);
    }

    void zalogowanyKasjerKtoregoJuzNieMa() {
        testy::TFolderTymczasowy folder;
        QCOMPARE(GenerujBaze(folder.Sciezka(), TRozmiarGeneratora{20, 60, 1, 1}, 3).wynik, 0);
        {
            TPolaczenie p;
            p.Otworz(folder / "Kredana.dpl");
            // Cashier logging is switched on in the generated data before the window reads it.
            p.Wykonaj("UPDATE Stale SET LogowanieKasjerow=1");
        }
        TUstawieniaLokalne zapisane;
        // A logged-in cashier id of 999 is saved to the local settings file before the load.
        zapisane.ZalogowanyKasjer = 999;
        QVERIFY(ZapiszUstawieniaLokalne(zapisane));
        TBaza baza;
        platforma::TJedynaInstancja instancja(QString::fromStdString(folder.Sciezka().string()));
        TKredanaMainForm okno(baza, instancja);
        okno.Kontekst().Zegar = ZegarStaly(OstatniDzienGeneratora());
        okno.show();
        QTRY_VERIFY(okno.CzyWczytano());
        // The load clears the cashier to 0 in memory and in the saved file, read back separately.
        QCOMPARE(okno.Kontekst().UstawieniaLokalne.ZalogowanyKasjer, 0);
        TUstawieniaLokalne zPliku;
        QCOMPARE(WczytajUstawieniaLokalne(zPliku), TWynikUstawien::Ok);
        QCOMPARE(zPliku.ZalogowanyKasjer, 0);
        QCOMPARE(okno.findChild<QGroupBox*>("GroupBoxOperacje")->title(), QString("  Operacje  "));
    }

    void trybAdministratoraOtwieraEdycjeUmowy() {
        testy::TFolderTymczasowy folder;
        QCOMPARE(GenerujBaze(folder.Sciezka(), TRozmiarGeneratora{20, 60, 1, 1}, 3).wynik, 0);
        // The password limits and delay are set before hashing and logging in, and restored at the
        // end of the test.
        UstawNajmniejszeLimityHasel();
        UstawOpoznienieHasla([](int) { return 0; });
        {
            TPolaczenie p;
            p.Otworz(folder / "Kredana.dpl");
            TZapytanie q(p);
            q.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_SET4");
            q.Ustaw("par_SET4", ZapisHasla("tajne"));
            q.Wykonaj();
        }
        TBaza baza;
        platforma::TJedynaInstancja instancja(QString::fromStdString(folder.Sciezka().string()));
        TKredanaMainForm okno(baza, instancja);
        okno.Kontekst().Zegar = ZegarStaly(OstatniDzienGeneratora());
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QTRY_VERIFY(okno.CzyWczytano());
        QTest::keyClick(&okno, Qt::Key_F1);
        QTest::keyClicks(okno.EditNumer(), "1");
        QVERIFY(okno.BiezacaUmowa.ID_Umowy > 0);
        // A main password is set and nobody with the right is logged in: no contract editing.
        auto* dane = okno.Panel()->GroupBoxDaneUmowy();
        QVERIFY(!dane->isEnabled());
        platforma::OczekujOkna([](QDialog* d) {
            auto* haslo = qobject_cast<THasloForm*>(d);
            QVERIFY(QTest::qWaitForWindowActive(d));
            QTest::keyClicks(haslo->EditHaslo, "tajne");
            QTest::keyClick(haslo->EditHaslo, Qt::Key_Return);
        });
        QTest::keyClick(&okno, Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(okno.Kontekst().TrybAdministratora);
        // The contract-data group follows the mode. It is enabled while the mode is on and
        // disabled again once Ctrl+Alt+H turns it off.
        QVERIFY(dane->isEnabled());
        QTest::keyClick(&okno, Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(!okno.Kontekst().TrybAdministratora);
        QVERIFY(!dane->isEnabled());
        UstawDomyslneLimityHasel();
        UstawOpoznienieHasla({});
    }

    // The point's default city from "Kredana.ini" reaches the city list and
    // the new-client entry; a client saved with it leaves the lists as they were.
    void domyslneMiastoZKonfiguracji() {
        testy::TFolderTymczasowy folder;
        QCOMPARE(GenerujBaze(folder.Sciezka(), TRozmiarGeneratora{20, 60, 1, 1}, 3).wynik, 0);
        // The city value is padded with spaces, and the load keeps it trimmed to "Zakopane".
        folder.ZapiszPlik("Kredana.ini", "[Firma]\nNazwa=Lombard\n[Punkt1]\nUlica=Krupówki 1\n"
                                         "DomyslneMiasto=  Zakopane  \n");
        TBaza baza;
        platforma::TJedynaInstancja instancja(QString::fromStdString(folder.Sciezka().string()));
        TKredanaMainForm okno(baza, instancja);
        okno.Kontekst().Zegar = ZegarStaly(OstatniDzienGeneratora());
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QTRY_VERIFY(okno.CzyWczytano());
        QCOMPARE(okno.Kontekst().Dane.DomyslneMiasto, std::string("Zakopane"));
        // No client lives there: the city is offered without a key of its own.
        const std::vector<std::string> miasta = okno.Kontekst().Dane.ListaMiast;
        QVERIFY(!miasta.empty());
        QCOMPARE(miasta.back(), std::string("Zakopane"));
        QCOMPARE(std::count(miasta.begin(), miasta.end(), "Zakopane"), std::ptrdiff_t(1));
        // The city list is the base list ListaMiast00 with this one city added at its end, once.
        QCOMPARE(miasta.size(), okno.Kontekst().Dane.ListaMiast00.size() + 1);
        const std::size_t klienci = okno.Kontekst().Dane.ListaKlientow.size();

        platforma::OczekujOkna([&](QDialog* d) {
            auto* rejestr = qobject_cast<TKlienciForm*>(d);
            QVERIFY(rejestr != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(d));
            QTRY_VERIFY(rejestr->TrybNowegoKlienta);
            QTRY_VERIFY(rejestr->ComboBoxKlientNazwisko->hasFocus());
            QCOMPARE(rejestr->ComboBoxKlientMiasto->text(), QString("Zakopane"));
            QTest::keyClicks(rejestr->ComboBoxKlientNazwisko, "Gasienica");
            QTest::keyClick(rejestr->ComboBoxKlientNazwisko, Qt::Key_Return);
            // Return moves focus on from the surname, and the first name is typed into whichever
            // field then has it.
            QTest::keyClicks(d->focusWidget(), "Jan");
            rejestr->EditKlientNrDowodu->setText("QQQ987654");
            QTest::keyClick(d, Qt::Key_F2);
            QTRY_VERIFY(rejestr->DrawGridKlienci->hasFocus());
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QTest::keyClick(&okno, Qt::Key_F7);
        // The new client adds one to the client list. The city list stays equal because Zakopane
        // was already in it.
        QCOMPARE(okno.Kontekst().Dane.ListaKlientow.size(), klienci + 1);
        QCOMPARE(okno.Kontekst().Dane.ListaMiast, miasta);
        QCOMPARE(testy::Tekst(baza.Polaczenie, "SELECT Miasto FROM Klienci WHERE Nazwisko='Gasienica'"),
                 std::string("Zakopane"));
    }

private:
    int kodZakonczenia = -1;
};

KREDANA_TEST_QT(TestSekwencjaWczytania);
#include "TestSekwencjaWczytania.moc"
