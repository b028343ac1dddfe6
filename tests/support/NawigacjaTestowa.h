#pragma once
#include "core/ui/Nawigacja.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace testy {

// The navigation a window test hands to its windows (through the context,
// or the main window's UstawNawigacje): it records every entry called (by
// name, in order) and runs what the test set in Dzialanie for it. An entry
// left unset goes on to Dalej (e.g. the program's own navigation) when one
// is given, or else does nothing and answers 0 / false; the contract counts
// and the main window's reloads answer true (nothing to refresh).
class TNawigacjaTestowa final : public kredana::TNawigacja {
public:
    using TKontekst = kredana::TKontekstProgramu;
    using TId = std::int32_t;
    struct TDzialanie {
        std::function<void(QWidget*)> OtworzRaporty;
        std::function<void(QWidget*)> OtworzSzukanieUmow;
        std::function<int(QWidget*, TId, kredana::TZakresUmowKlienta, TId)> OtworzUmowyKlienta;
        std::function<bool(QWidget*, TId)> OtworzNowaUmoweKlienta;
        std::function<bool(QWidget*)> ZapytajOHasloGlowne;
        std::function<void(QWidget*)> OtworzUstawienia;
        std::function<bool(QWidget*, TKontekst&, TId, TId)> EdytujOdbior;
        std::function<bool(QWidget*, TKontekst&, TId, TId)> EdytujPrzedluzenie;
        std::function<bool(QWidget*, TKontekst&, TId, TId)> EdytujOdroczenie;
        std::function<bool(QWidget*, TKontekst&, TId, TId)> EdytujSprzedazVATMarza;
        std::function<bool(QWidget*, TKontekst&, TId)> PokazSprzedaz;
        std::function<bool(QWidget*, TKontekst&, TId, TId)> EdytujPrzedmiotSprzedazyCzesciowej;
        std::function<bool(QWidget*, TKontekst&, TId)> OtworzZwrotSprzedazy;
        std::function<int(QWidget*, TKontekst&, TId, TId, TId, kredana::TRodzajZdarzenia)>
            OtworzKonfPrzewlStrate;
        std::function<int(QWidget*, TKontekst&, TId, TId)> OtworzFakture;
        std::function<int(QWidget*, TKontekst&, TId, int)> UsunZdarzenia;
        std::function<bool(QWidget*, TKontekst&, TId, bool&)> SprzedajUmowe;
        std::function<int(QWidget*, TKontekst&, TId)> OtworzSprzedazCzesciowa;
        std::function<int(QWidget*)> WybierzKopieFaktury;
        std::function<void(QWidget*, TKontekst&, TId, TId)> OtworzKarteUmowy;
        std::function<bool()> OdswiezIloscUmow;
        std::function<bool()> PrzeladujOknoGlowne;
        std::function<bool()> PrzeladujListyKlientow;
        std::function<void()> OdswiezTytul;
    };
    TDzialanie Dzialanie;
    kredana::TNawigacja* Dalej = nullptr;
    std::vector<std::string> Wywolania;

    // Forgets the actions and the calls (Dalej stays).
    void Wyczysc();

    // Stands in for a context's navigation, the one it had behind it (Dalej),
    // until the returned guard goes.
    class TZastepstwo {
    public:
        TZastepstwo(TKontekst& kontekst, TNawigacjaTestowa& nawigacja);
        ~TZastepstwo();
        TZastepstwo(const TZastepstwo&) = delete;
        TZastepstwo& operator=(const TZastepstwo&) = delete;

    private:
        TKontekst& kontekst;
        kredana::TNawigacja* poprzednia;
    };
    [[nodiscard]] TZastepstwo Zastap(TKontekst& kontekst) { return TZastepstwo(kontekst, *this); }

    void OtworzRaporty(QWidget* okno) override;
    void OtworzSzukanieUmow(QWidget* okno) override;
    int OtworzUmowyKlienta(QWidget* okno, TId ID_Klienta, kredana::TZakresUmowKlienta zakres,
                           TId ID_Umowy) override;
    bool OtworzNowaUmoweKlienta(QWidget* okno, TId ID_Klienta) override;
    bool ZapytajOHasloGlowne(QWidget* okno) override;
    void OtworzUstawienia(QWidget* okno) override;
    bool EdytujOdbior(QWidget* okno, TKontekst& kontekst, TId ID_Umowy, TId ID_Zdarzenia) override;
    bool EdytujPrzedluzenie(QWidget* okno, TKontekst& kontekst, TId ID_Umowy, TId ID_Zdarzenia) override;
    bool EdytujOdroczenie(QWidget* okno, TKontekst& kontekst, TId ID_Umowy, TId ID_Zdarzenia) override;
    bool EdytujSprzedazVATMarza(QWidget* okno, TKontekst& kontekst, TId ID_Umowy, TId ID_Zdarzenia) override;
    bool PokazSprzedaz(QWidget* okno, TKontekst& kontekst, TId ID_Zdarzenia) override;
    bool EdytujPrzedmiotSprzedazyCzesciowej(QWidget* okno, TKontekst& kontekst, TId ID_SprzedazCzesciowa,
                                            TId ID_Umowy) override;
    bool OtworzZwrotSprzedazy(QWidget* okno, TKontekst& kontekst, TId ID_Zdarzenia) override;
    int OtworzKonfPrzewlStrate(QWidget* okno, TKontekst& kontekst, TId ID_Umowy, TId ID_SprzedazCzesciowa,
                               TId ID_Zdarzenia, kredana::TRodzajZdarzenia rodzaj) override;
    int OtworzFakture(QWidget* okno, TKontekst& kontekst, TId ID_Zdarzenia, TId ID_Faktury) override;
    int UsunZdarzenia(QWidget* okno, TKontekst& kontekst, TId ID_Zdarzenia, int tryb) override;
    bool SprzedajUmowe(QWidget* okno, TKontekst& kontekst, TId ID_Umowy, bool& KomentarzZapisany) override;
    int OtworzSprzedazCzesciowa(QWidget* okno, TKontekst& kontekst, TId ID_Umowy) override;
    int WybierzKopieFaktury(QWidget* okno) override;
    void OtworzKarteUmowy(QWidget* okno, TKontekst& kontekst, TId ID_Umowy, TId ID_Zdarzenia) override;
    bool OdswiezIloscUmow() override;
    bool PrzeladujOknoGlowne() override;
    bool PrzeladujListyKlientow() override;
    void OdswiezTytul() override;

private:
    // Records the call, then runs the test's action, or Dalej's entry, or
    // answers the default (Wykonaj: the entries that answer nothing).
    template <typename W, typename F, typename M, typename... A>
    W Wywolaj(const char* nazwa, const F& dzialanie, M wpis, W domyslna, A&&... a) {
        Wywolania.emplace_back(nazwa);
        if (dzialanie) {
            return dzialanie(std::forward<A>(a)...);
        }
        if (Dalej != nullptr) {
            return (Dalej->*wpis)(std::forward<A>(a)...);
        }
        return domyslna;
    }
    template <typename F, typename M, typename... A>
    void Wykonaj(const char* nazwa, const F& dzialanie, M wpis, A&&... a) {
        Wywolania.emplace_back(nazwa);
        if (dzialanie) {
            dzialanie(std::forward<A>(a)...);
        } else if (Dalej != nullptr) {
            (Dalej->*wpis)(std::forward<A>(a)...);
        }
    }
};

} // namespace testy
