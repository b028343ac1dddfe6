#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "platform/Forma.h"
#include "platform/KolejnoscPol.h"

#include <array>
#include <cstdint>
#include <string>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kredana {

class TBaza;
class TEditWartosci;
class TMyComboBox;
struct TPozycjaFaktury;

// The editor of one invoice line: its four description lines, its kind, unit
// and quantity. A stored line (ID_Pozycji_Faktury above 0) is read and
// updated here; a line not yet stored comes in through the fields below and
// goes back through them (Zapisano true), and nothing is written.
class TFakturaVATMarzaPozycjaForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TFakturaVATMarzaPozycjaForm(TBaza& baza, QWidget* rodzic = nullptr);

    std::int32_t ID_Pozycji_Faktury = 0;
    int Data = -1;
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    TJednostka Jednostka = TJednostka::Nieznany;
    TKwota IloscMasa = 0;
    TKwota Wartosc = 0;
    std::string OpisLinia1, OpisLinia2, OpisLinia3, OpisLinia4;
    bool Zapisano = false;

    // Run by "[F2]  Zapis", F2 and Enter in the quantity field.
    void SpeedButtonZapisClick();

    QGroupBox* GroupBoxPozycja = nullptr;
    std::array<QLineEdit*, 4> EditOpis{};
    TMyComboBox* MyComboBoxRodzajPrzedmiotu = nullptr;
    QGroupBox* GroupBoxJednostka = nullptr;
    QRadioButton* RadioButtonJednostkaGram = nullptr;
    QRadioButton* RadioButtonJednostkaSztuka = nullptr;
    TEditWartosci* EditIloscMasa = nullptr;
    QLabel* LabelDataSprzedazy = nullptr;
    QLabel* LabelCenaJednostkowa = nullptr;
    QLabel* LabelKwotaSprzedazy = nullptr;
    QPushButton* SpeedButtonZapis = nullptr;
    QPushButton* SpeedButtonPowrot = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void wheelEvent(QWheelEvent* zdarzenie) override;

private:
    void Zbuduj();
    void Pokaz();
    void PrzeliczCene();
    void ZmianaJednostki();
    TJednostka WybranaJednostka() const;
    bool KlawiszListy(QKeyEvent* k);
    bool KlawiszPola(QWidget* pole, QKeyEvent* k);
    void Przyjmij(const TPozycjaFaktury& p);

    TBaza& baza;
    platforma::TKolejnoscPol kolejnosc;
    bool przewijanieBezCTRL = false;
    bool edycjaIlosci = false;
};

} // namespace kredana
