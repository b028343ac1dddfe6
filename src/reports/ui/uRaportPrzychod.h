#pragma once
#include "reports/RaportPrzychod.h"
#include "reports/ui/OknoRaportuZUmowa.h"

class QPushButton;

namespace kredana {

class TSiatkaSumRodzajow;

// The daily income report: the income events of the period with their
// contract beside the list, the sums by kind, the order switch and the
// fiscal printer's report key.
class TRaportPrzychodForm : public TOknoRaportuZUmowa {
    Q_OBJECT
public:
    TRaportPrzychodForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TRaportPrzychodForm() override;

    // One day, or (from the multi-day window's "Razem") the whole range.
    void UstawOkres(int dataOD, int dataDO);
    // The multi-day window this one was opened from: after a change made
    // here it is reloaded first, and this one only when that succeeded.
    using TOknoRaportuZUmowa::UstawWielodniowy;

    const TRaportPrzychody& Raport() const { return raport; }

    // The five kinds, the black bar and RAZEM.
    TSiatkaSumRodzajow* DrawGridSuma = nullptr;
    // "[F9] Raport dobowy" or "[F9] Raport okresowy".
    QPushButton* SpeedButtonRaportFiskalny = nullptr;
    // "[F8] Pokaż wg umów" or "[F8] Pokaż wg dat".
    QPushButton* SpeedButtonSortowanie = nullptr;

protected:
    int IloscRekordow() const override;
    std::int32_t IdRekordu(int wiersz) const override;
    const TUmowa& UmowaWiersza(int wiersz) const override;
    std::int32_t ZdarzenieWiersza(int wiersz) const override;
    int WczytajWiersze(std::string& komunikat) override;
    void PokazWiersze() override;
    void WydrukRaportu() override;

private:
    void UtworzKontrolki();
    void UtworzSiatkeSum();
    void ZmienKolejnosc();
    void RaportFiskalny();

    int dataOD = 0;
    int dataDO = 0;
    bool sortowanieWgDat = true;
    // The fiscal key's state is decided once, before the first load.
    bool pierwszeWczytanie = true;
    TRaportPrzychody raport;
    // The load's print-out, made when F3 first asks for it (WydrukRaportuPrzychod).
    std::vector<std::string> wydruk;
    // The contract of the row last shown, its texts made (UmowaWiersza);
    // each load starts without one.
};

} // namespace kredana
