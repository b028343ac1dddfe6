#include "platform/CaleWiersze.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace platforma {

namespace {

// Puts the rows' offset at the top row's position where the view left it
// anywhere else.
void DosunDoGornegoWiersza(QTableView* siatka) {
    if (siatka->verticalScrollMode() != QAbstractItemView::ScrollPerItem) {
        return;
    }
    QHeaderView* wiersze = siatka->verticalHeader();
    const int przed = wiersze->offset();
    wiersze->setOffsetToSectionPosition(siatka->verticalScrollBar()->value());
    if (wiersze->offset() != przed) {
        siatka->viewport()->update();
    }
}

// The view's own layout (after a model reset, rows added or taken, a resize,
// a show) puts the last row back at the bottom at the end of the list without
// a word from the scroll bar, and Qt tells no one when a layout ends. Two
// hooks put the rows back:
// - on every timer event of the view. Each layout ends by starting the view's
//   zero timer that fetches more rows, whose event therefore comes after it;
//   Qt gives no way to tell that timer from the view's others (a delayed
//   layout or reset, auto-scrolling, editing, the resize timers), so the
//   filter acts on each of them, which is harmless: putting the rows back is
//   right at any moment and moves nothing where they already stand;
// - before each paint of the rows' area, so that no picture taken between a
//   layout and that timer's event (a resize, a paint asked for at once) shows
//   the top row cut.
class TStrazWierszy : public QObject {
public:
    explicit TStrazWierszy(QTableView* siatka)
        : QObject(siatka), siatka(siatka), obszar(siatka->viewport()) {}

protected:
    // Only the two events' own objects are compared, by address: the filter
    // also hears the view's last events while it is being destroyed, when no
    // member of a table view may be called any more.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        const QEvent::Type typ = zdarzenie->type();
        if ((typ == QEvent::Timer && obiekt == siatka) || (typ == QEvent::Paint && obiekt == obszar)) {
            DosunDoGornegoWiersza(siatka);
        }
        return false;
    }

private:
    QTableView* siatka;
    QWidget* obszar;
};

} // namespace

void TrzymajCaleWiersze(QTableView* siatka) {
    QScrollBar* pasek = siatka->verticalScrollBar();
    // Runs after the view's own handling of the scroll bar (connected when
    // the view was made), so it has the last word on where the rows stand.
    const auto dosun = [siatka] { DosunDoGornegoWiersza(siatka); };
    QObject::connect(pasek, &QScrollBar::valueChanged, siatka, dosun);
    QObject::connect(pasek, &QScrollBar::rangeChanged, siatka, dosun);
    auto* straz = new TStrazWierszy(siatka);
    siatka->installEventFilter(straz);
    siatka->viewport()->installEventFilter(straz);
}

} // namespace platforma
