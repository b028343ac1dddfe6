#pragma once
#include "reports/RaportKsiegowosc.h"
#include "reports/ui/OknoRaportu.h"

class QLabel;

namespace platforma {
class TSiatka;
}

namespace kredana {

class TSiatkaSumRodzajow;

// The point's accounting summary of one day or a range of days: income by
// kind with its totals, the costs by contract type and the profit, shown in
// three fixed grids and printed with F3. It has no list and no row action.
class TRaportKsiegowoscForm : public TOknoRaportu {
    Q_OBJECT
public:
    explicit TRaportKsiegowoscForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TRaportKsiegowoscForm() override;

    // Called by the opener before the window is shown; a last day before the
    // first changes nothing.
    void UstawOkres(int dataOD, int dataDO);

    const TRaportKsiegowosc& Raport() const { return raport; }

protected:
    int IloscRekordow() const override { return 0; }
    std::int32_t IdRekordu(int) const override { return 0; }
    int WczytajRekordy(std::string& komunikat) override;
    void PokazRekordy() override;

private:
    int dataOD = -1;
    int dataDO = -1;
    TRaportKsiegowosc raport;

    QLabel* labelRaportInfo;
    TSiatkaSumRodzajow* siatkaPrzychodu;
    platforma::TSiatka* siatkaKosztow;
    platforma::TSiatka* siatkaDochodu;
};

} // namespace kredana
