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
