#pragma once
#include "reports/RaportUmow.h"
#include "reports/ui/OknoRaportu.h"

#include <QPixmap>

#include <cstdint>
#include <string>

class QLabel;
class QPushButton;

namespace kredana {

struct TUslugiObslugiUmowy;
class TPanelUmowy;
class TSiatkaRaportu;
class TSiatkaSumRodzajow;

// The contract list: the contracts concluded in a period, one client's
// contracts, or the result of a contract search, with the selected
// contract's details and comment, the totals by item kind and the print-out.
// It tells its opener by KodZmiany what to show again.
class TRaportUmowyForm : public TOknoRaportu {
    Q_OBJECT
public:
    // uslugi: the operations the contract service reaches (the main window's).
    TRaportUmowyForm(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi, QWidget* rodzic = nullptr);
    ~TRaportUmowyForm() override;

    // One setter is called once, before the window is shown.
    void UstawZawarteUmowy(int dataOD, int dataDO);
    void UstawUmowyKlienta(std::int32_t ID_Klienta, TZakresUmowKlienta zakres);
    // The criteria are the search window's filter, copied here.
    void UstawSzukanieUmow(const TFiltr& filtr);

    // The opener's current contract: selected at the first load, and the
    // contract whose changes raise KodZmiany.
    std::int32_t UmowaPoczatkowa = 0;
    // 0 nothing, 1 the contract changed (keep its event), 2 changed (drop
    // the event selection), 3 a similar contract was written; only raised.
    std::int32_t KodZmiany() const { return kodZmiany; }

    const TRaportUmow& Raport() const { return raport; }
    // The last confirmed title of a printed search result.
    const std::string& TytulRaportu() const { return tytulRaportu; }

    TSiatkaRaportu* DrawGridUmowy = nullptr;
    TSiatkaSumRodzajow* DrawGridSuma = nullptr;
    QWidget* PanelUmowy = nullptr;
    TPanelUmowy* PanelDanych = nullptr;
    QPushButton* SpeedButtonWydrukRaportu = nullptr;
    QPushButton* SpeedButtonWydrukUmowy = nullptr;
    QPushButton* SpeedButtonHistoriaUmowy = nullptr;
    QPushButton* SpeedButtonObslugaUmowy = nullptr;
    QPushButton* SpeedButtonPodobnaUmowa = nullptr;
    QLabel* PanelLp = nullptr;
    QLabel* PanelIlosc = nullptr;

    // Shows the contract of list index indeks (-1: the grid's current row)
    // beside the list.
    void PokazZaznaczonaUmowe(int indeks);

protected:
    int IloscRekordow() const override;
    std::int32_t IdRekordu(int wiersz) const override;
    int WczytajRekordy(std::string& komunikat) override;
    void PokazRekordy() override;
    void Powrot() override;

private:
    void UtworzKontrolki();
    void DodajTytul(const char* slowa);
    void EdycjaKomentarza(bool otwarta);
    // Raises the change code to kod when the row is the opener's contract.
    void PodniesKod(std::int32_t ID_Umowy, std::int32_t kod);
    // The selection the next load restores, then the load.
    void Przeladuj(std::int32_t id, int gorny, std::int32_t zapasowy, int gornyZapasowy);
    void PrzeladujPoZmianie(std::int32_t kod);
    const TUmowa* WybranaUmowa() const;

    void Historia();
    void Obsluga();
    void Podobna();
    void WydrukJednejUmowy();
    void WydrukRaportu();

    TUslugiObslugiUmowy& uslugi;
    TParametryRaportuUmow parametry;
    TRaportUmow raport;
    std::int32_t kodZmiany = 0;
    std::string tytulRaportu;
    bool wyborZadany = false;
    QPixmap ostrzezenie;
};

} // namespace kredana
