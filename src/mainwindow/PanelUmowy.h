#pragma once
#include "core/Umowa.h"
#include "core/ZdarzeniaUmowy.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace kredana {

struct TKontekstProgramu;
class TSiatkaUmowy;

// The entries of the event menu, in their order.
enum class TPozycjaMenuZdarzen {
    EdycjaOstatniego,
    EdycjaZaznaczonego,
    UsuniecieOstatniego,
    UsuniecieDoZaznaczonego,
    UsuniecieZdarzenSprzedazyCzesciowej,
    UsuniecieCalejSprzedazyCzesciowej,
    UsuniecieWszystkiego,
};
inline constexpr int kIloscPozycjiMenuZdarzen = 7;

// The entries of the contract menu on the contract data, in their order.
enum class TPozycjaMenuUmowy { ZmianaWarunkow, ZmianaUpowaznionego, ZmianaKlienta, ZmianaDatyZwrotu };
inline constexpr int kIloscPozycjiMenuUmowy = 4;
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
    // The contract menu on the contract data, popped up by a right click
    // there or by the menu key (which over the event grid pops the event
    // menu), only while contract editing is allowed and a contract is shown.
    void UtworzMenuUmowy();
    QMenu* MenuUmowy() const { return menuUmowy; }
    // Pops the contract menu up at the data group's top-left corner when it
    // is offered now; false when it is not.
    bool PokazMenuUmowy();

    // The buttons under the event grid appear once their functions exist;
    // until the caller connects one it stays hidden.
    void UdostepnijPrzycisk(QPushButton* przycisk);
    // "[CTRL + F3]  Wydruk potwierdzenia" shown and working: the selected
    // event's document, one copy, asked first.
    void UdostepnijWydrukPotwierdzenia(TKontekstProgramu& kontekst);
    // "[F10]  Wydruk historii umowy" shown and working: the shown contract's
    // history, asked first.
    void UdostepnijWydrukHistorii(TKontekstProgramu& kontekst);
    // "[CTRL + F]  Faktura" shown and working: the invoice of the selected
    // sale event; a saved invoice is told by FakturaZapisana, a failure ends
    // the program.
    void UdostepnijFakture(TKontekstProgramu& kontekst);
    // The event of the grid's current row; 0 when none.
    std::int32_t WybraneZdarzenie() const;
    // The grid's top row, counted with the header row as row 0.
    int GornyWierszZdarzen() const;

    // The edit and delete menu of the event grid, with DELETE popping it up
    // at the grid's top-left corner. poziom: 0 the menu stays off (and
    // DELETE), 2 every entry, 3 the last event's edit and deletion only.
    void UtworzMenuZdarzen(TKontekstProgramu& kontekst);
    void UstawPoziomMenuZdarzen(int poziom);
    QMenu* MenuZdarzen() const { return menuZdarzen; }
    QAction* PozycjaMenu(TPozycjaMenuZdarzen pozycja) const;
    // DELETE would pop the menu up now.
    bool CzyMenuZdarzenPodDelete() const;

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
    // Enter on an event, or the double click: the event of list index indeks.
    void PokazZdarzenieZadane(int indeks);
    void WybranoZMenuZdarzen(TPozycjaMenuZdarzen pozycja);
    void WybranoZMenuUmowy(TPozycjaMenuUmowy pozycja);
    // An invoice window saved for the event ID_Zdarzenia; gornyWiersz is the
    // grid's top row as GornyWierszZdarzen gave it before.
    void FakturaZapisana(std::int32_t ID_Zdarzenia, int gornyWiersz);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UstawKomentarz(bool zaznaczony);
    void OdswiezPrzyciski();
    void PokazMenuZdarzen(const QPoint& gdzie);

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
    TKontekstProgramu* kontekstMenu = nullptr;
    QMenu* menuZdarzen = nullptr;
    QMenu* menuUmowy = nullptr;
    QAction* pozycjeMenu[kIloscPozycjiMenuZdarzen] = {};
    int poziomMenu = 0;
};

} // namespace kredana
