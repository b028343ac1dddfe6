#pragma once
#include "reports/RaportSprzedazVATMarza.h"
#include "reports/ui/OknoRaportu.h"

#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace kredana {

class TSiatkaRaportu;

// The margin-sales report: every whole or partial margin sale of the day or
// the period with its purchase value, price, signed margins, the VAT in a
// positive margin and its receipt or invoice, under the totals. From a row:
// the sale's own window (Enter), the contract card (F1), the contract
// service (F5), the confirmation (CTRL+F3) and the sale's invoice (CTRL+F),
// each reloading onto the same sale after a change. It writes nothing.
class TRaportSprzedazVATMarzaForm : public TOknoRaportu {
    Q_OBJECT
public:
    TRaportSprzedazVATMarzaForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TRaportSprzedazVATMarzaForm() override;

    // Called by the opener before the window is shown; a last day before the
    // first is ignored (the window then reports today, without a title).
    void UstawOkres(int dataOD, int dataDO);

    // One grid row: the record, its description and document cut to their
    // columns.
    // The row points into the loaded report: a load clears the rows first.
    struct TWiersz {
        const TRaportOdkup* Dane;
        QString OpisSiatka;
        QString ParagonFakturaSiatka;
    };

    const std::vector<std::string>& Wydruk() { return WydrukRaportuSprzedazVATMarza(raport); }

protected:
    int IloscRekordow() const override { return static_cast<int>(wiersze.size()); }
    std::int32_t IdRekordu(int wiersz) const override;
    int WczytajRekordy(std::string& komunikat) override;
    void PokazRekordy() override;
    void AkcjaWiersza() override;

private:
    // The selected row's record when a row operation may run, else nullptr.
    const TRaportOdkup* WybranaSprzedaz() const;
    // Reloads onto the sale that was selected, with the grid's top row.
    void Przeladuj(std::int32_t ID_Zdarzenia);

    void PokazZaznaczoneZdarzenie();
    void PokazUmowe();
    void Obsluga();
    void Podsumowanie();
    void WydrukPotwierdzenia();
    void Faktura();

    int dataOD;
    int dataDO;
    TDaneRaportuSprzedazyVATMarza raport;
    std::vector<TWiersz> wiersze;

    QLabel* labelRaportInfo;
    QWidget* panelRaport;
    TSiatkaRaportu* siatka;
};

} // namespace kredana
