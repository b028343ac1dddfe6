#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace kredana {

class TBaza;
class TZapytanie;

// A store operation is the reads and writes of one action on the program's one
// query. Every store operation answers in the same way:
//    0  success (an operation may name further results of 0 and above),
//   -1  failure: a database error is logged to "Error.log" with the SQL that
//       failed and the operation's tag, the transaction the operation began is
//       rolled back, and komunikat holds the message to show under "Błąd"
//       (the read or the write failure message unless the operation names
//       another); the caller then ends the program,
//   -2  no database connection: nothing was read or written.
// A loader that answers true or false reports a failure by false, with the
// same log entry, rollback and message.

// A failure found without a database error (a missing row, a value that does
// not read): nothing is logged, the rollback and the message are as above.
// wynik may be another result that an operation names (it still rolls back);
// an empty komunikat means the frame's own message.
struct TNiepowodzenie {
    int wynik = -1;
    std::string komunikat;
};

enum class TRodzajOperacji {
    Odczyt,        // reads only; a failure leaves any open transaction alone
    OdczytWycofaj, // reads only; a failure also rolls back the transaction open on the connection
    Zapis,         // begins a transaction (inside a caller's it joins it) and commits it after the body
};

// The frame of a store operation: komunikat emptied; -2 without a database;
// the shared query cleared before the body and after it, whatever happens.
// The body gives the result (a void body gives 0); a negative result from the
// body, a TNiepowodzenie thrown, or any exception (logged under funkcja) is a
// failure. A failure of a read gives kKomunikatBladOdczytu, of a write
// kKomunikatNieMoznaZmienic, unless the body set komunikat itself.
int WykonajOperacje(TBaza& baza, std::string_view funkcja, TRodzajOperacji rodzaj, std::string& komunikat,
                    const std::function<int(TZapytanie&)>& cialo);

template <typename F>
requires std::is_void_v<std::invoke_result_t<F&, TZapytanie&>>
int WykonajOperacje(TBaza& baza, std::string_view funkcja, TRodzajOperacji rodzaj, std::string& komunikat,
                    F&& cialo) {
    return WykonajOperacje(baza, funkcja, rodzaj, komunikat,
                           std::function<int(TZapytanie&)>([&](TZapytanie& q) {
                               cialo(q);
                               return 0;
                           }));
}

} // namespace kredana
