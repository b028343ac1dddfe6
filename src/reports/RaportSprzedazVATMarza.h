#pragma once
#include "reports/RaportOdkup.h"
#include "reports/WydrukRaportu.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

class TBaza;
struct TKonfiguracjaPunktu;

// The print title and fonts of the margin-sales report.
inline constexpr const char* kTytulWydrukuSprzedazyVATMarza = "Raport Sprzedaz VAT-Marza";
inline constexpr TCzcionkiRaportu kCzcionkiSprzedazyVATMarzy = kCzcionkiRaportuZdarzen;

// The margin sales of the days (whole contracts and single items): the rows
// with their documents and the totals. The rows are the buy-back report's,
// read by the same routine. Wydruk stays empty after a load: the print-out
// is made from what the load read only when it is asked for
// (WydrukRaportuSprzedazVATMarza), once per load.
struct TDaneRaportuSprzedazyVATMarza : TDaneRaportuOdkup {};

// 0 loaded; -2 no database (nothing read); -1 failure logged under
// "<klasa>.Wczytaj 1", komunikat holds the message to show and the caller
// ends the program. Reads only.
int WczytajRaportSprzedazVATMarza(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja,
                                  std::int32_t zalogowanyKasjer, std::string_view klasa, int dataOD,
                                  int dataDO, TDaneRaportuSprzedazyVATMarza& raport, std::string& komunikat);

// The whole print-out of the loaded report, made on the first call from the
// report's own rows and kept in its Wydruk, so that every print of one load
// is the same; nothing is read again. Empty for a report not loaded.
const std::vector<std::string>& WydrukRaportuSprzedazVATMarza(TDaneRaportuSprzedazyVATMarza& raport);

// The window's title: "RAPORT SPRZEDAŻ VAT MARŻA" with the day or the period.
std::string TytulRaportuSprzedazVATMarza(int dataOD, int dataDO);

} // namespace kredana
