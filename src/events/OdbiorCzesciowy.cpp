#include "events/OdbiorCzesciowy.h"

namespace kredana {

namespace {

TEtykietaWplaty Etykieta(std::string tekst, bool zielona, bool linie, TKwota oplaty) {
    return {.Tekst = std::move(tekst), .Zielona = zielona, .LinieKwot = linie, .Oplaty = oplaty};
}

std::string Zl(TKwota kwota) {
    return FormatujKwoteZl(kwota);
}

TSprawdzenieWplaty Odmowa(std::string komunikat, TPoleWplaty fokus) {
    TSprawdzenieWplaty s;
    s.Wynik = TSprawdzenieWplaty::Odmowa;
    s.Komunikat = std::move(komunikat);
    s.Fokus = fokus;
    return s;
}

} // namespace

TEtykietaWplaty EtykietaOdbioruCzesciowego(const TKwotyOdbioru& k, TKwota P, TKwota R) {
    const TKwota K = k.K;
    const TKwota F = k.F;
    if (R > k.MaksymalnyRabat) {
        return Etykieta("Maksymalny rabat: " + Zl(k.MaksymalnyRabat), false, false, 0);
    }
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
    TKwota P = 0;
    if (!KwotaPieniezna(kwota, P)) {
        return Odmowa("Kwota wpisana jest nieprawidłowo.", TPoleWplaty::Kwota);
    }
    if (P <= 0) {
        return Odmowa("Kwota musi być większa niż 0,00 zł.", TPoleWplaty::Kwota);
    }
    TKwota R = 0;
    if (!KwotaPieniezna(rabat, R) || R < 0) {
        R = 0;
    }
    const TKwota K = k.K;
    const TKwota F = k.F;
    TSprawdzenieWplaty s;
    s.Wynik = TSprawdzenieWplaty::Przyjeta;
    s.P = P;
    s.R = R;
    if (R > 0) {
        if (R > k.MaksymalnyRabat) {
            return Odmowa("Maksymalny rabat wynosi: " + Zl(k.MaksymalnyRabat), TPoleWplaty::Rabat);
        }
        if (P + R < F) {
            return Odmowa("Niedozwolona niedopłata: " + Zl(F - P - R), TPoleWplaty::KwotaGdyInnePole);
        }
        if (P + R > K + F) {
            return Odmowa("Niedozwolona nadpłata: " + Zl(P + R - K - F), TPoleWplaty::KwotaGdyInnePole);
        }
        s.O = F - R;
        s.Reszta = K + F - P - R;
        return s;
    }
    if (P < F) {
        return Odmowa("Kwota nie może być niższa od: " + Zl(F), TPoleWplaty::Kwota);
    }
    if (P <= K + F) {
        s.O = F;
        s.Reszta = K + F - P;
        return s;
    }
    s.Wynik = TSprawdzenieWplaty::Pytanie;
    s.Komunikat = PytanieNadplata(P - K - F);
    s.Fokus = TPoleWplaty::Kwota;
    s.O = P - K;
    return s;
}

} // namespace kredana
