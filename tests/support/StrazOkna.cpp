#include "tests/support/StrazOkna.h"

#include "platform/Modalne.h"

#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace testy {

namespace {

// Closed once the handler has returned into the window's own loop, which the
// closing then ends.
void ZamknijPoPowrocie(QDialog* okno) {
    QTimer::singleShot(0, okno, [okno] { okno->done(QDialog::Rejected); });
}

} // namespace

void ZamykajOknaPoBledzie() {
    platforma::UstawPoObsludzeOkna([](QDialog* okno) {
        if (QTest::currentTestFailed() && okno->isVisible()) {
            ZamknijPoPowrocie(okno);
        }
    });
}

// Qt Test runs no code of ours between test functions but each class's own
// cleanup(), and has no public hook for it, so the queue is tied to the
// stretch of the run it was filled in instead: the test function ("F") and,
// within one of its data rows, the function and the row ("F/row"). The
// platform empties the queue whenever it is used in another stretch, except
// that a row goes on from its function. So:
// - no test function or data row finds a handler that an earlier one left,
//   whatever that one's cleanup() did or did not do;
// - handlers queued in a function's _data() are there for its first row, and
//   what that row leaves of them is dropped before the next row;
// - handlers queued in init() or cleanup() belong to the row they run for;
// - initTestCase() and cleanupTestCase() are stretches of their own: a
//   handler queued there drives only a window opened there, and one queued in
//   the last test function for a window that cleanupTestCase() opens is
//   dropped.
// Function names are identifiers, so "/" cannot make two keys alike. The one
// run not told apart is a function run again straight after itself with no
// other use of the queue between (named twice in a row on the command line).
void OprozniajKolejkePoFunkcjiTestu() {
    platforma::UstawZakresOczekiwania([] {
        QByteArray zakres(QTest::currentTestFunction());
        if (const char* wiersz = QTest::currentDataTag()) {
            zakres += '/' + QByteArray(wiersz);
        }
        return zakres;
    });
}

TStrazOkna ZamknijNaKoniec(QDialog* okno) {
    return TStrazOkna([okno = QPointer<QDialog>(okno)] {
        if (okno && okno->isVisible()) {
            ZamknijPoPowrocie(okno);
        }
    });
}

TStrazOkna WymagajZamkniecia(QDialog* okno, const char* nazwa) {
    return TStrazOkna([okno = QPointer<QDialog>(okno), nazwa] {
        if (okno && okno->isVisible()) {
            okno->done(QDialog::Rejected);
            if (!QTest::currentTestFailed()) {
                const QByteArray komunikat = QByteArray(nazwa) + " stayed open";
                QFAIL(komunikat.constData());
            }
        }
    });
}

} // namespace testy
