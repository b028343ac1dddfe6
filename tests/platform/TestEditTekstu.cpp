/*
 * Checks the text edit that accepts only the characters a predicate allows, up to a character
 * limit; in these rows a limit of 0 lets any length through. One slot types characters as separate
 * key events and pastes through the clipboard, then compares the text. Another calls CzyDozwolony
 * directly on whole texts with no widget shown. ZnakProby is the predicate for both. Pisz sends
 * each code point as a Qt::Key_unknown event carrying only its text, so the edit is judged on the
 * character rather than on a key code.
 */
#include "platform/EditTekstu.h"
#include "tests/support/TestyQt.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using platforma::TEditTekstu;

namespace {

// A stand-in for a code page: Latin letters, digits, blanks and the Polish
// "ą" and "ł"; nothing else.
bool ZnakProby(char32_t z) {
    // Anything below 0x80 passes here, including tab and newline, so their refusal in the tab and
    // line-break rows comes from the edit, not from this predicate.
    return z < 0x80 || z == U'ą' || z == U'ł';
}

// Typed one character at a time, as the keyboard sends them.
void Pisz(QWidget* pole, const QString& tekst) {
    // toUcs4 yields whole code points, so a character outside the Basic Multilingual Plane is sent
    // as one event rather than as two surrogate halves.
    for (const char32_t z : tekst.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString::fromUcs4(&z, 1), Qt::NoModifier);
    }
}

} // namespace

class TestEditTekstu : public QObject {
    Q_OBJECT
private slots:
    void pisanieIWklejanie_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("poczatek");
        QTest::addColumn<QString>("pisane");
        QTest::addColumn<QString>("wklejane");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("allowed letters") << 0 << ""
                                         << "Małą"
                                         << ""
                                         << "Małą";
        // Typing drops only the refused "Ż"; the allowed letters after it still go in.
        QTest::newRow("refused letter typed") << 0 << ""
                                              << "Żak"
                                              << ""
                                              << "ak";
        QTest::newRow("character outside the plane refused") << 0 << "ab"
                                                             << "\U0001F600"
                                                             << ""
                                                             << "ab";
        // Unlike typing, a paste containing one refused character is refused whole, leaving "ab"
        // unchanged.
        QTest::newRow("paste with a refused letter refused whole") << 0 << "ab"
                                                                   << ""
                                                                   << "cŻd"
                                                                   << "ab";
        QTest::newRow("paste with a tab refused") << 0 << "ab"
                                                  << ""
                                                  << "c\td"
                                                  << "ab";
        QTest::newRow("allowed paste") << 0 << "ab"
                                       << ""
                                       << " łąka"
                                       << "ab łąka";
        // "ł" and "ą" take two UTF-8 bytes each, yet a limit of 4 admits four of them and refuses
        // the fifth.
        QTest::newRow("limit counts letters, not bytes") << 4 << ""
                                                         << "łąłął"
                                                         << ""
                                                         << "łąłą";
        // Allowed characters over the limit are cut rather than refused: with room for 3, "cdef"
        // becomes "cde".
        QTest::newRow("paste cut to the room left") << 5 << "ab"
                                                    << ""
                                                    << "cdef"
                                                    << "abcde";
        QTest::newRow("full edit takes nothing") << 3 << "abc"
                                                 << "d"
                                                 << "e"
                                                 << "abc";
    }
    void pisanieIWklejanie() {
        QFETCH(int, limit);
        QFETCH(QString, poczatek);
        QFETCH(QString, pisane);
        QFETCH(QString, wklejane);
        QFETCH(QString, wynik);
        QWidget okno;
        auto* edit = new TEditTekstu(&okno, ZnakProby, limit);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        edit->setFocus();
        edit->setText(poczatek);
        // end(false) places the caret after the start text, so typed and pasted text is appended.
        edit->end(false);
        if (!pisane.isEmpty()) {
            Pisz(edit, pisane);
        }
        if (!wklejane.isEmpty()) {
            QGuiApplication::clipboard()->setText(wklejane);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(edit->text(), wynik);
    }

    void sprawdzenieTekstu_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("dozwolony");
        QTest::newRow("empty") << 3 << "" << true;
        QTest::newRow("at the limit") << 3 << "łął" << true;
        QTest::newRow("over the limit") << 3 << "łąła" << false;
        QTest::newRow("refused character") << 0 << "aŻ" << false;
        QTest::newRow("line break") << 0 << "a\nb" << false;
        // U+1F600 is above 0x80 and is neither of the two letters, so ZnakProby refuses it however
        // the edit counts its two UTF-16 units.
        QTest::newRow("two units, one character, still refused") << 0 << "\U0001F600" << false;
    }
    void sprawdzenieTekstu() {
        QFETCH(int, limit);
        QFETCH(QString, tekst);
        QFETCH(bool, dozwolony);
        TEditTekstu edit(nullptr, ZnakProby, limit);
        QCOMPARE(edit.CzyDozwolony(tekst), dozwolony);
    }
};

KREDANA_TEST_QT(TestEditTekstu);
#include "TestEditTekstu.moc"
