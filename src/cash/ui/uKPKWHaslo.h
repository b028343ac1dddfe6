#pragma once
#include "platform/Forma.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kredana {

class TOczekiwanieHasla;
struct TKontekstProgramu;

// Asks the password of the cashier a slip is recorded for when he is not the
// one logged in. The typed text is checked against the stored hash (F1 held
// shows it); every wrong try makes the next one wait longer.
class TKPKWHasloForm : public platforma::TForma {
    Q_OBJECT
public:
    TKPKWHasloForm(TKontekstProgramu& kontekst, std::int32_t ID_Kasjera, QWidget* rodzic = nullptr);

    // The result: the cashier's password was given.
    bool HasloPoprawne = false;

    QLabel* LabelKasjer = nullptr;
    QLineEdit* EditHaslo = nullptr;
    QPushButton* SpeedButtonZaloguj = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void SpeedButtonZalogujClick();
    void Zakonczenie(const std::string& komunikat);

    TKontekstProgramu& kontekst;
    std::int32_t ID_Kasjera;
    TOczekiwanieHasla* oczekiwanie = nullptr;
};

inline constexpr const char* kKomunikatZleHasloKPKW = "Podane hasło jest nieprawidłowe.";

} // namespace kredana
