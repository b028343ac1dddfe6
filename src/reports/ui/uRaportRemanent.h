#pragma once
#include "reports/RaportRemanent.h"
#include "reports/RaportRemanentWydruk.h"
#include "reports/ui/OknoRaportu.h"

#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;

namespace kredana {

class TSiatkaRaportu;
class TSiatkaSumRodzajow;

// The contracts in stock on one day with what of each was still held, the
// totals by item kind, and three print-outs composed when asked for: the
// list, the summary and both together, the list limited to a range of rows
// where the workstation asks for one.
class TRaportRemanentForm : public TOknoRaportu {
    Q_OBJECT
public:
    TRaportRemanentForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TRaportRemanentForm() override;

    // The day and the kind (a TRodzajRemanentu ordinal), before the window
    // is shown; an unknown kind is kept and changes no caption.
    void UstawRodzajRaportu(int dzien, int rodzaj);

    const TRemanent& Remanent() const { return remanent; }

    void SpeedButtonWydrukRaportuClick();
    void SpeedButtonWydrukPodsumowaniaClick();
    void SpeedButtonWydrukRaportuPodsumowaniaClick();

    QGroupBox* GroupBoxRaport = nullptr;
    QLabel* LabelTytul = nullptr;
    QWidget* PanelRaport = nullptr;
    TSiatkaRaportu* DrawGridRaport = nullptr;
    TSiatkaSumRodzajow* DrawGridSuma = nullptr;
    QPushButton* SpeedButtonWydrukRaportu = nullptr;
    QPushButton* SpeedButtonWydrukPodsumowania = nullptr;
    QPushButton* SpeedButtonWydrukRaportuPodsumowania = nullptr;
    QPushButton* SpeedButtonPokazUmowe = nullptr;
    QPushButton* SpeedButtonObslugaUmowy = nullptr;

protected:
    int IloscRekordow() const override;
    std::int32_t IdRekordu(int wiersz) const override;
    int WczytajRekordy(std::string& komunikat) override;
    void PokazRekordy() override;

private:
    void Drukuj(TWydrukRemanentu wydruk);
    // The range the list is printed for; false when the cashier left it.
    bool WybierzPrzedzial(TPrzedzialRemanentu& przedzial);
    void PokazUmowe();
    void ObslugaUmowy();

    int dzien;
    int rodzaj = static_cast<int>(TRodzajRemanentu::Nieznany);
    TRemanent remanent;
};

} // namespace kredana
