/*
 * Lists all cashiers in a read-only grid and opens the cashier editor to add or change one, or
 * deletes one after confirmation. Wczytaj rebuilds the grid from listaKasjerow and is rerun after
 * each successful change. Before each rerun, KasjerDoZaznaczenia and GornyWiersz are set to
 * restore the selection and scroll position; Wczytaj resets both afterwards. OtworzEdytor runs one
 * TKasjerForm modally, with edytorOtwarty blocking a second one. PokazKasjerow opens the register
 * itself, at most once at a time.
 */
#include "people/ui/uKasjerzy.h"
#include "platform/SkracanieTekstu.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/UstawieniaLokalne.h"
#include "core/Wersja.h"
#include "people/Kasjerzy.h"
#include "platform/CaleWiersze.h"
#include "platform/Klawisze.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kredana {

namespace {

// Column widths in pixels. Their sum, 971, plus both frames gives the grid's fixed width.
constexpr int kSzerokosci[5] = {333, 240, 140, 140, 118};
constexpr int kWysokoscWiersza = 20;
// Item data role holding a bool; the delegate draws a tick when it is true.
constexpr int kRolaObrazka = Qt::UserRole + 1;
// Set while the register is shown, so PokazKasjerow does nothing on a second call.
bool rejestrOtwarty = false;

// The role columns show a tick ("ok") centred where the role is set.
class TDelegatKasjerow : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* plotno, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override {
        // The base paint runs first, so the tick is drawn over the selection background.
        QStyledItemDelegate::paint(plotno, opcje, indeks);
        if (!indeks.data(kRolaObrazka).toBool()) {
            return;
        }
        plotno->save();
        plotno->setRenderHint(QPainter::Antialiasing);
        const QPointF s = QRectF(opcje.rect).center();
        QPainterPath znak;
        znak.moveTo(s.x() - 6, s.y());
        znak.lineTo(s.x() - 2, s.y() + 4);
        znak.lineTo(s.x() + 6, s.y() - 5);
        plotno->setPen(QPen(QColor(0, 140, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        plotno->drawPath(znak);
        plotno->restore();
    }
};

QTableWidgetItem* Komorka(const QString& tekst, Qt::Alignment wyrownanie = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* komorka = new QTableWidgetItem(tekst);
    komorka->setTextAlignment(wyrownanie);
    // Enabled and selectable but not editable.
    komorka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return komorka;
}

QTableWidgetItem* KomorkaRoli(bool rola) {
    // A role cell has no text; its value is carried only in kRolaObrazka.
    auto* komorka = Komorka({});
    komorka->setData(kRolaObrazka, rola);
    return komorka;
}

} // namespace

TKasjerzyForm::TKasjerzyForm(TKontekstProgramu& kontekst, TUstawOpisOperacji ustawOpisOperacji,
                             QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst), baza(kontekst.Baza), ustawienia(kontekst.UstawieniaLokalne),
      ustawOpisOperacji(std::move(ustawOpisOperacji)) {
    setObjectName("KasjerzyForm");
    setWindowTitle(QString("Kredana - Kasjerzy v") + kWersjaProgramu);
    setFont(QFont("Tahoma", 8));
    QFont gruba = font();
    gruba.setBold(true);

    PanelSiatki = new QWidget(this);
    PanelSiatki->setObjectName("PanelSiatki");
    auto* grupa = new QGroupBox("  Kasjerzy  ", PanelSiatki);
    grupa->setObjectName("GroupBoxKasjerzy");
    grupa->setFont(gruba);
    DrawGridKasjerzy = new QTableWidget(0, 5, grupa);
    DrawGridKasjerzy->setObjectName("DrawGridKasjerzy");
    DrawGridKasjerzy->setFont(gruba);
    DrawGridKasjerzy->setHorizontalHeaderLabels(
        {"Kasjer", "Hasło", "Wejścia do kasy - KP", "Wyjścia z kasy - KW", "Administrator"});
    DrawGridKasjerzy->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    DrawGridKasjerzy->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DrawGridKasjerzy->horizontalHeader()->setHighlightSections(false);
    DrawGridKasjerzy->verticalHeader()->hide();
    DrawGridKasjerzy->verticalHeader()->setDefaultSectionSize(kWysokoscWiersza);
    DrawGridKasjerzy->setSelectionBehavior(QAbstractItemView::SelectRows);
    DrawGridKasjerzy->setSelectionMode(QAbstractItemView::SingleSelection);
    DrawGridKasjerzy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGridKasjerzy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGridKasjerzy->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    platforma::TrzymajCaleWiersze(DrawGridKasjerzy);
    DrawGridKasjerzy->setItemDelegate(new TDelegatKasjerow(DrawGridKasjerzy));
    for (int k = 0; k < 5; ++k) {
        DrawGridKasjerzy->setColumnWidth(k, kSzerokosci[k]);
    }
    DrawGridKasjerzy->setFixedSize(333 + 240 + 140 + 140 + 118 + 2 * DrawGridKasjerzy->frameWidth(), 404);
    DrawGridKasjerzy->installEventFilter(this);
    // While F1 is held the flag stays on, and the password column is redrawn both when the key
    // goes down and when it comes up.
    platforma::PrzytrzymanieKlawisza(DrawGridKasjerzy, Qt::Key_F1, [this](bool trzymany) {
        PokazHaslo = trzymany;
        PokazKolumneHasla();
    });
    // Reruns on every selection move, so the F1 view follows the current row.
    connect(DrawGridKasjerzy, &QTableWidget::currentCellChanged, this, [this] { PokazKolumneHasla(); });
    connect(DrawGridKasjerzy, &QTableWidget::cellDoubleClicked, this,
            [this] { SpeedButtonEdycjaKasjeraClick(); });
    auto* ukladGrupy = new QVBoxLayout(grupa);
    ukladGrupy->addWidget(DrawGridKasjerzy);
    auto* ukladPanelu = new QVBoxLayout(PanelSiatki);
    ukladPanelu->setContentsMargins(0, 0, 0, 0);
    ukladPanelu->addWidget(grupa);
    // Stays disabled until Wczytaj finds at least one cashier.
    PanelSiatki->setEnabled(false);

    SpeedButtonDodanieKasjera = new QPushButton("[F7] Dodanie kasjera", this);
    SpeedButtonDodanieKasjera->setObjectName("SpeedButtonDodanieKasjera");
    SpeedButtonEdycjaKasjera = new QPushButton("[F4] Edycja kasjera", this);
    SpeedButtonEdycjaKasjera->setObjectName("SpeedButtonEdycjaKasjera");
    SpeedButtonUsuniecieKasjera = new QPushButton("[DEL] Usunięcie kasjera", this);
    SpeedButtonUsuniecieKasjera->setObjectName("SpeedButtonUsuniecieKasjera");
    SpeedButtonZamknij = new QPushButton("[ESC] Zamknij", this);
    SpeedButtonZamknij->setObjectName("SpeedButtonZamknij");
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* p : {SpeedButtonDodanieKasjera, SpeedButtonEdycjaKasjera, SpeedButtonUsuniecieKasjera,
                           SpeedButtonZamknij}) {
        p->setFocusPolicy(Qt::NoFocus);
        p->setMinimumHeight(31);
        przyciski->addWidget(p);
    }
    SpeedButtonEdycjaKasjera->setEnabled(false);
    SpeedButtonUsuniecieKasjera->setEnabled(false);
    connect(SpeedButtonDodanieKasjera, &QPushButton::clicked, this,
            [this] { SpeedButtonDodanieKasjeraClick(); });
    connect(SpeedButtonEdycjaKasjera, &QPushButton::clicked, this,
            [this] { SpeedButtonEdycjaKasjeraClick(); });
    connect(SpeedButtonUsuniecieKasjera, &QPushButton::clicked, this,
            [this] { SpeedButtonUsuniecieKasjeraClick(); });
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, [this] { Zakoncz(0); });

    StatusBar = new QLabel("Ilość kasjerów: 0", this);
    StatusBar->setObjectName("StatusBar");
    StatusBar->setFrameShape(QFrame::StyledPanel);
    StatusBar->setFrameShadow(QFrame::Sunken);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(PanelSiatki);
    uklad->addLayout(przyciski);
    uklad->addWidget(StatusBar);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
}

int TKasjerzyForm::ZaznaczonyWiersz() const {
    // Returns -1 when there is no current row or the row lies outside listaKasjerow.
    const int wiersz = DrawGridKasjerzy->currentRow();
    return wiersz >= 0 && wiersz < static_cast<int>(listaKasjerow.size()) ? wiersz : -1;
}

void TKasjerzyForm::PokazKolumneHasla() {
    // Only the current row is affected, and only while F1 is held and the grid has focus. In that
    // row the cell is emptied when the cashier has no password. Every other cell shows HasloTekst.
    const int wybrany = PokazHaslo && DrawGridKasjerzy->hasFocus() ? ZaznaczonyWiersz() : -1;
    for (int w = 0; w < static_cast<int>(listaKasjerow.size()); ++w) {
        const TKasjer& k = listaKasjerow[static_cast<std::size_t>(w)];
        if (QTableWidgetItem* komorka = DrawGridKasjerzy->item(w, 1)) {
            komorka->setText(w == wybrany && !k.MaHaslo ? QString() : QString::fromStdString(k.HasloTekst));
        }
    }
}

void TKasjerzyForm::Wczytaj() {
    // With the database unavailable the grid keeps its previous contents.
    if (!baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    if (WczytajKasjerow(baza, listaKasjerow, komunikat) == -1) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram();
        return;
    }
    const QFontMetrics miara(DrawGridKasjerzy->font());
    const int rows = static_cast<int>(listaKasjerow.size());
    DrawGridKasjerzy->clearContents();
    DrawGridKasjerzy->setRowCount(rows);
    for (int w = 0; w < rows; ++w) {
        TKasjer& k = listaKasjerow[static_cast<std::size_t>(w)];
        const QString siatka =
            platforma::SkrocDoSzerokosci(QString::fromStdString(k.Kasjer), miara, kSzerokosci[0] - 8);
        k.KasjerSiatka = siatka.toStdString();
        DrawGridKasjerzy->setItem(w, 0, Komorka(siatka));
        DrawGridKasjerzy->setItem(w, 1, Komorka(QString::fromStdString(k.HasloTekst)));
        DrawGridKasjerzy->setItem(w, 2, KomorkaRoli(k.KP));
        DrawGridKasjerzy->setItem(w, 3, KomorkaRoli(k.KW));
        DrawGridKasjerzy->setItem(w, 4, KomorkaRoli(k.Administrator));
    }
    // The number of whole rows the fixed-height grid shows. For example, with a 22-pixel header
    // and a 1-pixel frame, (404 − 22 − 2) / 20 = 19.
    const int widoczne = (DrawGridKasjerzy->height() - DrawGridKasjerzy->horizontalHeader()->height() -
                          2 * DrawGridKasjerzy->frameWidth()) /
                         kWysokoscWiersza;
    const bool mieszcza = rows <= widoczne;
    // When more rows exist than fit, the vertical scroll bar takes space, so the last column
    // shrinks from 118 to 100 to keep the width fixed.
    DrawGridKasjerzy->setColumnWidth(4, mieszcza ? 118 : 100);
    if (rows > 0) {
        int wybrany = 0;
        // Selects the cashier with id KasjerDoZaznaczenia; if it is 0 or not found, the first row.
        for (int w = 0; w < rows && KasjerDoZaznaczenia > 0; ++w) {
            if (listaKasjerow[static_cast<std::size_t>(w)].ID_Kasjera == KasjerDoZaznaczenia) {
                wybrany = w;
                break;
            }
        }
        PanelSiatki->setEnabled(true);
        DrawGridKasjerzy->setCurrentCell(wybrany, 0);
        // Restores the old top row unless that would hide the selected row. For example, with 19
        // visible rows and top row 10, selecting row 15 gives 15 − 19 = −4 < 10, so the view goes
        // back to 10. Selecting row 40 gives 21, which is not below 10, so the scroll left by
        // setCurrentCell stays.
        if (GornyWiersz >= 0 && wybrany - widoczne < GornyWiersz) {
            DrawGridKasjerzy->verticalScrollBar()->setValue(GornyWiersz);
        }
        DrawGridKasjerzy->setFocus();
        SpeedButtonEdycjaKasjera->setEnabled(true);
        SpeedButtonUsuniecieKasjera->setEnabled(true);
    } else {
        SpeedButtonEdycjaKasjera->setEnabled(false);
        SpeedButtonUsuniecieKasjera->setEnabled(false);
        PanelSiatki->setEnabled(false);
    }
    // Both values are used by one load only.
    KasjerDoZaznaczenia = 0;
    GornyWiersz = -1;
    DrawGridKasjerzy->viewport()->update();
    StatusBar->setText("Ilość kasjerów: " + QString::number(rows));
}

// The editor lives on the stack for the duration of the modal call. The grid panel is disabled
// meanwhile and edytorOtwarty blocks a second editor.
bool TKasjerzyForm::OtworzEdytor(std::int64_t id, std::int64_t& zapisanyId) {
    edytorOtwarty = true;
    PanelSiatki->setEnabled(false);
    TKasjerForm edytor(kontekst, ustawOpisOperacji, this);
    edytor.ID_Kasjera = id;
    platforma::PokazModalnie(&edytor);
    edytorOtwarty = false;
    // When the program is ending, no widget is touched and false tells the caller not to reload.
    if (platforma::CzyProgramKonczy()) {
        return false;
    }
    PanelSiatki->setEnabled(!listaKasjerow.empty());
    DrawGridKasjerzy->setFocus();
    // For an added cashier this is the new id, which lets the caller select its row.
    zapisanyId = edytor.ID_Kasjera;
    return edytor.Zapisano;
}

void TKasjerzyForm::SpeedButtonDodanieKasjeraClick() {
    if (!baza.CzyBazaDostepna() || edytorOtwarty) {
        return;
    }
    std::int64_t id = 0;
    // The grid is reloaded only when the editor saved at least once; the new row is selected with
    // no scroll restore.
    if (OtworzEdytor(0, id)) {
        KasjerDoZaznaczenia = id;
        GornyWiersz = -1;
        Wczytaj();
    }
}

void TKasjerzyForm::SpeedButtonEdycjaKasjeraClick() {
    const int wiersz = ZaznaczonyWiersz();
    // Requires the grid to have focus. Double-click, Enter in the grid, or the button while the
    // grid still has focus can open the editor; anything else is ignored.
    if (!baza.CzyBazaDostepna() || edytorOtwarty || !PanelSiatki->isEnabled() || wiersz < 0 ||
        !DrawGridKasjerzy->hasFocus()) {
        return;
    }
    const std::int64_t id = listaKasjerow[static_cast<std::size_t>(wiersz)].ID_Kasjera;
    if (id <= 0) {
        return;
    }
    // The scroll position is taken before the editor opens, so that Wczytaj can restore the view
    // afterwards.
    const int gorny = DrawGridKasjerzy->verticalScrollBar()->value();
    std::int64_t zapisany = 0;
    if (OtworzEdytor(id, zapisany)) {
        KasjerDoZaznaczenia = zapisany;
        GornyWiersz = gorny;
        Wczytaj();
    }
}

void TKasjerzyForm::SpeedButtonUsuniecieKasjeraClick() {
    const int wiersz = ZaznaczonyWiersz();
    if (!baza.CzyBazaDostepna() || edytorOtwarty || !PanelSiatki->isEnabled() || wiersz < 0 ||
        !DrawGridKasjerzy->hasFocus()) {
        return;
    }
    const TKasjer& kasjer = listaKasjerow[static_cast<std::size_t>(wiersz)];
    if (kasjer.ID_Kasjera <= 0) {
        return;
    }
    const QString pytanie = "Czy usunąć kasjera: " + QString::fromStdString(kasjer.Kasjer) + " ?";
    if (platforma::ZadajPytanie(this, pytanie) != platforma::Odpowiedz::Tak) {
        return;
    }
    const std::int64_t id = kasjer.ID_Kasjera;
    std::int64_t nastepny = 0;
    const int ilosc = static_cast<int>(listaKasjerow.size());
    // With more than two cashiers, the row below the deleted one is selected next, or the row
    // above when the last row is deleted. For example, with 5 rows, deleting row 4 selects the
    // cashier from row 3. With two or fewer cashiers, Wczytaj falls back to row 0.
    if (ilosc > 2) {
        const int cel = wiersz + 1 < ilosc ? wiersz + 1 : wiersz - 1;
        nastepny = listaKasjerow[static_cast<std::size_t>(cel)].ID_Kasjera;
    }
    const int gorny = DrawGridKasjerzy->verticalScrollBar()->value();
    bool usunietoZalogowanego = false;
    std::string komunikat;
    if (UsunKasjera(baza, id, ustawienia, usunietoZalogowanego, komunikat) == -1) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram();
        return;
    }
    // When the logged-in cashier was deleted, the main window's caption is set to the text used
    // when no cashier is logged in.
    if (usunietoZalogowanego && ustawOpisOperacji) {
        ustawOpisOperacji(kOpisOperacjiBezKasjera);
    }
    if (nastepny > 0) {
        KasjerDoZaznaczenia = nastepny;
        GornyWiersz = gorny;
    }
    // Reloads even when no next cashier was chosen, so the deleted row disappears.
    Wczytaj();
}

bool TKasjerzyForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == DrawGridKasjerzy && zdarzenie->type() == QEvent::KeyPress) {
        auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        switch (klawisz->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Left and Right are swallowed because the grid selects whole rows only.
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Up and Down pass through to the grid unless Ctrl is held, in which case they are
            // swallowed.
            return (klawisz->modifiers() & Qt::ControlModifier) != 0;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!listaKasjerow.empty()) {
                SpeedButtonEdycjaKasjeraClick();
            }
            // Enter is consumed even when the list is empty, so it never reaches the form.
            return true;
        default:
            break;
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

void PokazKasjerow(QWidget* okno, TKontekstProgramu& kontekst, TUstawOpisOperacji ustawOpisOperacji) {
    if (rejestrOtwarty || platforma::CzyProgramKonczy()) {
        return;
    }
    rejestrOtwarty = true;
    // Built on the stack and shown modally; the flag is cleared once the modal call returns.
    TKasjerzyForm forma(kontekst, std::move(ustawOpisOperacji), okno);
    platforma::PokazModalnie(&forma);
    rejestrOtwarty = false;
}

} // namespace kredana
