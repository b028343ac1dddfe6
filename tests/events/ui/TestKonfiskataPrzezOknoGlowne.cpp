/*
 * Drives the main window through a confiscation and its undo using keystrokes only, on a generated
 * test workstation. Wybierz and Zapisz queue handlers for the modal service and forfeit dialogs
 * before F5 is pressed. Each handler checks the dialog's type and labels, then answers with clicks
 * and keys, and the test waits until no queued dialog remains. The test then checks the captured
 * print, the status label and the rows in SprzedazKonfiskata and Umowy. initTestCase builds the
 * workstation once, while init and cleanup open and close the main window around each test.
 */
#include "contracts/ui/uKonfPrzewlStrata.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/ui/MyIntEdit.h"
#include "events/ObslugaUmowyReguly.h"
#include "events/ui/uObslugaUmowy.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Modalne.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace kredana;

namespace {

// The service window: the choice, then Enter.
void Wybierz(TOperacjaObslugi o, const QString& podpis) {
    // The handler is queued before the key that opens the dialog and runs when that dialog
    // appears. A failing QVERIFY or QCOMPARE returns only from the lambda.
    platforma::OczekujOkna([o, podpis](QDialog* d) {
        auto* f = qobject_cast<TObslugaUmowyForm*>(d);
        QVERIFY(f != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(d));
        // The label is checked before the click because the same choice reads differently once the
        // contract is confiscated.
        QCOMPARE(f->Wybor(o)->text(), podpis);
        f->Wybor(o)->click();
        QTest::keyClick(d, Qt::Key_Return);
    });
}

// The forfeit window: the key that saves.
void Zapisz(Qt::Key klawisz, const QString& tytul) {
    platforma::OczekujOkna([klawisz, tytul](QDialog* d) {
        auto* f = qobject_cast<TKonfPrzewlStrataForm*>(d);
        QVERIFY(f != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(d));
        // Typing starts only once the reason field holds focus, so the keys land there.
        QTRY_VERIFY(f->EditPowod->hasFocus());
        QCOMPARE(f->GroupBoxKonfPrzewlStrata->title(), tytul);
        QTest::keyClicks(f->EditPowod, QString::fromUtf8("Nieodebrany zastaw"));
        // The save key differs: F3 for the confiscation, F2 for the undo.
        QTest::keyClick(d, klawisz);
    });
}

} // namespace

// A cashier confiscates the contract the main window shows: F5, the choice
// "Konfiskata", F3 (one confirmation printed), the contract shown closed;
// then F5 again and the undo, and the contract is open again.
class TestKonfiskataPrzezOknoGlowne : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;

    std::int64_t Liczba(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }

private slots:
    void initTestCase() {
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 17), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        okno = nullptr;
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    void konfiskataICofniecieKluczami() {
        testy::TSinkTestowy sink;
        // Picks the newest open contract with no sale, confiscation, loss or other closing flag
        // set, so the service window offers confiscation for it.
        const std::string warunek =
            " FROM Umowy WHERE Status=1 AND SprzedazCzesciowa=0 AND Konfiskata=0 AND Strata=0 AND "
            "PrzewlaszczenieZamkniete=0 AND Wystawa=0 AND Aukcja=0 ORDER BY ID_Umowy DESC LIMIT 1";
        const auto id = static_cast<std::int32_t>(Liczba("SELECT ID_Umowy" + warunek));
        QVERIFY(id > 0);
        // The year is set first, then F1 and the number's digits bring the contract up; QTRY waits
        // until the window has loaded it.
        okno->EditRok()->UstawWartosc(static_cast<int>(Liczba("SELECT Rok" + warunek)));
        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), QString::number(Liczba("SELECT Numer" + warunek)));
        QTRY_COMPARE(okno->BiezacaUmowa.ID_Umowy, id);
        QVERIFY(okno->Panel()->LabelStatus()->text().startsWith("OTWARTA"));

        Wybierz(TOperacjaObslugi::Konfiskata, "Konfiskata");
        Zapisz(Qt::Key_F3, "  Konfiskata  ");
        // F5 opens the service window, and both queued handlers then run in turn.
        QTest::keyClick(okno, Qt::Key_F5);
        QTRY_COMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(sink->Wydruki.size(), std::size_t{1});
        // The confirmation of the confiscation, as a page or as raw text.
        const platforma::TWydrukZapisany& wydruk = sink->Wydruki.front();
        QVERIFY2(wydruk.Tytul.find("Konfiskaty") != std::string::npos, wydruk.Tytul.c_str());
        // Raw bytes and page lines are joined into one text, so the search works for either form.
        std::string tekst = wydruk.Bajty;
        for (const auto& strona : wydruk.Strony) {
            for (const std::string& linia : strona.Tekst) {
                tekst += linia + "\n";
            }
        }
        QVERIFY2(tekst.find("KONFISKATY") != std::string::npos, tekst.c_str());
        QTRY_VERIFY(okno->Panel()->LabelStatus()->text().startsWith(QString::fromUtf8("ZAMKNIĘTA")));
        // Exactly one row with Typ 2 and a negative DataDO must exist for this contract.
        QCOMPARE(Liczba("SELECT COUNT(*) FROM SprzedazKonfiskata WHERE Typ=2 AND DataDO<0 AND ID_Umowy=" +
                        std::to_string(id)),
                 std::int64_t{1});
        testy::ZapiszZrzut(okno, "konfiskata-okno-glowne");

        Wybierz(TOperacjaObslugi::Konfiskata, QString::fromUtf8("Cofnięcie konfiskaty"));
        Zapisz(Qt::Key_F2, QString::fromUtf8("  Cofnięcie konfiskaty  "));
        QTest::keyClick(okno, Qt::Key_F5);
        QTRY_COMPARE(platforma::IloscOczekiwanychOkien(), 0);
        // There is still only one print, so the undo adds none.
        QCOMPARE(sink->Wydruki.size(), std::size_t{1});
        QTRY_VERIFY(okno->Panel()->LabelStatus()->text().startsWith("OTWARTA"));
        // Undone on the day it was made: the period is gone.
        QCOMPARE(
            Liczba("SELECT COUNT(*) FROM SprzedazKonfiskata WHERE Typ=2 AND ID_Umowy=" + std::to_string(id)),
            std::int64_t{0});
        QCOMPARE(Liczba("SELECT Konfiskata FROM Umowy WHERE ID_Umowy=" + std::to_string(id)),
                 std::int64_t{0});
    }
};

KREDANA_TEST_QT(TestKonfiskataPrzezOknoGlowne);

#include "TestKonfiskataPrzezOknoGlowne.moc"
