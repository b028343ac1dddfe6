#pragma once
#include "core/Uprawnienia.h"
#include "core/ZdarzeniaUmowy.h"
#include "platform/Forma.h"

namespace kredana {

class TBaza;
class TPanelUmowy;
enum class TPozycjaMenuZdarzen;
struct TDyrektywyPunktu;
struct TKontekstProgramu;

// The contract history: the events of one contract, opened by the contract
// list and the cost and income reports.
class THistoriaUmowyForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit THistoriaUmowyForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    std::int32_t ID_Umowy = 0;
    std::int32_t ZdarzenieDoZaznaczenia = 0;
    int GornyWierszZdarzen = -1;
    bool Zmieniono = false;

    TPanelUmowy* Panel() const { return panel; }

protected:
    void Wczytaj() override;

private:
    void OdswiezHistorie();
    // The event menu and showing an event (Enter, the double click).
    void MenuZdarzen(TPozycjaMenuZdarzen pozycja);
    void PokazZdarzenieSiatki(int indeks);
    void Przeladuj(std::int32_t ID_Zdarzenia, int gornyWiersz);

    TKontekstProgramu& kontekst;
    TBaza& baza;
    const TDyrektywyPunktu& dyrektywy;
    TListaZdarzen zdarzenia;
    // The cashier's rights as the last load read them.
    TUprawnienia uprawnienia;
    TPanelUmowy* panel;
};

} // namespace kredana
