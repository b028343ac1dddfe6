#pragma once
#include "platform/Forma.h"

class QLineEdit;
class QPushButton;

namespace kredana {

class TBaza;
class TOczekiwanieHasla;
struct TKontekstProgramu;

// The main-password prompt, on the program's connection and query.
class THasloForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit THasloForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    // The result: the correct main password was given.
    bool HasloPoprawne = false;

    QLineEdit* EditHaslo = nullptr;
    QPushButton* SpeedButtonZaloguj = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void SpeedButtonZalogujClick();

    TBaza& baza;
    // After a wrong password the button waits a little longer each time.
    TOczekiwanieHasla* oczekiwanie = nullptr;
};

// Asks for the main password where a function is guarded by it (the caller
// decides that one is needed). True when the right password was given; false
// when the prompt was closed, is open already, or the program is ending.
bool SprawdzHasloGlowne(QWidget* okno, TKontekstProgramu& kontekst);

inline constexpr const char* kKomunikatPusteHaslo = "Hasło nie może być puste.";
inline constexpr const char* kKomunikatZleHaslo = "Podane hasło jest nieprawidłowe.";

} // namespace kredana
