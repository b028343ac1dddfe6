#include "platform/CaleWiersze.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace platforma {

void TrzymajCaleWiersze(QTableView* siatka) {
    QScrollBar* pasek = siatka->verticalScrollBar();
    // Runs after the view's own handling of the scroll bar (connected when
    // the view was made), so it has the last word on where the rows stand.
    const auto dosunDoGornegoWiersza = [siatka, pasek] {
        QHeaderView* wiersze = siatka->verticalHeader();
        if (siatka->verticalScrollMode() != QAbstractItemView::ScrollPerItem) {
            return;
        }
        const int przed = wiersze->offset();
        wiersze->setOffsetToSectionPosition(pasek->value());
        if (wiersze->offset() != przed) {
            siatka->viewport()->update();
        }
    };
    QObject::connect(pasek, &QScrollBar::valueChanged, siatka, dosunDoGornegoWiersza);
    QObject::connect(pasek, &QScrollBar::rangeChanged, siatka, dosunDoGornegoWiersza);
}

} // namespace platforma
