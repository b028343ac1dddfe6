/*
 * Builds and runs a panel that shows one contract, its comment and its event list, in one of four
 * layouts chosen at construction. The constructor places the controls by fixed pixel measures; the
 * TylkoDane layout goes through UtworzDaneRaportu instead and adds a comment editor with three
 * buttons. The caller then switches features on one by one: each Udostepnij… and UtworzMenu… call
 * connects handlers and, for the event buttons, makes them visible. Data arrives through
 * PokazUmowe, PokazZdarzenia or PokazDaneUmowy, and OdswiezPrzyciski recomputes the buttons from
 * the event grid. The shown record, the follow-the-selection flag and the editor's open state,
 * which is kept in the enablement of zapis and anuluj, are shared by these paths.
 */
#include "mainwindow/PanelUmowy.h"

#include "contracts/KomentarzUmowy.h"
#include "contracts/ui/SiatkaZdarzen.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "invoices/ui/WykonajFakture.h"
#include "mainwindow/SiatkaUmowy.h"
#include "platform/Komunikaty.h"
#include "platform/Memo.h"
#include "platform/Styl.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukHistoriiUmowy.h"
#include "printing/ui/WydrukZdarzenia.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>

#include <utility>

namespace kredana {

namespace {

// The data column's width in every layout, the event group's width outside the main window, and
// the main window group's fixed height.
constexpr int kSzerokoscDanych = 262;
constexpr int kSzerokoscZdarzen = 723;
constexpr int kWysokoscGrupy = 561;

// Where the contract's controls stand: the corner of the data group, the
// event group's width, the heights of the data group and the description,
// the comment's check box and edit, the event group's top and height, the
// event grid's height and the width of the buttons over it.
struct TMiaryPanelu {
    // One set of measures per layout, given positionally in this field order where the constructor
    // picks between the main window and the other layouts.
    int Lewo, Gora, Zdarzenia, Dane, Opis, Komentarz, WysokoscKomentarza, EditKomentarza, GoraRaportu, Raport,
        Siatka, Przycisk;
};

} // namespace

// Every instance drops its context menu, so only the panel's own menus appear.
TEditKomentarza::TEditKomentarza(QWidget* rodzic) : QLineEdit(rodzic) {
    setContextMenuPolicy(Qt::NoContextMenu);
}

// Up and Down are accepted here, so they neither move the caret nor reach the parent. Return,
// Enter and Esc are ignored, so Qt passes them on to the parent widgets and the window's handling.
void TEditKomentarza::keyPressEvent(QKeyEvent* z) {
    switch (z->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        z->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        z->ignore();
        return;
    default:
        // The characters CR, LF and ESC typed by other keys are dropped too.
        if (z->text() == QStringLiteral("\r") || z->text() == QStringLiteral("\n") ||
            z->text() == QStringLiteral("\x1b")) {
            z->accept();
            return;
        }
        QLineEdit::keyPressEvent(z);
    }
}

// The base class runs first, and a focus gained by Tab may select the whole text. Deselecting it
// and putting the caret at the end makes typing append rather than replace.
void TEditKomentarza::focusInEvent(QFocusEvent* z) {
    QLineEdit::focusInEvent(z);
    deselect();
    setCursorPosition(static_cast<int>(text().size()));
}

// With the caret at 0, a text longer than the edit shows its beginning while unfocused.
void TEditKomentarza::focusOutEvent(QFocusEvent* z) {
    QLineEdit::focusOutEvent(z);
    setCursorPosition(0);
}

// Each layout creates only its own controls and leaves the rest null. TylkoDane has no event grid
// or event buttons. TylkoZdarzenia has no data group, status or comment controls. Only TylkoDane
// has panelKomentarz and the editor buttons. This is why many methods test a pointer for nullptr
// before using it.
TPanelUmowy::TPanelUmowy(TUkladPanelu ukladPanelu, QWidget* rodzic) : QWidget(rodzic), uklad(ukladPanelu) {
    if (uklad == TUkladPanelu::TylkoDane) {
        UtworzDaneRaportu();
        return;
    }
    const bool tylkoZdarzenia = uklad == TUkladPanelu::TylkoZdarzenia;
    // The main window holds the controls in the group "  Szczegóły umowy  "
    // within its fixed height, so its columns stand closer.
    const bool wGrupie = uklad == TUkladPanelu::Glowny;
    // Worked for the main window: the event group's left edge is 8 + 262 + 8 = 278, so it ends at
    // 278 + 707 = 985. The outer group is 262 + 8 + 707 + 16 = 993 wide, which leaves an 8-pixel
    // margin on the right.
    const TMiaryPanelu m =
        wGrupie ? TMiaryPanelu{8, 20, 707, 480, 62, 482, 22, 506, 32, 500, 438, 225}
                : TMiaryPanelu{0, 0, kSzerokoscZdarzen, 500, 78, 508, 24, 534, 34, 526, 464, 230};
    QWidget* obszar = this;
    if (wGrupie) {
        groupSzczegoly = new QGroupBox(QString::fromUtf8("  Szczegóły umowy  "), this);
        groupSzczegoly->setObjectName("GroupBoxSzczegolyUmowy");
        groupSzczegoly->setGeometry(0, 0, kSzerokoscDanych + 8 + m.Zdarzenia + 16, kWysokoscGrupy);
        obszar = groupSzczegoly;
    }
    const int lewoZdarzen = m.Lewo + (tylkoZdarzenia ? 0 : kSzerokoscDanych + 8);
    if (!tylkoZdarzenia) {
        groupDane = new QGroupBox(QString::fromUtf8("  Dane umowy  "), obszar);
        groupDane->setObjectName("GroupBoxDaneUmowy");
        groupDane->setGeometry(m.Lewo, m.Gora, kSzerokoscDanych, m.Dane);
        siatkaUmowy = new TSiatkaUmowy(groupDane);
        siatkaUmowy->move(8, 20);
        memoOpis = platforma::UtworzMemo(groupDane, "MemoOpis");
        // In the main window the description has a 1-pixel margin and starts 4 pixels higher, so
        // it fits the group's fixed height.
        if (wGrupie) {
            memoOpis->document()->setDocumentMargin(1);
        }
        const int goraOpisu = 20 + TSiatkaUmowy::kIloscWierszy * TSiatkaUmowy::kWysokoscWiersza + 6;
        memoOpis->setGeometry(8, wGrupie ? goraOpisu - 4 : goraOpisu, 246, m.Opis);
        // The data group starts disabled. PokazUmowe and UstawEdycjeUmowy enable it only when a
        // contract is shown and editing is allowed.
        groupDane->setEnabled(false);

        checkBoxKomentarz = new QCheckBox("Komentarz:", obszar);
        checkBoxKomentarz->setObjectName("CheckBoxKomentarz");
        checkBoxKomentarz->setGeometry(m.Lewo, m.Gora + m.Komentarz, 100, m.WysokoscKomentarza);
        checkBoxKomentarz->setEnabled(false);
        editKomentarz = new TEditKomentarza(obszar);
        editKomentarz->setObjectName("EditKomentarzOpis");
        // These layouts take 127 characters, while the report layout's edit takes 255.
        editKomentarz->setMaxLength(127);
        QFont pogrubiona("Tahoma");
        pogrubiona.setPixelSize(13);
        pogrubiona.setBold(true);
        editKomentarz->setFont(pogrubiona);
        editKomentarz->setGeometry(m.Lewo, m.Gora + m.EditKomentarza, kSzerokoscDanych, 26);
        editKomentarz->setContextMenuPolicy(Qt::NoContextMenu);
        editKomentarz->setEnabled(false);
        // QCheckBox::clicked fires only on user clicks or click(), not on setChecked. So code that
        // sets the box must also call UstawKomentarz itself.
        connect(checkBoxKomentarz, &QCheckBox::clicked, this,
                [this](bool zaznaczony) { UstawKomentarz(zaznaczony); });

        labelStatus = new QLabel(obszar);
        labelStatus->setObjectName("LabelStatus");
        QFont statusu("Tahoma");
        statusu.setPixelSize(19);
        statusu.setBold(true);
        labelStatus->setFont(statusu);
        labelStatus->setAlignment(Qt::AlignCenter);
        // The status line sits over the event column. The history group starts GoraRaportu lower
        // (32 or 34), below this 30-pixel label.
        labelStatus->setGeometry(lewoZdarzen, m.Gora, m.Zdarzenia, 30);
    }

    auto* groupRaport = new QGroupBox(QString::fromUtf8("  Historia umowy  "), obszar);
    groupRaport->setObjectName("GroupBoxRaport");
    // In TylkoZdarzenia the history group takes the top-left corner, because lewoZdarzen and the
    // top offset are both 0 there.
    groupRaport->setGeometry(lewoZdarzen, m.Gora + (tylkoZdarzenia ? 0 : m.GoraRaportu), m.Zdarzenia,
                             m.Raport);
    wydrukPotwierdzenia = new QPushButton("[CTRL + F3]  Wydruk potwierdzenia", groupRaport);
    wydrukHistorii = new QPushButton("[F10]  Wydruk historii umowy", groupRaport);
    faktura = new QPushButton("[CTRL + F]  Faktura", groupRaport);
    int lewoPrzycisku = 8;
    // The three buttons sit side by side with 8-pixel gaps. In the main window they are 225 wide
    // at 8, 241 and 474, ending at 699, 8 short of the 707-pixel group. Each stays hidden and
    // disabled until UdostepnijPrzycisk.
    for (auto* p : {wydrukPotwierdzenia, wydrukHistorii, faktura}) {
        p->setGeometry(lewoPrzycisku, 20, m.Przycisk, 28);
        lewoPrzycisku += m.Przycisk + 8;
        p->setEnabled(false);
        p->setFocusPolicy(Qt::NoFocus);
        p->setVisible(false);
    }
    panelZdarzen = new QWidget(groupRaport);
    panelZdarzen->setObjectName("PanelZdarzenia");
    // The grid starts at 54, just below the 28-pixel buttons at 20.
    panelZdarzen->setGeometry(8, 54, m.Zdarzenia - 16, m.Siatka);
    siatkaZdarzen = new TSiatkaZdarzen(panelZdarzen);
    siatkaZdarzen->setObjectName("DrawGridZdarzenia");
    siatkaZdarzen->setGeometry(0, 0, m.Zdarzenia - 16, m.Siatka);
    // This panel is enabled only by PokazZdarzenia with a non-empty list. Its state also gates the
    // buttons and Enter on the grid.
    panelZdarzen->setEnabled(false);
    connect(siatkaZdarzen, &TSiatkaZdarzen::PokazZdarzenieZadane, this, &TPanelUmowy::PokazZdarzenieZadane);
    connect(siatkaZdarzen, &TSiatkaZdarzen::ZaznaczenieZmienione, this, [this]() { OdswiezPrzyciski(); });
    // The filter handles Delete and Enter on the grid itself, before the grid sees them.
    siatkaZdarzen->installEventFilter(this);

    if (wGrupie) {
        resize(groupSzczegoly->size());
    } else {
        resize(tylkoZdarzenia ? kSzerokoscZdarzen : kSzerokoscDanych + 8 + kSzerokoscZdarzen, 560);
    }
}

// The report layout stacks its pieces inside a 598-pixel group. The details run from 18 to 504,
// the comment panel from 508 to 558, and the buttons from 564 to 590. Unlike the other layouts,
// the data group stays enabled, and only the comment panel starts disabled.
void TPanelUmowy::UtworzDaneRaportu() {
    groupDane = new QGroupBox(QString::fromUtf8("  Dane umowy  "), this);
    groupDane->setObjectName("GroupBoxDaneUmowy");
    QFont tytul = groupDane->font();
    tytul.setBold(true);
    groupDane->setFont(tytul);
    groupDane->setGeometry(0, 0, kSzerokoscDanych, 598);
    // The status, the data grid and the description only display: they take
    // neither the focus nor the mouse, yet keep their own colours.
    auto* szczegoly = new QWidget(groupDane);
    szczegoly->setObjectName("PanelSzczegolow");
    // Transparency for the mouse and no focus keep clicks and Tab off the details, while the
    // controls stay enabled and so keep their normal colours.
    szczegoly->setAttribute(Qt::WA_TransparentForMouseEvents);
    szczegoly->setFocusPolicy(Qt::NoFocus);
    szczegoly->setGeometry(8, 18, TSiatkaUmowy::kSzerokosc0 + TSiatkaUmowy::kSzerokosc1, 486);
    QFont zwykla("Tahoma");
    zwykla.setPixelSize(11);
    szczegoly->setFont(zwykla);
    labelStatus = new QLabel(szczegoly);
    labelStatus->setObjectName("LabelStatus");
    QFont statusu("Tahoma");
    statusu.setPixelSize(13);
    statusu.setBold(true);
    labelStatus->setFont(statusu);
    labelStatus->setAlignment(Qt::AlignCenter);
    labelStatus->setGeometry(0, 0, szczegoly->width(), 22);
    siatkaUmowy = new TSiatkaUmowy(szczegoly);
    siatkaUmowy->setObjectName("DrawGridUmowa");
    siatkaUmowy->move(0, 24);
    memoOpis = platforma::UtworzMemo(szczegoly, "MemoOpis");
    QFont opisu("Tahoma");
    opisu.setPixelSize(12);
    memoOpis->setFont(opisu);
    // The description fills whatever height is left of the 486-pixel details panel below the
    // status line and the grid.
    const int goraOpisu = 24 + TSiatkaUmowy::kIloscWierszy * TSiatkaUmowy::kWysokoscWiersza + 4;
    memoOpis->setGeometry(0, goraOpisu, szczegoly->width(), szczegoly->height() - goraOpisu);

    panelKomentarz = new QWidget(groupDane);
    panelKomentarz->setObjectName("PanelKomentarz");
    panelKomentarz->setFont(zwykla);
    panelKomentarz->setGeometry(8, 508, szczegoly->width(), 50);
    checkBoxKomentarz = new QCheckBox("Komentarz:", panelKomentarz);
    checkBoxKomentarz->setObjectName("CheckBoxKomentarz");
    checkBoxKomentarz->setGeometry(0, 0, 120, 20);
    checkBoxKomentarz->setEnabled(false);
    editKomentarz = new TEditKomentarza(panelKomentarz);
    editKomentarz->setObjectName("EditKomentarzOpis");
    editKomentarz->setMaxLength(255);
    QFont pogrubiona("Tahoma");
    pogrubiona.setPixelSize(13);
    pogrubiona.setBold(true);
    editKomentarz->setFont(pogrubiona);
    editKomentarz->setGeometry(0, 22, szczegoly->width(), 26);
    editKomentarz->setContextMenuPolicy(Qt::NoContextMenu);
    editKomentarz->setEnabled(false);
    panelKomentarz->setEnabled(false);
    connect(checkBoxKomentarz, &QCheckBox::clicked, this,
            [this](bool zaznaczony) { UstawKomentarz(zaznaczony); });

    zmien = new QPushButton(QString::fromUtf8("[F6] Zmień"), groupDane);
    zmien->setObjectName("SpeedButtonKomentarzZmien");
    zapis = new QPushButton("[F2] Zapis", groupDane);
    zapis->setObjectName("SpeedButtonKomentarzZapis");
    anuluj = new QPushButton("[ESC] Anuluj", groupDane);
    anuluj->setObjectName("SpeedButtonKomentarzAnuluj");
    // Three equal widths with two 4-pixel gaps. For a details width of 246 each button is 79 wide,
    // at 8, 91 and 174, ending at 253 inside the 262-pixel group.
    const int szerokosc = (szczegoly->width() - 8) / 3;
    int lewo = 8;
    for (QPushButton* p : {zmien, zapis, anuluj}) {
        p->setFont(zwykla);
        p->setFocusPolicy(Qt::NoFocus);
        p->setEnabled(false);
        p->setGeometry(lewo, 564, szerokosc, 26);
        lewo += szerokosc + 4;
    }
    resize(kSzerokoscDanych, 598);
}

// Works only in the report layout, where zmien exists, and only on the first call, so the buttons
// never get their handlers twice. Until it runs, czyBazaEdytora is empty, so PokazDaneUmowy treats
// every contract as not shown. The context must outlive the panel, because only its address is
// kept.
void TPanelUmowy::UdostepnijEdytorKomentarza(TKontekstProgramu& kontekst, std::function<bool()> czyBaza) {
    if (zmien == nullptr || kontekstEdytora != nullptr) {
        return;
    }
    kontekstEdytora = &kontekst;
    czyBazaEdytora = std::move(czyBaza);
    connect(zmien, &QPushButton::clicked, this, [this] { OtworzEdytor(); });
    connect(zapis, &QPushButton::clicked, this, [this] { ZapiszKomentarz(); });
    connect(anuluj, &QPushButton::clicked, this, [this] { AnulujEdycje(); });
    // The check box and the edit are filtered so that Enter reaches ObsluzEnter before their own
    // key handling.
    checkBoxKomentarz->installEventFilter(this);
    editKomentarz->installEventFilter(this);
}

void TPanelUmowy::UstawSzerokosciSzczegolow(int etykiet, int wartosci) {
    siatkaUmowy->UstawSzerokosci(etykiet, wartosci);
}

// There is no separate flag for the editor: it counts as open exactly while zapis or anuluj is
// enabled. In layouts without these buttons the answer is false.
bool TPanelUmowy::EdycjaKomentarza() const {
    return zapis != nullptr && (zapis->isEnabled() || anuluj->isEnabled());
}

// Uses panelKomentarz and zmien, which only the report layout creates. A contract is shown only
// with a positive ID and with the database usable now; otherwise the record is reset to an empty
// TUmowa, so the grid and the description clear.
bool TPanelUmowy::PokazDaneUmowy(const TUmowa* wybrana) {
    if (!SledziWybor()) {
        return false;
    }
    const bool pokazana = wybrana != nullptr && wybrana->ID_Umowy > 0 && czyBazaEdytora && czyBazaEdytora();
    umowa = pokazana ? *wybrana : TUmowa{};
    QPalette p = labelStatus->palette();
    p.setColor(QPalette::WindowText, pokazana ? QColor::fromRgb(umowa.Kolor) : QColor(Qt::black));
    labelStatus->setPalette(p);
    labelStatus->setText(pokazana ? QString::fromStdString(umowa.StatusTekst) : QString());
    siatkaUmowy->Pokaz(umowa);
    platforma::PokazLinie(memoOpis, umowa.Opis);
    // When a contract is shown, the comment panel is left as it is; it is already disabled,
    // because SledziWybor refuses while the editor is open.
    if (!pokazana) {
        panelKomentarz->setEnabled(false);
    }
    checkBoxKomentarz->setEnabled(pokazana);
    checkBoxKomentarz->setChecked(pokazana && umowa.Komentarz);
    // The explicit call is needed because setChecked above does not emit clicked.
    UstawKomentarz(pokazana && umowa.Komentarz);
    zmien->setEnabled(pokazana);
    return true;
}

// Refuses when the editor is already open, the database is unusable, or no contract is shown.
// Turning off sledzenie stops selection changes from replacing the record being edited. The signal
// goes out before zapis and anuluj are enabled, so a slot that asks EdycjaKomentarza still gets
// false. Focus goes to the edit when the comment is ticked (the edit is enabled then), and to the
// check box otherwise.
void TPanelUmowy::OtworzEdytor() {
    if (EdycjaKomentarza() || !czyBazaEdytora() || umowa.ID_Umowy < 1) {
        return;
    }
    sledzenie = false;
    emit EdycjaKomentarzaZmieniona(true);
    zmien->setEnabled(false);
    panelKomentarz->setEnabled(true);
    checkBoxKomentarz->setEnabled(true);
    if (editKomentarz->isEnabled()) {
        editKomentarz->setFocus();
    } else {
        checkBoxKomentarz->setFocus();
    }
    zapis->setEnabled(true);
    anuluj->setEnabled(true);
}

// The result from SprawdzZapiszKomentarz picks the path. 1 announces the save, and the window's
// reload then closes the editor. 0 or -2 cancel through anuluj->click(), which runs AnulujEdycje.
// Any other value shows the message, if there is one, and ends the program with code 1.
void TPanelUmowy::ZapiszKomentarz() {
    if (!zapis->isEnabled() || !czyBazaEdytora()) {
        return;
    }
    std::string komunikat;
    const int wynik = kredana::SprawdzZapiszKomentarz(kontekstEdytora->Baza, umowa.ID_Umowy, Komentarz(),
                                                      TekstKomentarza(), komunikat);
    if (wynik == 1) {
        emit KomentarzZapisany();
    } else if (wynik == 0 || wynik == -2) {
        anuluj->click();
    } else {
        if (!komunikat.empty()) {
            platforma::PokazBlad(window(), QString::fromStdString(komunikat));
        }
        platforma::ZakonczProgram(1);
    }
}

// Safe in layouts without an editor. It emits nothing and leaves zmien as it is; the next
// PokazDaneUmowy sets zmien again.
void TPanelUmowy::ZamknijEdytorKomentarza() {
    if (zapis == nullptr) {
        return;
    }
    zapis->setEnabled(false);
    anuluj->setEnabled(false);
    panelKomentarz->setEnabled(false);
    sledzenie = true;
}

// Closing comes before the signal, so the window's slot already sees SledziWybor true and its call
// to PokazDaneUmowy is not refused.
void TPanelUmowy::AnulujEdycje() {
    ZamknijEdytorKomentarza();
    emit EdycjaKomentarzaZmieniona(false);
}

// Acts only while the editor is open and its panel enabled. Returning true makes the event filter
// consume the key.
bool TPanelUmowy::ObsluzEnter() {
    if (zapis == nullptr || !zapis->isEnabled() || !panelKomentarz->isEnabled()) {
        return false;
    }
    if (checkBoxKomentarz->hasFocus()) {
        // Enter on the check box moves to the edit when the edit can take focus. With the comment
        // unticked, the edit is disabled, so Enter saves directly.
        if (editKomentarz->isEnabled() && editKomentarz->focusPolicy() != Qt::NoFocus) {
            editKomentarz->setFocus();
        } else {
            zapis->click();
        }
        return true;
    }
    if (editKomentarz->hasFocus()) {
        zapis->click();
        return true;
    }
    return false;
}

// The record is stored even in TylkoZdarzenia, where siatkaUmowy is null and only the events
// change. The history print reads the stored ID from that record.
void TPanelUmowy::PokazUmowe(const TUmowa& nowa, const TListaZdarzen& zdarzenia,
                             const TZaznaczenieZdarzen& zaznaczenie) {
    umowa = nowa;
    const bool pokazana = umowa.ID_Umowy > 0;
    if (siatkaUmowy != nullptr) {
        siatkaUmowy->Pokaz(umowa);
        labelStatus->setText(pokazana ? QString::fromStdString(umowa.StatusTekst) : QString());
        QPalette p = labelStatus->palette();
        p.setColor(QPalette::WindowText, pokazana ? QColor::fromRgb(umowa.Kolor) : QColor(Qt::black));
        labelStatus->setPalette(p);
        // The stored description whole, as it was written (lines beyond the
        // usual four included).
        platforma::PokazLinie(memoOpis, pokazana ? umowa.Opis : std::string());
        checkBoxKomentarz->setEnabled(pokazana);
        checkBoxKomentarz->setChecked(pokazana && umowa.Komentarz);
        UstawKomentarz(pokazana && umowa.Komentarz);
        // Applies the same rule as UstawEdycjeUmowy: the data group is enabled only for a shown
        // contract while editing is allowed.
        groupDane->setEnabled(pokazana && edycjaUmowy);
    }
    PokazZdarzenia(zdarzenia, zaznaczenie);
}

// Does nothing in the report layout, which has no grid. An empty list disables the panel, and
// through it the buttons and Enter.
void TPanelUmowy::PokazZdarzenia(const TListaZdarzen& zdarzenia, const TZaznaczenieZdarzen& zaznaczenie) {
    if (siatkaZdarzen == nullptr) {
        return;
    }
    siatkaZdarzen->Pokaz(zdarzenia, zaznaczenie);
    panelZdarzen->setEnabled(!zdarzenia.empty());
    OdswiezPrzyciski();
}

// False in TylkoZdarzenia, which has no check box.
bool TPanelUmowy::Komentarz() const {
    return checkBoxKomentarz != nullptr && checkBoxKomentarz->isChecked();
}

// Empty in TylkoZdarzenia. Because unticking clears the edit, an unticked comment also yields an
// empty text.
std::string TPanelUmowy::TekstKomentarza() const {
    return editKomentarz != nullptr ? editKomentarz->text().toStdString() : std::string();
}

// The flag is kept even without a data group, so PokazUmowe and the contract menu still honour it
// later. It starts as true.
void TPanelUmowy::UstawEdycjeUmowy(bool dozwolona) {
    edycjaUmowy = dozwolona;
    if (groupDane != nullptr) {
        groupDane->setEnabled(dozwolona && umowa.ID_Umowy > 0);
    }
}

// Runs once, and only where a data group exists. Each action emits its loop index cast to
// TPozycjaMenuUmowy, so the titles must stay in the enum's order.
void TPanelUmowy::UtworzMenuUmowy() {
    if (groupDane == nullptr || menuUmowy != nullptr) {
        return;
    }
    menuUmowy = new QMenu(this);
    menuUmowy->setObjectName("PopupMenuEdycjaUmowy");
    static constexpr const char* kPozycje[kIloscPozycjiMenuUmowy] = {
        "Zmiana warunków umowy", "Zmiana upoważnionego", "Zmiana klienta", "Zmiana daty zwrotu"};
    for (int i = 0; i < kIloscPozycjiMenuUmowy; ++i) {
        if (i > 0) {
            menuUmowy->addSeparator();
        }
        auto* a = menuUmowy->addAction(QString::fromUtf8(kPozycje[i]));
        const auto pozycja = static_cast<TPozycjaMenuUmowy>(i);
        connect(a, &QAction::triggered, this, [this, pozycja]() { emit WybranoZMenuUmowy(pozycja); });
    }
    // The grid and the description have no menu of their own: a right click
    // on them reaches the group's.
    siatkaUmowy->setContextMenuPolicy(Qt::NoContextMenu);
    memoOpis->setContextMenuPolicy(Qt::NoContextMenu);
    groupDane->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(groupDane, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (edycjaUmowy && groupDane->isEnabled()) {
            menuUmowy->popup(groupDane->mapToGlobal(p));
        }
    });
    // The menu key works anywhere in the window. Over a focused event grid it opens the event
    // menu, and only when the event menu is on. poziomMenu can be nonzero only after
    // UtworzMenuZdarzen has created the menu.
    auto* klawiszMenu = new QShortcut(QKeySequence(Qt::Key_Menu), this);
    klawiszMenu->setContext(Qt::WindowShortcut);
    connect(klawiszMenu, &QShortcut::activated, this, [this]() {
        if (siatkaZdarzen->hasFocus()) {
            if (poziomMenu != 0) {
                PokazMenuZdarzen(siatkaZdarzen->mapToGlobal(QPoint(0, 0)));
            }
            return;
        }
        PokazMenuUmowy();
    });
}

// Uses the same conditions as the right-click handler, so the key and the mouse offer the menu in
// the same cases.
bool TPanelUmowy::PokazMenuUmowy() {
    if (menuUmowy == nullptr || !edycjaUmowy || !groupDane->isEnabled()) {
        return false;
    }
    menuUmowy->popup(groupDane->mapToGlobal(QPoint(0, 0)));
    return true;
}

// A ticked comment makes the check box bold and gives the edit the normal base colour. An unticked
// one clears the edit and paints it in the button colour, so it looks inactive.
void TPanelUmowy::UstawKomentarz(bool zaznaczony) {
    QFont f = checkBoxKomentarz->font();
    f.setBold(zaznaczony);
    checkBoxKomentarz->setFont(f);
    QPalette p = editKomentarz->palette();
    if (zaznaczony) {
        p.setColor(QPalette::Base, palette().color(QPalette::Base));
        editKomentarz->setPalette(p);
        editKomentarz->setEnabled(true);
        if (uklad == TUkladPanelu::TylkoDane) {
            // Ticking brings back the stored comment, not what was typed
            // before unticking; a blank one shows as empty.
            const QString zapisany = QString::fromStdString(umowa.KomentarzOpis);
            editKomentarz->setText(umowa.Komentarz && !zapisany.trimmed().isEmpty() ? zapisany : QString());
        } else {
            editKomentarz->setText(QString::fromStdString(umowa.KomentarzOpis));
        }
        // When the box was ticked from the keyboard, focus follows into the edit, so the comment
        // can be typed at once.
        if (checkBoxKomentarz->hasFocus()) {
            editKomentarz->setFocus();
        }
    } else {
        editKomentarz->clear();
        p.setColor(QPalette::Base, palette().color(QPalette::Button));
        editKomentarz->setPalette(p);
        editKomentarz->setEnabled(false);
    }
}

// The flags only ever go from false to true, so a button once offered stays offered. A button that
// is none of the three sets no flag but still becomes visible.
void TPanelUmowy::UdostepnijPrzycisk(QPushButton* przycisk) {
    dostepnePotwierdzenie = dostepnePotwierdzenie || przycisk == wydrukPotwierdzenia;
    dostepnaHistoria = dostepnaHistoria || przycisk == wydrukHistorii;
    dostepnaFaktura = dostepnaFaktura || przycisk == faktura;
    przycisk->setVisible(true);
    OdswiezPrzyciski();
}

// The kontekst is captured by reference, so it must outlive the panel. Without a selected event,
// or with the database unavailable, a click does nothing.
void TPanelUmowy::UdostepnijWydrukPotwierdzenia(TKontekstProgramu& kontekst) {
    connect(wydrukPotwierdzenia, &QPushButton::clicked, this, [this, &kontekst]() {
        const std::int32_t ID_Zdarzenia = WybraneZdarzenie();
        if (kontekst.Baza.CzyBazaDostepna() && ID_Zdarzenia > 0) {
            WydrukZdarzenia(kontekst, window(), ID_Zdarzenia, 1, true);
        }
    });
    UdostepnijPrzycisk(wydrukPotwierdzenia);
}

void TPanelUmowy::UdostepnijWydrukHistorii(TKontekstProgramu& kontekst) {
    connect(wydrukHistorii, &QPushButton::clicked, this, [this, &kontekst]() {
        // The history's form shows events alone: their contract is the one.
        const TListaZdarzen& lista = siatkaZdarzen->Lista();
        // Worked case: with no contract shown (ID 0) and a first event whose ID_Umowy is 42, the
        // history of 42 is printed. With an empty list the ID stays 0 and nothing opens.
        const std::int32_t ID_Umowy =
            umowa.ID_Umowy > 0 ? umowa.ID_Umowy : (lista.empty() ? 0 : lista.front().ID_Umowy);
        if (ID_Umowy > 0) {
            WydrukHistoriiUmowy(kontekst, window(), ID_Umowy);
        }
    });
    UdostepnijPrzycisk(wydrukHistorii);
}

// Clicking checks the button's state, the selected event and the database first. It then runs
// KrokiPrzed, and only after that opens the invoice window. The top row is read before the window
// opens, so FakturaZapisana carries the grid's position from before any reload. Results other than
// -1 and 1 do nothing.
void TPanelUmowy::UdostepnijFakture(TKontekstProgramu& kontekst, std::function<bool()> KrokiPrzed) {
    connect(faktura, &QPushButton::clicked, this, [this, &kontekst, KrokiPrzed = std::move(KrokiPrzed)]() {
        const std::int32_t ID_Zdarzenia = WybraneZdarzenie();
        if (!faktura->isEnabled() || ID_Zdarzenia <= 0 || !kontekst.Baza.CzyBazaDostepna()) {
            return;
        }
        if (KrokiPrzed && !KrokiPrzed()) {
            return;
        }
        const int gornyWiersz = GornyWierszZdarzen();
        const int wynik = WykonajFaktureVATMarza(kontekst, window(), ID_Zdarzenia, 0);
        if (wynik == -1) {
            platforma::ZakonczProgram(1);
        } else if (wynik == 1) {
            emit FakturaZapisana(ID_Zdarzenia, gornyWiersz);
        }
    });
    UdostepnijPrzycisk(faktura);
}

// A current index of -1 gives 0. Any other index is used directly into the grid's list.
std::int32_t TPanelUmowy::WybraneZdarzenie() const {
    if (siatkaZdarzen == nullptr) {
        return 0;
    }
    const int indeks = siatkaZdarzen->BiezacyIndeks();
    return indeks >= 0 ? siatkaZdarzen->Lista()[static_cast<std::size_t>(indeks)].ID_Zdarzenia : 0;
}

// The header row counts as row 0, so a grid scrolled to its first data row (GornyWiersz 0) gives
// 1. Only for layouts with an event grid.
int TPanelUmowy::GornyWierszZdarzen() const {
    return siatkaZdarzen->GornyWiersz() + 1;
}

// The actions are kept in pozycjeMenu by index, so PozycjaMenu and UstawPoziomMenuZdarzen reach
// them by enum value; the titles must therefore follow TPozycjaMenuZdarzen's order. The menu
// starts at level 0, which is off.
void TPanelUmowy::UtworzMenuZdarzen(TKontekstProgramu& kontekst) {
    kontekstMenu = &kontekst;
    menuZdarzen = new QMenu(siatkaZdarzen);
    menuZdarzen->setObjectName("PopupMenuEdycjaUsuniecieZdarzen");
    struct TPozycja {
        const char* nazwa;
        const char* tytul;
    };
    static constexpr TPozycja kPozycje[kIloscPozycjiMenuZdarzen] = {
        {"PopupMenuEdycjaOstatniegoZdarzenia", "Edycja ostatniego zdarzenia"},
        {"PopupMenuEdycjaZaznaczonegoZdarzenia", "Edycja zaznaczonego zdarzenia"},
        {"PopupMenuUsuniecieOstatniegoZdarzenia", "Usunięcie ostatniego zdarzenia"},
        {"PopupMenuUsuniecieDoZaznaczonegoZdarzenia", "Usunięcie do zaznaczonego zdarzenia (włącznie)"},
        {"PopupMenuUsuniecieZdarzenSprzedazyCzesciowej", "Usunięcie zdarzeń sprzedaży częściowej"},
        {"PopupMenuUsuniecieCalejSprzedazyCzesciowej", "Usunięcie całej sprzedaży częściowej"},
        {"PopupMenuUsuniecieWszystkichZdarzen", "Usunięcie wszystkiego"},
    };
    for (int i = 0; i < kIloscPozycjiMenuZdarzen; ++i) {
        if (i > 0) {
            menuZdarzen->addSeparator();
        }
        auto* a = menuZdarzen->addAction(QString::fromUtf8(kPozycje[i].tytul));
        a->setObjectName(kPozycje[i].nazwa);
        const auto pozycja = static_cast<TPozycjaMenuZdarzen>(i);
        connect(a, &QAction::triggered, this, [this, pozycja]() { emit WybranoZMenuZdarzen(pozycja); });
        pozycjeMenu[i] = a;
    }
    siatkaZdarzen->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested position is mapped from the grid's viewport, and the menu pops up only while
    // its level is nonzero.
    connect(siatkaZdarzen, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (poziomMenu != 0) {
            PokazMenuZdarzen(siatkaZdarzen->viewport()->mapToGlobal(p));
        }
    });
    UstawPoziomMenuZdarzen(0);
}

// Worked per level. At 0, every entry is visible but disabled, and the menu never pops up. At 2,
// all are enabled. At 3, only EdycjaOstatniego and UsuniecieOstatniego are shown and enabled. Any
// other nonzero value, such as 1, lets the menu pop up with every entry disabled.
void TPanelUmowy::UstawPoziomMenuZdarzen(int poziom) {
    poziomMenu = menuZdarzen != nullptr ? poziom : 0;
    for (int i = 0; i < kIloscPozycjiMenuZdarzen && menuZdarzen != nullptr; ++i) {
        const auto pozycja = static_cast<TPozycjaMenuZdarzen>(i);
        const bool ostatnie = pozycja == TPozycjaMenuZdarzen::EdycjaOstatniego ||
                              pozycja == TPozycjaMenuZdarzen::UsuniecieOstatniego;
        const bool dostepna = poziom == 2 || (poziom == 3 && ostatnie);
        pozycjeMenu[i]->setEnabled(dostepna);
        pozycjeMenu[i]->setVisible(poziom != 3 || ostatnie);
    }
}

// No bounds check is made. The enum's seven values map onto the seven stored actions, and the
// array holds nullptr until UtworzMenuZdarzen runs.
QAction* TPanelUmowy::PozycjaMenu(TPozycjaMenuZdarzen pozycja) const {
    return pozycjeMenu[static_cast<int>(pozycja)];
}

// Delete needs the menu on, the database usable, at least one event, and the grid focused.
bool TPanelUmowy::CzyMenuZdarzenPodDelete() const {
    return poziomMenu != 0 && kontekstMenu != nullptr && kontekstMenu->Baza.CzyBazaDostepna() &&
           !siatkaZdarzen->Lista().empty() && siatkaZdarzen->hasFocus();
}

void TPanelUmowy::PokazMenuZdarzen(const QPoint& gdzie) {
    menuZdarzen->popup(gdzie);
}

// An event filter runs before the target's own keyPressEvent. So Enter on the comment controls is
// handled here first, and TEditKomentarza's ignore only matters when ObsluzEnter declines.
bool TPanelUmowy::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::KeyPress && (obiekt == checkBoxKomentarz || obiekt == editKomentarz)) {
        const auto* k = static_cast<QKeyEvent*>(zdarzenie);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && ObsluzEnter()) {
            return true;
        }
        return QWidget::eventFilter(obiekt, zdarzenie);
    }
    if (siatkaZdarzen == nullptr || obiekt != siatkaZdarzen || zdarzenie->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(obiekt, zdarzenie);
    }
    const auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
    // Any Ctrl, Alt or Shift passes the key through untouched, so combinations such as
    // Shift+Delete keep the grid's default handling.
    if (klawisz->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) {
        return QWidget::eventFilter(obiekt, zdarzenie);
    }
    if (klawisz->key() == Qt::Key_Delete && CzyMenuZdarzenPodDelete()) {
        PokazMenuZdarzen(siatkaZdarzen->mapToGlobal(QPoint(0, 0)));
        return true;
    }
    // Enter opens the current event through the same signal the grid emits for its own request.
    if ((klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter) && panelZdarzen->isEnabled() &&
        siatkaZdarzen->hasFocus() && WybraneZdarzenie() > 0) {
        emit PokazZdarzenieZadane(siatkaZdarzen->BiezacyIndeks());
        return true;
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

// Does nothing in the report layout. A button's flag stays false until its Udostepnij… call, so
// unconnected buttons remain disabled. The invoice button alone also depends on the current row,
// through CzyMoznaWystawicFakture.
void TPanelUmowy::OdswiezPrzyciski() {
    if (siatkaZdarzen == nullptr) {
        return;
    }
    const bool sa = !siatkaZdarzen->Lista().empty() && panelZdarzen->isEnabled();
    wydrukHistorii->setEnabled(dostepnaHistoria && sa);
    wydrukPotwierdzenia->setEnabled(dostepnePotwierdzenie && sa);
    faktura->setEnabled(dostepnaFaktura &&
                        CzyMoznaWystawicFakture(panelZdarzen->isEnabled(), siatkaZdarzen->Lista(),
                                                siatkaZdarzen->BiezacyIndeks()));
}

} // namespace kredana
