#include "cash/ui/SiatkaBilansu.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

namespace kredana {

namespace {

// Paints the totals row like the header; the rest as every grid does.
class TDelegatBilansu : public platforma::TDelegatSiatki {
public:
    explicit TDelegatBilansu(TSiatkaBilansu* siatka) : TDelegatSiatki(siatka), siatka(siatka) {}
    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override {
        if (indeks.row() != 0) {
            TDelegatSiatki::paint(malarz, opcje, indeks);
            return;
        }
        malarz->save();
        malarz->fillRect(opcje.rect, opcje.palette.color(QPalette::Button));
        QFont pogrubiona = opcje.font;
        pogrubiona.setBold(true);
        malarz->setFont(pogrubiona);
        malarz->setPen(Qt::black);
        const Qt::Alignment wyr = siatka->WyrownanieRazem(indeks.column());
        malarz->drawText(opcje.rect.adjusted(4, 0, -4, 0), static_cast<int>(wyr | Qt::AlignVCenter),
                         indeks.data(Qt::DisplayRole).toString());
        malarz->restore();
    }

private:
    const TSiatkaBilansu* siatka;
};

} // namespace

// The title row as high as the others.
TSiatkaBilansu::TSiatkaBilansu(QWidget* rodzic) : TSiatka(rodzic, 19, 19) {
    setItemDelegate(new TDelegatBilansu(this));
    setFont(QFont("Tahoma", 8));
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid() && i.row() > 0) {
            emit WybranoWiersz(i.row() - 1);
        }
    });
}

int TSiatkaBilansu::WybranyWierszDanych() const {
    const int w = WybranyWiersz();
    return w > 0 ? w - 1 : -1;
}

void TSiatkaBilansu::WybierzWierszDanych(int wiersz) {
    WybierzWiersz(wiersz + 1);
}

void TSiatkaBilansu::UstawWyrownanieRazem(int kolumna, Qt::Alignment wyrownanie) {
    wyrownaniaRazem[kolumna] = wyrownanie;
    viewport()->update();
}

Qt::Alignment TSiatkaBilansu::WyrownanieRazem(int kolumna) const {
    const auto it = wyrownaniaRazem.find(kolumna);
    if (it != wyrownaniaRazem.end()) {
        return it->second;
    }
    return static_cast<Qt::Alignment>(
               Model()->data(Model()->index(0, kolumna), Qt::TextAlignmentRole).toInt()) &
           Qt::AlignHorizontal_Mask;
}

bool TSiatkaBilansu::CzyPrzewijana(int iloscWierszy) const {
    const int wysokosc = verticalHeader()->defaultSectionSize();
    return (iloscWierszy + 1) * wysokosc > height() - horizontalHeader()->height() - 2 * frameWidth();
}

void TSiatkaBilansu::keyPressEvent(QKeyEvent* zdarzenie) {
    const int klawisz = zdarzenie->key();
    const bool ctrl = zdarzenie->modifiers().testFlag(Qt::ControlModifier);
    if (klawisz == Qt::Key_Left || klawisz == Qt::Key_Right ||
        (ctrl && (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down))) {
        zdarzenie->accept();
        return;
    }
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
        const int w = WybranyWierszDanych();
        if (w >= 0) {
            emit WybranoWiersz(w);
        }
        zdarzenie->accept();
        return;
    }
    TSiatka::keyPressEvent(zdarzenie);
    OminRazem();
}

void TSiatkaBilansu::mousePressEvent(QMouseEvent* zdarzenie) {
    TSiatka::mousePressEvent(zdarzenie);
    OminRazem();
}

void TSiatkaBilansu::OminRazem() {
    if (currentIndex().row() == 0 && Model()->rowCount() > 1) {
        WybierzWiersz(1);
    }
}

} // namespace kredana
