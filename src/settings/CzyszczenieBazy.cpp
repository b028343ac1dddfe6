/*
 * Builds a cleared copy of the database: a new schema is created in the temporary file, its cash
 * book is rolled over, and only the parts the caller chose to keep are copied in from the live
 * database. ZbudujWyczyszczonaBaze drives the steps and logs a failure under a tag ending in " 2"
 * while the new file is being made and " 3" once copying starts. ZapiszZachowane holds one read
 * transaction on the live connection and one write transaction on the new one, so every copy reads
 * one snapshot and all writes commit together. Przepisz and PrzepiszWiersz build their INSERT or
 * UPDATE text from the schema's column list and bind each value by name, while the two cashier
 * lookups carry the logged-in cashier across the renumbering.
 */
#include "settings/CzyszczenieBazy.h"

#include "core/Baza.h"
#include "core/Bilans.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/Schemat.h"
#include "core/SprawdzenieBazy.h"
#include "core/TworzenieBazy.h"
#include "core/ZapiszBlad.h"
#include "settings/PrzywracanieBazyPliki.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace kredana {

namespace {

constexpr std::string_view kTagCzyszczenia = "WyczyscBazeDanych";

// Binds one value by name; an empty variant (std::monostate) becomes SQL NULL, and every other
// alternative goes to the matching Ustaw overload.
void Ustaw(TZapytanie& zapytanie, const std::string& nazwa, const TWartosc& wartosc) {
    std::visit(
        [&](const auto& w) {
            using T = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                zapytanie.UstawNull(nazwa);
            } else {
                zapytanie.Ustaw(nazwa, w);
            }
        },
        wartosc);
}

// The columns of a table as this program creates it; the key that numbers
// the rows is left out where new ids are to be given.
std::vector<std::string> Kolumny(std::string_view tabela, bool bezKlucza, std::string* klucz = nullptr) {
    std::vector<std::string> kolumny;
    for (const auto& kolumna : TabelaSchematu(tabela).Kolumny) {
        // A column counts as the id key when its declaration contains AUTOINCREMENT; with
        // bezKlucza it is dropped so the target gives fresh ids, and its name is reported through
        // klucz for ordering. With several such columns, klucz ends holding the last one.
        if (bezKlucza && kolumna.Deklaracja.find("AUTOINCREMENT") != std::string_view::npos) {
            if (klucz != nullptr) {
                *klucz = kolumna.Nazwa;
            }
            continue;
        }
        kolumny.emplace_back(kolumna.Nazwa);
    }
    return kolumny;
}

// Replaces the query text with a SELECT of the given columns, comma-separated, sorted ascending by
// porzadek when it is not empty, and opens it; for example, columns {A,B} and "rowid" give SELECT
// A, B FROM T ORDER BY rowid ASC.
void Wybierz(TZapytanie& z, std::string_view tabela, const std::vector<std::string>& kolumny,
             const std::string& porzadek) {
    z.Wyczysc();
    z.Dodaj("SELECT");
    for (std::size_t i = 0; i < kolumny.size(); ++i) {
        z.Dodaj(kolumny[i] + (i + 1 < kolumny.size() ? "," : ""));
    }
    z.Dodaj("FROM " + std::string(tabela));
    if (!porzadek.empty()) {
        z.Dodaj("ORDER BY " + porzadek + " ASC");
    }
    z.Otworz();
}

// Copies every row of a table, in stored order, from the live database into
// the new one; a table with an id key gets new ids 1, 2, ... in that order.
void Przepisz(TZapytanie& z, TZapytanie& cel, std::string_view tabela) {
    std::string klucz;
    const auto kolumny = Kolumny(tabela, true, &klucz);
    cel.Wyczysc();
    cel.Dodaj("INSERT INTO " + std::string(tabela) + " (");
    for (std::size_t i = 0; i < kolumny.size(); ++i) {
        cel.Dodaj(kolumny[i] + (i + 1 < kolumny.size() ? "," : ""));
    }
    cel.Dodaj(") VALUES (");
    std::vector<std::string> parametry;
    // Each value is bound as :par_<column>, so Nazwisko is written through :par_Nazwisko; the
    // names are kept for binding every row.
    for (std::size_t i = 0; i < kolumny.size(); ++i) {
        parametry.push_back("par_" + kolumny[i]);
        cel.Dodaj(":" + parametry.back() + (i + 1 < kolumny.size() ? "," : ""));
    }
    cel.Dodaj(")");
    // Rows are read in id order, or in rowid order when the table has no AUTOINCREMENT key, so the
    // new ids 1, 2, ... follow the old order.
    Wybierz(z, tabela, kolumny, klucz.empty() ? "rowid" : klucz);
    std::vector<int> numery;
    // Field numbers are looked up once for the whole copy, not once per row.
    for (const auto& kolumna : kolumny) {
        numery.push_back(z.NumerPola(kolumna));
    }
    for (; !z.Eof(); z.Nastepny()) {
        for (std::size_t i = 0; i < kolumny.size(); ++i) {
            Ustaw(cel, parametry[i], z.Pole(numery[i]).Wartosc());
        }
        cel.Wykonaj();
    }
    z.Wyczysc();
    cel.Wyczysc();
}

// The one row of a settings table written over the new database's first row.
void PrzepiszWiersz(TZapytanie& z, TZapytanie& cel, std::string_view tabela) {
    // The key is kept here too, because the row is updated in place rather than inserted.
    const auto kolumny = Kolumny(tabela, false);
    Wybierz(z, tabela, kolumny, "rowid");
    // An empty source table leaves the new database's row as it was created.
    if (z.Eof()) {
        z.Wyczysc();
        return;
    }
    cel.Wyczysc();
    // The UPDATE has no WHERE, so every row of the target table receives the copied values.
    cel.Dodaj("UPDATE " + std::string(tabela) + " SET");
    for (std::size_t i = 0; i < kolumny.size(); ++i) {
        cel.Dodaj(kolumny[i] + "=:par_" + kolumny[i] + (i + 1 < kolumny.size() ? "," : ""));
        Ustaw(cel, "par_" + kolumny[i], z.Pole(z.NumerPola(kolumny[i])).Wartosc());
    }
    // The source query is cleared before the UPDATE runs.
    z.Wyczysc();
    cel.Wykonaj();
    cel.Wyczysc();
}

// Parses the whole text as a decimal integer; empty text, leftover characters or overflow give
// nullopt. For example, "00000003" gives 3 and "3a" gives nothing.
std::optional<std::int64_t> Liczba(const std::string& tekst) {
    std::int64_t wartosc = 0;
    const char* koniec = tekst.data() + tekst.size();
    const auto [p, blad] = std::from_chars(tekst.data(), koniec, wartosc);
    if (blad != std::errc() || p != koniec || tekst.empty()) {
        return std::nullopt;
    }
    return wartosc;
}

// Formats the number zero-padded to at least eight digits, as 7 becomes 00000007, then encodes it
// for storage; 24 chars hold any 64-bit value with its sign.
std::string Zakoduj8Cyfr(std::int64_t liczba) {
    char tekst[24];
    std::snprintf(tekst, sizeof tekst, "%08lld", static_cast<long long>(liczba));
    return ZakodujDoBazy(tekst);
}

// SET4 is kept as stored; the point and the phone's style are written back in
// their one valid form, an unset phone stays unset.
void PrzepiszUstawieniaGlowne(TZapytanie& z, TZapytanie& cel, const TZachowanieCzyszczenia& zachowanie) {
    z.Wyczysc();
    z.Dodaj("SELECT");
    z.Dodaj("SET4, SET5, SET6, SET7");
    z.Dodaj("FROM MAINSQLSETTINGS");
    z.Dodaj("LIMIT 1");
    z.Otworz();
    const bool jest = !z.Eof();
    const std::string set4 = jest ? z.Pole("SET4").JakoTekst() : std::string();
    // A missing settings row or an unreadable SET5 falls back to 1; SET7 falls back to 0 in the
    // same cases.
    const std::int64_t punkt = jest ? Liczba(OdkodujZBazy(z.Pole("SET5").JakoTekst())).value_or(1) : 1;
    const std::string telefon = jest ? OdkodujZBazy(z.Pole("SET6").JakoTekst()) : std::string();
    const std::int64_t styl = jest ? Liczba(OdkodujZBazy(z.Pole("SET7").JakoTekst())).value_or(0) : 0;
    z.Wyczysc();

    std::vector<std::string> przypisania;
    cel.Wyczysc();
    if (zachowanie.HasloGlowne) {
        przypisania.push_back("SET4=:par_SET4");
        // A stored SET4 that CzyBrakHasla counts as no password is normalised to the encoded
        // kPustaWartosc; any other value is copied as stored.
        cel.Ustaw("par_SET4", CzyBrakHasla(set4) ? ZakodujDoBazy(kPustaWartosc) : set4);
    }
    if (zachowanie.WyborPunktu) {
        przypisania.push_back("SET5=:par_SET5");
        // Any point below 1 becomes 1, so 0 or -5 is stored as 00000001.
        cel.Ustaw("par_SET5", Zakoduj8Cyfr(punkt > 1 ? punkt : 1));
    }
    if (zachowanie.NumerTelefonu) {
        przypisania.push_back("SET6=:par_SET6");
        przypisania.push_back("SET7=:par_SET7");
        cel.Ustaw("par_SET6", ZakodujDoBazy(telefon.empty() ? kPustaWartosc : std::string_view(telefon)));
        // Only style 1 is kept as it is; any other number is written as 0.
        cel.Ustaw("par_SET7", Zakoduj8Cyfr(styl == 1 ? 1 : 0));
    }
    // With none of the three flags set, nothing is executed.
    if (przypisania.empty()) {
        cel.Wyczysc();
        return;
    }
    cel.Dodaj("UPDATE MAINSQLSETTINGS SET");
    for (std::size_t i = 0; i < przypisania.size(); ++i) {
        cel.Dodaj(przypisania[i] + (i + 1 < przypisania.size() ? "," : ""));
    }
    cel.Wykonaj();
    cel.Wyczysc();
}

// Reads the logged-in cashier's Kasjer00 value, which is copied unchanged and so finds the cashier
// again after the ids are renumbered; an id of 0 or below, or an unknown cashier, gives an empty
// string.
std::string KluczKasjera(TZapytanie& z, std::int32_t zalogowany) {
    if (zalogowany <= 0) {
        return {};
    }
    z.Wyczysc();
    z.Dodaj("SELECT");
    z.Dodaj("Kasjer00");
    z.Dodaj("FROM Kasjerzy");
    z.Dodaj("WHERE");
    z.Dodaj("(");
    z.Dodaj("(ID_Kasjera=:par_ID_Kasjera)");
    z.Dodaj(")");
    z.Dodaj("LIMIT 1");
    z.Ustaw("par_ID_Kasjera", static_cast<std::int64_t>(zalogowany));
    z.Otworz();
    std::string klucz = z.Eof() ? std::string() : z.Pole("Kasjer00").JakoTekst();
    z.Wyczysc();
    return klucz;
}

// Reverse lookup in the new database; an empty key or no match gives 0, which means nobody stays
// logged in.
std::int32_t IdKasjera(TZapytanie& z, const std::string& klucz) {
    if (klucz.empty()) {
        return 0;
    }
    z.Wyczysc();
    z.Dodaj("SELECT");
    z.Dodaj("ID_Kasjera");
    z.Dodaj("FROM Kasjerzy");
    z.Dodaj("WHERE");
    z.Dodaj("(");
    z.Dodaj("(Kasjer00=:par_Kasjer00)");
    z.Dodaj(")");
    z.Dodaj("LIMIT 1");
    z.Ustaw("par_Kasjer00", klucz);
    z.Otworz();
    const auto id = z.Eof() ? 0 : static_cast<std::int32_t>(z.Pole("ID_Kasjera").JakoInt());
    z.Wyczysc();
    return id;
}

void Wykonaj(TZapytanie& z, std::string_view sql) {
    z.Wyczysc();
    z.Dodaj(sql);
    z.Wykonaj();
    z.Wyczysc();
}

// Both transactions are opened before any copy, so every read shares one snapshot; they are
// committed only after every step, the write one first, and any exception on the way skips both
// commits.
void ZapiszZachowane(TBaza& baza, TBaza& nowa, const TZachowanieCzyszczenia& zachowanie,
                     std::int32_t zalogowany, std::int32_t& nowyZalogowany) {
    TZapytanie& z = baza.Zapytanie;
    TZapytanie& cel = nowa.Zapytanie;
    TTransakcja odczyt(baza.Polaczenie, TTransakcja::Rodzaj::Odczyt);
    TTransakcja zapis(nowa.Polaczenie);
    if (zachowanie.Klienci) {
        Przepisz(z, cel, "Klienci");
        // A comment whose flag is off does not live on.
        Wykonaj(cel, "UPDATE Klienci SET KomentarzOpis='', KomentarzOpisANSI='', KomentarzOpis00='' "
                     "WHERE Komentarz<>1");
        // Firmy is copied only together with the clients.
        Przepisz(z, cel, "Firmy");
    }
    std::string klucz;
    if (zachowanie.Kasjerzy) {
        // The key is read before Przepisz reuses the same query; when cashiers are not kept, klucz
        // stays empty and nowyZalogowany becomes 0.
        klucz = KluczKasjera(z, zalogowany);
        Przepisz(z, cel, "Kasjerzy");
    }
    // Runs whatever the flags are; with none of its own flags set it writes nothing.
    PrzepiszUstawieniaGlowne(z, cel, zachowanie);
    if (zachowanie.Ustawienia) {
        PrzepiszWiersz(z, cel, "Stale");
        Przepisz(z, cel, "FirmaPCC");
        for (const char* tabela :
             {"OprocentowanieIloscDni", "OprocentowanieKwotaUmowy", "OprocentowanieProcent"}) {
            // The new database's rows in each interest table are deleted first, so only the copied
            // rows remain.
            Wykonaj(cel, std::string("DELETE FROM ") + tabela);
            Przepisz(z, cel, tabela);
        }
    }
    SprawdzAwarieKroku("zapis");
    // Looked up inside the write transaction, after the cashiers were inserted with their new ids.
    nowyZalogowany = IdKasjera(cel, klucz);
    zapis.Zatwierdz();
    odczyt.Zatwierdz();
}

} // namespace

// Returns 0 at once when settings are not kept, because Stale then starts as new. Otherwise it
// returns 1 only when the kept LogowanieKasjerow is 1 and no password would remain: SET4 not kept,
// no settings row, or a SET4 that counts as no password.
int CzyCzyszczenieBezHaslaGlownego(TBaza& baza, const TZachowanieCzyszczenia& zachowanie,
                                   std::string& komunikat) {
    komunikat.clear();
    if (!zachowanie.Ustawienia) {
        return 0;
    }
    TZapytanie& z = baza.Zapytanie;
    try {
        z.Wyczysc();
        z.Dodaj("SELECT");
        z.Dodaj("LogowanieKasjerow");
        z.Dodaj("FROM Stale");
        z.Dodaj("LIMIT 1");
        z.Otworz();
        const bool logowanie = !z.Eof() && z.Pole("LogowanieKasjerow").JakoInt() == 1;
        z.Wyczysc();
        if (!logowanie) {
            return 0;
        }
        if (!zachowanie.HasloGlowne) {
            return 1;
        }
        z.Dodaj("SELECT");
        z.Dodaj("SET4");
        z.Dodaj("FROM MAINSQLSETTINGS");
        z.Dodaj("LIMIT 1");
        z.Otworz();
        const bool brak = z.Eof() || CzyBrakHasla(z.Pole("SET4").JakoTekst());
        z.Wyczysc();
        return brak ? 1 : 0;
    } catch (const std::exception& e) {
        // Logs the error with the failing SQL text and the tag ending in " 1", then closes the
        // query before reporting -1.
        ZapiszBlad(e.what(), z.Tekst(), std::string(kTagCzyszczenia) + " 1");
        z.Zamknij();
        komunikat = kKomunikatNieMoznaWyczyscic;
        return -1;
    }
}

TWynikProby ZbudujWyczyszczonaBaze(TBaza& baza, const TZachowanieCzyszczenia& zachowanie,
                                   std::int32_t zalogowany, int dzisiaj, std::int32_t& nowyZalogowany) {
    // Reset first, so every failure path reports 0.
    nowyZalogowany = 0;
    // A leftover temporary file is removed first; if it cannot be removed, nothing is built.
    if (!UsunPlikTymczasowy()) {
        return {-1, kKomunikatNieMoznaWyczyscic};
    }
    TBaza nowa;
    std::string komunikat;
    std::string tag = std::string(kTagCzyszczenia) + " 2";
    try {
        SprawdzAwarieKroku("tworzenie");
        if (UtworzBazeDanych(nowa.Polaczenie, komunikat, SciezkaPlikuTymczasowego()) != 0 ||
            SprawdzBazeDanych(nowa.Polaczenie) != 0) {
            throw std::runtime_error("tworzenie: " + komunikat);
        }
        SprawdzAwarieKroku("bilans");
        const TWynikBilansu bilans = SprzwdadzBilans(nowa, dzisiaj, true, {});
        if (bilans.wynik != 0) {
            throw std::runtime_error("bilans: " + bilans.komunikat);
        }
        // From here on, failures are logged with " 3", which separates copy and check failures
        // from creation and cash-book failures.
        tag = std::string(kTagCzyszczenia) + " 3";
        ZapiszZachowane(baza, nowa, zachowanie, zalogowany, nowyZalogowany);
        SprawdzAwarieKroku("sprawdzenie");
        nowa.Zapytanie.Wyczysc();
        nowa.Zapytanie.Dodaj("PRAGMA integrity_check");
        nowa.Zapytanie.Otworz();
        const std::string wynik = nowa.Zapytanie.Eof() ? std::string() : nowa.Zapytanie.Pole(0).JakoTekst();
        nowa.Zapytanie.Wyczysc();
        if (wynik != "ok") {
            throw std::runtime_error("integrity_check: " + wynik);
        }
    } catch (const std::exception& e) {
        // The live query's text is logged when it is set, otherwise the new database's text, since
        // the failing statement may be on either connection.
        const std::string sql =
            baza.Zapytanie.Tekst().empty() ? nowa.Zapytanie.Tekst() : baza.Zapytanie.Tekst();
        ZapiszBlad(e.what(), sql, tag);
        baza.Zapytanie.Zamknij();
        // The new database is closed before its temporary file is removed.
        nowa.Zamknij();
        UsunPlikTymczasowy();
        nowyZalogowany = 0;
        return {-1, kKomunikatNieMoznaWyczyscic};
    }
    nowa.Zamknij();
    return {0};
}

} // namespace kredana
