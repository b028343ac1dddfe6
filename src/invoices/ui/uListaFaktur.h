#pragma once
#include "invoices/ListaFaktur.h"
#include "platform/Forma.h"

#include <cstdint>
#include <vector>

class QPushButton;
class QWidget;

namespace platforma {
class TSiatka;
}

namespace kredana {

class TBaza;

// The stored VAT-margin invoices in order of issue, to attach a sale to.
// In: ID_Faktury to preselect (0 none) and PierwszyWiersz, the top row to
// restore (-1 none). Out: Wybrano, the chosen ID_Faktury and the top row.
class TListaFakturForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TListaFakturForm(TBaza& baza, QWidget* rodzic = nullptr);

    bool Wybrano = false;
    std::int32_t ID_Faktury = 0;
    std::int32_t PierwszyWiersz = -1;

    const std::vector<TFaktura>& Lista() const { return lista; }

    QWidget* PanelFaktury = nullptr;
    platforma::TSiatka* DrawGridFaktury = nullptr;
    QPushButton* SpeedButtonWybierz = nullptr;
    QPushButton* SpeedButtonPowrot = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void SpeedButtonWybierzClick();
    void UstawDostepnosc(bool jest);

    TBaza& baza;
    std::vector<TFaktura> lista;
    // A double click chooses at the release that ends it.
    bool podwojneKlikniecie = false;
};

} // namespace kredana
