#pragma once
#include "platform/Forma.h"
#include "printing/SilnikWydruku.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

class QAbstractButton;
class QPushButton;

namespace platforma {
class TSiatka;
}

namespace kredana {

struct TKontekstProgramu;

// Where a reload puts the current row when neither the record to restore
// nor its fallback is found any more.
enum class TPrzywracanieWyboru {
    PierwszyWiersz,           // the first data row
    BiezacyWiersz,            // where it was, within the new row count
    PierwszyWierszPrzewiniety // the first row, then the current row scrolled to the last visible one
};

// The base of every report window: modal, given its parameters by a setter
// before it is shown, loaded once at its first activation and again after a
// child window reports a change, closed by ESC. It keeps the selection
// across reloads, runs the row action on Enter and on a double click, opens
// child windows one per class with the grid's panel disabled meanwhile, ends
// the program when a load fails, and prints the print-out.
class TOknoRaportu : public platforma::TForma {
    Q_OBJECT
public:
    TOknoRaportu(TKontekstProgramu& kontekst, const char* klasa, QWidget* rodzic = nullptr);
    ~TOknoRaportu() override;

    // The log tag's class name of this window ("TRaportOdkupForm").
    const std::string& Klasa() const { return klasa; }

    // The record and top row selected after the next load (0 and -1: none),
    // and the fallback tried when that record is gone.
    void UstawWyborDoPrzywrocenia(std::int32_t id, int gornyWiersz, std::int32_t idZapasowy = 0,
                                  int gornyZapasowy = -1);

    // The reload asked by a window this one opened (a daily window after a
    // change it made): the failure's message is shown over Owner, and with
    // FocusGrid false the focus stays where it is. True when the rows were
    // loaded; false without a database or when the program is ending, and
    // then the asking window does not reload itself.
    bool Wczytaj(QWidget* Owner, bool FocusGrid);

protected:
    // --- what a report gives the frame ---
    // Its rows: how many, and each one's identifier (ID_Umowy or ID_Zdarzenia).
    virtual int IloscRekordow() const = 0;
    virtual std::int32_t IdRekordu(int wiersz) const = 0;
    // Reads the rows, totals and print-out (through WczytajRaport): 0, -2 no
    // database, -1 failure with its message (the frame ends the program).
    virtual int WczytajRekordy(std::string& komunikat) = 0;
    // Shows what was read: texts cut to their columns, the model refreshed.
    virtual void PokazRekordy() {}
    // Enter on the grid and a double click on a data row: clicks the row
    // button when it is enabled.
    virtual void AkcjaWiersza();
    // The ESC button: closes (a window with an editor cancels it first).
    virtual void Powrot();

    // --- wiring, from the report's constructor ---
    void UstawSiatke(platforma::TSiatka* siatka, QWidget* panel);
    void UstawPrzyciskWiersza(QAbstractButton* przycisk);
    // Buttons enabled only while the load found rows (the row button is one).
    void DodajPrzyciskWiersza(QWidget* przycisk);
    void UstawPrzywracanie(TPrzywracanieWyboru tryb) { przywracanie = tryb; }
    // The "[ESC] Powrót" button (or the report's own caption) calling Powrot.
    QPushButton* UtworzPrzyciskPowrotu(QWidget* rodzic, const QString& napis);
    // A window of 1009 x 673 whose group ends above its buttons: the buttons,
    // of the widths given, in one row along the bottom, from the group's left
    // edge on, 8 pixels apart.
    void UlozPrzyciskiNaDole(std::initializer_list<std::pair<QPushButton*, int>> przyciski);

    // --- for the report's actions ---
    void Wczytaj() final;
    // Nothing is read: no database, or the frame ended the program.
    bool CzyBazaDostepna() const;
    // The records the next load is to select (the record, its fallback;
    // 0 for none).
    std::pair<std::int32_t, std::int32_t> RekordyDoPrzywrocenia() const {
        return {idDoPrzywrocenia, idZapasowy};
    }
    // The selected record's row, or -1 (an empty list, no row, an id of 0).
    int WybranyRekord() const;
    // Keeps the selected record and the top row for the next load; with a
    // fallback, also the record next to it (the previous one at the end) when
    // the list holds more than two.
    void ZapamietajWybor(bool zZapasowym = false);
    // Prints when there is a database, a print-out and a printer.
    void DrukujRaport(const std::vector<std::string>& wydruk, const TParametryWydruku& parametry);
    // The checks of DrukujRaport alone (the printer's warning shown), for a
    // window that asks something more before it prints; then it prints
    // through DrukujSprawdzony.
    bool MoznaDrukowacRaport(const std::vector<std::string>& wydruk);
    void DrukujSprawdzony(const std::vector<std::string>& wydruk, const TParametryWydruku& parametry);
    // Shows the failure's message (when it has one) and ends the program.
    void ZakonczPoBledzie(const std::string& komunikat);

    // A child window of class Okno, when none is open: utworz makes it,
    // it is shown modally (the grid's panel disabled meanwhile when
    // blokujPanel, the focus given back), then poZamknieciu reads it unless the
    // program is ending. False when one was open already.
    template <typename Okno, typename Utworz, typename PoZamknieciu>
    bool OtworzPotomne(Utworz&& utworz, PoZamknieciu&& poZamknieciu, bool blokujPanel = true) {
        std::unique_ptr<Okno> okno;
        int wynik = 0;
        return PokazPotomne(
            std::type_index(typeid(Okno)), blokujPanel,
            [&]() -> QDialog* {
                okno = utworz();
                return okno.get();
            },
            [&](int w) {
                wynik = w;
                poZamknieciu(*okno, wynik);
            });
    }

    TKontekstProgramu& kontekst;
    platforma::TSiatka* Siatka() const { return siatka; }

    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    bool PokazPotomne(std::type_index klasaOkna, bool blokujPanel, const std::function<QDialog*()>& utworz,
                      const std::function<void(int)>& poZamknieciu);
    void PrzywrocWybor(int poprzedni);
    bool ZnajdzIWybierz(std::int32_t id, int gorny);

    std::string klasa;
    platforma::TSiatka* siatka = nullptr;
    QPointer<QWidget> panel;
    QPointer<QAbstractButton> przyciskWiersza;
    std::vector<QPointer<QWidget>> przyciskiWiersza;
    TPrzywracanieWyboru przywracanie = TPrzywracanieWyboru::PierwszyWiersz;
    std::set<std::type_index> otwartePotomne;

    std::int32_t idDoPrzywrocenia = 0;
    int gornyDoPrzywrocenia = -1;
    std::int32_t idZapasowy = 0;
    int gornyZapasowy = -1;
    int stanKlikniecia = 0; // 0 none, 1 pressed, 2 double-clicked
    bool fokusSiatki = true;
    QPointer<QWidget> wlascicielKomunikatu;
    bool wczytano = false; // the last load read its rows
};

} // namespace kredana
