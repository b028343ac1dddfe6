#pragma once
#include "platform/Forma.h"

#include <functional>

class QPushButton;
class QTableWidget;
class QWidget;

namespace platforma {
class TWyborDaty;
}

namespace kredana {

struct TKontekstProgramu;
struct TBilansOkresu;
class TBilansForm;

// The windows reached from the cash balance; the one who builds them binds
// these, and an unbound one opens nothing.
struct TUslugiBilansu {
    // The day view of one day, the multi-day view of a longer range.
    std::function<void(QWidget* okno, int dzien)> PokazDzien;
    std::function<void(QWidget* okno, int od, int do_)> PokazDni;
    // The cash report of the shown range.
    std::function<void(QWidget* okno, int od, int do_)> DrukujRaport;
    // The KP/KW window (rodzaj 0 KP, 1 KW) for the shown range, modal; it
    // calls okno.Wczytaj after every change.
    std::function<void(TBilansForm& okno, int rodzaj, int od, int do_)> PokazKPKW;
};

// The cash balance window: the cash book over a range of days.
class TBilansForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TBilansForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    TUslugiBilansu Uslugi;

    // Computes the balance for the dates in the pickers; the messages of the
    // computation and of the cash-book roll-over go over wlasciciel.
    void Wczytaj(QWidget* wlasciciel);
    // Opens the KP/KW window (0 KP, 1 KW) for the shown range.
    void OtworzKPKW(int rodzaj);

    bool CzyWynikPokazany() const { return wynikPokazany; }
    int PokazanyOd() const { return pokazanyOd; }
    int PokazanyDo() const { return pokazanyDo; }

    platforma::TWyborDaty* DateTimePickerDataOd = nullptr;
    platforma::TWyborDaty* DateTimePickerDataDo = nullptr;
    QTableWidget* DrawGridBilans = nullptr;
    QWidget* PanelBilans = nullptr;
    QPushButton* SpeedButtonOblicz = nullptr;
    QPushButton* SpeedButtonPokazSzczegoly = nullptr;
    QPushButton* SpeedButtonDrukujRaport = nullptr;
    QPushButton* SpeedButtonPowrot = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UtworzKontrolki();
    void SpeedButtonObliczClick();
    void SpeedButtonPokazSzczegolyClick();
    void SpeedButtonDrukujRaportClick();
    void ZmianaDaty(bool od, bool zKalendarza);
    void UstawPokazanie(bool pokazany);
    void PokazWiersze(const TBilansOkresu* bilans);
    bool CzyKalendarzOtwarty() const;
    int Dzis() const;

    TKontekstProgramu& kontekst;
    int pokazanyOd = 0;
    int pokazanyDo = 0;
    bool gotowe = false;
    bool wynikPokazany = false;
    bool fokusSiatki = true;
    bool kpkwOtwarte = false;
};

} // namespace kredana
