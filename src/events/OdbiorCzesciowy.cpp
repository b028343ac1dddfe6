/*
 * Computes the label and checks for a partial redemption, where a payment between the fee F and K
 * + F is accepted and the unpaid rest becomes a new contract. It reuses the redemption's shared
 * types, SprawdzKwoteIRabat, OdmowaWplaty and PytanieNadplata.
 */
#include "events/OdbiorCzesciowy.h"

namespace kredana {

namespace {

TEtykietaWplaty Etykieta(std::string tekst, bool zielona, bool linie, TKwota oplaty) {
    return {.Tekst = std::move(tekst), .Zielona = zielona, .LinieKwot = linie, .Oplaty = oplaty};
}

std::string Zl(TKwota kwota) {
    return FormatujKwoteZl(kwota);
}

} // namespace

TEtykietaWplaty EtykietaOdbioruCzesciowego(const TKwotyOdbioru& k, TKwota P, TKwota R) {
    const TKwota K = k.K;
    const TKwota F = k.F;
    // The discount limit is tested before anything else.
    if (R > k.MaksymalnyRabat) {
        return Etykieta("Maksymalny rabat: " + Zl(k.MaksymalnyRabat), false, false, 0);
    }
    // Examples with K 1000, F 50: P 30 shows Niedopłata 20, P 1050 hides the label, P 600 shows a
    // green new contract of 450, and P 1100 shows Nadpłata 50.
    if (R <= 0) {
        if (P < F) {
            return Etykieta("Niedopłata: " + Zl(F - P), false, false, 0);
        }
        if (P == K + F) {
            return Etykieta({}, false, true, P - K);
        }
        if (P < K + F) {
            return Etykieta("NOWA UMOWA: " + Zl(K + F - P), true, true, F);
        }
        return Etykieta("Nadpłata: " + Zl(P - K - F), false, true, P - K);
    }
    // With a discount, under- and overpayment are both disallowed and empty the amount lines.
    if (P + R < F) {
        return Etykieta("Niedozwolona niedopłata: " + Zl(F - P - R), false, false, 0);
    }
    if (P + R == K + F) {
        return Etykieta({}, false, true, F - R);
    }
    if (P + R < K + F) {
        return Etykieta("NOWA UMOWA: " + Zl(K + F - P - R), true, true, F - R);
    }
    return Etykieta("Niedozwolona nadpłata: " + Zl(P + R - K - F), false, false, 0);
}

TSprawdzenieWplaty SprawdzOdbiorCzesciowy(std::string_view kwota, std::string_view rabat,
                                          const TKwotyOdbioru& k) {
    TSprawdzenieWplaty s = SprawdzKwoteIRabat(kwota, rabat, k.MaksymalnyRabat);
    if (s.Wynik != TSprawdzenieWplaty::Przyjeta) {
        return s;
    }
    const TKwota P = s.P;
    const TKwota R = s.R;
    const TKwota K = k.K;
    const TKwota F = k.F;
    if (R > 0) {
        if (P + R < F) {
            return OdmowaWplaty("Niedozwolona niedopłata: " + Zl(F - P - R), TPoleWplaty::KwotaGdyInnePole);
        }
        if (P + R > K + F) {
            return OdmowaWplaty("Niedozwolona nadpłata: " + Zl(P + R - K - F), TPoleWplaty::KwotaGdyInnePole);
        }
        // Example: P 580 and R 20 give O 30 and Reszta 450.
        s.O = F - R;
        s.Reszta = K + F - P - R;
        return s;
    }
    if (P < F) {
        return OdmowaWplaty("Kwota nie może być niższa od: " + Zl(F), TPoleWplaty::Kwota);
    }
    if (P <= K + F) {
        s.O = F;
        s.Reszta = K + F - P;
        return s;
    }
    s.Wynik = TSprawdzenieWplaty::Pytanie;
    s.Komunikat = PytanieNadplata(P - K - F);
    s.Fokus = TPoleWplaty::Kwota;
    // An overpayment only asks; the fee part takes the surplus and Reszta stays zero.
    s.O = P - K;
    return s;
}

} // namespace kredana
