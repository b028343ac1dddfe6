#pragma once
#include "platform/Forma.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kredana {

class TBaza;
struct TKontekstProgramu;
struct TUstawieniaLokalne;

// Sets the caption of the main window's operations frame (who is logged in).
using TUstawOpisOperacji = std::function<void(const QString&)>;

// The cashier editor: name, password, roles and the 40 rights of one cashier.
// A stored password is never shown (only its hash is kept): the password edit
// starts empty and an empty edit keeps the stored password; removing it is a
// choice of its own ("[F8] Usuń hasło"). What is typed shows while "[F1] Pokaż
// hasło" is ticked, as it is for a new cashier.
class TKasjerForm : public platforma::TForma {
    Q_OBJECT
public:
    TKasjerForm(TKontekstProgramu& kontekst, TUstawOpisOperacji ustawOpisOperacji = {},
                QWidget* rodzic = nullptr);

    // Set before showing: the cashier to edit, 0 a new one; after a save the
    // saved cashier's id.
    std::int64_t ID_Kasjera = 0;
    // At least one save succeeded.
    bool Zapisano = false;

    // Validates and saves; true on success (the window stays open).
    bool Zapisz();
    // Whether the window may close: asks to save when anything differs from
    // what is stored.
    bool FormCloseQuery();

    QLineEdit* EditKasjer = nullptr;
    QLineEdit* EditHaslo = nullptr;
    QCheckBox* CheckBoxKP = nullptr;
    QCheckBox* CheckBoxKW = nullptr;
    QCheckBox* CheckBoxPokazHaslo = nullptr;
    QCheckBox* CheckBoxUsunHaslo = nullptr;
    QCheckBox* CheckBoxAdministrator = nullptr;
    QGroupBox* GroupBoxPrawaKredana = nullptr;
    // In the order of kPrawaKasjera.
    std::vector<QCheckBox*> PrawaKredana;
    QPushButton* SpeedButtonZapis = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void CheckBoxKPClick(QCheckBox* pole);
    void SpeedButtonZamknijClick();
    std::int64_t ZaznaczonePrawa() const;

    TBaza& baza;
    const TUstawieniaLokalne& ustawienia;
    TUstawOpisOperacji ustawOpisOperacji;
    bool maHaslo = false;
};

inline constexpr const char* kPytanieZapisacZmiany = "Czy zapisać zmiany ?";

} // namespace kredana
