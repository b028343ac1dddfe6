/*
 * Checks that the header sections of every visible grid in a window are painted flat in the button
 * colour. It grabs each header as an image and, for each section, looks for one full line of that
 * colour. A section without such a line is reported with the colours found at both ends of its
 * middle line.
 */
#include "tests/support/TloTytulow.h"

#include "platform/NaglowekSiatki.h"

#include <QHeaderView>
#include <QImage>
#include <QWidget>

namespace testy {

namespace {

// Whether some line across the section's visible rectangle (x for a
// horizontal header, y for a vertical one) holds only the colour from one edge
// to the other, the edges' own lines left out.
bool MaLinieKoloru(const QImage& obraz, const QRect& r, Qt::Orientation orientacja, QRgb kolor) {
    // For a horizontal header, i walks x across the section and j walks y down it; a vertical
    // header swaps them, so the same loop serves both.
    const bool pozioma = orientacja == Qt::Horizontal;
    const int od = pozioma ? r.left() : r.top();
    const int doo = pozioma ? r.right() : r.bottom();
    const int poczatek = pozioma ? r.top() + 1 : r.left() + 1;
    const int koniec = pozioma ? r.bottom() - 1 : r.right() - 1;
    // Starting one past od and stopping before doo skips both edge lines; for example, left 10 and
    // right 20 tries x from 11 to 19.
    for (int i = od + 1; i < doo; ++i) {
        bool cala = true;
        for (int j = poczatek; j <= koniec && cala; ++j) {
            cala = obraz.pixel(pozioma ? i : j, pozioma ? j : i) == kolor;
        }
        if (cala) {
            return true;
        }
    }
    return false;
}

} // namespace

QStringList BledyTlaTytulow(const QWidget* okno) {
    QStringList bledy;
    for (QHeaderView* naglowek : okno->findChildren<QHeaderView*>()) {
        // Hidden headers, empty ones and those without a model have nothing to grab or name.
        if (!naglowek->isVisibleTo(okno) || naglowek->count() == 0 || !naglowek->model()) {
            continue;
        }
        const Qt::Orientation orientacja = naglowek->orientation();
        // RGB32 makes pixel() return opaque values that compare equal to the palette colour's
        // rgb().
        const QImage obraz = naglowek->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb stale = naglowek->palette().color(QPalette::Button).rgb();
        // For a TNaglowekSiatki, the rectangle is only WysokoscTytulow() tall instead of the
        // viewport's height.
        const auto* dwaStale = qobject_cast<const platforma::TNaglowekSiatki*>(naglowek);
        // Section positions are in viewport coordinates while the image covers the whole header,
        // so each rectangle is shifted by the viewport's offset.
        const QPoint obszar = naglowek->viewport()->pos();
        for (int i = 0; i < naglowek->count(); ++i) {
            const int rozmiar = naglowek->sectionSize(i);
            // Sections under 4 pixels are skipped; a size of 4 still leaves two inner lines
            // between the edges.
            if (naglowek->isSectionHidden(i) || rozmiar < 4) {
                continue;
            }
            const int polozenie = naglowek->sectionViewportPosition(i);
            const QRect sekcja =
                orientacja == Qt::Horizontal
                    ? QRect(polozenie, 0, rozmiar,
                            dwaStale ? dwaStale->WysokoscTytulow() : naglowek->viewport()->height())
                    : QRect(0, polozenie, naglowek->viewport()->width(), rozmiar);
            const QRect r = sekcja.translated(obszar).intersected(obraz.rect());
            if (r.width() < 4 || r.height() < 4) {
                continue; // scrolled out of sight
            }
            if (!MaLinieKoloru(obraz, r, orientacja, stale)) {
                // Where the line across its middle starts and ends, to show
                // a gradient.
                const int srodek = orientacja == Qt::Horizontal ? r.center().x() : r.center().y();
                const auto piksel = [&](int j) {
                    return QColor(orientacja == Qt::Horizontal ? obraz.pixel(srodek, j)
                                                               : obraz.pixel(j, srodek))
                        .name();
                };
                const QWidget* siatka = naglowek->parentWidget();
                bledy << QString("%1: %2 \"%3\" of %4 is not flat on %5 (%6 at its top, %7 at its bottom)")
                             .arg(okno->metaObject()->className(),
                                  orientacja == Qt::Horizontal ? "title" : "fixed cell",
                                  naglowek->model()->headerData(i, orientacja).toString(),
                                  siatka && !siatka->objectName().isEmpty() ? siatka->objectName()
                                                                            : QString("a grid"),
                                  QColor(stale).name(),
                                  piksel(orientacja == Qt::Horizontal ? r.top() + 1 : r.left() + 1),
                                  piksel(orientacja == Qt::Horizontal ? r.bottom() - 1 : r.right() - 1));
            }
        }
    }
    return bledy;
}

} // namespace testy
