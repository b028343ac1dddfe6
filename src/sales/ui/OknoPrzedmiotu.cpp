/*
 * Opens the partial-sale item editor modally with a print hook bound to kontekst, then packs the
 * form's closing state into a TWynikEdycjiPrzedmiotu.
 */
#include "sales/ui/OknoPrzedmiotu.h"

#include "core/KontekstProgramu.h"
#include "platform/Modalne.h"
#include "printing/ui/WydrukZdarzenia.h"
#include "sales/ui/uSprzedazCzesciowaPrzedmiot.h"

namespace kredana {

TWynikEdycjiPrzedmiotu EdytujPrzedmiot(QWidget* okno, TKontekstProgramu& kontekst,
                                       std::int32_t ID_SprzedazCzesciowa, std::int32_t ID_Umowy) {
    TSprzedazCzesciowaPrzedmiotForm f(kontekst, okno);
    f.ID_Umowy = ID_Umowy;
    f.ID_SprzedazCzesciowa = ID_SprzedazCzesciowa;
    // The hook holds kontekst by reference. The form is destroyed when this call ends, so the hook
    // never outlives that reference.
    f.WydrukZdarzenia = [&kontekst](QWidget* w, std::int32_t ID_Zdarzenia, int kopie, bool pytaj) {
        WydrukZdarzenia(kontekst, w, ID_Zdarzenia, kopie, pytaj);
    };
    platforma::PokazModalnie(&f);
    // The item id is read back from the form after it closes, so any id the editor stored replaces
    // the one passed in.
    return {f.Zapisano, f.ID_SprzedazCzesciowa, f.ZapisanyStatus};
}

} // namespace kredana
