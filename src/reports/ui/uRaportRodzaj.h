#pragma once
#include "core/Uprawnienia.h"
#include "platform/Forma.h"
#include "reports/RodzajRaportu.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace platforma {
class TWyborDaty;
}

namespace kredana {

struct TKontekstProgramu;

// The report chooser: a kind of report and a day or a range of days; the
// report opens over it modally, after the dates and the cashier's right
// pass, and the chooser stays for the next choice.
class TRaportRodzajForm : public platforma::TForma {
    Q_OBJECT
public:
    TRaportRodzajForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TRaportRodzajForm() override;

    TRodzajRaportu Rodzaj() const;
    void UstawDatyPrzycisku(TUstawienieDat ustawienie);
    // Checks the dates and the right, then opens the chosen report.
    void SpeedButtonWykonajRaportClick();

    std::array<QRadioButton*, kIloscRodzajowRaportu> RadioButtony{};
    platforma::TWyborDaty* DateTimePickerOd = nullptr;
    platforma::TWyborDaty* DateTimePickerDo = nullptr;
    QLabel* LabelOd = nullptr;
    QLabel* LabelDo = nullptr;
    QLabel* LabelIloscDniTytul = nullptr;
    QLabel* LabelIloscDni = nullptr;
    std::array<QPushButton*, 4> SpeedButtonyDat{};
    QPushButton* SpeedButtonWykonajRaport = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void ZmienRodzajRaportu();
    void PokazIloscDni();
    void ZmianaDaty(platforma::TWyborDaty* zmieniony);
    void OtworzKalendarz(platforma::TWyborDaty* wybor);
    void OtworzRaport(const TOtwarcieRaportu& otwarcie);

    TKontekstProgramu& kontekst;
    TUprawnienia uprawnienia;
    bool gotowy = false;
    bool raportOtwarty = false;
};

} // namespace kredana
