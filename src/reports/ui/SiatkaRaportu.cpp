/*
 * Draws and sizes the report grids. TSiatkaRaportu passes sum-row and title settings on to its
 * header, cuts texts to column width (with a per-column cache for repeated texts) and switches to
 * a four-line delegate for tall rows. TSiatkaSumRodzajow models named rows, a thin black bar and a
 * RAZEM row, whose positions follow the count of names. It sets the row heights again after every
 * change of names, columns or values. KolorMarzy colours a margin by its sign.
 */
#include "reports/ui/SiatkaRaportu.h"

#include "platform/SkracanieTekstu.h"
#include "platform/Styl.h"
#include "reports/WydrukRaportu.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace kredana {

namespace {

// A selected row takes the focus colour only while its view has the focus, and the other colour
// otherwise; an unselected row uses the palette's base colour.
QColor TloWiersza(const QStyleOptionViewItem& opcje) {
    const auto* widok = qobject_cast<const QAbstractItemView*>(opcje.widget);
    if (opcje.state.testFlag(QStyle::State_Selected)) {
        const bool fokus = widok != nullptr && widok->hasFocus();
        return QColor::fromRgb(fokus ? platforma::kKolorFokusu : platforma::kKolorBezFokusu);
    }
    return opcje.palette.color(QPalette::Base);
}

// Rows of four lines: single texts at the top, a cell of several lines
// ("\n" between them) at 3, 18, 33 and 48 pixels down.
class TDelegatCzterolinijkowy : public platforma::TDelegatSiatki {
public:
    using TDelegatSiatki::TDelegatSiatki;
    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override {
        malarz->save();
        malarz->fillRect(opcje.rect, TloWiersza(opcje));
        malarz->setFont(opcje.font);
        malarz->setPen(indeks.data(Qt::ForegroundRole).value<QColor>());
        // The alignment comes from the model's TextAlignmentRole; a cell without one gives 0.
        const auto wyr = static_cast<Qt::Alignment>(indeks.data(Qt::TextAlignmentRole).toInt());
        const QStringList linie = indeks.data(Qt::DisplayRole).toString().split(QLatin1Char('\n'));
        // At most four lines are drawn, 15 pixels apart from 3 pixels down: the fourth (i = 3)
        // starts 48 pixels down. An empty line is skipped but still keeps its slot, so the lines
        // after it do not move up.
        for (int i = 0; i < linie.size() && i < 4; ++i) {
            if (!linie[i].isEmpty()) {
                platforma::TekstOdGory(malarz, opcje.rect, opcje.rect.top() + 3 + 15 * i, wyr, linie[i]);
            }
        }
        malarz->restore();
    }
};

// The bar and the RAZEM row of the totals by kind.
class TDelegatSumRodzajow : public platforma::TDelegatSiatki {
public:
    explicit TDelegatSumRodzajow(TSiatkaSumRodzajow* siatka) : TDelegatSiatki(siatka), siatka(siatka) {}
    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override {
        // The bar row is filled black with no text, whatever the model holds for it.
        if (indeks.row() == siatka->WierszKreski()) {
            malarz->fillRect(opcje.rect, Qt::black);
            return;
        }
        QStyleOptionViewItem o = opcje;
        // Selection is cleared so no row of the totals is ever painted as selected.
        o.state.setFlag(QStyle::State_Selected, false);
        if (indeks.row() == siatka->WierszRazem()) {
            o.font = siatka->CzcionkaRazem(o.font, indeks.column());
        }
        TDelegatSiatki::paint(malarz, o, indeks);
    }

private:
    const TSiatkaSumRodzajow* siatka;
};

} // namespace

TSiatkaRaportu::TSiatkaRaportu(QWidget* rodzic, int wysokoscWiersza, int wysokoscTytulow)
    : TSiatka(rodzic, wysokoscWiersza, wysokoscTytulow),
      naglowek(new platforma::TNaglowekSiatki(this, wysokoscTytulow)) {
    // Rows of 62 pixels or more get the four-line delegate; shorter rows keep the base grid's
    // delegate.
    if (wysokoscWiersza >= 62) {
        setItemDelegate(new TDelegatCzterolinijkowy(this));
    }
}

void TSiatkaRaportu::UstawWierszSumy(int wysokosc) {
    naglowek->UstawWierszSumy(wysokosc);
}

void TSiatkaRaportu::UstawKoloryTytulow(std::vector<QColor> kolory) {
    naglowek->UstawKoloryTytulow(std::move(kolory));
}

void TSiatkaRaportu::UstawWyrownaniaSumy(std::vector<Qt::Alignment> wyrownania) {
    naglowek->UstawWyrownaniaSumy(std::move(wyrownania));
}

void TSiatkaRaportu::UstawSumy(TWierszSumy sumy) {
    naglowek->UstawSumy(std::move(sumy));
}

QString TSiatkaRaportu::Dopasuj(const std::string& tekst, int kolumna, int limit) const {
    // A limit of -1 means the column's current width less 8 pixels: a 120-pixel column allows 112.
    const int szerokosc = limit >= 0 ? limit : columnWidth(kolumna) - 8;
    return platforma::SkrocDoSzerokosci(QString::fromStdString(tekst), QFontMetrics(font()), szerokosc);
}

const std::string& TSiatkaRaportu::DopasujPamietany(const std::string& tekst, int kolumna) const {
    // operator[] creates the column's entry on first use with width -1, so the first call always
    // clears the entry and takes the real width.
    TDopasowaneKolumny& k = dopasowane[kolumna];
    // A width change empties the cache, since every cut text depends on the width.
    if (k.szerokosc != columnWidth(kolumna)) {
        k.szerokosc = columnWidth(kolumna);
        k.teksty.clear();
    }
    // try_emplace inserts an empty value only for a text not seen yet. The reference returned
    // holds until this column's width next changes and its cache is cleared.
    const auto [it, nowy] = k.teksty.try_emplace(tekst);
    if (nowy) {
        it->second = Dopasuj(tekst, kolumna).toStdString();
    }
    return it->second;
}

void TSiatkaRaportu::DopasujDoPrzewijania(int kolumna, int szeroka, int waska, int iloscRekordow) {
    // Keeps every column's current width except kolumna. That column gets waska when the records
    // outnumber the visible rows, and szeroka otherwise: 30 records over 20 visible rows give
    // waska.
    UstawSzerokosci([&] {
        std::vector<int> s;
        for (int i = 0; i < model()->columnCount(); ++i) {
            s.push_back(i == kolumna ? (iloscRekordow > IloscWidocznychWierszy() ? waska : szeroka)
                                     : columnWidth(i));
        }
        return s;
    }());
}

// Rows are 19 pixels high. The names start as the kinds listed in kNazwyRodzajowSum.
TSiatkaSumRodzajow::TSiatkaSumRodzajow(QWidget* rodzic, int wysokoscTytulow)
    : TSiatka(rodzic, 19, wysokoscTytulow) {
    for (const char* n : kNazwyRodzajowSum) {
        nazwy.push_back(QString::fromUtf8(n));
    }
    setItemDelegate(new TDelegatSumRodzajow(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The black bar is 4 pixels high, below the header's own minimum.
    verticalHeader()->setMinimumSectionSize(1);
    // The row count is the count of names plus 2 (the names, the bar, RAZEM). With 5 names the bar
    // is row 5 and RAZEM is row 6.
    Model()->IloscWierszy = [this] { return WierszRazem() + 1; };
    Model()->Tekst = [this](int w, int k) -> QString {
        const auto wiersz = static_cast<std::size_t>(w);
        // Column 0 holds the names and "RAZEM"; the bar's cell is empty.
        if (k == 0) {
            if (w < WierszKreski()) {
                return nazwy[wiersz];
            }
            return w == WierszRazem() ? QStringLiteral("RAZEM") : QString();
        }
        // Value columns start at 1, so column k reads index k - 1. Rows or columns beyond the
        // given values show an empty text.
        const auto kol = static_cast<std::size_t>(k - 1);
        if (w < WierszKreski() && wiersz < wartosci.size() && kol < wartosci[wiersz].size()) {
            return wartosci[wiersz][kol];
        }
        return w == WierszRazem() && kol < sumaRazem.size() ? sumaRazem[kol] : QString();
    };
}

void TSiatkaSumRodzajow::UstawWysokosci() {
    for (int w = 0; w < WierszKreski(); ++w) {
        setRowHeight(w, verticalHeader()->defaultSectionSize());
    }
    // The heights are set by row index, and the bar and RAZEM rows move with the number of names,
    // so every change of content sets them again.
    setRowHeight(WierszKreski(), 4);
    setRowHeight(WierszRazem(), 21);
}

void TSiatkaSumRodzajow::UstawNazwyWierszy(std::vector<QString> n) {
    nazwy = std::move(n);
    Model()->Odswiez();
    UstawWysokosci();
}

void TSiatkaSumRodzajow::UstawKolumnySum(std::vector<platforma::TKolumnaSiatki> kolumny) {
    UstawKolumny(std::move(kolumny));
    UstawWysokosci();
}

void TSiatkaSumRodzajow::UstawWartosci(std::vector<std::vector<QString>> wiersze,
                                       std::vector<QString> razem) {
    wartosci = std::move(wiersze);
    sumaRazem = std::move(razem);
    Model()->Odswiez();
    UstawWysokosci();
}

void TSiatkaSumRodzajow::UstawPogrubioneSumyRazem(std::vector<int> kolumny) {
    pogrubioneSumyRazem = std::move(kolumny);
    // Only a repaint is needed, because the delegate asks CzcionkaRazem at paint time.
    viewport()->update();
}

QFont TSiatkaSumRodzajow::CzcionkaRazem(QFont czcionka, int kolumna) const {
    // Without a list of bold columns every RAZEM cell is bold at size 10. With a list, only the
    // name cell gets that, and a value cell is bold, in the grid's own size, only when its column
    // is listed.
    if (kolumna == 0 || !pogrubioneSumyRazem) {
        czcionka.setBold(true);
        czcionka.setPointSize(10);
    } else {
        czcionka.setBold(std::find(pogrubioneSumyRazem->begin(), pogrubioneSumyRazem->end(), kolumna) !=
                         pogrubioneSumyRazem->end());
    }
    return czcionka;
}

// A positive margin is dark green, a negative one red and zero black.
QColor KolorMarzy(TKwota marza) {
    if (marza > 0) {
        return QColor(Qt::darkGreen);
    }
    return marza < 0 ? QColor(Qt::red) : QColor(Qt::black);
}

} // namespace kredana
