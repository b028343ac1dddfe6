#include "tests/support/Pisanie.h"

#include <QApplication>
#include <QTest>

namespace testy {

void Wpisz(QWidget* cel, const QString& tekst) {
    for (const QChar znak : tekst) {
        if (znak.unicode() < 0x80) {
            // Plain keys (and Backspace, Tab, Enter) with the codes QTest gives them.
            QTest::keyClick(cel, static_cast<char>(znak.unicode()));
            continue;
        }
        // A letter without a key code of its own comes, as from a real
        // keyboard, with its capital as the code and itself as the text.
        const auto kod = static_cast<Qt::Key>(znak.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, cel, kod, QString(znak), Qt::NoModifier);
    }
}

void Wpisz(const QString& tekst) {
    Wpisz(QApplication::focusWidget(), tekst);
}

} // namespace testy
