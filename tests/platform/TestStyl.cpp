#include "platform/PodgladHasla.h"
#include "platform/Styl.h"
#include "tests/support/TestyQt.h"

#include <QDialog>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>

// The look the program gives every window, as it sets up the application.
class TestStyl : public QObject {
    Q_OBJECT
private slots:
    // A password edit masks each character with "*", again after the typed
    // text has been shown.
    void hasloGwiazdkami() {
        QLineEdit haslo;
        haslo.setEchoMode(QLineEdit::Password);
        haslo.setText(QString::fromUtf8("tajne1ż"));
        QCOMPARE(haslo.displayText(), QString("*******"));
        platforma::PokazHaslo(&haslo, true);
        QCOMPARE(haslo.displayText(), QString::fromUtf8("tajne1ż"));
        platforma::PokazHaslo(&haslo, false);
        QCOMPARE(haslo.displayText(), QString("*******"));
    }

    // A window that names no font writes in Tahoma 8, 11 pixels high, and
    // so do the message boxes; a font a window names stays its own.
    void czcionkaDomyslna() {
        QDialog okno;
        auto* etykieta = new QLabel(QString::fromUtf8("Kwota umowy:"), &okno);
        QMessageBox komunikat;
        for (const QWidget* w :
             {static_cast<const QWidget*>(etykieta), static_cast<const QWidget*>(&komunikat)}) {
            QCOMPARE(w->font().family(), QString("Tahoma"));
            QCOMPARE(w->font().pixelSize(), 11);
            QVERIFY(!w->font().bold());
        }
        if (QFile::exists("/usr/share/wine/fonts/tahoma.ttf")) {
            QCOMPARE(QFontInfo(etykieta->font()).family(), QString("Tahoma"));
        }
        QDialog wlasne;
        QFont wlasna("Courier New");
        wlasna.setPixelSize(16);
        wlasne.setFont(wlasna);
        const auto* jej = new QLabel(QString::fromUtf8("Kwota umowy:"), &wlasne);
        QCOMPARE(jej->font().family(), QString("Courier New"));
        QCOMPARE(jej->font().pixelSize(), 16);
    }

    // Where fonts-wine is installed, bold Tahoma is drawn from the face the
    // build derived from its bold file: strokes 140 of 2048 units wider
    // sideways (about 7 pixels at 100), every advance as it was.
    void pogrubionaTahoma() {
        const QString zrodlo = "/usr/share/wine/fonts/tahomabd.ttf";
        if (!QFile::exists("/usr/share/wine/fonts/tahoma.ttf")) {
            QSKIP("fonts-wine is not installed");
        }
        QVERIFY2(QFile::exists(platforma::SciezkaPogrubionejTahomy()),
                 qPrintable(platforma::SciezkaPogrubionejTahomy()));
        QFont gruba("Tahoma");
        gruba.setPixelSize(100);
        gruba.setBold(true);
        const QRawFont uzyta = QRawFont::fromFont(gruba);
        const QRawFont pierwotna(zrodlo, 100);
        QVERIFY(uzyta.isValid() && pierwotna.isValid());
        QCOMPARE(uzyta.familyName(), QString("Tahoma"));
        QCOMPARE(uzyta.styleName(), QString("Bold"));
        for (const QString litera : {"l", "N", "o"}) {
            const quint32 znakUzyty = uzyta.glyphIndexesForString(litera).value(0);
            const quint32 znakPierwotny = pierwotna.glyphIndexesForString(litera).value(0);
            const double grubsza = uzyta.pathForGlyph(znakUzyty).boundingRect().width() -
                                   pierwotna.pathForGlyph(znakPierwotny).boundingRect().width();
            QVERIFY2(grubsza > 6 && grubsza < 8,
                     qPrintable(QString("%1: %2 px wider").arg(litera).arg(grubsza)));
            QCOMPARE(uzyta.advancesForGlyphIndexes({znakUzyty}).value(0).x(),
                     pierwotna.advancesForGlyphIndexes({znakPierwotny}).value(0).x());
        }
    }
};

KREDANA_TEST_QT(TestStyl);
#include "TestStyl.moc"
