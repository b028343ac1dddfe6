#pragma once
#include "contracts/AktualizacjaUmowy.h"
#include "contracts/ui/OtwarcieNowejUmowy.h"
#include "events/ZapisZdarzeniaOkna.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// A fee payment that leaves a rest, as the fee-payment window prepared it
// and handed it up instead of writing it: the new contract for the rest
// completes it.
struct TPrzygotowanaSplata {
    // The closing event with its receipt and booking, as the frame's commit
    // would write it (its Zapis filled with the dialog's card answer and its
    // booking); its day becomes the save's.
    TPrzygotowaneZdarzenie Zdarzenie;
    TAktualizacjaUmowy Aktualizacja; // what the closing also writes (the comment)
    bool WydrukParagonu = false;     // the dialog's receipt answer, when a receipt is due
    int DzienPrzygotowania = 0;
    std::int32_t ID_Klienta = 0;
    TKwota Reszta = 0; // the new contract's amount
};

// Opens the new-contract window for the paying client with the paid contract
// and the rest. Its save prints the payment's receipt, then writes in one
// transaction the payment's event, the old contract closed, its booking, the
// new contract with its booking and event and the counts, and afterwards
// prints the payment's confirmation and, with "[F3]", the contract. Left
// without a save, nothing of the payment is written or printed and
// zapiszKomentarz saves the comment as on closing without an event.
TWynikNowejUmowy ZaplacIOtworzNowaUmowe(QWidget* okno, TKontekstProgramu& kontekst,
                                        const TPrzygotowanaSplata& splata,
                                        const std::function<void(QWidget* okno)>& zapiszKomentarz);

} // namespace kredana
