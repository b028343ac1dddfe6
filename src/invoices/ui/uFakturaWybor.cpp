#include "invoices/ui/uFakturaWybor.h"

namespace kredana {

TFakturaWyborForm::TFakturaWyborForm(QWidget* rodzic) : platforma::TForma(rodzic) {}

TFakturaWyborWydrukuForm::TFakturaWyborWydrukuForm(QWidget* rodzic) : platforma::TForma(rodzic) {}

} // namespace kredana
