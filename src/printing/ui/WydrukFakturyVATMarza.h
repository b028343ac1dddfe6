#pragma once
#include <cstdint>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// Prints one saved VAT-margin invoice on the document printer. Choice 0
// prints the original and the copy, 1 the original, 2 the copy, 3 asks (the
// copies where the printer makes them separately, through the navigation's
// copies dialog, else a plain confirmation); any other value prints nothing. A cashier without the
// invoice right sees the refusal; a missing invoice or one without lines
// prints nothing; a database failure is logged and shown, and the program ends.
void WydrukFakturyVATMarza(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Faktury, int Choice);

} // namespace kredana
