#pragma once
#include "core/Kwoty.h"

#include <string_view>

namespace kredana {

struct TUmowa;

// The daily rate and the after-term daily rate that one event window charges
// in place of the contract's, for that one operation only (nothing is
// stored). -1 means none; a rate of 0 is a rate (no fee per day).
struct TOprocentowanieOperacji {
    TKwota OprocentowanieZa1Dzien = -1;
    TKwota OprocentowanieZa1DzienPoTerminie = -1;

    bool CzyNadpisane() const { return OprocentowanieZa1Dzien >= 0; }
    bool operator==(const TOprocentowanieOperacji&) const = default;
};

inline constexpr const char* kKomunikatOprocentowanieNieprawidlowe =
    "Oprocentowanie za 1 dzień jest nieprawidłowe.";

// A rate field's text: its value when it reads and is not negative, else -1
// (an empty or unreadable text counts as no rate).
TKwota OprocentowanieZPola(std::string_view tekst);

// The rates the override dialog opens with: the window's own override where it
// has one, otherwise the contract's rates, but only for a contract without a
// manual amount to return (its fee does not come from the rates at all).
TOprocentowanieOperacji OprocentowanieDoZmiany(const TOprocentowanieOperacji& nadpisane, const TUmowa& umowa);

// What the after-term field shows when the dialog opens, and whether it then
// follows what is typed as the rate: a separate after-term rate stands on its
// own; without one it starts as the rate and follows it.
struct TPoczatekPoTerminie {
    TKwota Oprocentowanie = -1; // -1: the field stays empty
    bool Powiazane = true;
};
TPoczatekPoTerminie PoczatekPoTerminie(TKwota oprocentowanie, TKwota poTerminie);

// The dialog's confirmation from its two fields' texts. Refused (with
// kKomunikatOprocentowanieNieprawidlowe) only for an after-term rate without a
// rate. Accepted values: both -1 when both fields are empty (the override is
// dropped); an after-term rate equal to the rate comes back as -1, since the
// contract's terms then charge the rate after the term too.
struct TZatwierdzenieOprocentowania {
    bool Przyjete = false;
    TOprocentowanieOperacji Wartosci;
};
TZatwierdzenieOprocentowania ZatwierdzOprocentowanie(std::string_view oprocentowanie,
                                                     std::string_view poTerminie);

// The inputs of ObliczKoszty that an override changes, for the fee of the
// event window's charging period. Without an override: the contract's own
// rates, its automatic table rate and manual amount to return, the interest
// table as the point uses it. With one: the override's rates, no table, no
// automatic rate and no manual amount to return.
struct TStawkiOkresu {
    TKwota KwotaZwrotuReczna = -1;
    TKwota OprocentowanieZa1Dzien = 0;
    TKwota OprocentowanieZa1DzienPoTerminie = -1;
    bool AutoZaawansowaneOprocentowanie = false;
    bool UzyjTabeliOprocentowania = false;
};
TStawkiOkresu StawkiOkresu(const TUmowa& umowa, bool uzyjTabeliOprocentowania,
                           const TOprocentowanieOperacji& nadpisane);

} // namespace kredana
