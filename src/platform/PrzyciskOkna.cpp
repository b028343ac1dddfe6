/*
 * Creates a named form button that keeps the focus off itself; the parent takes it over, as Qt
 * does with any child widget.
 */
#include "platform/PrzyciskOkna.h"

#include <QPushButton>

namespace platforma {

QPushButton* PrzyciskOkna(QWidget* rodzic, const char* nazwa, const QString& opis) {
    auto* p = new QPushButton(opis, rodzic);
    p->setObjectName(nazwa);
    p->setFocusPolicy(Qt::NoFocus);
    p->setMinimumHeight(31);
    return p;
}

} // namespace platforma
