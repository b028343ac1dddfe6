#pragma once
#include "core/ui/Pomocnicze.h"
#include "platform/PortSzeregowyQt.h"
#include "printing/DrukarkaFiskalna.h"

class QWidget;

namespace kredana {

// The fiscal printer link of the program: its serial port, with messages
// and the question put to the cashier in boxes over the given window. The
// main window makes it over the program's workstation record and configuration.
class TDrukarkaFiskalnaQt {
public:
    TDrukarkaFiskalnaQt(QWidget* okno, const TUstawieniaLokalne& ustawienia,
                        const TKonfiguracjaPunktu& konfiguracja);

    TLaczeFiskalne& Lacze() { return lacze; }
    platforma::TPortSzeregowyQt& Port() { return port; }

private:
    platforma::TPortSzeregowyQt port;
    TLaczeFiskalne lacze;
    TKrokCzekania krok;
};

} // namespace kredana
