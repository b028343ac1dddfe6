#pragma once
#include "reports/RaportKonfPrzewlStrata.h"

namespace kredana {

// One row of the returns report: a day (or "Razem", Data 0) on the day
// level, a return of a VAT-margin sale on the event level.
// An event row keeps its day in DataZdarzeniaTekst, DataTekst stays empty.
struct TRaportZwrot : TWierszRaportuDwupoziomowego {
    TKwota KwotaPobrana = 0;
    std::string KwotaPobranaTekst;
    std::string DataSprzedazyTekst;
    std::string DataZdarzeniaTekst;
    std::string NrParagonuZwrotTekst;
};
using TWynikRaportuZwrotow = TWynikRaportuDwupoziomowego<TRaportZwrot>;

inline constexpr const char* kSlowoRaportuZwrotow = "ZWROTY SPRZEDAŻY VAT-MARŻA";
inline constexpr const char* kTytulWydrukuZwrotow = "Raport Zwroty";

// The load of one level of the returns report, as the forfeit report's load
// (the amount is the money handed back, KwotaPobrana).
int WczytajRaportZwrotow(TKontekstProgramu& kontekst, int dataOD, int dataDO, TPoziomRaportu poziom,
                         TWynikRaportuZwrotow& wynik, std::string& komunikat);

} // namespace kredana
