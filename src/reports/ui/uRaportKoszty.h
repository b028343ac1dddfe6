#pragma once
#include "reports/RaportKoszty.h"
#include "reports/ui/OknoRaportu.h"

#include <QPointer>

namespace kredana {

struct TUslugiObslugiUmowy;

// The daily costs report: the contracts whose costs day lies in the period,
// with the selected contract beside the list and its totals by type.
class TRaportKosztyForm : public TOknoRaportu {
    Q_OBJECT
public:
    // uslugi: the operations the contract service reaches (the main window's).
    TRaportKosztyForm(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi, QWidget* rodzic = nullptr);
    ~TRaportKosztyForm() override;

    // One day, or (from the multi-day window's "Razem") the whole range.
    void UstawOkres(int dataOD, int dataDO);
    // The multi-day window this one was opened from: after a change made
    // here it is reloaded first, and this one only when that succeeded.
    void UstawWielodniowy(TOknoRaportu* wielodniowy);

    const TRaportKoszty& Raport() const { return raport; }

protected:
    int IloscRekordow() const override;
    std::int32_t IdRekordu(int wiersz) const override;
    int WczytajRekordy(std::string& komunikat) override;

private:
    TUslugiObslugiUmowy& uslugi;
    int dataOD = 0;
    int dataDO = 0;
    QPointer<TOknoRaportu> wielodniowy;
    TRaportKoszty raport;
};

} // namespace kredana
