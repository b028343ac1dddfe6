#include "reports/ui/uRaportPrzychod.h"

#include "core/KontekstProgramu.h"

namespace kredana {

TRaportPrzychodForm::TRaportPrzychodForm(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi,
                                         QWidget* rodzic)
    : TOknoRaportu(kontekst, "TRaportPrzychodForm", rodzic), uslugi(uslugi) {}

TRaportPrzychodForm::~TRaportPrzychodForm() = default;

void TRaportPrzychodForm::UstawOkres(int od, int doDnia) {
    dataOD = od;
    dataDO = doDnia;
}

void TRaportPrzychodForm::UstawWielodniowy(TOknoRaportu* okno) {
    wielodniowy = okno;
}

int TRaportPrzychodForm::IloscRekordow() const {
    return static_cast<int>(raport.Lista.size());
}

std::int32_t TRaportPrzychodForm::IdRekordu(int wiersz) const {
    return raport.Lista[static_cast<std::size_t>(wiersz)].ID_Zdarzenia;
}

int TRaportPrzychodForm::WczytajRekordy(std::string& komunikat) {
    return WczytajRaportPrzychod(kontekst, dataOD, dataDO, true, raport, komunikat);
}

} // namespace kredana
