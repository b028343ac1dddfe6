#pragma once

namespace kredana {

struct TKontekstProgramu;
struct TUslugiObslugiUmowy;

// The service window's amendments without an event bound to their
// operations: the display and auction marks (7 to 9), the type change (13),
// the item change (14) and the amount change (15). The main window calls it
// once.
void PodlaczZmianyUmowy(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi);

} // namespace kredana
