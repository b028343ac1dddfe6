/*
 * Drives the main window's F4 calculator entirely by keys and checks that its figures reach a
 * saved contract. Each handler given to OczekujOkna is registered before the key that opens its
 * window, so the handlers nest: the calculator's handler queues the client register's handler and
 * then presses F7, and the register's handler queues the new contract's handler and then presses
 * Return. init opens the window on the prepared database and pins client and fee settings, and
 * cleanup closes it again. The second test checks that F4 clears a calculator hand-over left
 * active, even when the calculator is left by Escape.
 */
#include "bench/Generator.h"
#include "contracts/ui/uKalkulator.h"
#include "contracts/ui/uNowaUmowa.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/ui/MyComboBox.h"
#include "mainwindow/uKredanaMain.h"
#include "people/ui/uKlienci.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Pisanie.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace kredana;
namespace skrypt = platforma::skrypt;

// "[F4] Oblicz" from the main window: the calculator's figures lead through
// the client register into a new contract that is saved with them.
class TestKalkulatorZOknaGlownego : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{30, 100, 2, 2}, 11), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        // Every client may take contracts, so whichever client the register's grid stands on can
        // receive the new contract.
        baza.Polaczenie.Wykonaj("UPDATE Klienci SET OprocentowanieZa1Dzien=-1, NieZawieracUmow=0");
        // Pins the fee settings so the expected fee of 39,48 zł further down does not depend on
        // the generated data.
        baza.Polaczenie.Wykonaj(
            "UPDATE Stale SET PokazujNiedzieleWDatach=1, DataOdbioru=1, TypUmowy=1,"
            " ZaawansowaneOprocentowanie=0, MaksymalneOprocentowanie=-1, MinimalnaOplata=0,"
            " MinimalnaIloscDni=0, StalaOplataProcent=-1, StalaOplataKwota=-1,"
            " Zaokraglanie=0, Bez1Dnia=0, DoliczPCC=0");
    }
    void cleanup() {
        okno = nullptr;
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    void obliczenieDoZapisanejUmowy() {
        const int dzis = okno->Kontekst().Zegar.Dzisiaj();
        // Kept so the end can check that exactly one contract was added.
        const std::int64_t umowyPrzed = testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy");
        bool nowaUmowa = false;
        // Registered before F4 is pressed further down; the calculator's checks and the whole
        // nested chain run in this handler.
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TKalkulatorForm*>(o);
            QVERIFY(f != nullptr);
            QTRY_VERIFY(o->isActiveWindow());
            QTRY_VERIFY(f->MyComboBoxDataZwrotu->count() > 0);
            // "1 dzień" by default: the date list has the focus; Ctrl+Down
            // moves through the dates, Down goes on to the amount.
            QVERIFY(f->MyComboBoxDataZwrotu->hasFocus());
            // Twenty steps move the date to today+20, which the new contract's date check
            // confirms; the fee counts this as 21 days.
            for (int i = 0; i < 20; ++i) {
                QTest::keyClick(f->MyComboBoxDataZwrotu, Qt::Key_Down, Qt::ControlModifier);
            }
            QTest::keyClick(f->MyComboBoxDataZwrotu, Qt::Key_Down);
            // 750 zł at 0,25 % a day is 1,875 zł a day, which the fee label takes as 1,88.
            QTest::keyClicks(f->EditKwota, "750");
            QTest::keyClick(f->EditKwota, Qt::Key_Down);
            QVERIFY(f->EditOprocentowanieZa1Dzien->hasFocus());
            // Selecting first makes the typed rate replace the one already shown.
            f->EditOprocentowanieZa1Dzien->selectAll();
            QTest::keyClicks(f->EditOprocentowanieZa1Dzien, "0,25");
            QTest::keyClick(f->EditOprocentowanieZa1Dzien, Qt::Key_Down);
            QCOMPARE(f->LabelOplaty->text(), QString::fromUtf8("39,48 zł")); // 1,88 zł a day for 21 days
            testy::ZapiszZrzut(o, "kalkulator-z-f4");

            // Queued before F7 is pressed, so it is ready when the register opens.
            platforma::OczekujOkna([&](QDialog* d) {
                auto* rejestr = qobject_cast<TKlienciForm*>(d);
                QVERIFY(rejestr != nullptr);
                QTRY_VERIFY(d->isActiveWindow());
                QTest::keyClick(d, Qt::Key_Escape); // leaves the new-client entry for the grid
                QTRY_VERIFY(rejestr->DrawGridKlienci->hasFocus());
                // Queued before the grid's Return that opens the new contract.
                platforma::OczekujOkna([&](QDialog* n) {
                    auto* nowa = qobject_cast<TNowaUmowaForm*>(n);
                    QVERIFY(nowa != nullptr);
                    QTRY_VERIFY(n->isActiveWindow());
                    QTRY_VERIFY(nowa->MyComboBoxDataZwrotu->count() > 0);
                    // The return date, amount, rate and fee all come over from the calculator, not
                    // from the client's settings.
                    QVERIFY(nowa->MyComboBoxDataZwrotu->currentText().startsWith(
                        QString::fromStdString(DataNaTekst(dzis + 20))));
                    QCOMPARE(nowa->EditKwota->text(), QString::fromUtf8("750,00 zł"));
                    QCOMPARE(nowa->EditOprocentowanieZa1Dzien->text(), QString::fromUtf8("0,25 %"));
                    QCOMPARE(nowa->MyComboBoxTypUmowy->currentIndex(), 0);
                    // Row 12 of the contract's grid shows the same fee the calculator computed.
                    QCOMPARE(nowa->DrawGridUmowa->item(12, 1)->text(), QString::fromUtf8("39,48 zł"));
                    nowa->EditOpis[0]->setFocus();
                    testy::Wpisz(nowa->EditOpis[0], QString::fromUtf8("Obrączka złota"));
                    testy::ZapiszZrzut(n, "nowa-umowa-z-kalkulatora");
                    nowaUmowa = true;
                    QTest::keyClick(n, Qt::Key_F2);
                    // F2 saves the contract and closes its window.
                    QVERIFY(!n->isVisible());
                });
                QTest::keyClick(rejestr->DrawGridKlienci, Qt::Key_Return);
                QTRY_VERIFY(!d->isVisible()); // a saved contract closes the register
            });
            QTest::keyClick(o, Qt::Key_F7);
        });
        QTest::keyClick(okno, Qt::Key_F4);
        // Set only by the innermost handler, so it proves the whole chain ran.
        QVERIFY(nowaUmowa);
        QVERIFY2(skrypt::Bledy().isEmpty(), qPrintable(skrypt::Bledy().join('\n')));
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy"), umowyPrzed + 1);
        const std::string nowa = " FROM Umowy WHERE ID_Umowy=(SELECT MAX(ID_Umowy) FROM Umowy)";
        // Amounts and rates are stored in millionths: 750'000'000 is 750 zł, and 250'000 is 0,25
        // %.
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT Kwota" + nowa), std::int64_t(750'000'000));
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT OprocentowanieZa1Dzien" + nowa),
                 std::int64_t(250'000));
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT DataZwrotu" + nowa), std::int64_t(dzis + 20));
        // The path is over: the hand-over is cleared.
        QVERIFY(!okno->Kontekst().Dane.DaneKalkulatora.Aktywne);
    }

    void powrotBezPrzekazania() {
        bool otwarty = false;
        // Any dialog is accepted here; only its opening and Escape matter.
        platforma::OczekujOkna([&](QDialog* o) {
            QTRY_VERIFY(o->isActiveWindow());
            otwarty = true;
            QTest::keyClick(o, Qt::Key_Escape);
            // Escape closes the calculator without handing anything over.
            QVERIFY(!o->isVisible());
        });
        // F4 clears a hand-over left behind before the calculator opens.
        okno->Kontekst().Dane.DaneKalkulatora.Aktywne = true;
        testy::ZapiszZrzut(okno, "okno-glowne-z-f4");
        QTest::keyClick(okno, Qt::Key_F4);
        QVERIFY(otwarty);
        // The flag set before F4 is gone, even though the calculator passed nothing on.
        QVERIFY(!okno->Kontekst().Dane.DaneKalkulatora.Aktywne);
    }

private:
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
};

KREDANA_TEST_QT(TestKalkulatorZOknaGlownego);
#include "TestKalkulatorZOknaGlownego.moc"
