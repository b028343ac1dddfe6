#pragma once
#include "reports/RaportKoszty.h"
#include "reports/ui/OknoRaportuZUmowa.h"

namespace platforma {
class TSiatka;
}

namespace kredana {

// The daily costs report: the contracts whose costs day lies in the period,
// with the selected contract beside the list and its totals by type.
class TRaportKosztyForm : public TOknoRaportuZUmowa {
    Q_OBJECT
public:
    TRaportKosztyForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TRaportKosztyForm() override;

    // One day, or (from the multi-day window's "Razem") the whole range.
    void UstawOkres(int dataOD, int dataDO);
    // The multi-day window this one was opened from: after a change made
    // here it is reloaded first, and this one only when that succeeded.
    using TOknoRaportuZUmowa::UstawWielodniowy;

    const TRaportKoszty& Raport() const { return raport; }

    // The totals by type: Kupno-Odkup, Przechowanie and all.
    platforma::TSiatka* DrawGridSuma = nullptr;

protected:
    int IloscRekordow() const override;
    std::int32_t IdRekordu(int wiersz) const override;
    const TUmowa& UmowaWiersza(int wiersz) const override;
    int WczytajWiersze(std::string& komunikat) override;
    void PokazWiersze() override;
    void WydrukRaportu() override;

private:
    void UtworzKontrolki();

    int dataOD = 0;
    int dataDO = 0;
    TRaportKoszty raport;
    // The load's print-out, made when F3 first asks for it (WydrukRaportuKosztow).
    std::vector<std::string> wydruk;
    // The contract of the row last shown, its texts made (UmowaWiersza);
    // each load starts without one.
    // The one row of the totals grid.
    std::vector<const TRaportKoszty*> sumy{&raport};
};

} // namespace kredana
