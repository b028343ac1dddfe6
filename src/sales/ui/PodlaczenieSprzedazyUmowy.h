#pragma once

namespace kredana {

struct TKontekstProgramu;
struct TOknaZdarzen;
struct TUslugiObslugiUmowy;

// The service window's sale choice: the whole-contract sale of an open
// contract, or, for a contract sold whole, the return of its sale (through
// the event windows' return hook).
void PodlaczSprzedazUmowy(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi);

// The stored whole sale reopened for editing, and the view of any sale.
void PodlaczOknaSprzedazyUmowy(TOknaZdarzen& okna);

} // namespace kredana
