#include "reports/ui/uRaportPodsumowanie.h"

namespace kredana {

TRaportPodsumowanieForm::TRaportPodsumowanieForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TOknoRaportu(kontekst, "TRaportPodsumowanieForm", rodzic) {}

TRaportPodsumowanieForm::~TRaportPodsumowanieForm() = default;

void TRaportPodsumowanieForm::UstawRodzajRaportu(TRodzajRaportuZdarzen r, int od, int do_, TPoziomRaportu p) {
    rodzaj = r;
    dataOD = od;
    dataDO = do_;
    poziom = p;
}

} // namespace kredana
