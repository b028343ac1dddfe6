/*
 * Disables a prompt's log-in button while the password owner's wait lasts, asking the owner
 * function each time because the owner can change. A single-shot timer re-runs Odswiez when the
 * wait should end, and Bledne records a failure and re-arms it.
 */
#include "core/ui/OczekiwanieHasla.h"

#include <QAbstractButton>

namespace kredana {

TOczekiwanieHasla::TOczekiwanieHasla(QAbstractButton* przycisk, std::function<TWlascicielHasla()> wlasciciel)
    : QObject(przycisk), przycisk(przycisk), wlasciciel(std::move(wlasciciel)) {
    // The object is parented to the button, so it is destroyed together with the button.
    zegar.setSingleShot(true);
    connect(&zegar, &QTimer::timeout, this, &TOczekiwanieHasla::Odswiez);
    Odswiez();
}

bool TOczekiwanieHasla::CzyCzeka() const {
    return PozostaleOczekiwanieHasla(wlasciciel()) > 0;
}

void TOczekiwanieHasla::Bledne() {
    ZapiszBledneHaslo(wlasciciel());
    Odswiez();
}

void TOczekiwanieHasla::Poprawne() {
    ZapiszPoprawneHaslo(wlasciciel());
}

void TOczekiwanieHasla::Odswiez() {
    const int ms = PozostaleOczekiwanieHasla(wlasciciel());
    przycisk->setEnabled(ms <= 0);
    // The timer is re-armed with the remaining milliseconds, and Odswiez checks again when it
    // fires.
    if (ms > 0) {
        zegar.start(ms);
    } else {
        zegar.stop();
    }
}

} // namespace kredana
