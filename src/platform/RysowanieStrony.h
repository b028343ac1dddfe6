#pragma once
#include "platform/system/UrzadzeniaDruku.h"

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>

class QPainter;
class QPaintDevice;

namespace platforma {

// The document font: "Courier New" (a metric twin where it is not installed)
// in the given size in points, at least 1.
QFont CzcionkaWydruku(int punkty);

// The sizes of a page of that device in that font.
TMetrykaStrony MetrykaStrony(const QFont& czcionka, QPaintDevice* urzadzenie);

// Draws one laid-out page; the printer and the test sink share it, so a
// recorded picture is what the paper would show.
void NamalujStrone(QPainter& malarz, const TStronaWydruku& strona, const QFont& czcionka);

// A blank white page of that paper at the given resolution, for drawing a
// page as a picture.
QImage ObrazStrony(QPageSize::PageSizeId papier, QPageLayout::Orientation orientacja, int dpi = 150);

} // namespace platforma
