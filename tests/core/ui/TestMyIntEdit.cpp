/*
 * Drives the integer edit through real key, paste, mouse and focus events in a shown window, and
 * checks its text, cursor position, background colour and read value. Each test builds a fresh
 * OknoEdycji, waits for the window to become active, gives one edit the focus and then acts on it.
 * In the data-driven tests, Edycja turns a row's edit name into one of the four edits. Every
 * edit's current-year source is fixed to kRokTestowy, so the year arrows give the same numbers on
 * any date. init starts the answer script before every test function and cleanup ends it after.
 */
#include "core/ui/MyIntEdit.h"
#include "platform/Komunikaty.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <memory>

using kredana::TMyIntEdit;

namespace {

// The year that every edit's BiezacyRok returns. With it, an empty year steps to 2025 on Up and to
// 2023 on Down.
constexpr int kRokTestowy = 2024;

// A window with the browser's two edits (as the main window creates them), two
// edits of other bounds and a plain edit to move the focus to.
struct OknoEdycji {
    // The window owns every edit through its parent. When okno is destroyed at the end of a test,
    // the edits go with it, so the raw pointers below are not deleted separately.
    std::unique_ptr<QWidget> okno = std::make_unique<QWidget>();
    // numer takes 1 to 999999, with at most 6 digits typed. It is the edit that empties on entry
    // and on a double click, and that does nothing on the arrows while empty.
    TMyIntEdit* numer =
        new TMyIntEdit(okno.get(), "MyIntEditNumer", true, false, true, 1, 999999, 6, 11, 24, 8, 44, 81, 0);
    // rok takes 1000 to 9999 and steps from the current year when it is empty. It keeps its text
    // on entry and on a double click.
    TMyIntEdit* rok =
        new TMyIntEdit(okno.get(), "MyIntEditRok", false, true, true, 1000, 9999, 4, 11, 24, 120, 44, 65, 1);
    // Its bounds of 10 to 100 give the rows that step down from above the maximum.
    TMyIntEdit* zakres =
        new TMyIntEdit(okno.get(), "zakres", false, false, false, 10, 100, 6, 9, 24, 8, 80, 81, 2);
    // The bezGranic rows show this edit taking -5 and stepping past 99999, so it holds to neither
    // bound.
    TMyIntEdit* bezGranic =
        new TMyIntEdit(okno.get(), "bezGranic", false, false, false, -1, -1, 6, 9, 24, 120, 80, 65, 3);
    // Takes the focus away from an edit, so that the edit later gets a real focus-in.
    QLineEdit* inne = new QLineEdit(okno.get());

    OknoEdycji() {
        okno->resize(300, 160);
        inne->setGeometry(8, 120, 100, 24);
        for (TMyIntEdit* e : {numer, rok, zakres, bezGranic}) {
            // Fixing the year keeps the arrow results independent of the clock.
            e->BiezacyRok = [] { return kRokTestowy; };
        }
        okno->show();
        // Activation is only requested here. Tests wait for it with Aktywuj before giving the
        // focus, since setFocus gives a widget real focus only in the active window.
        okno->activateWindow();
    }

    // Any name other than the first three yields the unbounded edit.
    TMyIntEdit* Edycja(const QString& nazwa) const {
        if (nazwa == "numer") {
            return numer;
        }
        if (nazwa == "rok") {
            return rok;
        }
        if (nazwa == "zakres") {
            return zakres;
        }
        return bezGranic;
    }
};

bool Aktywuj(OknoEdycji& o) {
    // Returns false if the window does not become active within QTest's timeout; every caller
    // QVERIFYs the result.
    return QTest::qWaitForWindowActive(o.okno.get());
}

void DajFokus(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    // Polls, because the focus change arrives through the event loop.
    QTRY_VERIFY(w->hasFocus());
}

// The colour of the edit's background just inside its frame (the text is
// centred, so the left edge is free of it).
QColor KolorTla(QWidget* w) {
    // Samples x = 5 at mid-height. grab renders the widget as it now stands, so the colour follows
    // the current focus.
    return w->grab().toImage().pixelColor(5, w->height() / 2);
}

void Wklej(QWidget* w, const QString& tekst) {
    // Goes through the system clipboard and Ctrl+V, so the edit's own paste handling runs, which
    // setText would bypass.
    QGuiApplication::clipboard()->setText(tekst);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class TestMyIntEdit : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;

private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() { odpowiedzi.Zakoncz(); }

    void strzalki_data() {
        QTest::addColumn<QString>("edycja");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<QString>("wynik");

        const int gora = Qt::Key_Up;
        const int dol = Qt::Key_Down;
        QTest::newRow("rok pusty, Up: bieżący rok + 1") << "rok"
                                                        << "" << gora << "2025";
        QTest::newRow("rok pusty, Down: bieżący rok - 1") << "rok"
                                                          << "" << dol << "2023";
        QTest::newRow("rok 9999, Up: bez zmian") << "rok"
                                                 << "9999" << gora << "9999";
        QTest::newRow("rok 1000, Down: bez zmian") << "rok"
                                                   << "1000" << dol << "1000";
        QTest::newRow("rok 9998, Up") << "rok"
                                      << "9998" << gora << "9999";
        QTest::newRow("rok 1001, Down") << "rok"
                                        << "1001" << dol << "1000";
        QTest::newRow("rok 5 poniżej minimum, Up: minimum") << "rok"
                                                            << "5" << gora << "1000";
        QTest::newRow("rok 5 poniżej minimum, Down: bez zmian") << "rok"
                                                                << "5" << dol << "5";
        QTest::newRow("numer 0, Up: 1") << "numer"
                                        << "0" << gora << "1";
        QTest::newRow("numer 1, Down: bez zmian") << "numer"
                                                  << "1" << dol << "1";
        QTest::newRow("numer 999999, Up: bez zmian") << "numer"
                                                     << "999999" << gora << "999999";
        QTest::newRow("numer pusty, Up: bez roku nic") << "numer"
                                                       << "" << gora << "";
        QTest::newRow("numer pusty, Down: bez roku nic") << "numer"
                                                         << "" << dol << "";
        QTest::newRow("zakres 5000 ponad maksimum, Down: maksimum") << "zakres"
                                                                    << "5000" << dol << "100";
        QTest::newRow("zakres 5000 ponad maksimum, Up: bez zmian") << "zakres"
                                                                   << "5000" << gora << "5000";
        QTest::newRow("zakres 101, Down: 100") << "zakres"
                                               << "101" << dol << "100";
        QTest::newRow("bez granic 0, Down: -1") << "bezGranic"
                                                << "0" << dol << "-1";
        QTest::newRow("bez granic 99999, Up") << "bezGranic"
                                              << "99999" << gora << "100000";
    }

    // Types the start text, moves the cursor to 0, presses the arrow and checks the result. A
    // changed text must leave the cursor at its end, and moving it to 0 first makes that check
    // meaningful. For "rok 5", the 5 lies below 1000, so Up jumps to the minimum while Down leaves
    // it as it is.
    void strzalki() {
        QFETCH(QString, edycja);
        QFETCH(QString, tekst);
        QFETCH(int, klawisz);
        QFETCH(QString, wynik);

        OknoEdycji o;
        QVERIFY(Aktywuj(o));
        TMyIntEdit* e = o.Edycja(edycja);
        DajFokus(e);
        QTest::keyClicks(e, tekst);
        // Confirms that typing took the whole start text, so the arrow acts on the intended value.
        QCOMPARE(e->text(), tekst);
        e->setCursorPosition(0);
        QTest::keyClick(e, static_cast<Qt::Key>(klawisz));
        QCOMPARE(e->text(), wynik);
        // Only a changed text is required to put the cursor at its end.
        if (wynik != tekst) {
            QCOMPARE(e->cursorPosition(), wynik.size());
        }
    }

    // The arrows are the edit's own: they must not reach the window (where
    // they would move between controls or step a grid).
    void strzalkiNieDochodzaDoOkna() {
        OknoEdycji o;
        QVERIFY(Aktywuj(o));
        DajFokus(o.numer);
        QTest::keyClicks(o.numer, "7");
        // A hand-built event lets the test read isAccepted after delivery; an accepted key event
        // is not passed on to the parent. Up on "7" gives "8".
        QKeyEvent gora(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(o.numer, &gora);
        QVERIFY(gora.isAccepted());
        QCOMPARE(o.numer->text(), QStringLiteral("8"));
        QVERIFY(o.numer->hasFocus());
    }

    void pisanie_data() {
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<QString>("wynik");

        QTest::newRow("litera") << "a"
                                << "";
        QTest::newRow("minus") << "-"
                               << "";
        QTest::newRow("spacja") << " "
                                << "";
        QTest::newRow("plus i kropka") << "+.,"
                                       << "";
        QTest::newRow("polska litera") << "ą"
                                       << "";
        QTest::newRow("cyfry między innymi znakami") << "1a-2 3"
                                                     << "123";
        QTest::newRow("cyfry ponad długość") << "12345678"
                                             << "123456";
    }

    // Characters that are not digits are dropped one by one, and typing stops at the 6-digit
    // limit: "1a-2 3" gives "123" and "12345678" gives "123456".
    void pisanie() {
        QFETCH(QString, klawisze);
        QFETCH(QString, wynik);

        OknoEdycji o;
        QVERIFY(Aktywuj(o));
        DajFokus(o.numer);
        testy::Wpisz(o.numer, klawisze);
        QCOMPARE(o.numer->text(), wynik);
    }

    void backspaceUsuwaCyfre() {
        OknoEdycji o;
        QVERIFY(Aktywuj(o));
        DajFokus(o.rok);
        QTest::keyClicks(o.rok, "2024");
        // Backspace is not filtered like the non-digit keys: it removes the last digit.
        QTest::keyClick(o.rok, Qt::Key_Backspace);
        QCOMPARE(o.rok->text(), QStringLiteral("202"));
    }

    void wklejanie_data() {
        QTest::addColumn<QString>("edycja");
        QTest::addColumn<QString>("schowek");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("poprawna");
        QTest::addColumn<int>("wartosc");

        QTest::newRow("numer 0 poniżej minimum") << "numer"
                                                 << "0"
                                                 << "0" << false << -1;
        QTest::newRow("numer 000000") << "numer"
                                      << "000000"
                                      << "000000" << false << -1;
        QTest::newRow("numer 42") << "numer"
                                  << "42"
                                  << "42" << true << 42;
        QTest::newRow("numer z literą odrzucony") << "numer"
                                                  << "12a4"
                                                  << "" << false << -1;
        QTest::newRow("numer ujemny odrzucony") << "numer"
                                                << "-3"
                                                << "" << false << -1;
        QTest::newRow("numer ze spacją odrzucony") << "numer"
                                                   << " 12"
                                                   << "" << false << -1;
        QTest::newRow("rok 0999 poniżej minimum") << "rok"
                                                  << "0999"
                                                  << "0999" << false << -1;
        QTest::newRow("rok 999 poniżej minimum") << "rok"
                                                 << "999"
                                                 << "999" << false << -1;
        QTest::newRow("zakres 101 ponad maksimum") << "zakres"
                                                   << "101"
                                                   << "101" << false << -1;
        QTest::newRow("zakres 100") << "zakres"
                                    << "100"
                                    << "100" << true << 100;
    }

    // A paste is taken whole or not at all. Any letter, space or minus refuses it and leaves the
    // edit empty. Digits out of range, such as "0" in numer, are taken and fail only when the
    // value is read.
    void wklejanie() {
        QFETCH(QString, edycja);
        QFETCH(QString, schowek);
        QFETCH(QString, tekst);
        QFETCH(bool, poprawna);
        QFETCH(int, wartosc);

        OknoEdycji o;
        QVERIFY(Aktywuj(o));
        TMyIntEdit* e = o.Edycja(edycja);
        DajFokus(e);
        Wklej(e, schowek);
        QCOMPARE(e->text(), tekst);
        // 12345 is none of the expected outputs, so the comparison shows that PobierzWartosc wrote
        // -1 or the value.
        int odczytana = 12345;
        QCOMPARE(e->PobierzWartosc(odczytana), poprawna);
        QCOMPARE(odczytana, wartosc);
    }

    // Text put in by the program is not filtered, so the bounds are checked
    // when the value is read.
    void pobierzWartosc_data() {
        QTest::addColumn<QString>("edycja");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("poprawna");
        QTest::addColumn<int>("wartosc");

        QTest::newRow("numer 1") << "numer"
                                 << "1" << true << 1;
        QTest::newRow("numer 999999") << "numer"
                                      << "999999" << true << 999999;
        QTest::newRow("numer 0") << "numer"
                                 << "0" << false << -1;
        QTest::newRow("numer pusty") << "numer"
                                     << "" << false << -1;
        QTest::newRow("numer -5") << "numer"
                                  << "-5" << false << -1;
        QTest::newRow("numer z literą") << "numer"
                                        << "12a" << false << -1;
        QTest::newRow("numer ze spacją") << "numer"
                                         << "1 2" << false << -1;
        QTest::newRow("rok 1000") << "rok"
                                  << "1000" << true << 1000;
        QTest::newRow("rok 9999") << "rok"
                                  << "9999" << true << 9999;
        QTest::newRow("rok 999") << "rok"
                                 << "999" << false << -1;
        QTest::newRow("bez granic -5") << "bezGranic"
                                       << "-5" << true << -5;
        QTest::newRow("bez granic ponad 32 bity") << "bezGranic"
                                                  << "999999999999" << false << -1;
    }

    // No activation or focus is needed, because only setText and the read are used.
    void pobierzWartosc() {
        QFETCH(QString, edycja);
        QFETCH(QString, tekst);
        QFETCH(bool, poprawna);
        QFETCH(int, wartosc);

        OknoEdycji o;
        TMyIntEdit* e = o.Edycja(edycja);
        // setText cuts the text to the maximum length, so the limit is raised first. Otherwise the
        // 12-digit row would be cut to 6 digits, which fit in 32 bits and would be read.
        e->setMaxLength(32767);
        e->setText(tekst);
        int odczytana = 12345;
        QCOMPARE(e->PobierzWartosc(odczytana), poprawna);
        QCOMPARE(odczytana, wartosc);
    }

    void ustawWartosc_data() {
        QTest::addColumn<QString>("edycja");
        QTest::addColumn<int>("liczba");
        QTest::addColumn<QString>("wynik");

        QTest::newRow("numer 5") << "numer" << 5 << "5";
        QTest::newRow("numer 0 poza zakresem") << "numer" << 0 << "77";
        QTest::newRow("numer 1000000 poza zakresem") << "numer" << 1000000 << "77";
        QTest::newRow("rok 2024") << "rok" << 2024 << "2024";
        QTest::newRow("rok 999 poza zakresem") << "rok" << 999 << "77";
        QTest::newRow("bez granic -8") << "bezGranic" << -8 << "-8";
    }

    // UstawWartosc replaces the text only for a value within the edit's bounds, and then puts the
    // cursor at the end. An out-of-range value leaves the "77" set beforehand, as in numer 0 and
    // rok 999.
    void ustawWartosc() {
        QFETCH(QString, edycja);
        QFETCH(int, liczba);
        QFETCH(QString, wynik);

        OknoEdycji o;
        QVERIFY(Aktywuj(o));
        TMyIntEdit* e = o.Edycja(edycja);
        DajFokus(e);
        e->setText("77");
        e->setCursorPosition(0);
        e->UstawWartosc(liczba);
        QCOMPARE(e->text(), wynik);
        if (wynik != QStringLiteral("77")) {
            QCOMPARE(e->cursorPosition(), wynik.size());
        }
    }

    // Takes the unfocused colour from numer while inne has the focus. It then checks, as the focus
    // moves, that only the focused edit shows the focus colour.
    void kolorFokusu() {
        OknoEdycji o;
        QVERIFY(Aktywuj(o));
        const QColor fokus(196, 219, 244);
        DajFokus(o.inne);
        const QColor bezFokusu = KolorTla(o.numer);
        QVERIFY(bezFokusu != fokus);

        DajFokus(o.numer);
        QCOMPARE(KolorTla(o.numer), fokus);
        QCOMPARE(KolorTla(o.rok), bezFokusu);

        DajFokus(o.rok);
        QCOMPARE(KolorTla(o.numer), bezFokusu);
        QCOMPARE(KolorTla(o.rok), fokus);
    }

    // The owner sets OczekujeCzyszczenia before it moves the focus in (the main
    // window's F1): only an edit with CzyscPrzyWejsciu then empties itself.
    void czyszczeniePrzyWejsciu_data() {
        QTest::addColumn<QString>("edycja");
        QTest::addColumn<bool>("oczekuje");
        QTest::addColumn<QString>("tekstPoWejsciu");
        QTest::addColumn<bool>("oczekujePoWejsciu");

        QTest::newRow("numer z czyszczeniem") << "numer" << true << "" << false;
        QTest::newRow("numer bez czyszczenia") << "numer" << false << "123" << false;
        QTest::newRow("rok nie czyści") << "rok" << true << "123" << true;
    }

    void czyszczeniePrzyWejsciu() {
        QFETCH(QString, edycja);
        QFETCH(bool, oczekuje);
        QFETCH(QString, tekstPoWejsciu);
        QFETCH(bool, oczekujePoWejsciu);

        OknoEdycji o;
        QVERIFY(Aktywuj(o));
        TMyIntEdit* e = o.Edycja(edycja);
        // The focus starts elsewhere, so that DajFokus(e) produces the focus-in that acts on
        // OczekujeCzyszczenia.
        DajFokus(o.inne);
        e->setText("123");
        e->OczekujeCzyszczenia = oczekuje;
        DajFokus(e);
        QCOMPARE(e->text(), tekstPoWejsciu);
        QCOMPARE(e->OczekujeCzyszczenia, oczekujePoWejsciu);
        // The cursor ends at the text's end: 0 after clearing, 3 for a kept "123".
        QCOMPARE(e->cursorPosition(), tekstPoWejsciu.size());
    }

    // A clear asked for while the edit already has the focus is dropped when
    // the focus leaves, and the text stays.
    void wyjscieKasujeOczekiwanieCzyszczenia() {
        OknoEdycji o;
        QVERIFY(Aktywuj(o));
        DajFokus(o.numer);
        QTest::keyClicks(o.numer, "55");
        // The flag is set while the edit already holds the focus, so no focus-in follows to act on
        // it.
        o.numer->OczekujeCzyszczenia = true;
        DajFokus(o.inne);
        QVERIFY(!o.numer->OczekujeCzyszczenia);
        QCOMPARE(o.numer->text(), QStringLiteral("55"));
        DajFokus(o.numer);
        QCOMPARE(o.numer->text(), QStringLiteral("55"));
    }

    void podwojneKlikniecie_data() {
        QTest::addColumn<QString>("edycja");
        QTest::addColumn<QString>("wynik");

        QTest::newRow("numer czyści") << "numer"
                                      << "";
        QTest::newRow("rok zostaje") << "rok"
                                     << "2024";
    }

    void podwojneKlikniecie() {
        QFETCH(QString, edycja);
        QFETCH(QString, wynik);

        OknoEdycji o;
        QVERIFY(Aktywuj(o));
        TMyIntEdit* e = o.Edycja(edycja);
        e->setText("2024");
        // The double click alone decides the result: numer empties, while rok keeps "2024".
        QTest::mouseDClick(e, Qt::LeftButton);
        QCOMPARE(e->text(), wynik);
    }

    void brakMenuKontekstowego() {
        OknoEdycji o;
        QVERIFY(Aktywuj(o));
        DajFokus(o.numer);
        bool pokazano = false;
        // Should a menu open, close it so the test ends instead of waiting.
        QTimer zamykanie;
        // Polls every 20 ms. A menu that blocks in its own loop still runs events, so the timer
        // can record that the menu appeared and close it.
        QObject::connect(&zamykanie, &QTimer::timeout, [&pokazano] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                pokazano = true;
                menu->close();
            }
        });
        zamykanie.start(20);
        // Sent directly with the mouse reason at (5, 5), the event a right click there would
        // produce.
        QContextMenuEvent zdarzenie(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    o.numer->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(o.numer, &zdarzenie);
        // 50 ms gives the 20 ms timer about two chances to see a popup.
        QTest::qWait(50);
        QVERIFY(!pokazano);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }
};

KREDANA_TEST_QT(TestMyIntEdit);

#include "TestMyIntEdit.moc"
