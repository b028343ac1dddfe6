#include "reports/ui/uRaportKoszty.h"

#include "core/KontekstProgramu.h"

namespace kredana {

TRaportKosztyForm::TRaportKosztyForm(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi,
                                     QWidget* rodzic)
    : TOknoRaportu(kontekst, "TRaportKosztyForm", rodzic), uslugi(uslugi) {}

TRaportKosztyForm::~TRaportKosztyForm() = default;

void TRaportKosztyForm::UstawOkres(int od, int doDnia) {
    dataOD = od;
    dataDO = doDnia;
}

void TRaportKosztyForm::UstawWielodniowy(TOknoRaportu* okno) {
    wielodniowy = okno;
}

int TRaportKosztyForm::IloscRekordow() const {
    return static_cast<int>(raport.ListaUmow.size());
}

std::int32_t TRaportKosztyForm::IdRekordu(int wiersz) const {
    return raport.ListaUmow[static_cast<std::size_t>(wiersz)].ID_Umowy;
}

int TRaportKosztyForm::WczytajRekordy(std::string& komunikat) {
    return WczytajRaportKoszty(kontekst, dataOD, dataDO, raport, komunikat);
}

} // namespace kredana
