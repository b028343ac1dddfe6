#pragma once
#include "platform/Forma.h"

#include <cstdint>

class QLineEdit;
class QPushButton;

namespace kredana {

// The range of row numbers a list print-out is limited to: the caller sets
// LpOd, LpDo and LpMaks, shows it modally and reads Zatwierdzono and the two
// numbers back.
class TPrzedzialForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TPrzedzialForm(QWidget* rodzic = nullptr);

    std::int32_t LpOd = 1;
    std::int32_t LpDo = 0;
    std::int32_t LpMaks = 0;
    bool Zatwierdzono = false;

    QLineEdit* EditOd = nullptr;
    QLineEdit* EditDo = nullptr;
    QPushButton* SpeedButtonZatwierdz = nullptr;

    void SpeedButtonZatwierdzClick();

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
};

} // namespace kredana
