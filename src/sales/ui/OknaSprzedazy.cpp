/*
 * Five thin openers for sale windows. Each one builds a single sale form on the stack over okno,
 * sets its ids and runs it modally through platforma::PokazModalnie. When the form closes, its
 * flags become the caller's result. Nothing is shared between the openers, and each form lives
 * only for the length of its call.
 */
#include "sales/ui/OknaSprzedazy.h"

#include "core/KontekstProgramu.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "sales/ui/uEdycjaSprzedazyVATMarza.h"
#include "sales/ui/uSprzedazCzesciowa.h"
#include "sales/ui/uSprzedazVATMarza.h"
#include "sales/ui/uZwrotSprzedazyVATMarza.h"

namespace kredana {

bool EdytujSprzedazVATMarza(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                            std::int32_t ID_Zdarzenia) {
    TSprzedazVATMarzaForm f(kontekst, okno);
    f.ID_Umowy = ID_Umowy;
    f.ID_Zdarzenia = ID_Zdarzenia;
    platforma::PokazModalnie(&f);
    // Either flag counts as a change, so a comment saved without the sale still returns true.
    return f.ZdarzenieZapisane || f.KomentarzZapisany;
}

bool SprzedajUmowe(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                   bool& KomentarzZapisany) {
    TSprzedazVATMarzaForm f(kontekst, okno);
    f.ID_Umowy = ID_Umowy;
    platforma::PokazModalnie(&f);
    // The comment flag goes out through the reference parameter, and the return value reflects the
    // sale alone.
    KomentarzZapisany = f.KomentarzZapisany;
    return f.ZdarzenieZapisane;
}

int OtworzSprzedazCzesciowa(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy) {
    TSprzedazCzesciowaForm f(kontekst, okno);
    f.ID_Umowy = ID_Umowy;
    platforma::PokazModalnie(&f);
    // The register's own result is passed straight through rather than being turned into a bool.
    return f.WynikRejestru();
}

bool PokazSprzedaz(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia) {
    TEdycjaSprzedazVATMarzaForm f(kontekst, okno);
    f.ID_Zdarzenia = ID_Zdarzenia;
    platforma::PokazModalnie(&f);
    return f.Zapisano;
}

bool OtworzZwrotSprzedazy(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia) {
    TZwrotSprzedazyVATMarzaForm forma(kontekst, okno);
    forma.ID_Zdarzenia = ID_Zdarzenia;
    platforma::PokazModalnie(&forma);
    // A save made while the program is ending is reported as false.
    return forma.Zapisano && !platforma::CzyProgramKonczy();
}

} // namespace kredana
