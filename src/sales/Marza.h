#pragma once
#include "core/Kwoty.h"

namespace kredana {

// The margin of a sale under the VAT margin scheme, G = S - P, split into
// net and VAT. It is shown, never stored (only the rate is).
struct TMarza {
    TKwota Brutto = 0;
    TKwota Netto = 0;
    TKwota VAT = 0;
    bool Strata = false; // S below P: gross = net = the (negative) margin, VAT 0
};

// The margin of a sale of S for goods bought at P, split at the rate
// VATProcent (an Amount, as a percentage). A rate that is not positive (a
// stored sale marked exempt, -1, or not recorded, -3) takes no VAT: net =
// gross. No margin (S = P) is all zero.
TMarza ObliczMarze(TKwota S, TKwota P, TKwota VATProcent);

// Only a sale strictly below its purchase amount is a loss.
bool CzyStrata(TKwota S, TKwota P);

// Asked before the confirmation dialog of every sale; No is the default.
inline constexpr const char* kPytanieStrata =
    "UWAGA !!! - STRATA !!!\r\n\r\nCzy mimo to wykonać sprzedaż VAT-Marża ?";

} // namespace kredana
