/*
 * Tests the date dialog and its parser. A table checks how PobierzDate turns text into a day
 * number, and two key-driven tests run PobierzDateZdarzenia modally. In each of those, OczekujOkna
 * first registers a callback, and the blocking call then shows the dialog. The callback types keys
 * and answers messages through the scripted answers, and afterwards the return value and the list
 * of shown messages are checked. init and cleanup open and close the script around every test
 * function.
 */
#include "contracts/ui/uData.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// Expected values come from the same NumerDnia numbering the parser uses, so the table can state
// dates instead of raw day numbers.
int Dzien(int rok, int miesiac, int dzien) {
    return NumerDnia(rok, miesiac, dzien);
}

} // namespace

// The date dialog: its reading of "yyyy-MM-dd", its arrow keys and the
// messages of its bounds, driven by keys as a cashier would.
class TestDataOkno : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        // Drops any window callback still waiting before the script ends, so a callback left over
        // from one test cannot meet the next test's dialog.
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
    }

    // PobierzDate returns 0 for text that does not read, so only four-two-two digit dates joined
    // by dashes count, with blanks around them trimmed. Day 1 is 1899-12-31, which makes
    // 1899-12-30 day 0; it cannot be told apart from a refusal and is expected as 0.
    void odczytDaty_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("dzien");
        QTest::newRow("przestępny") << "2024-02-29" << Dzien(2024, 2, 29);
        QTest::newRow("blanki wokół") << "  2024-03-01 " << Dzien(2024, 3, 1);
        QTest::newRow("29 lutego zwykłego roku") << "2023-02-29" << 0;
        QTest::newRow("miesiąc 13") << "2024-13-01" << 0;
        QTest::newRow("miesiąc jednocyfrowy") << "2024-1-05" << 0;
        QTest::newRow("rok dwucyfrowy") << "24-01-05" << 0;
        QTest::newRow("inne separatory") << "2024.01.05" << 0;
        QTest::newRow("litery") << "2024-0a-05" << 0;
        QTest::newRow("pusty") << "" << 0;
        QTest::newRow("dzień zero kalendarza") << "1899-12-30" << 0;
        QTest::newRow("przed dniem zero") << "1899-12-29" << 0;
        QTest::newRow("dzień po dniu zero") << "1899-12-31" << 1;
    }
    void odczytDaty() {
        QFETCH(QString, tekst);
        QFETCH(int, dzien);
        QCOMPARE(PobierzDate(tekst), dzien);
    }

    // An unreadable date, each bound crossed, then a bound itself accepted.
    void komunikatyIGranice() {
        // Bounds run from 1980-01-01 to 2024-12-31. The dialog opens on 2024-06-15 and, once every
        // refusal is answered, returns the upper bound itself.
        const int od = Dzien(1980, 1, 1);
        const int do_ = Dzien(2024, 12, 31);
        // Registered before the blocking call below, which shows the dialog modally; the callback
        // has to close the dialog for that call to return.
        platforma::OczekujOkna([&](QDialog* o) {
            auto* d = qobject_cast<TDataForm*>(o);
            QVERIFY(d != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(d->EditData->hasFocus());
            // The title is the caller's text padded with two spaces on each side.
            QCOMPARE(d->GroupBoxData->title(), QString::fromUtf8("  Podaj datę udzielenia umowy  "));
            QCOMPARE(d->EditData->text(), QString("2024-06-15"));
            // Only digits and "-" go in.
            d->EditData->clear();
            QTest::keyClicks(d->EditData, "2023/02a-29");
            // The '/' and the 'a' are dropped on entry, leaving 202302-29.
            QCOMPARE(d->EditData->text(), QString("202302-29"));
            d->EditData->clear();
            QTest::keyClicks(d->EditData, "2023-02-29");
            // Each message is queued before the key that raises it. After the answer the dialog
            // stays open with the focus back in the edit.
            skrypt::DodajOdpowiedz("Data wpisana jest nieprawidłowo.");
            QTest::keyClick(o, Qt::Key_Return);
            QVERIFY(o->isVisible());
            QVERIFY(d->EditData->hasFocus());
            d->EditData->clear();
            QTest::keyClicks(d->EditData, "1979-12-31");
            skrypt::DodajOdpowiedz("Data nie może być wcześniejsza niż: 1980-01-01.");
            QTest::keyClick(o, Qt::Key_Return);
            // Up on the last day of the upper bound's year crosses it.
            d->EditData->clear();
            QTest::keyClicks(d->EditData, "2024-12-31");
            // Up adds one day without clamping to the bound, so 2024-12-31 becomes 2025-01-01;
            // only Return checks the limit.
            QTest::keyClick(d->EditData, Qt::Key_Up);
            QCOMPARE(d->EditData->text(), QString("2025-01-01"));
            skrypt::DodajOdpowiedz("Data nie może przekroczyć dnia: 2024-12-31.");
            QTest::keyClick(o, Qt::Key_Return);
            QVERIFY(o->isVisible());
            // Down brings the text back to 2024-12-31, which lies on the bound, so Return accepts
            // it and closes the dialog.
            QTest::keyClick(d->EditData, Qt::Key_Down);
            QTest::keyClick(o, Qt::Key_Return);
            QVERIFY(!o->isVisible());
        });
        QCOMPARE(PobierzDateZdarzenia(nullptr, kontekst, Dzien(2024, 6, 15), od, do_,
                                      QString::fromUtf8("Podaj datę udzielenia umowy")),
                 do_);
        // Three messages are expected: the unreadable 2023-02-29 as a warning, then the two bound
        // messages as information.
        const QStringList pokazane = skrypt::Pokazane();
        QCOMPARE(pokazane.size(), 3);
        QVERIFY(pokazane[0].startsWith(QString::fromUtf8("Ostrzeżenie: ")));
        QVERIFY(pokazane[1].startsWith("Informacja: "));
        QVERIFY(pokazane[2].startsWith("Informacja: "));
    }

    // Down across a leap day, then ESC: the caller gets 0.
    void strzalkiIEsc() {
        // No title is passed here, so the dialog shows its default one. It opens on 2024-03-01,
        // and one Down gives 29 February of the leap year.
        platforma::OczekujOkna([&](QDialog* o) {
            auto* d = qobject_cast<TDataForm*>(o);
            QVERIFY(d != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(d->EditData->hasFocus());
            QCOMPARE(d->GroupBoxData->title(), QString::fromUtf8("  Podaj datę zdarzenia  "));
            QTest::keyClick(d->EditData, Qt::Key_Down);
            QCOMPARE(d->EditData->text(), QString("2024-02-29"));
            // A text that does not read stays as it is.
            QTest::keyClick(d->EditData, Qt::Key_Backspace);
            QTest::keyClick(d->EditData, Qt::Key_Up);
            QCOMPARE(d->EditData->text(), QString("2024-02-2"));
            // ESC closes without any checks, so the call returns 0 and no message is shown.
            QTest::keyClick(o, Qt::Key_Escape);
            QVERIFY(!o->isVisible());
        });
        QCOMPARE(PobierzDateZdarzenia(nullptr, kontekst, Dzien(2024, 3, 1), Dzien(2024, 1, 1),
                                      Dzien(2024, 12, 31)),
                 0);
        QVERIFY(skrypt::Pokazane().isEmpty());
    }

private:
    // Declared before kontekst so the database exists when the context is built from it.
    TBaza baza;
    TKontekstProgramu kontekst{baza};
};

KREDANA_TEST_QT(TestDataOkno);

#include "TestDataOkno.moc"
