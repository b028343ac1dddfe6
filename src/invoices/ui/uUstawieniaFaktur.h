#pragma once
#include "invoices/UstawieniaFaktur.h"
#include "platform/Forma.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kredana {

struct TKontekstProgramu;

// The invoice options of the shared settings row: numbering, the symbol and
// its place, the first numbers, the bank account and the issuer. The
// numbering and a first number can change only while no invoice of the kind
// concerned existed when the window loaded.
class TUstawieniaFakturForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TUstawieniaFakturForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    QLabel* LabelPrzyklad = nullptr;
    QGroupBox* GroupBoxNumeracja = nullptr;
    QRadioButton* RadioButtonRoczna = nullptr;
    QRadioButton* RadioButtonMiesieczna = nullptr;
    QCheckBox* CheckBoxSymbolPrzed = nullptr;
    QCheckBox* CheckBoxSymbolPo = nullptr;
    QLabel* LabelSymbol = nullptr;
    QLineEdit* EditSymbol = nullptr;
    QWidget* PanelNumerFakturyVAT = nullptr;
    QLineEdit* EditNumerFakturyVAT = nullptr;
    QWidget* PanelNumerFakturyVATMarza = nullptr;
    QLineEdit* EditNumerFakturyVATMarza = nullptr;
    QLineEdit* EditNumerKontaBankowego = nullptr;
    QLineEdit* EditWystawil = nullptr;
    QPushButton* SpeedButtonZapisz = nullptr;
    QPushButton* SpeedButtonAnuluj = nullptr;

    // Checks and stores; true when stored. The window stays open.
    bool Zapisz();
    // Asks about unsaved changes; closes unless the answer keeps the window.
    void Zamknij();

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    TUstawieniaFakturOkna Wartosci() const;
    void PokazPrzyklad();
    void KliknieciePola(QCheckBox* pole, QCheckBox* drugie);
    void ZaznaczNumeracje(QRadioButton* przycisk);
    void Przejdz(int z, int krok);
    std::array<QLineEdit*, 5> Pola() const;

    TKontekstProgramu& kontekst;
    TIlosciFaktur ilosci;
    std::string zapisanySymbol;
    bool numeracjaOdblokowana = false;
    bool zamykanie = false;
};

// Opens the window modally over okno.
void PokazUstawieniaFaktur(QWidget* okno, TKontekstProgramu& kontekst);

} // namespace kredana
