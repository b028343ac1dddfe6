#pragma once
#include "platform/Forma.h"

#include <string>

class QPushButton;

namespace kredana {

class TEditKomentarza;

// Asks for the title of a printed search result. Confirmed with a title, or
// with an empty one after two questions; ESC leaves it unconfirmed.
class TTytulRaportuForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TTytulRaportuForm(QWidget* rodzic = nullptr);

    // In: the title offered; out (when Zatwierdzono): the title trimmed.
    std::string TytulRaportu;
    bool Zatwierdzono = false;

    TEditKomentarza* EditTytulRaportu = nullptr;
    QPushButton* SpeedButtonZatwierdz = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;

protected:
    void Wczytaj() override;

private:
    void Zatwierdz();
};

} // namespace kredana
