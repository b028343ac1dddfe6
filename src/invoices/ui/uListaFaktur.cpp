#include "invoices/ui/uListaFaktur.h"

namespace kredana {

TListaFakturForm::TListaFakturForm(TBaza& baza, QWidget* rodzic) : platforma::TForma(rodzic), baza(baza) {}

void TListaFakturForm::Wczytaj() {}

} // namespace kredana
