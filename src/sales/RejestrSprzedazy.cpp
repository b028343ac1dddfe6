/*
 * Loads a contract's partial-sale register and writes its item changes, each through
 * WykonajOperacje with a tag, a read or write kind and the caller's message text. WczytajRejestr
 * reads the settings, the contract and its items, and turns each item into display texts with
 * UstawTekstyPozycji. The status change and both deletions end by recomputing the contract's state
 * through Przelicz, whose failure throws, so the operation's body stops there. SprzedajPrzedmiot
 * instead hands its steps to ZapiszZdarzenieOkna as callbacks that run after the event is written.
 */
#include "sales/RejestrSprzedazy.h"

#include "contracts/AktualizacjaUmowy.h"
#include "contracts/OkresySprzedazy.h"
#include "contracts/SprzedazPrzedmiotu.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/TabelaSprzedazyCzesciowej.h"
#include "core/TabelaSprzedazyKonfiskaty.h"
#include "core/Teksty.h"
#include "core/UstawieniaLokalne.h"
#include "core/ZapisZdarzenia.h"
#include "sales/Marza.h"
#include "sales/StatusPrzedmiotu.h"
#include "sales/ZdarzenieSprzedazy.h"

namespace kredana {

namespace {

using S = TStatusPrzedmiotu;

std::string KwotaTekst(TKwota k) {
    return FormatujLiczbe(k, 2, 2);
}

// Returns the text untrimmed when it has any non-blank character; a text of blanks only, such as "
// ", becomes empty.
std::string TekstNiePusty(std::string t) {
    return Przytnij(t).empty() ? std::string() : t;
}

// The VAT of a margin that is no gain: exempt, zero, or not known.
std::string VATBezMarzy(TKwota stawka) {
    // Each case is checked in turn: -1 gives "zw.", and -2 or any rate of 0 or more gives "0,00".
    // Every other negative rate gives "-".
    if (stawka == -1) {
        return "zw.";
    }
    if (stawka == -2 || stawka >= 0) {
        return "0,00";
    }
    return "-";
}

// Recomputes the contract's state with an empty second argument and fills stan. A failed recompute
// throws TNiepowodzenie with -1 and the read-error text, so no step after it in the operation's
// body runs.
void Przelicz(TZapytanie& q, std::int32_t ID_Umowy, TWynikAktualizacjiUmowy& stan) {
    if (!AktualizujUmowe(q, ID_Umowy, {}, stan)) {
        throw TNiepowodzenie{-1, kKomunikatBladOdczytu};
    }
}

} // namespace

void UstawTekstyPozycji(TPozycjaRejestru& p, int lp, bool pokazujGodzine) {
    p.LpTekst = std::to_string(lp);
    p.PrzedmiotSiatka = p.Przedmiot;
    p.RodzajPrzedmiotuTekst = RodzajPrzedmiotuNazwa(p.RodzajPrzedmiotu);
    // The free-text description reaches the status name only for InnyOtwarty; every other status
    // is named from its status and invoice alone.
    p.StatusTekst = StatusPrzedmiotuNazwa(p.Status, p.Status == S::InnyOtwarty ? p.StatusOpis : std::string(),
                                          p.ID_Faktury);
    p.StatusTekstSiatka = p.StatusTekst;
    p.MasaTekst = p.Masa < 0 ? "-" : KwotaTekst(p.Masa);
    p.ProbaTekst = p.Proba < 0 ? "-" : "pr." + std::to_string(p.Proba);
    p.KwotaNabyciaTekst = KwotaTekst(p.KwotaNabycia);
    p.KwotaSprzedazyTekst = p.KwotaSprzedazy < 0 ? "-" : KwotaTekst(p.KwotaSprzedazy);
    // A negative day means no sale date. With the hour shown, the text comes from the stored
    // date-time; otherwise it comes from the day number alone.
    if (p.DataSprzedazy < 0) {
        p.DataSprzedazyTekst = "-";
    } else if (pokazujGodzine) {
        const TDataCzas dc = DataCzasZLiczby(p.DataCzasSprzedazy);
        p.DataSprzedazyTekst = DataCzasNaTekst(dc.Dzien, dc.Sekunda);
    } else {
        p.DataSprzedazyTekst = DataNaTekst(p.DataSprzedazy);
    }
    // From here S names the sale amount and hides the status alias S, so any status constant below
    // must be written as TStatusPrzedmiotu::.
    const TKwota S = p.KwotaSprzedazy;
    const TKwota P = p.KwotaNabycia;
    p.MarzaBrutto = 0;
    p.MarzaNetto = 0;
    // These are the defaults for an item with no sale amount: both margins 0 and every margin text
    // "-". The branches below overwrite them.
    p.MarzaBruttoTekst = p.VATTekst = p.MarzaNettoTekst = "-";
    if (S < 0) {
        return;
    }
    // A gain: ObliczMarze returns the gross, net and VAT parts of the margin for the rate, and
    // both margin texts get a leading "+".
    if (S > P) {
        // An exempt or unknown stored rate leaves the whole margin net.
        const TMarza m = ObliczMarze(S, P, p.VATProcent >= 0 ? p.VATProcent : 0);
        p.MarzaBrutto = m.Brutto;
        p.MarzaNetto = m.Netto;
        p.MarzaBruttoTekst = "+" + KwotaTekst(p.MarzaBrutto);
        p.VATTekst = KwotaTekst(m.VAT);
        p.MarzaNettoTekst = "+" + KwotaTekst(p.MarzaNetto);
    } else if (S == P) {
        p.MarzaBruttoTekst = p.MarzaNettoTekst = "0,00";
        p.VATTekst = VATBezMarzy(p.VATProcent);
    } else {
        // A loss keeps both margins equal and negative. For example, S=800 and P=1000 give -200
        // for each, shown as "-" followed by the text of 200, because the positive difference is
        // the one formatted.
        p.MarzaBrutto = p.MarzaNetto = S - P;
        p.MarzaBruttoTekst = p.MarzaNettoTekst = "-" + KwotaTekst(P - S);
        p.VATTekst = VATBezMarzy(p.VATProcent);
    }
}

std::string TRejestrSprzedazy::PozostaloTekst() const {
    // When the items already reach or pass the contract amount, the remainder shows as "0,00"
    // instead of a negative number.
    return MoznaDodac() ? KwotaTekst(KwotaUmowy - SumaKwotNabycia) : "0,00";
}

int WczytajRejestr(TBaza& baza, std::int32_t ID_Umowy, TRejestrSprzedazy& r, std::string& komunikat) {
    // The register is reset first. A read that fails part way leaves only what was filled before
    // the failure.
    r = TRejestrSprzedazy{};
    r.ID_Umowy = ID_Umowy;
    return WykonajOperacje(
        baza, "TSprzedazCzesciowaForm.Wczytaj 1", TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
            q.Dodaj("SELECT")
                .Dodaj("PokazujGodzine,")
                .Dodaj("PlatnoscKarta")
                .Dodaj("FROM Stale")
                .Dodaj("LIMIT 1");
            q.Otworz();
            // The settings row must exist; without it the read fails before the contract is looked
            // up.
            if (q.Eof()) {
                throw TNiepowodzenie{};
            }
            r.PokazujGodzine = q.Pole("PokazujGodzine").JakoInt() == 1;
            r.PlatnoscKarta = q.Pole("PlatnoscKarta").JakoInt() == 1;
            q.Wyczysc();
            q.Dodaj("SELECT").Dodaj("Numer,").Dodaj("Rok,").Dodaj("Kwota,").Dodaj("Opis").Dodaj("FROM Umowy");
            q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")").Dodaj("LIMIT 1");
            q.Ustaw("par_ID_Umowy", ID_Umowy);
            q.Otworz();
            // An unknown contract fails the whole read, so no items are listed.
            if (q.Eof()) {
                throw TNiepowodzenie{};
            }
            r.NumerTekst = q.Pole("Numer").JakoTekst() + " / " + q.Pole("Rok").JakoTekst();
            r.KwotaUmowy = q.Pole("Kwota").JakoInt();
            r.Opis = TekstNiePusty(q.Pole("Opis").JakoTekst());
            q.Wyczysc();
            // The LEFT JOIN keeps items that have no event; for them ID_Faktury reads as 0 through
            // IFNULL and VATProcent is NULL. Rows come in sale-time order, then by event id, and
            // that order gives the row numbers.
            q.Dodaj("SELECT")
                .Dodaj("SprzedazCzesciowa.ID_SprzedazCzesciowa AS ID_SprzedazCzesciowa,")
                .Dodaj("SprzedazCzesciowa.ID_Zdarzenia AS ID_Zdarzenia,")
                .Dodaj("SprzedazCzesciowa.RodzajPrzedmiotu AS RodzajPrzedmiotu,")
                .Dodaj("SprzedazCzesciowa.Przedmiot AS Przedmiot,")
                .Dodaj("SprzedazCzesciowa.PrzedmiotParagonFiskalny AS PrzedmiotParagonFiskalny,")
                .Dodaj("SprzedazCzesciowa.Masa AS Masa,")
                .Dodaj("SprzedazCzesciowa.Proba AS Proba,")
                .Dodaj("SprzedazCzesciowa.KwotaNabycia AS KwotaNabycia,")
                .Dodaj("SprzedazCzesciowa.KwotaSprzedazy AS KwotaSprzedazy,")
                .Dodaj("SprzedazCzesciowa.Status AS Status,")
                .Dodaj("SprzedazCzesciowa.StatusOpis AS StatusOpis,")
                .Dodaj("SprzedazCzesciowa.DataCzasSprzedazy AS DataCzasSprzedazy,")
                .Dodaj("SprzedazCzesciowa.DataSprzedazy AS DataSprzedazy,")
                .Dodaj("IFNULL(Zdarzenia.ID_Faktury, 0) AS ID_Faktury,")
                .Dodaj("Zdarzenia.VATProcent AS VATProcent")
                .Dodaj("FROM SprzedazCzesciowa")
                .Dodaj("LEFT JOIN Zdarzenia")
                .Dodaj("ON")
                .Dodaj("(")
                .Dodaj("(Zdarzenia.ID_Zdarzenia=SprzedazCzesciowa.ID_Zdarzenia)")
                .Dodaj(")")
                .Dodaj("WHERE")
                .Dodaj("(")
                .Dodaj("(SprzedazCzesciowa.ID_Umowy=:par_ID_Umowy)")
                .Dodaj(")")
                .Dodaj(
                    "ORDER BY SprzedazCzesciowa.DataCzasSprzedazy ASC, SprzedazCzesciowa.ID_Zdarzenia ASC");
            q.Ustaw("par_ID_Umowy", ID_Umowy);
            q.Otworz();
            while (!q.Eof()) {
                TPozycjaRejestru p;
                p.ID_SprzedazCzesciowa = static_cast<std::int32_t>(q.Pole("ID_SprzedazCzesciowa").JakoInt());
                p.ID_Umowy = ID_Umowy;
                p.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt());
                p.ID_Faktury = q.Pole("ID_Faktury").JakoInt();
                p.RodzajPrzedmiotu = RodzajPrzedmiotuZBazy(q.Pole("RodzajPrzedmiotu").JakoInt());
                p.Status = StatusPrzedmiotuZBazy(q.Pole("Status").JakoInt());
                p.Przedmiot = TekstNiePusty(q.Pole("Przedmiot").JakoTekst());
                p.PrzedmiotParagonFiskalny = TekstNiePusty(q.Pole("PrzedmiotParagonFiskalny").JakoTekst());
                p.StatusOpis = TekstNiePusty(q.Pole("StatusOpis").JakoTekst());
                p.Masa = q.Pole("Masa").JakoInt();
                p.Proba = static_cast<std::int32_t>(q.Pole("Proba").JakoInt());
                p.KwotaNabycia = q.Pole("KwotaNabycia").JakoInt();
                p.KwotaSprzedazy = q.Pole("KwotaSprzedazy").JakoInt();
                p.DataCzasSprzedazy = q.Pole("DataCzasSprzedazy").JakoDouble();
                p.DataSprzedazy = static_cast<int>(q.Pole("DataSprzedazy").JakoInt());
                const TPole vat = q.Pole("VATProcent");
                // Only an item sold with margin takes the event's stored rate. Any other item, or
                // one whose stored rate is NULL, keeps the kVATProcentZdarzenia default of
                // TPozycjaRejestru.
                if (p.Status == S::SprzedazVATMarza && !vat.CzyNull()) {
                    p.VATProcent = vat.JakoInt();
                }
                // The row number is the count already listed plus one, so the first item is 1.
                UstawTekstyPozycji(p, static_cast<int>(r.Przedmioty.size()) + 1, r.PokazujGodzine);
                r.JestOtwarty = r.JestOtwarty || CzyStatusOtwarty(p.Status);
                // Only positive purchase amounts count toward the sum that MoznaDodac compares
                // with the contract amount.
                if (p.KwotaNabycia > 0) {
                    r.SumaKwotNabycia += p.KwotaNabycia;
                }
                r.Przedmioty.push_back(std::move(p));
                q.Nastepny();
            }
        });
}

int ZapiszStatusPrzedmiotu(TBaza& baza, std::int32_t ID_Umowy, std::int32_t ID_SprzedazCzesciowa,
                           TStatusPrzedmiotu nowy, double teraz, std::string& komunikat) {
    return WykonajOperacje(baza, kTagZmienStatus, TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q) {
        // Only a move to marked-as-sold stamps a sale time and day from teraz. Every other status
        // sets both to -1, and the free-text description is emptied in either case.
        const bool sprzedany = nowy == S::OznaczonyJakoSprzedany;
        const TWierszSprzedazyCzesciowej w{.Status = nowy,
                                           .StatusOpis = std::string(),
                                           .DataCzasSprzedazy = sprzedany ? teraz : -1.0,
                                           .DataSprzedazy = sprzedany ? DataCzasZLiczby(teraz).Dzien : -1};
        ZmienWierszeSprzedazyCzesciowej(q, w, {.ID_SprzedazCzesciowa = ID_SprzedazCzesciowa});
        TWynikAktualizacjiUmowy stan;
        Przelicz(q, ID_Umowy, stan);
    });
}

int UsunPrzedmiotSprzedazy(TBaza& baza, std::int32_t ID_Umowy, std::int32_t ID_SprzedazCzesciowa,
                           std::string& komunikat) {
    return WykonajOperacje(baza, "TSprzedazCzesciowaForm.SpeedButtonUsuniecieClick 1", TRodzajOperacji::Zapis,
                           komunikat, [&](TZapytanie& q) {
                               // Deletes the item row, then its forfeit rows for this contract,
                               // then its event links, and only after that recomputes the contract
                               // over what remains.
                               UsunWierszeSprzedazyCzesciowej(q,
                                                              {.ID_SprzedazCzesciowa = ID_SprzedazCzesciowa});
                               UsunWierszeSprzedazyKonfiskaty(
                                   q, {.ID_Umowy = ID_Umowy, .ID_SprzedazCzesciowa = ID_SprzedazCzesciowa});
                               OdlaczZdarzeniaOdPrzedmiotu(q, ID_Umowy, ID_SprzedazCzesciowa);
                               TWynikAktualizacjiUmowy stan;
                               Przelicz(q, ID_Umowy, stan);
                           });
}

int PoliczWystaweIAukcje(TBaza& baza, std::int32_t ID_Umowy, std::int64_t& naWystawie, std::int64_t& naAukcji,
                         std::string& komunikat) {
    // Both counts are zeroed before the read, so a failed read leaves 0 in each.
    naWystawie = naAukcji = 0;
    return WykonajOperacje(
        baza, "TSprzedazCzesciowaForm.SpeedButtonUsuniecieWszystkichClick 1", TRodzajOperacji::Odczyt,
        komunikat, [&](TZapytanie& q) {
            const char* kolumny[] = {"AukcjaWystawa", "Wystawa", "Aukcja"};
            const S statusy[] = {S::AukcjaWystawa, S::Wystawa, S::Aukcja};
            q.Dodaj("SELECT");
            // Builds one SELECT of three counting subqueries. Each has its own parameter names,
            // suffixed with the column name (e.g. par_Status_Wystawa), and the last one has no
            // trailing comma.
            for (int i = 0; i < 3; ++i) {
                const std::string k = kolumny[i];
                q.Dodaj("(SELECT COUNT(1) FROM SprzedazCzesciowa WHERE ((ID_Umowy=:par_ID_Umowy_" + k +
                        ") AND (Status=:par_Status_" + k + "))) AS Ilosc" + k + (i < 2 ? "," : ""));
                q.Ustaw("par_ID_Umowy_" + k, ID_Umowy);
                q.Ustaw("par_Status_" + k, StatusPrzedmiotuDoBazy(statusy[i]));
            }
            q.Otworz();
            const std::optional<std::int64_t> oba = q.Pole("IloscAukcjaWystawa").JakoLiczba();
            const std::optional<std::int64_t> w = q.Pole("IloscWystawa").JakoLiczba();
            const std::optional<std::int64_t> a = q.Pole("IloscAukcja").JakoLiczba();
            // A missing row or any NULL count fails the read.
            if (q.Eof() || !oba || !w || !a) {
                throw TNiepowodzenie{};
            }
            // Items in AukcjaWystawa count in both totals. For example, oba=1, w=2 and a=0 give 3
            // on display and 1 at auction.
            naWystawie = *oba + *w;
            naAukcji = *oba + *a;
        });
}

int UsunOtwartePrzedmioty(TBaza& baza, std::int32_t ID_Umowy, std::string& komunikat) {
    return WykonajOperacje(
        baza, "TSprzedazCzesciowaForm.SpeedButtonUsuniecieWszystkichClick 2", TRodzajOperacji::Zapis,
        komunikat, [&](TZapytanie& q) {
            // Deletes each item row whose status is one of the seven listed, marked-as-sold
            // included. Rows with other statuses, such as SprzedazVATMarza or Konfiskata, are left
            // by this call.
            UsunWierszeSprzedazyCzesciowej(q,
                                           {.ID_Umowy = ID_Umowy,
                                            .Statusy = {S::Sejf, S::Wystawa, S::Aukcja, S::AukcjaWystawa,
                                                        S::OznaczonyJakoSprzedany, S::Zlom, S::InnyOtwarty}});
            // Next come the forfeit rows flagged for deleted items, then the events tied to
            // deleted items, and only then the recompute.
            UsunWierszeSprzedazyKonfiskaty(q, {.ID_Umowy = ID_Umowy, .PrzedmiotUsuniety = true});
            OdlaczZdarzeniaOdUsunietychPrzedmiotow(q, ID_Umowy);
            TWynikAktualizacjiUmowy stan;
            Przelicz(q, ID_Umowy, stan);
        });
}

TWynikZapisuZdarzenia SprzedajPrzedmiot(TBaza& baza, const TSprzedazPrzedmiotu& s, int dzis, double chwila,
                                        const TLosuj& losuj) {
    // p, s, dzis and chwila are captured by reference in the callbacks below, so those callbacks
    // are valid only while ZapiszZdarzenieOkna runs within this call.
    const TPozycjaRejestru& p = s.Przedmiot;
    TDaneSprzedazy d;
    d.ID_Umowy = p.ID_Umowy;
    d.Rodzaj = TRodzajZdarzenia::SprzedazVATMarzaCzesciowa;
    d.ID_SprzedazCzesciowa = p.ID_SprzedazCzesciowa;
    d.Data = dzis;
    d.S = p.KwotaSprzedazy;
    d.P = p.KwotaNabycia;
    d.RodzajPrzedmiotu = p.RodzajPrzedmiotu;
    d.Masa = p.Masa;
    d.Opis = p.Przedmiot;
    d.ID_Kasjera = s.ID_Kasjera;
    // The event data carries the sale amount as S, the purchase amount as P and the item text as
    // the description. ZapisSprzedazy turns it, with s.Karta, into the write plan adjusted below.
    TZapisZdarzenia z = ZapisSprzedazy(d, s.Karta);
    // The item must be closed before the contract's state is recomputed, so
    // the recompute runs here, after the item's own rows.
    z.PrzeliczUmowe = false;
    z.KolumnaKopii = "WydrukPotwierdzeniaSprzedazy";
    z.PoZdarzeniu = [&](TZapytanie& q, std::int32_t ID_Zdarzenia, const TWynikAktualizacjiUmowy&) {
        const double czas = chwila;
        q.Wyczysc();
        q.Dodaj("SELECT DataCzas FROM Zdarzenia WHERE (ID_Zdarzenia=:par_ID_Zdarzenia)");
        q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
        q.Otworz();
        // The item takes the event's stored time. If the event row cannot be read back, chwila is
        // used instead.
        const double dataCzas = q.Eof() ? czas : q.Pole("DataCzas").JakoDouble();
        // The order matters: the item is closed as sold and its sale period added, then the
        // contract is recomputed so that it sees the item closed, and the partial-closing rule is
        // applied to that fresh state.
        UstawSprzedazPrzedmiotu(q, p.ID_SprzedazCzesciowa, ID_Zdarzenia, S::SprzedazVATMarza, dataCzas, dzis);
        DodajOkresSprzedazy(q, p.ID_Umowy, ID_Zdarzenia, p.ID_SprzedazCzesciowa,
                            TTypSprzedazy::SprzedazVATMarza, dzis);
        q.Wyczysc();
        TWynikAktualizacjiUmowy stan;
        Przelicz(q, p.ID_Umowy, stan);
        // A sale only closes a contract; the rule's reopening branch stays idle.
        RegulaZamknieciaCzesciowego(q, p.ID_Umowy, stan, dzis);
    };
    // The pre-commit step is set only when a refresh callback was given. Its result alone decides
    // the commit, and the message argument is left untouched.
    if (s.OdswiezIloscUmow) {
        z.PrzedZatwierdzeniem = [&](TZapytanie&, std::string&) { return s.OdswiezIloscUmow(); };
    }
    return ZapiszZdarzenieOkna(baza, z, dzis, chwila, losuj, kTagSprzedaz);
}

} // namespace kredana
