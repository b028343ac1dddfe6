#pragma once

namespace kredana {

struct TKontekstProgramu;
struct TUslugiObslugiUmowy;

// The forfeit window as the service window's confiscation, loss and
// transfer choices (or their undo, by the contract's marks). The main window
// calls it once.
void PodlaczKonfiskaty(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi);

} // namespace kredana
