/*
 * Checks the length-limited edit with a limit of 5 on a shown, focused widget. A table gives the
 * starting text, caret, backward selection, typed text, pasted text and expected result. One slot
 * replays each row, recording every textChanged value to check that nothing over the limit is
 * announced beyond the starting length. A second slot starts over the limit, deletes, and types
 * once room returns.
 */
#include "platform/EditLimituPisania.h"
#include "tests/support/TestyQt.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using platforma::TEditLimituPisania;

// An edit limited to 5 characters: what the user types or pastes is cut to
// the room left, a text the program sets is kept whole, and no change is
// announced with a text over the limit that the edit then does not keep.
class TestEditLimituPisania : public QObject {
    Q_OBJECT
private slots:
    void pisanie_data() {
        QTest::addColumn<QString>("poczatek");
        QTest::addColumn<int>("kursor");
        QTest::addColumn<int>("zaznaczone"); // characters selected before the cursor
        QTest::addColumn<QString>("pisane");
        QTest::addColumn<QString>("wklejane");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("typing stops at the limit") << "" << 0 << 0 << "abcdefg"
                                                   << ""
                                                   << "abcde";
        QTest::newRow("paste cut to the room left") << "ab" << 2 << 0 << ""
                                                    << "cdefg"
                                                    << "abcde";
        QTest::newRow("paste in the middle cut") << "abcd" << 2 << 0 << ""
                                                 << "XYZ"
                                                 << "abXcd";
        // With the caret at 5 and two characters selected backwards, "de" is removed, which frees
        // room for only two of the pasted letters: "abc" + "XY".
        QTest::newRow("a selection replaced") << "abcde" << 5 << 2 << ""
                                              << "XYZ"
                                              << "abcXY";
        QTest::newRow("a long text set stays whole") << "abcdefgh" << 8 << 0 << ""
                                                     << ""
                                                     << "abcdefgh";
        // At 8 characters there is no room, so neither the typed "xy" nor the pasted "z" goes in.
        QTest::newRow("typing adds nothing over the limit") << "abcdefgh" << 3 << 0 << "xy"
                                                            << "z"
                                                            << "abcdefgh";
        // Replacing a 2-character selection does not lengthen the text, so the paste may fill the
        // removed room: "gh" becomes "XY" and the length stays 8.
        QTest::newRow("over the limit a selection is replaced") << "abcdefgh" << 8 << 2 << ""
                                                                << "XY"
                                                                << "abcdefXY";
    }
    void pisanie() {
        QFETCH(QString, poczatek);
        QFETCH(int, kursor);
        QFETCH(int, zaznaczone);
        QFETCH(QString, pisane);
        QFETCH(QString, wklejane);
        QFETCH(QString, wynik);
        QWidget okno;
        auto* edit = new TEditLimituPisania(&okno, 5);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        edit->setFocus();
        edit->setText(poczatek);
        // Set text must bypass the limit; the "stays whole" rows rely on this, and a cut start
        // text fails here before anything is typed.
        QCOMPARE(edit->text(), poczatek);
        edit->setCursorPosition(kursor);
        if (zaznaczone > 0) {
            // A negative length selects backwards from kursor, so zaznaczone characters before the
            // caret are selected.
            edit->setSelection(kursor, -zaznaczone);
        }
        QStringList zmiany;
        // Connected only after setup, so the programmatic setText is not recorded and only changes
        // from keys and the paste are checked.
        connect(edit, &QLineEdit::textChanged, this, [&zmiany](const QString& t) { zmiany << t; });
        QTest::keyClicks(edit, pisane);
        if (!wklejane.isEmpty()) {
            QGuiApplication::clipboard()->setText(wklejane);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(edit->text(), wynik);
        for (const QString& t : zmiany) {
            // A start text may already exceed 5, so an announcement up to its length passes:
            // "abcdefgh" allows 8 characters, an empty start allows 5.
            QVERIFY2(t.size() <= 5 || t.size() <= poczatek.size(), qPrintable(t));
        }
    }

    // Over the limit, deleting works and typing adds again once there is
    // room; the cursor stays after what was typed.
    void usuwanie() {
        QWidget okno;
        auto* edit = new TEditLimituPisania(&okno, 5);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        edit->setFocus();
        edit->setText("abcdef");
        edit->setCursorPosition(3);
        // From "abcdef" with the caret at 3, two Backspaces remove "c" and "b", leaving "adef" at
        // 4 characters.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString("abdef"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString("adef"));
        // Only one character fits after the deletions: "X" goes in at the caret and "YZ" are
        // dropped, leaving the caret after "X" at 2.
        QTest::keyClicks(edit, "XYZ");
        QCOMPARE(edit->text(), QString("aXdef"));
        QCOMPARE(edit->cursorPosition(), 2);
    }
};

KREDANA_TEST_QT(TestEditLimituPisania);
#include "TestEditLimituPisania.moc"
