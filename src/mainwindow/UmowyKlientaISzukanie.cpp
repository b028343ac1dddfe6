// The main window's two ways into the contract list: a client's contracts
// and the contract search.
#include "core/ui/Nawigacja.h"
#include "mainwindow/uKredanaMain.h"
#include "mainwindow/uUmowyKlientaWybor.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"

namespace kredana {

// The common steps and the next number must both succeed before the search opens; afterwards the
// number is refreshed again unless the program is ending.
void TKredanaMainForm::SzukanieUmow() {
    if (!KrokiWspolne(true) || !UstawNastepnyNumer()) {
        return;
    }
    Nawigacja().OtworzSzukanieUmow(this);
    if (!platforma::CzyProgramKonczy()) {
        UstawNastepnyNumer();
    }
}

void TKredanaMainForm::PokazUmowyKlienta() {
    if (!KrokiWspolne(true)) {
        return;
    }
    // A chosen contract is required and brings a warning if missing; a contract without a client
    // quietly does nothing.
    if (BiezacaUmowa.ID_Umowy <= 0) {
        platforma::PokazOstrzezenie(this, QString::fromUtf8("Nie wybrano żadnej umowy."));
        return;
    }
    if (BiezacaUmowa.ID_Klienta <= 0) {
        return;
    }
    const TZakresUmowKlienta zakres = WybierzZakresUmowKlienta(this);
    if (zakres == TZakresUmowKlienta::Brak || platforma::CzyProgramKonczy()) {
        return;
    }
    const int kod =
        Nawigacja().OtworzUmowyKlienta(this, BiezacaUmowa.ID_Klienta, zakres, BiezacaUmowa.ID_Umowy);
    // Only codes 1 to 3 lead on; any other code, or an ending program, leaves the window as it is.
    if (platforma::CzyProgramKonczy() || kod < 1 || kod > 3) {
        return;
    }
    // The remembered event and top row are cleared. Code 3 only refreshes the number, code 2 shows
    // the contract with its last event selected, and code 1 first remembers the current selection.
    ZdarzenieDoZaznaczenia = 0;
    GornyWierszZdarzen = -1;
    switch (kod) {
    case 3:
        UstawNastepnyNumer();
        break;
    case 2:
        ZaznaczOstatnieZdarzenie = true;
        PokazUmowe();
        break;
    default:
        ZaznaczOstatnieZdarzenie = false;
        ZapamietajZaznaczenie();
        PokazUmowe();
        break;
    }
}

} // namespace kredana
