/*
 * Wraps one Qt Test function in its own answer script, and afterwards puts back whether a script
 * was on before.
 */
#include "tests/support/SkryptTestu.h"

#include "platform/Komunikaty.h"

#include <QTest>

namespace testy {

namespace skrypt = platforma::skrypt;

void TSkryptTestu::Rozpocznij() {
    wlaczonyPrzed = skrypt::CzyWlaczony();
    skrypt::Wylacz();
    skrypt::Wlacz();
}

void TSkryptTestu::Zakoncz() {
    // Errors and the unused-answer count are read before Wylacz ends the script they belong to.
    QStringList bledy = skrypt::Bledy();
    if (skrypt::IloscPozostalych() > 0) {
        bledy << QStringLiteral("nieużyte odpowiedzi: %1").arg(skrypt::IloscPozostalych());
    }
    skrypt::Wylacz();
    if (wlaczonyPrzed) {
        skrypt::Wlacz();
    }
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join('\n')));
}

} // namespace testy
