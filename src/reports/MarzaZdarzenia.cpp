/*
 * Turns one income event into its report category and margin, then adds those margins into
 * per-category totals, an overall total and their column texts. KlasyfikujZdarzenie is the single
 * classifier; ZdarzenieDochodoweZZapytania builds its input from the current query row.
 * TSumyDochodu::Dodaj keeps the loss row positive while Razem stays signed, and the Teksty
 * functions format one event, one category row, the total, or a report with nothing loaded.
 */
#include "reports/MarzaZdarzenia.h"

#include "core/Baza.h"
#include "sales/Marza.h"

namespace kredana {

namespace {

// A fee when above 0, split at the rate.
void PodzielOplaty(TMarzaZdarzenia& m, TKwota oplaty, TKwota stawka) {
    // Fees of 0 or less leave Netto, VAT and Brutto at 0.
    if (oplaty > 0) {
        ObliczVAT(m.Netto, m.VAT, m.Brutto, -1, stawka, oplaty);
    }
}

std::size_t Indeks(TKategoriaDochodu k) {
    // Categories start at Odkup = 1 (Brak is 0), so Odkup maps to Wiersze[0] and SprzedazStrata to
    // Wiersze[4]; Dodaj returns on Brak before it gets here.
    return static_cast<std::size_t>(k) - 1;
}

} // namespace

TMarzaZdarzenia KlasyfikujZdarzenie(const TZdarzenieDochodowe& z) {
    TMarzaZdarzenia m;
    switch (z.Rodzaj) {
    case TRodzajZdarzenia::Odbior:
        // A buy-back redemption shows its purchase and sale amounts, a storage redemption shows
        // only the fee margin, and any other contract type returns Brak and is not counted.
        if (z.TypUmowy == TTypUmowy::KupnoOdkup) {
            m.Kategoria = TKategoriaDochodu::Odkup;
            m.MaKwoty = true;
            m.Nabycie = z.NabycieOdkupu;
            m.Sprzedaz = z.KwotaPobrana;
        } else if (z.TypUmowy == TTypUmowy::Przechowanie) {
            m.Kategoria = TKategoriaDochodu::Odbior;
        } else {
            return m;
        }
        PodzielOplaty(m, z.Oplaty, z.VATProcent);
        // The row is marked whenever a discount was given, whether or not the fees produced a
        // margin.
        m.Uwaga = z.Rabat > 0;
        return m;
    case TRodzajZdarzenia::Przedluzenie:
        m.Kategoria = TKategoriaDochodu::Przedluzenie;
        PodzielOplaty(m, z.Oplaty, z.VATProcent);
        m.Uwaga = z.Rabat > 0;
        return m;
    case TRodzajZdarzenia::SprzedazVATMarza:
    // Full and partial margin sales share one rule: ObliczMarze compares what came in with the
    // purchase amount, and its Strata flag both picks the loss row and marks the row.
    case TRodzajZdarzenia::SprzedazVATMarzaCzesciowa: {
        const TMarza marza = ObliczMarze(z.KwotaPobrana, z.Wartosc, z.VATProcent);
        m.Kategoria = marza.Strata ? TKategoriaDochodu::SprzedazStrata : TKategoriaDochodu::SprzedazZysk;
        m.MaKwoty = true;
        m.Nabycie = z.Wartosc;
        m.Sprzedaz = z.KwotaPobrana;
        m.Brutto = marza.Brutto;
        m.VAT = marza.VAT;
        m.Netto = marza.Netto;
        m.Uwaga = marza.Strata;
        return m;
    }
    // Any other event kind stays Brak with all amounts 0.
    default:
        return m;
    }
}

TZdarzenieDochodowe ZdarzenieDochodoweZZapytania(const TZapytanie& q, std::string_view kolumnaTypu,
                                                 std::string_view kolumnaNabyciaOdkupu) {
    TZdarzenieDochodowe z;
    z.Rodzaj = RodzajZdarzeniaZBazy(q.Pole("RodzajZdarzenia").JakoInt());
    z.TypUmowy = TypUmowyZBazy(q.Pole(kolumnaTypu).JakoInt());
    z.Wartosc = q.Pole("Wartosc").JakoInt();
    z.NabycieOdkupu = q.Pole(kolumnaNabyciaOdkupu).JakoInt();
    z.KwotaPobrana = q.Pole("KwotaPobrana").JakoInt();
    z.Oplaty = q.Pole("Oplaty").JakoInt();
    // Rabat is optional, so queries without a discount column can share this reader; it then reads
    // as 0.
    z.Rabat = q.CzyJestPole("Rabat") ? q.Pole("Rabat").JakoInt() : 0;
    z.VATProcent = q.Pole("VATProcent").JakoInt();
    return z;
}

void DodajDoWiersza(TWierszDochodu& w, const TMarzaZdarzenia& m) {
    if (m.Kategoria == TKategoriaDochodu::Brak) {
        return;
    }
    w.Nabycie += m.Nabycie;
    w.Sprzedaz += m.Sprzedaz;
    w.Brutto += m.Brutto;
    w.VAT += m.VAT;
    w.Netto += m.Netto;
}

void TSumyDochodu::Dodaj(const TMarzaZdarzenia& m) {
    if (m.Kategoria == TKategoriaDochodu::Brak) {
        return;
    }
    TWierszDochodu& w = Wiersze[Indeks(m.Kategoria)];
    // The loss row stores margins with their sign flipped: a sale with Brutto = Netto = -20,00
    // adds 20,00 to both. VAT is not added there, since a loss carries none.
    if (m.Kategoria == TKategoriaDochodu::SprzedazStrata) {
        w.Nabycie += m.Nabycie;
        w.Sprzedaz += m.Sprzedaz;
        w.Brutto -= m.Brutto;
        w.Netto -= m.Netto;
    } else {
        DodajDoWiersza(w, m);
    }
    // Razem always takes the signed event, so losses lower the total margin while purchase and
    // sale amounts still add up.
    DodajDoWiersza(Razem, m);
}

const TWierszDochodu& TSumyDochodu::Wiersz(TKategoriaDochodu k) const {
    return Wiersze[Indeks(k)];
}

std::array<std::string, 5> TekstyMarzyZdarzenia(const TMarzaZdarzenia& m) {
    // Purchase and sale texts appear only for buy-back and sale events; every other event shows
    // "-".
    return {m.MaKwoty ? FormatujKwote(m.Nabycie) : "-", m.MaKwoty ? FormatujKwote(m.Sprzedaz) : "-",
            FormatujKwote(m.Brutto), FormatujKwote(m.VAT), FormatujKwote(m.Netto)};
}

std::array<std::string, 5> TekstySumyDochodu(const TSumyDochodu& s, TKategoriaDochodu k) {
    const TWierszDochodu& w = s.Wiersz(k);
    switch (k) {
    case TKategoriaDochodu::Odbior:
    case TKategoriaDochodu::Przedluzenie:
        return {"-", "-", FormatujKwote(w.Brutto), FormatujKwote(w.VAT), FormatujKwote(w.Netto)};
    case TKategoriaDochodu::SprzedazStrata: {
        // The positive loss margin is shown with a leading "-"; with no losses the row shows
        // FormatujKwote(0). Net reuses the same text because a loss has Brutto equal to Netto.
        const std::string strata = w.Brutto > 0 ? "-" + FormatujKwote(w.Brutto) : FormatujKwote(0);
        return {FormatujKwote(w.Nabycie), FormatujKwote(w.Sprzedaz), strata, FormatujKwote(0), strata};
    }
    default:
        return {FormatujKwote(w.Nabycie), FormatujKwote(w.Sprzedaz), FormatujKwote(w.Brutto),
                FormatujKwote(w.VAT), FormatujKwote(w.Netto)};
    }
}

std::array<std::string, 5> TekstyRazemDochodu(const TSumyDochodu& s) {
    const TWierszDochodu& w = s.Razem;
    return {FormatujKwote(w.Nabycie), FormatujKwote(w.Sprzedaz), FormatujKwote(w.Brutto),
            FormatujKwote(w.VAT), FormatujKwote(w.Netto)};
}

std::array<std::string, 5> DomyslneTekstySumyDochodu(TKategoriaDochodu k) {
    if (k == TKategoriaDochodu::Odbior || k == TKategoriaDochodu::Przedluzenie) {
        // Storage and extension rows show "-" for purchase and sale here too, matching what
        // TekstySumyDochodu gives them once data is loaded.
        return {"-", "-", "0,00", "0,00", "0,00"};
    }
    return {"0,00", "0,00", "0,00", "0,00", "0,00"};
}

} // namespace kredana
