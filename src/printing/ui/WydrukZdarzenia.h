#pragma once
#include <cstdint>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// Prints the document of one saved event (Zdarzenia.ID_Zdarzenia): the
// confirmation or annex of a redemption, extension or deferral, or the
// voucher of a KP/KW slip; the other kinds are refused or skipped until their
// documents exist. Handle owns the
// message boxes. Copies (1 or 2) is what the workstation's printer and paper
// make of it; Ask puts the question first. After a save the event windows
// call it with the copies of their Stale column and Ask false, reprints with
// 1 and true. A cashier without the kind's right sees the refusal; a
// database failure is logged and shown, and the program ends.
void WydrukZdarzenia(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Zdarzenia,
                     std::int32_t Copies, bool Ask);

} // namespace kredana
