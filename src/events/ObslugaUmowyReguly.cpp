/*
 * Decides two things for the contract service window: which of its seventeen choices are enabled,
 * struck out and selected after a load, and what pressing on one leads to. The possible outcomes
 * are a refusal, a Yes/No question, a run or a request for the contract's facts. OcenOperacje
 * dispatches by operation, either to the small decision builders below or to the shared rule
 * groups OknoZdarzenia, Utrata and WystawaAukcja. Each of these reads the same TStanObslugi:
 * status, partial-sale mode, blocking and the cashier's rights. Choices 15 and 17 answer
 * SprawdzUmowe, and the caller then finishes them with OcenZmianeKwoty or OcenUsuniecieUmowy and
 * the facts it found.
 */
#include "events/ObslugaUmowyReguly.h"

namespace kredana {

namespace {

using O = TOperacjaObslugi;
using P = TPrawoKasjera;

// Otwarta and Zamknieta are not complements: a status that is neither falls through both tests,
// and many paths below then return the default decision, Krok Nic.
bool Otwarta(const TUmowa& u) {
    return u.Status == TStatusUmowy::Otwarta;
}
bool Zamknieta(const TUmowa& u) {
    return u.Status == TStatusUmowy::Zamknieta;
}

bool Pelne(const TStanObslugi& s) {
    return PelneUprawnienia(s.Uprawnienia, s.TrybAdministratora);
}
// Tests the single bit that BitPrawa gives for the right against the cashier's right mask; it
// ignores full rights, which Dozwolone adds.
bool Prawo(const TStanObslugi& s, P prawo) {
    return (s.Uprawnienia.PrawaKasjera & BitPrawa(prawo)) != 0;
}
// Full rights grant every right, so a full-rights cashier passes even when the mask lacks the bit.
bool Dozwolone(const TStanObslugi& s, P prawo) {
    return Pelne(s) || Prawo(s, prawo);
}
// Where cashier login being off grants nothing.
bool DozwoloneWasko(const TStanObslugi& s, P prawo) {
    return CzyDozwoloneBezLogowania(s.Uprawnienia, s.TrybAdministratora, prawo);
}

TDecyzjaObslugi Odmowa(std::string tekst) {
    TDecyzjaObslugi d;
    d.Krok = TKrokObslugi::Odmowa;
    d.Komunikat = std::move(tekst);
    return d;
}
// No box at all for a negative cashier id.
TDecyzjaObslugi OdmowaPraw(const TStanObslugi& s, const char* zdanie) {
    return Odmowa(s.ZalogowanyKasjer < 0 ? std::string() : KomunikatOdmowy(zdanie, s.ZalogowanyKasjer));
}
// The box shows the operation's sentence and then the shared blocking reason on the next line.
TDecyzjaObslugi OdmowaBlokady(const char* zdanie) {
    return Odmowa(std::string(zdanie) + kPowodBlokady);
}
// Most choices run without the day roll-over; OknoZdarzenia and the partial-sale choice pass true.
TDecyzjaObslugi Wykonaj(bool zmianaDnia = false) {
    TDecyzjaObslugi d;
    d.Krok = TKrokObslugi::Wykonaj;
    d.ZmianaDnia = zmianaDnia;
    return d;
}
// Built on Wykonaj, so a Yes to the question runs the operation; cofniecie marks the question as
// the one for the undo.
TDecyzjaObslugi Pytaj(std::string pytanie, bool cofniecie) {
    TDecyzjaObslugi d = Wykonaj();
    d.Komunikat = std::move(pytanie);
    d.Pytanie = true;
    d.Cofniecie = cofniecie;
    return d;
}
// Stores the event code in its database form, through RodzajZdarzeniaDoBazy, for choices 10 to 12
// to write.
TDecyzjaObslugi Zdarzenie(TRodzajZdarzenia rodzaj, bool cofniecie) {
    TDecyzjaObslugi d = Wykonaj();
    d.RodzajZdarzenia = RodzajZdarzeniaDoBazy(rodzaj);
    d.Cofniecie = cofniecie;
    return d;
}
std::string WejdzDoSprzedazyCzesciowej(const char* czynnosc) {
    return std::string("Aby wykonać ") + czynnosc + "\r\nnależy wejść do sprzedaży częściowej.";
}
std::string OdbiorWSprzedazyCzesciowej(const TUmowa& u) {
    return u.TypUmowy == TTypUmowy::KupnoOdkup
               ? "Nie można wykonać odkupu, ponieważ umowa jest w trybie sprzedaży częściowej."
               : "Nie można wykonać odbioru, ponieważ umowa jest w trybie sprzedaży częściowej.";
}

// Choices 1 to 4: an event window of an open contract.
TDecyzjaObslugi OknoZdarzenia(const TStanObslugi& s, std::string wSprzedazyCzesciowej) {
    // Partial-sale mode is tested before the status, so a closed contract still in partial sale
    // gets the partial-sale text rather than kUmowaZamknieta.
    if (s.Umowa.SprzedazCzesciowa) {
        return Odmowa(std::move(wSprzedazyCzesciowej));
    }
    if (Otwarta(s.Umowa)) {
        return Wykonaj(true);
    }
    return Zamknieta(s.Umowa) ? Odmowa(kUmowaZamknieta) : TDecyzjaObslugi{};
}

// Choices 10 to 12: the forfeit kinds and their undo.
struct TUtrata {
    const char* czynnosc; // for the partial-sale refusal
    const char* zdanie;   // the rights refusal of the operation
    const char* zdanieCofniecia;
    const char* status; // the status the undo needs
    // The right the operation itself needs; prawoCofniecia is the right its undo needs.
    P prawo;
    P prawoCofniecia;
    TRodzajZdarzenia rodzaj;
    TRodzajZdarzenia rodzajCofniecia;
    // Only the przewłaszczenie entry passes true, so confiscation and loss ignore blocking.
    bool blokada;
    // The contract's current flag for this kind; on a closed contract it decides whether the undo
    // is allowed at all.
    bool flaga;
};

TDecyzjaObslugi Utrata(const TStanObslugi& s, const TUtrata& t) {
    if (s.Umowa.SprzedazCzesciowa) {
        return Odmowa(WejdzDoSprzedazyCzesciowej(t.czynnosc));
    }
    if (Otwarta(s.Umowa)) {
        // Blocking is tested before the rights, so a blocked contract is refused even to a cashier
        // with full rights.
        if (t.blokada && UmowaZablokowana(s.Umowa, s.Blokowanie, s.Dzis)) {
            return OdmowaBlokady(t.zdanie);
        }
        return Dozwolone(s, t.prawo) ? Zdarzenie(t.rodzaj, false) : OdmowaPraw(s, t.zdanie);
    }
    if (!Zamknieta(s.Umowa)) {
        return {};
    }
    // A closed contract without the flag cannot be undone, e.g. Strata gives "Nie można wykonać
    // cofnięcia straty." plus the reason line naming status "Strata".
    if (!t.flaga) {
        return Odmowa(std::string(t.zdanieCofniecia) + "\r\nPowód: Umowa nie ma statusu: " + t.status + ".");
    }
    return Dozwolone(s, t.prawoCofniecia) ? Zdarzenie(t.rodzajCofniecia, true)
                                          : OdmowaPraw(s, t.zdanieCofniecia);
}

// Choices 7 to 9: display and auction marks and their undo.
TDecyzjaObslugi WystawaAukcja(const TStanObslugi& s, bool wystawa, bool aukcja) {
    const TUmowa& u = s.Umowa;
    const bool obie = wystawa && aukcja;
    // Here the closed status is tested before partial-sale mode, the reverse of OknoZdarzenia and
    // Utrata, so a closed contract in partial sale gets kUmowaZamknieta.
    if (Zamknieta(u)) {
        return Odmowa(kUmowaZamknieta);
    }
    if (u.SprzedazCzesciowa) {
        return Odmowa(WejdzDoSprzedazyCzesciowej(obie      ? "wystawę i aukcję/cofnięcie wystawy i aukcji"
                                                 : wystawa ? "wystawę/cofnięcie wystawy"
                                                           : "aukcję/cofnięcie aukcji"));
    }
    if (!Otwarta(u)) {
        return {};
    }
    // True only when every flag the choice names is already set; then the choice is the undo. For
    // choice 9 with display set and auction unset, it is false and the making path runs.
    const bool ustawione = (!wystawa || u.Wystawa) && (!aukcja || u.Aukcja);
    if (ustawione) {
        // The undo needs every undo right for the flags it clears; blocking is not tested on this
        // path.
        const bool moze = Pelne(s) || ((!aukcja || Prawo(s, P::CofniecieAukcji)) &&
                                       (!wystawa || Prawo(s, P::CofniecieWystawy)));
        if (!moze) {
            return OdmowaPraw(s, obie      ? "Nie można cofnąć wystawy i aukcji."
                                 : wystawa ? "Nie można cofnąć wystawy."
                                           : "Nie można cofnąć aukcji.");
        }
        return Pytaj(obie      ? "Czy cofnąć wystawę i aukcję ?"
                     : wystawa ? "Czy cofnąć wystawę ?"
                               : "Czy cofnąć aukcję ?",
                     true);
    }
    const char* zdanie = obie      ? "Nie można wykonać wystawy i aukcji."
                         : wystawa ? "Nie można wykonać wystawy."
                                   : "Nie można wykonać aukcji.";
    // Blocking is tested only on the making path, before the rights.
    if (UmowaZablokowana(u, s.Blokowanie, s.Dzis)) {
        return OdmowaBlokady(zdanie);
    }
    // A flag already set needs no right of its own.
    const bool moze = Pelne(s) || ((!aukcja || u.Aukcja || Prawo(s, P::Aukcja)) &&
                                   (!wystawa || u.Wystawa || Prawo(s, P::Wystawa)));
    if (!moze) {
        return OdmowaPraw(s, zdanie);
    }
    return Pytaj(obie      ? "Czy wykonać wystawę i aukcję ?"
                 : wystawa ? "Czy wykonać wystawę ?"
                           : "Czy wykonać aukcję ?",
                 false);
}

} // namespace

// Captions are in Tag order, index Tag minus one; a toggle's caption names its undo once the flag
// is set. A contract type other than the two named gets empty captions for choices 1 and 13.
std::array<std::string, kIloscOperacjiObslugi> OpisyOperacji(const TUmowa& u) {
    const bool kupno = u.TypUmowy == TTypUmowy::KupnoOdkup;
    const bool przechowanie = u.TypUmowy == TTypUmowy::Przechowanie;
    return {
        kupno          ? "Odkup"
        : przechowanie ? "Odbiór"
                       : "",
        "Przedłużenie terminu płatności (z wpłatą)",
        "Odroczenie terminu płatności (bez wpłaty)",
        "Spłata opłat i zmiana kwoty umowy",
        u.SprzedazVATMarza ? "Zwrot sprzedaży VAT-Marża" : "Sprzedaż VAT-Marża",
        "Sprzedaż częściowa",
        u.Wystawa ? "Cofnięcie wystawy" : "Wystawa",
        u.Aukcja ? "Cofnięcie aukcji" : "Aukcja",
        u.Wystawa && u.Aukcja ? "Cofnięcie wystawy i aukcji" : "Wystawa i Aukcja",
        u.Konfiskata ? "Cofnięcie konfiskaty" : "Konfiskata",
        u.Strata ? "Cofnięcie straty" : "Strata",
        u.PrzewlaszczenieZamkniete ? "Cofnięcie przewłaszczenia - Zamknięta" : "Przewłaszczenie - Zamknięta",
        kupno          ? "Zmiana typu umowy na PRZECHOWANIE"
        : przechowanie ? "Zmiana typu umowy na KUPNO-ODKUP"
                       : "",
        "Zmiana rodzaju, masy i opisu przedmiotu",
        "Zmiana kwoty umowy",
        "Pokaż opłaty",
        "Usunięcie umowy",
    };
}

// A term extended by grace days that are zero or negative is left as is. Example: term day 100
// with 3 grace days is blocked through day 103 when blokowanie is on, and free from day 104.
bool UmowaZablokowana(const TUmowa& umowa, bool blokowanie, int dzis) {
    int termin = TerminUmowy(umowa);
    if (umowa.DodatkoweDniDoPrzeterminowania > 0) {
        termin += umowa.DodatkoweDniDoPrzeterminowania;
    }
    return blokowanie && dzis <= termin;
}

TWlaczenieOperacji WlaczenieOperacji(const TStanObslugi& s, int WybranaOperacja) {
    TWlaczenieOperacji w;
    const TUmowa& u = s.Umowa;
    auto wlacz = [&w](O o, bool tak) { w.Wlaczone[IndeksOperacji(o)] = tak; };
    auto wlaczone = [&w](O o) { return w.Wlaczone[IndeksOperacji(o)]; };
    if (Otwarta(u)) {
        w.GrupaWlaczona = true;
        w.Wlaczone.fill(true);
        // A Tag outside 1 to 17, including 0, selects choice 1.
        w.Zaznaczona = WybranaOperacja >= 1 && WybranaOperacja <= kIloscOperacjiObslugi ? WybranaOperacja : 1;
        w.WyroznijZaznaczona = true;
        return w;
    }
    // Neither open nor closed: the group stays disabled, nothing is enabled or selected, and
    // Przekreslone stays all false.
    if (!Zamknieta(u)) {
        return w;
    }
    // A closed contract in partial sale enables and selects only choice 6, with the group left
    // disabled.
    if (u.SprzedazCzesciowa) {
        wlacz(O::SprzedazCzesciowa, true);
        w.Zaznaczona = static_cast<int>(O::SprzedazCzesciowa);
    } else {
        w.GrupaWlaczona = true;
        // Each toggle is enabled only when its flag is set, that is when its undo is possible.
        wlacz(O::SprzedazVATMarza, u.SprzedazVATMarza);
        wlacz(O::Konfiskata, u.Konfiskata);
        wlacz(O::Strata, u.Strata);
        wlacz(O::PrzewlaszczenieZamknieta, u.PrzewlaszczenieZamkniete);
        // The loop runs in Tag order, so with WybranaOperacja 0 the last enabled toggle wins, e.g.
        // both Konfiskata and Strata set selects 11.
        for (O o : {O::SprzedazVATMarza, O::Konfiskata, O::Strata, O::PrzewlaszczenieZamknieta}) {
            if (wlaczone(o) && (WybranaOperacja == 0 || WybranaOperacja == static_cast<int>(o))) {
                w.Zaznaczona = static_cast<int>(o);
            }
        }
        wlacz(O::ZmianaTypuUmowy, DozwoloneWasko(s, P::ZmianaTypuUmowy));
        wlacz(O::ZmianaRodzajuIMasyPrzedmiotu, Dozwolone(s, P::ZmianaRodzajuPrzedmiotuIMasy));
        wlacz(O::UsuniecieUmowy, DozwoloneWasko(s, P::UsuwanieWszystkichUmow));
        // These three are selected only when asked for by Tag, never by default.
        for (O o : {O::ZmianaTypuUmowy, O::ZmianaRodzajuIMasyPrzedmiotu, O::UsuniecieUmowy}) {
            if (wlaczone(o) && WybranaOperacja == static_cast<int>(o)) {
                w.Zaznaczona = static_cast<int>(o);
            }
        }
    }
    // Struck out is the negation of enabled; the open-contract path returns earlier with nothing
    // struck out.
    for (std::size_t i = 0; i < w.Wlaczone.size(); ++i) {
        w.Przekreslone[i] = !w.Wlaczone[i];
    }
    return w;
}

// Each case tests the state refusals first and the rights after, so the refusal a cashier sees
// follows that order.
TDecyzjaObslugi OcenOperacje(const TStanObslugi& s, TOperacjaObslugi operacja) {
    const TUmowa& u = s.Umowa;
    switch (operacja) {
    case O::OdbiorOdkup:
    case O::OdbiorCzesciowy:
        return OknoZdarzenia(s, OdbiorWSprzedazyCzesciowej(u));
    case O::Przedluzenie:
        return OknoZdarzenia(
            s, "Nie można wykonać przedłużenia umowy, ponieważ umowa jest w trybie sprzedaży częściowej.");
    case O::Odroczenie: {
        TDecyzjaObslugi d = OknoZdarzenia(
            s, "Nie można wykonać odroczenia umowy, ponieważ umowa jest w trybie sprzedaży częściowej.");
        // Odroczenie's right is tested only once the window would open, so partial-sale and closed
        // refusals take precedence.
        if (d.Krok == TKrokObslugi::Wykonaj && !Dozwolone(s, P::OdraczanieUmow)) {
            return OdmowaPraw(s, "Nie można wykonać odroczenia umowy.");
        }
        return d;
    }
    case O::SprzedazVATMarza:
        if (u.SprzedazCzesciowa) {
            return Odmowa(WejdzDoSprzedazyCzesciowej("sprzedaż/zwrot sprzedaży VAT-Marża"));
        }
        if (Otwarta(u)) {
            return UmowaZablokowana(u, s.Blokowanie, s.Dzis)
                       ? OdmowaBlokady("Nie można wykonać sprzedaży VAT-Marża.")
                       : Wykonaj();
        }
        // A closed contract that has a sale event leads to the return of the sale. This needs the
        // Zwrot right and is not subject to blocking.
        if (Zamknieta(u) && s.ID_ZdarzeniaSprzedazy > 0) {
            if (!Dozwolone(s, P::Zwrot)) {
                return OdmowaPraw(s, "Nie można wykonać zwrotu sprzedaży.");
            }
            TDecyzjaObslugi d = Wykonaj();
            d.Zwrot = true;
            return d;
        }
        return {};
    case O::SprzedazCzesciowa:
        // Partial sale opens on an open contract, or on a closed one already in partial sale, and
        // rolls the day over first.
        if (Otwarta(u) || (Zamknieta(u) && u.SprzedazCzesciowa)) {
            return Dozwolone(s, P::WejscieDoSprzedazyCzesciowej)
                       ? Wykonaj(true)
                       : OdmowaPraw(s, "Nie można otworzyć okna: Sprzedaż częściowa.");
        }
        return Zamknieta(u) ? Odmowa(kUmowaZamknieta) : TDecyzjaObslugi{};
    case O::Wystawa:
        return WystawaAukcja(s, true, false);
    case O::Aukcja:
        return WystawaAukcja(s, false, true);
    case O::WystawaAukcja:
        return WystawaAukcja(s, true, true);
    case O::Konfiskata:
        return Utrata(s, {"konfiskatę/cofnięcie konfiskaty", "Nie można wykonać konfiskaty.",
                          "Nie można wykonać cofnięcia konfiskaty.", "Konfiskata", P::Konfiskata,
                          P::CofniecieKonfiskaty, TRodzajZdarzenia::Konfiskata,
                          TRodzajZdarzenia::CofniecieKonfiskaty, false, u.Konfiskata});
    case O::Strata:
        return Utrata(s, {"stratę/cofnięcie straty", "Nie można wykonać straty.",
                          "Nie można wykonać cofnięcia straty.", "Strata", P::Strata, P::CofniecieStraty,
                          TRodzajZdarzenia::Strata, TRodzajZdarzenia::CofniecieStraty, false, u.Strata});
    case O::PrzewlaszczenieZamknieta:
        return Utrata(
            s, {"przewłaszczenie/cofnięcie przewłaszczenia", "Nie można wykonać przewłaszczenia.",
                "Nie można wykonać cofnięcia przewłaszczenia.", "Przewłaszczona", P::PrzewlaszczenieZamknieta,
                P::CofnieciePrzewlaszczeniaZamknieta, TRodzajZdarzenia::PrzewlaszczenieZamkniete,
                TRodzajZdarzenia::CofnieciePrzewlaszczeniaZamkniete, true, u.PrzewlaszczenieZamkniete});
    case O::ZmianaTypuUmowy: {
        // The type change tests no status, only the right.
        if (!DozwoloneWasko(s, P::ZmianaTypuUmowy)) {
            return OdmowaPraw(s, "Nie można wykonać zmiany typu umowy.");
        }
        // 1000,50 zł and more also reach the PCC report.
        std::string pytanie = u.Kwota < 1'000'500'000
                                  ? "UWAGA: Zmiana będzie miała wpływ na raport: Koszty."
                                  : "UWAGA: Zmiana będzie miała wpływ na raporty: Koszty i PCC.";
        pytanie += "\r\n\r\nCzy zmienić typ umowy na";
        // Every type other than KupnoOdkup is offered the change to KUPNO-ODKUP.
        pytanie += u.TypUmowy == TTypUmowy::KupnoOdkup ? " PRZECHOWANIE ?" : " KUPNO-ODKUP ?";
        return Pytaj(std::move(pytanie), false);
    }
    case O::ZmianaRodzajuIMasyPrzedmiotu:
        return Dozwolone(s, P::ZmianaRodzajuPrzedmiotuIMasy)
                   ? Wykonaj()
                   : OdmowaPraw(s, "Nie można wykonać zmiany rodzaju, masy i opisu przedmiotu.");
    case O::ZmianaKwotyUmowy: {
        // Order of refusals: closed, then not open, then partial sale; only then does the caller
        // fetch the facts for OcenZmianeKwoty.
        if (Zamknieta(u)) {
            return Odmowa("Nie można zmienić kwoty umowy, ponieważ umowa jest zamknięta.");
        }
        if (!Otwarta(u)) {
            return {};
        }
        if (u.SprzedazCzesciowa) {
            return Odmowa(
                "Nie można zmienić kwoty umowy, ponieważ umowa jest w trybie sprzedaży częściowej.");
        }
        TDecyzjaObslugi d;
        d.Krok = TKrokObslugi::SprawdzUmowe;
        return d;
    }
    // Showing the fees runs whatever the contract's state.
    case O::Oplaty:
        return Wykonaj();
    // Deletion tests nothing here; its whole rule sits in OcenUsuniecieUmowy after the facts are
    // fetched.
    case O::UsuniecieUmowy: {
        TDecyzjaObslugi d;
        d.Krok = TKrokObslugi::SprawdzUmowe;
        return d;
    }
    }
    // Reached only by a value outside the enumerators; it yields Nic.
    return {};
}

TDecyzjaObslugi OcenZmianeKwoty(const TStanObslugi& s, const TFaktyUmowy& fakty) {
    // Existing events refuse the change before any rights check, so even full rights cannot change
    // the amount.
    if (fakty.MaZdarzenia) {
        return Odmowa("Nie można wykonać zmiany kwoty umowy.\r\nPowód: Umowa posiada zdarzenia.");
    }
    return Dozwolone(s, P::ZmianaKwotyUmowy) ? Wykonaj()
                                             : OdmowaPraw(s, "Nie można wykonać zmiany kwoty umowy.");
}

TDecyzjaObslugi OcenUsuniecieUmowy(const TStanObslugi& s, const TFaktyUmowy& fakty) {
    const TOdmowaUsunieciaUmowy odmowa =
        OdmowaUsunieciaUmowy(s.Umowa, fakty, s.Uprawnienia, s.TrybAdministratora, s.ZalogowanyKasjer, s.Dzis);
    // The deletion rule's own text is shown as the refusal.
    return odmowa.Odmowa ? Odmowa(odmowa.Tekst) : Wykonaj();
}

} // namespace kredana
