#include "platform/Wysrodkowanie.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platforma {

namespace {

QPointer<QWidget> oknoGlowne;

int Srodek(int obszar, int okno) {
    return okno > obszar ? 0 : obszar / 2 - okno / 2;
}

QRect ObszarRoboczy(const QWidget* okno) {
    const QScreen* ekran = okno->screen() != nullptr ? okno->screen() : QGuiApplication::primaryScreen();
    return ekran != nullptr ? ekran->availableGeometry() : QRect();
}

// The frame the window manager gives the window: its own once it is on the
// screen, before that the frame of a window already shown (the window
// manager draws them alike), none without a window manager.
QMargins Ramka(const QWidget* okno) {
    if (okno->isVisible() && okno->windowHandle() != nullptr) {
        if (const QMargins m = okno->windowHandle()->frameMargins(); !m.isNull()) {
            return m;
        }
    }
    for (const QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->isVisible() && w != okno->windowHandle()) {
            if (const QMargins m = w->frameMargins(); !m.isNull()) {
                return m;
            }
        }
    }
    return {};
}

// Where a window's client area starts along one side so that its frame stays
// within the area (at the area's start where it is the larger).
int WObszarze(int poczatek, int obszarPoczatek, int obszarDlugosc, int dlugosc, int ramkaPrzed, int ramkaZa) {
    const int najmniej = obszarPoczatek + ramkaPrzed;
    const int najwiecej = obszarPoczatek + obszarDlugosc - ramkaZa - dlugosc;
    return najwiecej < najmniej ? najmniej : std::clamp(poczatek, najmniej, najwiecej);
}

void UmiescNaObszarze(QWidget* okno, const QMargins& ramka) {
    const QRect obszar = ObszarRoboczy(okno);
    if (obszar.isEmpty()) {
        return;
    }
    const int szer = okno->width() + ramka.left() + ramka.right();
    const int wys = okno->height() + ramka.top() + ramka.bottom();
    // The position of a window's frame, which the window manager keeps.
    okno->move(obszar.left() + Srodek(obszar.width(), szer), obszar.top() + Srodek(obszar.height(), wys));
}

// Places the window again when its frame turns out other than the one it
// was centred with: the window manager tells it only after the window is
// mapped, and then moves the client area by it.
class TPoprawkaRamki : public QObject {
public:
    TPoprawkaRamki(QWidget* okno, QMargins ramka) : QObject(okno), okno(okno), ramka(ramka) {}
    void Zalozona(QMargins r) { ramka = r; }

    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (obiekt == okno && zdarzenie->type() == QEvent::Move && okno->isVisible() &&
            okno->windowHandle() != nullptr) {
            const QMargins prawdziwa = okno->windowHandle()->frameMargins();
            if (!prawdziwa.isNull() && prawdziwa != ramka) {
                ramka = prawdziwa;
                UmiescNaObszarze(okno, ramka);
            }
        }
        return false;
    }

private:
    QWidget* okno;
    QMargins ramka;
};

} // namespace

void UstawOknoGlowne(QWidget* okno) {
    oknoGlowne = okno;
}

void WysrodkujNaObszarzeRoboczym(QWidget* okno) {
    const QMargins ramka = Ramka(okno);
    UmiescNaObszarze(okno, ramka);
    for (QObject* dziecko : okno->children()) {
        if (auto* poprawka = dynamic_cast<TPoprawkaRamki*>(dziecko)) {
            poprawka->Zalozona(ramka);
            return;
        }
    }
    okno->installEventFilter(new TPoprawkaRamki(okno, ramka));
}

void WysrodkujNaOknieGlownym(QWidget* okno) {
    const QWidget* cel = oknoGlowne.data();
    if (cel == nullptr || cel == okno || !cel->isVisible()) {
        WysrodkujNaObszarzeRoboczym(okno);
        return;
    }
    const QRect srodek = cel->geometry();
    const QRect obszar = ObszarRoboczy(cel);
    const QMargins ramka = Ramka(okno);
    int lewo = srodek.left() + (srodek.width() - okno->width()) / 2;
    int gora = srodek.top() + (srodek.height() - okno->height()) / 2;
    if (!obszar.isEmpty()) {
        lewo = WObszarze(lewo, obszar.left(), obszar.width(), okno->width(), ramka.left(), ramka.right());
        gora = WObszarze(gora, obszar.top(), obszar.height(), okno->height(), ramka.top(), ramka.bottom());
    }
    // The client area's own position: the window manager keeps it, and puts
    // the frame around it.
    okno->setGeometry(lewo, gora, okno->width(), okno->height());
}

} // namespace platforma
