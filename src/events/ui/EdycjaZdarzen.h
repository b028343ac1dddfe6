#pragma once
#include <cstdint>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// The windows an event opens in are reached through the program's
// navigation (core/ui/Nawigacja.h), carried by the context.

// Reopens an event in its own window for editing. tryb 0 the contract's
// newest event, 1 the given one; panel and siatka are the calling window's
// event panel and grid (either may be absent). 1 the window saved, 0 nothing
// was done, -1 a failure was reported (the caller ends the program), -2 no
// database or no event; a forfeit gives its window's result.
int EdytujZdarzenie(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t ID_Zdarzenia, int tryb,
                    QWidget* panel, QWidget* siatka);

// Shows an event in its window (Enter and the double click on an event):
// 1 the window saved, -2 nothing was done, -1 a failure was reported or the
// id is not an event; a forfeit gives its window's result.
int PokazZdarzenie(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t ID_Zdarzenia, QWidget* panel,
                   QWidget* siatka);

} // namespace kredana
