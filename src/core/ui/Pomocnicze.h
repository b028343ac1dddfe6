#pragma once
#include "core/UstawieniaLokalne.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class QEventLoop;
class QWidget;

namespace kredana {

// Lets every event of the program run for the given time (the fiscal printer
// routines wait for the printer's reply this way, 50 ms a step). Returns at
// once when the program is ending or the application is quitting.
void CzekajNaKomunikaty(int milisekundy);

// A wait of CzekajNaKomunikaty that a handler running during it can end at
// once (the fiscal printer's reply is complete: no need to sit out the step).
// Ended while no wait runs, the next wait returns at once instead.
class TKrokCzekania {
public:
    void Czekaj(int milisekundy);
    void Przerwij();

private:
    QEventLoop* petla_ = nullptr;
    bool przerwany_ = false;
};

// Asks for a repaint of a grid after its data changed.
void OdswiezSiatke(QWidget* siatka);

// True when the device (a printer port, a serial port) exists and can be opened
// for reading and writing; it is closed again at once.
bool CzyPortDostepny(const QString& urzadzenie);

// The device written to for a dot-matrix printer on the parallel port.
inline const QString kDomyslnyPortLPT = QStringLiteral("/dev/lp0");

// Whether the system lists at least one printer.
bool CzySaDrukarkiWSystemie();

// Run before every print: false means "do not print" (with a warning when the
// printer the workstation is set up for is missing).
bool SprawdzDrukarke(QWidget* okno, const TUstawieniaLokalne& ustawienia,
                     const std::function<bool()>& czySaDrukarki = CzySaDrukarkiWSystemie,
                     const QString& urzadzenieLPT = kDomyslnyPortLPT);

inline constexpr const char* kKomunikatBrakDrukarki =
    "Nie można drukować ponieważ program nie wykrył żadnej drukarki w systemie.";
inline constexpr const char* kKomunikatBrakPortuLPT = "Nie można drukować ponieważ port LPT1 nie istnieje.";

// Places a control at the given position (0 first) of its parent's Tab chain,
// among the siblings that Tab reaches: those not placed this way keep their
// order of creation around the placed ones. A panel or group box takes its
// focusable controls along, in their own order.
void UstawKolejnoscTab(QWidget* kontrolka, int kolejnosc);
// The same for several controls at once, each parent's chain made once.
void UstawKolejnoscTab(std::initializer_list<std::pair<QWidget*, int>> kolejnosc);

} // namespace kredana
