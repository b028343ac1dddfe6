/*
 * Builds and runs INSERT, UPDATE and DELETE statements on the caller's query from column lists and
 * WHERE conditions. Each public function clears the query, appends the SQL text and binds each
 * value under "par_" plus the column name. It then runs the statement through Wykonaj, which
 * clears the query again afterwards.
 */
#include "core/ZapisWierszy.h"

#include <stdexcept>

namespace kredana {

namespace {

// Binds by the alternative the value holds; any other alternative, such as std::monostate, binds
// NULL.
void Ustaw(TZapytanie& q, const std::string& parametr, const TWartosc& w) {
    if (const auto* i = std::get_if<std::int64_t>(&w)) {
        q.Ustaw(parametr, *i);
    } else if (const auto* d = std::get_if<double>(&w)) {
        q.Ustaw(parametr, *d);
    } else if (const auto* t = std::get_if<std::string>(&w)) {
        q.Ustaw(parametr, *t);
    } else {
        q.UstawNull(parametr);
    }
}

std::string Parametr(std::string_view kolumna) {
    return "par_" + std::string(kolumna);
}

// Each condition gets its own parentheses and the whole list one more pair, so an OR inside a
// condition's text stays inside it: conditions "a=1" and "b=2" give WHERE ( (a=1) AND (b=2) ).
void DodajWarunki(TZapytanie& q, const std::vector<TWarunekZapisu>& warunki) {
    if (warunki.empty()) {
        throw std::logic_error("Zapis bez warunku WHERE");
    }
    q.Dodaj("WHERE").Dodaj("(");
    bool pierwszy = true;
    for (const TWarunekZapisu& w : warunki) {
        q.Dodaj((pierwszy ? "(" : "AND (") + w.Tekst + ")");
        pierwszy = false;
        for (const auto& [parametr, wartosc] : w.Parametry) {
            Ustaw(q, parametr, wartosc);
        }
    }
    q.Dodaj(")");
}

// When q.Wykonaj throws, the clear is skipped, so the query still holds its SQL for the caller's
// log.
int Wykonaj(TZapytanie& q) {
    const int zmienione = q.Wykonaj();
    q.Wyczysc();
    return zmienione;
}

} // namespace

std::int64_t WstawWiersz(TZapytanie& q, std::string_view tabela, const std::vector<TKolumnaZapisu>& kolumny) {
    if (kolumny.empty()) {
        throw std::logic_error("Wstawienie wiersza bez kolumn");
    }
    std::string nazwy;
    std::string wartosci;
    for (const TKolumnaZapisu& k : kolumny) {
        // Names are joined with ", " and placeholders with ", :", so columns A and B give "(A, B)"
        // and "(:par_A, :par_B)".
        nazwy += (nazwy.empty() ? "" : ", ") + std::string(k.Nazwa);
        wartosci += (wartosci.empty() ? ":" : ", :") + Parametr(k.Nazwa);
    }
    q.Wyczysc();
    q.Dodaj("INSERT INTO " + std::string(tabela) + " (" + nazwy + ")").Dodaj("VALUES (" + wartosci + ")");
    for (const TKolumnaZapisu& k : kolumny) {
        Ustaw(q, Parametr(k.Nazwa), k.Wartosc);
    }
    Wykonaj(q);
    return q.Polaczenie().OstatniId();
}

int ZmienWiersze(TZapytanie& q, std::string_view tabela, const std::vector<TKolumnaZapisu>& kolumny,
                 const std::vector<TWarunekZapisu>& warunki) {
    if (kolumny.empty()) {
        throw std::logic_error("Zmiana wierszy bez kolumn");
    }
    q.Wyczysc();
    q.Dodaj("UPDATE " + std::string(tabela) + " SET");
    for (std::size_t i = 0; i < kolumny.size(); ++i) {
        const std::string nazwa(kolumny[i].Nazwa);
        q.Dodaj(nazwa + "=:" + Parametr(nazwa) + (i + 1 < kolumny.size() ? "," : ""));
        Ustaw(q, Parametr(nazwa), kolumny[i].Wartosc);
    }
    DodajWarunki(q, warunki);
    return Wykonaj(q);
}

int UsunWiersze(TZapytanie& q, std::string_view tabela, const std::vector<TWarunekZapisu>& warunki) {
    q.Wyczysc();
    q.Dodaj("DELETE FROM " + std::string(tabela));
    DodajWarunki(q, warunki);
    return Wykonaj(q);
}

} // namespace kredana
