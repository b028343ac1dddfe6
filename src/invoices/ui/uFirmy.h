#pragma once
#include "invoices/Firmy.h"
#include "platform/Forma.h"

#include <QString>

#include <cstdint>
#include <vector>

class QPushButton;
class QWidget;

namespace platforma {
class TSiatka;
}

namespace kredana {

class TBaza;

// The buyer register: lists the firms by name, adds, changes and deletes them
// (TFirmaForm), finds one (TZnajdzFirmeForm, F3 the next) and hands the chosen
// one back. The invoice window sets ID_Firmy to its buyer before showing it;
// afterwards Wybrano with ID_Firmy is the choice. Closed without a choice,
// the register hands nothing back: the invoice keeps its buyer, even one
// deleted here, since an invoice keeps its own copy of the buyer's data.
class TFirmyForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TFirmyForm(TBaza& baza, QWidget* rodzic = nullptr);

    std::int32_t ID_Firmy = 0;
    bool Wybrano = false;

    std::vector<TFirma> ListaFirm;
    QString TekstSzukania;
    bool Znaleziono = false;
    std::int32_t ZaznaczonaFirma = 0;
    int GornyWiersz = -1;

    QWidget* PanelFirmy = nullptr;
    platforma::TSiatka* DrawGridFirmy = nullptr;
    QPushButton* SpeedButtonWybierz = nullptr;
    QPushButton* SpeedButtonDodaj = nullptr;
    QPushButton* SpeedButtonZmien = nullptr;
    QPushButton* SpeedButtonUsun = nullptr;
    QPushButton* SpeedButtonZnajdz = nullptr;
    QPushButton* SpeedButtonPowrot = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void SpeedButtonWybierzClick();
    void SpeedButtonDodajClick();
    void SpeedButtonZmienClick();
    void SpeedButtonUsunClick();
    void SpeedButtonZnajdzClick();
    void ActionF3Execute();
    void SpeedButtonPowrotClick();
    // The selected firm's row while the grid may act on it; -1 otherwise.
    int WierszDoDzialania() const;
    // Opens the editor; true after a save, with its key and name key.
    bool OtworzEdytor(std::int32_t id, std::int32_t& zapisany, std::string& nazwa00);
    void UstawPrzyciski(bool sa);

    TBaza& baza;
    bool edytorOtwarty = false;
    bool szukanieOtwarte = false;
};

} // namespace kredana
