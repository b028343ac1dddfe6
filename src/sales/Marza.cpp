/*
 * Subtracts the purchase amount from the sale amount and hands a positive margin to ObliczVAT. A
 * negative margin is kept whole as a loss.
 */
#include "sales/Marza.h"

namespace kredana {

TMarza ObliczMarze(TKwota S, TKwota P, TKwota VATProcent) {
    TMarza m;
    const TKwota G = S - P;
    if (G > 0) {
        ObliczVAT(m.Netto, m.VAT, m.Brutto, -1, VATProcent, G);
    } else if (G < 0) {
        m.Brutto = G;
        m.Netto = G;
        m.Strata = true;
    }
    return m;
}

bool CzyStrata(TKwota S, TKwota P) {
    return S < P;
}

} // namespace kredana
