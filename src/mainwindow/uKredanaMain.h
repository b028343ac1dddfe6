#pragma once
#include "cash/ui/uBilans.h"
#include "core/KontekstProgramu.h"
#include "core/Umowa.h"
#include "core/ZakresUmowKlienta.h"
#include "core/ZdarzeniaUmowy.h"
#include "core/ui/KopiaBazyDanych.h"
#include "events/ui/uObslugaUmowy.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platforma {
class TJedynaInstancja;
}

namespace kredana {

class TBaza;
class TDrukarkaFiskalnaQt;
class TMyIntEdit;
class TNawigacja;
class TPanelUmowy;
enum class TPozycjaMenuZdarzen;
enum class TPozycjaMenuUmowy;

// The main window: it browses contracts by number and year, shows one with
// its events, and reaches the other windows by keys and buttons. It works
// through the program's one connection and query, handed to it at creation.
class TKredanaMainForm : public QMainWindow {
    Q_OBJECT
public:
    TKredanaMainForm(TBaza& baza, platforma::TJedynaInstancja& instancja, QWidget* rodzic = nullptr);
    ~TKredanaMainForm() override;

    TBaza& Baza() { return baza; }
    // The program's context, owned here and handed to every window; tests
    // set its clock before the window is shown.
    TKontekstProgramu& Kontekst() { return kontekst; }
    // The ways to the other windows, handed over by the program's start
    // before the window is shown: owned here, or (a test's stand-in) only
    // used, the owned one kept.
    void UstawNawigacje(std::unique_ptr<TNawigacja> nawigacja);
    void UstawNawigacje(TNawigacja& nawigacja);
    TNawigacja& Nawigacja() { return *kontekst.Nawigacja; }
    bool CzyBazaDostepna() const;

    // Status-bar contract counts; false after a reported failure (the caller
    // ends the program). Called by every writer of contracts inside its
    // transaction, just before the commit.
    bool OdswiezIloscUmow();
    QString TekstPanelu(int indeks) const;

    // Shows the contract named by the browse edits (or empties the view).
    // False after a reported failure (the program is being ended).
    bool PokazUmowe();
    // The next free number of this year into the browse edits (no contract
    // shown). False after a reported failure.
    bool UstawNastepnyNumer();
    // Saves the shown contract's comment: 1 written, 0 nothing to write, -1 a
    // reported failure (the program ends), -2 no database.
    int SprawdzZapiszKomentarz();

    // "[F3] Drukuj": the shown contract's document.
    void DrukujUmowe();
    // Whether a printer is there; tests answer it with the print sink.
    std::function<bool()> CzySaDrukarki;

    // "[F6] Podobna umowa": a new contract for the shown contract's client,
    // starting from its terms.
    void PodobnaUmowa();

    // "[F5] Obsługa umowy": the service of the shown contract, then the
    // reload its result asks for.
    void SpeedButtonObslugaUmowyClick();

    // "[F7] Nowa umowa / Klienci": the client register loop.
    void NowaUmowaKlienci();
    // Opens the new-contract window for a client; true when a contract was
    // saved (the navigation's OtworzNowaUmoweKlienta; tests call it directly).
    std::function<bool(QWidget* okno, std::int32_t ID_Klienta)> OtworzNowaUmowe;

    // "[CTRL + S] Szukanie": the contract search, then the next free number.
    void SzukanieUmow();
    // "[CTRL + R] Raporty": the report chooser, with the next free number
    // before and after it.
    void Raporty();
    // "Ustawienia" (CTRL+U): the main-password gate, the settings with the
    // windows they ask for, then the next free number, the cashier change
    // and the rights read again.
    void Ustawienia();

    // What the administration of the database needs of this window. Each
    // shows its own failure message and ends the program, then gives false.
    // After the database was replaced: the counts, the point's switches, the
    // client, name and city lists and the caption read again.
    bool PrzeladujPoZmianieBazy();
    // After clients were added: the client, name and city lists.
    bool PrzeladujListyKlientow();
    // The caption with the point's address lines.
    bool OdswiezTytul();
    // The operations group's caption, set by the settings and repainted.
    void UstawOpisOperacji(const QString& opis);

    // "[CTRL + I] Pokaż umowy klienta": the shown contract's client's
    // contracts in the scope asked, then the reload the list's change code
    // asks for.
    void PokazUmowyKlienta();

    // "[F4] Oblicz": the fee calculator; when it hands figures over, the
    // new-contract path of "[F7]" starts from them.
    void Oblicz();

    // "[F12] Kasa": the cash balance window, under its right.
    void Kasa();

    // "[CTRL + K] Kopia bazy danych".
    void KopiaBazyDanych();
    // CTRL+ALT+H.
    void PrzelaczTrybAdministratora();
    // "[CTRL + W] Zmień kasjera".
    void WylogujKasjera();

    bool CzyWczytano() const { return Wczytano; }
    TPanelUmowy* Panel() const { return panel; }
    TMyIntEdit* EditNumer() const { return MyIntEditNumer; }
    TMyIntEdit* EditRok() const { return MyIntEditRok; }

    // Starts the new instance after a log-out; tests replace it.
    std::function<bool()> UruchomPonownie;
    // Asks the main password (the prompt window); true when it was right.
    std::function<bool()> ZapytajOHasloGlowne;

    TUmowa BiezacaUmowa;
    TListaZdarzen ListaZdarzen;
    std::int32_t ZdarzenieDoZaznaczenia = 0;
    int GornyWierszZdarzen = -1;
    bool ZaznaczOstatnieZdarzenie = false;
    TDialogKopiiBazy SaveDialogKopiaBazyDanych;

protected:
    // The load sequence, run once on the first activation.
    virtual void Wczytaj();
    bool event(QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    int Dzis() const;
    // The common first steps of a dispatch: the calculator's hand-over
    // cleared, a database there, the shown contract's comment saved.
    bool KrokiWspolne(bool wyczyscKalkulator);
    void ZmianaNumeruRoku();
    void ZmienRok(int krok);
    void F1();
    void Esc();
    void ZastosujRegulyEdycji();
    // The event menu, Enter and the double click on the event grid.
    void UtworzMenuZdarzen();
    void MenuZdarzen(TPozycjaMenuZdarzen pozycja);
    // An entry of the contract menu for the shown contract, then the reload
    // keeping the selected event when it changed the contract.
    void MenuUmowy(TPozycjaMenuUmowy pozycja);
    void PokazZdarzenieSiatki(int indeks);
    bool Zakoncz(const std::string& komunikat);
    void ZapamietajZaznaczenie();
    void UtworzKontrolki();

    TKontekstProgramu kontekst;
    // The fiscal printer link over the workstation's port, reached by the
    // windows through the context.
    std::unique_ptr<TDrukarkaFiskalnaQt> drukarkaFiskalna;
    std::unique_ptr<TNawigacja> wlasnaNawigacja;
    TBaza& baza;
    platforma::TJedynaInstancja& instancja;
    QLabel* panele[4] = {};
    QGroupBox* GroupBoxPrzegladaj = nullptr;
    QGroupBox* GroupBoxOperacje = nullptr;
    TMyIntEdit* MyIntEditNumer = nullptr;
    TMyIntEdit* MyIntEditRok = nullptr;
    QPushButton* SpeedButtonWylogujKasjera = nullptr;
    QPushButton* SpeedButtonNowaUmowaKlienci = nullptr;
    QPushButton* SpeedButtonUstawienia = nullptr;
    bool ustawieniaOtwarte = false;
    QWidget* ZnacznikTrybuAdministratora = nullptr;
    TPanelUmowy* panel = nullptr;
    bool PierwszaAktywacja = true;
    bool Wczytano = false;
    bool KopiaPrzyZamknieciu = false;
    bool Wylogowanie = false;
    bool zamykanie = false;
    bool bilansOtwarty = false;
    bool kalkulatorOtwarty = false;
};

} // namespace kredana
