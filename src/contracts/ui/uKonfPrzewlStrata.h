#pragma once
#include <cstdint>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// Records a confiscation, transfer of ownership or loss of a whole contract or
// of one partial-sale item, or its undo, or (ID_Zdarzenia above 0) edits such
// an event: the entry checks, then the window. rodzaj is the stored code of
// the operation (7 to 18). -2 nothing saved, -1 a failure was reported, 0 a
// new event saved, 1 an edited event saved.
int WykonajKonfPrzewlStrate(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy,
                            std::int32_t ID_SprzedazCzesciowa, std::int32_t ID_Zdarzenia, int rodzaj);

} // namespace kredana
