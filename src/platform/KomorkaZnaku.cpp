/*
 * Reads usWinAscent from the font's OS/2 table as a big-endian 16-bit value and scales it from
 * font units to the font's pixel size. Qt's ascent is used when the table is missing or too short.
 */
#include "platform/KomorkaZnaku.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QRawFont>
#include <QtEndian>

#include <cmath>

namespace platforma {

namespace {
// Where usWinAscent lies in the OS/2 table, in every version of it.
constexpr int kPolozenieWinAscent = 74;
} // namespace

int WzniesienieKomorki(const QFont& czcionka) {
    const QRawFont surowa = QRawFont::fromFont(czcionka);
    const QByteArray os2 = surowa.isValid() ? surowa.fontTable("OS/2") : QByteArray();
    if (os2.size() < kPolozenieWinAscent + 2 || surowa.unitsPerEm() <= 0) {
        return QFontMetrics(czcionka).ascent();
    }
    const quint16 wzniesienie = qFromBigEndian<quint16>(os2.constData() + kPolozenieWinAscent);
    return static_cast<int>(std::lround(wzniesienie * surowa.pixelSize() / surowa.unitsPerEm()));
}

} // namespace platforma
