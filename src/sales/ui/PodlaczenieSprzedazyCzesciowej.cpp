/*
 * Opens the partial-sale register with the main window's count refresh attached. The same opener
 * is hooked into TUslugiObslugiUmowy twice: as the window for the partial-sale operation and as
 * the direct SprzedazCzesciowa entry.
 */
#include "sales/ui/PodlaczenieSprzedazyCzesciowej.h"

#include "events/ui/uObslugaUmowy.h"
#include "platform/Modalne.h"
#include "sales/ui/uSprzedazCzesciowa.h"

namespace kredana {

int OtworzSprzedazCzesciowa(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t ID_Umowy,
                            const std::function<bool()>& OdswiezIloscUmow) {
    TSprzedazCzesciowaForm f(kontekst, okno);
    f.ID_Umowy = ID_Umowy;
    f.OdswiezIloscUmow = OdswiezIloscUmow;
    platforma::PokazModalnie(&f);
    return f.WynikRejestru();
}

void PodlaczSprzedazCzesciowa(TUslugiObslugiUmowy& uslugi, TKontekstProgramu& kontekst) {
    uslugi.Okna[IndeksOperacji(TOperacjaObslugi::SprzedazCzesciowa)] =
        [&kontekst, odswiez = uslugi.OdswiezIloscUmow](QWidget* okno, std::int32_t id,
                                                       const TDecyzjaObslugi&) {
            TWynikOknaObslugi w;
            w.Wynik = OtworzSprzedazCzesciowa(kontekst, okno, id, odswiez);
            // Only result 2 counts as a save, and 0 leaves Zapisano false. The raw result is also
            // kept in Wynik.
            w.Zapisano = w.Wynik == 2;
            return w;
        };
    uslugi.SprzedazCzesciowa = [&kontekst, odswiez = uslugi.OdswiezIloscUmow](QWidget* okno,
                                                                              std::int32_t id) {
        return OtworzSprzedazCzesciowa(kontekst, okno, id, odswiez);
    };
}

} // namespace kredana
