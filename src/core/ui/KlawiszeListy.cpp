/*
 * Gives the drop-down lists of form windows one shared handling of step keys and the wheel, which
 * the window calls from its own key and event handlers.
 */
#include "core/ui/KlawiszeListy.h"

#include "core/ui/MyComboBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QWheelEvent>

namespace kredana {

bool KlawiszKrokuListy(TMyComboBox* lista, const QKeyEvent* klawisz, bool przewijanieBezCTRL,
                       const std::function<void(bool wGore)>& przejdz) {
    const int k = klawisz->key();
    if (k == Qt::Key_Up || k == Qt::Key_Down) {
        const bool ctrl = (klawisz->modifiers() & Qt::ControlModifier) != 0;
        // Example: with przewijanieBezCTRL true, Ctrl+Up calls przejdz(true) and plain Up steps
        // the entry; with it false, the roles swap.
        if (ctrl == przewijanieBezCTRL) {
            przejdz(k == Qt::Key_Up);
            return true;
        }
        const int nowy = lista->currentIndex() + (k == Qt::Key_Up ? -1 : 1);
        if (nowy >= 0 && nowy < lista->count()) {
            lista->setCurrentIndex(nowy);
        }
        // Up and Down are taken even at the ends, so the window never receives them.
        return true;
    }
    if (k == Qt::Key_End || k == Qt::Key_PageDown) {
        // On an empty list count() - 1 is -1, which leaves no entry selected, as Home does.
        lista->setCurrentIndex(lista->count() - 1);
        return true;
    }
    if (k == Qt::Key_Home || k == Qt::Key_PageUp) {
        lista->setCurrentIndex(lista->count() > 0 ? 0 : -1);
        return true;
    }
    return false;
}

bool KolkoListy(TMyComboBox* lista, QEvent* zdarzenie) {
    // An open drop-down handles the wheel itself, and an unfocused list leaves the wheel to the
    // window.
    if (zdarzenie->type() != QEvent::Wheel || !lista->hasFocus() || lista->view()->isVisible()) {
        return false;
    }
    // The wheel moves the entry and sends no arrow key: the next Up or Down
    // obeys the window's rule as usual.
    lista->KrokKolka(static_cast<QWheelEvent*>(zdarzenie));
    zdarzenie->accept();
    return true;
}

} // namespace kredana
