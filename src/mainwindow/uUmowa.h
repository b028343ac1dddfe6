#pragma once
#include "core/Umowa.h"
#include "core/ZdarzeniaUmowy.h"
#include "platform/Forma.h"

namespace kredana {

class TBaza;
class TPanelUmowy;
struct TDyrektywyPunktu;
struct TKontekstProgramu;

// The contract card: one contract with its events, opened by the reports and
// the day balance. It saves the comment when it closes; Zmieniono tells the
// caller that something of the contract was saved through it.
class TUmowaForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TUmowaForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    std::int32_t ID_Umowy = 0;
    std::int32_t ZdarzenieDoZaznaczenia = 0;
    int GornyWierszZdarzen = -1;
    bool Zmieniono = false;

    TPanelUmowy* Panel() const { return panel; }

protected:
    void Wczytaj() override;
    void done(int wynik) override;

private:
    void OdswiezUmowe();
    // Enter or the double click on an event.
    void PokazZdarzenieSiatki(int indeks);
    // After a saved change: reloads, selecting the event and keeping the top row.
    void Przeladuj(std::int32_t ID_Zdarzenia, int gornyWiersz);
    // Saves the shown contract's comment: 1 written, 0 nothing to write, -1
    // a reported failure (the program is ending), -2 no database.
    int ZapiszKomentarz();

    TKontekstProgramu& kontekst;
    TBaza& baza;
    const TDyrektywyPunktu& dyrektywy;
    TUmowa umowa;
    TListaZdarzen zdarzenia;
    TPanelUmowy* panel;
    bool zamykanie = false;
};

} // namespace kredana
