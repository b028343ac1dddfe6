#pragma once
#include "reports/RaportKonfPrzewlStrata.h"

namespace kredana {

// One row of the returns report: a day (or "Razem", Data 0) on the day
// level, a return of a VAT-margin sale on the event level.
struct TRaportZwrot {
    std::int32_t Data = 0;
    std::int32_t ID_Umowy = 0;
    std::int32_t ID_Zdarzenia = 0;
    std::int32_t Ilosc = 0;
    TKwota KwotaPobrana = 0;
    std::string DataTekst;
    std::string IloscTekst;
    std::string KwotaPobranaTekst;
    std::string NumerRokTekst;
    std::string DataSprzedazyTekst;
    std::string DataZdarzeniaTekst;
    std::string DataCzasTekst;
    std::string NrParagonuZwrotTekst;
    std::array<std::string, 4> PowodLinia;
    std::array<std::string, 4> OpisLinia;
};
using TWynikRaportuZwrotow = TWynikRaportuDwupoziomowego<TRaportZwrot>;

inline constexpr const char* kSlowoRaportuZwrotow = "ZWROTY SPRZEDAŻY VAT-MARŻA";
inline constexpr const char* kTytulWydrukuZwrotow = "Raport Zwroty";

// The load of one level of the returns report, as the forfeit report's load
// (the amount is the money handed back, KwotaPobrana).
int WczytajRaportZwrotow(TKontekstProgramu& kontekst, int dataOD, int dataDO, TPoziomRaportu poziom,
                         TWynikRaportuZwrotow& wynik, std::string& komunikat);

} // namespace kredana
