#include "sales/ui/PodlaczenieSprzedazyUmowy.h"

#include "events/ui/EdycjaZdarzen.h"
#include "events/ui/uObslugaUmowy.h"
#include "platform/Modalne.h"
#include "sales/ui/uEdycjaSprzedazyVATMarza.h"
#include "sales/ui/uSprzedazVATMarza.h"

namespace kredana {

void PodlaczSprzedazUmowy(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi) {
    uslugi.Okna[IndeksOperacji(TOperacjaObslugi::SprzedazVATMarza)] =
        [&kontekst, odswiez = uslugi.OdswiezIloscUmow](QWidget* okno, std::int32_t ID,
                                                       const TDecyzjaObslugi& decyzja) {
            TWynikOknaObslugi w;
            if (decyzja.Zwrot) {
                // The return has no comment of its own; its save closes the service window.
                const auto& zwrot = OknaZdarzen().ZwrotSprzedazy;
                w.Zapisano = zwrot && zwrot(okno, kontekst, ID);
                return w;
            }
            TSprzedazVATMarzaForm f(kontekst, okno);
            f.ID_Umowy = ID;
            f.OdswiezIloscUmow = odswiez;
            platforma::PokazModalnie(&f);
            w.Zapisano = f.ZdarzenieZapisane;
            w.KomentarzZapisany = f.KomentarzZapisany;
            return w;
        };
}

void PodlaczOknaSprzedazyUmowy(TOknaZdarzen& okna) {
    okna.SprzedazVATMarza = [](QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                               std::int32_t ID_Zdarzenia) {
        TSprzedazVATMarzaForm f(kontekst, okno);
        f.ID_Umowy = ID_Umowy;
        f.ID_Zdarzenia = ID_Zdarzenia;
        f.OdswiezIloscUmow = OknaZdarzen().OdswiezIloscUmow;
        platforma::PokazModalnie(&f);
        return f.ZdarzenieZapisane || f.KomentarzZapisany;
    };
    okna.EdycjaSprzedazy = [](QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia) {
        TEdycjaSprzedazVATMarzaForm f(kontekst, okno);
        f.ID_Zdarzenia = ID_Zdarzenia;
        platforma::PokazModalnie(&f);
        return f.Zapisano;
    };
}

} // namespace kredana
