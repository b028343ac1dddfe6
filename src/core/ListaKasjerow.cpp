/*
 * Reads cashier data through a caller's query: a parser for scrambled numeric columns, the login
 * list of cashiers in sort-key order, and the scroll switch from the Stale row. Both reads clear
 * the query before building their statement and again after reading, so the caller gets its query
 * back empty.
 */
#include "core/ListaKasjerow.h"

#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/Teksty.h"

namespace kredana {

std::optional<std::int64_t> LiczbaZKolumny(const std::string& kolumna) {
    // A blank column is caught before unscrambling, so blank text never reaches OdkodujZBazy; the
    // unscrambled text is trimmed again before it is read as a number.
    if (Przytnij(kolumna).empty()) {
        return std::nullopt;
    }
    return TPole(std::string(Przytnij(OdkodujZBazy(kolumna)))).JakoLiczba();
}

std::vector<TKasjer> WczytajKasjerowDoLogowania(TZapytanie& z) {
    std::vector<TKasjer> lista;
    // Cleared first because the shared query may still hold an earlier statement or its
    // parameters.
    z.Wyczysc();
    z.Dodaj("SELECT")
        .Dodaj("ID_Kasjera,")
        .Dodaj("Kasjer")
        .Dodaj("FROM Kasjerzy")
        .Dodaj("ORDER BY Kasjer00 ASC");
    for (z.Otworz(); !z.Eof(); z.Nastepny()) {
        TKasjer kasjer;
        kasjer.ID_Kasjera = static_cast<std::int32_t>(z.Pole("ID_Kasjera").JakoInt());
        const TPole nazwa = z.Pole("Kasjer");
        // A NULL or blank name leaves Kasjer and KasjerSiatka empty, but the cashier is still
        // listed by its id.
        if (!nazwa.CzyNull() && !Przytnij(nazwa.JakoTekst()).empty()) {
            kasjer.Kasjer = OdkodujZBazy(nazwa.JakoTekst());
            kasjer.KasjerSiatka = kasjer.Kasjer;
        }
        lista.push_back(std::move(kasjer));
    }
    z.Wyczysc();
    return lista;
}

bool CzytajPrzewijanieBezCTRL(TZapytanie& z) {
    z.Wyczysc();
    // The column's existence is checked first, so an older file without it gives false rather than
    // a failing SELECT.
    z.Dodaj("SELECT").Dodaj("name").Dodaj("FROM pragma_table_info(:par_Tabela)");
    z.Dodaj("WHERE").Dodaj("(").Dodaj("(name=:par_Kolumna)").Dodaj(")");
    z.Ustaw(":par_Tabela", "Stale");
    z.Ustaw(":par_Kolumna", "PrzewijanieBezCTRL");
    z.Otworz();
    const bool jestKolumna = !z.Eof();
    z.Wyczysc();
    if (!jestKolumna) {
        return false;
    }
    z.Dodaj("SELECT").Dodaj("PrzewijanieBezCTRL").Dodaj("FROM Stale").Dodaj("LIMIT 1");
    z.Otworz();
    // Only 1 turns the switch on; a missing Stale row or any other value gives false.
    const bool wlaczone = !z.Eof() && z.Pole("PrzewijanieBezCTRL").JakoLiczba() == 1;
    z.Wyczysc();
    return wlaczone;
}

} // namespace kredana
