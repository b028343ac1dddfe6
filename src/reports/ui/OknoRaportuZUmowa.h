#pragma once
#include "core/Umowa.h"
#include "platform/Siatka.h"
#include "reports/ui/OknoRaportu.h"
#include "reports/ui/SiatkaRaportu.h"

#include <QPixmap>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace kredana {

class TZapytanie;

class TPanelUmowy;

// What a window built on TOknoRaportuZUmowa has of the contract panel. The
// defaults are the full set: every contract button, rows that are contracts,
// the detail grid at 110 and 136 pixels.
struct TUkladOknaZUmowa {
    // The contract buttons of "  Opcje  ", each with its key; a window
    // without one has neither the button nor the key.
    bool HistoriaUmowy = true; // "[ENTER] Historia umowy": Enter and the double click
    bool ObslugaUmowy = true;  // "[F5] Obsługa umowy"
    bool PodobnaUmowa = true;  // "[F4] Podobna umowa"
    bool WydrukUmowy = true;   // "[CTRL + F3] Wydruk umowy"
    // Enter moves and saves in the comment editor; without it Enter does
    // nothing anywhere in the window and the comment is saved with F2 only.
    bool EnterKomentarza = true;

    // The rows are events holding their contract (UmowaWiersza), found again
    // after a reload by their own key (IdRekordu): the contract the service
    // writes for the rest of a fee is then not selected, the row's
    // neighbour is.
    bool KluczeZdarzen = false;
    // The detail grid's caption and value columns.
    int SzerokoscEtykiet = 110;
    int SzerokoscWartosci = 136;

    // The list grid: its panel's height (the window's own totals go between
    // it and "  Opcje  ") and its title row's height.
    int WysokoscListy = 342;
    int WysokoscTytulow = 21;
};

// The base of a report window that lists contracts, or events of
// contracts, with the selected row's contract beside the list: its status,
// details, description and comment editor, the "Lp: n" status panel, the
// warning mark of a row whose contract has a comment or a note, and the
// contract buttons (history, service, similar contract, contract print)
// that reload the list keeping its selection. "[F3] Wydruk raportu" is the
// window's print-out. While the comment is edited the list, the contract
// buttons, the print-out and the buttons the window adds with
// BlokujPrzyEdycji are locked; Enter then belongs to the editor and ESC
// cancels it.
//
// After a change by the history, the service or a similar contract, a
// window opened from a multi-day window (UstawWielodniowy) has that one
// reloaded first and reloads itself only when that succeeded; a saved
// comment reloads this window alone.
class TOknoRaportuZUmowa : public TOknoRaportu {
    Q_OBJECT
public:
    TOknoRaportuZUmowa(TKontekstProgramu& kontekst, const char* klasa, const TUkladOknaZUmowa& uklad,
                       QWidget* rodzic = nullptr);
    ~TOknoRaportuZUmowa() override;

    // The multi-day window this one was opened from.
    void UstawWielodniowy(TOknoRaportu* okno) { wielodniowy = okno; }

    // Shows the contract of list index indeks (-1: the grid's current row)
    // beside the list; nothing while the editor is open.
    void PokazZaznaczonaUmowe(int indeks);

    TSiatkaRaportu* DrawGridUmowy = nullptr;
    QWidget* PanelUmowy = nullptr;
    TPanelUmowy* PanelDanych = nullptr;
    QGroupBox* GroupBoxOpcje = nullptr;
    QPushButton* SpeedButtonWydrukRaportu = nullptr;
    // nullptr where the window has no such button.
    QPushButton* SpeedButtonWydrukUmowy = nullptr;
    QPushButton* SpeedButtonHistoriaUmowy = nullptr;
    QPushButton* SpeedButtonObslugaUmowy = nullptr;
    QPushButton* SpeedButtonPodobnaUmowa = nullptr;
    QLabel* PanelLp = nullptr;
    QLabel* PanelIlosc = nullptr; // the window's count text

protected:
    // --- what the window gives ---
    // The contract of row wiersz (the row itself, or the contract of its
    // event); IdRekordu is the row's reload key.
    virtual const TUmowa& UmowaWiersza(int wiersz) const = 0;
    // For a list that holds only what it shows: the contract of row wiersz
    // read whole by czytaj, in a read of its own, when the row is first
    // shown, and kept while that row stays shown. A failed read ends the
    // window as a failed load does.
    const TUmowa& UmowaCzytanaDlaWiersza(int wiersz, const std::function<TUmowa(TZapytanie&)>& czytaj) const;
    // Forgets the contract read for the panel: a load has replaced the rows.
    void ZapomnijUmoweWiersza() const { wierszCzytanejUmowy = -1; }
    // The event the history selects when opened on row wiersz; 0: none.
    virtual std::int32_t ZdarzenieWiersza(int wiersz) const;
    // Reads the rows (see WczytajRekordy).
    virtual int WczytajWiersze(std::string& komunikat) = 0;
    // Shows what was read: texts cut, sums, the count panel.
    virtual void PokazWiersze() {}
    // "[F3] Wydruk raportu".
    virtual void WydrukRaportu() = 0;
    // A change of contract ID_Umowy was made here: 1 changed (a comment,
    // the service), 2 changed with its events (history, service), 3 a
    // similar contract was written from it. Before the reload.
    virtual void ZmianaUmowy(std::int32_t ID_Umowy, int kod);

    // --- wiring, from the window's constructor ---
    // The list's columns over the window's rows, the row following the panel.
    template <typename T, typename L>
    void UstawKolumnyListy(std::vector<platforma::TKolumna<T>> kolumny, const L& wiersze) {
        DrawGridUmowy->UstawKolumny<T>(std::move(kolumny), wiersze);
        PodlaczListe();
    }
    // The warning mark of the list's first column.
    QPixmap Ostrzezenie(const TUmowa& umowa) const;
    QPixmap Ostrzezenie(bool oznaczona) const;
    // A button of "  Opcje  " at position pozycja (-1: last).
    QPushButton* DodajPrzyciskOpcji(const QString& napis, int pozycja = -1);
    // A button locked while the comment is edited; zWierszami: enabled
    // afterwards only when the list has rows.
    void BlokujPrzyEdycji(QPushButton* przycisk, bool zWierszami);

    // Whether the last reload was given a row to select (taken once).
    bool PrzejmijWyborZadany();

    int WczytajRekordy(std::string& komunikat) final;
    void PokazRekordy() final;
    void Powrot() override;

private:
    void PodlaczListe();
    void EdycjaKomentarza(bool otwarta);
    const TUmowa* WybranaUmowa() const;
    // The selected row, the top row and, with more than two rows, the
    // neighbour, as the next load's selection.
    void ZapamietajPoZmianie();
    // The multi-day window first, then this one when that one loaded.
    void PrzeladujPoZmianie();
    void PrzeladujKomentarz();

    void Historia();
    void Obsluga();
    void Podobna();
    void WydrukJednejUmowy();

    TUkladOknaZUmowa uklad;
    QHBoxLayout* ukladOpcji = nullptr;
    std::vector<std::pair<QPointer<QPushButton>, bool>> blokowane;
    QPointer<TOknoRaportu> wielodniowy;
    bool wyborZadany = false;
    QPixmap ostrzezenie;
    mutable TUmowa czytanaUmowa;
    mutable int wierszCzytanejUmowy = -1;
};

} // namespace kredana
