#include "events/ui/PodlaczenieKonfiskat.h"

#include "contracts/ui/uKonfPrzewlStrata.h"
#include "events/ui/EdycjaZdarzen.h"
#include "events/ui/uObslugaUmowy.h"

namespace kredana {

void PodlaczKonfiskaty(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi, TOknaZdarzen& okna) {
    // Read when a save runs: the main window may set its counts later.
    OdswiezanieIlosciKonfPrzewlStraty() = [&okna] {
        return !okna.OdswiezIloscUmow || okna.OdswiezIloscUmow();
    };
    okna.KonfPrzewlStrata = [](QWidget* okno, TKontekstProgramu& k, std::int32_t ID_Umowy,
                               std::int32_t ID_SprzedazCzesciowa, std::int32_t ID_Zdarzenia,
                               TRodzajZdarzenia rodzaj) {
        return WykonajKonfPrzewlStrate(k, okno, ID_Umowy, ID_SprzedazCzesciowa, ID_Zdarzenia,
                                       RodzajZdarzeniaDoBazy(rodzaj));
    };
    for (TOperacjaObslugi o : {TOperacjaObslugi::Konfiskata, TOperacjaObslugi::Strata,
                               TOperacjaObslugi::PrzewlaszczenieZamknieta}) {
        uslugi.Operacje[IndeksOperacji(o)] = [&kontekst](QWidget* okno, std::int32_t ID_Umowy,
                                                         const TDecyzjaObslugi& d) {
            return WykonajKonfPrzewlStrate(kontekst, okno, ID_Umowy, 0, 0, d.RodzajZdarzenia);
        };
    }
}

} // namespace kredana
