/*
 * Checks and stores the lines of a VAT-margin invoice and builds the texts of the line editor's
 * quantity and unit-price fields. SprawdzPozycje turns the editor's entry into a TPozycjaFaktury,
 * which ZapiszPozycjeFaktury writes to an existing row. WczytajPozycjeFaktury reads one row back
 * and fills its display texts. The quantity helpers all read text through Odczyt, so a text
 * KwotaZTekstu rejects is treated alike everywhere.
 */
#include "invoices/PozycjaFaktury.h"
#include "invoices/TabeleFaktur.h"

#include "core/Baza.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "sales/WidokSprzedazy.h"

namespace kredana {

namespace {

// Turns KwotaZTekstu's success flag into an optional, so a failed read gives nullopt, never the -1
// the local starts with.
std::optional<TKwota> Odczyt(std::string_view tekst) {
    TKwota k = -1;
    return KwotaZTekstu(tekst, k) ? std::optional<TKwota>(k) : std::nullopt;
}

} // namespace

std::optional<TOdmowaPozycji> SprawdzPozycje(const TWpisPozycji& wpis, TPozycjaFaktury& pozycja) {
    bool pusty = true;
    // The description is blank only when all four lines trim to empty; one non-blank line is
    // enough.
    for (const std::string& l : wpis.Opis) {
        pusty = pusty && Przytnij(l).empty();
    }
    if (pusty) {
        return TOdmowaPozycji{"Opis przedmiotu nie może być pusty.", TPolePozycji::Opis};
    }
    // Only grams and pieces pass; Nieznany means neither was checked.
    if (wpis.Jednostka != TJednostka::Gram && wpis.Jednostka != TJednostka::Sztuka) {
        return TOdmowaPozycji{"Nie określono jednostki.", TPolePozycji::Jednostka};
    }
    const bool gram = wpis.Jednostka == TJednostka::Gram;
    const std::optional<TKwota> ilosc = Odczyt(wpis.IloscMasaTekst);
    if (!ilosc) {
        return TOdmowaPozycji{gram ? "Masa jest nieprawidłowa." : "Ilość jest nieprawidłowa.",
                              TPolePozycji::IloscMasa};
    }
    // A quantity that reads correctly but is 0 or negative is refused separately, with a message
    // worded for its unit.
    if (*ilosc <= 0) {
        return TOdmowaPozycji{gram ? "Masa musi być większa od 0.00." : "Ilość musi być większa od 0.",
                              TPolePozycji::IloscMasa};
    }
    // The line is written only after every check passed, so a refusal leaves pozycja unchanged.
    pozycja.RodzajPrzedmiotu = wpis.RodzajPrzedmiotu;
    pozycja.Jednostka = wpis.Jednostka;
    pozycja.IloscMasa = *ilosc;
    pozycja.OpisLinia1 = Przytnij(wpis.Opis[0]);
    pozycja.OpisLinia2 = Przytnij(wpis.Opis[1]);
    pozycja.OpisLinia3 = Przytnij(wpis.Opis[2]);
    pozycja.OpisLinia4 = Przytnij(wpis.Opis[3]);
    return std::nullopt;
}

std::string OpisPozycji(const TPozycjaFaktury& p) {
    return OpisZLinii({p.OpisLinia1, p.OpisLinia2, p.OpisLinia3, p.OpisLinia4});
}

std::string OpisNiezapisanejPozycji(const std::array<std::string, 4>& linie) {
    return OpisZLinii(linie, false);
}

std::string IloscMasaTekst(TKwota iloscMasa, TJednostka jednostka) {
    // A negative quantity or a missing unit gives an empty field.
    if (iloscMasa < 0 || jednostka == TJednostka::Nieznany) {
        return {};
    }
    return jednostka == TJednostka::Gram ? FormatujLiczbe(iloscMasa, 2, 2) : FormatujLiczbe(iloscMasa, 0, 2);
}

std::string IloscMasaDoEdycji(std::string_view tekst) {
    const std::optional<TKwota> k = Odczyt(tekst);
    if (!k) {
        return {};
    }
    return *k > 0 ? FormatujLiczbe(*k, 0, 2) : std::string("0");
}

std::string IloscMasaPoEdycji(std::string_view tekst, TJednostka jednostka) {
    if (jednostka == TJednostka::Nieznany) {
        return std::string(tekst);
    }
    const std::optional<TKwota> k = Odczyt(tekst);
    // A negative reading is blanked just like an unreadable one.
    if (!k || *k < 0) {
        return {};
    }
    // Grams are rounded to two decimals before formatting; pieces are formatted as read.
    return IloscMasaTekst(jednostka == TJednostka::Gram ? ZaokraglijKwote(*k, 2) : *k, jednostka);
}

std::string CenaJednostkowaTekst(TKwota wartosc, std::string_view iloscMasaTekst) {
    const std::optional<TKwota> k = Odczyt(iloscMasaTekst);
    // An unreadable quantity gives a price of 0; otherwise CenaJednostkowa decides.
    return FormatujKwote(k ? CenaJednostkowa(wartosc, *k) : 0);
}

int WczytajPozycjeFaktury(TBaza& baza, std::int32_t ID_Pozycji_Faktury, TPozycjaFaktury& pozycja,
                          std::string& komunikat, int lp, std::string_view tag) {
    // A TNiepowodzenie thrown inside this lambda is how WykonajOperacje reports a missing row as a
    // failure.
    return WykonajOperacje(baza, tag, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
        q.Dodaj("SELECT").Dodaj("Data,").Dodaj("Opis,").Dodaj("RodzajPrzedmiotu,").Dodaj("IloscMasa,");
        q.Dodaj("Jednostka,").Dodaj("Wartosc").Dodaj("FROM PozycjeFaktury").Dodaj("WHERE").Dodaj("(");
        q.Dodaj("(ID_Pozycji_Faktury=:par_ID_Pozycji_Faktury)").Dodaj(")").Dodaj("LIMIT 1");
        q.Ustaw("par_ID_Pozycji_Faktury", ID_Pozycji_Faktury);
        q.Otworz();
        // No row means the id matches nothing. It is reported as a read failure, not returned as
        // an empty line.
        if (q.Eof()) {
            throw TNiepowodzenie{};
        }
        // The line is built in a local and moved into pozycja only at the end, so a throw part-way
        // leaves the caller's line untouched.
        TPozycjaFaktury p;
        p.ID_Pozycji_Faktury = ID_Pozycji_Faktury;
        p.Data = static_cast<int>(q.Pole("Data").JakoInt());
        const std::string opis = q.Pole("Opis").JakoTekst();
        // A description made only of blanks is kept as empty; any other is kept exactly as read,
        // untrimmed.
        p.Opis = Przytnij(opis).empty() ? std::string() : opis;
        p.RodzajPrzedmiotu = RodzajPrzedmiotuZBazy(q.Pole("RodzajPrzedmiotu").JakoInt());
        p.IloscMasa = q.Pole("IloscMasa").JakoInt();
        p.Jednostka = JednostkaZBazy(q.Pole("Jednostka").JakoInt());
        p.Wartosc = q.Pole("Wartosc").JakoInt();
        // The display texts are derived from the values just read, with lp as the line's ordinal.
        UzupelnijTekstyPozycji(p, lp);
        pozycja = std::move(p);
    });
}

int ZapiszPozycjeFaktury(TBaza& baza, const TPozycjaFaktury& pozycja, std::string& komunikat) {
    return WykonajOperacje(baza, kTagZapiszPozycje, TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q) {
        TWierszPozycjiFaktury w;
        // The stored description is rebuilt from the four lines, so the line's own Opis field is
        // not what gets written.
        w.Opis = OpisPozycji(pozycja);
        w.RodzajPrzedmiotu = RodzajPrzedmiotuDoBazy(pozycja.RodzajPrzedmiotu);
        w.IloscMasa = pozycja.IloscMasa;
        w.Jednostka = JednostkaDoBazy(pozycja.Jednostka);
        // A line deleted meanwhile must not pass for saved.
        if (ZmienPozycjeFaktury(q, pozycja.ID_Pozycji_Faktury, w) != 1) {
            throw TNiepowodzenie{};
        }
    });
}

} // namespace kredana
