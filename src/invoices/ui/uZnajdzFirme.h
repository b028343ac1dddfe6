#pragma once
#include "platform/Forma.h"

#include <QString>

class QLineEdit;
class QPushButton;

namespace kredana {

// The search text of the buyer register. In: the previous text; out: Szukaj
// true with the confirmed text, trimmed.
class TZnajdzFirmeForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TZnajdzFirmeForm(QWidget* rodzic = nullptr);

    QString TekstSzukania;
    bool Szukaj = false;

    QLineEdit* EditZnajdz = nullptr;
    QPushButton* SpeedButtonZnajdz = nullptr;
    QPushButton* SpeedButtonPowrot = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void SpeedButtonZnajdzClick();
};

} // namespace kredana
