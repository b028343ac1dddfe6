#include "invoices/ui/uFakturaVATMarza.h"

namespace kredana {

TFakturaVATMarzaForm::TFakturaVATMarzaForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : platforma::TForma(rodzic), kontekst(kontekst) {}

void TFakturaVATMarzaForm::Wczytaj() {}

} // namespace kredana
