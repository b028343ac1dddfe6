#pragma once
#include "cash/ui/uBilans.h"

namespace kredana {

struct TKontekstProgramu;

// The cash balance window's links to the day view, the multi-day view, the
// cash report and the KP/KW window, all of this library.
TUslugiBilansu UslugiBilansuKasy(TKontekstProgramu& kontekst);

} // namespace kredana
