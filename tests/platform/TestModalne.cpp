/*
 * Tests nested modal windows. PokazModalnie runs a TForma modally, handlers queued with
 * OczekujOkna each take, in turn, the next window that opens and drive it with keys, and
 * UstawPoObsludzeOkna sets a callback that runs after each handler. TOknoZagniezdzone opens a
 * deeper copy of itself on F5 and ends with its level on its ESC button. This lets the tests check
 * the order of handlers, the count of open modal windows, and that ZakonczProgram unwinds every
 * open window. cleanup clears queued handlers and the program-end state so that each test starts
 * from nothing.
 */
#include "platform/Forma.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/StrazOkna.h"
#include "tests/support/TestyQt.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace platforma;

namespace {

// A window whose F5 opens a nested window of the same kind.
class TOknoZagniezdzone : public TForma {
public:
    explicit TOknoZagniezdzone(int glebokosc) : poziom(glebokosc) {
        auto* otworz = new QPushButton("[F5] Otwórz", this);
        auto* zamknij = new QPushButton("[ESC] Zamknij", this);
        zamknij->move(0, 40);
        // The nested window lives on this lambda's stack, so PokazModalnie blocks here until it
        // closes, and poPowrocie records that control came back afterwards.
        connect(otworz, &QPushButton::clicked, this, [this] {
            TOknoZagniezdzone wewnetrzne(poziom + 1);
            wynikWewnetrznego = PokazModalnie(&wewnetrzne);
            poPowrocie = true;
        });
        // The level passed to Zakoncz is what the tests read back through Wynik(), while
        // PokazModalnie itself reports Accepted.
        connect(zamknij, &QPushButton::clicked, this, [this] { Zakoncz(poziom); });
    }
    int poziom;
    int wynikWewnetrznego = -1;
    bool poPowrocie = false;
};

void Klawisz(QDialog* okno, Qt::Key klawisz) {
    // Activating the window and waiting for it first makes the key go to an active window. A
    // failed wait returns only from this helper, not from the calling handler.
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno));
    QTest::keyClick(okno, klawisz);
}

} // namespace

class TestModalne : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        WyczyscOczekiwaneOkna();
        ZresetujZakonczenie();
        UstawObslugeZakonczenia({});
        testy::ZamykajOknaPoBledzie();
    }

    void sciezkaPrzezZagniezdzoneOkna() {
        TOknoZagniezdzone zewnetrzne(1);
        QStringList kolejnosc;
        OczekujOkna([&](QDialog* okno) {
            kolejnosc << "1";
            Klawisz(okno, Qt::Key_F5); // opens level 2; returns when it closes
            kolejnosc << "1 po";
            Klawisz(okno, Qt::Key_Escape);
        });
        OczekujOkna([&](QDialog* okno) {
            kolejnosc << "2";
            // Both windows count as open while the inner window's handler runs.
            QCOMPARE(IloscOtwartychModalnych(), 2);
            Klawisz(okno, Qt::Key_Escape);
        });
        // The queued handlers fire inside this call as each window opens.
        const int wynik = PokazModalnie(&zewnetrzne);
        QCOMPARE(wynik, int(QDialog::Accepted));
        QCOMPARE(zewnetrzne.Wynik(), 1);
        QCOMPARE(zewnetrzne.wynikWewnetrznego, int(QDialog::Accepted));
        // The outer handler is suspended inside its F5 press while the inner window's handler
        // runs, so "2" falls between "1" and "1 po".
        QCOMPARE(kolejnosc, QStringList({"1", "2", "1 po"}));
        QCOMPARE(IloscOtwartychModalnych(), 0);
    }

    // What follows a handler gets the handler's own window, not the nested
    // one it opened in between, and while that window is still in its loop.
    void poObsludzeWlasneOknoJeszczeWPetli() {
        TOknoZagniezdzone zewnetrzne(1);
        QStringList kolejnosc;
        UstawPoObsludzeOkna([&](QDialog* okno) {
            kolejnosc << QString("po %1, otwarte %2")
                             .arg(static_cast<TOknoZagniezdzone*>(okno)->poziom)
                             .arg(IloscOtwartychModalnych());
        });
        OczekujOkna([&](QDialog* okno) {
            Klawisz(okno, Qt::Key_F5);
            kolejnosc << "1";
            Klawisz(okno, Qt::Key_Escape);
        });
        OczekujOkna([&](QDialog* okno) {
            kolejnosc << "2";
            Klawisz(okno, Qt::Key_Escape);
        });
        PokazModalnie(&zewnetrzne);
        // Each after-handler call gets the window whose handler just finished, and that window
        // still counts as open: level 2 with two open, then level 1 with one.
        QCOMPARE(kolejnosc, QStringList({"2", "po 2, otwarte 2", "1", "po 1, otwarte 1"}));
    }

    void oknoZRodzicemDostajeKlawisze() {
        QWidget glowne;
        glowne.resize(400, 300);
        glowne.show();
        glowne.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&glowne));
        TOknoZagniezdzone dziecko(1);
        // Passing the window's own flags keeps it a dialog over glowne instead of turning it into
        // an embedded child widget.
        dziecko.setParent(&glowne, dziecko.windowFlags());
        OczekujOkna([&](QDialog* okno) {
            QVERIFY(QTest::qWaitForWindowActive(okno));
            QCOMPARE(QApplication::activeWindow(), okno);
            QTest::keyClick(okno, Qt::Key_Escape);
        });
        QCOMPARE(PokazModalnie(&dziecko), int(QDialog::Accepted));
    }

    void zakonczenieProgramuZamykaWszystkieOkna() {
        int kod = -1;
        UstawObslugeZakonczenia([&](int k) { kod = k; });
        TOknoZagniezdzone zewnetrzne(1);
        OczekujOkna([&](QDialog* okno) { Klawisz(okno, Qt::Key_F5); });
        // The second handler ends the program from inside the nested window, and no handler
        // presses Escape, so closing both windows is left to ZakonczProgram.
        OczekujOkna([&](QDialog*) { ZakonczProgram(3); });
        PokazModalnie(&zewnetrzne);
        QCOMPARE(kod, 3);
        QVERIFY(CzyProgramKonczy());
        // The outer window's F5 lambda still resumed after the inner window was torn down.
        QVERIFY(zewnetrzne.poPowrocie);
        QCOMPARE(IloscOtwartychModalnych(), 0);
        // After the end no window and no box is shown any more.
        TOknoZagniezdzone kolejne(1);
        // Once the program is ending, PokazModalnie shows nothing and returns Rejected.
        QCOMPARE(PokazModalnie(&kolejne), int(QDialog::Rejected));
    }
};

KREDANA_TEST_QT(TestModalne);
#include "TestModalne.moc"
