#pragma once
#include "core/Umowa.h"
#include "core/ZdarzeniaUmowy.h"

#include <QLineEdit>
#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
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

// The single-line edit of the comment (and of the report windows' titles):
// Up and Down, Enter and Esc are not typed into it, and it has no context
// menu; entering it puts the caret after the text, leaving it before.
class TEditKomentarza : public QLineEdit {
public:
    explicit TEditKomentarza(QWidget* rodzic = nullptr);

protected:
    void keyPressEvent(QKeyEvent* z) override;
    void focusInEvent(QFocusEvent* z) override;
    void focusOutEvent(QFocusEvent* z) override;
};

// Which parts of the panel a window shows.
enum class TUkladPanelu {
    Glowny,         // the contract and its events in the group "  Szczegóły umowy  " (main window)
    Pelny,          // the contract and its events (contract card)
    TylkoZdarzenia, // the event group alone (history)
    TylkoDane       // the contract alone with its comment editor (report windows)
};

// The controls that show one contract and its events, shared by the main
// window, the contract card, the contract history and the report windows:
// the status line, the contract data grid with the description, the comment,
// and the event grid with its three buttons. Only prepared texts are drawn.
class TPanelUmowy : public QWidget {
    Q_OBJECT
public:
    explicit TPanelUmowy(TUkladPanelu uklad, QWidget* rodzic = nullptr);
    // tylkoZdarzenia: the history's form, the event group alone; else the
    // contract card's.
    explicit TPanelUmowy(bool tylkoZdarzenia, QWidget* rodzic = nullptr)
        : TPanelUmowy(tylkoZdarzenia ? TUkladPanelu::TylkoZdarzenia : TUkladPanelu::Pelny, rodzic) {}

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
    // the program. KrokiPrzed, when given, runs once the sale is checked and
    // before the invoice opens (the window's own steps, such as saving the
    // typed comment); false from it opens nothing.
    void UdostepnijFakture(TKontekstProgramu& kontekst, std::function<bool()> KrokiPrzed = {});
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

    // --- the report windows' form (TylkoDane) ---
    // The selected row's contract in the group, or (nullptr) the empty group;
    // nothing happens while the editor is open or the selection is not
    // followed. False when it did nothing.
    bool PokazDaneUmowy(const TUmowa* wybrana);
    // The group follows the selection only between the end of a load and the
    // start of the next one, and never while the editor is open.
    void UstawSledzenie(bool sledz) { sledzenie = sledz; }
    bool SledziWybor() const { return sledzenie && !EdycjaKomentarza(); }
    // The comment editor: "[F6] Zmień" opens it on the shown contract,
    // "[F2] Zapis" saves through the comment routine, "[ESC] Anuluj" leaves
    // it showing the stored comment again. czyBaza tells whether the
    // database may be used now.
    void UdostepnijEdytorKomentarza(TKontekstProgramu& kontekst, std::function<bool()> czyBaza);
    // The contract grid's caption and value columns (together 246 pixels).
    void UstawSzerokosciSzczegolow(int etykiet, int wartosci);
    // "[F2] Zapis" or "[ESC] Anuluj" is enabled.
    bool EdycjaKomentarza() const;
    // A load closes the editor without a word: the buttons and the comment
    // panel off, the selection followed again.
    void ZamknijEdytorKomentarza();
    // Enter while the editor is open: on the check box it moves to the edit
    // (or saves when the comment is unticked), in the edit it saves. False
    // when Enter is not the editor's.
    bool ObsluzEnter();
    QWidget* PanelKomentarz() const { return panelKomentarz; }
    QPushButton* PrzyciskZmien() const { return zmien; }
    QPushButton* PrzyciskZapis() const { return zapis; }
    QPushButton* PrzyciskAnuluj() const { return anuluj; }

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
    // The comment editor opened (true) or was left without a save (false):
    // the window locks or frees its own buttons and, when left, shows the
    // selected contract again.
    void EdycjaKomentarzaZmieniona(bool otwarta);
    // The comment was saved: the window keeps its selection and reloads,
    // which closes the editor.
    void KomentarzZapisany();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UtworzDaneRaportu();
    void UstawKomentarz(bool zaznaczony);
    void OtworzEdytor();
    void ZapiszKomentarz();
    void AnulujEdycje();
    void OdswiezPrzyciski();
    void PokazMenuZdarzen(const QPoint& gdzie);

    TUmowa umowa;
    bool edycjaUmowy = true;
    QLabel* labelStatus = nullptr;
    QGroupBox* groupSzczegoly = nullptr;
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
    TUkladPanelu uklad;
    QWidget* panelKomentarz = nullptr;
    QPushButton* zmien = nullptr;
    QPushButton* zapis = nullptr;
    QPushButton* anuluj = nullptr;
    bool sledzenie = false;
    TKontekstProgramu* kontekstEdytora = nullptr;
    std::function<bool()> czyBazaEdytora;
};

} // namespace kredana
