#pragma once
#include "reports/RaportPCC.h"
#include "reports/ui/OknoRaportuZUmowa.h"
#include "reports/ui/WydrukDeklaracjiPCC3.h"

#include <string>
#include <vector>

namespace kredana {

// The PCC report: the Kupno-Odkup contracts liable to the tax granted in the
// period, with their tax and sums, the selected contract beside the list,
// and the PCC-3 declarations of one or every listed contract.
class TRaportPCCForm : public TOknoRaportuZUmowa {
    Q_OBJECT
public:
    TRaportPCCForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TRaportPCCForm() override;

    // One day (equal days) or a range; today until set.
    void UstawOkres(int dataOD, int dataDO);

    // The declarations of list index indeks, or of every contract with -1;
    // nothing while the comment is edited or without a database.
    void WydrukDeklaracjiPCC3(int indeks);
    // The form printer and the printer test the declarations use (the
    // program's own unless a test gives others).
    void UstawDrukarkePCC3(TDrukarkaPCC3 drukarka, std::function<bool()> czySaDrukarki);

    const TRaportPCC& Raport() const { return raport; }
    int DataWypelnienia = 0; // the fill date offered next

    QPushButton* SpeedButtonWydrukZaznaczonej = nullptr;
    QPushButton* SpeedButtonWydrukWszystkich = nullptr;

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
    TRaportPCC raport;
    // The load's print-out, made when F3 first asks for it (WydrukRaportuPCC).
    std::vector<std::string> wydruk;
    // The shown row's contract, read whole when the row is shown.
    TDrukarkaPCC3 drukarkaPCC3 = PrintPCC3;
    std::function<bool()> czySaDrukarki = CzySaDrukarkiWSystemie;
};

} // namespace kredana
