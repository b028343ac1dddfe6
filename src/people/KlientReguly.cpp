/*
 * Turns the typed client panel into the row to write: it runs the checks, builds the written forms
 * of the names, and derives their sort and numeric keys. It also builds the in-memory client
 * record from such a row. SprawdzDaneKlienta runs its checks in a fixed order and stops at the
 * first refusal; only after all checks pass does it fill the texts and keys. KlientZZapisu then
 * copies those into a TKlient with its grid copies and rate text. UtnijDoSzerokosci shortens a
 * text to a width measured by a function the caller supplies.
 */
#include "people/KlientReguly.h"

#include "core/Ladowanie.h"
#include "core/Teksty.h"

#include <algorithm>

namespace kredana {

namespace {

// A name as written: capitalised first, then trimmed (a leading blank keeps
// the first letter as typed).
std::string NazwaDoZapisu(std::string_view tekst) {
    return std::string(Przytnij(DuzaPierwszaLitera(tekst)));
}

} // namespace

bool UlicaZPrzedrostkiem(std::string_view u) {
    // The test works on exact leading characters, so "ul. Polna" is kept as typed, while "Ul.
    // Polna" or "polna" go through the capitalising path.
    return u.starts_with("ul.") || u.starts_with("ulica") || u.starts_with("al.") || u.starts_with("aleja");
}

std::string UlicaDoZapisu(std::string_view tekst) {
    const std::string_view t = Przytnij(tekst);
    if (UlicaZPrzedrostkiem(t)) {
        return std::string(t);
    }
    // The untrimmed text is passed on, so NazwaDoZapisu's rule for a leading blank applies.
    return NazwaDoZapisu(tekst);
}

TSprawdzenieKlienta SprawdzDaneKlienta(const TPanelKlienta& p, bool trybEdycji, TZapisKlienta& z) {
    TSprawdzenieKlienta wynik;
    // Records the field, message and clear flag of a refusal and returns the result; only the
    // empty surname and empty first-name checks ask for the field to be cleared.
    const auto odmowa = [&](TPoleKlienta pole, const char* komunikat, bool wyczysc = false) {
        wynik.Pole = pole;
        wynik.Komunikat = komunikat;
        wynik.WyczyscPole = wyczysc;
        return wynik;
    };
    // z is reset first, so a refusal leaves z at its defaults apart from any document numbers
    // parsed on the way.
    z = TZapisKlienta{};
    const std::string_view nazwisko = Przytnij(p.Nazwisko);
    if (nazwisko.empty()) {
        return odmowa(TPoleKlienta::Nazwisko, kKomunikatNazwiskoPuste, true);
    }
    const std::string_view imie = Przytnij(p.Imie);
    if (imie.empty()) {
        return odmowa(TPoleKlienta::Imie, kKomunikatImiePuste, true);
    }
    const std::string_view dowod = Przytnij(p.NrDowodu);
    // A filled card number must parse to a positive number; a blank one is allowed and leaves
    // NrDowodu2 as reset.
    if (!dowod.empty() && (!NrDowoduZTekstu(dowod, z.NrDowodu2) || z.NrDowodu2 <= 0)) {
        return odmowa(TPoleKlienta::NrDowodu, kKomunikatNrDowoduBledny);
    }
    const std::string_view pesel = Przytnij(p.PESEL);
    if (!pesel.empty() && (!PESELZTekstu(pesel, z.PESEL2) || z.PESEL2 <= 0)) {
        return odmowa(TPoleKlienta::PESEL, kKomunikatPESELBledny);
    }
    const std::string_view nip = Przytnij(p.NIP);
    if (!nip.empty() && (!NIPZTekstu(nip, z.NIP2) || z.NIP2 <= 0)) {
        return odmowa(TPoleKlienta::NIP, kKomunikatNIPBledny);
    }
    const std::string_view stawka = Przytnij(p.Oprocentowanie);
    TKwota wartosc = -1;
    // With the field open, a blank text means no rate (-1) and an unparsable or negative text is
    // refused. With the field locked, only edit mode keeps the shown rate, and only when it parses
    // as non-negative; otherwise the reset value stays.
    if (p.OprocentowanieOtwarte) {
        if (!stawka.empty() && (!KwotaZTekstu(stawka, wartosc) || wartosc < 0)) {
            return odmowa(TPoleKlienta::Oprocentowanie, kKomunikatOprocentowanieBledne);
        }
        z.OprocentowanieZa1Dzien = stawka.empty() ? -1 : wartosc;
    } else if (trybEdycji && KwotaZTekstu(stawka, wartosc) && wartosc >= 0) {
        z.OprocentowanieZa1Dzien = wartosc;
    }

    z.Nazwisko = NazwaDoZapisu(p.Nazwisko);
    // Keys are made from the trimmed typed text, not from the capitalised written form.
    z.Nazwisko00 = KluczSortowania(nazwisko);
    z.Imie = NazwaDoZapisu(p.Imie);
    z.Imie00 = KluczSortowania(imie);
    z.Ulica = UlicaDoZapisu(p.Ulica);
    z.Ulica00 = KluczSortowania(Przytnij(p.Ulica));
    const std::string_view miasto = Przytnij(p.Miasto);
    // A blank city is written empty rather than passed through NazwaDoZapisu.
    z.Miasto = miasto.empty() ? std::string() : NazwaDoZapisu(p.Miasto);
    z.Miasto00 = KluczSortowania(miasto);
    z.NrDowodu = std::string(dowod);
    // Spaces are dropped from the card key, dashes from the NIP key, and plus signs and dashes
    // from the phone key; the search strips the same characters before it matches.
    z.NrDowodu00 = KluczSortowania(BezZnakow(dowod, " "));
    z.PESEL = std::string(pesel);
    z.NIP = std::string(nip);
    z.NIP00 = KluczSortowania(BezZnakow(nip, "-"));
    z.InnyDokument = std::string(Przytnij(p.InnyDokument));
    z.InnyDokument00 = KluczSortowania(*z.InnyDokument);
    z.Telefon = std::string(Przytnij(p.Telefon));
    z.Telefon00 = KluczSortowania(BezZnakow(z.Telefon, "+-"));
    z.Upowazniony = std::string(Przytnij(p.Upowazniony));
    z.Upowazniony00 = KluczSortowania(z.Upowazniony);
    z.Komentarz = p.Komentarz;
    // The description and its key are written only when the comment flag is set.
    if (p.Komentarz) {
        z.KomentarzOpis = std::string(Przytnij(p.KomentarzOpis));
        z.KomentarzOpis00 = KluczSortowania(z.KomentarzOpis);
    }
    z.NieZawieracUmow = p.NieZawieracUmow;
    return wynik;
}

bool BrakDokumentow(const TZapisKlienta& z) {
    // An unset other document counts as empty.
    return z.NrDowodu.empty() && z.PESEL.empty() && z.NIP.empty() && z.InnyDokument.value_or("").empty();
}

std::string TekstOprocentowania(TKwota oprocentowanie) {
    return oprocentowanie >= 0 ? FormatujProcent(oprocentowanie) : std::string();
}

TKlient KlientZZapisu(const TZapisKlienta& z, std::int32_t ID_Klienta) {
    TKlient k;
    k.ID_Klienta = ID_Klienta;
    // Each grid copy starts as the full text.
    k.Nazwisko = k.NazwiskoSiatka = z.Nazwisko;
    k.Nazwisko00 = z.Nazwisko00;
    k.Imie = k.ImieSiatka = z.Imie;
    k.Imie00 = z.Imie00;
    k.Ulica = k.UlicaSiatka = z.Ulica;
    k.Ulica00 = z.Ulica00;
    k.Miasto = k.MiastoSiatka = z.Miasto;
    k.Miasto00 = z.Miasto00;
    k.NrDowodu = k.NrDowoduSiatka = z.NrDowodu;
    // Negative document numbers become 0 in the record.
    k.NrDowodu2 = std::max<std::int64_t>(z.NrDowodu2, 0);
    k.PESEL = k.PESELSiatka = z.PESEL;
    k.PESEL2 = std::max<std::int64_t>(z.PESEL2, 0);
    k.NIP = k.NIPSiatka = z.NIP;
    k.NIP2 = std::max<std::int64_t>(z.NIP2, 0);
    k.InnyDokument = k.InnyDokumentSiatka = z.InnyDokument.value_or("");
    k.Telefon = k.TelefonSiatka = z.Telefon;
    k.Upowazniony = k.UpowaznionySiatka = z.Upowazniony;
    // Any negative rate becomes -1, which gives an empty rate text.
    k.OprocentowanieZa1Dzien = z.OprocentowanieZa1Dzien >= 0 ? z.OprocentowanieZa1Dzien : -1;
    k.OprocentowanieZa1DzienTekst = TekstOprocentowania(k.OprocentowanieZa1Dzien);
    k.Komentarz = z.Komentarz;
    k.KomentarzOpis = k.KomentarzOpisSiatka = z.KomentarzOpis;
    k.NieZawieracUmow = z.NieZawieracUmow;
    return k;
}

std::string UtnijDoSzerokosci(std::string_view tekst, int szerokosc,
                              const std::function<int(std::string_view)>& zmierz) {
    std::string wynik(tekst);
    std::size_t znaki = IloscZnakow(wynik);
    // Example: a text too wide at 10 characters is measured again at 9, then 8 and so on, and the
    // first length that fits is returned. At zero characters the loop stops, whatever the width.
    while (znaki > 0 && zmierz(wynik) > szerokosc) {
        wynik = UtnijDoZnakow(wynik, --znaki);
    }
    return wynik;
}

} // namespace kredana
