#pragma once
#include "contracts/DatyZwrotu.h"
#include "core/Kody.h"

namespace kredana {

// What the new-term list of an extension or a deferral depends on.
struct TUstawieniaTerminow {
    int IloscDniWDatach = 61;
    bool PokazujNiedzieleWDatach = false;
    TDataDomyslna DataPrzedluzenia = TDataDomyslna::Nieznany;
};

// The new terms offered on event day E: from the later of the term and E,
// IloscDniWDatach + 1 days (Sundays left out unless shown), each entry's
// count being the days from E plus one when dzienDodatkowy. The default term
// (a week, two weeks, or the day one month on - the Saturday before when that
// is a hidden Sunday) is selected, or in edit mode the day wybrany (-1 none);
// else the first entry. IndeksEnd is the entry one month on.
TListaDatZwrotu ListaTerminow(int E, int termin, const TUstawieniaTerminow& u, bool dzienDodatkowy,
                              int wybrany);

} // namespace kredana
