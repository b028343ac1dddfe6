#pragma once
#include <cstdint>
#include <functional>

namespace kredana {

// Whose password a try was for: one cashier's, or the main password.
struct TWlascicielHasla {
    static TWlascicielHasla HasloGlowne() { return {}; }
    static TWlascicielHasla Kasjer(std::int64_t ID_Kasjera) { return {true, ID_Kasjera}; }

    bool JestKasjer = false;
    std::int64_t ID_Kasjera = 0;

    bool operator<(const TWlascicielHasla& inny) const {
        return JestKasjer != inny.JestKasjer ? JestKasjer < inny.JestKasjer : ID_Kasjera < inny.ID_Kasjera;
    }
};

// The wrong tries are counted for each owner for as long as the program
// runs, whichever prompt they were typed in: a prompt closed and opened again
// waits on as the one before would have. The wait after each wrong try is
// OpoznienieHasla of the count so far; a right password clears the count.

// Milliseconds the owner's next try must still wait (0: none).
int PozostaleOczekiwanieHasla(const TWlascicielHasla& wlasciciel);
// Counts one more wrong try; returns the wait it starts.
int ZapiszBledneHaslo(const TWlascicielHasla& wlasciciel);
// A right password: the owner starts afresh.
void ZapiszPoprawneHaslo(const TWlascicielHasla& wlasciciel);

// Forgets every count (tests, which also put their own clock in: the time in
// milliseconds from any fixed moment; an empty function restores the steady
// clock).
void ZapomnijBledneHasla();
void UstawZegarHasel(std::function<std::int64_t()> zegarMs);

} // namespace kredana
