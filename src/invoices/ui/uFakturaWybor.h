#pragma once
#include "platform/Forma.h"

#include <cstdint>

class QPushButton;

namespace kredana {

// A sale without an invoice: a new invoice (Enter, WyborFaktury 0) or an
// existing one (F1, WyborFaktury 1). ESC leaves Wybrano false and 2.
class TFakturaWyborForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TFakturaWyborForm(QWidget* rodzic = nullptr);

    bool Wybrano = false;
    std::uint8_t WyborFaktury = 2;

    QPushButton* SpeedButtonNowa = nullptr;
    QPushButton* SpeedButtonDolacz = nullptr;
    QPushButton* SpeedButtonAnuluj = nullptr;

private:
    void Wybierz(std::uint8_t wybor);
};

// Which sheets of an invoice to print: 0 original and copy (Enter), 1 the
// original (CTRL+O), 2 the copy (CTRL+K); ESC leaves 3, nothing.
class TFakturaWyborWydrukuForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TFakturaWyborWydrukuForm(QWidget* rodzic = nullptr);

    std::uint8_t WyborWydruku = 3;

    QPushButton* SpeedButtonOryginalKopia = nullptr;
    QPushButton* SpeedButtonOryginal = nullptr;
    QPushButton* SpeedButtonKopia = nullptr;
    QPushButton* SpeedButtonAnuluj = nullptr;

private:
    void Wybierz(std::uint8_t wybor);
};

// Shows the print choice modally and returns its WyborWydruku (3: nothing).
int WybierzKopieFaktury(QWidget* rodzic);

} // namespace kredana
