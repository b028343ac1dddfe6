#pragma once

namespace kredana {

struct TKontekstProgramu;
struct TUslugiObslugiUmowy;

// The service window's sale and partial-sale choices. The main window calls
// it once.
void PodlaczSprzedaz(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi);

} // namespace kredana
