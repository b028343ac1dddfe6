// The main window's door to the settings, and what the administration of the
// database asks of the main window.
#include "contracts/ui/SiatkaZdarzen.h"
#include "core/Ladowanie.h"
#include "core/Uprawnienia.h"
#include "core/Wersja.h"
#include "core/ui/Nawigacja.h"
#include "mainwindow/OknoGlowneDane.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"

#include <QGroupBox>
#include <QPushButton>

namespace kredana {

namespace {

// Shorthand turning a std::string into a QString.
QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

} // namespace

void TKredanaMainForm::Ustawienia() {
    // ustawieniaOtwarte stops a second entry while the settings window is running.
    if (!KrokiWspolne(true) || ustawieniaOtwarte) {
        return;
    }
    std::string komunikat;
    // Outside administrator mode the cashier's rights are read again, and a failed check ends the
    // program.
    if (!kontekst.TrybAdministratora) {
        TUprawnienia uprawnienia;
        if (!SprawdzKasjera(baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, uprawnienia, komunikat)) {
            Zakoncz(komunikat);
            return;
        }
        // With a master password set and a non-administrator cashier, the password is asked while
        // the event panel is disabled; the panel's previous enabled state and the grid's focus are
        // restored afterwards. An unset ZapytajOHasloGlowne counts as a wrong answer.
        if (uprawnienia.HasloGlowneUstawione && !uprawnienia.KasjerAdministrator) {
            QWidget* zdarzenia = panel->PanelZdarzenia();
            const bool mialaFokus = panel->SiatkaZdarzen()->hasFocus();
            const bool wlaczony = zdarzenia->isEnabled();
            zdarzenia->setEnabled(false);
            const bool poprawne = ZapytajOHasloGlowne && ZapytajOHasloGlowne();
            zdarzenia->setEnabled(wlaczony);
            if (mialaFokus) {
                panel->SiatkaZdarzen()->setFocus();
            }
            if (!poprawne || platforma::CzyProgramKonczy()) {
                return;
            }
        }
    }
    if (!UstawNastepnyNumer()) {
        return;
    }
    // The flag is set only for the time the settings window is open.
    ustawieniaOtwarte = true;
    Nawigacja().OtworzUstawienia(this);
    ustawieniaOtwarte = false;
    if (platforma::CzyProgramKonczy() || !UstawNastepnyNumer()) {
        return;
    }
    bool wylogowanie = false;
    const int wynik = SprawdzWylogujZaloguj(baza, wylogowanie, komunikat);
    // -1 ends the program, and any other non-zero result returns without reloading the rights.
    if (wynik == -1) {
        Zakoncz(komunikat);
        return;
    }
    if (wynik != 0) {
        return;
    }
    // Afterwards the logout button follows the cashier's state, the rights are read into the
    // context and the editing rules are applied again.
    SpeedButtonWylogujKasjera->setEnabled(wylogowanie);
    if (!SprawdzKasjera(baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, kontekst.Uprawnienia, komunikat)) {
        Zakoncz(komunikat);
        return;
    }
    ZastosujRegulyEdycji();
}

bool TKredanaMainForm::OdswiezTytul() {
    std::string linia1;
    std::string linia2;
    std::string komunikat;
    // Only -1 counts as a failure; the title is built from the two lines of the point's data.
    if (PobierzDanePunktu(baza, kontekst.Konfiguracja, linia1, linia2, komunikat) == -1) {
        return Zakoncz(komunikat);
    }
    setWindowTitle(Q(TytulZPunktem(kTytulAplikacji, linia1, linia2)));
    return true;
}

void TKredanaMainForm::UstawOpisOperacji(const QString& opis) {
    GroupBoxOperacje->setTitle(opis);
    // repaint draws the new title at once instead of waiting for the event loop.
    GroupBoxOperacje->repaint();
}

bool TKredanaMainForm::PrzeladujListyKlientow() {
    std::string komunikat;
    // The three loads run in order and stop at the first failure, which ends the program with that
    // load's message.
    if (!WczytajKlientow(baza, kontekst.Dane, komunikat) ||
        !WczytajNazwiskaImiona(baza, kontekst.Dane, komunikat) ||
        !WczytajMiasta(baza, kontekst.Konfiguracja, kontekst.Dane, komunikat)) {
        return Zakoncz(komunikat);
    }
    return true;
}

bool TKredanaMainForm::PrzeladujPoZmianieBazy() {
    if (!OdswiezIloscUmow()) {
        // A failed contract count ends the program with an empty message.
        return Zakoncz("");
    }
    // Nobody stays logged in unless the replaced database knew the cashier.
    if (kontekst.UstawieniaLokalne.ZalogowanyKasjer <= 0) {
        GroupBoxOperacje->setTitle("  Operacje  ");
    }
    std::string komunikat;
    // Any non-zero result ends the program.
    if (WczytajExtraDyrektywy(baza, kontekst.Konfiguracja, kontekst.Dyrektywy, komunikat) != 0) {
        return Zakoncz(komunikat);
    }
    // The client lists are reloaded first; the title is refreshed only when they succeed.
    return PrzeladujListyKlientow() && OdswiezTytul();
}

} // namespace kredana
