/*
 * Checks, stores, compares and previews the invoice settings edited in the settings window.
 * SprawdzUstawieniaFaktur and ZapiszUstawieniaFaktur both take the TIlosciFaktur counts, so the
 * numbering kind and the first numbers are neither checked nor written once invoices of the
 * relevant type exist. ZapiszUstawieniaFaktur stores the values without checking them again.
 * CzyZmienioneUstawieniaFaktur takes the same locks from the stored counts. Every path reads the
 * typed first numbers through NumerZTekstu.
 */
#include "invoices/UstawieniaFaktur.h"
#include "core/TabelaStalych.h"

#include "core/Baza.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/ZdarzeniaUmowy.h"

#include <algorithm>
#include <charconv>

namespace kredana {

namespace {

// A first number as typed: the whole number, or nullopt when the text is
// none (empty, or too long to read).
std::optional<std::int64_t> NumerZTekstu(std::string_view tekst) {
    // The text is trimmed first, so " 12 " reads as 12. from_chars accepts a leading minus, so
    // "-3" reads as -3 and is left for the callers to refuse.
    tekst = Przytnij(tekst);
    std::int64_t wartosc = 0;
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wartosc);
    // "12a" fails because koniec stops at 'a'. A value beyond int64 fails through
    // result_out_of_range. Empty text would fail inside from_chars anyway, and is named here as
    // well.
    if (tekst.empty() || blad != std::errc{} || koniec != tekst.data() + tekst.size()) {
        return std::nullopt;
    }
    return wartosc;
}

// Two distinct messages: "abc" gets nieprawidlowy, while "0" or "-5" parse and get mniejszy.
std::optional<TBladUstawienFaktur> SprawdzNumer(std::string_view tekst, TPoleUstawienFaktur pole,
                                                const char* nieprawidlowy, const char* mniejszy) {
    const auto numer = NumerZTekstu(tekst);
    if (!numer) {
        return TBladUstawienFaktur{pole, nieprawidlowy};
    }
    if (*numer < 1) {
        return TBladUstawienFaktur{pole, mniejszy};
    }
    return std::nullopt;
}

// Text that cannot be read, or a value of 0 or less, never counts as a change. For stored 5: "5"
// gives false, "7" gives true, and "x" gives false.
bool ZmienionyNumer(std::string_view tekst, std::int64_t zapisany) {
    const auto numer = NumerZTekstu(tekst);
    return numer && *numer > 0 && *numer != zapisany;
}

} // namespace

std::optional<TBladUstawienFaktur> SprawdzUstawieniaFaktur(const TUstawieniaFakturOkna& o,
                                                           const TIlosciFaktur& ilosci) {
    // The kind is checked only while no invoice of either type exists. Nieznany, meaning no kind
    // chosen, is refused.
    if (ilosci.CzyNumeracjaOdblokowana() && o.NumeracjaRodzaj != TNumeracjaRodzaj::Roczna &&
        o.NumeracjaRodzaj != TNumeracjaRodzaj::Miesieczna) {
        return TBladUstawienFaktur{TPoleUstawienFaktur::Numeracja, kKomunikatBrakNumeracjiFaktur};
    }
    // A symbol is required only when a placement is chosen. A symbol made only of spaces counts as
    // empty.
    if (o.SymbolRodzaj != TSymbolRodzaj::Brak && Przytnij(o.Symbol).empty()) {
        return TBladUstawienFaktur{TPoleUstawienFaktur::Symbol, kKomunikatPustySymbolFaktur};
    }
    // Each first number is checked only while no invoice of its type is stored. The first failure
    // is returned, with VAT checked before VAT-Marża.
    if (ilosci.VAT == 0) {
        if (auto blad = SprawdzNumer(o.NumerVAT, TPoleUstawienFaktur::NumerVAT,
                                     "Numer pierwszej faktury VAT wpisany jest nieprawidłowo.",
                                     "Numer pierwszej faktury VAT nie może być mniejszy niż 1.")) {
            return blad;
        }
    }
    if (ilosci.VATMarza == 0) {
        return SprawdzNumer(o.NumerVATMarza, TPoleUstawienFaktur::NumerVATMarza,
                            "Numer pierwszej faktury VAT-Marża wpisany jest nieprawidłowo.",
                            "Numer pierwszej faktury VAT-Marża nie może być mniejszy niż 1.");
    }
    return std::nullopt;
}

int ZapiszUstawieniaFaktur(TBaza& baza, const TUstawieniaFakturOkna& o, const TIlosciFaktur& ilosci,
                           std::string& komunikat) {
    return WykonajOperacje(
        baza, "TUstawieniaFakturForm.Zapisz 1", TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q) {
            // While invoices exist, the numbering kind is left unset in w.
            const bool numeracja = ilosci.CzyNumeracjaOdblokowana();
            TWierszStalych w;
            if (numeracja) {
                w.FakturaNumeracjaRodzaj = NumeracjaRodzajDoBazy(o.NumeracjaRodzaj);
            }
            w.FakturaSymbolRodzaj = SymbolRodzajDoBazy(o.SymbolRodzaj);
            // Without a placement the stored symbol is empty, whatever text was typed.
            w.FakturaSymbol = std::string(o.SymbolRodzaj == TSymbolRodzaj::Brak ? "" : Przytnij(o.Symbol));
            if (ilosci.VAT == 0) {
                // Unreadable text falls back to 1. The check before saving refuses such text.
                w.FakturaNumerVAT = NumerZTekstu(o.NumerVAT).value_or(1);
            }
            if (ilosci.VATMarza == 0) {
                w.FakturaNumerVATMarza = NumerZTekstu(o.NumerVATMarza).value_or(1);
            }
            w.FakturaNumerKontaBankowego = std::string(Przytnij(o.NumerKontaBankowego));
            w.FakturaWystawil = std::string(Przytnij(o.Wystawil));
            ZmienStale(q, w);
        });
}

bool CzyZmienioneUstawieniaFaktur(const TUstawieniaFakturOkna& o, const TUstawieniaFaktur& z) {
    // The locks are derived from the stored counts, not from counts passed in by the caller.
    const TIlosciFaktur ilosci{z.IloscFakturVAT, z.IloscFakturVATMarza};
    const bool znanaNumeracja =
        z.NumeracjaRodzaj == TNumeracjaRodzaj::Roczna || z.NumeracjaRodzaj == TNumeracjaRodzaj::Miesieczna;
    // The kind is compared only when the stored kind is Roczna or Miesieczna, so any choice made
    // over a stored Nieznany does not count. The symbol is compared untrimmed, so an added
    // trailing space counts as a change.
    return (ilosci.CzyNumeracjaOdblokowana() && znanaNumeracja && o.NumeracjaRodzaj != z.NumeracjaRodzaj) ||
           o.SymbolRodzaj != z.SymbolRodzaj || o.Symbol != z.Symbol ||
           (ilosci.VAT == 0 && ZmienionyNumer(o.NumerVAT, z.FakturaNumerVAT)) ||
           (ilosci.VATMarza == 0 && ZmienionyNumer(o.NumerVATMarza, z.FakturaNumerVATMarza)) ||
           o.NumerKontaBankowego != z.NumerKontaBankowego || o.Wystawil != z.Wystawil;
}

std::string PrzykladNumeruFaktury(const TUstawieniaFakturOkna& o, int dzien) {
    std::string numer;
    // With a known kind, the number text is built by NumerFakturyTekst for invoice 1.
    if (o.NumeracjaRodzaj == TNumeracjaRodzaj::Roczna || o.NumeracjaRodzaj == TNumeracjaRodzaj::Miesieczna) {
        numer = NumerFakturyTekst(1, o.NumeracjaRodzaj, dzien, o.Symbol, o.SymbolRodzaj);
    } else {
        // For symbol "AB", PrzedNumerem gives "AB/1" and PoNumerze gives "1/AB". A blank symbol
        // leaves "1" alone.
        const std::string symbol(Przytnij(o.Symbol));
        numer = "1";
        if (!symbol.empty() && o.SymbolRodzaj == TSymbolRodzaj::PrzedNumerem) {
            numer = symbol + "/" + numer;
        } else if (!symbol.empty() && o.SymbolRodzaj == TSymbolRodzaj::PoNumerze) {
            numer += "/" + symbol;
        }
    }
    return "PRZYKŁAD - Faktura nr " + numer;
}

} // namespace kredana
