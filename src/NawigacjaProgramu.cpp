/*
 * Routes the windows' requests to modal dialogs and to the main window held in oknoGlowne. Most
 * methods build a dialog on the stack, fill its fields, show it modally with PokazModalnie and
 * then return what the dialog reports, either a saved flag or a change code as an int. The others
 * hand the request to free functions of the same name or to the main window's own steps. The main
 * window's windows take their context from oknoGlowne, while the event and contract windows use
 * the context their caller passes in.
 */
#include "NawigacjaProgramu.h"

#include "contracts/UsuniecieZdarzen.h"
#include "contracts/ui/UsuwanieUmow.h"
#include "contracts/ui/uKonfPrzewlStrata.h"
#include "core/KontekstProgramu.h"
#include "events/ui/uOdbior.h"
#include "events/ui/uOdroczenie.h"
#include "events/ui/uPrzedluzenie.h"
#include "invoices/ui/WykonajFakture.h"
#include "invoices/ui/uFakturaWybor.h"
#include "mainwindow/uKredanaMain.h"
#include "mainwindow/uUmowa.h"
#include "people/ui/uKasjerzy.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "reports/ui/uRaportRodzaj.h"
#include "reports/ui/uRaportUmowy.h"
#include "reports/ui/uSzukanieUmow.h"
#include "sales/ui/OknaSprzedazy.h"
#include "sales/ui/OknoPrzedmiotu.h"
#include "settings/ui/uUstawienia.h"
#include "settings/ui/uUstawieniaAdministracyjne.h"

#include <QApplication>

#include <algorithm>

namespace kredana {

namespace {

// One window of a class at a time: an edit does not open a second one.
bool CzyOknoOtwarte(const char* klasa) {
    // Only visible top-level windows count, so a hidden window of the class does not block a new
    // one.
    const auto okna = QApplication::topLevelWidgets();
    return std::any_of(okna.begin(), okna.end(),
                       [klasa](const QWidget* w) { return w->isVisible() && w->inherits(klasa); });
}

// An event window in edit mode on the event; true when it saved the event or
// the contract's comment on closing.
template <typename TOkno>
bool OtworzWEdycji(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                   std::int32_t ID_Zdarzenia) {
    // The class name comes from Qt's meta-object. An open window makes this return false, which
    // reads to the caller as nothing saved.
    if (CzyOknoOtwarte(TOkno::staticMetaObject.className())) {
        return false;
    }
    // The dialog lives on the stack, so it is destroyed when the modal loop has ended and this
    // function returns.
    TOkno f(kontekst, okno);
    f.ID_Umowy = ID_Umowy;
    f.ID_Zdarzenia = ID_Zdarzenia;
    platforma::PokazModalnie(&f);
    // Either save is enough for true, so a caller that refreshes on true also refreshes when only
    // the comment changed.
    return f.ZdarzenieZapisane || f.KomentarzZapisany;
}

} // namespace

// --- The main window -----------------------------------------------------

void TNawigacjaProgramu::OtworzRaporty(QWidget* rodzic) {
    TRaportRodzajForm wybor(oknoGlowne.Kontekst(), rodzic);
    platforma::PokazModalnie(&wybor);
}

void TNawigacjaProgramu::OtworzSzukanieUmow(QWidget* rodzic) {
    TSzukanieUmowForm szukanie(oknoGlowne.Kontekst(), rodzic);
    platforma::PokazModalnie(&szukanie);
}

int TNawigacjaProgramu::OtworzUmowyKlienta(QWidget* rodzic, std::int32_t ID_Klienta,
                                           TZakresUmowKlienta zakres, std::int32_t ID_Umowy) {
    TRaportUmowyForm lista(oknoGlowne.Kontekst(), rodzic);
    lista.UstawUmowyKlienta(ID_Klienta, zakres);
    lista.UmowaPoczatkowa = ID_Umowy;
    platforma::PokazModalnie(&lista);
    // The list's change code is returned as an int, so the caller can tell whether anything in the
    // client's contracts changed.
    return static_cast<int>(lista.KodZmiany());
}

bool TNawigacjaProgramu::OtworzNowaUmoweKlienta(QWidget* okno, std::int32_t ID_Klienta) {
    return oknoGlowne.OtworzNowaUmowe(okno, ID_Klienta);
}

// The main window's own prompt (over the main window, as it always was).
bool TNawigacjaProgramu::ZapytajOHasloGlowne(QWidget*) {
    // The prompt is a callable member that may be empty; an empty one gives false without asking.
    // The given widget is ignored and the prompt runs over the main window.
    return oknoGlowne.ZapytajOHasloGlowne && oknoGlowne.ZapytajOHasloGlowne();
}

// The settings window, then the administrative settings or the cashier
// register it asks for, then the settings again, until they close without a
// request. The administration reaches the main window through the steps at
// the end of this file.
void TNawigacjaProgramu::OtworzUstawienia(QWidget* rodzic) {
    TKredanaMainForm& okno = oknoGlowne;
    // The end of the program is checked before each round, so no settings window opens while the
    // program is closing.
    while (!platforma::CzyProgramKonczy()) {
        TZadanieUstawien zadanie = TZadanieUstawien::Brak;
        {
            TUstawieniaForm ustawienia(okno.Kontekst(), rodzic);
            ustawienia.UstawOpisOperacji = [&okno](const QString& opis) { okno.UstawOpisOperacji(opis); };
            platforma::PokazModalnie(&ustawienia);
            zadanie = ustawienia.Zadanie();
        }
        // The program may have begun to close while the settings were shown, so no further window
        // opens.
        if (platforma::CzyProgramKonczy()) {
            return;
        }
        if (zadanie == TZadanieUstawien::UstawieniaAdministracyjne) {
            TUstawieniaAdministracyjneForm administracja(okno.Kontekst(), rodzic);
            platforma::PokazModalnie(&administracja);
        } else if (zadanie == TZadanieUstawien::Kasjerzy) {
            // Renaming or deleting the logged-in cashier changes the main
            // window's operations caption.
            TKasjerzyForm kasjerzy(
                okno.Kontekst(), [&okno](const QString& opis) { okno.UstawOpisOperacji(opis); }, rodzic);
            platforma::PokazModalnie(&kasjerzy);
        } else {
            // Any other request, Brak included, ends the loop after a single settings window.
            return;
        }
    }
}

// --- The event windows ---------------------------------------------------

bool TNawigacjaProgramu::EdytujOdbior(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                                      std::int32_t ID_Zdarzenia) {
    return OtworzWEdycji<TOdbiorForm>(okno, kontekst, ID_Umowy, ID_Zdarzenia);
}

bool TNawigacjaProgramu::EdytujPrzedluzenie(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                                            std::int32_t ID_Zdarzenia) {
    return OtworzWEdycji<TPrzedluzenieForm>(okno, kontekst, ID_Umowy, ID_Zdarzenia);
}

bool TNawigacjaProgramu::EdytujOdroczenie(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                                          std::int32_t ID_Zdarzenia) {
    return OtworzWEdycji<TOdroczenieForm>(okno, kontekst, ID_Umowy, ID_Zdarzenia);
}

bool TNawigacjaProgramu::EdytujSprzedazVATMarza(QWidget* okno, TKontekstProgramu& kontekst,
                                                std::int32_t ID_Umowy, std::int32_t ID_Zdarzenia) {
    return kredana::EdytujSprzedazVATMarza(okno, kontekst, ID_Umowy, ID_Zdarzenia);
}

bool TNawigacjaProgramu::PokazSprzedaz(QWidget* okno, TKontekstProgramu& kontekst,
                                       std::int32_t ID_Zdarzenia) {
    return kredana::PokazSprzedaz(okno, kontekst, ID_Zdarzenia);
}

bool TNawigacjaProgramu::EdytujPrzedmiotSprzedazyCzesciowej(QWidget* okno, TKontekstProgramu& kontekst,
                                                            std::int32_t ID_SprzedazCzesciowa,
                                                            std::int32_t ID_Umowy) {
    // Only the saved flag of the item window's result reaches the caller.
    return EdytujPrzedmiot(okno, kontekst, ID_SprzedazCzesciowa, ID_Umowy).Zapisano;
}

bool TNawigacjaProgramu::OtworzZwrotSprzedazy(QWidget* okno, TKontekstProgramu& kontekst,
                                              std::int32_t ID_Zdarzenia) {
    return kredana::OtworzZwrotSprzedazy(okno, kontekst, ID_Zdarzenia);
}

int TNawigacjaProgramu::OtworzKonfPrzewlStrate(QWidget* okno, TKontekstProgramu& kontekst,
                                               std::int32_t ID_Umowy, std::int32_t ID_SprzedazCzesciowa,
                                               std::int32_t ID_Zdarzenia, TRodzajZdarzenia rodzaj) {
    // The event kind is converted to its database value before the loss configuration gets it.
    return WykonajKonfPrzewlStrate(kontekst, okno, ID_Umowy, ID_SprzedazCzesciowa, ID_Zdarzenia,
                                   RodzajZdarzeniaDoBazy(rodzaj));
}

int TNawigacjaProgramu::OtworzFakture(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia,
                                      std::int32_t ID_Faktury) {
    return WykonajFaktureVATMarza(kontekst, okno, ID_Zdarzenia, ID_Faktury);
}

int TNawigacjaProgramu::UsunZdarzenia(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia,
                                      int tryb) {
    // The deletion dialog is given a step that refreshes the contract count through the context's
    // navigation.
    return kredana::UsunZdarzenia(kontekst, ID_Zdarzenia, tryb, RozmowaUsuwania(okno, [&kontekst] {
                                      return kontekst.Nawigacja->OdswiezIloscUmow();
                                  }));
}

// --- The contract service window -----------------------------------------

bool TNawigacjaProgramu::SprzedajUmowe(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                                       bool& KomentarzZapisany) {
    return kredana::SprzedajUmowe(okno, kontekst, ID_Umowy, KomentarzZapisany);
}

int TNawigacjaProgramu::OtworzSprzedazCzesciowa(QWidget* okno, TKontekstProgramu& kontekst,
                                                std::int32_t ID_Umowy) {
    return kredana::OtworzSprzedazCzesciowa(okno, kontekst, ID_Umowy);
}

// --- The invoice print ---------------------------------------------------

int TNawigacjaProgramu::WybierzKopieFaktury(QWidget* okno) {
    return kredana::WybierzKopieFaktury(okno);
}

// --- The cash day view ---------------------------------------------------

// The contract card lives beside the main window.
void TNawigacjaProgramu::OtworzKarteUmowy(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                                          std::int32_t ID_Zdarzenia) {
    // The card uses the caller's context, not the main window's.
    TUmowaForm karta(kontekst, okno);
    karta.ID_Umowy = ID_Umowy;
    // The event given here is the one the card marks when it opens.
    karta.ZdarzenieDoZaznaczenia = ID_Zdarzenia;
    platforma::PokazModalnie(&karta);
}

// --- Steps handed to the main window -------------------------------------

bool TNawigacjaProgramu::OdswiezIloscUmow() {
    // This step and those below hand the request to the main window and return its result as it
    // is.
    return oknoGlowne.OdswiezIloscUmow();
}

bool TNawigacjaProgramu::PrzeladujOknoGlowne() {
    return oknoGlowne.PrzeladujPoZmianieBazy();
}

bool TNawigacjaProgramu::PrzeladujListyKlientow() {
    return oknoGlowne.PrzeladujListyKlientow();
}

void TNawigacjaProgramu::OdswiezTytul() {
    oknoGlowne.OdswiezTytul();
}

} // namespace kredana
