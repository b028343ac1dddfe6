/*
 * Fills the service window's Operacje slots for the display and auction marks and for the type,
 * item and amount changes. Each slot is a lambda that holds the context by reference, so the
 * context must outlive uslugi; any callback already in these slots is replaced.
 */
#include "events/ui/PodlaczenieZmianUmowy.h"

#include "contracts/ui/ZmianyUmowy.h"
#include "contracts/ui/uZmianaKwotyUmowy.h"
#include "contracts/ui/uZmianaRodzajuMasyOpisuPrzedmiotu.h"
#include "events/ui/uObslugaUmowy.h"

namespace kredana {

void PodlaczZmianyUmowy(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi) {
    using O = TOperacjaObslugi;
    // The factory fixes both marks by value in each lambda: Wystawa gets (false, true), Aukcja
    // gets (true, false) and WystawaAukcja gets (true, true).
    const auto znaki = [&kontekst](bool aukcja, bool wystawa) {
        return [&kontekst, aukcja, wystawa](QWidget* okno, std::int32_t ID_Umowy, const TDecyzjaObslugi&) {
            return WykonajAukcjeWystawe(kontekst, okno, ID_Umowy, aukcja, wystawa);
        };
    };
    uslugi.Operacje[IndeksOperacji(O::Wystawa)] = znaki(false, true);
    uslugi.Operacje[IndeksOperacji(O::Aukcja)] = znaki(true, false);
    uslugi.Operacje[IndeksOperacji(O::WystawaAukcja)] = znaki(true, true);
    // The three amendments ignore the decision and need only the contract's id.
    uslugi.Operacje[IndeksOperacji(O::ZmianaTypuUmowy)] = [&kontekst](QWidget* okno, std::int32_t ID_Umowy,
                                                                      const TDecyzjaObslugi&) {
        return WykonajZmianeTypuUmowy(kontekst, okno, ID_Umowy);
    };
    uslugi.Operacje[IndeksOperacji(O::ZmianaRodzajuIMasyPrzedmiotu)] =
        [&kontekst](QWidget* okno, std::int32_t ID_Umowy, const TDecyzjaObslugi&) {
            return ZmienRodzajMasaOpis(kontekst, okno, ID_Umowy);
        };
    uslugi.Operacje[IndeksOperacji(O::ZmianaKwotyUmowy)] = [&kontekst](QWidget* okno, std::int32_t ID_Umowy,
                                                                       const TDecyzjaObslugi&) {
        return ZmienKwoteUmowy(kontekst, okno, ID_Umowy);
    };
}

} // namespace kredana
