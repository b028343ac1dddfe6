/*
 * Keeps the registry that KREDANA_TEST_QT fills from static objects, and prepares the QApplication
 * of a Qt Test main.
 */
#include "tests/support/TestyQt.h"

#include "core/ui/TlumaczenieQt.h"
#include "platform/Komunikaty.h"
#include "platform/Styl.h"
#include "tests/support/StrazOkna.h"

#include <QApplication>

namespace testy {

std::vector<std::pair<const char*, FabrykaTestu>>& RejestrTestowQt() {
    // A function-local static is built on first use, so registrations from other files' static
    // initializers find it ready whatever their order.
    static std::vector<std::pair<const char*, FabrykaTestu>> rejestr;
    return rejestr;
}

RejestracjaTestuQt::RejestracjaTestuQt(const char* nazwa, FabrykaTestu fabryka) {
    RejestrTestowQt().emplace_back(nazwa, std::move(fabryka));
}

void PrzygotujAplikacje(QApplication& aplikacja) {
    platforma::UstawStylAplikacji(aplikacja);
    kredana::UstawPolskiQt(aplikacja);
    platforma::skrypt::Wlacz();
    ZamykajOknaPoBledzie();
    OprozniajKolejkePoFunkcjiTestu();
}

} // namespace testy
