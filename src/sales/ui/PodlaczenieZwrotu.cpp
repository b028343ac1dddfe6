/*
 * Installs the return window into TOknaZdarzen. okna is held by reference, so OdswiezIloscUmow is
 * read on every open and okna must outlive the hook.
 */
#include "sales/ui/PodlaczenieZwrotu.h"

#include "events/ui/EdycjaZdarzen.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "sales/ui/uZwrotSprzedazyVATMarza.h"

namespace kredana {

void PodlaczOknaZwrotu(TOknaZdarzen& okna) {
    okna.ZwrotSprzedazy = [&okna](QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia) {
        TZwrotSprzedazyVATMarzaForm forma(kontekst, okno);
        forma.ID_Zdarzenia = ID_Zdarzenia;
        forma.OdswiezIloscUmow = okna.OdswiezIloscUmow;
        platforma::PokazModalnie(&forma);
        // A save counts only when the program is not ending.
        return forma.Zapisano && !platforma::CzyProgramKonczy();
    };
}

} // namespace kredana
