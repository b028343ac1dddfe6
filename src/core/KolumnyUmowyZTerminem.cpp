/*
 * Builds a contract's select column list in which the stored DataOdroczenia is replaced by the
 * latest date of an extension or deferral event of that contract, or by -1 when there is none.
 */
#include "core/KolumnyUmowyZTerminem.h"

#include "core/Baza.h"
#include "core/Kody.h"
#include "core/Umowa.h"

namespace kredana {

void DodajKolumnyUmowyZTerminem(TZapytanie& q) {
    for (const std::string& kolumna : KolumnyUmowy()) {
        // The match includes the comma that the list's entries carry; the replacement ends with
        // one too.
        if (kolumna == "DataOdroczenia,") {
            DodajKolumneTerminuUmowy(q);
        } else {
            q.Dodaj(kolumna);
        }
    }
}

void DodajKolumneTerminuUmowy(TZapytanie& q) {
    // The subquery refers to Umowy.ID_Umowy, so the outer query must read from Umowy.
    q.Dodaj("IFNULL((SELECT ZdarzeniaUmowy.DataOdroczenia FROM ZdarzeniaUmowy WHERE")
        .Dodaj("((ZdarzeniaUmowy.ID_Umowy=Umowy.ID_Umowy) AND (ZdarzeniaUmowy.RodzajZdarzenia IN "
               "(:par_RodzajZdarzenia_Przedluzenie, :par_RodzajZdarzenia_Odroczenie))) ORDER BY "
               "ZdarzeniaUmowy.DataOdroczenia DESC LIMIT 1), -1) AS DataOdroczenia,");
    q.Ustaw(":par_RodzajZdarzenia_Przedluzenie", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Przedluzenie));
    q.Ustaw(":par_RodzajZdarzenia_Odroczenie", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Odroczenie));
}

} // namespace kredana
