#pragma once
#include "cash/BilansWielodniowy.h"
#include "platform/Forma.h"

class QGroupBox;
class QWidget;

namespace kredana {

struct TKontekstProgramu;
class TSiatkaBilansu;

// One row per day of a range with the day's cash-book values and the range's
// totals; Enter on a day opens that day's view.
class TBilansWielodniowyForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TBilansWielodniowyForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    void UstawOkres(int od, int doDnia);
    const TDaneBilansuWielodniowego& Dane() const { return dane; }
    TSiatkaBilansu* Siatka() const { return siatka; }

protected:
    void Wczytaj() override;

private:
    void PokazSumy();
    void PokazDzien(int wiersz);

    TKontekstProgramu& kontekst;
    int od;
    int doDnia;
    TDaneBilansuWielodniowego dane;
    bool dzienOtwarty = false;
    QGroupBox* grupa;
    QWidget* panel;
    TSiatkaBilansu* siatka;
};

} // namespace kredana
