/*
 * Computes the redemption window's label and derived edit values, checks the typed amount and
 * discount, and builds the receipt and the redemption event to commit. EtykietaOdbioruZRabatu and
 * EtykietaOdbioruZKwoty keep P + R = K + F as the user types either edit. SprawdzKwoteIRabat
 * parses both texts and SprawdzOdbior applies the full-redemption rule on top. ZdarzenieOdbioru
 * turns an accepted check into the event, a deferred booking and, through ParagonOdbioru, the
 * receipt items.
 */
#include "events/Odbior.h"

#include "cash/KsiegowanieBilansu.h"
#include "core/Teksty.h"
#include "core/UstawieniaLokalne.h"

namespace kredana {

namespace {

std::string Zl(TKwota kwota) {
    return FormatujKwoteZl(kwota);
}

// Empty text hides the label while the amount lines stay filled, with the fee line set to oplaty.
TEtykietaWplaty Ukryta(TKwota oplaty) {
    return {.Tekst = {}, .Zielona = false, .LinieKwot = true, .Oplaty = oplaty};
}

TEtykietaWplaty Czerwona(std::string tekst, bool linie, TKwota oplaty) {
    return {.Tekst = std::move(tekst), .Zielona = false, .LinieKwot = linie, .Oplaty = oplaty};
}

std::string MaksymalnyRabat(TKwota maks) {
    return "Maksymalny rabat: " + Zl(maks);
}

} // namespace

TEtykietaOdbioru EtykietaOdbioruZRabatu(const TKwotyOdbioru& k, TKwota R) {
    TEtykietaOdbioru e;
    e.R = R;
    // A zero or negative discount becomes zero and P the whole due amount: K 1000, F 50 gives P
    // 1050 and a fee line of 50.
    if (R <= 0) {
        e.R = 0;
        e.P = k.K + k.F;
        e.Etykieta = Ukryta(e.P - k.K);
    } else if (R > k.MaksymalnyRabat) {
        e.P = R < k.F ? k.K + k.F - R : k.K;
        e.Etykieta = Czerwona(MaksymalnyRabat(k.MaksymalnyRabat), false, 0);
    } else {
        // Example: K 1000, F 50 and R 20 give P 1030 and a fee line of 30.
        e.P = k.K + k.F - R;
        e.Etykieta = Ukryta(e.P - k.K);
    }
    return e;
}

// R is derived only between K and K + F; under- and overpayment leave it at zero.
TEtykietaOdbioru EtykietaOdbioruZKwoty(const TKwotyOdbioru& k, TKwota P) {
    TEtykietaOdbioru e;
    e.P = P;
    // Example: K 1000 and P 900 show "Niedopłata" of 100, with the amount lines emptied.
    if (P < k.K) {
        e.Etykieta = Czerwona("Niedopłata: " + Zl(k.K - P), false, 0);
    } else if (P > k.K + k.F) {
        // The fee line takes the surplus: K 1000, F 50 and P 1070 show an overpayment of 20 and a
        // fee line of 70.
        e.Etykieta = Czerwona("Nadpłata: " + Zl(P - k.K - k.F), true, P - k.K);
    } else {
        // Example: P 1030 gives R 20, red if that exceeds the limit.
        e.R = k.K + k.F - P;
        e.Etykieta = e.R > k.MaksymalnyRabat ? Czerwona(MaksymalnyRabat(k.MaksymalnyRabat), false, 0)
                                             : Ukryta(P - k.K);
    }
    return e;
}

std::string PytanieNadplata(TKwota nadplata) {
    return "UWAGA: Nadpłata w wysokości: " + Zl(nadplata) + ".\r\n\r\nCzy mimo to wykonać operację ?";
}

TSprawdzenieWplaty OdmowaWplaty(std::string komunikat, TPoleWplaty fokus) {
    TSprawdzenieWplaty s;
    s.Wynik = TSprawdzenieWplaty::Odmowa;
    s.Komunikat = std::move(komunikat);
    s.Fokus = fokus;
    return s;
}

TSprawdzenieWplaty SprawdzKwoteIRabat(std::string_view kwota, std::string_view rabat,
                                      TKwota maksymalnyRabat) {
    TKwota P = 0;
    if (!KwotaPieniezna(kwota, P)) {
        return OdmowaWplaty("Kwota wpisana jest nieprawidłowo.", TPoleWplaty::Kwota);
    }
    if (P <= 0) {
        return OdmowaWplaty("Kwota musi być większa niż 0,00 zł.", TPoleWplaty::Kwota);
    }
    TKwota R = 0;
    // A discount that does not read, or is negative, quietly becomes zero instead of being
    // refused.
    if (!KwotaPieniezna(rabat, R) || R < 0) {
        R = 0;
    }
    if (R > 0 && R > maksymalnyRabat) {
        return OdmowaWplaty("Maksymalny rabat wynosi: " + Zl(maksymalnyRabat), TPoleWplaty::Rabat);
    }
    TSprawdzenieWplaty s;
    s.Wynik = TSprawdzenieWplaty::Przyjeta;
    s.P = P;
    s.R = R;
    return s;
}

TSprawdzenieWplaty SprawdzOdbior(std::string_view kwota, std::string_view rabat, const TKwotyOdbioru& k) {
    TSprawdzenieWplaty s = SprawdzKwoteIRabat(kwota, rabat, k.MaksymalnyRabat);
    if (s.Wynik != TSprawdzenieWplaty::Przyjeta) {
        return s;
    }
    const TKwota P = s.P;
    const TKwota R = s.R;
    const TKwota nalezne = k.K + k.F;
    // Set before the checks, so every accepted outcome carries the fee part, surplus included.
    s.O = P - k.K;
    if (R > 0) {
        // With a discount the sum must match exactly: K 1000, F 50 and R 20 need P 1030.
        if (P + R != nalezne) {
            return OdmowaWplaty("Rabat wpisany jest nieprawidłowo.", TPoleWplaty::Rabat);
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
    // Without a discount, an amount between K and K + F is refused as mistyped, e.g. 1020; below K
    // the minimum is named.
    if (P < k.K) {
        return OdmowaWplaty("Minimalna kwota wynosi: " + Zl(k.K) + ".", TPoleWplaty::Kwota);
    }
    return OdmowaWplaty("Kwota wpisana jest nieprawidłowo.", TPoleWplaty::Kwota);
}

bool ParagonOdbioru(TTypUmowy typ, TKwota K, TKwota O, const TUstawieniaLokalne& u,
                    std::vector<TPozycjaParagonu>& pozycje, TKwota& suma) {
    pozycje.clear();
    suma = 0;
    const bool kupno = typ == TTypUmowy::KupnoOdkup;
    // Every non-KupnoOdkup contract without fees gets no receipt, with the list and total left
    // empty.
    if (!kupno && O <= 0) {
        return false;
    }
    if (!kupno || u.DwiePozycjeNaParagonieOdkup != 0) {
        if (O > 0) {
            pozycje.push_back({kupno ? "Koszty odkupu" : "Przechowanie", u.LiteraVAT23, O});
        }
        if (kupno && K > 0) {
            pozycje.push_back({"Kwota umowy", u.LiteraVAT0Techniczne, K});
        }
    } else {
        // One item for the whole K + O under LiteraVAT0Techniczne.
        pozycje.push_back({"Odkup umowy", u.LiteraVAT0Techniczne, K + O});
    }
    // Example with K 1000 and O 50: a buy-back totals 1050, a Przechowanie contract 50.
    suma = kupno ? K + O : O;
    return true;
}

// A discount alone sets the mark; otherwise any other event's mark does, the edited event's own
// old mark being skipped.
bool UwagaPoEdycjiOdbioru(const TListaZdarzen& zdarzenia, std::int32_t ID_Zdarzenia, TKwota rabat) {
    if (rabat > 0) {
        return true;
    }
    for (const TZdarzenieUmowa& z : zdarzenia) {
        if (z.ID_Zdarzenia != ID_Zdarzenia && z.Uwaga) {
            return true;
        }
    }
    return false;
}

TPrzygotowaneZdarzenie ZdarzenieOdbioru(const TUmowa& u, const TSprawdzenieWplaty& s,
                                        std::string_view rabatOpis, const TZdarzenieUmowa* edytowane,
                                        const TListaZdarzen& zdarzenia, int dzien,
                                        const TUstawieniaLokalne& ul) {
    TPrzygotowaneZdarzenie p;
    TZapisZdarzenia& z = p.Zapis;
    const TKwota K = u.Kwota;
    const TKwota O = s.O;
    const TKwota pobrana = K + O;
    const std::string powod(Przytnij(rabatOpis));
    z.Rodzaj = TRodzajZdarzenia::Odbior;
    z.KPKW = TKPKW::KP;
    // The event's value is always the whole contract amount K, whatever was paid.
    z.Wartosc = K;
    // An edit keeps the item fields and the contract untouched, records the old booking for
    // replacement and takes the edited event's day for the new booking.
    if (edytowane != nullptr) {
        z.Pola.KwotaPobrana = pobrana;
        z.Pola.Oplaty = O;
        z.Pola.Rabat = s.R;
        z.Pola.RabatOpis = powod;
        z.PrzeliczUmowe = false;
        z.Uwaga = UwagaPoEdycjiOdbioru(zdarzenia, edytowane->ID_Zdarzenia, s.R);
        z.KsiegowanieStare = KsiegowanieOdbioru(edytowane->Data, edytowane->Wartosc, edytowane->Oplaty,
                                                edytowane->KwotaPobrana, edytowane->PlatnoscKarta);
        dzien = edytowane->Data;
    } else {
        z.Pola.KwotaPobrana = pobrana;
        z.Pola.RodzajPrzedmiotu = RodzajPrzedmiotuDoBazy(u.RodzajPrzedmiotu);
        z.Pola.Masa = u.Masa;
        z.Pola.Oplaty = O;
        z.Pola.Rabat = s.R;
        z.Pola.RabatOpis = powod;
        z.Pola.Opis = u.Opis;
    }
    // An edit books with its stored value rather than the contract's current amount.
    const TKwota wartosc = edytowane != nullptr ? edytowane->Wartosc : K;
    // Captures by value so the caller can book later, once the card or cash choice is known.
    p.Ksiegowanie = [dzien, wartosc, O, pobrana](bool karta) -> std::optional<TKsiegowanieBilansu> {
        return KsiegowanieOdbioru(dzien, wartosc, O, pobrana, karta);
    };
    p.Paragon = true;
    const bool ponizejKwoty = u.TypUmowy == TTypUmowy::KupnoOdkup && s.P < K;
    // Below-amount buy-backs skip ParagonOdbioru, so Pozycje and KwotaParagonu keep their initial
    // values.
    if (!ponizejKwoty) {
        ParagonOdbioru(u.TypUmowy, K, O, ul, p.Pozycje, p.KwotaParagonu);
    }
    return p;
}

} // namespace kredana
