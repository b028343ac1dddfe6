/*
 * Shows one contract, named by ID_Umowy before the window loads, with its events on a contract
 * panel, and keeps the comment typed there saved. Wczytaj and every reload go through
 * OdswiezUmowe, which reads the contract and events for the context clock's today and hands them
 * to the panel with the event to select and the top row to keep. Changes made from the panel, such
 * as an event's window or a saved invoice, come back through Przeladuj, which marks Zmieniono and
 * reloads. On closing, done saves the comment once and sets the result to 1 when anything was
 * saved, else 0.
 */
#include "mainwindow/uUmowa.h"

#include "contracts/KomentarzUmowy.h"
#include "contracts/ui/SiatkaZdarzen.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "events/ui/EdycjaZdarzen.h"
#include "mainwindow/OknoGlowneDane.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/ZdarzenieZSiatki.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"

#include <QPushButton>

namespace kredana {

TUmowaForm::TUmowaForm(TKontekstProgramu& kontekst_, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst_), baza(kontekst_.Baza), dyrektywy(kontekst_.Dyrektywy) {
    setObjectName("TUmowaForm");
    setWindowTitle(QString("Kredana - Umowa v") + kWersjaProgramu);
    WyczyscUmowe(umowa);
    panel = new TPanelUmowy(false, this);
    panel->move(8, 8);
    // The panel's confirmation and history prints work through the shared context.
    panel->UdostepnijWydrukPotwierdzenia(kontekst);
    panel->UdostepnijWydrukHistorii(kontekst);
    // The card's invoice acts on the event the cashier is on: with the comment
    // being typed, CTRL+F is a key of the edit's, not an invoice. A typed
    // comment is saved before the invoice opens; its reload would drop it.
    panel->UdostepnijFakture(kontekst, [this] {
        if (!panel->SiatkaZdarzen()->hasFocus()) {
            return false;
        }
        // -1 (a reported failure, the program ending) and -2 (no database) refuse the invoice; 0
        // (nothing to write) and 1 (written) let it open.
        const int zapis = ZapiszKomentarz();
        return zapis != -1 && zapis != -2;
    });
    connect(panel, &TPanelUmowy::PokazZdarzenieZadane, this, &TUmowaForm::PokazZdarzenieSiatki);
    // A saved invoice reloads through Przeladuj, so it also marks the card as changed.
    connect(panel, &TPanelUmowy::FakturaZapisana, this, &TUmowaForm::Przeladuj);
    auto* zamknij = new QPushButton("[ESC] Zamknij", this);
    // The button's right edge, (width − 150) + 158 = width + 8, lines up with the panel's right
    // edge at 8 + width, and its top sits 8 below the panel's bottom at 8 + height.
    zamknij->setGeometry(panel->width() - 150, panel->height() + 16, 150 + 8, 28);
    // NoFocus keeps the keyboard on the panel's grid and comment when the button is clicked.
    zamknij->setFocusPolicy(Qt::NoFocus);
    connect(zamknij, &QPushButton::clicked, this, [this]() { Zakoncz(Zmieniono ? 1 : 0); });
    setFixedSize(panel->width() + 16, panel->height() + 52);
}

void TUmowaForm::Wczytaj() {
    OdswiezUmowe();
}

void TUmowaForm::OdswiezUmowe() {
    std::string komunikat;
    const int wynik = WczytajUmoweZdarzenia(baza, true, true, ID_Umowy, 0, 0, kontekst.Zegar.Dzisiaj(),
                                            dyrektywy, umowa, zdarzenia, komunikat);
    // Only -1 stops here: the message is shown and the program ends with code 1; any other result
    // goes on to show what was read.
    if (wynik == -1) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram(1);
        return;
    }
    // The selection is worked out from ZdarzenieDoZaznaczenia and GornyWierszZdarzen against the
    // rows the grid shows, so a reload lands on the changed event with the same top row; at first
    // they hold 0 and -1.
    const auto zaznaczenie = ZaznaczenieZdarzen(zdarzenia, false, ZdarzenieDoZaznaczenia, GornyWierszZdarzen,
                                                panel->SiatkaZdarzen()->WidoczneWiersze());
    panel->PokazUmowe(umowa, zdarzenia, zaznaczenie);
    panel->UstawEdycjeUmowy(false);
    // Focus goes to the grid only when it has rows; the invoice hook above acts only while the
    // grid has focus.
    if (!zdarzenia.empty()) {
        panel->SiatkaZdarzen()->setFocus();
    }
}

void TUmowaForm::PokazZdarzenieSiatki(int indeks) {
    // The shared handler opens the event; when it saves, its callback reloads this card selecting
    // that event.
    PokazZdarzenieZSiatki(
        kontekst, this, panel, zdarzenia, indeks,
        [this](std::int32_t ID_Zdarzenia, int gornyWiersz) { Przeladuj(ID_Zdarzenia, gornyWiersz); });
}

void TUmowaForm::Przeladuj(std::int32_t ID_Zdarzenia, int gornyWiersz) {
    // Any reload through here counts as a change for the caller.
    Zmieniono = true;
    ZdarzenieDoZaznaczenia = ID_Zdarzenia;
    GornyWierszZdarzen = gornyWiersz;
    OdswiezUmowe();
}

int TUmowaForm::ZapiszKomentarz() {
    // With no contract loaded there is no comment to save: 0, or -2 when the database is gone, so
    // callers can tell the two apart.
    if (umowa.ID_Umowy <= 0) {
        return baza.CzyBazaDostepna() ? 0 : -2;
    }
    std::string komunikat;
    const int zapis =
        SprawdzZapiszKomentarz(baza, umowa.ID_Umowy, panel->Komentarz(), panel->TekstKomentarza(), komunikat);
    // Only a written comment marks the card changed; on -1 the failure is shown and the program
    // ended here, so callers only need to stop.
    if (zapis == 1) {
        Zmieniono = true;
    } else if (zapis == -1) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram(1);
    }
    return zapis;
}

void TUmowaForm::done(int wynik) {
    // The comment is saved at most once: zamykanie guards a second done call, and nothing is
    // written with no contract loaded or once the program is ending.
    if (!zamykanie && umowa.ID_Umowy > 0 && !platforma::CzyProgramKonczy()) {
        zamykanie = true;
        ZapiszKomentarz();
    }
    // The result is set after the save, so a comment saved while closing still reports 1.
    UstawWynik(Zmieniono ? 1 : 0);
    TForma::done(wynik);
}

} // namespace kredana
