#pragma once
#include "core/Baza.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kredana {

// NULL written into a column (a text left blank, a day not set).
struct TNull {
    bool operator==(const TNull&) const = default;
};
inline constexpr TNull kNull{};

// The value of a column that a write may also leave NULL.
template <class T> using TLubNull = std::variant<TNull, T>;
using TTekstLubNull = TLubNull<std::string>;

// A text written as it stands, or NULL when it is empty.
TTekstLubNull TekstLubNull(std::string_view tekst);

// The set fields of a row record, by column, in the record's own order: the
// table owners list their records' fields here, an unset field stays out of
// the statement and its column keeps what it holds or its default.
class TPolaWiersza {
public:
    template <class T> TPolaWiersza& Pole(std::string_view kolumna, const std::optional<T>& wartosc) {
        if (wartosc) {
            Pole(kolumna, *wartosc);
        }
        return *this;
    }
    // A field every such write sets.
    template <class T> TPolaWiersza& Pole(std::string_view kolumna, const T& wartosc) {
        pola_.push_back({kolumna, DoBazy(wartosc), {}, {}});
        return *this;
    }
    // A column that takes an SQL expression of its own (a subquery) in place
    // of a bound value, with the values of the parameters it names.
    TPolaWiersza& Wyrazenie(std::string_view kolumna, std::string sql,
                            std::vector<std::pair<std::string, TWartosc>> parametry = {}) {
        pola_.push_back({kolumna, {}, std::move(sql), std::move(parametry)});
        return *this;
    }

    struct TPole {
        std::string_view Kolumna;
        TWartosc Wartosc;
        std::string Wyrazenie; // empty for a bound value
        std::vector<std::pair<std::string, TWartosc>> Parametry;
    };
    const std::vector<TPole>& Pola() const { return pola_; }
    bool Puste() const { return pola_.empty(); }

private:
    static TWartosc DoBazy(TNull) { return std::monostate{}; }
    static TWartosc DoBazy(bool w) { return std::int64_t{w ? 1 : 0}; }
    template <std::integral T> static TWartosc DoBazy(T w) { return static_cast<std::int64_t>(w); }
    static TWartosc DoBazy(double w) { return w; }
    static TWartosc DoBazy(const std::string& w) { return w; }
    template <class... T> static TWartosc DoBazy(const std::variant<T...>& w) {
        return std::visit([](const auto& v) { return DoBazy(v); }, w);
    }

    std::vector<TPole> pola_;
};

// The rows a change or a deletion reaches: conditions that must all hold,
// joined with AND in the order given. A column compares for equality (its
// value bound as "par_" and the column's name, "_WHERE" added when the SET
// part names that column too); a condition the columns cannot say (an IN
// list, a subquery) comes as its SQL text with its values under the named
// parameters it uses.
class TWarunekWiersza {
public:
    TWarunekWiersza() = default;
    // Every field set compares for equality.
    TWarunekWiersza(const TPolaWiersza& rowne);

    template <class T> TWarunekWiersza& Rowne(std::string_view kolumna, const std::optional<T>& wartosc) {
        TPolaWiersza p;
        p.Pole(kolumna, wartosc);
        DodajRowne(p);
        return *this;
    }
    TWarunekWiersza& Tekst(std::string sql, std::vector<std::pair<std::string, TWartosc>> parametry = {});

    struct TCzesc {
        std::string_view Kolumna; // empty for a condition given as SQL text
        TWartosc Wartosc;
        std::string Tekst;
        std::vector<std::pair<std::string, TWartosc>> Parametry;
    };
    const std::vector<TCzesc>& Czesci() const { return czesci_; }
    bool Pusty() const { return czesci_.empty(); }

private:
    void DodajRowne(const TPolaWiersza& p);

    std::vector<TCzesc> czesci_;
};

// The statements of the table owners, on the caller's query inside the
// caller's transaction (they never commit): the query is cleared first, the
// values are bound as "par_" and the column's name. Each gives the number of
// rows it changed (the new row's id is the connection's last one) and leaves
// the query cleared for the caller's next statement; a database error throws
// with the query holding its SQL for the caller's log.
// An insert or an update that names no column, and a change or a deletion
// without a condition (every row of the table), are the caller's mistakes:
// they throw std::logic_error before anything runs.
int WstawWiersz(TZapytanie& q, std::string_view tabela, const TPolaWiersza& pola);
// Runs the query's write and clears it, as the statements above do; a
// failed one throws with the SQL kept for the log. For a table owner's
// statements the builder cannot spell (an increment, a sub-select's rows).
int Wykonana(TZapytanie& q);
int ZmienWiersze(TZapytanie& q, std::string_view tabela, const TPolaWiersza& pola,
                 const TWarunekWiersza& warunek);
// The same for a table of one row (the settings): no WHERE.
int ZmienJedynyWiersz(TZapytanie& q, std::string_view tabela, const TPolaWiersza& pola);
int UsunWiersze(TZapytanie& q, std::string_view tabela, const TWarunekWiersza& warunek);

} // namespace kredana
