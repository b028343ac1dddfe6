#pragma once
#include "contracts/ZmianaWarunkowUmowy.h"
#include "core/Umowa.h"
#include "platform/Forma.h"
#include "platform/KolejnoscPol.h"

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kredana {

struct TKontekstProgramu;
class TEditKwoty;
class TEditOprocentowania;
class TEditWartosci;

// Edits the fee terms copied onto one contract when it was written. It
// stores them and nothing else: no event, no cash book, no recompute.
class TZmianaWarunkowUmowyForm : public platforma::TForma {
    Q_OBJECT
public:
    TZmianaWarunkowUmowyForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    std::int32_t ID_Umowy = 0; // set before the window is shown
    bool Zapisano = false;     // what the opener hands back

    QGroupBox* GroupBoxWarunki = nullptr;
    TEditKwoty* EditMinimalnaOplata = nullptr;
    QLineEdit* EditMinimalnaIloscDni = nullptr;
    QWidget* PanelOprocentowanieZa1Dzien = nullptr;
    TEditOprocentowania* EditOprocentowanieZa1Dzien = nullptr;
    QCheckBox* CheckBoxAutoZaawansowaneOprocentowanie = nullptr;
    TEditOprocentowania* EditOprocentowanieZa1DzienPoTerminie = nullptr;
    QLineEdit* EditDodatkoweDniDoPrzeterminowania = nullptr;
    TEditOprocentowania* EditStalaOplataProcent = nullptr;
    TEditKwoty* EditStalaOplataKwota = nullptr;
    QCheckBox* CheckBoxZawszeDoliczajStaleOplaty = nullptr;
    QCheckBox* CheckBoxKwotaZwrotuReczna = nullptr;
    TEditKwoty* EditKwotaZwrotuReczna = nullptr;
    QCheckBox* CheckBoxZaokraglanie = nullptr;
    QCheckBox* CheckBoxBez1Dnia = nullptr;
    QCheckBox* CheckBoxPrzedluzenie_2x = nullptr;
    QCheckBox* CheckBoxPCC = nullptr;
    QLabel* LabelUwaga = nullptr;
    QPushButton* SpeedButtonZapis = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void Zbuduj();
    void PokazWarunki();
    void ZmianaPola(QCheckBox* pole);
    void PokazStawkeAutomatyczna();
    void ZmianaFokusuDni(QLineEdit* pole, bool wejscie);
    TPolaWarunkow Pola() const;
    QWidget* PoleWarunku(TPoleWarunkow pole) const;
    bool Zapis(bool pytaj);
    void Zamknij();
    void Zakonczenie(const std::string& komunikat);

    TKontekstProgramu& kontekst;
    TUmowa umowa;
    bool zaawansowaneOprocentowanie = false;
    bool uzbrojone = false; // the check boxes act only once the load has filled the fields
    platforma::TKolejnoscPol kolejnosc;
};

// Opens the terms change of one contract; panel and siatka are the caller's
// event panel and grid (either may be absent). True when it saved.
bool ZmienWarunkiUmowy(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy, QWidget* panel,
                       QWidget* siatka);

} // namespace kredana
