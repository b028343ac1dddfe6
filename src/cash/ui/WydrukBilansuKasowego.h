#pragma once

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// Composes and prints the cash report of od .. doDnia (one day, or a range;
// nothing when od is after doDnia) over Handle, asking nothing first. A read
// failure is shown and ends the program; printing failures are those of the
// document printer.
void WydrukBilansuKasowego(TKontekstProgramu& kontekst, QWidget* Handle, int od, int doDnia);

} // namespace kredana
