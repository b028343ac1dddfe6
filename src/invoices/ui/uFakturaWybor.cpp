/*
 * Builds two small choice dialogs the same way: one picks between a new invoice and adding to an
 * existing one, the other picks which printed copies to make. Each choice button calls Wybierz
 * with a code, and Wybierz stores the code and closes with result 1. Cancel closes with 0 and
 * stores nothing. WybierzKopieFaktury shows the print dialog modally and returns its code.
 */
#include "invoices/ui/uFakturaWybor.h"

#include "core/Wersja.h"
#include "platform/Modalne.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace kredana {

namespace {

// The shape both choices share: a titled group of buttons, one under another,
// each bound to the key its caption names.
QPushButton* DodajPrzycisk(QGroupBox* grupa, const char* nazwa, const char* opis) {
    auto* p = new QPushButton(opis, grupa);
    p->setObjectName(nazwa);
    p->setFocusPolicy(Qt::NoFocus);
    p->setMinimumSize(300, 31);
    // This relies on UtworzGrupe having given the group its vertical layout first.
    grupa->layout()->addWidget(p);
    return p;
}

// The window gets the given title followed by the program version. SetFixedSize makes the window
// take the size its buttons need.
QGroupBox* UtworzGrupe(platforma::TForma* okno, const char* nazwa, const QString& tytul,
                       const char* grupaTekst) {
    okno->setObjectName(nazwa);
    okno->setWindowTitle(tytul + kWersjaProgramu);
    okno->setFont(QFont("Tahoma", 8));
    QFont gruba = okno->font();
    gruba.setBold(true);
    auto* grupa = new QGroupBox(grupaTekst, okno);
    grupa->setFont(gruba);
    // Created with the group as its parent, this layout becomes the group's layout, which
    // DodajPrzycisk fills.
    new QVBoxLayout(grupa);
    auto* uklad = new QVBoxLayout(okno);
    uklad->addWidget(grupa);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    return grupa;
}

} // namespace

TFakturaWyborForm::TFakturaWyborForm(QWidget* rodzic) : platforma::TForma(rodzic) {
    QGroupBox* grupa =
        UtworzGrupe(this, "FakturaWyborForm", "Kredana - Wybór faktury v", "  Wybór faktury  ");
    SpeedButtonNowa = DodajPrzycisk(grupa, "SpeedButtonNowa", "[ENTER]  Nowa faktura");
    SpeedButtonDolacz = DodajPrzycisk(grupa, "SpeedButtonDolacz", "[F1]  Dołącz do istniejącej faktury");
    SpeedButtonAnuluj = DodajPrzycisk(grupa, "SpeedButtonAnuluj", "[ESC] Anuluj");
    connect(SpeedButtonNowa, &QPushButton::clicked, this, [this] { Wybierz(0); });
    connect(SpeedButtonDolacz, &QPushButton::clicked, this, [this] { Wybierz(1); });
    connect(SpeedButtonAnuluj, &QPushButton::clicked, this, [this] { Zakoncz(0); });
}

// Wybrano separates a choice from Cancel. Code 0 is a new invoice and 1 adds to an existing one.
void TFakturaWyborForm::Wybierz(std::uint8_t wybor) {
    Wybrano = true;
    WyborFaktury = wybor;
    Zakoncz(1);
}

TFakturaWyborWydrukuForm::TFakturaWyborWydrukuForm(QWidget* rodzic) : platforma::TForma(rodzic) {
    QGroupBox* grupa = UtworzGrupe(this, "FakturaWyborWydrukuForm", "Kredana - Wybór wydruku faktury v",
                                   "  Wydruk faktury  ");
    SpeedButtonOryginalKopia = DodajPrzycisk(grupa, "SpeedButtonOryginalKopia", "[ENTER]  Oryginał + Kopia");
    SpeedButtonOryginal = DodajPrzycisk(grupa, "SpeedButtonOryginal", "[CTRL + O]  Tylko oryginał");
    SpeedButtonKopia = DodajPrzycisk(grupa, "SpeedButtonKopia", "[CTRL + K]  Tylko kopia");
    SpeedButtonAnuluj = DodajPrzycisk(grupa, "SpeedButtonAnuluj", "[ESC] Anuluj");
    connect(SpeedButtonOryginalKopia, &QPushButton::clicked, this, [this] { Wybierz(0); });
    connect(SpeedButtonOryginal, &QPushButton::clicked, this, [this] { Wybierz(1); });
    connect(SpeedButtonKopia, &QPushButton::clicked, this, [this] { Wybierz(2); });
    connect(SpeedButtonAnuluj, &QPushButton::clicked, this, [this] { Zakoncz(0); });
}

// Code 0 prints original and copy, 1 only the original, and 2 only the copy. There is no flag for
// Cancel, so Cancel leaves the field as it was.
void TFakturaWyborWydrukuForm::Wybierz(std::uint8_t wybor) {
    WyborWydruku = wybor;
    Zakoncz(1);
}

// The dialog lives on the stack and is read only after the modal call returns.
int WybierzKopieFaktury(QWidget* rodzic) {
    TFakturaWyborWydrukuForm okno(rodzic);
    platforma::PokazModalnie(&okno);
    return okno.WyborWydruku;
}

} // namespace kredana
