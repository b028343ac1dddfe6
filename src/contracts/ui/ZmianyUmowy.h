#pragma once
#include <cstdint>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// Changes of one contract without an event.
// The agreed return day of a contract without events: true when changed.
bool ZmienDateZwrotuUmowy(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy);
// Moves the contract to another client of the register: true when changed.
bool ZmienKlientaUmowy(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy,
                       std::int32_t ID_Klienta);
// Kupno-Odkup to Przechowanie and back: 0 done, -2 not run, -1 a failure was
// reported (the caller ends the program).
int WykonajZmianeTypuUmowy(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy);
// Sets or clears the display and auction marks of a whole contract: 0 done,
// -2 nothing done, -1 a failure was reported (the caller ends the program).
int WykonajAukcjeWystawe(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy, bool aukcja,
                         bool wystawa);

} // namespace kredana
