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
            pola_.emplace_back(kolumna, DoBazy(*wartosc));
        }
        return *this;
    }
    const std::vector<std::pair<std::string_view, TWartosc>>& Pola() const { return pola_; }
    bool Puste() const { return pola_.empty(); }

private:
    static TWartosc DoBazy(TNull) { return std::monostate{}; }
    static TWartosc DoBazy(bool w) { return std::int64_t{w ? 1 : 0}; }
    template <std::integral T> static TWartosc DoBazy(T w) { return static_cast<std::int64_t>(w); }
    static TWartosc DoBazy(double w) { return w; }
    static TWartosc DoBazy(const std::string& w) { return w; }
    template <class T> static TWartosc DoBazy(const TLubNull<T>& w) {
        return std::visit([](const auto& v) { return DoBazy(v); }, w);
    }

    std::vector<std::pair<std::string_view, TWartosc>> pola_;
};

// The statements of the table owners, on the caller's query inside the
// caller's transaction (they never commit): the query is cleared first, the
// values are bound as "par_" and the column's name, the WHERE columns compare
// for equality and join with AND. Each gives the number of rows it changed;
// a database error throws with the query holding its SQL for the caller's log.
int WstawWiersz(TZapytanie& q, std::string_view tabela, const TPolaWiersza& pola);
int ZmienWiersze(TZapytanie& q, std::string_view tabela, const TPolaWiersza& pola,
                 const TPolaWiersza& warunek);
// The same for a table of one row (the settings): no WHERE.
int ZmienJedynyWiersz(TZapytanie& q, std::string_view tabela, const TPolaWiersza& pola);
int UsunWiersze(TZapytanie& q, std::string_view tabela, const TPolaWiersza& warunek);

} // namespace kredana
