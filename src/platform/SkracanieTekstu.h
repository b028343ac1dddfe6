#pragma once
#include <QString>

class QFontMetrics;

namespace platforma {

// The text shortened by one character from its end at a time until it is at
// most szerokosc pixels wide in the font; no ellipsis is added.
QString SkrocDoSzerokosci(QString tekst, const QFontMetrics& miara, int szerokosc);

} // namespace platforma
