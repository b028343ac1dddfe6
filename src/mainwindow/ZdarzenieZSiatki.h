#pragma once
#include "core/ZdarzeniaUmowy.h"

#include <cstdint>
#include <functional>

class QWidget;

namespace kredana {

struct TKontekstProgramu;
class TPanelUmowy;

// Enter or a double click on row indeks of the panel's event grid, the grid
// listing zdarzenia: the event is shown in its window over okno. A change
// saved (1) or a forfeit done (0) hands the event and the grid's top row
// before it to przeladuj, so the window reloads with the row kept; a failure
// (-1) ends the program. A row outside the list does nothing.
void PokazZdarzenieZSiatki(TKontekstProgramu& kontekst, QWidget* okno, TPanelUmowy* panel,
                           const TListaZdarzen& zdarzenia, int indeks,
                           const std::function<void(std::int32_t ID_Zdarzenia, int gornyWiersz)>& przeladuj);

} // namespace kredana
