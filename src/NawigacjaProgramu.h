/*
 * Declares the program-level TNawigacja implementation, whose overrides each take the widget they
 * are called from and, for event and contract windows, a mutable context and record ids, with the
 * single main form they all reach held by reference.
 */
#pragma once
#include "core/ui/Nawigacja.h"

namespace kredana {

// A forward declaration is enough because this header only stores a reference to the form and
// never touches its members.
class TKredanaMainForm;

// The program's ways from window to window (declared in core/ui/Nawigacja.h):
// each entry opens its window here, at the top of the house, where every
// window is within reach. It works for one main window, which owns it.
class TNawigacjaProgramu final : public TNawigacja {
public:
    // Explicit, so a main form never converts silently into a navigation object; the form is bound
    // by reference, not copied, so it must outlive this object.
    explicit TNawigacjaProgramu(TKredanaMainForm& okno) : oknoGlowne(okno) {}

    void OtworzRaporty(QWidget* okno) override;
    void OtworzSzukanieUmow(QWidget* okno) override;
    int OtworzUmowyKlienta(QWidget* okno, std::int32_t ID_Klienta, TZakresUmowKlienta zakres,
                           std::int32_t ID_Umowy) override;
    bool OtworzNowaUmoweKlienta(QWidget* okno, std::int32_t ID_Klienta) override;
    bool ZapytajOHasloGlowne(QWidget* okno) override;
    void OtworzUstawienia(QWidget* okno) override;

    // The context is passed by non-const reference, so any of the event editors may change the
    // caller's context in place.
    bool EdytujOdbior(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                      std::int32_t ID_Zdarzenia) override;
    bool EdytujPrzedluzenie(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                            std::int32_t ID_Zdarzenia) override;
    bool EdytujOdroczenie(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                          std::int32_t ID_Zdarzenia) override;
    bool EdytujSprzedazVATMarza(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                                std::int32_t ID_Zdarzenia) override;
    bool PokazSprzedaz(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia) override;
    bool EdytujPrzedmiotSprzedazyCzesciowej(QWidget* okno, TKontekstProgramu& kontekst,
                                            std::int32_t ID_SprzedazCzesciowa,
                                            std::int32_t ID_Umowy) override;
    bool OtworzZwrotSprzedazy(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia) override;
    int OtworzKonfPrzewlStrate(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                               std::int32_t ID_SprzedazCzesciowa, std::int32_t ID_Zdarzenia,
                               TRodzajZdarzenia rodzaj) override;
    int OtworzFakture(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia,
                      std::int32_t ID_Faktury) override;
    int UsunZdarzenia(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Zdarzenia,
                      int tryb) override;

    // KomentarzZapisany is an out-parameter the caller reads after the call returns, alongside the
    // bool result.
    bool SprzedajUmowe(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                       bool& KomentarzZapisany) override;
    int OtworzSprzedazCzesciowa(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy) override;

    int WybierzKopieFaktury(QWidget* okno) override;

    void OtworzKarteUmowy(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Umowy,
                          std::int32_t ID_Zdarzenia) override;

    // These four take no parent widget, so whatever they refresh can only be reached through the
    // stored main form.
    bool OdswiezIloscUmow() override;
    bool PrzeladujOknoGlowne() override;
    bool PrzeladujListyKlientow() override;
    void OdswiezTytul() override;

private:
    // A reference member cannot be reseated, so the object stays tied to one form for its whole
    // life and its implicit copy assignment is deleted.
    TKredanaMainForm& oknoGlowne;
};

} // namespace kredana
