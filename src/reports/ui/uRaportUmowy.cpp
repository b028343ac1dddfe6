#include "reports/ui/uRaportUmowy.h"

#include "core/KontekstProgramu.h"

namespace kredana {

TRaportUmowyForm::TRaportUmowyForm(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi, QWidget* rodzic)
    : TOknoRaportu(kontekst, "TRaportUmowyForm", rodzic), uslugi(uslugi) {}

TRaportUmowyForm::~TRaportUmowyForm() = default;

void TRaportUmowyForm::UstawZawarteUmowy(int dataOD, int dataDO) {
    parametry.Tryb = TTrybRaportuUmow::ZawarteUmowy;
    parametry.DataOD = dataOD;
    parametry.DataDO = dataDO;
}

void TRaportUmowyForm::UstawUmowyKlienta(std::int32_t ID_Klienta, TZakresUmowKlienta zakres) {
    parametry.Tryb = TTrybRaportuUmow::UmowyKlienta;
    parametry.Zakres = zakres;
    if (ID_Klienta > 0) {
        parametry.ID_Klienta = ID_Klienta;
    }
}

void TRaportUmowyForm::UstawSzukanieUmow(const TFiltr& filtr) {
    parametry.Tryb = TTrybRaportuUmow::SzukanieUmow;
    parametry.Filtr = filtr;
}

int TRaportUmowyForm::IloscRekordow() const {
    return static_cast<int>(raport.ListaUmow.size());
}

std::int32_t TRaportUmowyForm::IdRekordu(int wiersz) const {
    return raport.ListaUmow[static_cast<std::size_t>(wiersz)].ID_Umowy;
}

int TRaportUmowyForm::WczytajRekordy(std::string& komunikat) {
    return WczytajRaportUmow(kontekst, parametry, raport, komunikat);
}

} // namespace kredana
