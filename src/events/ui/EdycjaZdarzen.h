#pragma once
#include "core/Kody.h"

#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// The windows an event opens in, each given the owner window and handing
// back whether it saved. A kind whose window is not there opens nothing.
// The redemption, the extension, the deferral and the deletion are there; the
// other windows are plugged in by their own code (tests put stand-ins here).
struct TOknaZdarzen {
    using TOknoUmowyZdarzenia = std::function<bool(QWidget* okno, TKontekstProgramu& kontekst,
                                                   std::int32_t ID_Umowy, std::int32_t ID_Zdarzenia)>;
    using TOknoZdarzenia =
        std::function<bool(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia)>;

    TOknoUmowyZdarzenia Odbior;
    TOknoUmowyZdarzenia Przedluzenie;
    TOknoUmowyZdarzenia Odroczenie;
    TOknoUmowyZdarzenia SprzedazVATMarza;
    // The partial-sale item editor: the item first, then the contract.
    TOknoUmowyZdarzenia SprzedazCzesciowaPrzedmiot;
    TOknoZdarzenia ZwrotSprzedazy;
    // The sale view (shows and may still change a sale).
    TOknoZdarzenia EdycjaSprzedazy;
    // The forfeit window with its entry checks (a contract, one of its
    // partial-sale items, or an event to edit): its own result, -2 nothing
    // saved, -1 a failure was reported, 0 a new event, 1 an edit saved.
    std::function<int(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                      std::int32_t ID_SprzedazCzesciowa, std::int32_t ID_Zdarzenia, TRodzajZdarzenia rodzaj)>
        KonfPrzewlStrata;
    // The invoice of a sale event (ID_Faktury used only without an event): 1
    // an invoice window saved, 0 nothing saved, -1 a failure was reported.
    std::function<int(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia,
                      std::int32_t ID_Faktury)>
        Faktura;

    // Deleting events from the event menu (tryb: the five ways, newest
    // first): 1 deleted, 0 nothing done, -1 a failure was reported.
    std::function<int(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia, int tryb)>
        UsunZdarzenia;

    // The main window's service for the event windows: the contract counts
    // inside their transaction (each window saves its comment itself).
    std::function<bool()> OdswiezIloscUmow;
};

// The program's one set of event windows.
TOknaZdarzen& OknaZdarzen();

// Reopens an event in its own window for editing. tryb 0 the contract's
// newest event, 1 the given one; panel and siatka are the calling window's
// event panel and grid (either may be absent). 1 the window saved, 0 nothing
// was done, -1 a failure was reported (the caller ends the program), -2 no
// database or no event; a forfeit gives its window's result.
int EdytujZdarzenie(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t ID_Zdarzenia, int tryb,
                    QWidget* panel, QWidget* siatka);

// Shows an event in its window (Enter and the double click on an event):
// 1 the window saved, -2 nothing was done, -1 a failure was reported or the
// id is not an event; a forfeit gives its window's result.
int PokazZdarzenie(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t ID_Zdarzenia, QWidget* panel,
                   QWidget* siatka);

} // namespace kredana
