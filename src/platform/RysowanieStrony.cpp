#include "platform/RysowanieStrony.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace platforma {

QFont CzcionkaWydruku(int punkty) {
    QFont czcionka(QStringLiteral("Courier New"));
    czcionka.setStyleHint(QFont::TypeWriter);
    czcionka.setFixedPitch(true);
    czcionka.setPointSize(std::max(1, punkty));
    return czcionka;
}

TMetrykaStrony MetrykaStrony(const QFont& czcionka, QPaintDevice* urzadzenie) {
    const QFontMetrics miara(czcionka, urzadzenie);
    TMetrykaStrony m;
    m.SzerokoscStrony = urzadzenie->width();
    m.WysokoscStrony = urzadzenie->height();
    m.SzerokoscZnaku = std::max(1, miara.horizontalAdvance(QLatin1Char('A')));
    m.WysokoscZnaku = std::max(1, miara.height());
    m.SzerokoscMyslnika = std::max(1, miara.horizontalAdvance(QLatin1Char('-')));
    m.WysokoscKreski = std::max(1, miara.height());
    return m;
}

void NamalujStrone(QPainter& malarz, const TStronaWydruku& strona, const QFont& czcionka) {
    malarz.setPen(Qt::black);
    // The layout places text in whole-pixel character columns; every style
    // is spaced to exactly that column width, so bold and plain runs of one
    // line keep their columns and the frame's bars line up.
    const int kolumna =
        std::max(1, QFontMetrics(czcionka, malarz.device()).horizontalAdvance(QLatin1Char('A')));
    for (const auto& e : strona.Elementy) {
        QFont styl = czcionka;
        styl.setBold(e.Pogrubienie);
        styl.setUnderline(e.Podkreslenie);
        const qreal wlasna = QFontMetricsF(styl, malarz.device()).horizontalAdvance(QLatin1Char('A'));
        styl.setLetterSpacing(QFont::AbsoluteSpacing, kolumna - wlasna);
        malarz.setFont(styl);
        QString tekst = QString::fromStdString(e.Tekst);
        for (QChar& z : tekst) {
            if (z.category() == QChar::Other_Control) {
                z = QLatin1Char(' ');
            }
        }
        // The layout gives the top of the character cell; Qt draws from the baseline.
        malarz.drawText(e.X, e.Y + QFontMetrics(styl, malarz.device()).ascent(), tekst);
    }
}

QImage ObrazStrony(QPageSize::PageSizeId papier, QPageLayout::Orientation orientacja, int dpi) {
    QSize rozmiar = QPageSize(papier).sizePixels(dpi);
    if (orientacja == QPageLayout::Landscape) {
        rozmiar.transpose();
    }
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    const int naMetr = static_cast<int>(dpi / 0.0254 + 0.5);
    obraz.setDotsPerMeterX(naMetr);
    obraz.setDotsPerMeterY(naMetr);
    return obraz;
}

} // namespace platforma
