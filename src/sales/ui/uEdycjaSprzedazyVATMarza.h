#pragma once
#include "platform/Forma.h"
#include "sales/WidokSprzedazy.h"

#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kredana {

struct TKontekstProgramu;

// A stored VAT-margin sale shown with its margin at the event's own rate;
// only its item description can be changed (F2, or F3 with the sale
// confirmation printed). The caller sets ID_Zdarzenia and reads Zapisano.
class TEdycjaSprzedazVATMarzaForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TEdycjaSprzedazVATMarzaForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    std::int32_t ID_Zdarzenia = 0;
    bool Zapisano = false;
    // The sale confirmation (one copy, no question).
    std::function<void(QWidget* okno, std::int32_t ID_Zdarzenia)> WydrukZdarzenia;

    // True when the description was saved.
    bool Zapisz(bool wydruk);

    QLabel* LabelNrUmowy = nullptr;
    std::array<QLineEdit*, 4> EditOpis{};
    QLabel* LabelData = nullptr;
    QLabel* LabelKwotaNabycia = nullptr;
    QLabel* LabelKwotaSprzedazy = nullptr;
    QLabel* LabelMarzaBrutto = nullptr;
    QLabel* LabelVAT = nullptr;
    QLabel* LabelMarzaNetto = nullptr;
    QPushButton* SpeedButtonZapisWydruk = nullptr;
    QPushButton* SpeedButtonZapis = nullptr;
    QPushButton* SpeedButtonPowrot = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    std::string Opis() const;
    void Zakonczenie(const std::string& komunikat);

    TKontekstProgramu& kontekst;
    bool wczytana = false;
};

} // namespace kredana
