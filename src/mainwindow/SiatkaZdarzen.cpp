/*
 * Holds one contract's events in a table model and shows them in a read-only grid with its own
 * painter. Pokaz copies the events, cuts the event and cashier texts to their columns and resets
 * the model. It then resizes the four amount columns for the row count and visible rows and
 * restores the current row and scroll position from the given selection. The model gives display
 * texts by column and a warning flag under Qt::UserRole, which the delegate paints as an icon in
 * column 0. The mouse handlers keep a click state so a show request is sent only on a release that
 * follows a double click.
 */
#include "mainwindow/SiatkaZdarzen.h"

#include "platform/Styl.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace kredana {

namespace {

constexpr int kIloscKolumn = 8;
const char* const kNaglowki[kIloscKolumn] = {"",       "Data",  "Zdarzenie", "Razem",
                                             "Opłaty", "Rabat", "Niedopł.",  "Kasjer"};
// Pixel widths; columns 3 to 6 are overwritten on every Pokaz by SzerokosciKolumnZdarzen.
constexpr int kSzerokosci[kIloscKolumn] = {20, 94, 158, 57, 57, 57, 57, 180};

// Columns 1 and 3 to 6 (the date and the four amounts) align right; the rest align left.
bool DoPrawej(int kolumna) {
    return kolumna == 1 || (kolumna >= 3 && kolumna <= 6);
}

// Paints a row by the conventions of the system's grids: the current row in
// the focus colour, texts 4 pixels in from the cell edge, no text for blanks.
class TDelegatZdarzen : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override {
        // The constructor creates the delegate with the grid as its parent, and this cast relies
        // on that.
        const auto* siatka = static_cast<const TSiatkaZdarzen*>(parent());
        QColor tlo = Qt::white;
        // Every cell in the current row takes the highlight colour, so the whole row is marked
        // whatever the selection holds.
        if (siatka->currentIndex().isValid() && siatka->currentIndex().row() == indeks.row()) {
            tlo = QColor::fromRgb(siatka->hasFocus() ? platforma::kKolorFokusu : platforma::kKolorBezFokusu);
        }
        p->fillRect(opcje.rect, tlo);
        if (indeks.column() == 0) {
            // Column 0 has no text; a set Uwaga flag draws a 14 by 14 warning icon centred in the
            // cell.
            if (indeks.data(Qt::UserRole).toBool()) {
                const QIcon ikona = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
                const QRect r(opcje.rect.center().x() - 7, opcje.rect.center().y() - 7, 14, 14);
                ikona.paint(p, r);
            }
            return;
        }
        const QString tekst = indeks.data().toString();
        // Blank or whitespace-only texts paint only the background.
        if (tekst.trimmed().isEmpty()) {
            return;
        }
        p->setPen(Qt::black);
        p->setFont(opcje.font);
        const QRect r = opcje.rect.adjusted(4, 0, -4, 0);
        p->drawText(r, Qt::AlignVCenter | (DoPrawej(indeks.column()) ? Qt::AlignRight : Qt::AlignLeft),
                    tekst);
    }
};

} // namespace

void TModelZdarzen::Ustaw(const TListaZdarzen& nowa) {
    beginResetModel();
    lista = nowa;
    endResetModel();
}

int TModelZdarzen::rowCount(const QModelIndex& rodzic) const {
    // The table is flat: a valid parent has no rows, so views never descend below the top level.
    return rodzic.isValid() ? 0 : static_cast<int>(lista.size());
}

int TModelZdarzen::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : kIloscKolumn;
}

QVariant TModelZdarzen::data(const QModelIndex& indeks, int rola) const {
    // A row past the list, as can happen around a reset, yields an empty value.
    if (!indeks.isValid() || indeks.row() >= static_cast<int>(lista.size())) {
        return {};
    }
    const auto& z = lista[static_cast<std::size_t>(indeks.row())];
    // UserRole carries the row's warning flag whatever the column; the delegate reads it only in
    // column 0.
    if (rola == Qt::UserRole) {
        return z.Uwaga;
    }
    if (rola != Qt::DisplayRole) {
        return {};
    }
    // Column 0 falls to the default and has no display text.
    switch (indeks.column()) {
    case 1:
        return QString::fromStdString(z.DataTekst);
    case 2:
        return QString::fromStdString(z.ZdarzenieTekst);
    case 3:
        return QString::fromStdString(z.KwotaPobranaTekst);
    case 4:
        return QString::fromStdString(z.OplatyTekst);
    case 5:
        return QString::fromStdString(z.RabatTekst);
    case 6:
        return QString::fromStdString(z.NiedoplataTekst);
    case 7:
        return QString::fromStdString(z.Kasjer);
    default:
        return {};
    }
}

QVariant TModelZdarzen::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja == Qt::Horizontal && rola == Qt::DisplayRole && sekcja >= 0 && sekcja < kIloscKolumn) {
        return QString::fromUtf8(kNaglowki[sekcja]);
    }
    return {};
}

TSiatkaZdarzen::TSiatkaZdarzen(QWidget* rodzic) : QTableView(rodzic) {
    setModel(&modelZdarzen);
    // The grid owns the delegate as its parent, which is also how paint finds the grid.
    setItemDelegate(new TDelegatZdarzen(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kWysokoscWiersza);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    QFont naglowek = horizontalHeader()->font();
    naglowek.setBold(true);
    horizontalHeader()->setFont(naglowek);
    QFont czcionka("Tahoma");
    czcionka.setPixelSize(11);
    setFont(czcionka);
    setShowGrid(true);
    for (int k = 0; k < kIloscKolumn; ++k) {
        setColumnWidth(k, kSzerokosci[k]);
    }
    // Moving the current row by key or mouse emits ZaznaczenieZmienione; Pokaz also emits it once
    // itself after loading.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this]() { emit ZaznaczenieZmienione(); });
}

void TSiatkaZdarzen::Pokaz(const TListaZdarzen& zrodlo, const TZaznaczenieZdarzen& zaznaczenie) {
    // The long texts lose their last characters until they fit their columns.
    TListaZdarzen lista = zrodlo;
    const QFontMetrics miara(font());
    const auto szerokosc = [&miara](const std::string& t) {
        return miara.horizontalAdvance(QString::fromStdString(t));
    };
    for (auto& z : lista) {
        // Cut to the column width less 8 pixels in the grid's font, matching the delegate's
        // 4-pixel margin on each side.
        UtnijDoSzerokosci(z.ZdarzenieTekst, kSzerokosci[2] - 8, szerokosc);
        UtnijDoSzerokosci(z.Kasjer, kSzerokosci[7] - 8, szerokosc);
    }
    modelZdarzen.Ustaw(lista);
    // The first four returned widths go, in order, to columns 3 through 6.
    const auto szerokosci = SzerokosciKolumnZdarzen(static_cast<int>(lista.size()), WidoczneWiersze());
    for (int k = 0; k < 4; ++k) {
        setColumnWidth(3 + k, szerokosci[static_cast<std::size_t>(k)]);
    }
    if (!lista.empty()) {
        // Wiersz is 1-based and clamped into the list; e.g. Wiersz 0 selects row 0, and Wiersz 12
        // on a 5-row list selects row 4.
        const int wiersz = std::clamp(zaznaczenie.Wiersz - 1, 0, static_cast<int>(lista.size()) - 1);
        setCurrentIndex(modelZdarzen.index(wiersz, 1));
        // GornyWiersz is 1-based while the scroll bar is 0-based; scrollTo after it brings the
        // current row into view if that top row hid it.
        if (zaznaczenie.GornyWiersz >= 1) {
            verticalScrollBar()->setValue(zaznaczenie.GornyWiersz - 1);
        }
        scrollTo(modelZdarzen.index(wiersz, 1));
    }
    // Clearing the click state stops a half-made double click from showing an event of the new
    // list.
    stanKlikniecia = 0;
    emit ZaznaczenieZmienione();
}

int TSiatkaZdarzen::BiezacyIndeks() const {
    const QModelIndex i = currentIndex();
    // A current index past the list counts as no row.
    return i.isValid() && i.row() < static_cast<int>(Lista().size()) ? i.row() : -1;
}

const TZdarzenieUmowa* TSiatkaZdarzen::BiezaceZdarzenie() const {
    const int i = BiezacyIndeks();
    return i < 0 ? nullptr : &Lista()[static_cast<std::size_t>(i)];
}

int TSiatkaZdarzen::GornyWiersz() const {
    // The 1-based row at the top of the view, or -1 when no row sits at y 0, e.g. an empty grid.
    return rowAt(0) < 0 ? -1 : rowAt(0) + 1;
}

int TSiatkaZdarzen::WidoczneWiersze() const {
    // Before the viewport has a height, the widget's height less the header is used instead; the
    // result is at least 1, e.g. a 190-pixel viewport gives 10 rows.
    const int wysokosc =
        viewport()->height() > 0 ? viewport()->height() : height() - horizontalHeader()->height();
    return std::max(1, wysokosc / kWysokoscWiersza);
}

void TSiatkaZdarzen::keyPressEvent(QKeyEvent* zdarzenie) {
    const int k = zdarzenie->key();
    // Left and Right, and Ctrl with Up or Down, are accepted without reaching QTableView, so they
    // neither move the cursor nor scroll.
    if (k == Qt::Key_Left || k == Qt::Key_Right) {
        zdarzenie->accept();
        return;
    }
    if ((k == Qt::Key_Up || k == Qt::Key_Down) && (zdarzenie->modifiers() & Qt::ControlModifier)) {
        zdarzenie->accept();
        return;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
        // Left to the window (its own Enter and Esc).
        zdarzenie->ignore();
        return;
    }
    QTableView::keyPressEvent(zdarzenie);
}

void TSiatkaZdarzen::mouseDoubleClickEvent(QMouseEvent* zdarzenie) {
    // State 1 means a release on a cell has just happened; the double click raises it to 2, so the
    // next release shows the event. QTableView's own double-click handling is not run.
    if (stanKlikniecia == 1) {
        stanKlikniecia = 2;
    }
    zdarzenie->accept();
}

void TSiatkaZdarzen::mouseReleaseEvent(QMouseEvent* zdarzenie) {
    QTableView::mouseReleaseEvent(zdarzenie);
    if (Lista().empty()) {
        return;
    }
    // A release outside any cell clears the state.
    const QModelIndex i = indexAt(zdarzenie->position().toPoint());
    if (!i.isValid()) {
        stanKlikniecia = 0;
        return;
    }
    if (stanKlikniecia == 2) {
        stanKlikniecia = 0;
        // Only events with a positive ID_Zdarzenia are shown; the signal carries the row's index
        // in the list.
        if (Lista()[static_cast<std::size_t>(i.row())].ID_Zdarzenia > 0) {
            emit PokazZdarzenieZadane(i.row());
        }
        return;
    }
    // Any other release on a cell arms the state for a double click.
    stanKlikniecia = 1;
}

void TSiatkaZdarzen::focusInEvent(QFocusEvent* zdarzenie) {
    QTableView::focusInEvent(zdarzenie);
    // The current row's colour depends on hasFocus, so the rows are repainted when the focus
    // changes.
    viewport()->update();
}

void TSiatkaZdarzen::focusOutEvent(QFocusEvent* zdarzenie) {
    QTableView::focusOutEvent(zdarzenie);
    viewport()->update();
}

} // namespace kredana
