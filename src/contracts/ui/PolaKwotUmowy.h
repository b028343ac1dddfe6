#pragma once
#include "contracts/NowaUmowaReguly.h"

class QCheckBox;
class QLabel;
class QWidget;

namespace kredana {

class TEditKwoty;
class TEditOprocentowania;

// The figures of a new contract as the calculator and the new contract
// window both show them: the return date, the amount, the daily rate on its
// panel, "[F1] Kwota zwrotu wpisana ręcznie" with the total on its own
// panel, and the PCC with its caption.
struct TPolaKwotUmowy {
    QWidget* DataZwrotu = nullptr;
    TEditKwoty* Kwota = nullptr;
    TEditOprocentowania* Oprocentowanie = nullptr;
    QWidget* PanelOprocentowania = nullptr;
    QCheckBox* RecznaKwotaZwrotu = nullptr;
    TEditKwoty* KwotaDoZwrotu = nullptr;
    QWidget* PanelKwotyDoZwrotu = nullptr;
    QLabel* PCC = nullptr;
    QLabel* PCCTytul = nullptr;
};

// The recompute's input as the fields read; the days, the type and the
// interest table's switch are the window's.
TDanePrzeliczenia DanePrzeliczenia(const TPolaKwotUmowy& pola, int G, int R, TTypUmowy typ,
                                   bool zaawansowane);

// Shows a recompute: the rate and the total unless the cashier is typing
// them, the PCC in red when due. The fee each window shows in its own place.
void PokazPrzeliczenie(const TPolaKwotUmowy& pola, const TWynikPrzeliczenia& w);

// The check box switched: bold while checked; the total's panel open (with
// the right to change the rate) and the rate's panel shut, or the reverse.
void PrzelaczRecznaKwote(const TPolaKwotUmowy& pola, bool prawoStawki);

// A refused save: the warning, then the focus on the field at fault.
void PokazOdmowe(QWidget* okno, const TPolaKwotUmowy& pola, const TSprawdzenieUmowy& s);

} // namespace kredana
