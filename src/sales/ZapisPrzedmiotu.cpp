/*
 * Saves one partial-sale item together with the contract event its status brings, in a single
 * write operation. ZapiszPrzedmiot first builds and writes the event (a new sale or forfeit, or
 * the stored event of an edited one). It then works out the row's sale dates, writes the row,
 * links a new event back to the row and opens its sale period. After that it recomputes the
 * contract and applies the partial-close rule. WczytajPrzedmiot loads the form's starting values:
 * the card setting, the contract's kind, grant day and amount, the chosen item, the cap on its
 * purchase amount and the earliest allowed sale day. Any TNiepowodzenie thrown inside ends the
 * operation with a failure.
 */
#include "sales/ZapisPrzedmiotu.h"

#include "cash/KsiegowanieBilansu.h"
#include "contracts/AktualizacjaUmowy.h"
#include "contracts/OkresySprzedazy.h"
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/Ladowanie.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/UstawieniaLokalne.h"
#include "core/ZapisZdarzenia.h"
#include "sales/PrzedmiotReguly.h"
#include "sales/PrzedmiotSprzedazy.h"
#include "sales/ZdarzenieSprzedazy.h"

#include <cmath>

namespace kredana {

namespace {

using S = TStatusPrzedmiotu;

// The event of a new final status, or the stored event of an edited sale or
// forfeit brought in line with the item.
std::optional<TZapisZdarzenia> ZdarzeniePrzedmiotu(const TZapisPrzedmiotu& z) {
    const bool sprzedaz = z.Status == S::SprzedazVATMarza;
    const bool nowe = NowyStatusKoncowy(z);
    // An edit is a stored event whose status is unchanged and final; changing a final status to
    // another one gives neither case and writes no event.
    const bool edycja =
        z.ID_Zdarzenia > 0 && z.StaryStatus && *z.StaryStatus == z.Status && StatusKoncowy(z.Status);
    if (!nowe && !edycja) {
        return std::nullopt;
    }
    TZapisZdarzenia e;
    if (sprzedaz) {
        TDaneSprzedazy d;
        d.ID_Umowy = z.ID_Umowy;
        // A new sale passes 0 so that ZapisSprzedazy inserts; an edit passes the stored event's
        // id.
        d.ID_Zdarzenia = nowe ? 0 : z.ID_Zdarzenia;
        d.Rodzaj = TRodzajZdarzenia::SprzedazVATMarzaCzesciowa;
        d.ID_SprzedazCzesciowa = z.ID_SprzedazCzesciowa;
        d.Data = z.DataSprzedazy;
        d.S = z.KwotaSprzedazy;
        d.P = z.KwotaNabycia;
        d.RodzajPrzedmiotu = z.Rodzaj;
        d.Masa = z.Masa;
        d.Opis = z.Przedmiot;
        d.ID_Kasjera = z.ID_Kasjera;
        // StaraData is the same day as Data here, so only an amount or card change of an edited
        // sale is treated as moving the booking.
        d.StaraData = z.DataSprzedazy;
        d.StaraKwota = z.StaraKwotaSprzedazy;
        d.StaraKarta = z.ZdarzeniePlatnoscKarta;
        e = ZapisSprzedazy(d, z.Karta);
    } else if (nowe) {
        e.ID_Umowy = z.ID_Umowy;
        e.Data = z.DataSprzedazy;
        // A new forfeit gets the event kind of its status and records the purchase amount as its
        // value, with no card or VAT column.
        e.Rodzaj = RodzajZdarzeniaPrzepadku(z.Status);
        e.Wartosc = z.KwotaNabycia;
        e.KolumnaKarty = false;
        e.KolumnaVAT = false;
        e.ID_Kasjera = z.ID_Kasjera;
        e.Pola.RodzajPrzedmiotu = RodzajPrzedmiotuDoBazy(z.Rodzaj);
        e.Pola.Masa = z.Masa;
        e.Pola.Opis = OpisPrzedmiotuZdarzenia(z.Przedmiot);
        // Powod is written as NULL unless a non-blank reason was typed.
        e.Pola.Powod = TTekstLubNull{};
        if (!Przytnij(z.Powod).empty()) {
            e.Pola.Powod = z.Powod;
        }
    } else {
        // A forfeit's event follows the item's purchase amount; nothing else.
        e.ID_Umowy = z.ID_Umowy;
        e.ID_Zdarzenia = z.ID_Zdarzenia;
        e.KolumnaKarty = false;
        e.NowaWartosc = z.KwotaNabycia;
    }
    e.PrzeliczUmowe = false; // after the item row
    e.KolumnaKopii = "WydrukPotwierdzeniaSprzedazy";
    return e;
}

// Zapisz false leaves the row's stored sale dates as they are; the -1 values clear them.
struct TDatyPrzedmiotu {
    bool Zapisz = false;
    double DataCzas = -1.0;
    int Data = -1;
};

TDatyPrzedmiotu DatyPrzedmiotu(TZapytanie& q, const TZapisPrzedmiotu& z, std::int32_t ID_Zdarzenia,
                               double chwila) {
    // A new final status takes its dates from the event just written, so they match what was
    // booked; a missing event row aborts.
    if (NowyStatusKoncowy(z)) {
        q.Wyczysc();
        q.Dodaj("SELECT DataCzas, Data FROM Zdarzenia WHERE (ID_Zdarzenia=:par_ID_Zdarzenia)");
        q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
        q.Otworz();
        if (q.Eof()) {
            throw TNiepowodzenie{};
        }
        TDatyPrzedmiotu d{true, q.Pole("DataCzas").JakoDouble(), static_cast<int>(q.Pole("Data").JakoInt())};
        q.Wyczysc();
        return d;
    }
    // Marking as sold stamps the chosen day with the current time of day only at the first
    // marking; a re-saved mark keeps its stored dates.
    if (z.Status == S::OznaczonyJakoSprzedany) {
        if (z.StaryStatus && *z.StaryStatus == S::OznaczonyJakoSprzedany) {
            return {};
        }
        return {true, CzasOznaczenia(z.DataSprzedazy, chwila), z.DataSprzedazy};
    }
    // Open statuses clear the sale dates; an edited final status keeps them.
    if (StatusOtwarty(z.Status)) {
        return {true, -1.0, -1};
    }
    return {};
}

// The item row: a stored item keeps what this save does not change.
std::int32_t ZapiszWiersz(TZapytanie& q, const TZapisPrzedmiotu& z, std::int32_t ID_Nowego,
                          const TDatyPrzedmiotu& daty) {
    TPrzedmiotSprzedazy p;
    // A stored item is read first so fields this save does not set survive; a missing row aborts.
    if (z.ID_SprzedazCzesciowa > 0) {
        const std::optional<TPrzedmiotSprzedazy> stary = WczytajPrzedmiotSprzedazy(q, z.ID_SprzedazCzesciowa);
        if (!stary) {
            throw TNiepowodzenie{};
        }
        p = *stary;
    }
    p.ID_Umowy = z.ID_Umowy;
    // Only a new event replaces the item's event link; an edit keeps the stored one.
    if (ID_Nowego > 0) {
        p.ID_Zdarzenia = ID_Nowego;
    }
    p.RodzajPrzedmiotu = z.Rodzaj;
    p.Przedmiot = z.Przedmiot;
    p.PrzedmiotParagonFiskalny = z.Paragon;
    p.Masa = z.Masa;
    p.Proba = static_cast<std::int32_t>(z.Proba);
    p.KwotaNabycia = z.KwotaNabycia;
    p.KwotaSprzedazy = z.KwotaSprzedazy;
    p.Status = z.Status;
    // StatusOpis is kept only for InnyOtwarty and cleared for every other status.
    p.StatusOpis = z.Status == S::InnyOtwarty ? z.StatusOpis : std::string();
    if (daty.Zapisz) {
        p.DataCzasSprzedazy = daty.DataCzas;
        p.DataSprzedazy = daty.Data;
    }
    // Returns the stored id for an update, or the id DodajPrzedmiotSprzedazy gives a new row.
    if (z.ID_SprzedazCzesciowa > 0) {
        ZmienPrzedmiotSprzedazy(q, p);
        return z.ID_SprzedazCzesciowa;
    }
    return DodajPrzedmiotSprzedazy(q, p);
}

} // namespace

bool NowyStatusKoncowy(const TZapisPrzedmiotu& z) {
    return StatusKoncowy(z.Status) && z.ID_Zdarzenia <= 0;
}

bool EdytowanaSprzedaz(const TZapisPrzedmiotu& z) {
    return z.Status == S::SprzedazVATMarza && z.ID_Zdarzenia > 0;
}

// Keeps the moment as it is when it falls on the chosen day; otherwise moves its time of day onto
// that day, e.g. day 45000 with chwila 45002.25 gives 45000.25.
double CzasOznaczenia(int dzien, double chwila) {
    const double dzienChwili = std::floor(chwila);
    return dzien == static_cast<int>(dzienChwili) ? chwila : dzien + (chwila - dzienChwili);
}

int WczytajPrzedmiot(TBaza& baza, std::int32_t ID_Umowy, std::int32_t ID_SprzedazCzesciowa, int dzis,
                     TDanePrzedmiotu& d, std::string& komunikat) {
    // d is reset and both days default to dzis before the database check, so a -2 result still
    // leaves usable defaults.
    d = TDanePrzedmiotu{};
    d.DataSprzedazy = dzis;
    d.DataMinimalna = dzis;
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    // The scroll setting is read in its own operation, and any result but 1 ends the load with -1.
    if (WczytajPrzewijanieBezCTRL(baza, d.PrzewijanieBezCTRL, komunikat) != 1) {
        return -1;
    }
    return WykonajOperacje(
        baza, kTagWczytaniaPrzedmiotu, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
            q.Dodaj("SELECT PlatnoscKarta FROM Stale LIMIT 1");
            q.Otworz();
            if (q.Eof()) {
                throw TNiepowodzenie{};
            }
            d.PlatnoscKarta = q.Pole("PlatnoscKarta").JakoInt() == 1;
            q.Wyczysc();
            q.Dodaj("SELECT RodzajPrzedmiotu, DataUdzielenia, Kwota FROM Umowy WHERE "
                    "(ID_Umowy=:par_ID_Umowy) LIMIT 1");
            q.Ustaw("par_ID_Umowy", ID_Umowy);
            q.Otworz();
            if (q.Eof()) {
                throw TNiepowodzenie{};
            }
            d.Rodzaj = RodzajPrzedmiotuZBazy(q.Pole("RodzajPrzedmiotu").JakoInt());
            // The earliest sale day starts at the contract's grant day.
            d.DataMinimalna = static_cast<int>(q.Pole("DataUdzielenia").JakoInt());
            const TKwota kwota = q.Pole("Kwota").JakoInt();
            q.Wyczysc();
            q.Dodaj("SELECT ID_SprzedazCzesciowa, ID_Zdarzenia, RodzajPrzedmiotu, Przedmiot, "
                    "PrzedmiotParagonFiskalny,");
            q.Dodaj("Masa, Proba, KwotaNabycia, KwotaSprzedazy, Status, StatusOpis, DataSprzedazy");
            q.Dodaj("FROM SprzedazCzesciowa WHERE (ID_Umowy=:par_ID_Umowy)");
            q.Ustaw("par_ID_Umowy", ID_Umowy);
            std::vector<TKwota> inne;
            for (q.Otworz(); !q.Eof(); q.Nastepny()) {
                const TKwota nabycie = q.Pole("KwotaNabycia").JakoInt();
                // Every row but the chosen item goes into inne; when no stored item is chosen (id
                // 0 or below), only rows with a positive purchase amount count.
                if (ID_SprzedazCzesciowa <= 0 ||
                    q.Pole("ID_SprzedazCzesciowa").JakoInt() != ID_SprzedazCzesciowa) {
                    if (ID_SprzedazCzesciowa > 0 || nabycie > 0) {
                        inne.push_back(nabycie);
                    }
                    continue;
                }
                // The chosen item's row fills the form; texts that are blank after trimming become
                // empty strings.
                d.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt());
                d.Rodzaj = RodzajPrzedmiotuZBazy(q.Pole("RodzajPrzedmiotu").JakoInt());
                d.Przedmiot = std::string(Przytnij(q.Pole("Przedmiot").JakoTekst())).empty()
                                  ? std::string()
                                  : q.Pole("Przedmiot").JakoTekst();
                d.Paragon = std::string(Przytnij(q.Pole("PrzedmiotParagonFiskalny").JakoTekst())).empty()
                                ? std::string()
                                : q.Pole("PrzedmiotParagonFiskalny").JakoTekst();
                d.Masa = q.Pole("Masa").JakoInt();
                d.Proba = q.Pole("Proba").JakoInt();
                d.KwotaNabycia = nabycie;
                d.KwotaSprzedazy = q.Pole("KwotaSprzedazy").JakoInt();
                // The loaded amount and status are also kept as the old ones, so the save can tell
                // an edit from a new final status.
                d.StaraKwotaSprzedazy = d.KwotaSprzedazy;
                d.Status = StatusPrzedmiotuZBazy(q.Pole("Status").JakoInt());
                d.StaryStatus = d.Status;
                // Only a marked or final item has its own sale day; any other item keeps dzis.
                if (d.Status == S::OznaczonyJakoSprzedany || StatusKoncowy(d.Status)) {
                    d.DataSprzedazy = static_cast<int>(q.Pole("DataSprzedazy").JakoInt());
                    d.DataSprzedazyWlasna = true;
                }
                if (d.Status == S::InnyOtwarty && !Przytnij(q.Pole("StatusOpis").JakoTekst()).empty()) {
                    d.StatusOpis = q.Pole("StatusOpis").JakoTekst();
                }
            }
            q.Wyczysc();
            // The cap comes from the contract amount and the other items' purchase amounts.
            d.MaksymalnaKwotaNabycia = MaksymalnaKwotaNabycia(kwota, inne);
            // Only a stored sale reads its event's card flag; a missing event leaves it false.
            if (d.ID_Zdarzenia > 0 && d.Status == S::SprzedazVATMarza) {
                q.Dodaj("SELECT PlatnoscKarta FROM ZdarzeniaUmowy WHERE (ID_Zdarzenia=:par_ID_Zdarzenia) "
                        "LIMIT 1");
                q.Ustaw("par_ID_Zdarzenia", d.ID_Zdarzenia);
                q.Otworz();
                d.ZdarzeniePlatnoscKarta = !q.Eof() && q.Pole("PlatnoscKarta").JakoInt() == 1;
                q.Wyczysc();
            }
            // The contract's latest event day pushes the earliest sale day forward, e.g. grant day
            // 100 and last event day 130 give 130.
            q.Dodaj(
                "SELECT Data FROM ZdarzeniaUmowy WHERE (ID_Umowy=:par_ID_Umowy) ORDER BY Data DESC LIMIT 1");
            q.Ustaw("par_ID_Umowy", ID_Umowy);
            q.Otworz();
            if (!q.Eof()) {
                d.DataMinimalna = std::max(d.DataMinimalna, static_cast<int>(q.Pole("Data").JakoInt()));
            }
            q.Wyczysc();
        });
}

TWynikZapisuZdarzenia ZapiszPrzedmiot(TBaza& baza, const TZapisPrzedmiotu& z, int dzis, double chwila,
                                      const TLosuj& losuj, std::int32_t& ID_SprzedazCzesciowa) {
    TWynikZapisuZdarzenia w;
    w.wynik =
        WykonajOperacje(baza, kTagZapisuPrzedmiotu, TRodzajOperacji::Zapis, w.komunikat, [&](TZapytanie& q) {
            std::int32_t ID_Nowego = 0;
            const std::optional<TZapisZdarzenia> e = ZdarzeniePrzedmiotu(z);
            if (e) {
                // The event goes first, so a new one has an id for the dates query and the row
                // link.
                ZapiszZdarzenieWTransakcji(q, *e, dzis, chwila, losuj, w);
                // ID_Nowego stays 0 for an edited event and takes the inserted id for a new one.
                ID_Nowego = e->ID_Zdarzenia > 0 ? 0 : w.ID_Zdarzenia;
            }
            const TDatyPrzedmiotu daty = DatyPrzedmiotu(q, z, ID_Nowego, chwila);
            const std::int32_t id = ZapiszWiersz(q, z, ID_Nowego, daty);
            // Only a new event is linked back to the row and opens a period: a sale period for a
            // sale, otherwise a forfeit period.
            if (ID_Nowego > 0) {
                TZmianaZdarzenia zmiana;
                zmiana.ID_SprzedazCzesciowa = id;
                // Exactly one event row must change, or the operation aborts.
                if (ZmienZdarzenie(q, ID_Nowego, zmiana) != 1) {
                    throw TNiepowodzenie{};
                }
                DodajOkresSprzedazy(q, z.ID_Umowy, ID_Nowego, id,
                                    z.Status == S::SprzedazVATMarza ? TTypSprzedazy::SprzedazVATMarza
                                                                    : TTypSprzedazy::KonfPrzewlStrata,
                                    z.DataSprzedazy);
            }
            TWynikAktualizacjiUmowy stan;
            // The contract is recomputed only here, after the item row, which is why the event was
            // built with PrzeliczUmowe false; a failure aborts with the read-error message.
            if (!AktualizujUmowe(q, z.ID_Umowy, TAktualizacjaUmowy{}, stan)) {
                throw TNiepowodzenie{-1, kKomunikatBladOdczytu};
            }
            // The partial-close rule works from the fresh recompute state and the sale day.
            RegulaZamknieciaCzesciowego(q, z.ID_Umowy, stan, z.DataSprzedazy);
            // The optional refresh callback runs inside the operation, and a false result aborts
            // it.
            if (z.OdswiezIloscUmow && !z.OdswiezIloscUmow()) {
                throw TNiepowodzenie{-1, {}, true};
            }
            // The out-parameter is set only after every earlier step has passed.
            ID_SprzedazCzesciowa = id;
            // Copies only for a new sale; a forfeit or an edit prints nothing.
            if (!(NowyStatusKoncowy(z) && z.Status == S::SprzedazVATMarza)) {
                w.Kopie = 0;
            }
            w.ID_Zdarzenia = ID_Nowego;
        });
    return w;
}

} // namespace kredana
