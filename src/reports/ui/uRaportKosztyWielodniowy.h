#pragma once
#include "reports/RaportKosztyWielodniowy.h"
#include "reports/ui/OknoRaportuWielodniowego.h"

namespace kredana {

// The costs over a range of days: per day the contracts whose costs day it
// is, by type and in total, with the "Razem" row first; a row opens the
// daily costs window for its day, "Razem" for the whole range.
class TRaportKosztyWielodniowyForm : public TOknoRaportuWielodniowego {
    Q_OBJECT
public:
    TRaportKosztyWielodniowyForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TRaportKosztyWielodniowyForm() override;

    const TRaportKosztyWielodniowe& Raport() const { return raport; }

protected:
    int IloscRekordow() const override { return static_cast<int>(raport.Dni.size()); }
    std::int32_t IdRekordu(int wiersz) const override;
    int WczytajDni(std::string& komunikat) override;
    const std::vector<std::string>& Wydruk() const override { return raport.Wydruk; }
    void OtworzDzien(int dataOD, int dataDO) override;

private:
    TRaportKosztyWielodniowe raport;
};

} // namespace kredana
