#pragma once
#include <QDate>

namespace kredana {

// The program counts days by number; the date pickers work in QDate.
QDate DataZDnia(int dzien);
int DzienZDaty(const QDate& data);

} // namespace kredana
