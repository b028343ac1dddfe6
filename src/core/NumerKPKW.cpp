/*
 * Builds a slip's displayed number from its count, kind and day; any kind other than KW prints as
 * KP.
 */
#include "core/NumerKPKW.h"

#include "core/Daty.h"

#include <cstdio>

namespace kredana {

std::string NumerKPKWTekst(std::int64_t NumerKPKW, TKPKW rodzaj, int Data) {
    const TDataKalendarzowa d = DataZNumeruDnia(Data);
    char miesiac[32];
    std::snprintf(miesiac, sizeof miesiac, "/%02d/%04d", d.Miesiac, d.Rok);
    return std::to_string(NumerKPKW) + (rodzaj == TKPKW::KW ? " KW" : " KP") + miesiac;
}

} // namespace kredana
