#pragma once
#include <functional>

namespace platforma {

// Ends the program where a failure says "Program zostanie wyłączony": every
// modal loop opened through the modal service returns at once, and the main
// loop ends with the given code. Callers must do no further window work after
// it (check CzyProgramKonczy() after a modal window returns).
void ZakonczProgram(int kod = 1);

bool CzyProgramKonczy();
int KodZakonczenia();

// Tests replace the final step (leaving the main loop) to observe the request;
// the flag is set and the modal loops end either way. ZresetujZakonczenie()
// clears both for the next test.
void UstawObslugeZakonczenia(std::function<void(int)> obsluga);
void ZresetujZakonczenie();

} // namespace platforma
