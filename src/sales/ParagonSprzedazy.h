#pragma once
#include "core/Kwoty.h"
#include "events/ZapisZdarzeniaOkna.h"

#include <string>
#include <vector>

namespace kredana {

struct TUstawieniaLokalne;

inline constexpr const char* kPozycjaMarzy = "Marża od sprzedaży";

// The items of the receipt of a sale of S for goods bought at P, sold under
// the receipt name nazwa. With DwiePozycjeNaParagonieVATMarza on and a
// margin above zero the margin is taxed apart under the 23 % letter and the
// purchase amount under the technical zero letter; otherwise one item of S
// under the technical zero letter (also at no margin and at a loss). A sale
// of nothing (S not above zero) prints no receipt: no items. The receipt's
// total is S.
std::vector<TPozycjaParagonu> PozycjeParagonuSprzedazy(TKwota S, TKwota P, const std::string& nazwa,
                                                       const TUstawieniaLokalne& u);

} // namespace kredana
