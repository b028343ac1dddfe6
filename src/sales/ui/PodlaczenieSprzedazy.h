#pragma once

namespace kredana {

struct TKontekstProgramu;
struct TUslugiObslugiUmowy;
struct TOknaZdarzen;

// Every sale window bound where the program opens it: the service window's
// sale and partial-sale choices and the event menu's sale, item and return
// entries. The main window calls it once.
void PodlaczSprzedaz(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi, TOknaZdarzen& okna);

} // namespace kredana
