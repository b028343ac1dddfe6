#pragma once
#include "contracts/ZmianaOprocentowania.h"
#include "platform/Forma.h"
#include "platform/KolejnoscPol.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace kredana {

class TEditOprocentowania;
class TEditWartosci;
struct TUmowa;

// The dialog in which the cashier replaces, for the one event being entered,
// the contract's daily rate and its after-term rate. While the after-term
// field has not been typed in and had no rate of its own, it follows the rate
// as it is typed.
class TZmianaOprocentowaniaForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TZmianaOprocentowaniaForm(QWidget* rodzic = nullptr);

    // In: the rates to show (-1: empty); out, once Zatwierdzono: the accepted
    // rates (-1: none).
    TOprocentowanieOperacji Oprocentowanie;
    bool Zatwierdzono = false;

    QGroupBox* GroupBoxZmianaOprocentowania = nullptr;
    QLabel* LabelUwaga = nullptr;
    TEditOprocentowania* EditOprocentowanieZa1Dzien = nullptr;
    TEditOprocentowania* EditOprocentowanieZa1DzienPoTerminie = nullptr;
    QPushButton* SpeedButtonZatwierdz = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void ZmianaOprocentowania();
    void Zatwierdz();

    platforma::TKolejnoscPol kolejnosc;
    bool powiazanie = true; // the after-term field follows the rate
};

// How an event window offers its "[F1] Oprocentowanie": call this from the
// button. nadpisane is the window's own override (both -1 until one is
// accepted); umowa gives the rates shown when there is none. Returns true
// when the cashier accepted: nadpisane then holds the new override, both -1
// when the fields were emptied (the override is dropped), and the window
// recomputes its period's fee with StawkiOkresu(umowa, ..., nadpisane).
// Returns false, nadpisane unchanged, when the cashier left with ESC or a
// rate override is already open. When panelZdarzen is enabled and
// siatkaZdarzen has the focus, the panel is disabled while the dialog is open
// and the grid takes the focus back afterwards.
bool ZmienOprocentowanieOperacji(QWidget* rodzic, const TUmowa& umowa, TOprocentowanieOperacji& nadpisane,
                                 QWidget* panelZdarzen = nullptr, QWidget* siatkaZdarzen = nullptr);

} // namespace kredana
