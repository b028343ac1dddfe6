/*
 * A read-only grid: TModelSiatki answers Qt's model queries by calling function members the caller
 * fills in, TDelegatSiatki paints each cell from those answers, and TSiatka is the view that owns
 * both and fixes the look. Data goes from the caller's functions through data() and headerData()
 * to the delegate's paint. The model's Kolumny vector gives the column count, the titles and the
 * default alignment, and TSiatka sets the widths from it. After the caller's rows change, Odswiez
 * must run so the view asks again; appends go through Dopisz. The selected row's colour follows
 * the view's focus, so each focus change repaints the viewport.
 */
#include "platform/Siatka.h"

#include "platform/CaleWiersze.h"
#include "platform/Styl.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

namespace platforma {

namespace {

// A header paints its titles on its viewport, whose font the style sheet
// keeps from following the header's: this gives the viewport every font set
// on the header.
class TCzcionkaTytulow : public QObject {
public:
    using QObject::QObject;
    // The cast holds only because TSiatka installs this filter on a QHeaderView; returning false
    // lets the header handle the font change too.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::FontChange) {
            auto* naglowek = static_cast<QHeaderView*>(obiekt);
            naglowek->viewport()->setFont(naglowek->font());
        }
        return false;
    }
};

} // namespace

// An empty reset pair makes the views drop their cached rows, selection and current index, then
// read rowCount and data again.
void TModelSiatki::Odswiez() {
    beginResetModel();
    endResetModel();
}

// Only the top level has rows; with no IloscWierszy set the grid is empty rather than calling an
// empty std::function.
int TModelSiatki::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() || !IloscWierszy ? 0 : IloscWierszy();
}

int TModelSiatki::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(Kolumny.size());
}

// Each role comes from an optional function, with fallbacks when it is unset: no text, no picture,
// black, the view's font (empty variant), or the column's alignment.
QVariant TModelSiatki::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid()) {
        return {};
    }
    const int w = indeks.row(), k = indeks.column();
    switch (rola) {
    case Qt::DisplayRole:
        return Tekst ? Tekst(w, k) : QString();
    case Qt::DecorationRole:
        if (Obrazek) {
            // A null pixmap becomes an empty variant, so the delegate draws no picture.
            if (QPixmap p = Obrazek(w, k); !p.isNull()) {
                return p;
            }
        }
        return {};
    case Qt::ForegroundRole:
        return Kolor ? Kolor(w, k) : QColor(Qt::black);
    case Qt::FontRole:
        return Czcionka ? QVariant::fromValue(Czcionka(w, k)) : QVariant();
    case Qt::TextAlignmentRole:
        // AlignVCenter is always added: AlignRight gives AlignRight|AlignVCenter; k stays in
        // Kolumny because columnCount is its size.
        return static_cast<int>(
            (WyrownanieKomorki ? WyrownanieKomorki(w, k) : Kolumny[static_cast<std::size_t>(k)].Wyrownanie) |
            Qt::AlignVCenter);
    default:
        return {};
    }
}

// The vertical header and sections outside Kolumny get empty variants.
QVariant TModelSiatki::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja != Qt::Horizontal || sekcja < 0 || sekcja >= static_cast<int>(Kolumny.size())) {
        return {};
    }
    const TKolumnaSiatki& k = Kolumny[static_cast<std::size_t>(sekcja)];
    if (rola == Qt::DisplayRole) {
        return k.Naglowek;
    }
    if (rola == Qt::DecorationRole && !k.ObrazekNaglowka.isNull()) {
        return k.ObrazekNaglowka;
    }
    if (rola == Qt::ForegroundRole && KolorTytulu) {
        // An invalid colour falls through to an empty variant, so the header keeps its palette
        // colour.
        if (const QColor kolor = KolorTytulu(sekcja); kolor.isValid()) {
            return kolor;
        }
    }
    return {};
}

QFont TDelegatSiatki::CzcionkaKomorki(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) {
    const QVariant czcionka = indeks.data(Qt::FontRole);
    // resolve fills what the cell's font leaves unset from the view's font; a cell without a
    // FontRole gets opcje.font unchanged.
    return czcionka.canConvert<QFont>() ? czcionka.value<QFont>().resolve(opcje.font) : opcje.font;
}

// Paints background, then picture, then text, without calling the base paint. save/restore keep
// this cell's font and pen from reaching later cells.
void TDelegatSiatki::paint(QPainter* malarz, const QStyleOptionViewItem& opcje,
                           const QModelIndex& indeks) const {
    const auto* widok = qobject_cast<const QAbstractItemView*>(opcje.widget);
    const bool wybrany = opcje.state.testFlag(QStyle::State_Selected);
    QColor tlo = opcje.palette.color(QPalette::Base);
    if (wybrany) {
        // The colour depends on the view's focus at paint time; focusInEvent and focusOutEvent
        // repaint, so it switches at once.
        const bool fokus = widok != nullptr && widok->hasFocus();
        tlo = QColor::fromRgb(fokus ? kKolorFokusu : kKolorBezFokusu);
    }
    malarz->save();
    malarz->fillRect(opcje.rect, tlo);
    // obszar is the cell less 4 pixels on the left and on the right.
    const QRect obszar = opcje.rect.adjusted(4, 0, -4, 0);
    const QVariant obrazek = indeks.data(Qt::DecorationRole);
    if (obrazek.canConvert<QPixmap>() && !obrazek.value<QPixmap>().isNull()) {
        const QPixmap p = obrazek.value<QPixmap>();
        // Centred vertically. For example, cell top 40 and height 19 with a 16-pixel picture gives
        // y = 40 + (19-16)/2 = 41.
        const int y = opcje.rect.top() + (opcje.rect.height() - p.height()) / 2;
        const auto wyr = static_cast<Qt::Alignment>(indeks.data(Qt::TextAlignmentRole).toInt());
        // Only AlignHCenter centres a picture; left- and right-aligned cells alike put it at the
        // left margin.
        const int x = wyr.testFlag(Qt::AlignHCenter)
                          ? opcje.rect.left() + (opcje.rect.width() - p.width()) / 2
                          : obszar.left();
        malarz->drawPixmap(x, y, p);
    }
    const QString tekst = indeks.data(Qt::DisplayRole).toString();
    if (!tekst.isEmpty()) {
        malarz->setFont(CzcionkaKomorki(opcje, indeks));
        malarz->setPen(indeks.data(Qt::ForegroundRole).value<QColor>());
        const auto wyr = static_cast<Qt::Alignment>(indeks.data(Qt::TextAlignmentRole).toInt());
        // The margin is kept on the side the text is aligned to; a long text
        // runs on to the cell's other edge.
        QRect tekstu = opcje.rect;
        // For a right-aligned cell spanning x 0..79, tekstu runs from 0 to 75.
        if (wyr.testFlag(Qt::AlignRight)) {
            tekstu.setRight(obszar.right());
        } else if (!wyr.testFlag(Qt::AlignHCenter)) {
            tekstu.setLeft(obszar.left());
        }
        malarz->drawText(tekstu, static_cast<int>(wyr | Qt::AlignVCenter), tekst);
    }
    malarz->restore();
}

TSiatka::TSiatka(QWidget* rodzic, int wysokoscWiersza, int wysokoscNaglowka)
    : QTableView(rodzic), modelSiatki(new TModelSiatki(this)) {
    setModel(modelSiatki);
    setItemDelegate(new TDelegatSiatki(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    TrzymajCaleWiersze(this);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFont(QFont("Tahoma", 8));
    verticalHeader()->hide();
    // Every row has the fixed default height; IloscWidocznychWierszy divides by it.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(wysokoscWiersza);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The style's minimum would widen the narrow picture columns.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setFixedHeight(wysokoscNaglowka);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The titles are the grid's font made bold. The header does not take it
    // over by itself: under the program's style sheet a font set on the grid
    // does not reach its children, and the titles were drawn in the
    // application's wider default face.
    horizontalHeader()->installEventFilter(new TCzcionkaTytulow(horizontalHeader()));
    // Taken after the Tahoma 8 of the line above, so the titles are the grid's font made bold.
    QFont pogrubiona = font();
    pogrubiona.setBold(true);
    horizontalHeader()->setFont(pogrubiona);
}

void TSiatka::UstawKolumny(std::vector<TKolumnaSiatki> kolumny) {
    modelSiatki->Kolumny = std::move(kolumny);
    // The reset comes before the widths, so the header already has a section for each new column.
    modelSiatki->Odswiez();
    for (std::size_t i = 0; i < modelSiatki->Kolumny.size(); ++i) {
        setColumnWidth(static_cast<int>(i), modelSiatki->Kolumny[i].Szerokosc);
    }
}

// Extra widths are ignored and missing ones leave those columns as they are; each width is also
// kept in Kolumny.
void TSiatka::UstawSzerokosci(const std::vector<int>& szerokosci) {
    for (std::size_t i = 0; i < szerokosci.size() && i < modelSiatki->Kolumny.size(); ++i) {
        modelSiatki->Kolumny[i].Szerokosc = szerokosci[i];
        setColumnWidth(static_cast<int>(i), szerokosci[i]);
    }
}

int TSiatka::WybranyWiersz() const {
    const QModelIndex i = currentIndex();
    // The current index can outlive a cleared selection, so the row must also be selected to
    // count.
    return i.isValid() && selectionModel()->isRowSelected(i.row(), {}) ? i.row() : -1;
}

void TSiatka::WybierzWiersz(int wiersz) {
    // Any row out of range, -1 included, clears the selection but leaves the current index.
    if (wiersz < 0 || wiersz >= modelSiatki->rowCount()) {
        clearSelection();
        return;
    }
    const QModelIndex i = modelSiatki->index(wiersz, 0);
    // The current and the selected row are set in one call, then scrolled into view.
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(i);
}

int TSiatka::GornyWiersz() const {
    return modelSiatki->rowCount() == 0 ? -1 : rowAt(0);
}

void TSiatka::UstawGornyWiersz(int wiersz) {
    // Under ScrollPerItem the scroll bar's value counts rows, so the row number goes straight in;
    // the bar clamps values beyond its range.
    verticalScrollBar()->setValue(wiersz);
}

int TSiatka::IloscWidocznychWierszy() const {
    const int wysokosc = verticalHeader()->defaultSectionSize();
    // Whole rows only: a 200-pixel viewport with 19-pixel rows gives 10.
    return wysokosc > 0 ? viewport()->height() / wysokosc : 0;
}

void TSiatka::focusInEvent(QFocusEvent* zdarzenie) {
    QTableView::focusInEvent(zdarzenie);
    viewport()->update();
}

void TSiatka::focusOutEvent(QFocusEvent* zdarzenie) {
    QTableView::focusOutEvent(zdarzenie);
    viewport()->update();
}

} // namespace platforma
