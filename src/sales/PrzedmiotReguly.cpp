/*
 * Holds the item editor's rules as plain functions: the ordered save checks, the cashier rights
 * that a status change needs, text helpers for descriptions and used-goods captions, the margin
 * preview and the purchase limit. Wejscie and Wyjscie map statuses to the rights they need plus a
 * refusal text, and Spelnione tests those rights through the caller's callback. The only shared
 * state is the function-local static menu list.
 */
#include "sales/PrzedmiotReguly.h"

#include "contracts/OpisPrzedmiotu.h"
#include "core/Teksty.h"
#include "events/ZapisZdarzeniaOkna.h"
#include "sales/Marza.h"

#include <algorithm>

namespace kredana {

namespace {

using S = TStatusPrzedmiotu;
using P = TPrawoKasjera;

constexpr const char* kSkrotJubilerski = "wyr.jub.używ.";
constexpr const char* kSkrotTowar = "tow.używ.";

std::string Zamien(std::string tekst, std::string_view co, std::string_view naCo) {
    // Only a text that holds the words in some letter case is looked at;
    // then only their exact spelling is replaced.
    if (KluczSortowania(tekst).find(KluczSortowania(co)) == std::string::npos) {
        return tekst;
    }
    // The search resumes past the inserted text, so words inside a replacement are not matched
    // again.
    for (std::size_t i = tekst.find(co); i != std::string::npos; i = tekst.find(co, i + naCo.size())) {
        tekst.replace(i, co.size(), naCo);
    }
    return tekst;
}

// Every right in Prawa must be granted. Odmowa is the refusal text used when one is missing.
struct TPrawoStatusu {
    std::vector<P> Prawa;
    const char* Odmowa;
};

// Entering a status (also what a new item needs).
std::optional<TPrawoStatusu> Wejscie(S nowy) {
    switch (nowy) {
    case S::Wystawa:
        return TPrawoStatusu{{P::Wystawa}, "Nie można wykonać wystawy."};
    case S::Aukcja:
        return TPrawoStatusu{{P::Aukcja}, "Nie można wykonać aukcji."};
    case S::AukcjaWystawa:
        return TPrawoStatusu{{P::Wystawa, P::Aukcja}, "Nie można wykonać aukcji i wystawy."};
    case S::Konfiskata:
        return TPrawoStatusu{{P::Konfiskata}, "Nie można wykonać konfiskaty."};
    case S::PrzewlaszczenieZamkniete:
        return TPrawoStatusu{{P::PrzewlaszczenieZamknieta}, "Nie można wykonać przewłaszczenia zamkniętego."};
    case S::Strata:
        return TPrawoStatusu{{P::Strata}, "Nie można wykonać straty."};
    default:
        return std::nullopt;
    }
}

// Leaving display or auction.
std::optional<TPrawoStatusu> Wyjscie(S stary, S nowy) {
    if (stary == S::Wystawa) {
        return nowy == S::AukcjaWystawa ? TPrawoStatusu{{P::Aukcja}, "Nie można wykonać aukcji."}
                                        : TPrawoStatusu{{P::CofniecieWystawy}, "Nie można cofnąć wystawy."};
    }
    if (stary == S::Aukcja) {
        return nowy == S::AukcjaWystawa ? TPrawoStatusu{{P::Wystawa}, "Nie można wykonać wystawy."}
                                        : TPrawoStatusu{{P::CofniecieAukcji}, "Nie można cofnąć aukcji."};
    }
    if (stary == S::AukcjaWystawa) {
        if (nowy == S::Wystawa) {
            return TPrawoStatusu{{P::CofniecieAukcji}, "Nie można cofnąć aukcji."};
        }
        if (nowy == S::Aukcja) {
            return TPrawoStatusu{{P::CofniecieWystawy}, "Nie można cofnąć wystawy."};
        }
        return TPrawoStatusu{{P::CofniecieAukcji, P::CofniecieWystawy}, "Nie można cofnąć aukcji i wystawy."};
    }
    return std::nullopt;
}

// Nullopt means nothing is needed, and all_of over an empty list is true.
bool Spelnione(const std::optional<TPrawoStatusu>& p, const std::function<bool(TPrawoKasjera)>& ma) {
    return !p || std::all_of(p->Prawa.begin(), p->Prawa.end(), ma);
}

} // namespace

// This relies on the declaration order of the enum: every status before SprzedazVATMarza counts as
// open.
bool StatusOtwarty(TStatusPrzedmiotu s) {
    return s < S::SprzedazVATMarza;
}

// The final statuses must stay a contiguous range from SprzedazVATMarza to Strata in declaration
// order.
bool StatusKoncowy(TStatusPrzedmiotu s) {
    return s >= S::SprzedazVATMarza && s <= S::Strata;
}

// An item that was never saved (nullopt) keeps the top row.
bool ZachowajGornyWierszPoEdycji(std::optional<TStatusPrzedmiotu> zapisany) {
    return !zapisany || (*zapisany != S::OznaczonyJakoSprzedany && !StatusKoncowy(*zapisany));
}

TRodzajZdarzenia RodzajZdarzeniaPrzepadku(TStatusPrzedmiotu s) {
    switch (s) {
    case S::Konfiskata:
        return TRodzajZdarzenia::KonfiskataCzesciowa;
    case S::PrzewlaszczenieZamkniete:
        return TRodzajZdarzenia::PrzewlaszczenieZamknieteCzesciowa;
    case S::Strata:
        return TRodzajZdarzenia::StrataCzesciowa;
    default:
        return TRodzajZdarzenia::Nieznany;
    }
}

// Only the first failing check is reported, so the order below decides which field the cashier is
// sent to. Wyczysc is set only for the text fields, whose edits may hold just blanks.
std::optional<TOdmowaPrzedmiotu> SprawdzPrzedmiot(const TWpisPrzedmiotu& w, const TWarunkiPrzedmiotu& u) {
    using O = TOdmowaPrzedmiotu;
    using F = TPolePrzedmiotu;
    const bool sprzedaz = w.Status == S::SprzedazVATMarza;
    if (w.Przedmiot.empty()) {
        return O{"Pole: Przedmiot nie może być puste.", F::Przedmiot, true};
    }
    // The receipt name is required only for a sale that prints a fiscal receipt now: there is a
    // printer, no event has been written yet, and the sale day is today.
    if (w.Paragon.empty() && sprzedaz && u.DrukarkaFiskalna && !u.MaZdarzenie && u.DzisiejszaData) {
        return O{"Nazwa przedmiotu na paragonie fiskalnym nie może być pusta.", F::Paragon, true};
    }
    if (w.Rodzaj == TRodzajPrzedmiotu::Nieznany) {
        return O{"Nie wybrano rodzaju przedmiotu.", F::Rodzaj};
    }
    // A missing mass or assay passes. Only a value that reads as negative is refused.
    if (w.Masa && *w.Masa < 0) {
        return O{"Masa przedmiotu nie może być ujemna.", F::Masa};
    }
    if (w.Proba && *w.Proba < 0) {
        return O{"Próba nie może być ujemna.", F::Proba};
    }
    // Nullopt here covers both an empty edit and one that does not read, and both are refused.
    if (!w.KwotaNabycia) {
        return O{"Kwota nabycia jest nieprawidłowa.", F::KwotaNabycia};
    }
    if (*w.KwotaNabycia <= 0) {
        return O{"Kwota nabycia musi być większa niż 0,00 zł.", F::KwotaNabycia};
    }
    if (*w.KwotaNabycia > u.MaksymalnaKwotaNabycia) {
        return O{"Kwota nabycia nie może być większa niż " + FormatujKwoteZl(u.MaksymalnaKwotaNabycia) + ".",
                 F::KwotaNabycia};
    }
    // A negative sale amount is always refused. Zero is refused only for a sale, and a missing
    // amount fails on the next check only for a sale.
    if (w.KwotaSprzedazy && (*w.KwotaSprzedazy < 0 || (*w.KwotaSprzedazy == 0 && sprzedaz))) {
        return O{"Kwota sprzedaży musi być większa niż 0,00 zł.", F::KwotaSprzedazy};
    }
    if (!w.KwotaSprzedazy && sprzedaz) {
        return O{"Kwota sprzedaży jest nieprawidłowa.", F::KwotaSprzedazy};
    }
    if (w.Status == S::InnyOtwarty && w.StatusOpis.empty()) {
        return O{"Opis statusu innego otwartego nie może być pusty.", F::StatusOpis, true};
    }
    return std::nullopt;
}

std::optional<std::string> OdmowaStatusuPrzedmiotu(std::optional<TStatusPrzedmiotu> stary,
                                                   TStatusPrzedmiotu nowy,
                                                   const std::function<bool(TPrawoKasjera)>& ma) {
    // An unchanged status needs no right, even one whose entry would need rights.
    if (stary && *stary == nowy) {
        return std::nullopt;
    }
    // The old status is left first, so its refusal wins when both steps fail. For example, Aukcja
    // to AukcjaWystawa needs Wystawa to leave, then Wystawa and Aukcja to enter.
    if (stary) {
        const std::optional<TPrawoStatusu> wyjscie = Wyjscie(*stary, nowy);
        if (!Spelnione(wyjscie, ma)) {
            // Spelnione fails only when the optional holds rights, so wyjscie has a value here.
            return std::string(wyjscie->Odmowa);
        }
    }
    const std::optional<TPrawoStatusu> wejscie = Wejscie(nowy);
    if (!Spelnione(wejscie, ma)) {
        return std::string(wejscie->Odmowa);
    }
    return std::nullopt;
}

std::string DopiszTekstOpisu(std::string_view tekst, std::string_view fraza, bool paragon) {
    // Text of only blanks is dropped and replaced by the phrase alone. Non-empty trimmed text also
    // guarantees that back() below has a character.
    if (Przytnij(tekst).empty()) {
        return std::string(fraza);
    }
    std::string wynik(tekst);
    // For example, tekst "A" and fraza "B" give "A B" in the description and "AB" in the receipt
    // name.
    if (!paragon && wynik.back() != ' ') {
        wynik += ' ';
    }
    return wynik + std::string(fraza);
}

std::string PodpisUzywanego(TRodzajPrzedmiotu rodzaj, bool skrot) {
    // The long form comes from PodpisPrzedmiotuUzywanego. The short form depends only on whether
    // the kind is metal, goods or neither, and neither gives an empty caption.
    if (!skrot) {
        return PodpisPrzedmiotuUzywanego(rodzaj);
    }
    if (RodzajMetalowy(rodzaj)) {
        return kSkrotJubilerski;
    }
    return RodzajTowarowy(rodzaj) ? kSkrotTowar : "";
}

std::string PrefiksUzywanego(TRodzajPrzedmiotu rodzaj, bool skrot) {
    const std::string podpis = PodpisUzywanego(rodzaj, skrot);
    // An empty caption gives an empty prefix with no dash, so nothing is prepended for such a
    // kind.
    if (podpis.empty()) {
        return podpis;
    }
    return podpis + (skrot ? "-" : " - ");
}

std::string ZamienUzywany(std::string tekst, TRodzajPrzedmiotu rodzaj) {
    if (rodzaj == TRodzajPrzedmiotu::Nieznany) {
        return tekst;
    }
    // Inne and Zloto stand for the opposite group, whose captions are the ones replaced. A kind
    // with no short caption therefore removes the other group's abbreviation.
    const TRodzajPrzedmiotu inny =
        RodzajMetalowy(rodzaj) ? TRodzajPrzedmiotu::Inne : TRodzajPrzedmiotu::Zloto;
    for (const bool skrot : {false, true}) {
        tekst = Zamien(std::move(tekst), PodpisUzywanego(inny, skrot), PodpisUzywanego(rodzaj, skrot));
    }
    return tekst;
}

const std::vector<std::string>& MenuFrazPrzedmiotu() {
    // Built once on the first call, so the returned reference stays valid for the rest of the
    // program.
    static const std::vector<std::string> menu = {"ActionPierscionek",
                                                  "ActionPrzywieszka",
                                                  "ActionKolczyki",
                                                  "ActionKolczyk",
                                                  "ActionWisiorek",
                                                  "ActionBransoletka",
                                                  "ActionKolia",
                                                  "ActionLancuszek",
                                                  "ActionObraczka",
                                                  "ActionSygnet",
                                                  "ActionNaszyjnik",
                                                  "ActionOCZKA",
                                                  "ActionOCZKO",
                                                  "-",
                                                  "ActionTelefonKomorkowy",
                                                  "ActionLaptop",
                                                  "ActionTablet",
                                                  "ActionNetbook",
                                                  "ActionAparatCyfrowy",
                                                  "ActionKameraCyfrowa",
                                                  "ActionKonsola",
                                                  "ActionMonitor",
                                                  "ActionNawigacjaGPS",
                                                  "ActionSonyPlayStation",
                                                  "ActionTelewizor",
                                                  "ActionRower",
                                                  "-",
                                                  "ActionIMEI",
                                                  "ActionNrSeryjny",
                                                  "-",
                                                  "ActionLadowarka",
                                                  "ActionPudelko",
                                                  "-",
                                                  "ActionDaewoo",
                                                  "ActionMotorola",
                                                  "ActionNokia",
                                                  "ActionPanasonic",
                                                  "ActionPhilips",
                                                  "ActionSamsung",
                                                  "ActionSony",
                                                  "ActionSonyEricsson"};
    return menu;
}

TPodgladMarzy PodgladMarzy(std::optional<TKwota> P, std::optional<TKwota> S) {
    TPodgladMarzy p;
    // A missing or negative amount gives empty texts in black.
    if (!P || !S || *P < 0 || *S < 0) {
        return p;
    }
    // The preview always uses the fixed event rate kVATProcentZdarzenia, not a stored one.
    const TMarza m = ObliczMarze(*S, *P, kVATProcentZdarzenia);
    if (m.Brutto > 0) {
        // The sign is written in front of the formatted absolute value. For example, S 500 and P
        // 300 show +200 split into net and VAT, in green.
        return {"+" + FormatujKwoteZl(m.Brutto), FormatujKwoteZl(m.VAT), "+" + FormatujKwoteZl(m.Netto),
                TKolorMarzy::Zielony};
    }
    if (m.Brutto < 0) {
        // For a loss ObliczMarze sets gross and net to the negative margin and leaves VAT at 0.
        // For example, S 300 and P 500 show -200 twice and a VAT of 0, in red.
        return {"-" + FormatujKwoteZl(-m.Brutto), FormatujKwoteZl(0), "-" + FormatujKwoteZl(-m.Netto),
                TKolorMarzy::Czerwony};
    }
    return {FormatujKwoteZl(0), FormatujKwoteZl(0), FormatujKwoteZl(0), TKolorMarzy::Czarny};
}

TKwota MaksymalnaKwotaNabycia(TKwota kwotaUmowy, const std::vector<TKwota>& inne) {
    TKwota reszta = kwotaUmowy;
    for (const TKwota k : inne) {
        // The remainder is clamped at zero rather than going negative. For example, 1000 with
        // others of 400 and 700 gives 600, then 0.
        reszta = k < reszta ? reszta - k : 0;
    }
    return reszta;
}

} // namespace kredana
