/*
 * Shows one contract's event history in a TPanelUmowy with confirmation and history printing,
 * invoices and an event menu. Wczytaj and every reload go through OdswiezHistorie, which checks
 * the cashier again, reads the events and hands them to the panel with a selection built from
 * ZdarzenieDoZaznaczenia and GornyWierszZdarzen. Przeladuj sets those two fields and Zmieniono
 * before refreshing. So each saved invoice, edit, deletion or shown-event change keeps its row and
 * makes the window close with 1 instead of 0. ID_Umowy must be positive before Wczytaj, and a
 * failed read ends the program.
 */
#include "mainwindow/uHistoriaUmowy.h"

#include "contracts/ui/SiatkaZdarzen.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/Nawigacja.h"
#include "events/EdycjaZdarzen.h"
#include "events/ui/EdycjaZdarzen.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/ZdarzenieZSiatki.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"

#include <QPushButton>

namespace kredana {

THistoriaUmowyForm::THistoriaUmowyForm(TKontekstProgramu& kontekst_, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst_), baza(kontekst_.Baza), dyrektywy(kontekst_.Dyrektywy) {
    setObjectName("THistoriaUmowyForm");
    setWindowTitle(QString("Kredana - Historia umowy v") + kWersjaProgramu);
    panel = new TPanelUmowy(true, this);
    panel->move(8, 8);
    panel->UdostepnijWydrukPotwierdzenia(kontekst);
    panel->UdostepnijWydrukHistorii(kontekst);
    panel->UdostepnijFakture(kontekst);
    panel->UtworzMenuZdarzen(kontekst);
    connect(panel, &TPanelUmowy::FakturaZapisana, this, &THistoriaUmowyForm::Przeladuj);
    connect(panel, &TPanelUmowy::WybranoZMenuZdarzen, this, &THistoriaUmowyForm::MenuZdarzen);
    connect(panel, &TPanelUmowy::PokazZdarzenieZadane, this, &THistoriaUmowyForm::PokazZdarzenieSiatki);
    auto* zamknij = new QPushButton("[ESC] Zamknij", this);
    // The close button sits under the right end of the panel and never takes the focus, so the
    // keys stay with the grid.
    zamknij->setGeometry(panel->width() - 150, panel->height() + 16, 158, 28);
    zamknij->setFocusPolicy(Qt::NoFocus);
    // The window returns 1 when anything was changed during the visit, and 0 otherwise.
    connect(zamknij, &QPushButton::clicked, this, [this]() { Zakoncz(Zmieniono ? 1 : 0); });
    setFixedSize(panel->width() + 16, panel->height() + 52);
}

void THistoriaUmowyForm::Wczytaj() {
    OdswiezHistorie();
}

void THistoriaUmowyForm::OdswiezHistorie() {
    // Nothing is read without a database or before ID_Umowy is positive.
    if (!baza.CzyBazaDostepna() || ID_Umowy <= 0) {
        return;
    }
    std::string komunikat;
    // The rights read here also set the event menu level at the end.
    if (!SprawdzKasjera(baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, uprawnienia, komunikat)) {
        if (!komunikat.empty()) {
            platforma::PokazBlad(this, QString::fromStdString(komunikat));
        }
        platforma::ZakonczProgram(1);
        return;
    }
    // The contract read alongside is thrown away; only the events and the message are used.
    TUmowa nieuzywana;
    const int wynik = WczytajUmoweZdarzenia(baza, false, true, ID_Umowy, 0, 0, kontekst.Zegar.Dzisiaj(),
                                            dyrektywy, nieuzywana, zdarzenia, komunikat);
    // -2 returns quietly and leaves the grid as it was.
    if (wynik == -2) {
        return;
    }
    if (wynik != 0) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram(1);
        return;
    }
    // Without an event to select, the history selects the last one.
    const auto zaznaczenie =
        ZaznaczenieZdarzen(zdarzenia, ZdarzenieDoZaznaczenia <= 0, ZdarzenieDoZaznaczenia, GornyWierszZdarzen,
                           panel->SiatkaZdarzen()->WidoczneWiersze());
    // A selection request is used once; a later refresh without Przeladuj selects the last event
    // again.
    ZdarzenieDoZaznaczenia = 0;
    panel->PokazZdarzenia(zdarzenia, zaznaczenie);
    if (!zdarzenia.empty()) {
        panel->SiatkaZdarzen()->setFocus();
    }
    panel->UstawPoziomMenuZdarzen(PoziomEdycjiZdarzen(uprawnienia, kontekst.TrybAdministratora));
}

void THistoriaUmowyForm::Przeladuj(std::int32_t ID_Zdarzenia, int gornyWiersz) {
    Zmieniono = true;
    ZdarzenieDoZaznaczenia = ID_Zdarzenia;
    // The top row is kept only when an event is named; with 0 (select the last) it is -1, so no
    // top row is forced.
    GornyWierszZdarzen = ID_Zdarzenia > 0 ? gornyWiersz : -1;
    OdswiezHistorie();
}

void THistoriaUmowyForm::MenuZdarzen(TPozycjaMenuZdarzen pozycja) {
    const int indeks = panel->SiatkaZdarzen()->BiezacyIndeks();
    if (!baza.CzyBazaDostepna() || zdarzenia.empty() || indeks < 0) {
        return;
    }
    // id gives 0 for any index outside the list, e.g. indeks - 1 when the first row is current.
    const auto id = [this](int i) {
        return i >= 0 && i < static_cast<int>(zdarzenia.size())
                   ? zdarzenia[static_cast<std::size_t>(i)].ID_Zdarzenia
                   : 0;
    };
    const std::int32_t ID_Zdarzenia = id(indeks);
    if (ID_Zdarzenia <= 0) {
        return;
    }
    const int ostatni = static_cast<int>(zdarzenia.size()) - 1;
    const int gornyWiersz = panel->GornyWierszZdarzen();
    QWidget* panelZdarzen = panel->PanelZdarzenia();
    QWidget* siatka = panel->SiatkaZdarzen();
    // The event to select after the reload; 0 the last one.
    std::int32_t doZaznaczenia = 0;
    int wynik = 0;
    switch (pozycja) {
    // Editing the last event selects the last event afterwards, whichever row was current.
    case TPozycjaMenuZdarzen::EdycjaOstatniego:
        doZaznaczenia = id(ostatni);
        wynik = EdytujZdarzenie(kontekst, this, ID_Zdarzenia, kEdycjaOstatniego, panelZdarzen, siatka);
        break;
    case TPozycjaMenuZdarzen::EdycjaZaznaczonego:
        doZaznaczenia = ID_Zdarzenia;
        wynik = EdytujZdarzenie(kontekst, this, ID_Zdarzenia, kEdycjaZaznaczonego, panelZdarzen, siatka);
        break;
    default: {
        // When deleting the last of more than two events, the selection moves to the row before if
        // the last row was current, or stays put otherwise. When deleting up to the selected row,
        // the selection moves to the row before it, which gives 0 (the last) from the first row.
        if (pozycja == TPozycjaMenuZdarzen::UsuniecieOstatniego && zdarzenia.size() > 2) {
            doZaznaczenia = id(indeks == ostatni ? indeks - 1 : indeks);
        } else if (pozycja == TPozycjaMenuZdarzen::UsuniecieDoZaznaczonego) {
            doZaznaczenia = id(indeks - 1);
        }
        // The mode is the item's offset from UsuniecieOstatniego in TPozycjaMenuZdarzen, so the
        // order of the delete items in that enum decides what UsunZdarzenia is asked to do.
        const int tryb =
            static_cast<int>(pozycja) - static_cast<int>(TPozycjaMenuZdarzen::UsuniecieOstatniego);
        wynik = kontekst.Nawigacja->UsunZdarzenia(this, kontekst, ID_Zdarzenia, tryb);
        break;
    }
    }
    // Only 1 reloads the history; -1 ends the program, and any other result leaves the grid
    // unchanged.
    if (wynik == -1) {
        platforma::ZakonczProgram(1);
    } else if (wynik == 1) {
        Przeladuj(doZaznaczenia, gornyWiersz);
    }
}

void THistoriaUmowyForm::PokazZdarzenieSiatki(int indeks) {
    PokazZdarzenieZSiatki(
        kontekst, this, panel, zdarzenia, indeks,
        [this](std::int32_t ID_Zdarzenia, int gornyWiersz) { Przeladuj(ID_Zdarzenia, gornyWiersz); });
}

} // namespace kredana
