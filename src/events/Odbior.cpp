#include "events/Odbior.h"

#include "core/UstawieniaLokalne.h"
#include "printing/LiniaParagonu.h"

namespace kredana {

namespace {

std::string Zl(TKwota kwota) {
    return FormatujKwoteZl(kwota);
}

TEtykietaWplaty Ukryta(TKwota oplaty) {
    return {.Tekst = {}, .Zielona = false, .LinieKwot = true, .Oplaty = oplaty};
}

TEtykietaWplaty Czerwona(std::string tekst, bool linie, TKwota oplaty) {
    return {.Tekst = std::move(tekst), .Zielona = false, .LinieKwot = linie, .Oplaty = oplaty};
}

std::string MaksymalnyRabat(TKwota maks) {
    return "Maksymalny rabat: " + Zl(maks);
}

TSprawdzenieWplaty Odmowa(std::string komunikat, TPoleWplaty fokus) {
    TSprawdzenieWplaty s;
    s.Wynik = TSprawdzenieWplaty::Odmowa;
    s.Komunikat = std::move(komunikat);
    s.Fokus = fokus;
    return s;
}

} // namespace

TEtykietaOdbioru EtykietaOdbioruZRabatu(const TKwotyOdbioru& k, TKwota R) {
    TEtykietaOdbioru e;
    e.R = R;
    if (R <= 0) {
        e.R = 0;
        e.P = k.K + k.F;
        e.Etykieta = Ukryta(e.P - k.K);
    } else if (R > k.MaksymalnyRabat) {
        e.P = R < k.F ? k.K + k.F - R : k.K;
        e.Etykieta = Czerwona(MaksymalnyRabat(k.MaksymalnyRabat), false, 0);
    } else {
        e.P = k.K + k.F - R;
        e.Etykieta = Ukryta(e.P - k.K);
    }
    return e;
}

TEtykietaOdbioru EtykietaOdbioruZKwoty(const TKwotyOdbioru& k, TKwota P) {
    TEtykietaOdbioru e;
    e.P = P;
    if (P < k.K) {
        e.Etykieta = Czerwona("Niedopłata: " + Zl(k.K - P), false, 0);
    } else if (P > k.K + k.F) {
        e.Etykieta = Czerwona("Nadpłata: " + Zl(P - k.K - k.F), true, P - k.K);
    } else {
        e.R = k.K + k.F - P;
        e.Etykieta = e.R > k.MaksymalnyRabat ? Czerwona(MaksymalnyRabat(k.MaksymalnyRabat), false, 0)
                                             : Ukryta(P - k.K);
    }
    return e;
}

std::string PytanieNadplata(TKwota nadplata) {
    return "UWAGA: Nadpłata w wysokości: " + Zl(nadplata) + ".\r\n\r\nCzy mimo to wykonać operację ?";
}

TSprawdzenieWplaty SprawdzOdbior(std::string_view kwota, std::string_view rabat, const TKwotyOdbioru& k) {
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
    const TKwota nalezne = k.K + k.F;
    TSprawdzenieWplaty s;
    s.P = P;
    s.R = R;
    s.O = P - k.K;
    s.Wynik = TSprawdzenieWplaty::Przyjeta;
    if (R > 0) {
        if (R > k.MaksymalnyRabat) {
            return Odmowa("Maksymalny rabat wynosi: " + Zl(k.MaksymalnyRabat), TPoleWplaty::Rabat);
        }
        if (P + R != nalezne) {
            return Odmowa("Rabat wpisany jest nieprawidłowo.", TPoleWplaty::Rabat);
        }
        return s;
    }
    if (P == nalezne) {
        return s;
    }
    if (P > nalezne) {
        s.Wynik = TSprawdzenieWplaty::Pytanie;
        s.Komunikat = PytanieNadplata(P - nalezne);
        s.Fokus = TPoleWplaty::Kwota;
        return s;
    }
    if (P < k.K) {
        return Odmowa("Minimalna kwota wynosi: " + Zl(k.K) + ".", TPoleWplaty::Kwota);
    }
    return Odmowa("Kwota wpisana jest nieprawidłowo.", TPoleWplaty::Kwota);
}

bool ParagonOdbioru(TTypUmowy typ, TKwota K, TKwota O, const TUstawieniaLokalne& u,
                    std::vector<std::string>& linie, TKwota& suma) {
    linie.clear();
    suma = 0;
    const bool kupno = typ == TTypUmowy::KupnoOdkup;
    if (!kupno && O <= 0) {
        return false;
    }
    if (!kupno || u.DwiePozycjeNaParagonieOdkup != 0) {
        if (O > 0) {
            DodajLinieParagonu(linie, kupno ? "Koszty odkupu" : "Przechowanie", u.LiteraVAT23, O, u);
        }
        if (kupno && K > 0) {
            DodajLinieParagonu(linie, "Kwota umowy", u.LiteraVAT0Techniczne, K, u);
        }
    } else {
        DodajLinieParagonu(linie, "Odkup umowy", u.LiteraVAT0Techniczne, K + O, u);
    }
    suma = kupno ? K + O : O;
    return true;
}

} // namespace kredana
