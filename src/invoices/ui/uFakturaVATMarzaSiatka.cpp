/*
 * Draws an invoice's lines as a grid. The constructor puts in a header with two rows and a
 * delegate for the rows, then defines seven columns and hands them to UstawKolumny with the lines.
 * Each column reads one text from a TPozycjaFaktury. Each line's colour comes from Zapisana: black
 * for a stored line, green (0, 128, 0) for one not yet stored. The header reads the total from
 * Suma on every paint, so UstawSume only has to store the text and repaint the header.
 */
#include "invoices/ui/uFakturaVATMarzaSiatka.h"

#include "platform/Styl.h"

#include <QPainter>

namespace kredana {

namespace {

// A row of 62 pixels holds four description lines drawn at 3, 18, 33 and 48 pixels below the row's
// top.
constexpr int kWysokoscWiersza = 62;
// Each of the two header rows is 24 pixels tall, so the header is 48 pixels in all.
constexpr int kWysokoscNaglowka = 24;
constexpr int kKolumnaOpisu = 1;

// Two fixed rows: the captions, and under them the invoice's total.
class TNaglowekPozycji : public QHeaderView {
public:
    TNaglowekPozycji(const TSiatkaPozycjiFaktury* siatka, QWidget* rodzic)
        : QHeaderView(Qt::Horizontal, rodzic), siatka(siatka) {}

protected:
    // Splits the section into a 24-pixel caption cell and a lower cell for the total, filling and
    // outlining both. Only the last column writes the total, 4 pixels in from each side, so the
    // lower row reads as one band under every column. save and restore keep the painter state for
    // the next section.
    void paintSection(QPainter* malarz, const QRect& obszar, int kolumna) const override {
        malarz->save();
        const QColor tlo = palette().color(QPalette::Button);
        const QRect gora(obszar.left(), obszar.top(), obszar.width(), kWysokoscNaglowka);
        const QRect dol(obszar.left(), obszar.top() + kWysokoscNaglowka, obszar.width(),
                        obszar.height() - kWysokoscNaglowka);
        for (const QRect& r : {gora, dol}) {
            malarz->fillRect(r, tlo);
            malarz->setPen(palette().color(QPalette::Mid));
            malarz->drawRect(r.adjusted(0, 0, -1, -1));
        }
        malarz->setPen(Qt::black);
        malarz->setFont(font());
        malarz->drawText(gora, Qt::AlignCenter, model()->headerData(kolumna, Qt::Horizontal).toString());
        if (kolumna == count() - 1) {
            malarz->drawText(dol.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, siatka->Suma());
        }
        malarz->restore();
    }

private:
    const TSiatkaPozycjiFaktury* siatka;
};

// A line row: the texts 3 pixels below the top, the description as four
// lines 15 pixels apart.
class TDelegatPozycji : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override {
        const auto* widok = qobject_cast<const QAbstractItemView*>(opcje.widget);
        QColor tlo = opcje.palette.color(QPalette::Base);
        // A selected row uses the focus colour only while the grid has the focus, and the other
        // colour otherwise. An unselected row uses the palette's Base colour.
        if (opcje.state.testFlag(QStyle::State_Selected)) {
            const bool fokus = widok != nullptr && widok->hasFocus();
            tlo = QColor::fromRgb(fokus ? platforma::kKolorFokusu : platforma::kKolorBezFokusu);
        }
        malarz->save();
        malarz->fillRect(opcje.rect, tlo);
        malarz->setFont(opcje.font);
        // The pen comes from the column's colour, so stored and unstored lines differ in text
        // colour.
        malarz->setPen(indeks.data(Qt::ForegroundRole).value<QColor>());
        const QString tekst = indeks.data(Qt::DisplayRole).toString();
        const int wysokosc = malarz->fontMetrics().height();
        if (indeks.column() == kKolumnaOpisu) {
            const QStringList linie = tekst.split('\n');
            // Lines beyond the fourth are dropped. Each line is drawn in a box inset 4 pixels from
            // each side, matching kSzerokoscOpisu = 250 - 8.
            for (int i = 0; i < linie.size() && i < 4; ++i) {
                const QRect r(opcje.rect.left() + 4, opcje.rect.top() + 3 + 15 * i, opcje.rect.width() - 8,
                              wysokosc);
                malarz->drawText(r, Qt::AlignLeft | Qt::AlignTop, linie[i]);
            }
        } else {
            // Keeps only the horizontal part of the column's alignment and forces the text to the
            // top, so single values line up with the first description line.
            const auto wyr = static_cast<Qt::Alignment>(indeks.data(Qt::TextAlignmentRole).toInt()) &
                             Qt::AlignHorizontal_Mask;
            const QRect r(opcje.rect.left() + 4, opcje.rect.top() + 3, opcje.rect.width() - 8, wysokosc);
            malarz->drawText(r, static_cast<int>(wyr | Qt::AlignTop), tekst);
        }
        malarz->restore();
    }
};

QString Tekst(const std::string& t) {
    return QString::fromStdString(t);
}

} // namespace

TSiatkaPozycjiFaktury::TSiatkaPozycjiFaktury(const std::vector<TPozycjaFaktury>& pozycje, QWidget* rodzic)
    : platforma::TSiatka(rodzic, kWysokoscWiersza, 2 * kWysokoscNaglowka) {
    // The font of the default header is kept before the header is replaced and is then set on the
    // new one.
    const QFont pogrubiona = horizontalHeader()->font();
    auto* naglowek = new TNaglowekPozycji(this, this);
    setHorizontalHeader(naglowek);
    naglowek->setSectionResizeMode(QHeaderView::Fixed);
    naglowek->setMinimumSectionSize(0);
    naglowek->setHighlightSections(false);
    naglowek->setSectionsClickable(false);
    // 2 × 24 = 48, the same height that is passed to TSiatka.
    naglowek->setFixedHeight(2 * kWysokoscNaglowka);
    naglowek->setFont(pogrubiona);
    setItemDelegate(new TDelegatPozycji(this));

    using K = platforma::TKolumna<TPozycjaFaktury>;
    const auto kolor = [](const TPozycjaFaktury& p) {
        return p.Zapisana() ? QColor(Qt::black) : QColor(0, 128, 0);
    };
    // Turns a pointer to a string member of TPozycjaFaktury into a getter that returns that member
    // as text.
    const auto pole = [](std::string TPozycjaFaktury::*p) {
        return [p](const TPozycjaFaktury& r) { return Tekst(r.*p); };
    };
    const Qt::Alignment prawo = Qt::AlignRight;
    // The widths add up to 793 pixels: 50 + 250 + 100 + 90 + 65 + 110 + 128.
    std::vector<K> kolumny = {
        {"Lp", 50, prawo, {}, pole(&TPozycjaFaktury::LpTekst), {}, kolor},
        {"Przedmiot",
         250,
         Qt::AlignLeft,
         {},
         [](const TPozycjaFaktury& p) {
             return QStringList{Tekst(p.OpisLinia1), Tekst(p.OpisLinia2), Tekst(p.OpisLinia3),
                                Tekst(p.OpisLinia4)}
                 .join('\n');
         },
         {},
         kolor},
        {"Data sprzedaży", 100, Qt::AlignHCenter, {}, pole(&TPozycjaFaktury::DataTekst), {}, kolor},
        {"Ilość / Masa", 90, prawo, {}, pole(&TPozycjaFaktury::IloscMasaTekst), {}, kolor},
        {"jm", 65, prawo, {}, pole(&TPozycjaFaktury::JednostkaTekst), {}, kolor},
        {"Cena jednostkowa", 110, prawo, {}, pole(&TPozycjaFaktury::CenaJednostkowaTekst), {}, kolor},
        {"Kwota sprzedaży", 128, prawo, {}, pole(&TPozycjaFaktury::WartoscTekst), {}, kolor}};
    UstawKolumny(std::move(kolumny), pozycje);
}

void TSiatkaPozycjiFaktury::UstawSume(const QString& nowa) {
    suma = nowa;
    // The total is not part of the model, so only a header repaint shows the new text.
    horizontalHeader()->viewport()->update();
}

void TSiatkaPozycjiFaktury::DopasujOstatniaKolumne() {
    const int wiersze = Model()->rowCount();
    // Column 6 is the amount column. When there are more rows than can be seen, it shrinks from
    // 128 to 110 pixels, leaving 18 pixels for the scroll bar; with 5 visible rows and 6 lines,
    // the width becomes 110.
    setColumnWidth(6, wiersze > IloscWidocznychWierszy() ? 110 : 128);
}

} // namespace kredana
