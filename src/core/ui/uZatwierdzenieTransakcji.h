#pragma once
#include "platform/Forma.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace kredana {

// The small box every operation that writes money or a printed document asks
// before it writes. Wynik() is 2 until the cashier confirms (cancelled, also
// by ESC or the close button), then 0, or 1 when the receipt box is shown and
// ticked. The two optional boxes are added by UstawOpcje before showing.
class TZatwierdzenieTransakcjiForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TZatwierdzenieTransakcjiForm(QWidget* rodzic = nullptr);

    // The receipt box "[F1]  Wydruk paragonu" is added when pokazParagon or
    // zaznaczParagon, ticked when zaznaczParagon; the card box
    // "[F7]  Płatność kartą" likewise. F1 and F7 toggle a box only when it is
    // there. With all four false the dialog shows only its two buttons.
    void UstawOpcje(bool pokazParagon, bool zaznaczParagon, bool pokazKarte, bool zaznaczKarte);

    // True only after a confirmation with the card box shown and ticked.
    bool PlatnoscKarta() const { return platnoscKarta; }
    bool WydrukParagonu() const { return Wynik() == 1; }

    QGroupBox* GroupBoxZatwierdzenie = nullptr;
    QPushButton* SpeedButtonZapis = nullptr;
    QPushButton* SpeedButtonAnuluj = nullptr;
    QCheckBox* MyCheckBoxParagon = nullptr;       // nullptr until UstawOpcje adds it
    QCheckBox* MyCheckBoxPlatnoscKarta = nullptr; // nullptr until UstawOpcje adds it

private:
    QCheckBox* DodajPole(const char* nazwa, const QString& tekst, int lewo, bool zaznaczone);
    void Powieksz();
    void Zatwierdz();

    bool platnoscKarta = false;
};

// The dialog's answers for its caller.
struct TZatwierdzenieTransakcji {
    int Wynik = 2; // 2 cancelled (or another confirmation already open), 0 confirmed, 1 with a receipt
    bool WydrukParagonu = false;
    bool PlatnoscKarta = false;
    bool Zatwierdzono() const { return Wynik < 2; }
};

// One call for every operation that writes money or a document: shows the
// confirmation modally over rodzic, set up with UstawOpcje's four switches,
// and returns its answers. Only one confirmation is open at a time: while one
// is, another call shows nothing and returns "cancelled".
TZatwierdzenieTransakcji ZatwierdzTransakcje(QWidget* rodzic, bool pokazParagon = false,
                                             bool zaznaczParagon = false, bool pokazKarte = false,
                                             bool zaznaczKarte = false);

// Whether a confirmation is open now (a caller that finds one does nothing).
bool CzyZatwierdzenieTransakcjiOtwarte();

} // namespace kredana
