#pragma once
#include "platform/Forma.h"
#include "platform/KolejnoscPol.h"

#include <cstdint>
#include <string>

class QLineEdit;
class QPushButton;

namespace kredana {

class TBaza;

// The editor of one buyer firm: a new one (ID_Firmy 0) or the one named.
// After a save it closes with Zapisano true, the saved key in ID_Firmy and the
// name's sort key in Nazwa00; ESC closes it without a question.
class TFirmaForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TFirmaForm(TBaza& baza, QWidget* rodzic = nullptr);

    std::int32_t ID_Firmy = 0;
    bool Zapisano = false;
    std::string Nazwa00;

    QLineEdit* EditNazwaFirmy1 = nullptr;
    QLineEdit* EditNazwaFirmy2 = nullptr;
    QLineEdit* EditUlica = nullptr;
    QLineEdit* EditMiasto = nullptr;
    QLineEdit* EditNIP = nullptr;
    QLineEdit* EditNrDowodu = nullptr;
    QLineEdit* EditPESEL = nullptr;
    QPushButton* SpeedButtonZapisz = nullptr;
    QPushButton* SpeedButtonPowrot = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void SpeedButtonZapiszClick();
    // A warning, then the field to correct.
    void Odmowa(const std::string& tekst, QLineEdit* pole);

    TBaza& baza;
    platforma::TKolejnoscPol kolejnosc;
};

} // namespace kredana
