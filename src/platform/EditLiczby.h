#pragma once
#include <QLineEdit>

namespace platforma {

// The edit of an amount, a rate or a mass: digits and at most one decimal
// comma, whatever the keyboard or the clipboard brings. A point typed or
// pasted becomes the comma, so "12.50" reads as "12,50" on any machine; a
// text with anything else (a letter, a blank, a minus, a second separator)
// is refused whole. Reading the value and rounding it belong to the caller's
// rule, not to the edit: the edit only keeps the text readable.
class TEditLiczby : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditLiczby(QWidget* rodzic = nullptr);
};

} // namespace platforma
