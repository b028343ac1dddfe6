/*
 * Runs the contract menu commands on the contract shown in the main window, and redraws the
 * contract when a command reports a change.
 */
#include "contracts/ui/ZmianyUmowy.h"
#include "contracts/ui/uEdycjaUpowaznionego.h"
#include "contracts/ui/uZmianaWarunkowUmowy.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"

#include "contracts/ui/SiatkaZdarzen.h"

namespace kredana {

void TKredanaMainForm::MenuUmowy(TPozycjaMenuUmowy pozycja) {
    // The shared checks must pass first; if they fail, nothing is shown or changed.
    if (!KrokiWspolne(true)) {
        return;
    }
    // An ID of 0 or less means no contract is selected.
    if (BiezacaUmowa.ID_Umowy <= 0) {
        platforma::PokazOstrzezenie(this, QString::fromUtf8("Nie wybrano żadnej umowy."));
        return;
    }
    const std::int32_t ID_Umowy = BiezacaUmowa.ID_Umowy;
    QWidget* zdarzenia = panel->PanelZdarzenia();
    QWidget* siatka = panel->SiatkaZdarzen();
    bool zmiana = false;
    switch (pozycja) {
    case TPozycjaMenuUmowy::ZmianaWarunkow:
        zmiana = ZmienWarunkiUmowy(kontekst, this, ID_Umowy, zdarzenia, siatka);
        break;
    case TPozycjaMenuUmowy::ZmianaUpowaznionego:
        zmiana = ZmienUpowaznionego(kontekst, this, ID_Umowy, zdarzenia, siatka);
        break;
    case TPozycjaMenuUmowy::ZmianaKlienta:
        // Changing the client needs a client ID of at least 1; otherwise zmiana stays false and
        // nothing happens.
        zmiana = BiezacaUmowa.ID_Klienta >= 1 &&
                 ZmienKlientaUmowy(kontekst, this, ID_Umowy, BiezacaUmowa.ID_Klienta);
        break;
    case TPozycjaMenuUmowy::ZmianaDatyZwrotu:
        zmiana = ZmienDateZwrotuUmowy(kontekst, this, ID_Umowy);
        break;
    }
    // No redraw happens while the program is ending. The selection is remembered before PokazUmowe
    // rebuilds the view.
    if (zmiana && !platforma::CzyProgramKonczy()) {
        ZaznaczOstatnieZdarzenie = false;
        ZapamietajZaznaczenie();
        PokazUmowe();
    }
}

} // namespace kredana
