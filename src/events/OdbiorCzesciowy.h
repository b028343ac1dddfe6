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

// The amount edit after the rate override gave the fee f: K + f; the discount
// edit the saving F - f (0 when the override costs more, which leaves an
// overpayment). The saving is a discount, never new debt for the rest.
struct TNadpisanieOplaty {
    TKwota Kwota = 0;
    TKwota Rabat = 0;
};
TNadpisanieOplaty NadpisanieOplatyOdbioruCzesciowego(const TKwotyOdbioru& k, TKwota f);

} // namespace kredana
