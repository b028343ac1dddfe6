#pragma once
#include "events/Oplaty.h"
#include "platform/Forma.h"

#include <cstdint>

class QLabel;
class QPushButton;

namespace platforma {
class TWyborDaty;
}

namespace kredana {

struct TKontekstProgramu;

// The fee view of one contract: what an event would charge on a day the
// cashier picks (today at first) and at the contract's term, each half with
// its own framed printout. Nothing is written.
class TOplatyForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TOplatyForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    std::int32_t ID_Umowy = 0; // set by the opener before showing

    const TPolowaOplat& Wybrany() const { return wybrany; }
    const TPolowaOplat& Termin() const { return termin; }

    platforma::TWyborDaty* DateTimePickerWybranyData = nullptr;
    QLabel* LabelWybranyIloscDni = nullptr;
    QLabel* LabelWybranyOplaty = nullptr;
    QLabel* LabelWybranyOprocentowanie = nullptr;
    QLabel* LabelWybranyKwotaDoZwrotu = nullptr;
    QPushButton* SpeedButtonWybranyWydruk = nullptr;
    QLabel* LabelTerminData = nullptr;
    QLabel* LabelTerminIloscDni = nullptr;
    QLabel* LabelTerminOplaty = nullptr;
    QLabel* LabelTerminOprocentowanie = nullptr;
    QLabel* LabelTerminKwotaDoZwrotu = nullptr;
    QPushButton* SpeedButtonTerminWydruk = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;

protected:
    void Wczytaj() override;

private:
    void Utworz();
    void PokazOplaty(bool naTermin);
    void Drukuj(bool naTermin);

    TKontekstProgramu& kontekst;
    TDaneOplat dane;
    bool liczenie = false; // set once the contract is loaded
    TPolowaOplat wybrany;
    TPolowaOplat termin;
};

// Opens the fee view of a contract modally over okno.
void PokazOplaty(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t ID_Umowy);

} // namespace kredana
