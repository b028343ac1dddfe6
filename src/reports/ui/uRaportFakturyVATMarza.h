#pragma once
#include "core/Uprawnienia.h"
#include "reports/RaportFakturyVATMarza.h"
#include "reports/ui/OknoRaportu.h"

#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace kredana {

class TSiatkaRaportu;

// The VAT-margin invoices of a day or a period with their line counts,
// amounts and buyers, and the totals. From a row the cashier opens the
// invoice, prints it, or deletes it when it is the last one issued.
class TRaportFakturyVATMarzaForm : public TOknoRaportu {
    Q_OBJECT
public:
    explicit TRaportFakturyVATMarzaForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TRaportFakturyVATMarzaForm() override;

    // Called by the opener before the window is shown.
    void UstawOkres(int dataOD, int dataDO);

    // One grid row: the invoice, kept in the loaded report, and its buyer cut
    // to the column.
    struct TWiersz {
        const TFakturaRaportu* Dane;
        QString NabywcaSiatka;
    };

protected:
    int IloscRekordow() const override { return static_cast<int>(wiersze.size()); }
    std::int32_t IdRekordu(int wiersz) const override;
    int WczytajRekordy(std::string& komunikat) override;
    void PokazRekordy() override;

private:
    // The selected row when the grid has the focus and its panel is enabled.
    const TFaktura* WybranaFaktura() const;
    void PokazFakture();
    void WydrukFaktury();
    void UsunFakture();

    int dataOD = -1;
    int dataDO = -1;
    // The rows point into the report: a load clears them before the report.
    TRaportFakturyVATMarza raport;
    std::vector<TWiersz> wiersze;
    TUprawnienia prawa; // the cashier's, read at every load

    QLabel* labelRaportInfo;
    QWidget* panelFaktury;
    TSiatkaRaportu* siatka;
};

} // namespace kredana
