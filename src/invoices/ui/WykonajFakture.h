#pragma once
#include <cstdint>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// Leads from a sale event (or, with ID_Zdarzenia 0, from an invoice) to the
// invoice window: the right first, then the sale's invoice, or the choice of a
// new or an existing invoice and the list of invoices. 1 an invoice window
// saved, 0 nothing saved or refused, -1 a read failure was reported (the
// caller ends the program).
int WykonajFaktureVATMarza(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Zdarzenia,
                           std::int32_t ID_Faktury);

} // namespace kredana
