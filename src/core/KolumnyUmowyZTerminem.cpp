#include "core/KolumnyUmowyZTerminem.h"

#include "core/Baza.h"
#include "core/Kody.h"
#include "core/Umowa.h"
#include "core/WarunekSql.h"

namespace kredana {

void DodajKolumnyUmowyZTerminem(TZapytanie& q) {
    for (const std::string& kolumna : KolumnyUmowy()) {
        if (kolumna == "DataOdroczenia,") {
            DodajKolumneTerminuUmowy(q);
        } else {
            q.Dodaj(kolumna);
        }
    }
}

void DodajKolumneTerminuUmowy(TZapytanie& q) {
    TWarunekSql termin;
    DodajTerminUmowy(termin);
    termin.DodajLinie(q);
    termin.UstawParametry(q);
}

void DodajTerminUmowy(TWarunekSql& w) {
    w.Dodaj("IFNULL((SELECT ZdarzeniaUmowy.DataOdroczenia FROM ZdarzeniaUmowy WHERE")
        .Dodaj("((ZdarzeniaUmowy.ID_Umowy=Umowy.ID_Umowy) AND (ZdarzeniaUmowy.RodzajZdarzenia IN "
               "(:par_RodzajZdarzenia_Przedluzenie, :par_RodzajZdarzenia_Odroczenie))) ORDER BY "
               "ZdarzeniaUmowy.DataOdroczenia DESC LIMIT 1), -1) AS DataOdroczenia,");
    w.Ustaw(":par_RodzajZdarzenia_Przedluzenie",
            std::int64_t{RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Przedluzenie)});
    w.Ustaw(":par_RodzajZdarzenia_Odroczenie",
            std::int64_t{RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Odroczenie)});
}

} // namespace kredana
