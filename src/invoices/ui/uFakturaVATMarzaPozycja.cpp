#include "invoices/ui/uFakturaVATMarzaPozycja.h"

namespace kredana {

TFakturaVATMarzaPozycjaForm::TFakturaVATMarzaPozycjaForm(TBaza&, QWidget* rodzic)
    : platforma::TForma(rodzic) {}

} // namespace kredana
