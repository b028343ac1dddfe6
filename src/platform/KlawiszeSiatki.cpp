/*
 * Ctrl matters only for Up and Down; Left and Right are refused with any modifiers, and every
 * other key reaches the grid.
 */
#include "platform/KlawiszeSiatki.h"

#include <QKeyEvent>

namespace platforma {

bool KlawiszPomijanyWSiatce(const QKeyEvent* klawisz) {
    switch (klawisz->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        return (klawisz->modifiers() & Qt::ControlModifier) != 0;
    default:
        return false;
    }
}

} // namespace platforma
