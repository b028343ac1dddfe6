#pragma once
#include "core/Umowa.h"
#include "core/ZdarzeniaUmowy.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kredana {

struct TKontekstProgramu;
class TSiatkaUmowy;
class TSiatkaZdarzen;

// The controls that show one contract and its events, shared by the main
// window, the contract card and the contract history: the status line, the
// contract data grid with the description, the comment, and the event grid
// with its three buttons. Only prepared texts are drawn.
class TPanelUmowy : public QWidget {
    Q_OBJECT
public:
    // tylkoZdarzenia: the history's form, the event group alone.
    explicit TPanelUmowy(bool tylkoZdarzenia, QWidget* rodzic = nullptr);

    // Shows a contract (its record) and its events, selecting as given.
    void PokazUmowe(const TUmowa& umowa, const TListaZdarzen& zdarzenia,
                    const TZaznaczenieZdarzen& zaznaczenie);
    void PokazZdarzenia(const TListaZdarzen& zdarzenia, const TZaznaczenieZdarzen& zaznaczenie);

    const TUmowa& Umowa() const { return umowa; }
    bool Komentarz() const;
    std::string TekstKomentarza() const;

    // The contract-editing rule: the data group is enabled exactly when a
    // contract is shown and editing is allowed.
    void UstawEdycjeUmowy(bool dozwolona);

    // The buttons under the event grid appear once their functions exist;
    // until the caller connects one it stays hidden.
    void UdostepnijPrzycisk(QPushButton* przycisk);
    // "[CTRL + F3]  Wydruk potwierdzenia" shown and working: the selected
    // event's document, one copy, asked first.
    void UdostepnijWydrukPotwierdzenia(TKontekstProgramu& kontekst);
    // The event of the grid's current row; 0 when none.
    std::int32_t WybraneZdarzenie() const;

    TSiatkaZdarzen* SiatkaZdarzen() const { return siatkaZdarzen; }
    TSiatkaUmowy* SiatkaUmowy() const { return siatkaUmowy; }
    QLabel* LabelStatus() const { return labelStatus; }
    QCheckBox* CheckBoxKomentarz() const { return checkBoxKomentarz; }
    QLineEdit* EditKomentarzOpis() const { return editKomentarz; }
    QPlainTextEdit* MemoOpis() const { return memoOpis; }
    QWidget* PanelZdarzenia() const { return panelZdarzen; }
    QGroupBox* GroupBoxDaneUmowy() const { return groupDane; }
    QPushButton* PrzyciskWydrukPotwierdzenia() const { return wydrukPotwierdzenia; }
    QPushButton* PrzyciskWydrukHistorii() const { return wydrukHistorii; }
    QPushButton* PrzyciskFaktura() const { return faktura; }

signals:
    void PokazZdarzenieZadane(int indeks);

private:
    void UstawKomentarz(bool zaznaczony);
    void OdswiezPrzyciski();

    TUmowa umowa;
    bool edycjaUmowy = true;
    QLabel* labelStatus = nullptr;
    QGroupBox* groupDane = nullptr;
    TSiatkaUmowy* siatkaUmowy = nullptr;
    QPlainTextEdit* memoOpis = nullptr;
    QCheckBox* checkBoxKomentarz = nullptr;
    QLineEdit* editKomentarz = nullptr;
    QWidget* panelZdarzen = nullptr;
    TSiatkaZdarzen* siatkaZdarzen = nullptr;
    QPushButton* wydrukPotwierdzenia = nullptr;
    QPushButton* wydrukHistorii = nullptr;
    QPushButton* faktura = nullptr;
    bool dostepnePotwierdzenie = false;
    bool dostepnaHistoria = false;
    bool dostepnaFaktura = false;
};

} // namespace kredana
