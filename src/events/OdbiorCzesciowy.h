#pragma once
#include "events/Odbior.h"

namespace kredana {

// The fee payment's label only reports; neither edit is derived from the
// other. A payment that covers the fee but not the whole amount due shows the
// green rest that a new contract will carry.
TEtykietaWplaty EtykietaOdbioruCzesciowego(const TKwotyOdbioru& k, TKwota P, TKwota R);

// The fee payment's checks on the typed amount and discount texts. The fee
// part O is the fee less the discount (or P - K after an accepted
// overpayment); Reszta is what a new contract carries, 0 when the payment
// covers the amount due. A payment below the fee is never accepted.
TSprawdzenieWplaty SprawdzOdbiorCzesciowy(std::string_view kwota, std::string_view rabat,
                                          const TKwotyOdbioru& k);

} // namespace kredana
