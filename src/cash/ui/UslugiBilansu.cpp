/*
 * Builds the callbacks a cash balance window uses to open its linked windows. Every callback
 * captures kontekst by reference, so the returned value must not be used after kontekst is gone.
 * The day view, the multi-day view and the KP/KW window are each built on the stack, shown modally
 * and destroyed when the modal call returns. Printing goes straight to the cash report printer.
 */
#include "cash/ui/UslugiBilansu.h"

#include "cash/ui/WydrukBilansuKasowego.h"
#include "cash/ui/uBilansDzien.h"
#include "cash/ui/uBilansWielodniowy.h"
#include "cash/ui/uKPKW.h"
#include "platform/Modalne.h"

namespace kredana {

TUslugiBilansu UslugiBilansuKasy(TKontekstProgramu& kontekst) {
    TUslugiBilansu u;
    u.PokazDzien = [&kontekst](QWidget* okno, int dzien) {
        TBilansDzienForm f(kontekst, okno);
        f.UstawDzien(dzien);
        platforma::PokazModalnie(&f);
    };
    u.PokazDni = [&kontekst](QWidget* okno, int od, int do_) {
        TBilansWielodniowyForm f(kontekst, okno);
        f.UstawOkres(od, do_);
        platforma::PokazModalnie(&f);
    };
    u.DrukujRaport = [&kontekst](QWidget* okno, int od, int do_) {
        WydrukBilansuKasowego(kontekst, okno, od, do_);
    };
    u.PokazKPKW = [&kontekst](TBilansForm& bilans, int rodzaj, int od, int do_) {
        TKPKWForm f(kontekst, &bilans);
        f.PierwszyDzien = od;
        f.OstatniDzien = do_;
        // rodzaj 1 gives KW and any other value gives KP, so 0 and 5 both open KP.
        f.Rodzaj = rodzaj == 1 ? TKPKW::KW : TKPKW::KP;
        f.UstawOkres();
        // Recomputes the balance after each change, with the balance window as the owner of its
        // messages.
        f.OdswiezBilans = [&bilans] { bilans.Wczytaj(&bilans); };
        platforma::PokazModalnie(&f);
    };
    return u;
}

} // namespace kredana
