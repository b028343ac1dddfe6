#include "platform/Styl.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>

namespace platforma {

QString SciezkaPogrubionejTahomy() {
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/../share/kredana/tahomabd-pogrubiona.ttf");
}

namespace {
const QString kFolderWine = QStringLiteral("/usr/share/wine/fonts/");
} // namespace

TZarejestrowanyKroj ZarejestrujPogrubionaTahome(const QString& pochodna) {
    // Its bold face holds the regular outlines under wider advances and draws
    // thin letters spread wide; the build derives from it one whose outlines
    // are thickened at the same advances, which stands in for it here.
    for (const QString& plik : {pochodna, kFolderWine + QStringLiteral("tahomabd.ttf")}) {
        if (const int id = QFontDatabase::addApplicationFont(plik); id >= 0) {
            return {plik, id};
        }
    }
    return {};
}

namespace {

void ZarejestrujCzcionki() {
    // The windows are laid out for Tahoma. Debian's fonts-wine carries
    // metric-compatible faces, but in Wine's own folder, which fontconfig does
    // not search; where the package is missing the substitutes below stand in,
    // the bold with them, so the bold face is registered only beside the
    // regular one.
    const QString zwykla = kFolderWine + QStringLiteral("tahoma.ttf");
    if (!QFile::exists(zwykla)) {
        return;
    }
    QFontDatabase::addApplicationFont(zwykla);
    ZarejestrujPogrubionaTahome(SciezkaPogrubionejTahomy());
}

// Fusion keeps 4 pixels on each side of a column title; the windows' narrow
// columns were laid out for titles with 2. A password edit shows a star for
// each character typed, not Fusion's dot.
class TStylProgramu : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric miara, const QStyleOption* opcja, const QWidget* widzet) const override {
        if (miara == PM_HeaderMargin) {
            return 2;
        }
        return QProxyStyle::pixelMetric(miara, opcja, widzet);
    }
    // Grid titles and fixed cells stand on the fixed colour, flat, as the
    // grids that paint their own fixed rows draw it, not on Fusion's gradient;
    // the lines between them in the same colour as those grids' lines.
    void drawControl(ControlElement element, const QStyleOption* opcja, QPainter* malarz,
                     const QWidget* widzet) const override {
        if (element != CE_HeaderSection && element != CE_HeaderEmptyArea) {
            QProxyStyle::drawControl(element, opcja, malarz, widzet);
            return;
        }
        const QRect r = opcja->rect;
        malarz->fillRect(r, opcja->palette.color(QPalette::Button));
        if (element == CE_HeaderSection) {
            malarz->save();
            malarz->setPen(opcja->palette.color(QPalette::Mid));
            malarz->drawLine(r.bottomLeft(), r.bottomRight());
            malarz->drawLine(r.topRight(), r.bottomRight());
            malarz->restore();
        }
    }
    int styleHint(StyleHint wskazowka, const QStyleOption* opcja, const QWidget* widzet,
                  QStyleHintReturn* zwrot) const override {
        if (wskazowka == SH_LineEdit_PasswordCharacter) {
            return '*';
        }
        return QProxyStyle::styleHint(wskazowka, opcja, widzet, zwrot);
    }
};

} // namespace

void UstawStylAplikacji(QApplication& aplikacja) {
    ZarejestrujCzcionki();
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
    QFont::insertSubstitutions("Tahoma", {"Liberation Sans", "DejaVu Sans"});
    aplikacja.setStyle(new TStylProgramu(QStringLiteral("Fusion")));
    // A window that names no font of its own is drawn in Tahoma 8 (11 pixels
    // at the 96 dpi the forms were laid out for), as are the message boxes.
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    aplikacja.setFont(tahoma);
    QPalette paleta = aplikacja.palette();
    paleta.setColor(QPalette::Active, QPalette::Highlight, QColor::fromRgb(kKolorFokusu));
    paleta.setColor(QPalette::Inactive, QPalette::Highlight, QColor::fromRgb(kKolorBezFokusu));
    paleta.setColor(QPalette::Active, QPalette::HighlightedText, Qt::black);
    paleta.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    aplikacja.setPalette(paleta);
    aplikacja.setStyleSheet(QStringLiteral("QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, "
                                           "QSpinBox:focus, QDateEdit:focus, QComboBox:focus "
                                           "{ background-color: #C4DBF4; }"));
}

} // namespace platforma
