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
// cleanup(), and has no public hook for it, so the queue is tied to the test
// function and data row it was filled in instead: the platform empties it
// whenever it is used under another one. Every reading, taking and adding goes
// through that check, so to the next function the queue is exactly as empty as
// if it had been cleared after the last one, whatever that one's cleanup() did
// or did not do. Function names are identifiers, so "/" cannot make two keys
// alike. The one run not told apart is a function run again straight after
// itself with no other use of the queue between (named twice in a row on the
// command line).
void OprozniajKolejkePoFunkcjiTestu() {
    platforma::UstawZakresOczekiwania(
        [] { return QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag()); });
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
