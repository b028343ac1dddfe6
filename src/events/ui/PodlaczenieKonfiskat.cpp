/*
 * Puts one callback in the slots of all three forfeit choices; each opens the forfeit window with
 * the event kind taken from the decision. The callbacks hold the context by reference, so the
 * context must outlive uslugi.
 */
#include "events/ui/PodlaczenieKonfiskat.h"

#include "contracts/ui/uKonfPrzewlStrata.h"
#include "events/ui/uObslugaUmowy.h"

namespace kredana {

void PodlaczKonfiskaty(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi) {
    for (TOperacjaObslugi o : {TOperacjaObslugi::Konfiskata, TOperacjaObslugi::Strata,
                               TOperacjaObslugi::PrzewlaszczenieZamknieta}) {
        uslugi.Operacje[IndeksOperacji(o)] = [&kontekst](QWidget* okno, std::int32_t ID_Umowy,
                                                         const TDecyzjaObslugi& d) {
            // The two zeros are passed as they stand; the kind comes from the decision, not from
            // the operation.
            return WykonajKonfPrzewlStrate(kontekst, okno, ID_Umowy, 0, 0, d.RodzajZdarzenia);
        };
    }
}

} // namespace kredana
