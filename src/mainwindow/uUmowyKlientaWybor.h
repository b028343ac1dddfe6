#pragma once
#include "core/ZakresUmowKlienta.h"
#include "platform/Forma.h"

class QPushButton;

namespace kredana {

// Which of a client's contracts to list: all (Enter), the open ones
// (CTRL+O) or the closed ones (CTRL+Z); ESC, "[ESC] Anuluj" and the close
// button leave Brak, and the caller opens nothing.
class TUmowyKlientaWyborForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TUmowyKlientaWyborForm(QWidget* rodzic = nullptr);

    TZakresUmowKlienta WybranyZakres = TZakresUmowKlienta::Brak;

    QPushButton* SpeedButtonWszystkie = nullptr;
    QPushButton* SpeedButtonOtwarte = nullptr;
    QPushButton* SpeedButtonZamkniete = nullptr;
    QPushButton* SpeedButtonAnuluj = nullptr;

private:
    void Wybierz(TZakresUmowKlienta zakres);
};

// Shows the choice modally and gives back what was chosen.
TZakresUmowKlienta WybierzZakresUmowKlienta(QWidget* rodzic);

} // namespace kredana
