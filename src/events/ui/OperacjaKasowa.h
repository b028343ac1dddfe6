#pragma once
#include "core/Kwoty.h"
#include "events/ZapisZdarzeniaOkna.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platforma {
class TForma;
}

namespace kredana {

struct TKontekstProgramu;

// The steps every window that moves money takes after its own checks and
// the confirmation dialog, in this order: the cash-book day roll-over, the
// window locked, the fiscal receipt before anything is written, the one
// transaction, the documents printed after the commit, the window unlocked.
struct TOperacjaKasowa {
    // The roll-over of the cash book (a return dated earlier skips it).
    bool SprawdzBilans = true;
    // The receipt: printed first when Paragon is set, Pozycje are not empty,
    // the total is above zero and a fiscal printer is there; not printed
    // stops the operation with nothing written.
    bool Paragon = false;
    TKwota KwotaParagonu = 0;
    std::vector<TPozycjaParagonu> Pozycje;
    // The write in a transaction of its own (ZapiszZdarzenieOkna or the
    // caller's own store operation).
    std::function<TWynikZapisuZdarzenia()> Zapis;
    // After the commit, with the event written and its number of copies
    // (called only when kopie is above 0).
    std::function<void(std::int32_t ID_Zdarzenia, int kopie)> Wydruk;
};

// 0: written and printed (w holds the event's id); 1: stopped with nothing
// written (a receipt not printed, or a refusal the cashier was shown), the
// window unlocked and still open; -2: no database; -1: a failure, shown, and
// the program ends.
int WykonajOperacjeKasowa(platforma::TForma& okno, TKontekstProgramu& kontekst, const TOperacjaKasowa& op,
                          TWynikZapisuZdarzenia& w);

} // namespace kredana
