#pragma once
#include "reports/RaportOdkup.h"
#include "reports/ui/OknoRaportu.h"

#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace kredana {

class TSiatkaRaportu;

// The buy-back report: every redemption of a buy-back contract of the day or
// the period, with its margin, the VAT of a positive margin and the totals.
class TRaportOdkupForm : public TOknoRaportu {
    Q_OBJECT
public:
    explicit TRaportOdkupForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TRaportOdkupForm() override;

    // Called by the opener before the window is shown; a last day before the
    // first is ignored (the window then reports today, without a title).
    void UstawOkres(int dataOD, int dataDO);

    // One grid row: the record and its description cut to the column.
    // A row of the grid: the loaded report's row (the report keeps its rows
    // for the print-out) and its description cut to the column.
    struct TWiersz {
        const TRaportOdkup* Dane;
        QString OpisSiatka;
    };

protected:
    int IloscRekordow() const override { return static_cast<int>(wiersze.size()); }
    std::int32_t IdRekordu(int wiersz) const override;
    int WczytajRekordy(std::string& komunikat) override;
    void PokazRekordy() override;

private:
    void PokazUmowe();
    void WydrukPotwierdzenia();
    void Podsumowanie();

    int dataOD;
    int dataDO;
    TDaneRaportuOdkup raport;
    std::vector<TWiersz> wiersze;

    QLabel* labelRaportInfo;
    QWidget* panelRaport;
    TSiatkaRaportu* siatka;
    QPushButton* pokazUmowe;
    QPushButton* wydrukPotwierdzenia;
};

} // namespace kredana
