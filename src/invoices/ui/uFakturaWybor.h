#pragma once
#include "platform/Forma.h"

#include <cstdint>

namespace kredana {

// A sale without an invoice: a new invoice (Enter, WyborFaktury 0) or an
// existing one (F1, WyborFaktury 1). ESC leaves Wybrano false and 2.
class TFakturaWyborForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TFakturaWyborForm(QWidget* rodzic = nullptr);

    bool Wybrano = false;
    std::uint8_t WyborFaktury = 2;
};

// Which sheets of an invoice to print: 0 original and copy (Enter), 1 the
// original (CTRL+O), 2 the copy (CTRL+K); ESC leaves 3, nothing.
class TFakturaWyborWydrukuForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TFakturaWyborWydrukuForm(QWidget* rodzic = nullptr);

    std::uint8_t WyborWydruku = 3;
};

} // namespace kredana
