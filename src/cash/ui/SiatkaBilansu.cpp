/*
 * Builds the cash views' grid: data rows and the header's totals row share one height, and the
 * totals row uses a bold copy of the grid font. Double clicks and Enter become WybranoWiersz.
 */
#include "cash/ui/SiatkaBilansu.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace kredana {

namespace {

constexpr int kWysokoscWiersza = 19;

} // namespace

TSiatkaBilansu::TSiatkaBilansu(QWidget* rodzic) : TSiatka(rodzic, kWysokoscWiersza, kWysokoscWiersza) {
    setFont(QFont("Tahoma", 8));
    // Made after the grid's font, which the header takes over.
    naglowek = new platforma::TNaglowekSiatki(this, kWysokoscWiersza);
    naglowek->UstawWierszSumy(kWysokoscWiersza);
    QFont pogrubiona = font();
    pogrubiona.setBold(true);
    naglowek->UstawCzcionkeSumy(pogrubiona);
    // An invalid index, as from a double click outside any row, emits nothing.
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) {
            emit WybranoWiersz(i.row());
        }
    });
}

void TSiatkaBilansu::UstawSumy(platforma::TWierszSumy sumy) {
    naglowek->UstawSumy(std::move(sumy));
}

bool TSiatkaBilansu::CzyPrzewijana(int iloscWierszy) const {
    const int wysokosc = verticalHeader()->defaultSectionSize();
    // Example: 10 rows of 19 need 190 pixels; a 220-high grid with a 19-pixel header and 1-pixel
    // frame leaves 199, so it does not scroll.
    return iloscWierszy * wysokosc > height() - horizontalHeader()->height() - 2 * frameWidth();
}

void TSiatkaBilansu::keyPressEvent(QKeyEvent* zdarzenie) {
    const int klawisz = zdarzenie->key();
    const bool ctrl = zdarzenie->modifiers().testFlag(Qt::ControlModifier);
    if (klawisz == Qt::Key_Left || klawisz == Qt::Key_Right ||
        (ctrl && (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down))) {
        // Accepted here, these keys never reach TSiatka, so they neither move nor scroll.
        zdarzenie->accept();
        return;
    }
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
        const int w = WybranyWiersz();
        // With no selected row nothing is emitted, but the key is still consumed.
        if (w >= 0) {
            emit WybranoWiersz(w);
        }
        zdarzenie->accept();
        return;
    }
    TSiatka::keyPressEvent(zdarzenie);
}

} // namespace kredana
