/*
 * Wires both sale choices of the service window in one call: first the whole-contract sale, then
 * the partial sale.
 */
#include "sales/ui/PodlaczenieSprzedazy.h"

#include "events/ui/uObslugaUmowy.h"
#include "sales/ui/PodlaczenieSprzedazyCzesciowej.h"
#include "sales/ui/PodlaczenieSprzedazyUmowy.h"

namespace kredana {

void PodlaczSprzedaz(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi) {
    PodlaczSprzedazUmowy(kontekst, uslugi);
    PodlaczSprzedazCzesciowa(uslugi, kontekst);
}

} // namespace kredana
