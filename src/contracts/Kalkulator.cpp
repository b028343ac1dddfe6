/*
 * Checks the calculator's figures in order and, when they pass and a contract type is chosen,
 * builds the hand-over for a new contract.
 */
#include "contracts/Kalkulator.h"

namespace kredana {

TWynikKalkulatora NowaUmowaZKalkulatora(const TWpisyKalkulatora& w, const TUstawienia& warunki) {
    TWynikKalkulatora wynik;
    // Each refusal marks the check, names the field to focus and returns at once, so Przekazanie
    // stays empty.
    auto odmowa = [&wynik](const char* komunikat, TPoleUmowy pole) {
        wynik.Sprawdzenie.Odmowa = true;
        wynik.Sprawdzenie.Komunikat = komunikat;
        wynik.Sprawdzenie.Pole = pole;
        return wynik;
    };
    if (w.DataZwrotu < 0) {
        return odmowa("Data jest nieprawidłowa.", TPoleUmowy::DataZwrotu);
    }
    if (w.DataZwrotu < w.Dzis) {
        return odmowa("Data zwrotu nie może być wcześniejsza niż data dzisiejsza.", TPoleUmowy::DataZwrotu);
    }
    wynik.Sprawdzenie = SprawdzKwotyUmowy(w.Kwota, w.RecznaKwota, w.KwotaDoZwrotu, w.Oprocentowanie, warunki,
                                          kKwotaRazemDoZwrotu);
    if (wynik.Sprawdzenie.Odmowa) {
        return wynik;
    }
    // Without a KupnoOdkup or Przechowanie type, the result carries neither a refusal nor a
    // hand-over.
    if (w.TypUmowy != TTypUmowy::KupnoOdkup && w.TypUmowy != TTypUmowy::Przechowanie) {
        return wynik;
    }
    TDaneKalkulatora p;
    p.Aktywne = true;
    p.DataZwrotu = w.DataZwrotu;
    p.Kwota = *w.Kwota;
    // Exactly one of the rate and the hand-typed total is carried and the other is -1; with
    // RecznaKwota ticked the rate is -1.
    p.OprocentowanieZa1Dzien = w.RecznaKwota ? -1 : *w.Oprocentowanie;
    p.KwotaZwrotuReczna = w.RecznaKwota ? *w.KwotaDoZwrotu : -1;
    p.TypUmowy = w.TypUmowy;
    p.ZaawansowaneOprocentowanie = w.ZaawansowaneOprocentowanie;
    wynik.Przekazanie = p;
    return wynik;
}

} // namespace kredana
