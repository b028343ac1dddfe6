#pragma once
#include "reports/RaportPrzychodWielodniowy.h"
#include "reports/ui/OknoRaportuWielodniowego.h"

class QPushButton;

namespace kredana {

class TSiatkaSumRodzajow;

// The income over a range of days: per day the purchase, the amount
// collected and the margins of the day's redemptions, extensions and margin
// sales, with the "Razem" row first and the sums by kind below; a row opens
// the daily income window for its day, "Razem" for the whole range. F9 sends
// the fiscal printer's periodic report of the range.
class TRaportPrzychodWielodniowyForm : public TOknoRaportuWielodniowego {
    Q_OBJECT
public:
    TRaportPrzychodWielodniowyForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TRaportPrzychodWielodniowyForm() override;

    const TRaportPrzychodyWielodniowe& Raport() const { return raport; }

protected:
    int IloscRekordow() const override { return static_cast<int>(raport.Dni.size()); }
    std::int32_t IdRekordu(int wiersz) const override;
    int WczytajDni(std::string& komunikat) override;
    const std::vector<std::string>& Wydruk() const override { return raport.Wydruk; }
    void OtworzDzien(int dataOD, int dataDO) override;
    void PoUstawieniuOkresu() override;
    void PokazRekordy() override;

private:
    void RaportOkresowy();

    TRaportPrzychodyWielodniowe raport;
    TSiatkaSumRodzajow* siatkaSum;
    QPushButton* raportOkresowy;
};

} // namespace kredana
