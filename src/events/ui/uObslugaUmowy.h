#pragma once
#include "core/Kwoty.h"
#include "events/ObslugaUmowyReguly.h"
#include "platform/Forma.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace kredana {

struct TKontekstProgramu;

// What a window opened from the service window hands back.
struct TWynikOknaObslugi {
    bool Zapisano = false;          // an event (or sale) was saved
    bool KomentarzZapisany = false; // the comment was saved on closing without one
    TKwota NowaKwotaUmowy = 0;      // a fee payment: the amount of a new contract for the rest
    int Wynik = 0;                  // the partial-sale register's own result
    // A fee payment with a rest, not yet written: opens the new contract,
    // whose save writes the payment with it. The new contract's id, or 0 when
    // it was left (komentarz: the comment was saved then).
    std::function<std::int32_t(QWidget* okno, bool& komentarz)> NowaUmowaReszty;
};

// The service window's operations of its choices, which the window binds
// itself for every choice when it is made (the windows of its own layer and
// below directly, the sale windows above it through the navigation); a test
// may put its own in place of one.
struct TUslugiObslugiUmowy {
    // Windows by Tag - 1 (1 to 6 and 16): shown modally over the service
    // window for the contract (the return of a sale: for the sale event).
    using TOkno =
        std::function<TWynikOknaObslugi(QWidget* okno, std::int32_t ID, const TDecyzjaObslugi& decyzja)>;
    std::array<TOkno, kIloscOperacjiObslugi> Okna;
    // Contract operations by Tag - 1 (7 to 15): 0 done, -2 not done, -1 a
    // reported failure (the program ends).
    using TOperacja =
        std::function<int(QWidget* okno, std::int32_t ID_Umowy, const TDecyzjaObslugi& decyzja)>;
    std::array<TOperacja, kIloscOperacjiObslugi> Operacje;
    // The deletion (17) and the facts the amount change needs too: 0 / -1 / -2.
    std::function<int(QWidget* okno, std::int32_t ID_Umowy, TFaktyUmowy& fakty)> SprawdzUmowe;
    std::function<int(QWidget* okno, std::int32_t ID_Umowy)> UsunUmowe;
};

// The hub from which every later operation on one contract is chosen: the
// seventeen choices, enabled and struck out by the contract's state and the
// cashier's rights, and "[ENTER]  Dalej", which runs the selected one.
class TObslugaUmowyForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TObslugaUmowyForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    // Stores the contract's id and the captions of its choices.
    void UstawOpisyOperacji(const TUmowa& umowa);
    // Loads the contract and the settings and enables the choices; false
    // after a failure (the program is being ended) or without a database.
    bool WczytajUmowe();
    void WyroznijWybranaOperacje();
    void SpeedButtonDalejClick();
    TUslugiObslugiUmowy Uslugi;
    std::int32_t ID_Umowy = 0;
    int WybranaOperacja = 0;
    const TStanObslugi& Stan() const { return stan; }
    // Results.
    bool Zmiany = false;
    bool KomentarzZapisany = false;
    bool SplataZapisana = false; // a fee payment without a rest was recorded
    TKwota NowaKwotaUmowy = 0;
    std::function<std::int32_t(QWidget* okno, bool& komentarz)> NowaUmowaReszty;

    QGroupBox* GroupBoxZdarzenie = nullptr;
    std::array<QRadioButton*, kIloscOperacjiObslugi> RadioButtony{};
    QPushButton* SpeedButtonDalej = nullptr;
    QRadioButton* Wybor(TOperacjaObslugi o) const { return RadioButtony[IndeksOperacji(o)]; }

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Utworz();
    void PowiazOperacje();
    int ZaznaczonaOperacja() const;
    // 0 go on, -2 stop quietly, -1 the program is ending.
    int ZmianaDnia();
    void Wykonaj(TOperacjaObslugi o, const TDecyzjaObslugi& d, bool& zmiana, bool& zamknij, bool& koniec);

    TKontekstProgramu& kontekst;
    TStanObslugi stan;
};

// Serves one contract (F5 of the main window and the report windows): the
// day roll-over, the contract read, the refusals and notices, and the
// service window (or the partial-sale register). 0 nothing to refresh; 1 a
// change (reload keeping the selection); 2 a fee payment recorded (reload
// selecting the last event); 3 a new contract for the rest was saved, its id
// in ID_NowejUmowy (0 otherwise).
int ObslugaUmowy(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t ID_Umowy,
                 std::int32_t& ID_NowejUmowy);

} // namespace kredana
