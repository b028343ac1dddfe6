/*
 * Checks keyboard shortcuts taken from bracketed captions. KlawiszeZOpisu turns a prefix such as
 * "[CTRL + F3]" into key sequences, compared in portable text form. Shown TForma windows then
 * check several behaviours. A key clicks an enabled button with the matching caption, Escape
 * closes the window with that button's result, and Wczytaj runs once across showings. A key the
 * window binds itself beats a button with the same caption. The last slot checks how a window's
 * binding and a focused QLineEdit share a chord.
 */
#include "platform/Forma.h"
#include "platform/Klawisze.h"
#include "tests/support/TestyQt.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

using platforma::KlawiszeZOpisu;

namespace {

// Its three captioned buttons count clicks and Wczytaj counts loads; the print button starts
// disabled so its key can be checked both disabled and enabled.
class TOknoProby : public platforma::TForma {
public:
    TOknoProby() {
        zapis = new QPushButton("[F2] Zapis", this);
        wydruk = new QPushButton("[CTRL + F3] Wydruk", this);
        zamknij = new QPushButton("[ESC] Zamknij", this);
        wydruk->move(0, 40);
        zamknij->move(0, 80);
        wydruk->setEnabled(false);
        connect(zapis, &QPushButton::clicked, this, [this] { ++zapisy; });
        connect(wydruk, &QPushButton::clicked, this, [this] { ++wydruki; });
        // Escape reaches this button through its "[ESC]" caption, and Zakoncz(5) is what the test
        // later reads back from Wynik.
        connect(zamknij, &QPushButton::clicked, this, [this] { Zakoncz(5); });
    }
    int zapisy = 0;
    int wydruki = 0;
    int wczytania = 0;
    QPushButton* zapis;
    QPushButton* wydruk;
    QPushButton* zamknij;

protected:
    // Counting calls lets the test see whether showing the window again loads it again.
    void Wczytaj() override { ++wczytania; }
};

} // namespace

class TestKlawisze : public QObject {
    Q_OBJECT
private slots:
    void opisy_data() {
        QTest::addColumn<QString>("opis");
        QTest::addColumn<QString>("klawisze");
        QTest::newRow("F2") << "[F2] Zapis"
                            << "F2";
        QTest::newRow("ESC") << "[ESC] Zamknij"
                             << "Esc";
        QTest::newRow("Esc") << "[Esc] Anuluj"
                             << "Esc";
        QTest::newRow("CTRL F3") << "[CTRL + F3] Zapis i wydruk"
                                 << "Ctrl+F3";
        QTest::newRow("CTRL ALT H") << "[CTRL + ALT + H]"
                                    << "Ctrl+Alt+H";
        // Enter yields two sequences, Return and the keypad Enter, which the test joins with '|'.
        QTest::newRow("ENTER") << "[ENTER] Wybierz"
                               << "Return|Enter";
        QTest::newRow("CTRL ENTER") << "[CTRL + ENTER] Zatwierdź"
                                    << "Ctrl+Return|Ctrl+Enter";
        QTest::newRow("DEL") << "[DEL] Usuń"
                             << "Del";
        QTest::newRow("INSERT") << "[INSERT] Dodaj"
                                << "Ins";
        QTest::newRow("lewo") << "[<-]"
                              << "Left";
        QTest::newRow("prawo") << "[->]"
                               << "Right";
        QTest::newRow("F12") << "[F12] Ustawienia"
                             << "F12";
        QTest::newRow("bez klawisza") << "Zapis"
                                      << "";
        // A doubled bracket as in "[[B]]" gives no key, as does an unknown name such as "[XYZ]".
        QTest::newRow("znacznik wydruku") << "[[B]] tekst"
                                          << "";
        QTest::newRow("nieznany") << "[XYZ] Coś"
                                  << "";
    }
    void opisy() {
        QFETCH(QString, opis);
        QFETCH(QString, klawisze);
        QStringList wynik;
        // PortableText gives locale-independent names such as "Ctrl+F3", so the expected strings
        // do not depend on the system language.
        for (const auto& k : KlawiszeZOpisu(opis)) {
            wynik << k.toString(QKeySequence::PortableText);
        }
        QCOMPARE(wynik.join('|'), klawisze);
    }

    void klawiszeNaciskajaPrzyciskiAWczytajRaz() {
        TOknoProby okno;
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        // QTRY_COMPARE keeps processing events until the count reaches 1, so the check holds
        // whether Wczytaj ran during show or from a later queued event.
        QTRY_COMPARE(okno.wczytania, 1);
        QTest::keyClick(&okno, Qt::Key_F2);
        QCOMPARE(okno.zapisy, 1);
        // A disabled button's key does nothing.
        QTest::keyClick(&okno, Qt::Key_F3, Qt::ControlModifier);
        QCOMPARE(okno.wydruki, 0);
        okno.wydruk->setEnabled(true);
        QTest::keyClick(&okno, Qt::Key_F3, Qt::ControlModifier);
        QCOMPARE(okno.wydruki, 1);
        // Enter presses no button by default.
        QTest::keyClick(&okno, Qt::Key_Return);
        QCOMPARE(okno.zapisy, 1);
        QTest::keyClick(&okno, Qt::Key_Escape);
        // Escape clicked the "[ESC]" button, whose Zakoncz(5) hid the window and stored 5 as its
        // result.
        QVERIFY(!okno.isVisible());
        QCOMPARE(okno.Wynik(), 5);
        // Showing again and waiting 20 ms lets any second load run; the count staying at 1 shows
        // Wczytaj runs only on the first showing.
        okno.show();
        QTest::qWait(20);
        QCOMPARE(okno.wczytania, 1);
    }

    void klawiszOknaWygrywaZPodpisemPrzycisku() {
        platforma::TForma okno;
        auto* anuluj = new QPushButton("[ESC] Anuluj", &okno);
        int przycisk = 0;
        int okna = 0;
        connect(anuluj, &QPushButton::clicked, &okno, [&] { ++przycisk; });
        // The window's binding and the "[ESC]" caption claim the same key; only the window's
        // handler may run, and the button's count must stay 0.
        okno.DodajKlawisz("[ESC]", [&] { ++okna; });
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QTest::keyClick(&okno, Qt::Key_Escape);
        QCOMPARE(okna, 1);
        QCOMPARE(przycisk, 0);
    }

    // A focused line edit claims some chords for its own editing (Ctrl+A on
    // every platform; Ctrl+U, Ctrl+K, Ctrl+D ... under X11). A chord the
    // window binds reaches the window's action all the same, in a form and in
    // a main window alike; a chord the window does not bind, and a plain key
    // even where the window binds it, stay with the edit.
    void klawiszOknaWygrywaZEdytem() {
        platforma::TForma forma;
        QMainWindow glowne;
        glowne.setCentralWidget(new QLineEdit(&glowne));
        new QLineEdit(&forma);
        struct Przypadek {
            QWidget* okno;
            const char* opis; // the window's binding; nullptr: none
            Qt::Key klawisz;
            Qt::KeyboardModifiers modyfikatory;
            int akcje;
            const char* tekst;
            const char* zaznaczenie;
        };
        // Each row gives the window, its binding, the key, the expected action count, and the text
        // and selection after the key. The edit holds "abc" with the caret at 1, so a Delete that
        // stays with the edit gives "ac".
        const Przypadek przypadki[] = {
            {&forma, "[CTRL + A]", Qt::Key_A, Qt::ControlModifier, 1, "abc", ""},
            {&glowne, "[CTRL + A]", Qt::Key_A, Qt::ControlModifier, 1, "abc", ""},
            {&forma, nullptr, Qt::Key_A, Qt::ControlModifier, 0, "abc", "abc"},
            {&glowne, nullptr, Qt::Key_A, Qt::ControlModifier, 0, "abc", "abc"},
            {&forma, "[DEL]", Qt::Key_Delete, Qt::NoModifier, 0, "ac", ""},
            {&glowne, "[DEL]", Qt::Key_Delete, Qt::NoModifier, 0, "ac", ""},
        };
        for (const auto& p : przypadki) {
            auto* edit = p.okno->findChild<QLineEdit*>();
            int akcje = 0;
            // The same two windows serve every row, so the previous row's binding, their first
            // action, is removed and deleted to leave each row only its own.
            QAction* poprzednia = p.okno->actions().value(0);
            if (poprzednia != nullptr) {
                p.okno->removeAction(poprzednia);
                delete poprzednia;
            }
            if (p.opis != nullptr) {
                platforma::DodajKlawisz(p.okno, p.opis, [&akcje] { ++akcje; });
            }
            p.okno->show();
            p.okno->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(p.okno));
            edit->setFocus();
            edit->setText("abc");
            edit->setCursorPosition(1);
            // A bound Ctrl+A runs the action and selects nothing; an unbound one selects "abc".
            // Delete bound as "[DEL]" still edits, with no action run.
            QTest::keyClick(edit, p.klawisz, p.modyfikatory);
            QCOMPARE(akcje, p.akcje);
            QCOMPARE(edit->text(), QString(p.tekst));
            QCOMPARE(edit->selectedText(), QString(p.zaznaczenie));
            // Hiding lets the other window become the active one for the next row.
            p.okno->hide();
        }
    }
};

KREDANA_TEST_QT(TestKlawisze);
#include "TestKlawisze.moc"
