#pragma once
#include "cash/SzczegolyKPKW.h"
#include "platform/Forma.h"

#include <cstdint>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace kredana {

class TEditKwoty;
class TEditTekstuCP1250;
class TMyComboBox;
struct TKontekstProgramu;

// One slip shown, and, where the rights allow, its cashier, amount or comment
// changed (view, limited or full edit, fixed when the slip is loaded).
class TEdycjaKPKWForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TEdycjaKPKWForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    // The kind and slip, with the captions the list's rights suggest until
    // the load fixes the mode.
    void UstawTryb(TKPKW rodzaj, std::int32_t ID_Zdarzenia, bool edycja);
    void Wczytaj() override;
    // Saves what changed; druk prints the voucher after. True: may close.
    bool Zapis(bool druk);
    // ESC: in edit mode asks about unsaved changes first.
    void Zamknij();

    bool Zmieniono = false;
    const TPolaEdycjiKPKW& Pola() const { return pola; }

    // The confirmation without receipt or card options; true when confirmed.
    std::function<bool(QWidget* okno)> ZatwierdzTransakcje;
    // Another cashier's password; true when given.
    std::function<bool(QWidget* okno, std::int32_t ID_Kasjera)> HasloKasjera;
    // The slip's voucher; pytaj asks first.
    std::function<void(QWidget* okno, std::int32_t ID_Zdarzenia, bool pytaj)> WydrukZdarzenia;

    QGroupBox* GroupBoxEdycjaKPKW = nullptr;
    QLabel* LabelNumerKPKW = nullptr;
    QWidget* PanelKasjer = nullptr;
    TMyComboBox* MyComboBoxKasjer = nullptr;
    QWidget* PanelKwota = nullptr;
    TEditKwoty* EditKwota = nullptr;
    QWidget* PanelKomentarz = nullptr;
    TEditTekstuCP1250* EditKomentarz = nullptr;
    QPushButton* SpeedButtonZapisWydruk = nullptr;
    QPushButton* SpeedButtonZapis = nullptr;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    // The close box closes as ESC does, with the same question.
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void Napisy(bool edycja);
    std::int32_t WybranyKasjer() const;
    bool Autoryzuj(std::int32_t nowyKasjer);
    void Zakonczenie(const std::string& komunikat);
    bool Przejdz(std::initializer_list<QWidget*> cele);

    TKontekstProgramu& kontekst;
    TKPKW rodzaj = TKPKW::KP;
    std::int32_t id = 0;
    TSlipDoEdycji slip;
    TPolaEdycjiKPKW pola;
};

inline constexpr const char* kKomunikatNieWybranoKasjera = "Nie wybrano kasjera.";

} // namespace kredana
