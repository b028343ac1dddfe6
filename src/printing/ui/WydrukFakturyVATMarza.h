#pragma once
#include <cstdint>
#include <functional>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// Asks the cashier which copies of an invoice to print: 0 original and copy,
// 1 original only, 2 copy only; any other answer prints nothing. The copies
// dialog plugs itself in here; while nothing is plugged in, a print that has
// to ask prints nothing.
using TWyborKopiiFaktury = std::function<int(QWidget* Handle)>;
TWyborKopiiFaktury& WyborKopiiFaktury();

// Prints one saved VAT-margin invoice on the document printer. Choice 0
// prints the original and the copy, 1 the original, 2 the copy, 3 asks (the
// copies where the printer makes them separately, else a plain
// confirmation); any other value prints nothing. A cashier without the
// invoice right sees the refusal; a missing invoice or one without lines
// prints nothing; a database failure is logged and shown, and the program ends.
void WydrukFakturyVATMarza(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Faktury, int Choice);

} // namespace kredana
