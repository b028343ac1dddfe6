/*
 * Turns one raw row of an earlier client table into a client record for the current database and
 * collects such records. KlientZeStaregoWiersza rejects the whole row when any text column is a
 * blob, too long or holds a control character, or when the flags or rate cannot be read as
 * numbers. Otherwise it trims the texts and converts them from CP1250, keeps the card number and
 * PESEL only when they parse to a positive key, and fills the sort-key columns.
 * TStarzyKlienci::Dodaj counts rejected rows in Pominiete and drops rows whose key an earlier row
 * already used; UsunIstniejacych later removes those the database already holds.
 */
#include "settings/PrzepisanieKlientowWiersz.h"

#include "core/Kwoty.h"
#include "core/StronaKodowa.h"
#include "core/Teksty.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kredana {

namespace {

const TStaraWartosc& Pole(const TStaryWiersz& wiersz KREDANA_ZWIAZANY, TStaraKolumna kolumna) {
    return wiersz[static_cast<std::size_t>(kolumna)];
}

bool ZnakSterujacy(char c) {
    const auto b = static_cast<unsigned char>(c);
    // Bytes 0x00 to 0x1F and 0x7F count as control characters; bytes from 0x80 up are code-page
    // letters and pass.
    return b < 0x20 || b == 0x7F;
}

// A text of the row is sound when it fits the earlier columns and holds no
// control character (a line break in a name would break the lists and prints).
bool TekstPoprawny(const TStaraWartosc& w) {
    if (w.Rodzaj == TStaraWartosc::Typ::Blob) {
        return false;
    }
    return w.Tekst.size() <= kNajdluzszyStaryTekst &&
           std::none_of(w.Tekst.begin(), w.Tekst.end(), ZnakSterujacy);
}

// NULL counts as 0 flags. A real number is taken only when it is whole and below 9e18 in size, so
// 3.0 gives 3 and 2.5 gives nothing; text must be a whole integer once trimmed.
std::optional<std::int64_t> Calkowita(const TStaraWartosc& w) {
    switch (w.Rodzaj) {
    case TStaraWartosc::Typ::Null:
        return 0;
    case TStaraWartosc::Typ::Calkowita:
        return w.Calkowita;
    case TStaraWartosc::Typ::Rzeczywista:
        if (std::isfinite(w.Rzeczywista) && std::trunc(w.Rzeczywista) == w.Rzeczywista &&
            std::fabs(w.Rzeczywista) < 9.0e18) {
            return static_cast<std::int64_t>(w.Rzeczywista);
        }
        return std::nullopt;
    case TStaraWartosc::Typ::Tekst: {
        const std::string_view t = Przytnij(w.Tekst);
        std::int64_t n = 0;
        const auto [koniec, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        if (t.empty() || ec != std::errc{} || koniec != t.data() + t.size()) {
            return std::nullopt;
        }
        return n;
    }
    case TStaraWartosc::Typ::Blob:
        break;
    }
    return std::nullopt;
}

// The daily rate: NULL is no rate of the client's own (-1), not 0 %.
std::optional<TKwota> Stawka(const TStaraWartosc& w) {
    double wartosc = 0;
    switch (w.Rodzaj) {
    case TStaraWartosc::Typ::Null:
        return -1;
    case TStaraWartosc::Typ::Calkowita:
        wartosc = static_cast<double>(w.Calkowita);
        break;
    case TStaraWartosc::Typ::Rzeczywista:
        wartosc = w.Rzeczywista;
        break;
    case TStaraWartosc::Typ::Tekst: {
        const std::string_view t = Przytnij(w.Tekst);
        const auto [koniec, ec] =
            std::from_chars(t.data(), t.data() + t.size(), wartosc, std::chars_format::general);
        if (t.empty() || ec != std::errc{} || koniec != t.data() + t.size()) {
            return std::nullopt;
        }
        break;
    }
    case TStaraWartosc::Typ::Blob:
        return std::nullopt;
    }
    if (!std::isfinite(wartosc)) {
        return std::nullopt;
    }
    // Converted with four decimals; a negative result means no rate of the client's own (-1), the
    // same as NULL.
    const TKwota kwota = KwotaZLiczby(4, wartosc);
    return kwota >= 0 ? kwota : -1;
}

// The trimmed text in UTF-8; the code-page copy is made again when written.
std::string Tekst(const TStaraWartosc& w) {
    return ZCP1250(Przytnij(w.Tekst));
}

// An empty text gets an empty sort key rather than KluczSortowania's result.
std::string Klucz(const std::string& tekst) {
    return tekst.empty() ? std::string() : KluczSortowania(tekst);
}

} // namespace

std::optional<TZapisKlienta> KlientZeStaregoWiersza(const TStaryWiersz& wiersz, bool zTelefonem) {
    // The rate, the flags, and the phone when it is not selected are skipped here and checked by
    // their own readers below.
    for (std::size_t i = 0; i < wiersz.size(); ++i) {
        const auto kolumna = static_cast<TStaraKolumna>(i);
        if (kolumna == TStaraKolumna::Przechowanie || kolumna == TStaraKolumna::Uwaga ||
            (kolumna == TStaraKolumna::Telefon && !zTelefonem)) {
            continue;
        }
        if (!TekstPoprawny(wiersz[i])) {
            return std::nullopt;
        }
    }
    const auto uwaga = Calkowita(Pole(wiersz, TStaraKolumna::Uwaga));
    const auto stawka = Stawka(Pole(wiersz, TStaraKolumna::Przechowanie));
    if (!uwaga || !stawka) {
        return std::nullopt;
    }
    TZapisKlienta z;
    z.Nazwisko = Tekst(Pole(wiersz, TStaraKolumna::Nazwisko));
    z.Imie = Tekst(Pole(wiersz, TStaraKolumna::Imie));
    z.Ulica = Tekst(Pole(wiersz, TStaraKolumna::Adres));
    z.Miasto = Tekst(Pole(wiersz, TStaraKolumna::Miasto));
    z.Upowazniony = Tekst(Pole(wiersz, TStaraKolumna::Upowazniony));
    if (zTelefonem) {
        z.Telefon = Tekst(Pole(wiersz, TStaraKolumna::Telefon));
    }
    std::string dane = Tekst(Pole(wiersz, TStaraKolumna::Dane));
    std::int64_t klucz = 0;
    // The card number is kept only when NrDowoduZTekstu yields a positive key; its sort key is
    // built with the spaces removed.
    if (NrDowoduZTekstu(dane, klucz) && klucz > 0) {
        z.NrDowodu = std::move(dane);
        z.NrDowodu2 = klucz;
        z.NrDowodu00 = KluczSortowania(BezZnakow(z.NrDowodu, " "));
    }
    std::string pesel = Tekst(Pole(wiersz, TStaraKolumna::Pesel));
    klucz = 0;
    if (PESELZTekstu(pesel, klucz) && klucz > 0) {
        z.PESEL = std::move(pesel);
        z.PESEL2 = klucz;
    }
    z.OprocentowanieZa1Dzien = *stawka;
    // Bit 0 of the flags marks a comment and bit 1 a client who may not sign contracts, so flags 3
    // set both; the comment text is kept only with bit 0.
    z.Komentarz = (*uwaga & 1) != 0;
    if (z.Komentarz) {
        z.KomentarzOpis = Tekst(Pole(wiersz, TStaraKolumna::Uwaga_opis));
        z.KomentarzOpis00 = Klucz(z.KomentarzOpis);
    }
    z.NieZawieracUmow = (*uwaga & 2) != 0;
    z.Nazwisko00 = Klucz(z.Nazwisko);
    z.Imie00 = Klucz(z.Imie);
    z.Ulica00 = Klucz(z.Ulica);
    z.Miasto00 = Klucz(z.Miasto);
    z.Telefon00 = Klucz(z.Telefon);
    z.Upowazniony00 = Klucz(z.Upowazniony);
    return z;
}

void TStarzyKlienci::Dodaj(const TStaryWiersz& wiersz, bool zTelefonem) {
    auto klient = KlientZeStaregoWiersza(wiersz, zTelefonem);
    if (!klient) {
        ++Pominiete;
        return;
    }
    // A row sharing a positive card or PESEL key with an earlier kept row is dropped without
    // counting as skipped; both keys of a kept row are recorded.
    if ((klient->NrDowodu2 > 0 && nrDowodu_.contains(klient->NrDowodu2)) ||
        (klient->PESEL2 > 0 && pesel_.contains(klient->PESEL2))) {
        return;
    }
    if (klient->NrDowodu2 > 0) {
        nrDowodu_.insert(klient->NrDowodu2);
    }
    if (klient->PESEL2 > 0) {
        pesel_.insert(klient->PESEL2);
    }
    Klienci.push_back(std::move(*klient));
}

// Both key vectors are sorted in place for binary_search; a client key of 0 or below never
// matches.
void TStarzyKlienci::UsunIstniejacych(std::vector<std::int64_t>& nrDowodu, std::vector<std::int64_t>& pesel) {
    std::sort(nrDowodu.begin(), nrDowodu.end());
    std::sort(pesel.begin(), pesel.end());
    const auto jest = [](const std::vector<std::int64_t>& klucze, std::int64_t klucz) {
        return klucz > 0 && std::binary_search(klucze.begin(), klucze.end(), klucz);
    };
    std::erase_if(Klienci, [&](const TZapisKlienta& k) {
        return jest(nrDowodu, k.NrDowodu2) || jest(pesel, k.PESEL2);
    });
}

} // namespace kredana
