#pragma once
#include "core/Ladowanie.h"
#include "platform/Forma.h"
#include "platform/KolejnoscPol.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kredana {

struct TKontekstProgramu;

// The taxpayer that every PCC-3 declaration names: a natural person or
// another taxpayer, whose data share the same sixteen fields under captions
// that follow the chosen kind. The first save inserts the one row, later ones
// update it; the window stays open after a save.
class TFirmaPCCForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TFirmaPCCForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    QRadioButton* RadioButtonOsobaFizyczna = nullptr;
    QRadioButton* RadioButtonPodatnik = nullptr;
    // In the order of the screen, the keys and the checks.
    std::array<QLineEdit*, 16> Pola{};
    std::array<QLabel*, 16> Etykiety{};
    QLabel* LabelNIP = nullptr;
    QPushButton* SpeedButtonZapisz = nullptr;
    QPushButton* SpeedButtonAnuluj = nullptr;

    // Checks and stores; true when stored.
    bool Zapisz();
    // Asks about unsaved changes; closes unless the answer keeps the window.
    void Zamknij();

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void PokazRodzajFirmy(QRadioButton* wybrany);
    void Wybierz(QRadioButton* przycisk);
    TFirmaPCC Wartosci() const;
    // A stored text as its edit shows it.
    std::string JakPokazane(std::size_t pole, const std::string& tekst) const;

    TKontekstProgramu& kontekst;
    platforma::TKolejnoscPol kolejnosc;
    bool zamykanie = false;
};

// Opens the window modally over okno.
void PokazFirmePCC(QWidget* okno, TKontekstProgramu& kontekst);

} // namespace kredana
