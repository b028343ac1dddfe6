/*
 * Loads what an event window needs and writes one event, with everything tied to it, in one
 * database operation. WczytajOknoZdarzenia reads the rate switch, the cashier's rights, the
 * window's constants and the contract with its events. ZapiszZdarzenieOkna runs
 * ZapiszZdarzenieWTransakcji, which stores or edits the event, updates the contract, posts the
 * balance entries, then calls the window's hooks and reads the copy count.
 */
#include "events/ZapisZdarzeniaOkna.h"
#include "contracts/TabelaUmow.h"

#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/Ladowanie.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "printing/LiniaParagonu.h"

namespace kredana {

namespace {

void ZapiszEdycje(TZapytanie& q, const TZapisZdarzenia& z) {
    TZmianaZdarzenia zmiana;
    // The shared fields are copied through the base-class part; the card flag is written only when
    // the table has that column.
    static_cast<TPolaZdarzenia&>(zmiana) = z.Pola;
    zmiana.Wartosc = z.NowaWartosc;
    if (z.KolumnaKarty) {
        zmiana.PlatnoscKarta = z.Karta;
    }
    // Exactly one changed row counts as success; zero or several rows throw.
    if (ZmienZdarzenie(q, z.ID_Zdarzenia, zmiana) != 1) {
        throw TNiepowodzenie{};
    }
}

std::int32_t DodajZdarzenie(TZapytanie& q, const TZapisZdarzenia& z, double dataCzas) {
    TNoweZdarzenie n;
    static_cast<TPolaZdarzenia&>(n) = z.Pola;
    n.ID_Umowy = z.ID_Umowy;
    n.DataCzas = dataCzas;
    n.Data = z.Data;
    n.KPKW = z.KPKW;
    n.RodzajZdarzenia = z.Rodzaj;
    n.Wartosc = z.Wartosc;
    // Card payment is set only when both the flag and its column are present; otherwise the
    // record's default stays.
    if (z.Karta && z.KolumnaKarty) {
        n.PlatnoscKarta = true;
    }
    // An ID below 1 is stored as 0, while the name lookup still gets the ID as passed.
    n.ID_Kasjera = z.ID_Kasjera >= 1 ? z.ID_Kasjera : 0;
    n.Kasjer = NazwaKasjeraZdarzenia(q, z.ID_Kasjera);
    if (z.KolumnaVAT) {
        n.VATProcent = kVATProcentZdarzenia;
    }
    return ZapiszZdarzenie(q, n);
}

// The edited redemption's comment and warning mark, without a recompute.
void ZapiszKomentarzIUwage(TZapytanie& q, const TZapisZdarzenia& z) {
    const TAktualizacjaUmowy& a = z.Aktualizacja;
    // A comment that is switched off saves an empty text and an empty sort key, whatever
    // KomentarzOpis holds.
    const std::string opis = a.Komentarz ? std::string(Przytnij(a.KomentarzOpis)) : std::string();
    TWierszUmowy r;
    r.Komentarz = a.Komentarz;
    r.KomentarzOpis = opis;
    r.KomentarzOpis00 = opis.empty() ? std::string() : KluczSortowania(opis);
    r.Uwaga = z.Uwaga.value_or(false);
    if (ZmienUmowe(q, z.ID_Umowy, r) != 1) {
        throw TNiepowodzenie{};
    }
    q.Wyczysc();
}

int Kopie(TZapytanie& q, const std::string& kolumna) {
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj(kolumna).Dodaj("FROM Stale").Dodaj("LIMIT 1");
    q.Otworz();
    if (q.Eof()) {
        throw TNiepowodzenie{};
    }
    const std::int64_t k = q.Pole(kolumna).JakoInt();
    q.Wyczysc();
    // The copy count is 1 or 2, and any other stored value means 0; a missing constants row
    // throws.
    return k == 1 || k == 2 ? static_cast<int>(k) : 0;
}

} // namespace

int WczytajOknoZdarzenia(TKontekstProgramu& kontekst, std::int32_t ID_Umowy, bool ustawieniaPlatnosci,
                         const std::string& funkcja, TDaneOknaZdarzenia& d, std::string& komunikat) {
    TBaza& baza = kontekst.Baza;
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    bool autoZaawansowane = false;
    if (!WczytajOprocentowanieProcent(baza, kontekst.Dane, d.TabelaOprocentowania, autoZaawansowane,
                                      komunikat) ||
        !SprawdzKasjera(baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, d.Prawa, komunikat)) {
        return -1;
    }
    const int wynik = WykonajOperacje(baza, funkcja, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
        // Each optional column carries its own trailing comma and DataPrzedluzenia closes the
        // list, so the SELECT is valid with or without the payment columns.
        q.Dodaj("SELECT").Dodaj("PokazujNiedzieleWDatach,").Dodaj("BlokowanieUmowPrzechowaniaPoTerminie,");
        q.Dodaj("CofniecieWystawyAukcji,");
        if (ustawieniaPlatnosci) {
            q.Dodaj("PlatnoscKarta,");
        }
        q.Dodaj("IloscDniWDatach,");
        if (ustawieniaPlatnosci) {
            q.Dodaj("RabatKoncowyProcent,").Dodaj("RabatKoncowyKwota,");
        }
        q.Dodaj("DataPrzedluzenia").Dodaj("FROM Stale").Dodaj("LIMIT 1");
        q.Otworz();
        if (q.Eof()) {
            throw TNiepowodzenie{};
        }
        TUstawieniaZdarzenia& u = d.Ustawienia;
        u.PokazujNiedzieleWDatach = q.Pole("PokazujNiedzieleWDatach").JakoInt() == 1;
        // Any nonzero value turns blocking on, while the other switches need exactly 1.
        u.BlokowanieUmowPrzechowaniaPoTerminie =
            q.Pole("BlokowanieUmowPrzechowaniaPoTerminie").JakoInt() != 0;
        u.CofniecieWystawyAukcji = q.Pole("CofniecieWystawyAukcji").JakoInt() == 1;
        u.IloscDniWDatach = static_cast<int>(q.Pole("IloscDniWDatach").JakoInt());
        u.DataPrzedluzenia = DataPrzedluzeniaZBazy(q.Pole("DataPrzedluzenia").JakoInt());
        // Without ustawieniaPlatnosci, the card and discount fields keep whatever d already held.
        if (ustawieniaPlatnosci) {
            u.PlatnoscKarta = q.Pole("PlatnoscKarta").JakoInt() == 1;
            const TKwota p = q.Pole("RabatKoncowyProcent").JakoInt();
            const TKwota k = q.Pole("RabatKoncowyKwota").JakoInt();
            // A percent not above 0, or above 100 * kJednostkaKwoty, becomes 0; a negative
            // discount amount becomes -1.
            u.RabatKoncowyProcent = p > 0 && p <= 100 * kJednostkaKwoty ? p : 0;
            u.RabatKoncowyKwota = k >= 0 ? k : -1;
        }
    });
    if (wynik != 0) {
        return wynik;
    }
    // The contract is loaded only after the settings read succeeds, with today taken from the
    // program clock.
    return WczytajUmoweZdarzenia(baza, true, true, ID_Umowy, 0, 0, kontekst.Zegar.Dzisiaj(),
                                 kontekst.Dyrektywy, d.Umowa, d.Zdarzenia, komunikat);
}

std::vector<std::string> LinieParagonu(const std::vector<TPozycjaParagonu>& pozycje,
                                       const TUstawieniaLokalne& u) {
    std::vector<std::string> linie;
    for (const TPozycjaParagonu& p : pozycje) {
        DodajLinieParagonu(linie, p.Nazwa, p.Litera, p.Kwota, u);
    }
    return linie;
}

void ZapiszZdarzenieWTransakcji(TZapytanie& q, const TZapisZdarzenia& z, int dzis, double chwila,
                                const TLosuj& losuj, TWynikZapisuZdarzenia& w) {
    // A positive ID edits that event in place. Otherwise the new event gets a time from
    // CzasNowegoZdarzenia, built from the date, today, the moment and losuj.
    if (z.ID_Zdarzenia > 0) {
        ZapiszEdycje(q, z);
        w.ID_Zdarzenia = z.ID_Zdarzenia;
    } else {
        const double dataCzas = CzasNowegoZdarzenia(q, z.Data, dzis, chwila, losuj);
        w.ID_Zdarzenia = DodajZdarzenie(q, z, dataCzas);
    }
    std::string komunikat;
    TWynikAktualizacjiUmowy stan;
    // stan stays default-constructed when the contract is not recomputed, and PoZdarzeniu still
    // receives it.
    if (z.PrzeliczUmowe && !AktualizujUmowe(q, z.ID_Umowy, z.Aktualizacja, stan)) {
        throw TNiepowodzenie{-1, kKomunikatBladOdczytu};
    }
    if (!z.PrzeliczUmowe && z.Uwaga) {
        ZapiszKomentarzIUwage(q, z);
    }
    // The old entry is posted reversed before the new one is posted, so an edit moves the amount
    // instead of doubling it. A missing balance day gives result 1 with that day's message.
    if (z.KsiegowanieStare && !ZaksiegujWBilansie(q, Odwrotne(*z.KsiegowanieStare))) {
        throw TNiepowodzenie{1, KomunikatBrakuDniaBilansu(z.KsiegowanieStare->Data) + kZdarzenieNieZapisane};
    }
    if (z.Ksiegowanie && !ZaksiegujWBilansie(q, *z.Ksiegowanie)) {
        throw TNiepowodzenie{1, KomunikatBrakuDniaBilansu(z.Ksiegowanie->Data) + kZdarzenieNieZapisane};
    }
    // This check comes after the postings, so a failed insert still throws before any hook runs.
    if (w.ID_Zdarzenia <= 0) {
        throw TNiepowodzenie{};
    }
    if (z.PoZdarzeniu) {
        z.PoZdarzeniu(q, w.ID_Zdarzenia, stan);
    }
    // The copies are read inside the transaction. PrzedZatwierdzeniem runs last and can still stop
    // the save, passing back its own message.
    w.Kopie = Kopie(q, z.KolumnaKopii);
    if (z.PrzedZatwierdzeniem && !z.PrzedZatwierdzeniem(q, komunikat)) {
        throw TNiepowodzenie{-1, komunikat, komunikat.empty()};
    }
}

TWynikZapisuZdarzenia ZapiszZdarzenieOkna(TBaza& baza, const TZapisZdarzenia& z, int dzis, double chwila,
                                          const TLosuj& losuj, const std::string& funkcja) {
    TWynikZapisuZdarzenia w;
    w.wynik = WykonajOperacje(baza, funkcja, TRodzajOperacji::Zapis, w.komunikat, [&](TZapytanie& q) {
        ZapiszZdarzenieWTransakcji(q, z, dzis, chwila, losuj, w);
    });
    return w;
}

} // namespace kredana
