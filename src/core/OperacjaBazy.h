#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace kredana {

class TBaza;
class TPolaczenie;
class TZapytanie;

// A store operation is the reads and writes of one action on the program's one
// query. Every store operation answers in the same way:
//    0  success (an operation may name further results of 0 and above),
//   -1  failure: a database error is logged to "Error.log" with the SQL that
//       failed and the operation's tag, the transaction the operation began is
//       rolled back, and komunikat holds the message to show under "Błąd"
//       (the read or the write failure message unless the operation names
//       another); the caller then ends the program. When SQLite has called
//       the program's database file damaged (the connection says so), the
//       result is -1 and the message kKomunikatBazaUszkodzona whatever the
//       body did or named,
//   -2  no database connection: nothing was read or written.
// A loader that answers true or false reports a failure by false, with the
// same log entry, rollback and message.

// A failure found without a database error (a missing row, a value that does
// not read): nothing is logged, the rollback and the message are as above.
// wynik may be another result that an operation names (it still rolls back);
// an empty komunikat means the frame's own message, unless bezKomunikatu says
// that the failing step has shown its own message and there is none to show.
struct TNiepowodzenie {
    int wynik = -1;
    std::string komunikat;
    bool bezKomunikatu = false;
};

enum class TRodzajOperacji {
    Odczyt,        // reads only; a failure leaves any open transaction alone
    OdczytWycofaj, // reads only; a failure also rolls back the transaction open on the connection
    Zapis,         // begins a transaction (inside a caller's it joins it) and commits it after the body
};

// An operation on a connection and query of its own (creating, upgrading and
// checking the file, the backup, the login) rather than the program's shared
// ones.
struct TOperacja {
    TPolaczenie& Polaczenie;
    TZapytanie& Zapytanie;
    std::string_view Funkcja; // the tag of the log entry
    TRodzajOperacji Rodzaj = TRodzajOperacji::Odczyt;
    // The message of a failure in place of the kind's own; empty: the kind's.
    std::string_view KomunikatBledu{};
    // The body opens the connection itself, so a closed one is no -2; such a
    // body begins its own transaction (the frame begins none for Zapis).
    bool OtwieraPolaczenie = false;
};

// The frame of a store operation: komunikat emptied; -2 without a database;
// the query cleared before the body and after it, whatever happens.
// The body gives the result (a void body gives 0); a negative result from the
// body, a TNiepowodzenie thrown, or any exception (logged under the tag) is a
// failure. A failure of a read gives kKomunikatBladOdczytu, of a write
// kKomunikatNieMoznaZmienic, unless the operation names another or the body
// set komunikat itself.
// A body may take the tag as a second argument and change it as it goes from
// step to step: an exception is logged under the tag of the step that threw.
using TCialoOperacji = std::function<int(TZapytanie&, std::string_view& funkcja)>;
int WykonajOperacjeCiala(const TOperacja& operacja, std::string& komunikat, const TCialoOperacji& cialo);

namespace szczegoly {

// Any of the four shapes of a body (with or without the tag, int or void) as
// the frame's one shape; the body is borrowed for the call only.
template <typename F> TCialoOperacji CialoOperacji(F& cialo) {
    if constexpr (std::is_invocable_v<F&, TZapytanie&, std::string_view&>) {
        return [&cialo](TZapytanie& q, std::string_view& funkcja) -> int {
            if constexpr (std::is_void_v<std::invoke_result_t<F&, TZapytanie&, std::string_view&>>) {
                cialo(q, funkcja);
                return 0;
            } else {
                return static_cast<int>(cialo(q, funkcja));
            }
        };
    } else {
        return [&cialo](TZapytanie& q, std::string_view&) -> int {
            if constexpr (std::is_void_v<std::invoke_result_t<F&, TZapytanie&>>) {
                cialo(q);
                return 0;
            } else {
                return static_cast<int>(cialo(q));
            }
        };
    }
}

TOperacja OperacjaWspolna(TBaza& baza, std::string_view funkcja, TRodzajOperacji rodzaj);

} // namespace szczegoly

// On a connection and query of the operation's own.
template <typename F> int WykonajOperacje(const TOperacja& operacja, std::string& komunikat, F&& cialo) {
    return WykonajOperacjeCiala(operacja, komunikat, szczegoly::CialoOperacji(cialo));
}

// On the program's shared connection and query.
template <typename F>
int WykonajOperacje(TBaza& baza, std::string_view funkcja, TRodzajOperacji rodzaj, std::string& komunikat,
                    F&& cialo) {
    return WykonajOperacjeCiala(szczegoly::OperacjaWspolna(baza, funkcja, rodzaj), komunikat,
                                szczegoly::CialoOperacji(cialo));
}

} // namespace kredana
