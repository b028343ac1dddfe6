/*
 * Shows the event chosen in a contract's event grid and, when it was saved or forfeited, hands its
 * id and the grid's earlier top row to the caller's reload. The top row is read before the event
 * window opens, so the reload returns to the view the user left. Results other than -1, 0 and 1 do
 * nothing.
 */
#include "mainwindow/ZdarzenieZSiatki.h"

#include "contracts/ui/SiatkaZdarzen.h"
#include "events/ui/EdycjaZdarzen.h"
#include "mainwindow/PanelUmowy.h"
#include "platform/Zakonczenie.h"

namespace kredana {

void PokazZdarzenieZSiatki(TKontekstProgramu& kontekst, QWidget* okno, TPanelUmowy* panel,
                           const TListaZdarzen& zdarzenia, int indeks,
                           const std::function<void(std::int32_t ID_Zdarzenia, int gornyWiersz)>& przeladuj) {
    if (indeks < 0 || indeks >= static_cast<int>(zdarzenia.size())) {
        return;
    }
    const std::int32_t ID_Zdarzenia = zdarzenia[static_cast<std::size_t>(indeks)].ID_Zdarzenia;
    const int gornyWiersz = panel->GornyWierszZdarzen();
    const int wynik =
        PokazZdarzenie(kontekst, okno, ID_Zdarzenia, panel->PanelZdarzenia(), panel->SiatkaZdarzen());
    if (wynik == -1) {
        platforma::ZakonczProgram(1);
    } else if (wynik == 0 || wynik == 1) {
        przeladuj(ID_Zdarzenia, gornyWiersz);
    }
}

} // namespace kredana
