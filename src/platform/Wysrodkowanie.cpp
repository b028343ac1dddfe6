#include "platform/Wysrodkowanie.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platforma {

namespace {

int Srodek(int obszar, int okno) {
    return okno > obszar ? 0 : obszar / 2 - okno / 2;
}

} // namespace

void WysrodkujNaObszarzeRoboczym(QWidget* okno) {
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        const QRect obszar = ekran->availableGeometry();
        okno->move(obszar.left() + Srodek(obszar.width(), okno->width()),
                   obszar.top() + Srodek(obszar.height(), okno->height()));
    }
}

} // namespace platforma
