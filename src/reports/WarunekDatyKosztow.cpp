/*
 * Appends to a query an inclusive condition on Umowy.DataKoszty and binds its two bounds.
 */
#include "reports/WarunekDatyKosztow.h"

#include "core/Baza.h"

#include <algorithm>

namespace kredana {

void DodajWarunekDatyKosztow(TZapytanie& q, int dataOD, int dataDO) {
    q.Dodaj("(Umowy.DataKoszty>=:par_DataKosztyOD)").Dodaj("AND (Umowy.DataKoszty<=:par_DataKosztyDO)");
    // A negative start is raised to 0 (-5 binds 0); the end is bound as given.
    q.Ustaw(":par_DataKosztyOD", std::max(dataOD, 0));
    q.Ustaw(":par_DataKosztyDO", dataDO);
}

} // namespace kredana
