/*
 * Checks and stores the fee terms from the terms window. Three local readers parse the texts as
 * money, rates and days. SprawdzWarunki checks the fields in a fixed order and returns either the
 * finished TWarunkiUmowy or the first refusal. CzyWarunkiZmienione compares the same texts with
 * the loaded contract to decide whether to ask before closing. Reading and saving go through
 * WykonajOperacje. The save writes the row and then reads it back into umowa in the same
 * operation, so the window continues from the stored values.
 */
#include "contracts/ZmianaWarunkowUmowy.h"
#include "contracts/TabelaUmow.h"

#include "core/Baza.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/Umowa.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace kredana {

namespace {

// The result is nullopt only when the text does not parse; a negative amount comes back as is, and
// callers check the sign.
std::optional<TKwota> Pieniadze(const std::string& tekst) {
    TKwota w = -1;
    return KwotaPieniezna(tekst, w) ? std::optional<TKwota>(w) : std::nullopt;
}

std::optional<TKwota> Stawka(const std::string& tekst) {
    TKwota w = -1;
    return KwotaZTekstu(tekst, w) ? std::optional<TKwota>(w) : std::nullopt;
}

// This returns the text's whole number, or nullopt when LiczbaDni refuses it.
std::optional<std::int32_t> Dni(const std::string& tekst) {
    std::int32_t d = -1;
    return LiczbaDni(tekst, d) ? std::optional<std::int32_t>(d) : std::nullopt;
}

// A value that may be "none": what a field reads when it is not negative, else -1.
TKwota AlboBrak(std::optional<TKwota> w) {
    // Examples: nullopt gives -1, -3 gives -1, and 0 stays 0 (0 is a real value).
    return w && *w >= 0 ? *w : -1;
}

// Przyjete keeps its default of false, so every result built here is a refusal.
TSprawdzenieWarunkow Odmowa(TPoleWarunkow pole, std::string komunikat, bool zachowajTekst = false) {
    TSprawdzenieWarunkow s;
    s.Pole = pole;
    s.Komunikat = std::move(komunikat);
    s.ZachowajTekst = zachowajTekst;
    return s;
}

// The contract row into umowa; a missing row is a failure of the operation.
// The window works with stored values only: no display settings needed.
void CzytajUmowe(TZapytanie& q, std::int32_t ID_Umowy, TUmowa& umowa) {
    if (!OdczytajUmowe(q, ID_Umowy, false, 0, TDyrektywyPunktu{}, umowa)) {
        throw TNiepowodzenie{};
    }
}

} // namespace

bool LiczbaDni(const std::string& tekst, std::int32_t& dni) {
    // std::from_chars accepts only base-10 digits with an optional leading minus. Trailing
    // characters, a plus sign or an overflow make the read fail. Examples: "14" gives 14; "14 dni"
    // is false; "-3" gives -3, which callers then refuse; "99999999999" is out of range and false.
    const std::string_view t = Przytnij(tekst);
    std::int32_t wartosc = 0;
    const auto [koniec, blad] = std::from_chars(t.data(), t.data() + t.size(), wartosc);
    if (t.empty() || blad != std::errc() || koniec != t.data() + t.size()) {
        dni = -1;
        return false;
    }
    dni = wartosc;
    return true;
}

TSprawdzenieWarunkow SprawdzWarunki(const TPolaWarunkow& pola, TKwota kwotaUmowy) {
    TWarunkiUmowy w;

    // Checks stop at the first bad field. The minimum fee is required: an empty or unreadable text
    // is refused, and 0,00 is accepted.
    const auto minimalna = Pieniadze(pola.MinimalnaOplata);
    if (!minimalna) {
        return Odmowa(TPoleWarunkow::MinimalnaOplata, "Nieprawidłowa wartość: Minimalna opłata w zł.");
    }
    if (*minimalna < 0) {
        return Odmowa(TPoleWarunkow::MinimalnaOplata,
                      "Minimalna opłata w zł nie może być mniejsza niż 0,00 zł.");
    }
    w.MinimalnaOplata = *minimalna;

    // Optional field: unreadable or empty text is stored as -1. Only a number read below 0 is
    // refused, for example "-2".
    const auto minimalneDni = Dni(pola.MinimalnaIloscDni);
    if (minimalneDni && *minimalneDni < 0) {
        return Odmowa(TPoleWarunkow::MinimalnaIloscDni,
                      "Minimalna ilość dni za przechowanie nie może być mniejsza niż 0.");
    }
    w.MinimalnaIloscDni = minimalneDni.value_or(-1);

    // A contract with a manual amount to return has no daily rate: its fee
    // comes from that amount alone.
    if (!pola.Reczna) {
        const auto stawka = Stawka(pola.OprocentowanieZa1Dzien);
        if (!stawka) {
            return Odmowa(TPoleWarunkow::OprocentowanieZa1Dzien,
                          "Nieprawidłowa wartość: Oprocentowanie za 1 dzień.");
        }
        if (*stawka < 0) {
            return Odmowa(TPoleWarunkow::OprocentowanieZa1Dzien,
                          "Oprocentowanie za 1 dzień nie może być mniejsze niż 0 %.");
        }
        w.OprocentowanieZa1Dzien = *stawka;
    }

    // Optional like the minimum days: empty means -1, and a negative rate is refused.
    const auto poTerminie = Stawka(pola.OprocentowanieZa1DzienPoTerminie);
    if (poTerminie && *poTerminie < 0) {
        return Odmowa(TPoleWarunkow::OprocentowanieZa1DzienPoTerminie,
                      "Oprocentowanie za 1 dzień po terminie nie może być mniejsze niż 0 %.");
    }
    w.OprocentowanieZa1DzienPoTerminie = poTerminie.value_or(-1);

    // Required: unlike the optional fields, an empty text is refused here instead of becoming -1.
    const auto dodatkowe = Dni(pola.DodatkoweDniDoPrzeterminowania);
    if (!dodatkowe) {
        return Odmowa(TPoleWarunkow::DodatkoweDniDoPrzeterminowania,
                      "Nieprawidłowa wartość: Dodatkowe dni do przeterminowania.");
    }
    if (*dodatkowe < 0) {
        return Odmowa(TPoleWarunkow::DodatkoweDniDoPrzeterminowania,
                      "Dodatkowe dni do przeterminowania nie mogą być mniejsze niż 0.");
    }
    w.DodatkoweDniDoPrzeterminowania = *dodatkowe;

    // Both fixed fees are optional, and each can be set on its own.
    const auto stalaProcent = Stawka(pola.StalaOplataProcent);
    if (stalaProcent && *stalaProcent < 0) {
        return Odmowa(TPoleWarunkow::StalaOplataProcent,
                      "Stała opłata od kwoty umowy w % nie może być mniejsza niż 0 %.");
    }
    w.StalaOplataProcent = stalaProcent.value_or(-1);

    const auto stalaKwota = Pieniadze(pola.StalaOplataKwota);
    if (stalaKwota && *stalaKwota < 0) {
        return Odmowa(TPoleWarunkow::StalaOplataKwota,
                      "Stała opłata w zł nie może być mniejsza niż 0,00 zł.");
    }
    w.StalaOplataKwota = stalaKwota.value_or(-1);

    if (pola.Reczna) {
        const auto reczna = Pieniadze(pola.KwotaZwrotuReczna);
        if (!reczna) {
            return Odmowa(TPoleWarunkow::KwotaZwrotuReczna,
                          "Nieprawidłowa wartość: Kwota zwrotu wpisana ręcznie.");
        }
        // The manual amount may not be below the contract amount. Example: with a contract of
        // 1000,00 zł, 999,99 is refused and 1000,00 passes. The typed text is kept so it can be
        // corrected.
        if (*reczna < kwotaUmowy) {
            return Odmowa(TPoleWarunkow::KwotaZwrotuReczna,
                          "Kwota zwrotu wpisana ręcznie nie może być mniejsza niż " +
                              FormatujKwote(kwotaUmowy) + " zł.",
                          true);
        }
        w.KwotaZwrotuReczna = *reczna;
    }

    // The boxes are copied as they are; they have nothing to check.
    w.AutoZaawansowaneOprocentowanie = pola.AutoZaawansowaneOprocentowanie;
    w.ZawszeDoliczajStaleOplaty = pola.ZawszeDoliczajStaleOplaty;
    w.Zaokraglanie = pola.Zaokraglanie;
    w.Bez1Dnia = pola.Bez1Dnia;
    w.Przedluzenie2x = pola.Przedluzenie2x;
    w.DoliczPCC = pola.DoliczPCC;

    TSprawdzenieWarunkow s;
    s.Przyjete = true;
    s.Warunki = w;
    return s;
}

bool CzyWarunkiZmienione(const TPolaWarunkow& pola, const TUmowa& u) {
    // Both sides are reduced to -1 for none. An empty field therefore matches a stored -1, while
    // an empty field against a stored 0,5 counts as a change.
    const auto rozne = [](std::optional<TKwota> pole, TKwota zapisane) {
        return AlboBrak(pole) != (zapisane >= 0 ? zapisane : -1);
    };
    // A day text that is unreadable or negative never counts as a change.
    const auto inneDni = [](std::optional<std::int32_t> pole, std::int32_t zapisane) {
        return pole && *pole >= 0 && *pole != zapisane;
    };
    const auto minimalna = Pieniadze(pola.MinimalnaOplata);
    // An unreadable minimum fee does not count as a change, because this column cannot be none.
    if (minimalna && *minimalna >= 0 && *minimalna != u.MinimalnaOplata) {
        return true;
    }
    if (inneDni(Dni(pola.MinimalnaIloscDni), u.MinimalnaIloscDni)) {
        return true;
    }
    const bool recznaZapisana = u.KwotaZwrotuReczna >= 0;
    // Switching between a manual amount and a daily rate is always a change.
    if (pola.Reczna != recznaZapisana) {
        return true;
    }
    // Only the field that the Reczna box makes active is compared; the hidden one is ignored.
    if (!pola.Reczna) {
        const TKwota stawka = AlboBrak(Stawka(pola.OprocentowanieZa1Dzien));
        if (stawka >= 0 && stawka != u.OprocentowanieZa1Dzien) {
            return true;
        }
    } else {
        const TKwota reczna = AlboBrak(Pieniadze(pola.KwotaZwrotuReczna));
        if (reczna >= 0 && reczna != u.KwotaZwrotuReczna) {
            return true;
        }
    }
    // The remaining terms are compared in one expression, which stops at the first difference.
    return pola.AutoZaawansowaneOprocentowanie != u.AutoZaawansowaneOprocentowanie ||
           rozne(Stawka(pola.OprocentowanieZa1DzienPoTerminie), u.OprocentowanieZa1DzienPoTerminie) ||
           rozne(Stawka(pola.StalaOplataProcent), u.StalaOplataProcent) ||
           rozne(Pieniadze(pola.StalaOplataKwota), u.StalaOplataKwota) ||
           inneDni(Dni(pola.DodatkoweDniDoPrzeterminowania), u.DodatkoweDniDoPrzeterminowania) ||
           pola.ZawszeDoliczajStaleOplaty != u.ZawszeDoliczajStaleOplaty ||
           pola.Zaokraglanie != u.Zaokraglanie || pola.Bez1Dnia != u.Bez1Dnia ||
           pola.Przedluzenie2x != u.Przedluzenie2x || pola.DoliczPCC != u.DoliczPCC;
}

TKwota StawkaAutomatyczna(const TUmowa& u, bool zaawansowaneOprocentowanie,
                          const TListaOprocentowania& lista) {
    if (zaawansowaneOprocentowanie) {
        // The table is searched by the contract's number of days and its amount.
        return ZnajdzOprocentowanie(lista, IloscDniUmowy(u), u.Kwota);
    }
    // Example: a stored rate of 0,5 with KwotaZwrotuReczna -1 gives 0,5. The same rate with a
    // manual amount of 1200,00 gives -1.
    return u.OprocentowanieZa1Dzien >= 0 && u.KwotaZwrotuReczna == -1 ? u.OprocentowanieZa1Dzien : -1;
}

int WczytajUmoweWarunkow(TBaza& baza, std::int32_t ID_Umowy, TUmowa& umowa, std::string& komunikat) {
    return WykonajOperacje(baza, "TZmianaWarunkowUmowyForm.Wczytaj 1", TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) { CzytajUmowe(q, ID_Umowy, umowa); });
}

int ZapiszWarunkiUmowy(TBaza& baza, std::int32_t ID_Umowy, const TWarunkiUmowy& w, TUmowa& umowa,
                       std::string& komunikat) {
    return WykonajOperacje(baza, "TZmianaWarunkowUmowyForm.Zapisz 1", TRodzajOperacji::Zapis, komunikat,
                           [&](TZapytanie& q) {
                               // Every term of w goes into the row, including the -1 values that
                               // stand for none.
                               TWierszUmowy r;
                               r.KwotaZwrotuReczna = w.KwotaZwrotuReczna;
                               r.MinimalnaOplata = w.MinimalnaOplata;
                               r.MinimalnaIloscDni = w.MinimalnaIloscDni;
                               r.OprocentowanieZa1Dzien = w.OprocentowanieZa1Dzien;
                               r.OprocentowanieZa1DzienPoTerminie = w.OprocentowanieZa1DzienPoTerminie;
                               r.AutoZaawansowaneOprocentowanie = w.AutoZaawansowaneOprocentowanie;
                               r.StalaOplataProcent = w.StalaOplataProcent;
                               r.StalaOplataKwota = w.StalaOplataKwota;
                               r.ZawszeDoliczajStaleOplaty = w.ZawszeDoliczajStaleOplaty;
                               r.DodatkoweDniDoPrzeterminowania = w.DodatkoweDniDoPrzeterminowania;
                               r.Zaokraglanie = w.Zaokraglanie;
                               r.Bez1Dnia = w.Bez1Dnia;
                               r.Przedluzenie2x = w.Przedluzenie2x;
                               r.DoliczPCC = w.DoliczPCC;
                               // If reading back fails, the whole operation fails, and the update
                               // is undone with it.
                               ZmienUmowe(q, ID_Umowy, r);
                               // The row read back is the record the window
                               // goes on from, and proves the row is there.
                               CzytajUmowe(q, ID_Umowy, umowa);
                           });
}

} // namespace kredana
