#include "sales/ui/PodlaczenieSprzedazy.h"

#include "events/ui/EdycjaZdarzen.h"
#include "events/ui/uObslugaUmowy.h"
#include "sales/ui/PodlaczeniePrzedmiotu.h"
#include "sales/ui/PodlaczenieSprzedazyCzesciowej.h"
#include "sales/ui/PodlaczenieSprzedazyUmowy.h"
#include "sales/ui/PodlaczenieZwrotu.h"

namespace kredana {

void PodlaczSprzedaz(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi, TOknaZdarzen& okna) {
    PodlaczSprzedazUmowy(kontekst, uslugi);
    PodlaczOknaSprzedazyUmowy(okna);
    PodlaczOknaZwrotu(okna);
    PodlaczOknaPrzedmiotu(okna);
    PodlaczSprzedazCzesciowa(uslugi, kontekst);
}

} // namespace kredana
