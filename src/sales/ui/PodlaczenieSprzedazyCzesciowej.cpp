#include "sales/ui/PodlaczenieSprzedazyCzesciowej.h"

#include "events/ui/uObslugaUmowy.h"
#include "platform/Modalne.h"
#include "sales/ui/uSprzedazCzesciowa.h"

namespace kredana {

int OtworzSprzedazCzesciowa(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t ID_Umowy) {
    TSprzedazCzesciowaForm f(kontekst, okno);
    f.ID_Umowy = ID_Umowy;
    platforma::PokazModalnie(&f);
    return f.WynikRejestru();
}

void PodlaczSprzedazCzesciowa(TUslugiObslugiUmowy& uslugi, TKontekstProgramu& kontekst) {
    uslugi.Okna[IndeksOperacji(TOperacjaObslugi::SprzedazCzesciowa)] =
        [&kontekst, odswiez = uslugi.OdswiezIloscUmow](QWidget* okno, std::int32_t id,
                                                       const TDecyzjaObslugi&) {
            TSprzedazCzesciowaForm f(kontekst, okno);
            f.ID_Umowy = id;
            f.OdswiezIloscUmow = odswiez;
            platforma::PokazModalnie(&f);
            TWynikOknaObslugi w;
            w.Wynik = f.WynikRejestru();
            w.Zapisano = w.Wynik == 2;
            return w;
        };
    uslugi.SprzedazCzesciowa = [&kontekst, odswiez = uslugi.OdswiezIloscUmow](QWidget* okno,
                                                                              std::int32_t id) {
        TSprzedazCzesciowaForm f(kontekst, okno);
        f.ID_Umowy = id;
        f.OdswiezIloscUmow = odswiez;
        platforma::PokazModalnie(&f);
        return f.WynikRejestru();
    };
}

} // namespace kredana
