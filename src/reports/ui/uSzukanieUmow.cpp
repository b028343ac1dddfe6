#include "reports/ui/uSzukanieUmow.h"

namespace kredana {

TSzukanieUmowForm::TSzukanieUmowForm(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi,
                                     QWidget* rodzic)
    : platforma::TForma(rodzic), kontekst(kontekst), uslugi(uslugi) {}

TSzukanieUmowForm::~TSzukanieUmowForm() {
    WyczyscFiltr(filtr);
}

} // namespace kredana
