/*
 * Builds the fixed-size frame shared by the interest table's one-edit dialogs and routes that
 * edit's focus, key and wheel events to virtual hooks. A subclass creates its QLineEdit, hands it
 * over with UstawPole before Wczytaj runs (Wczytaj dereferences it), and implements Zatwierdz. The
 * Enter button calls Zatwierdz and the Esc button calls Zakoncz(0). The hooks for entering,
 * leaving, keys and the wheel do nothing by default.
 */
#include "events/ui/OknoOprocentowania.h"

#include "core/Wersja.h"
#include "core/ui/WygladPol.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>

namespace kredana {

TOknoOprocentowania::TOknoOprocentowania(QWidget* rodzic, const char* nazwa, const char* tytul,
                                         const char* ramka)
    : TForma(rodzic) {
    setObjectName(nazwa);
    // The program's version string is appended to the given title as it stands.
    setWindowTitle(QString::fromUtf8(tytul) + kWersjaProgramu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma", 8));
    // Pixel geometry: the 401-wide group box starts at x 8 inside the 417-wide dialog, which
    // leaves 8 px on each side; the two 197-wide buttons sit at 8 and 212 along the same margins.
    setFixedSize(417, 153);
    GroupBox = new QGroupBox(QString::fromUtf8(ramka), this);
    QFont gruba = font();
    gruba.setBold(true);
    GroupBox->setFont(gruba);
    GroupBox->setGeometry(8, 4, 401, 106);
    SpeedButtonZatwierdz = new QPushButton(QString::fromUtf8("[ENTER]  Zatwierdź"), this);
    SpeedButtonZatwierdz->setObjectName("SpeedButtonZatwierdz");
    SpeedButtonZatwierdz->setGeometry(8, 118, 197, 27);
    SpeedButtonPowrot = new QPushButton(QString::fromUtf8("[ESC] Powrót"), this);
    SpeedButtonPowrot->setObjectName("SpeedButtonPowrot");
    SpeedButtonPowrot->setGeometry(212, 118, 197, 27);
    // The buttons never take focus, so the keyboard focus stays on the edit, where the filter
    // below watches it.
    for (QPushButton* p : {SpeedButtonZatwierdz, SpeedButtonPowrot}) {
        p->setFocusPolicy(Qt::NoFocus);
    }
    connect(SpeedButtonZatwierdz, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    // Esc ends the dialog with 0 and never calls Zatwierdz.
    connect(SpeedButtonPowrot, &QPushButton::clicked, this, [this] { Zakoncz(0); });
}

// The dialog itself filters the edit's events, so each focus change, key press and wheel turn on
// the edit passes through eventFilter below. pole stays null until this method is called.
void TOknoOprocentowania::UstawPole(QLineEdit* p) {
    pole = p;
    QFont gruba = font();
    gruba.setBold(true);
    pole->setFont(gruba);
    pole->setContextMenuPolicy(Qt::NoContextMenu);
    pole->installEventFilter(this);
}

void TOknoOprocentowania::Wczytaj() {
    // WejsciePola is also called directly, so the subclass's entry step runs at load whether or
    // not a FocusIn reaches the filter.
    pole->setFocus();
    WejsciePola();
}

bool TOknoOprocentowania::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // Events of any other watched object go to the base filter untouched.
    if (obiekt != pole) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    switch (zdarzenie->type()) {
    case QEvent::FocusIn:
        KolorPola(pole, true);
        WejsciePola();
        break;
    case QEvent::FocusOut:
        KolorPola(pole, false);
        WyjsciePola();
        break;
    case QEvent::KeyPress:
        // A true from KlawiszPola consumes the key, so the edit never receives it; false lets the
        // edit handle it as usual.
        if (KlawiszPola(static_cast<QKeyEvent*>(zdarzenie)->key())) {
            return true;
        }
        break;
    case QEvent::Wheel:
        // The wheel counts only while the edit has the focus; the vertical angle delta is positive
        // when the wheel turns away from the user.
        if (pole->hasFocus() && KolkoPola(static_cast<QWheelEvent*>(zdarzenie)->angleDelta().y())) {
            return true;
        }
        break;
    default:
        break;
    }
    // Focus events always continue to the base filter after the colour and the hook, so the edit's
    // own focus handling still runs.
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
