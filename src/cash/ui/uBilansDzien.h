#pragma once
#include "cash/BilansDzien.h"
#include "platform/Forma.h"

#include <functional>

class QGroupBox;
class QPushButton;
class QWidget;

namespace kredana {

struct TKontekstProgramu;
class TSiatkaBilansu;

// The cash events of one day with their income, outgo and card-paid amounts
// and the day's totals; from a row the contract card or a reprint of the
// event's document.
class TBilansDzienForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TBilansDzienForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    void UstawDzien(int dzien);
    int Dzien() const { return dzien; }
    const TDaneBilansuDzien& Dane() const { return dane; }
    TSiatkaBilansu* Siatka() const { return siatka; }

protected:
    void Wczytaj() override;

private:
    void PokazSumy();
    void WydrukPotwierdzenia();
    void PokazKarteUmowy(int wiersz);

    TKontekstProgramu& kontekst;
    int dzien;
    TDaneBilansuDzien dane;
    // What the grid shows of the rows: the texts fitted to their columns.
    std::vector<QString> opisy;
    std::vector<QString> kasjerzy;
    bool kartaOtwarta = false;
    QGroupBox* grupa;
    QWidget* panel;
    TSiatkaBilansu* siatka;
    QPushButton* wydrukPotwierdzenia;
};

} // namespace kredana
