/*
 * Turns a sale amount, a purchase amount and the local receipt settings into receipt items.
 */
#include "sales/ParagonSprzedazy.h"

#include "core/UstawieniaLokalne.h"

namespace kredana {

std::vector<TPozycjaParagonu> PozycjeParagonuSprzedazy(TKwota S, TKwota P, const std::string& nazwa,
                                                       const TUstawieniaLokalne& u) {
    if (S <= 0) {
        return {};
    }
    // For example, S 500 and P 300 give items of 200 and 300, which sum to S.
    if (u.DwiePozycjeNaParagonieVATMarza != 0 && S > P) {
        return {{kPozycjaMarzy, u.LiteraVAT23, S - P}, {nazwa, u.LiteraVAT0Techniczne, P}};
    }
    return {{nazwa, u.LiteraVAT0Techniczne, S}};
}

} // namespace kredana
