/*
 * Shortens text to a pixel width by chopping its last character and measuring the remainder again,
 * down to empty.
 */
#include "platform/SkracanieTekstu.h"

#include <QFontMetrics>

namespace platforma {

QString SkrocDoSzerokosci(QString tekst, const QFontMetrics& miara, int szerokosc) {
    while (!tekst.isEmpty() && miara.horizontalAdvance(tekst) > szerokosc) {
        tekst.chop(1);
    }
    return tekst;
}

} // namespace platforma
