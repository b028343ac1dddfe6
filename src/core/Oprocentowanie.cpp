/*
 * Formats the bands and rates of the interest table as display texts, and finds a contract's daily
 * rate by scanning the table in list order for the first cell whose day band and amount band both
 * hold the contract.
 */
#include "core/Oprocentowanie.h"

namespace kredana {

std::string OprocentowanieTekst(TKwota oprocentowanie) {
    if (oprocentowanie < 0) {
        return "-";
    }
    return FormatujProcent(oprocentowanie);
}

std::string IloscDniTekst(std::int32_t od, std::int32_t do_) {
    std::string tekst = "od " + std::to_string(od) + " - ";
    if (do_ == -1) {
        tekst += "więcej";
    } else if (do_ >= od) {
        tekst += std::to_string(do_);
    }
    return tekst + " dni";
}

std::string KwotaUmowyTekst(TKwota od, TKwota do_) {
    std::string tekst = "od " + FormatujLiczbe(od, 2, 2) + " - ";
    if (do_ == -1) {
        tekst += "więcej";
    } else if (do_ >= od) {
        tekst += FormatujLiczbe(do_, 2, 2);
    }
    return tekst + " zł";
}

TKwota ZnajdzOprocentowanie(const TListaOprocentowania& ListaOprocentowania, int iloscDni,
                            TKwota kwotaUmowy) {
    for (const auto& k : ListaOprocentowania) {
        // An upper end of -1 accepts every value at or above the lower end, so the band 31..-1
        // holds 400 days just as it holds 31.
        const bool dni = k.IloscDniOD <= iloscDni && (iloscDni <= k.IloscDniDO || k.IloscDniDO == -1);
        const bool kwota =
            k.KwotaUmowyOD <= kwotaUmowy && (kwotaUmowy <= k.KwotaUmowyDO || k.KwotaUmowyDO == -1);
        if (dni && kwota) {
            return k.Oprocentowanie;
        }
    }
    return 0;
}

} // namespace kredana
