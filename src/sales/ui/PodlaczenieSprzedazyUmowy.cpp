/*
 * Installs the window for the VAT-margin sale operation. When the decision asks for a return, it
 * hands off to the navigation's return window. Otherwise it runs the whole-contract sale form
 * modally and reports both its flags.
 */
#include "sales/ui/PodlaczenieSprzedazyUmowy.h"

#include "core/KontekstProgramu.h"
#include "core/ui/Nawigacja.h"
#include "events/ui/uObslugaUmowy.h"
#include "platform/Modalne.h"
#include "sales/ui/uSprzedazVATMarza.h"

namespace kredana {

void PodlaczSprzedazUmowy(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi) {
    uslugi.Okna[IndeksOperacji(TOperacjaObslugi::SprzedazVATMarza)] =
        [&kontekst, odswiez = uslugi.OdswiezIloscUmow](QWidget* okno, std::int32_t ID,
                                                       const TDecyzjaObslugi& decyzja) {
            TWynikOknaObslugi w;
            if (decyzja.Zwrot) {
                // The return has no comment of its own; its save closes the service window.
                w.Zapisano = kontekst.Nawigacja->OtworzZwrotSprzedazy(okno, kontekst, ID);
                return w;
            }
            TSprzedazVATMarzaForm f(kontekst, okno);
            f.ID_Umowy = ID;
            f.OdswiezIloscUmow = odswiez;
            platforma::PokazModalnie(&f);
            // The sale and the comment are reported separately, so the caller can react to a
            // comment saved without a sale.
            w.Zapisano = f.ZdarzenieZapisane;
            w.KomentarzZapisany = f.KomentarzZapisany;
            return w;
        };
}

} // namespace kredana
