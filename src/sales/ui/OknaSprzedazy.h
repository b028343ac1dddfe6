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
// The whole-contract sale of an open contract (the service window's sale
// choice): true when it saved the sale; KomentarzZapisany when it saved the
// contract's comment on closing.
bool SprzedajUmowe(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                   bool& KomentarzZapisany);
// The partial-sale register of a contract: its result (0 nothing written, 2
// something was, and the opener reloads).
int OtworzSprzedazCzesciowa(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy);
// The sale view (shows and may still change a sale): true when it saved.
bool PokazSprzedaz(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia);
// The return window: given a sale event it takes the sale back, given a
// return it corrects the stored return; true when it saved (and the program
// goes on).
bool OtworzZwrotSprzedazy(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia);

} // namespace kredana
