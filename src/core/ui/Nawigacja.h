#pragma once
#include "core/Kody.h"
#include "core/ZakresUmowKlienta.h"

#include <cstdint>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// Every way from one window to another, in one place. A window lower in the
// house that opens a window above it, or hands a save or a refresh to a
// window above it, calls this; the program implements it once at the top
// (NawigacjaProgramu beside main.cpp), so what a key does can be followed
// here, and a way without its window does not compile. Each entry is given
// the window to open over (okno) and gives back what the opened window
// reports. The program's context carries it to every window.
class TNawigacja {
public:
    virtual ~TNawigacja() = default;

    // --- The main window -----------------------------------------------
    // "[CTRL + R] Raporty": the report chooser.
    virtual void OtworzRaporty(QWidget* okno) = 0;
    // "[CTRL + S] Szukanie": the contract search.
    virtual void OtworzSzukanieUmow(QWidget* okno) = 0;
    // "[CTRL + I] Pokaż umowy klienta" (and the client windows' button, with
    // every contract): a client's contracts in a scope, ID_Umowy selected
    // first; the list's change code (0 to 3).
    virtual int OtworzUmowyKlienta(QWidget* okno, std::int32_t ID_Klienta, TZakresUmowKlienta zakres,
                                   std::int32_t ID_Umowy) = 0;
    // The client register and search opened by "[F7] Nowa umowa / Klienci"
    // (TKlienciForm::ZOknaGlownego): "NOWA UMOWA" opens the new-contract
    // window for the client, whether it saved a contract.
    virtual bool OtworzNowaUmoweKlienta(QWidget* okno, std::int32_t ID_Klienta) = 0;
    // The client register's CTRL+ALT+H, wherever the register was opened
    // from: asks the main password, whether it was accepted.
    virtual bool ZapytajOHasloGlowne(QWidget* okno) = 0;
    // "Ustawienia" (CTRL+U): the settings and the windows they ask for
    // (administration, cashiers), until the settings close without a request.
    virtual void OtworzUstawienia(QWidget* okno) = 0;

    // --- The event windows -----------------------------------------------
    // Reached by an event reopened for editing or shown (the event menus of
    // the main window and of the contract history, Enter on an event) and by
    // the partial-sale register's item choices. Each gives back whether it
    // saved (the event, or the contract's comment on closing).
    // The redemption, the extension and the deferral reopened on an event
    // (none opens while a window of its kind is already open).
    virtual bool EdytujOdbior(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                              std::int32_t ID_Zdarzenia) = 0;
    virtual bool EdytujPrzedluzenie(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                                    std::int32_t ID_Zdarzenia) = 0;
    virtual bool EdytujOdroczenie(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                                  std::int32_t ID_Zdarzenia) = 0;
    // The whole-contract sale stored under an event, reopened.
    virtual bool EdytujSprzedazVATMarza(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                                        std::int32_t ID_Zdarzenia) = 0;
    // The sale view (shows and may still change a sale).
    virtual bool PokazSprzedaz(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia) = 0;
    // The partial-sale item editor: the item first (0: a new item of the
    // contract), then its contract.
    virtual bool EdytujPrzedmiotSprzedazyCzesciowej(QWidget* okno, TKontekstProgramu& kontekst,
                                                    std::int32_t ID_SprzedazCzesciowa,
                                                    std::int32_t ID_Umowy) = 0;
    // The return window: given a sale event it takes the sale back, given a
    // return it corrects the stored return.
    virtual bool OtworzZwrotSprzedazy(QWidget* okno, TKontekstProgramu& kontekst,
                                      std::int32_t ID_Zdarzenia) = 0;
    // The forfeit window with its entry checks (a contract, one of its
    // partial-sale items, or an event to edit): -2 nothing saved, -1 a
    // failure was reported, 0 a new event, 1 an edit saved.
    virtual int OtworzKonfPrzewlStrate(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                                       std::int32_t ID_SprzedazCzesciowa, std::int32_t ID_Zdarzenia,
                                       TRodzajZdarzenia rodzaj) = 0;
    // The invoice of a sale event (ID_Faktury used only without an event): 1
    // an invoice window saved, 0 nothing saved, -1 a failure was reported.
    virtual int OtworzFakture(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia,
                              std::int32_t ID_Faktury) = 0;
    // Deleting events from an event menu (tryb: the five ways, newest
    // first): 1 deleted, 0 nothing done, -1 a failure was reported.
    virtual int UsunZdarzenia(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia,
                              int tryb) = 0;

    // --- The contract service window -------------------------------------
    // Its sale choice on an open contract: the whole-contract sale. Whether it
    // saved the sale; KomentarzZapisany: the contract's comment was saved on
    // closing. (On a contract sold whole the choice is the return, above.)
    virtual bool SprzedajUmowe(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                               bool& KomentarzZapisany) = 0;
    // The partial-sale register of a contract (the service window's choice,
    // and the service's entry for a contract in partial sale): the register's
    // result (0 nothing written, 2 something was).
    virtual int OtworzSprzedazCzesciowa(QWidget* okno, TKontekstProgramu& kontekst,
                                        std::int32_t ID_Umowy) = 0;

    // --- The invoice print ------------------------------------------------
    // A print that asks which copies of an invoice (the copies dialog): 0 the
    // original and the copy, 1 the original only, 2 the copy only; any other
    // answer prints nothing.
    virtual int WybierzKopieFaktury(QWidget* okno) = 0;

    // --- The cash day view -----------------------------------------------
    // The contract card on a contract (and, when above 0, the event to
    // select), from a row of the day.
    virtual void OtworzKarteUmowy(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                                  std::int32_t ID_Zdarzenia) = 0;

    // --- Steps handed to the main window ---------------------------------
    // The status bar's contract counts, read again by every writer of
    // contracts inside its transaction, just before the commit; false after
    // a reported failure (the caller ends the program).
    virtual bool OdswiezIloscUmow() = 0;
    // After the administration replaced the database (a restore, a
    // clearing): the main window's lists, caption and next number read
    // again; false when that failed (the program is ending).
    virtual bool PrzeladujOknoGlowne() = 0;
    // Clients copied from an old file: the client lists read again after
    // the inserts, before the commit; false when that failed.
    virtual bool PrzeladujListyKlientow() = 0;
    // After the point's name or address changed: the caption with the point.
    virtual void OdswiezTytul() = 0;
};

} // namespace kredana
