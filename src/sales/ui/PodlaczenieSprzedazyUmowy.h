#pragma once

namespace kredana {

struct TKontekstProgramu;
struct TUslugiObslugiUmowy;

// The service window's sale choice: the whole-contract sale of an open
// contract, or, for a contract sold whole, the return of its sale (through
// the navigation's return window).
void PodlaczSprzedazUmowy(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi);

} // namespace kredana
