#pragma once
#include "core/Kwoty.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

// One cell of the interest table: the daily rate (in percent) for a band of
// days and a band of contract amount. -1 in an upper end means "no upper end",
// -1 as the rate means "unset".
struct TOprocentowanieProcent {
    std::int32_t Lp_IloscDni = 0;
    std::int32_t Lp_KwotaUmowy = 0;
    std::int32_t IloscDniOD = 0;
    std::int32_t IloscDniDO = -1;
    TKwota KwotaUmowyOD = 0;
    TKwota KwotaUmowyDO = -1;
    TKwota Oprocentowanie = -1;
    std::string OprocentowanieTekst;
};

// One band of days as the interest-table window shows it.
struct TOprocentowanieIloscDni {
    std::int32_t Lp_IloscDni = 0;
    std::int32_t IloscDniOD = 0;
    std::int32_t IloscDniDO = -1;
    std::string IloscDniTekst;
};

// One band of contract amount.
struct TOprocentowanieKwotaUmowy {
    std::int32_t Lp_KwotaUmowy = 0;
    TKwota KwotaUmowyOD = 0;
    TKwota KwotaUmowyDO = -1;
    std::string KwotaUmowyTekst;
};

// The in-memory interest table, ordered by amount band and then day band: when
// bands overlap, that order decides which cell wins.
using TListaOprocentowania = std::vector<TOprocentowanieProcent>;

// "0,5 %", or "-" for a negative (unset) rate.
std::string OprocentowanieTekst(TKwota oprocentowanie);
// "od 1 - 30 dni", "od 31 - więcej dni"; an upper end below the lower one
// (other than the open end) leaves the upper end out.
std::string IloscDniTekst(std::int32_t od, std::int32_t do_);
// "od 0,01 - 1000,00 zł", "od 1000,01 - więcej zł".
std::string KwotaUmowyTekst(TKwota od, TKwota do_);

// The daily rate of the first cell (in list order) whose bands hold both the
// number of days and the contract amount, all ends inclusive; 0 when no cell
// matches or the table is empty.
TKwota ZnajdzOprocentowanie(const TListaOprocentowania& ListaOprocentowania, int iloscDni, TKwota kwotaUmowy);

} // namespace kredana
