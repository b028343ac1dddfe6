#pragma once
#include "core/Ladowanie.h"
#include "core/Uprawnienia.h"
#include "core/ui/EditKwoty.h"
#include "platform/Forma.h"
#include "platform/KolejnoscPol.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace kredana {

class TBaza;
struct TKontekstProgramu;
struct TSprawdzenieUmowy;
struct TPolaKwotUmowy;
class TMyComboBox;

// The fee calculator: for an amount granted today and a chosen return date it
// shows the PCC tax, the fees of the first period and the total to return,
// exactly as a new contract would be charged. The cashier types the daily
// rate, or the total to return by hand and sees the rate it implies.
// "[F7]  Nowa umowa" checks the figures, leaves them in the program's
// calculator hand-over (DaneKalkulatora) and closes; nothing is written.
class TKalkulatorForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TKalkulatorForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TKalkulatorForm() override;

    void Przelicz();
    void SpeedButtonNowaUmowaClick();
    // The interest table still prices the figures: no rate or total typed.
    bool ZaawansowaneOprocentowanie() const { return zaawansowane; }

    QGroupBox* GroupBoxKalkulator = nullptr;
    TMyComboBox* MyComboBoxDataZwrotu = nullptr;
    TEditKwoty* EditKwota = nullptr;
    QWidget* PanelOprocentowanieZa1Dzien = nullptr;
    TEditOprocentowania* EditOprocentowanieZa1Dzien = nullptr;
    QWidget* PanelTypUmowy = nullptr;
    TMyComboBox* MyComboBoxTypUmowy = nullptr;
    QLabel* LabelPCCInfo = nullptr;
    QLabel* LabelPCC = nullptr;
    QLabel* LabelOplatyInfo = nullptr;
    QLabel* LabelOplaty = nullptr;
    QWidget* PanelKwotaRazemDoZwrotu = nullptr;
    QWidget* PanelKwotaRazemDoZwrotu2 = nullptr;
    TEditKwoty* EditKwotaDoZwrotu = nullptr;
    QCheckBox* CheckBoxRecznaKwotaZwrotu = nullptr;
    QPushButton* SpeedButtonNowaUmowa = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Utworz();
    bool ListyAktywne() const;
    int WybranaDataZwrotu() const;
    bool MozeZmienicOprocentowanie() const;
    TPolaKwotUmowy PolaKwot() const;
    void Zakonczenie(const std::string& komunikat);
    void KliknietoReczna();
    void ZmianaFokusuKwoty(TEditWartosci* pole, bool wejscie);
    bool KlawiszPola(QWidget* pole, int klawisz);
    bool KlawiszListy(TMyComboBox* lista, const QKeyEvent* klawisz);
    void ZmianaListy(TMyComboBox* lista);

    TKontekstProgramu& kontekst;
    TBaza& baza;
    TDaneProgramu& dane;
    TUstawienia warunki;
    TUprawnienia prawa;
    // The order of the fields for Up, Down and Enter; it starts again after
    // the last one.
    platforma::TKolejnoscPol kolejnosc;
    bool zaawansowane = false;
    bool przeformatowanie = false; // the edits re-write their own text: no recompute
    int indeksEnd = -1;
    bool f1Wlaczone = false;
};

} // namespace kredana
