#pragma once
#include <cstdint>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// The sale windows as an event reaches them (the navigation's entries of the
// same names); each refreshes the contract counts through the navigation.
// The whole-contract sale stored under an event, reopened: true when it
// saved the sale or the contract's comment.
bool EdytujSprzedazVATMarza(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                            std::int32_t ID_Zdarzenia);
// The sale view (shows and may still change a sale): true when it saved.
bool PokazSprzedaz(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia);
// The return window: given a sale event it takes the sale back, given a
// return it corrects the stored return; true when it saved (and the program
// goes on).
bool OtworzZwrotSprzedazy(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia);

} // namespace kredana
