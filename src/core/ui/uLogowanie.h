#pragma once
#include "core/Baza.h"
#include "core/BledneHasla.h"
#include "core/ListaKasjerow.h"
#include "core/UstawieniaLokalne.h"
#include "platform/Forma.h"

#include <vector>

class QAction;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kredana {

class TMyComboBox;
class TOczekiwanieHasla;

// The cashier login shown before the main window when cashier login is on. It
// works on a connection of its own, opened here and closed with the window.
class TLogowanieForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TLogowanieForm(QWidget* rodzic = nullptr);
    ~TLogowanieForm() override;

    // The result: a cashier logged in (and "Kredana.dat" names them).
    bool Zalogowano = false;

    QGroupBox* GroupBoxLogowanie = nullptr;
    TMyComboBox* MyComboBoxKasjer = nullptr;
    QLineEdit* EditHaslo = nullptr;
    QPushButton* SpeedButtonZaloguj = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;

    const std::vector<TKasjer>& ListaKasjerow() const { return listaKasjerow; }
    bool PrzewijanieBezCTRL() const { return przewijanieBezCTRL; }

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void wheelEvent(QWheelEvent* zdarzenie) override;

private:
    void SpeedButtonZalogujClick();
    // True when the key is handled (swallowed) by the cashier list.
    bool MyComboBoxKasjerKeyDown(QKeyEvent* klawisz);
    // The cashier chosen in the list, whose wait after wrong passwords the
    // button shows.
    TWlascicielHasla WybranyKasjer() const;
    void Zakonczenie(const char* komunikat);

    TPolaczenie polaczenie;
    TZapytanie zapytanie{polaczenie};
    TUstawieniaLokalne ustawienia;
    std::vector<TKasjer> listaKasjerow;
    bool przewijanieBezCTRL = false;
    TOczekiwanieHasla* oczekiwanie = nullptr;
    QAction* ActionINSERT = nullptr;
};

inline constexpr const char* kKomunikatLogowanieBezKasjera = "Nie wybrano kasjera";
inline constexpr const char* kKomunikatZleHasloKasjera = "Podane hasło jest nieprawidłowe.";

} // namespace kredana
