#pragma once
#include <cstdint>

namespace kredana {

class TBaza;

struct TIloscUmow {
    std::int64_t Wszystkie = 0;
    std::int64_t Otwarte = 0;
    std::int64_t Zamkniete = 0;
};

// Counts the contracts for the status bar, inside the caller's transaction
// when one is open (the counts then see its uncommitted rows). True when the
// counts add up (or there is no database); false after a failure, which has
// been logged and whose open transaction has been rolled back: the caller
// shows the read-failure message and ends the program. The counts hold 0 for
// whatever could not be read.
bool PoliczUmowy(TBaza& baza, TIloscUmow& ilosci);

} // namespace kredana
