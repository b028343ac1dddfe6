#pragma once
#include "events/ui/OknoOprocentowania.h"

class QLabel;

namespace kredana {

// The bound at which the last (open) day band closes.
class TOprocentowanieIloscDniForm : public TOknoOprocentowania {
    Q_OBJECT
public:
    explicit TOprocentowanieIloscDniForm(QWidget* rodzic = nullptr);

    int Minimum = 1;  // in: the start of the band being closed
    int IloscDni = 0; // out, once Zatwierdzono

    QLabel* LabelIloscDni = nullptr;
    QLineEdit* EditIloscDni = nullptr;

protected:
    void Wczytaj() override;
    void Zatwierdz() override;
    void WejsciePola() override;
    bool KlawiszPola(int klawisz) override;
    bool KolkoPola(int kierunek) override;

private:
    void Zmien(bool wGore);
};

} // namespace kredana
