// The main window's door to the reports.
#include "mainwindow/uKredanaMain.h"
#include "platform/Zakonczenie.h"

namespace kredana {

void TKredanaMainForm::Raporty() {
    if (!KrokiWspolne(true) || !UstawNastepnyNumer() || !OtworzRaporty) {
        return;
    }
    OtworzRaporty(this);
    if (!platforma::CzyProgramKonczy()) {
        UstawNastepnyNumer();
    }
}

} // namespace kredana
