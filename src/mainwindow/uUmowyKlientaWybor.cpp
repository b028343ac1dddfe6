/*
 * Builds a small modal choice of which of a client's contracts to list, and
 * WybierzZakresUmowKlienta runs it and returns the choice. Each of the three scope buttons stores
 * its scope in WybranyZakres and closes with result 1; Anuluj closes with 0 and leaves Brak, the
 * value the caller reads as nothing chosen.
 */
#include "mainwindow/uUmowyKlientaWybor.h"

#include "core/Wersja.h"
#include "platform/Modalne.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace kredana {

TUmowyKlientaWyborForm::TUmowyKlientaWyborForm(QWidget* rodzic) : platforma::TForma(rodzic) {
    setObjectName("UmowyKlientaWyborForm");
    setWindowTitle(QString::fromUtf8("Kredana - Umowy klienta v") + kWersjaProgramu);
    setFont(QFont("Tahoma", 8));
    // The group box takes a bold copy of the form's font, and the buttons, children of the group,
    // inherit that bold.
    QFont gruba = font();
    gruba.setBold(true);
    auto* grupa = new QGroupBox("  Umowy klienta  ", this);
    grupa->setFont(gruba);
    grupa->setGeometry(8, 4, 633, 69);
    auto* uklad = new QHBoxLayout(grupa);
    // Each button is made inside the group and added left to right in call order; NoFocus keeps
    // them out of the keyboard focus.
    auto przycisk = [&](const char* nazwa, const QString& opis) {
        auto* p = new QPushButton(opis, grupa);
        p->setObjectName(nazwa);
        p->setFocusPolicy(Qt::NoFocus);
        p->setMinimumHeight(31);
        uklad->addWidget(p);
        return p;
    };
    SpeedButtonWszystkie = przycisk("SpeedButtonWszystkie", "[ENTER]  Wszystkie");
    SpeedButtonOtwarte = przycisk("SpeedButtonOtwarte", "[CTRL + O]  Otwarte");
    SpeedButtonZamkniete = przycisk("SpeedButtonZamkniete", QString::fromUtf8("[CTRL + Z]  Zamknięte"));
    SpeedButtonAnuluj = przycisk("SpeedButtonAnuluj", "[ESC] Anuluj");
    // The fixed size leaves an 8-pixel margin around the group: 8 + 633 + 8 = 649 wide, 4 + 69 + 8
    // = 81 high.
    setFixedSize(649, 81);
    connect(SpeedButtonWszystkie, &QPushButton::clicked, this,
            [this] { Wybierz(TZakresUmowKlienta::Wszystkie); });
    connect(SpeedButtonOtwarte, &QPushButton::clicked, this,
            [this] { Wybierz(TZakresUmowKlienta::Otwarte); });
    connect(SpeedButtonZamkniete, &QPushButton::clicked, this,
            [this] { Wybierz(TZakresUmowKlienta::Zamkniete); });
    connect(SpeedButtonAnuluj, &QPushButton::clicked, this, [this] { Zakoncz(0); });
}

void TUmowyKlientaWyborForm::Wybierz(TZakresUmowKlienta zakres) {
    // The scope is stored before Zakoncz closes the window, so it is there when the caller reads
    // it.
    WybranyZakres = zakres;
    Zakoncz(1);
}

TZakresUmowKlienta WybierzZakresUmowKlienta(QWidget* rodzic) {
    // The window lives on the stack: the choice is read from it after PokazModalnie returns and
    // before it is destroyed.
    TUmowyKlientaWyborForm okno(rodzic);
    platforma::PokazModalnie(&okno);
    return okno.WybranyZakres;
}

} // namespace kredana
