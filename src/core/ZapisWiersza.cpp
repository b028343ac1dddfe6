/*
 * Builds INSERT, UPDATE and DELETE statements from TPolaWiersza column lists and TWarunekWiersza
 * conditions, binding each value as a named parameter on the same query. Wartosc chooses, per
 * column, between a ":par_" parameter and a caller's expression with its own parameters.
 * DodajWarunek writes the WHERE part. Wykonana runs the statement, clears the query and returns
 * the affected row count. An empty column list, or an empty condition for ZmienWiersze and
 * UsunWiersze, throws logic_error before anything is run.
 */
#include "core/ZapisWiersza.h"

#include <stdexcept>

namespace kredana {

namespace {

// A monostate value is bound as NULL; any other alternative goes to the Ustaw overload for its
// type.
void Ustaw(TZapytanie& q, const std::string& nazwa, const TWartosc& wartosc) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                q.UstawNull(nazwa);
            } else {
                q.Ustaw(nazwa, v);
            }
        },
        wartosc);
}

// What the statement holds for a column, its values bound: ":par_" and the
// column's name, or the column's expression.
std::string Wartosc(TZapytanie& q, const TPolaWiersza::TPole& pole) {
    // An expression binds its own parameters and is written as it stands. Otherwise the value is
    // bound as "par_" plus the column name: column Kwota binds par_Kwota and writes ":par_Kwota".
    if (!pole.Wyrazenie.empty()) {
        for (const auto& [parametr, wartosc] : pole.Parametry) {
            Ustaw(q, parametr, wartosc);
        }
        return pole.Wyrazenie;
    }
    const std::string parametr = "par_" + std::string(pole.Kolumna);
    Ustaw(q, parametr, pole.Wartosc);
    return ":" + parametr;
}

// "WHERE", "(", one "(condition)" line per condition, the later ones after
// "AND", ")"; a column the SET part also names gets its own parameter.
void DodajWarunek(TZapytanie& q, const TWarunekWiersza& warunek, const TPolaWiersza* pola) {
    // An empty condition throws, so no UPDATE or DELETE built here runs without a WHERE part.
    if (warunek.Pusty()) {
        throw std::logic_error("zapis wiersza bez warunku");
    }
    q.Dodaj("WHERE").Dodaj("(");
    bool pierwszy = true;
    for (const auto& c : warunek.Czesci()) {
        const std::string poczatek = pierwszy ? "(" : "AND (";
        pierwszy = false;
        // A part with no column is ready SQL text that carries its own parameters.
        if (c.Kolumna.empty()) {
            q.Dodaj(poczatek + c.Tekst + ")");
            for (const auto& [parametr, wartosc] : c.Parametry) {
                Ustaw(q, parametr, wartosc);
            }
            continue;
        }
        // A column also named in SET gets a "_WHERE" suffix so its two values do not share one
        // parameter. For example: SET Stan=:par_Stan … WHERE ((Stan=:par_Stan_WHERE)).
        bool wSet = false;
        if (pola != nullptr) {
            for (const auto& pole : pola->Pola()) {
                wSet = wSet || pole.Kolumna == c.Kolumna;
            }
        }
        const std::string parametr = "par_" + std::string(c.Kolumna) + (wSet ? "_WHERE" : "");
        q.Dodaj(poczatek + std::string(c.Kolumna) + "=:" + parametr + ")");
        Ustaw(q, parametr, c.Wartosc);
    }
    q.Dodaj(")");
}

} // namespace

TWarunekWiersza::TWarunekWiersza(const TPolaWiersza& rowne) {
    DodajRowne(rowne);
}

void TWarunekWiersza::DodajRowne(const TPolaWiersza& p) {
    for (const auto& pole : p.Pola()) {
        if (pole.Wyrazenie.empty()) {
            // A plain value becomes an equality part. An expression becomes the text
            // "Kolumna=expression" carrying the expression's parameters.
            czesci_.push_back({pole.Kolumna, pole.Wartosc, {}, {}});
        } else {
            Tekst(std::string(pole.Kolumna) + "=" + pole.Wyrazenie, pole.Parametry);
        }
    }
}

TWarunekWiersza& TWarunekWiersza::Tekst(std::string sql,
                                        std::vector<std::pair<std::string, TWartosc>> parametry) {
    czesci_.push_back({{}, {}, std::move(sql), std::move(parametry)});
    return *this;
}

// An empty text becomes NULL; any other text is kept as it is.
TTekstLubNull TekstLubNull(std::string_view tekst) {
    if (tekst.empty()) {
        return kNull;
    }
    return std::string(tekst);
}

int Wykonana(TZapytanie& q) {
    // The query is cleared after a successful run so the next statement starts empty. An exception
    // from Wykonaj skips the clearing.
    const int wiersze = q.Wykonaj();
    q.Wyczysc();
    return wiersze;
}

int WstawWiersz(TZapytanie& q, std::string_view tabela, const TPolaWiersza& pola) {
    q.Wyczysc();
    const auto& p = pola.Pola();
    if (p.empty()) {
        throw std::logic_error("wstawienie wiersza bez kolumn");
    }
    q.Dodaj("INSERT INTO " + std::string(tabela)).Dodaj("(");
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Each column but the last takes a comma, in the same order as the VALUES list below.
        q.Dodaj(std::string(p[i].Kolumna) + (i + 1 < p.size() ? "," : ""));
    }
    q.Dodaj(")").Dodaj("VALUES").Dodaj("(");
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Wartosc binds the parameter as it writes the placeholder, so the text and the bindings
        // stay in step.
        q.Dodaj(Wartosc(q, p[i]) + (i + 1 < p.size() ? "," : ""));
    }
    q.Dodaj(")");
    return Wykonana(q);
}

namespace {

void DodajZmiane(TZapytanie& q, std::string_view tabela, const TPolaWiersza& pola) {
    q.Wyczysc();
    const auto& p = pola.Pola();
    if (p.empty()) {
        throw std::logic_error("zmiana wiersza bez kolumn");
    }
    q.Dodaj("UPDATE " + std::string(tabela) + " SET");
    for (std::size_t i = 0; i < p.size(); ++i) {
        q.Dodaj(std::string(p[i].Kolumna) + "=" + Wartosc(q, p[i]) + (i + 1 < p.size() ? "," : ""));
    }
}

} // namespace

int ZmienWiersze(TZapytanie& q, std::string_view tabela, const TPolaWiersza& pola,
                 const TWarunekWiersza& warunek) {
    DodajZmiane(q, tabela, pola);
    // The column list is passed so that WHERE columns also set in SET get the "_WHERE" parameter
    // name.
    DodajWarunek(q, warunek, &pola);
    return Wykonana(q);
}

// No WHERE part is written, so the UPDATE changes every row of the table.
int ZmienJedynyWiersz(TZapytanie& q, std::string_view tabela, const TPolaWiersza& pola) {
    DodajZmiane(q, tabela, pola);
    return Wykonana(q);
}

int UsunWiersze(TZapytanie& q, std::string_view tabela, const TWarunekWiersza& warunek) {
    q.Wyczysc();
    q.Dodaj("DELETE FROM " + std::string(tabela));
    // With no SET list, condition parameters keep their plain names.
    DodajWarunek(q, warunek, nullptr);
    return Wykonana(q);
}

} // namespace kredana
