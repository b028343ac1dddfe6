/*
 * Loads, checks and saves returns of VAT-margin sales. WczytajZwrotSprzedazy reads either a sale
 * to take back or a stored return into TZwrotSprzedazy, and NowyZwrot() on that record then
 * decides which save applies. The window's typed text passes through DaneZwrotu and the
 * receipt-number helpers. ZapiszNowyZwrot writes a KW event whose after-event step restores the
 * item, checks and closes the sale's open stock-out period and recomputes the contract, all inside
 * the one operation. ZapiszEdycjeZwrotu changes only a stored return's receipt number, description
 * and reason.
 */
#include "sales/ZwrotSprzedazy.h"

#include "cash/KsiegowanieBilansu.h"
#include "contracts/AktualizacjaUmowy.h"
#include "contracts/OkresySprzedazy.h"
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/TabelaSprzedazyCzesciowej.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/ZapisZdarzenia.h"

#include <algorithm>
#include <charconv>

namespace kredana {

namespace {

// The per-line limit of the four description lines a return stores.
constexpr std::size_t kDlugoscLiniiOpisu = 35;

// A whole number of digits only (no sign), or nothing.
std::optional<std::int64_t> Liczba(std::string_view tekst) {
    tekst = Przytnij(tekst);
    // Texts over 9 characters are refused before parsing, so a result is at most 999999999 and
    // always fits the int32 receipt number.
    if (tekst.empty() || tekst.size() > 9) {
        return std::nullopt;
    }
    std::int64_t n = 0;
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), n);
    // The whole text must be consumed: "12a" stops at 'a' and is refused; from_chars takes "-5" as
    // -5, which n < 0 refuses, and does not accept "+5" at all.
    if (blad != std::errc{} || koniec != tekst.data() + tekst.size() || n < 0) {
        return std::nullopt;
    }
    return n;
}

std::string Tekst(const TPole& p) {
    return std::string(Przytnij(p.JakoTekst()));
}

// A returned item goes back into the safe, its sale event pointing at the return.
void PrzywrocPrzedmiot(TZapytanie& q, std::int32_t ID_SprzedazCzesciowa, std::int32_t ID_Zwrotu) {
    TZmianaZdarzenia zmiana;
    zmiana.ID_Zdarzenia2 = ID_Zwrotu;
    // Anything but exactly one changed sale row throws, failing the whole operation.
    if (ZmienZdarzenieSprzedazyPrzedmiotu(q, ID_SprzedazCzesciowa, zmiana) != 1) {
        throw TNiepowodzenie{};
    }
    q.Wyczysc();
    const TWierszSprzedazyCzesciowej sejf{.ID_Zdarzenia = 0,
                                          .Status = TStatusPrzedmiotu::Sejf,
                                          .StatusOpis = kNull,
                                          .DataCzasSprzedazy = -1,
                                          .DataSprzedazy = -1};
    if (ZmienWierszeSprzedazyCzesciowej(q, sejf, {.ID_SprzedazCzesciowa = ID_SprzedazCzesciowa}) != 1) {
        throw TNiepowodzenie{};
    }
}

// The sale must still be out of stock: a sale already taken back has no
// open period, and taking it back twice is a failure, never a second refund.
void SprawdzOkresSprzedazy(TZapytanie& q, std::int32_t ID_ZdarzeniaSprzedazy) {
    // Clears the query left by the previous step before building the count.
    q.Wyczysc();
    q.Dodaj("SELECT COUNT(*) AS Ilosc FROM SprzedazKonfiskata");
    q.Dodaj("WHERE ( (ID_Zdarzenia=:par_ID_Zdarzenia) AND (Typ=:par_Typ) AND (DataDO<0) )");
    q.Ustaw("par_ID_Zdarzenia", ID_ZdarzeniaSprzedazy);
    q.Ustaw("par_Typ", std::int64_t{TypSprzedazyDoBazy(TTypSprzedazy::SprzedazVATMarza)});
    q.Otworz();
    // An empty result counts as 0.
    const std::int64_t ilosc = q.Eof() ? 0 : q.Pole("Ilosc").JakoInt();
    q.Wyczysc();
    // Zero open periods (already taken back) and more than one are both failures.
    if (ilosc != 1) {
        throw TNiepowodzenie{};
    }
}

} // namespace

int WczytajZwrotSprzedazy(TBaza& baza, std::int32_t ID_Zdarzenia, TZwrotSprzedazy& z,
                          std::string& komunikat) {
    return WykonajOperacje(baza, kTagWczytajZwrot, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
        q.Dodaj("SELECT").Dodaj("UmowyNumer, UmowyRok, ID_Umowy, ID_SprzedazCzesciowa, Data, DataSprzedazy,");
        q.Dodaj("RodzajZdarzenia, Wartosc, KwotaPobrana, NrParagonuZwrot, Opis, Powod");
        q.Dodaj("FROM ZdarzeniaUmowy").Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)");
        q.Dodaj(")").Dodaj("LIMIT 1");
        q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
        q.Otworz();
        if (q.Eof()) {
            throw TNiepowodzenie{};
        }
        z = TZwrotSprzedazy{};
        z.ID_Zdarzenia = ID_Zdarzenia;
        z.Rodzaj = RodzajZdarzeniaZBazy(q.Pole("RodzajZdarzenia").JakoInt());
        const bool zwrot =
            z.Rodzaj == TRodzajZdarzenia::Zwrot || z.Rodzaj == TRodzajZdarzenia::ZwrotCzesciowa;
        // Only sale kinds (NowyZwrot) and return kinds load; any other event kind throws.
        if (!z.NowyZwrot() && !zwrot) {
            throw TNiepowodzenie{};
        }
        z.NumerUmowy = q.Pole("UmowyNumer").JakoTekst() + " / " + q.Pole("UmowyRok").JakoTekst();
        z.ID_Umowy = static_cast<std::int32_t>(q.Pole("ID_Umowy").JakoInt());
        z.ID_SprzedazCzesciowa = static_cast<std::int32_t>(q.Pole("ID_SprzedazCzesciowa").JakoInt());
        const int data = static_cast<int>(q.Pole("Data").JakoInt());
        // For a stored return, Data is the return's own day and the sale day comes from
        // DataSprzedazy; for a sale, Data is the sale day itself and DataZwrotu stays 0.
        if (zwrot) {
            z.DataSprzedazy = static_cast<int>(q.Pole("DataSprzedazy").JakoInt());
            z.DataZwrotu = data;
            z.Powod = Tekst(q.Pole("Powod"));
        } else {
            z.DataSprzedazy = data;
        }
        z.Wartosc = q.Pole("Wartosc").JakoInt();
        z.KwotaPobrana = q.Pole("KwotaPobrana").JakoInt();
        z.NrParagonuZwrot = static_cast<std::int32_t>(q.Pole("NrParagonuZwrot").JakoInt());
        // A blank description is kept as "", matching what DaneZwrotu gives for four blank lines,
        // so CzyZmienionoZwrot sees no false change.
        z.Opis = Przytnij(q.Pole("Opis").JakoTekst()).empty() ? std::string() : q.Pole("Opis").JakoTekst();
        q.Wyczysc();
        q.Dodaj("SELECT Data FROM ZdarzeniaUmowy")
            .Dodaj("WHERE")
            .Dodaj("(")
            .Dodaj("(ID_Umowy=:par_ID_Umowy)");
        q.Dodaj(")").Dodaj("ORDER BY Data DESC").Dodaj("LIMIT 1");
        q.Ustaw("par_ID_Umowy", z.ID_Umowy);
        q.Otworz();
        // With no event found the sale day stands in, so NajwczesniejszyDzienZwrotu still has a
        // floor.
        z.OstatniDzienUmowy = q.Eof() ? z.DataSprzedazy : static_cast<int>(q.Pole("Data").JakoInt());
    });
}

bool CzyCofanieDatyZwrotu(const TZwrotSprzedazy& z, const TUprawnienia& u, bool TrybAdministratora) {
    return z.NowyZwrot() &&
           CzyDozwoloneBezLogowania(u, TrybAdministratora, TPrawoKasjera::EdycjaUsuwanieZdarzen);
}

int NajwczesniejszyDzienZwrotu(const TZwrotSprzedazy& z, int pierwszyDzienBilansu) {
    // Sale on day 10, the contract's latest event on 12, cash book starting on 11: the earliest
    // day offered is 12.
    return std::max({z.DataSprzedazy, z.OstatniDzienUmowy, pierwszyDzienBilansu});
}

TDaneZwrotu DaneZwrotu(std::string_view nrParagonu, const std::array<std::string, 4>& linie,
                       std::string_view powod) {
    TDaneZwrotu d;
    const std::optional<std::int64_t> nr = Liczba(nrParagonu);
    // Unreadable text, an empty edit and 0 all store 0.
    d.NrParagonuZwrot = nr && *nr > 0 ? static_cast<std::int32_t>(*nr) : 0;
    // All four blank leaves Opis "" rather than three bare CR LF; otherwise every line is trimmed,
    // cut to 35 characters and all four are joined, so "a", "", "", "" gives "a\r\n\r\n\r\n".
    if (std::any_of(linie.begin(), linie.end(), [](const std::string& l) { return !Przytnij(l).empty(); })) {
        for (std::size_t i = 0; i < linie.size(); ++i) {
            d.Opis += UtnijDoZnakow(Przytnij(linie[i]), kDlugoscLiniiOpisu);
            if (i + 1 < linie.size()) {
                d.Opis += "\r\n";
            }
        }
    }
    d.Powod = Przytnij(powod);
    return d;
}

std::string NumerParagonuPrzyWejsciu(std::string_view tekst) {
    const std::optional<std::int64_t> nr = Liczba(tekst);
    // Leading zeros are dropped ("007" becomes "7"); 0 is emptied here but kept on leaving.
    return nr && *nr > 0 ? std::to_string(*nr) : std::string();
}

std::string NumerParagonuPrzyWyjsciu(std::string_view tekst) {
    const std::optional<std::int64_t> nr = Liczba(tekst);
    return nr ? std::to_string(*nr) : std::string();
}

bool CzyZmienionoZwrot(const TZwrotSprzedazy& z, std::string_view nrParagonu,
                       const std::array<std::string, 4>& linie, std::string_view powod) {
    // A new return has nothing stored to differ from, so closing never asks.
    if (z.NowyZwrot()) {
        return false;
    }
    const std::optional<std::int64_t> nr = Liczba(nrParagonu);
    const TDaneZwrotu d = DaneZwrotu(nrParagonu, linie, powod);
    // The receipt number counts only when readable, so an emptied or unreadable edit is no change
    // here although a save would store 0; the reason is compared trimmed on both sides.
    return (nr && *nr != z.NrParagonuZwrot) || d.Opis != z.Opis || d.Powod != Przytnij(z.Powod);
}

std::array<std::string, 4> LinieOpisuZwrotu(std::string_view opis) {
    std::array<std::string, 4> l;
    PodzielOpisPrzedmiotu(opis, l[0], l[1], l[2], l[3]);
    return l;
}

TWynikZapisuZdarzenia ZapiszNowyZwrot(TBaza& baza, const TZwrotSprzedazy& z, const TDaneZwrotu& d, int dzien,
                                      std::int32_t ID_Kasjera, int dzis, double chwila, const TLosuj& losuj,
                                      const std::function<bool()>& odswiezIloscUmow) {
    TWynikZapisuZdarzenia w;
    // A stored return cannot be saved as new: -1 with the cannot-change message, before the
    // database is opened.
    if (!z.NowyZwrot()) {
        w.wynik = -1;
        w.komunikat = kKomunikatNieMoznaZmienic;
        return w;
    }
    const bool czesciowa = z.Rodzaj == TRodzajZdarzenia::SprzedazVATMarzaCzesciowa;
    w.wynik = WykonajOperacje(baza, kTagNowyZwrot, TRodzajOperacji::Zapis, w.komunikat, [&](TZapytanie& q) {
        // The kind and mass of what was sold, as the sale stored them.
        q.Dodaj("SELECT RodzajPrzedmiotu, Masa FROM Zdarzenia").Dodaj("WHERE").Dodaj("(");
        q.Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)").Dodaj(")").Dodaj("LIMIT 1");
        q.Ustaw("par_ID_Zdarzenia", z.ID_Zdarzenia);
        q.Otworz();
        if (q.Eof()) {
            throw TNiepowodzenie{};
        }
        // Kind and mass are copied from the sale's row in Zdarzenia so the return carries the same
        // values.
        const std::int64_t rodzajPrzedmiotu = q.Pole("RodzajPrzedmiotu").JakoInt();
        const std::int64_t masa = q.Pole("Masa").JakoInt();
        q.Wyczysc();

        TZapisZdarzenia zapis;
        zapis.ID_Umowy = z.ID_Umowy;
        zapis.Data = dzien;
        zapis.Rodzaj = czesciowa ? TRodzajZdarzenia::ZwrotCzesciowa : TRodzajZdarzenia::Zwrot;
        zapis.KPKW = TKPKW::KW;
        zapis.Wartosc = z.Wartosc;
        zapis.KolumnaKarty = false; // always paid back in cash
        zapis.KolumnaVAT = false;
        zapis.ID_Kasjera = ID_Kasjera;
        if (czesciowa) {
            zapis.Pola.ID_SprzedazCzesciowa = z.ID_SprzedazCzesciowa;
        }
        zapis.Pola.DataSprzedazy = z.DataSprzedazy;
        zapis.Pola.KwotaPobrana = z.KwotaPobrana;
        zapis.Pola.RodzajPrzedmiotu = rodzajPrzedmiotu;
        zapis.Pola.Masa = masa;
        zapis.Pola.NrParagonuZwrot = d.NrParagonuZwrot;
        zapis.Pola.Opis = TekstLubNull(d.Opis);
        zapis.Pola.Powod = TekstLubNull(d.Powod);
        // The cash booking is of S, what the buyer paid, not of the purchase amount P.
        zapis.Ksiegowanie = KsiegowanieZwrotu(dzien, z.KwotaPobrana);
        // The item goes back before the contract's state is recomputed from it.
        zapis.PrzeliczUmowe = false;
        zapis.PoZdarzeniu = [&](TZapytanie& qq, std::int32_t ID_Zwrotu, const TWynikAktualizacjiUmowy&) {
            if (czesciowa) {
                PrzywrocPrzedmiot(qq, z.ID_SprzedazCzesciowa, ID_Zwrotu);
            }
            // The open-period check runs before the close, so a second return throws instead of
            // silently closing nothing.
            SprawdzOkresSprzedazy(qq, z.ID_Zdarzenia);
            ZamknijOkresSprzedazy(qq, z.ID_Zdarzenia, dzien);
            TWynikAktualizacjiUmowy stan;
            // The contract is recomputed only after the item is back in the safe, and its
            // closing-period rule then works from that recomputed state.
            if (!AktualizujUmowe(qq, z.ID_Umowy, TAktualizacjaUmowy{}, stan)) {
                throw TNiepowodzenie{-1, kKomunikatBladOdczytu};
            }
            RegulaZamknieciaCzesciowego(qq, z.ID_Umowy, stan, dzien);
        };
        zapis.KolumnaKopii = "WydrukPotwierdzeniaSprzedazy";
        if (odswiezIloscUmow) {
            // The main window's counts are refreshed inside the same transaction, and their result
            // is handed back as the check before commit.
            zapis.PrzedZatwierdzeniem = [&](TZapytanie&, std::string&) { return odswiezIloscUmow(); };
        }
        ZapiszZdarzenieWTransakcji(q, zapis, dzis, chwila, losuj, w);
    });
    // The return's document is printed only when the cashier asks for it.
    w.Kopie = 0;
    return w;
}

int ZapiszEdycjeZwrotu(TBaza& baza, std::int32_t ID_Zdarzenia, const TDaneZwrotu& d, std::string& komunikat) {
    return WykonajOperacje(baza, kTagEdycjaZwrotu, TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q) {
        TZmianaZdarzenia zmiana;
        zmiana.NrParagonuZwrot = d.NrParagonuZwrot;
        zmiana.Opis = TekstLubNull(d.Opis);
        zmiana.Powod = TekstLubNull(d.Powod);
        // Only these three fields change; anything but exactly one changed row fails the
        // operation.
        if (ZmienZdarzenie(q, ID_Zdarzenia, zmiana) != 1) {
            throw TNiepowodzenie{};
        }
    });
}

} // namespace kredana
