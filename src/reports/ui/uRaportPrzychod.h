#pragma once
#include "reports/RaportPrzychod.h"
#include "reports/ui/OknoRaportu.h"

#include <QPointer>

namespace kredana {

struct TUslugiObslugiUmowy;

// The daily income report: the income events of the period with their
// contract beside the list, the sums by kind and the fiscal report key.
class TRaportPrzychodForm : public TOknoRaportu {
    Q_OBJECT
public:
    // uslugi: the operations the contract service reaches (the main window's).
    TRaportPrzychodForm(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi, QWidget* rodzic = nullptr);
    ~TRaportPrzychodForm() override;

    // One day, or (from the multi-day window's "Razem") the whole range.
    void UstawOkres(int dataOD, int dataDO);
    // The multi-day window this one was opened from: after a change made
    // here it is reloaded first, and this one only when that succeeded.
    void UstawWielodniowy(TOknoRaportu* wielodniowy);

    const TRaportPrzychody& Raport() const { return raport; }

protected:
    int IloscRekordow() const override;
    std::int32_t IdRekordu(int wiersz) const override;
    int WczytajRekordy(std::string& komunikat) override;

private:
    TUslugiObslugiUmowy& uslugi;
    int dataOD = 0;
    int dataDO = 0;
    QPointer<TOknoRaportu> wielodniowy;
    TRaportPrzychody raport;
};

} // namespace kredana
