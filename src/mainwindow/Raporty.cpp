// The main window's door to the reports.
#include "core/ui/Nawigacja.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Zakonczenie.h"

namespace kredana {

void TKredanaMainForm::Raporty() {
    if (!KrokiWspolne(true) || !UstawNastepnyNumer()) {
        return;
    }
    Nawigacja().OtworzRaporty(this);
    if (!platforma::CzyProgramKonczy()) {
        UstawNastepnyNumer();
    }
}

} // namespace kredana
