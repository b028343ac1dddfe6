#pragma once
#include "cash/SzczegolyKPKW.h"
#include "printing/SilnikWydruku.h"

#include <string>
#include <vector>

namespace kredana {

// The text report of a slip list, 101 columns between its borders: title,
// cashier, the point's header lines, one line per slip, the total and who
// printed it. Comments and names are made safe for the mark-up here.
std::vector<std::string> RaportKPKW(const TSzczegolyKPKW& dane, TKPKW rodzaj, int Od, int Do,
                                    std::int32_t filtr, const std::vector<std::string>& linieNaglowka);

// "Raport KP" / "Raport KW" with the report's fonts and spacing.
TParametryWydruku ParametryRaportuKPKW(TKPKW rodzaj);

} // namespace kredana
