#pragma once
#include <cstdint>
#include <functional>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// Prints the invoice of a sale event in place of its proof, asking which
// copies to print (Handle owns the questions): by default the invoice
// printout; emptied, such a sale prints nothing.
using TWydrukFakturySprzedazy =
    std::function<void(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Faktury)>;
TWydrukFakturySprzedazy& WydrukFakturySprzedazy();

// Prints the document of one saved event (Zdarzenia.ID_Zdarzenia): the
// confirmation or annex of a redemption, extension or deferral, the proof of
// a VAT-margin sale (or its invoice, see above), the protocol of a return,
// the confirmation of a forfeit or its undo, or the voucher of a KP/KW slip;
// other kinds print nothing. Handle owns the
// message boxes. Copies (1 or 2) is what the workstation's printer and paper
// make of it; Ask puts the question first. After a save the event windows
// call it with the copies of their Stale column and Ask false, reprints with
// 1 and true. A cashier without the kind's right sees the refusal; a
// database failure is logged and shown, and the program ends.
void WydrukZdarzenia(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Zdarzenia,
                     std::int32_t Copies, bool Ask);

} // namespace kredana
