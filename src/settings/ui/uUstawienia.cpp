#include "settings/ui/uUstawienia.h"

namespace kredana {

TUstawieniaForm::TUstawieniaForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : platforma::TForma(rodzic), kontekst(kontekst) {}

TUstawieniaForm::~TUstawieniaForm() = default;

} // namespace kredana
