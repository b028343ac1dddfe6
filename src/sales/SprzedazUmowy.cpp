/*
 * Builds and loads what a sale of a whole contract needs: the proposed receipt name, the card and
 * used-goods settings read from Stale, the margin texts of a typed amount, and the event record
 * the sale window commits. ZapisSprzedazyUmowy fills TDaneSprzedazy from the contract and the
 * window and hands it to ZapisSprzedazy. It then adds the contract update and a PoZdarzeniu step
 * that runs after the event is written: a new sale opens a sale period, an edit rewrites the
 * receipt name. Each database function returns -2 without querying when the database is
 * unavailable, otherwise what WykonajOperacje returns.
 */
#include "sales/SprzedazUmowy.h"
#include "contracts/TabelaUmow.h"

#include "contracts/OkresySprzedazy.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "sales/Marza.h"
#include "sales/ZdarzenieSprzedazy.h"

namespace kredana {

std::string NazwaParagonuSprzedazyUmowy(const TUmowa& u, bool przedmiotUzywany) {
    // A receipt name stored on the contract wins only when it holds more than whitespace, and it
    // is returned untrimmed.
    if (!Przytnij(u.PrzedmiotParagonFiskalny).empty()) {
        return u.PrzedmiotParagonFiskalny;
    }
    // New goods propose no name at all, whatever the kind of item.
    if (!przedmiotUzywany) {
        return {};
    }
    // The three metal kinds get the jewellery prefix; every other kind gets the generic used-goods
    // prefix.
    switch (u.RodzajPrzedmiotu) {
    case TRodzajPrzedmiotu::Zloto:
    case TRodzajPrzedmiotu::Srebro:
    case TRodzajPrzedmiotu::InnyMetal:
        return "Wyr. Jub. Używ.-";
    default:
        return "Towar Używany-";
    }
}

int WczytajUstawieniaSprzedazyUmowy(TBaza& baza, TUstawieniaSprzedazyUmowy& u, std::string& komunikat) {
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    return WykonajOperacje(baza, "TSprzedazVATMarzaForm.Wczytaj 1", TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) {
                               q.Dodaj("SELECT PlatnoscKarta, NowaUmowaPrzedmiotUzywany FROM Stale LIMIT 1");
                               q.Otworz();
                               // Stale must hold a row; an empty table fails the whole operation
                               // through TNiepowodzenie.
                               if (q.Eof()) {
                                   throw TNiepowodzenie{};
                               }
                               // Card payment is on only for exactly 1, while the used-goods flag
                               // is on for any non-zero value.
                               u.PlatnoscKarta = q.Pole("PlatnoscKarta").JakoInt() == 1;
                               u.PrzedmiotUzywany = q.Pole("NowaUmowaPrzedmiotUzywany").JakoInt() != 0;
                               q.Wyczysc();
                           });
}

TMarzaSprzedazyTekst MarzaSprzedazyTekst(TKwota S, TKwota P) {
    TMarzaSprzedazyTekst t;
    // A negative S, such as the -1 of an amount that does not read, leaves all three texts empty
    // and Strata false.
    if (S < 0) {
        return t;
    }
    // The rate is the fixed kVATProcentZdarzenia, unlike the view of a stored sale, which uses the
    // event's own stored rate.
    const TMarza m = ObliczMarze(S, P, kVATProcentZdarzenia);
    t.Strata = m.Strata;
    t.Brutto = FormatujKwoteZl(m.Brutto);
    t.VAT = FormatujKwoteZl(m.VAT);
    t.Netto = FormatujKwoteZl(m.Netto);
    return t;
}

namespace {

// The stored sale's warning mark stays when another event of the contract
// carries one.
bool InnaUwaga(const TSprzedazUmowy& s) {
    // Without an event list no other mark can be found, so the edited sale's mark then rests on
    // its own amount alone.
    if (s.Zdarzenia == nullptr) {
        return false;
    }
    for (const TZdarzenieUmowa& z : *s.Zdarzenia) {
        // The edited event itself is skipped, so its old mark cannot keep the new one set.
        if (z.ID_Zdarzenia != s.ID_Zdarzenia && z.Uwaga) {
            return true;
        }
    }
    return false;
}

// Finds the stored event being edited in the contract's event list by ID_Zdarzenia; null when the
// list is missing or holds no such event.
const TZdarzenieUmowa* Edytowane(const TSprzedazUmowy& s) {
    if (s.Zdarzenia != nullptr) {
        for (const TZdarzenieUmowa& z : *s.Zdarzenia) {
            if (z.ID_Zdarzenia == s.ID_Zdarzenia) {
                return &z;
            }
        }
    }
    return nullptr;
}

void ZapiszNazweParagonu(TZapytanie& q, std::int32_t ID_Umowy, const std::string& nazwa) {
    TWierszUmowy r;
    // A whitespace-only name is stored as an empty string rather than as typed.
    r.PrzedmiotParagonFiskalny = Przytnij(nazwa).empty() ? std::string() : nazwa;
    // Exactly one contract row must change; zero or several rows abort the transaction through
    // TNiepowodzenie.
    if (ZmienUmowe(q, ID_Umowy, r) != 1) {
        throw TNiepowodzenie{};
    }
    q.Wyczysc();
}

} // namespace

TZapisZdarzenia ZapisSprzedazyUmowy(const TSprzedazUmowy& s) {
    // Umowa is dereferenced without a check, so the caller must set it.
    const TUmowa& u = *s.Umowa;
    TDaneSprzedazy d;
    d.ID_Umowy = u.ID_Umowy;
    d.ID_Zdarzenia = s.ID_Zdarzenia;
    d.Rodzaj = TRodzajZdarzenia::SprzedazVATMarza;
    d.Data = s.Data;
    d.S = s.S;
    // P, the purchase side of the margin, is the contract's Kwota.
    d.P = u.Kwota;
    d.RodzajPrzedmiotu = u.RodzajPrzedmiotu;
    d.Masa = u.Masa;
    d.Opis = u.Opis;
    d.ID_Kasjera = s.ID_Kasjera;
    // Only an edit looks up the stored event; its old day, collected amount and card flag let
    // ZapisSprzedazy move the booking. If the event is not in the list, these old fields are not
    // set here.
    if (const TZdarzenieUmowa* e = s.ID_Zdarzenia > 0 ? Edytowane(s) : nullptr) {
        d.StaraData = e->Data;
        d.StaraKwota = e->KwotaPobrana;
        d.StaraKarta = e->PlatnoscKarta;
    }
    TZapisZdarzenia z = ZapisSprzedazy(d, s.Karta);
    z.KolumnaKopii = "WydrukPotwierdzeniaSprzedazy";
    z.Aktualizacja.ZapiszKomentarz = true;
    z.Aktualizacja.Komentarz = s.Komentarz;
    // The comment text is written only while the comment is switched on; switching it off writes
    // an empty text.
    z.Aktualizacja.KomentarzOpis = s.Komentarz ? s.KomentarzOpis : std::string();
    z.Aktualizacja.ZapiszPrzedmiotParagonFiskalny = true;
    z.Aktualizacja.PrzedmiotParagonFiskalny =
        Przytnij(s.NazwaParagonu).empty() ? std::string() : s.NazwaParagonu;
    z.Aktualizacja.UsunWystaweAukcje = false;
    const std::int32_t ID_Umowy = u.ID_Umowy;
    if (s.ID_Zdarzenia > 0) {
        // A stored sale keeps the contract's state: only the comment, the
        // warning mark and the receipt name are written.
        z.PrzeliczUmowe = false;
        // The mark is set when the price is below the contract amount or another event already
        // carries one; e.g. S of 900 against Kwota 1000 sets it.
        z.Uwaga = s.S < u.Kwota || InnaUwaga(s);
        // The name and the contract id are captured by value because PoZdarzeniu runs after this
        // function has returned.
        const std::string nazwa = s.NazwaParagonu;
        z.PoZdarzeniu = [ID_Umowy, nazwa](TZapytanie& q, std::int32_t, const TWynikAktualizacjiUmowy&) {
            ZapiszNazweParagonu(q, ID_Umowy, nazwa);
        };
        return z;
    }
    // The period is opened with item id 0, since a whole-contract sale belongs to no single item;
    // the new event's id reaches the step only once the event is inserted.
    const int dzien = s.Data;
    z.PoZdarzeniu = [ID_Umowy, dzien](TZapytanie& q, std::int32_t ID_Zdarzenia,
                                      const TWynikAktualizacjiUmowy&) {
        DodajOkresSprzedazy(q, ID_Umowy, ID_Zdarzenia, 0, TTypSprzedazy::SprzedazVATMarza, dzien);
    };
    return z;
}

int ZapiszKwoteNazwePrzedmiotu(TBaza& baza, std::int32_t ID_Umowy, std::optional<TKwota> cena,
                               const std::string& nazwa, std::string& komunikat) {
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    return WykonajOperacje(baza, "TSprzedazVATMarzaForm.SpeedButtonZapiszKwoteNazwePrzedmiotuClick 1",
                           TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q) {
                               TWierszUmowy r;
                               r.KwotaSprzedazyReczna = cena;
                               r.PrzedmiotParagonFiskalny = Przytnij(nazwa).empty() ? std::string() : nazwa;
                               // Exactly one contract row must change, else the whole operation
                               // fails.
                               if (ZmienUmowe(q, ID_Umowy, r) != 1) {
                                   throw TNiepowodzenie{};
                               }
                               q.Wyczysc();
                           });
}

} // namespace kredana
