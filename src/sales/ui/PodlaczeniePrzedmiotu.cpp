/*
 * Installs into TOknaZdarzen a hook that runs the item editor modally. It gives the editor the
 * same print hook as EdytujPrzedmiot plus the windows' count refresh, and reports only whether the
 * editor saved.
 */
#include "sales/ui/PodlaczeniePrzedmiotu.h"

#include "platform/Modalne.h"
#include "printing/ui/WydrukZdarzenia.h"
#include "sales/ui/uSprzedazCzesciowaPrzedmiot.h"

namespace kredana {

void PodlaczOknaPrzedmiotu(TOknaZdarzen& okna) {
    // okna is captured by reference, so it must outlive the hook. OdswiezIloscUmow is read at each
    // call rather than when the hook is plugged in.
    okna.SprzedazCzesciowaPrzedmiot = [&okna](QWidget* okno, TKontekstProgramu& kontekst,
                                              std::int32_t ID_SprzedazCzesciowa, std::int32_t ID_Umowy) {
        TSprzedazCzesciowaPrzedmiotForm f(kontekst, okno);
        f.ID_Umowy = ID_Umowy;
        f.ID_SprzedazCzesciowa = ID_SprzedazCzesciowa;
        f.OdswiezIloscUmow = okna.OdswiezIloscUmow;
        f.WydrukZdarzenia = [&kontekst](QWidget* w, std::int32_t ID_Zdarzenia, int kopie, bool pytaj) {
            WydrukZdarzenia(kontekst, w, ID_Zdarzenia, kopie, pytaj);
        };
        platforma::PokazModalnie(&f);
        return f.Zapisano;
    };
}

} // namespace kredana
