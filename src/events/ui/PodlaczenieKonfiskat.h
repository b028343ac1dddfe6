#pragma once

namespace kredana {

struct TKontekstProgramu;
struct TUslugiObslugiUmowy;
struct TOknaZdarzen;

// The forfeit window bound where the program opens it: the service window's
// confiscation, loss and transfer choices (or their undo, by the contract's
// marks), and the event windows' forfeit kinds, which the partial-sale
// register's item forfeits use too. The main window calls it once.
void PodlaczKonfiskaty(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi, TOknaZdarzen& okna);

} // namespace kredana
