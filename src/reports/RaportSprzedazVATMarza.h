#pragma once
#include "reports/RaportOdkup.h"
#include "reports/WydrukRaportu.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kredana {

class TBaza;
struct TKonfiguracjaPunktu;

// The print title and fonts of the margin-sales report.
inline constexpr const char* kTytulWydrukuSprzedazyVATMarza = "Raport Sprzedaz VAT-Marza";
inline constexpr TCzcionkiRaportu kCzcionkiSprzedazyVATMarzy = kCzcionkiRaportuZdarzen;

// The margin sales of the days (whole contracts and single items): the rows
// with their documents, the totals and the whole print-out. The rows are the
// buy-back report's, read by the same routine.
using TDaneRaportuSprzedazyVATMarza = TDaneRaportuOdkup;

// 0 loaded; -2 no database (nothing read); -1 failure logged under
// "<klasa>.Wczytaj 1", komunikat holds the message to show and the caller
// ends the program. Reads only.
int WczytajRaportSprzedazVATMarza(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja,
                                  std::int32_t zalogowanyKasjer, std::string_view klasa, int dataOD,
                                  int dataDO, TDaneRaportuSprzedazyVATMarza& raport, std::string& komunikat);

// The window's title: "RAPORT SPRZEDAŻ VAT MARŻA" with the day or the period.
std::string TytulRaportuSprzedazVATMarza(int dataOD, int dataDO);

} // namespace kredana
