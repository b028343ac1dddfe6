/*
 * Drives the main window through F5 as a cashier would, and checks that leaving by refusal or by
 * ESC changes nothing. initTestCase builds one generated branch for the whole class. init opens a
 * fresh main window on that branch, and cleanup closes it. Each case picks a contract by SQL,
 * shows it, selects an event in the grid, and records the status label, the event count and the
 * cash-book sums. Handlers queued with OczekujOkna before the F5 press then run inside that press
 * as each modal window opens. They step through the service window and, for four rows, an event
 * window.
 */
#include "contracts/ui/SiatkaZdarzen.h"
#include "contracts/ui/uPowodUsunieciaUmowy.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/ui/MyIntEdit.h"
#include "events/ui/uObslugaUmowy.h"
#include "events/ui/uOdbior.h"
#include "events/ui/uPrzedluzenie.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/OddzialTestowy.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <functional>
#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

// F5 from the main window as a cashier uses it beyond a committed operation:
// refusals, and every window left by ESC. The main window keeps its contract,
// its selected event and the grid's focus, and nothing is written.
class TestObslugaZOknaGlownego : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    // Shared by every test function: built in initTestCase and released in cleanupTestCase, while
    // each test opens its own window on it.
    std::unique_ptr<testy::TOddzialTestowy> oddzial;
    // The database the window works on; the SQL checks go through its connection, so they see what
    // the window wrote.
    TBaza baza;
    // Not owned; set in init and reset to null in cleanup.
    TKredanaMainForm* okno = nullptr;

    // Runs a one-value query on the window's database and returns it as an integer, both to pick
    // contracts and to count rows.
    std::int64_t Liczba(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }
    // The newest contract matching the condition with at least two events.
    std::int32_t Umowa(const std::string& warunek) {
        // The condition is pasted into the WHERE clause over Umowy aliased u, so it must be valid
        // SQL there. When nothing matches, IFNULL yields 0, which every caller rejects with id >
        // 0.
        return static_cast<std::int32_t>(
            Liczba("SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy u WHERE " + warunek +
                   " AND (SELECT COUNT(*) FROM ZdarzeniaUmowy z WHERE z.ID_Umowy=u.ID_Umowy)>=2"));
    }
    // QVERIFY inside a helper returns only from the helper, so the calling test goes on after a
    // failure here.
    void Pokaz(std::int32_t id) { QVERIFY(testy::PokazUmowe(*okno, baza, id)); }

private slots:
    void initTestCase() {
        // Built once for all tests; Wynik reports a non-zero result with a message when generation
        // failed.
        oddzial = std::make_unique<testy::TOddzialTestowy>(TRozmiarGeneratora{60, 400, 2, 2}, 19);
        QVERIFY2(oddzial->Wynik().wynik == 0, oddzial->Wynik().komunikat.c_str());
    }
    void init() {
        // Starts this test's script of dialog answers, which cleanup ends.
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        // A no-op ending handler, so a request to end the program is only recorded, and cleanup
        // fails the test if one was made.
        platforma::UstawObslugeZakonczenia([](int) {});
        okno = oddzial->OtworzOkno(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        // Queued window handlers are dropped before the window closes, so one left by a failed
        // test cannot act on a later dialog.
        platforma::WyczyscOczekiwaneOkna();
        oddzial->ZamknijOkno(baza);
        okno = nullptr;
        odpowiedzi.Zakoncz();
        // Fails the test if anything in it asked the program to end; the handler is then cleared.
        QVERIFY(!platforma::CzyProgramKonczy());
        platforma::UstawObslugeZakonczenia({});
    }
    void cleanupTestCase() { oddzial.reset(); }

    // "odebrana" takes a closed, redeemed contract and expects only a message. Every other row
    // takes an open buy-back contract and enters the service window.
    void wyjscieBezZmian_data() {
        QTest::addColumn<QString>("przypadek");
        QTest::newRow("redeemed: refused") << "odebrana";
        QTest::newRow("service window left by ESC") << "obsluga";
        QTest::newRow("redemption left by ESC") << "odbior";
        QTest::newRow("extension left by ESC") << "przedluzenie";
        QTest::newRow("deferral left by ESC") << "odroczenie";
        QTest::newRow("fee payment left by ESC") << "splata";
    }
    void wyjscieBezZmian() {
        QFETCH(QString, przypadek);
        // Today as a day number from the program's clock; the open contract must still be within
        // its return or deferral date.
        const int dzis = okno->Kontekst().Zegar.Dzisiaj();
        // Open (DataZamkniecia below zero), buy-back, and not in a partial sale, display or
        // auction.
        const std::string otwarta =
            "DataZamkniecia<0 AND TypUmowy=" + std::to_string(KodDoBazy(TTypUmowy::KupnoOdkup)) +
            " AND SprzedazCzesciowa=0 AND Wystawa=0 AND Aukcja=0"
            " AND MAX(DataZwrotu, DataOdroczenia)>=" +
            std::to_string(dzis);
        // Closed, with Odbior set.
        const std::string odebrana =
            "Odbior=1 AND Status=" + std::to_string(StatusUmowyDoBazy(TStatusUmowy::Zamknieta));
        // Umowa also requires two events, so the first grid row is not the last event.
        const std::int32_t id = Umowa(przypadek == "odebrana" ? odebrana : otwarta);
        QVERIFY(id > 0);
        Pokaz(id);
        auto* siatka = okno->Panel()->SiatkaZdarzen();
        // The selected row and the grid's focus are the state F5 must leave alone. Because the
        // first row differs from the last event, a reload that jumped to the newest event would
        // fail the comparison.
        siatka->WybierzWiersz(0);
        siatka->setFocus();
        const std::int32_t wybrane = okno->Panel()->WybraneZdarzenie();
        QVERIFY(wybrane > 0 && wybrane != okno->ListaZdarzen.back().ID_Zdarzenia);
        const QString status = okno->Panel()->LabelStatus()->text();
        // Snapshots of the event count and the cash-book sums, compared after F5 to show nothing
        // was written.
        const std::int64_t zdarzen = Liczba("SELECT COUNT(*) FROM Zdarzenia");
        const std::string bilans = testy::Tekst(
            baza.Polaczenie,
            "SELECT SUM(KwotaZamkniecia)||' '||SUM(PlatnoscKarta)||' '||SUM(Oplaty) FROM Bilans");

        // The choice to run in the service window (none: ESC there), and the
        // class of the event window that ESC then leaves.
        std::function<QRadioButton*(TObslugaUmowyForm*)> wybor;
        // For "obsluga" and "odebrana" klasa stays null and wybor stays empty, so the
        // service-window handler presses ESC at once.
        const char* klasa = nullptr;
        if (przypadek == "odbior") {
            wybor = [](TObslugaUmowyForm* f) { return f->Wybor(TOperacjaObslugi::OdbiorOdkup); };
            klasa = "kredana::TOdbiorForm";
        } else if (przypadek == "przedluzenie") {
            wybor = [](TObslugaUmowyForm* f) { return f->Wybor(TOperacjaObslugi::Przedluzenie); };
            klasa = "kredana::TPrzedluzenieForm";
        } else if (przypadek == "odroczenie") {
            wybor = [](TObslugaUmowyForm* f) { return f->Wybor(TOperacjaObslugi::Odroczenie); };
            klasa = "kredana::TOdroczenieForm";
        } else if (przypadek == "splata") {
            wybor = [](TObslugaUmowyForm* f) { return f->Wybor(TOperacjaObslugi::OdbiorCzesciowy); };
            klasa = "kredana::TOdbiorCzesciowyForm";
        }
        bool oknoZdarzenia = false;
        if (przypadek == "odebrana") {
            // A redeemed contract gets only this scripted message from F5, and no window handler
            // is queued.
            skrypt::DodajOdpowiedz(QString::fromUtf8("Umowa zamknięta."));
        } else {
            // Runs while the modal dialog is open inside the F5 key press, so every check here
            // happens within that keyClick.
            platforma::OczekujOkna([&](QDialog* o) {
                auto* f = qobject_cast<TObslugaUmowyForm*>(o);
                QVERIFY(f != nullptr);
                QVERIFY(QTest::qWaitForWindowActive(o));
                // Keys are sent only once the window is active and has loaded this contract.
                QTRY_VERIFY(f->Stan().Umowa.ID_Umowy == id);
                if (!wybor) {
                    QTest::keyClick(o, Qt::Key_Escape);
                    return;
                }
                // Queued before Return, because Return opens the event window modally and this
                // nested handler runs inside that key press.
                platforma::OczekujOkna([&](QDialog* z) {
                    QVERIFY(z->inherits(klasa));
                    QVERIFY(QTest::qWaitForWindowActive(z));
                    oknoZdarzenia = true;
                    testy::ZapiszZrzut(z, "f5-" + przypadek + "-okno");
                    QTest::keyClick(z, Qt::Key_Escape);
                });
                // Space on the focused radio button checks it, and Return confirms the choice.
                wybor(f)->setFocus();
                QTest::keyClick(wybor(f), Qt::Key_Space);
                QTest::keyClick(o, Qt::Key_Return);
                // Back in the service window, still on the contract.
                QVERIFY(o->isVisible());
                QTRY_VERIFY(o->isActiveWindow());
                QVERIFY(wybor(f)->isChecked());
                // The service window recorded no change after the event window was left.
                QVERIFY(!f->Zmiany);
                testy::ZapiszZrzut(o, "f5-" + przypadek + "-obsluga-po");
                QTest::keyClick(o, Qt::Key_Escape);
            });
        }
        // When F5 returns, every queued handler has run. The zero counts show every expected
        // window appeared and every scripted answer was used.
        QTest::keyClick(okno, Qt::Key_F5);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        // An event window is reached exactly when a choice was set, that is, in the four operation
        // rows.
        QCOMPARE(oknoZdarzenia, wybor != nullptr);

        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, id);
        QCOMPARE(okno->Panel()->LabelStatus()->text(), status);
        QCOMPARE(okno->Panel()->WybraneZdarzenie(), wybrane);
        QTRY_VERIFY(okno->isActiveWindow());
        QVERIFY(siatka->hasFocus());
        // No event and no cash-book change.
        QCOMPARE(Liczba("SELECT COUNT(*) FROM Zdarzenia"), zdarzen);
        QCOMPARE(testy::Tekst(
                     baza.Polaczenie,
                     "SELECT SUM(KwotaZamkniecia)||' '||SUM(PlatnoscKarta)||' '||SUM(Oplaty) FROM Bilans"),
                 bilans);
        testy::ZapiszZrzut(okno, "f5-" + przypadek + "-okno-glowne");
    }

    // The contract deleted from the service window: the main window reloads
    // on the number it shows, now without a contract, and its counts drop.
    void usuniecieUmowyPrzeladowuje() {
        okno->Kontekst().TrybAdministratora = true;
        // Administrator mode offers deletion; the guard turns it off on any exit, including a
        // failed QVERIFY.
        const auto wylacz = qScopeGuard([this] { okno->Kontekst().TrybAdministratora = false; });
        const int dzis = okno->Kontekst().Zegar.Dzisiaj();
        // Any open contract type, since there is no TypUmowy condition here.
        const std::int32_t id = Umowa("DataZamkniecia<0 AND SprzedazCzesciowa=0 AND Wystawa=0 AND Aukcja=0"
                                      " AND MAX(DataZwrotu, DataOdroczenia)>=" +
                                      std::to_string(dzis));
        QVERIFY(id > 0);
        Pokaz(id);
        // The number shown, so the check after deletion can see the window reloaded on the same
        // one.
        const QString numer = okno->EditNumer()->text();
        const std::int64_t umow = Liczba("SELECT COUNT(*) FROM Umowy");
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TObslugaUmowyForm*>(o);
            QVERIFY(f != nullptr);
            QTRY_VERIFY(f->Stan().Umowa.ID_Umowy == id);
            QVERIFY(f->Wybor(TOperacjaObslugi::UsuniecieUmowy)->isEnabled());
            // Queued before Return: the question answered Yes, then the success message.
            skrypt::DodajOdpowiedz(QString::fromUtf8("Czy usunąć umowę ?"), platforma::Odpowiedz::Tak);
            skrypt::DodajOdpowiedz(QString::fromUtf8("Umowa została usunięta pomyślnie."));
            platforma::OczekujOkna([&](QDialog* d) {
                auto* powod = qobject_cast<TPowodUsunieciaUmowyForm*>(d);
                QVERIFY(powod != nullptr);
                // The reason field must have focus before the text is typed into it.
                QTRY_VERIFY(powod->EditPowod->hasFocus());
                QTest::keyClicks(powod->EditPowod, "Pomylka");
                testy::ZapiszZrzut(d, "f5-usuniecie-powod");
                QTest::keyClick(d, Qt::Key_Return);
            });
            f->Wybor(TOperacjaObslugi::UsuniecieUmowy)->setFocus();
            QTest::keyClick(f->Wybor(TOperacjaObslugi::UsuniecieUmowy), Qt::Key_Space);
            QTest::keyClick(o, Qt::Key_Return);
        });
        QTest::keyClick(okno, Qt::Key_F5);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        // Exactly one contract fewer, and the window keeps the number but has no contract and no
        // events.
        QCOMPARE(Liczba("SELECT COUNT(*) FROM Umowy"), umow - 1);
        QCOMPARE(okno->EditNumer()->text(), numer);
        QVERIFY(okno->BiezacaUmowa.ID_Umowy <= 0);
        QVERIFY(okno->ListaZdarzen.empty());
        testy::ZapiszZrzut(okno, "f5-usuniecie-okno-glowne");
    }

    // F5 with no contract shown (a number that does not exist): the warning,
    // nothing opens.
    void bezUmowy() {
        QTest::keyClick(okno, Qt::Key_F1);
        // A year and number with no contract; QTRY waits until the window has dropped any
        // contract.
        okno->EditRok()->UstawWartosc(2001);
        QTest::keyClicks(okno->EditNumer(), "99999");
        QTRY_VERIFY(okno->BiezacaUmowa.ID_Umowy <= 0);
        // The warning is the only scripted answer, and the zero count shows it was given.
        skrypt::DodajOdpowiedz(QString::fromUtf8("Nie wybrano żadnej umowy."));
        QTest::keyClick(okno, Qt::Key_F5);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
    }
};

KREDANA_TEST_QT(TestObslugaZOknaGlownego);

#include "TestObslugaZOknaGlownego.moc"
