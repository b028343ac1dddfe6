#pragma once
#include "contracts/ZmianaRodzajuMasyOpisuPrzedmiotu.h"
#include "core/Umowa.h"
#include "platform/Forma.h"

#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kredana {

class TEdytorOpisu;
class TEditMasy;
class TMyComboBox;
struct TKontekstProgramu;

// The window in which a cashier corrects the pledge of a saved contract: its
// item kind, mass and four description lines, written in place (no event, no
// cash book). "[F2] Zapis umowy" saves, "[F3] Zapis i wydruk umowy" saves and
// prints the contract again; closing with changes asks whether to save.
class TZmianaRodzajuMasyOpisuPrzedmiotuForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TZmianaRodzajuMasyOpisuPrzedmiotuForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TZmianaRodzajuMasyOpisuPrzedmiotuForm() override;

    // In: the contract. Out: 0 once saved, -2 while nothing was saved.
    std::int32_t ID_Umowy = 0;
    int KodWyniku = -2;

    // "[F2]" / "[F3]": true when the change was committed.
    bool Zapisz(bool wydruk);
    // The contract as last read (the close question compares against it).
    const TUmowa& Umowa() const { return umowa; }

    QGroupBox* GroupBoxZmianaRodzajuMasyOpisuPrzedmiotu = nullptr;
    QLabel* LabelNrUmowy = nullptr;
    TMyComboBox* MyComboBoxRodzajPrzedmiotu = nullptr;
    TEditMasy* EditMasa = nullptr;
    QLineEdit* EditOpis[4] = {};
    QLabel* LabelOpis[4] = {};
    QPushButton* SpeedButtonZapisWydrukUmowy = nullptr;
    QPushButton* SpeedButtonZapisUmowy = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;
    TEdytorOpisu* Edytor = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void Utworz();
    void UtworzListe();
    void Zamknij();
    void Zakonczenie(const std::string& komunikat);
    TPrzedmiotUmowy Przedmiot() const;
    bool ListaAktywna() const;
    bool KlawiszListy(QKeyEvent* klawisz);
    bool KlawiszMasy(const QKeyEvent* klawisz);
    void ZmianaListy();

    TKontekstProgramu& kontekst;
    TUmowa umowa;
    bool wczytano = false;
    bool przewijanieBezCTRL = false;
};

// Opens the item change (kind, mass, description) of one contract: the
// window's result code, -2 not run.
int ZmienRodzajMasaOpis(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy);

} // namespace kredana
