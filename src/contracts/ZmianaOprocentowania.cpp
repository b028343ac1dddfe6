/*
 * Converts the rate-override dialog's texts into rates for one operation, and picks the rates that
 * a charging period's fee uses. OprocentowanieZPola reads a single field, and
 * ZatwierdzOprocentowanie applies it to both fields when the dialog is confirmed.
 * OprocentowanieDoZmiany and PoczatekPoTerminie set what the dialog opens with. StawkiOkresu then
 * chooses between the contract's stored terms and the override. Throughout, -1 stands for no rate.
 */
#include "contracts/ZmianaOprocentowania.h"

#include "core/Umowa.h"

namespace kredana {

TKwota OprocentowanieZPola(std::string_view tekst) {
    TKwota wartosc = -1;
    // The output starts at -1, and a value read below 0 is also turned into -1, so an unreadable
    // text and a negative rate end up the same.
    return KwotaZTekstu(tekst, wartosc) && wartosc >= 0 ? wartosc : -1;
}

TOprocentowanieOperacji OprocentowanieDoZmiany(const TOprocentowanieOperacji& nadpisane,
                                               const TUmowa& umowa) {
    // Any manual amount to return other than -1 blocks the fallback to the contract's rates.
    const bool bezRecznej = umowa.KwotaZwrotuReczna == -1;
    TOprocentowanieOperacji wynik;
    // Each rate is taken separately: the override first, then the contract. A rate with neither
    // stays at the default of -1.
    if (nadpisane.OprocentowanieZa1Dzien >= 0) {
        wynik.OprocentowanieZa1Dzien = nadpisane.OprocentowanieZa1Dzien;
    } else if (bezRecznej) {
        wynik.OprocentowanieZa1Dzien = umowa.OprocentowanieZa1Dzien;
    }
    if (nadpisane.OprocentowanieZa1DzienPoTerminie >= 0) {
        wynik.OprocentowanieZa1DzienPoTerminie = nadpisane.OprocentowanieZa1DzienPoTerminie;
    } else if (bezRecznej && umowa.OprocentowanieZa1DzienPoTerminie >= 0) {
        wynik.OprocentowanieZa1DzienPoTerminie = umowa.OprocentowanieZa1DzienPoTerminie;
    }
    return wynik;
}

TPoczatekPoTerminie PoczatekPoTerminie(TKwota oprocentowanie, TKwota poTerminie) {
    // Examples: (150, 200) gives {200, false}; (150, -1) gives {150, true}; (-1, -1) gives {-1,
    // true}.
    if (poTerminie >= 0) {
        return {poTerminie, false};
    }
    return {oprocentowanie >= 0 ? oprocentowanie : -1, true};
}

TZatwierdzenieOprocentowania ZatwierdzOprocentowanie(std::string_view oprocentowanie,
                                                     std::string_view poTerminie) {
    TZatwierdzenieOprocentowania wynik;
    const TKwota stawka = OprocentowanieZPola(oprocentowanie);
    const TKwota stawkaPoTerminie = OprocentowanieZPola(poTerminie);
    // This is the only refusal. When both texts are empty, both values come out -1 and the result
    // is accepted.
    if (stawkaPoTerminie >= 0 && stawka < 0) {
        return wynik;
    }
    wynik.Przyjete = true;
    wynik.Wartosci.OprocentowanieZa1Dzien = stawka;
    // Example: "0,5" in both fields stores the after-term rate as -1.
    wynik.Wartosci.OprocentowanieZa1DzienPoTerminie = stawkaPoTerminie == stawka ? -1 : stawkaPoTerminie;
    return wynik;
}

TStawkiOkresu StawkiOkresu(const TUmowa& umowa, bool uzyjTabeliOprocentowania,
                           const TOprocentowanieOperacji& nadpisane) {
    // CzyNadpisane checks only the daily rate.
    if (!nadpisane.CzyNadpisane()) {
        return {umowa.KwotaZwrotuReczna, umowa.OprocentowanieZa1Dzien, umowa.OprocentowanieZa1DzienPoTerminie,
                umowa.AutoZaawansowaneOprocentowanie, uzyjTabeliOprocentowania};
    }
    return {-1, nadpisane.OprocentowanieZa1Dzien, nadpisane.OprocentowanieZa1DzienPoTerminie, false, false};
}

} // namespace kredana
