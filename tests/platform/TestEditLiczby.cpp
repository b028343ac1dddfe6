/*
 * Checks the number edit through real key and clipboard events on a shown, focused widget. A table
 * of starting texts, action strings and expected texts drives one slot: Wykonaj replays each
 * action string as typing, select-all or a Ctrl+V paste, and the slot then compares the edit's
 * text. Two further slots check the signal and the value. A typed point must come out as a single
 * textEdited already carrying the comma. Wartosc must hand the held text to the owner's rule and
 * return that rule's answer and number. DowolnaRegula is the rule where only the text matters.
 */
#include "platform/EditLiczby.h"
#include "tests/support/TestyQt.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using platforma::TEditLiczby;

namespace {

// What the cashier does to the edit: "+" starts a paste of the rest, "^"
// selects the whole text, any other character is typed.
void Wykonaj(TEditLiczby& edit, const QString& czynnosci) {
    // An index loop is used rather than range-for because a '+' needs the position of the rest of
    // the string.
    for (qsizetype i = 0; i < czynnosci.size(); ++i) {
        const QChar c = czynnosci[i];
        if (c == u'+') {
            // Everything after the '+' goes to the clipboard and the loop returns, so no action
            // after it is ever typed; "+1250.75" pastes "1250.75" as one piece.
            QGuiApplication::clipboard()->setText(czynnosci.mid(i + 1));
            // Ctrl+V goes through the edit's own paste handling, so the paste rows exercise the
            // same path as a cashier's paste.
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
            return;
        }
        if (c == u'^') {
            edit.selectAll();
        } else {
            // Each character is its own key click, so the edit judges keystroke by keystroke:
            // "1,2.3,4" arrives as seven separate keys.
            QTest::keyClicks(&edit, QString(c));
        }
    }
}

// The edit keeps the text; what it is worth is its owner's rule. These tests
// look at the text only.
bool DowolnaRegula(std::string_view, std::int64_t&) {
    return false;
}

} // namespace

class TestEditLiczby : public QObject {
    Q_OBJECT
private slots:
    void pisanieIWklejanie_data() {
        QTest::addColumn<QString>("poczatek");
        QTest::addColumn<QString>("czynnosci");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("digits and a comma") << ""
                                            << "12,50"
                                            << "12,50";
        QTest::newRow("a point becomes the comma") << ""
                                                   << "12.5"
                                                   << "12,5";
        // Only the first separator is kept and later ones are refused while the digits pass: '1',
        // ',', '2', '3', '4' give "1,234".
        QTest::newRow("second separator refused") << ""
                                                  << "1,2.3,4"
                                                  << "1,234";
        QTest::newRow("letters, blanks, minus refused") << ""
                                                        << "-1a 2b"
                                                        << "12";
        QTest::newRow("separator first") << ""
                                         << ".5"
                                         << ",5";
        // '^' selects the whole "12,5", so the typed comma replaces the existing one and is
        // accepted even though a comma was already there.
        QTest::newRow("selected text replaced by a comma") << "12,5"
                                                           << "^,"
                                                           << ",";
        QTest::newRow("paste with a point") << ""
                                            << "+1250.75"
                                            << "1250,75";
        QTest::newRow("paste at the caret") << "10"
                                            << "+.25"
                                            << "10,25";
        // A paste is judged with the text it joins: "10,5" already has a comma, so ",25" is
        // refused whole rather than inserted in part.
        QTest::newRow("paste of a second separator refused") << "10,5"
                                                             << "+,25"
                                                             << "10,5";
        QTest::newRow("paste with a unit refused") << "7"
                                                   << "+1250,00 zł"
                                                   << "7";
        QTest::newRow("paste with grouping refused") << ""
                                                     << "+1 250,00"
                                                     << "";
        QTest::newRow("paste of two separators refused") << ""
                                                         << "+1.250,00"
                                                         << "";
        QTest::newRow("many decimals kept for the reading rule") << ""
                                                                 << "0,123456"
                                                                 << "0,123456";
    }
    void pisanieIWklejanie() {
        QFETCH(QString, poczatek);
        QFETCH(QString, czynnosci);
        QFETCH(QString, wynik);
        QWidget okno;
        // The edit is a child of okno and is deleted with it; the window must be active for key
        // clicks and the paste shortcut to reach the edit.
        auto* edit = new TEditLiczby(&okno, DowolnaRegula);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        edit->setFocus();
        // setText is not filtered and leaves the caret at the end, which is where "paste at the
        // caret" inserts ".25" after "10".
        edit->setText(poczatek);
        Wykonaj(*edit, czynnosci);
        QCOMPARE(edit->text(), wynik);
    }

    // The window recomputes on every edit: a typed point is one edit, shown
    // as the comma.
    void kropkaToJednaZmiana() {
        TEditLiczby edit(nullptr, DowolnaRegula);
        edit.show();
        edit.setText("5");
        QSignalSpy zmiany(&edit, &QLineEdit::textEdited);
        // end(false) moves the caret after "5" without selecting, so the point is appended rather
        // than replacing the text.
        edit.end(false);
        QTest::keyClick(&edit, Qt::Key_Period);
        QCOMPARE(edit.text(), QString("5,"));
        // One textEdited carrying "5," shows that the point is turned into the comma before the
        // edit is reported, with no intermediate "5." emitted.
        QCOMPARE(zmiany.count(), 1);
        QCOMPARE(zmiany.first().first().toString(), QString("5,"));
    }

    // The value is the owner's rule applied to the text the edit holds: a
    // typed point reaches the rule as the comma.
    void wartoscWedlugReguly() {
        QString przeczytany;
        TEditLiczby edit(nullptr, [&](std::string_view tekst, std::int64_t& wartosc) {
            przeczytany = QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
            wartosc = 7;
            // The rule refuses only "0", so the final check shows that Wartosc returns the rule's
            // answer and does not judge the text itself.
            return tekst != "0";
        });
        edit.show();
        QTest::keyClicks(&edit, "1.5");
        std::int64_t w = 0;
        QVERIFY(edit.Wartosc(w));
        QCOMPARE(przeczytany, QString("1,5"));
        QCOMPARE(w, std::int64_t(7));
        edit.setText("0");
        QVERIFY(!edit.Wartosc(w));
    }
};

KREDANA_TEST_QT(TestEditLiczby);
#include "TestEditLiczby.moc"
