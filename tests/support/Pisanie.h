#pragma once
#include <QString>

class QWidget;

namespace testy {

// Types a text into a widget one key at a time, as a cashier would. Every
// character goes as a key event carrying its text, so Polish letters arrive
// whatever the keyboard map (QTest::keyClicks knows Latin-1 keys only).
void Wpisz(QWidget* cel, const QString& tekst);
// The same into whatever has the keyboard focus.
void Wpisz(const QString& tekst);

} // namespace testy
