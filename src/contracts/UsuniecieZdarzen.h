#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kredana {

struct TKontekstProgramu;

// How a deletion talks to the cashier. The store side never shows a box
// itself: the window side (RozmowaUsuwania in contracts/ui/UsuwanieUmow.h)
// binds these to the program's message boxes, a test to a script.
struct TRozmowaUsuwania {
    // A Yes/No question (caption "Pytanie", No the default): true on Yes.
    std::function<bool(const std::string& pytanie)> Pytaj;
    // A notice (caption "Informacja", information icon).
    std::function<void(const std::string& tekst)> Informuj;
    // A failure message (caption "Błąd", error icon); the caller then ends
    // the program.
    std::function<void(const std::string& tekst)> Blad;
    // A warning that refused the whole deletion (a day missing from the cash
    // book): nothing was written.
    std::function<void(const std::string& tekst)> Ostrzez;
    // The reason for deleting a contract: empty when confirmed without one,
    // nothing when cancelled (or the reason window is already open).
    std::function<std::optional<std::string>()> PodajPowod;
    // Refreshes the status-bar counts of contracts; false after a failure
    // it has reported itself. Not set: nothing to refresh.
    std::function<bool()> OdswiezIloscUmow;
};

// The five ways of choosing the events to delete, newest first down to a
// cut point.
enum class TTrybUsuwaniaZdarzen : int {
    Ostatnie = 0,                     // the newest event
    DoZaznaczonego = 1,               // from the newest down to the given one, inclusive
    ZdarzeniaSprzedazyCzesciowej = 2, // the run of partial-sale events ending the history
    CalaSprzedazCzesciowa = 3,        // those events and every partial-sale item
    Wszystko = 4,                     // every event and every item
};

// Deletes events of the contract of the event ID_Zdarzenia (which in mode
// DoZaznaczonego is also the cut point) and takes back what they did: the
// cash book on each event's own day, the partial-sale items, the undo links
// and the stock-out periods, then recomputes the contract, all in one
// transaction. The cashier's rights are checked from kontekst.Uprawnienia,
// kontekst.TrybAdministratora and the clock.
// 1 deleted and committed; 0 nothing done (no database, no right, a refusal
// shown, the answer No, nothing to delete); -1 a failure was reported and
// the caller ends the program.
int UsunZdarzenia(TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia, int tryb,
                  const TRozmowaUsuwania& rozmowa);

} // namespace kredana
