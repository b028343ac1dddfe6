/*
 * A date edit with a popup calendar that reports only the user's changes. dateChanged is relayed
 * as ZmienionoPrzezUzytkownika: true while the calendar is open, false for a change by keys, wheel
 * or stepping while focused. The key, wheel and step handlers raise wejscieUzytkownika only for
 * the base call, so a setDate from code emits nothing. Insert opens the calendar through a
 * simulated press on its arrow; Enter and Escape are swallowed.
 */
#include "platform/WyborDaty.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace platforma {

TWyborDaty::TWyborDaty(QWidget* rodzic) : QDateEdit(rodzic) {
    setDisplayFormat("yyyy-MM-dd");
    setCalendarPopup(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QDateEdit::dateChanged, this, [this] {
        // The popup counts as open only when it sits in a visible window other than this edit's
        // own.
        if (CzyKalendarzOtwarty()) {
            emit ZmienionoPrzezUzytkownika(true);
        } else if (wejscieUzytkownika && hasFocus()) {
            emit ZmienionoPrzezUzytkownika(false);
        }
    });
}

bool TWyborDaty::CzyKalendarzOtwarty() const {
    const QCalendarWidget* kalendarz = calendarWidget();
    return kalendarz != nullptr && kalendarz->window() != window() && kalendarz->window()->isVisible();
}

void TWyborDaty::OtworzKalendarz() {
    if (CzyKalendarzOtwarty() || !isEnabled()) {
        return;
    }
    // The calendar drops down when its arrow is pressed; there is no other way in.
    QStyleOptionComboBox opcje;
    opcje.initFrom(this);
    opcje.editable = true;
    opcje.subControls = QStyle::SC_All;
    const QRect strzalka =
        style()->subControlRect(QStyle::CC_ComboBox, &opcje, QStyle::SC_ComboBoxArrow, this);
    const QPointF punkt = strzalka.center();
    // The press lands on the arrow's centre, the point the style gives for an editable combo box.
    QMouseEvent nacisniecie(QEvent::MouseButtonPress, punkt, mapToGlobal(punkt), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&nacisniecie);
}

void TWyborDaty::keyPressEvent(QKeyEvent* zdarzenie) {
    // The keypad modifier is ignored, so keypad Enter counts as plain Enter.
    const bool bezModyfikatorow = (zdarzenie->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (zdarzenie->key() == Qt::Key_Insert && bezModyfikatorow) {
        OtworzKalendarz();
        zdarzenie->accept();
        return;
    }
    const bool enter = zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter;
    // Accepted here, these keys reach neither the base edit nor the parent widgets.
    if ((enter && bezModyfikatorow) || zdarzenie->key() == Qt::Key_Escape || zdarzenie->text() == "\n") {
        zdarzenie->accept();
        return;
    }
    // The flag returns to its old value when the scope ends, even after a nested change.
    const QScopedValueRollback wejscie(wejscieUzytkownika, true);
    QDateEdit::keyPressEvent(zdarzenie);
}

void TWyborDaty::wheelEvent(QWheelEvent* zdarzenie) {
    const QScopedValueRollback wejscie(wejscieUzytkownika, true);
    QDateEdit::wheelEvent(zdarzenie);
}

void TWyborDaty::stepBy(int kroki) {
    // Stepping counts as the user's input whatever started it.
    const QScopedValueRollback wejscie(wejscieUzytkownika, true);
    QDateEdit::stepBy(kroki);
}

} // namespace platforma
