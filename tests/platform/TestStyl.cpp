#include "platform/PodgladHasla.h"
#include "platform/Styl.h"
#include "tests/support/TestyQt.h"

#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainterPath>
#include <QRawFont>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kTahoma = "/usr/share/wine/fonts/tahoma.ttf";
const QString kTahomaPogrubiona = "/usr/share/wine/fonts/tahomabd.ttf";

} // namespace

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
        if (QFile::exists(kTahoma)) {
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
        if (!QFile::exists(kTahoma)) {
            QSKIP("fonts-wine is not installed");
        }
        QVERIFY2(QFile::exists(platforma::SciezkaPogrubionejTahomy()),
                 qPrintable(platforma::SciezkaPogrubionejTahomy()));
        QFont gruba("Tahoma");
        gruba.setPixelSize(100);
        gruba.setBold(true);
        const QRawFont uzyta = QRawFont::fromFont(gruba);
        const QRawFont pierwotna(kTahomaPogrubiona, 100);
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

    // The derived bold face stands in for fonts-wine's own only where it
    // loads: a missing or damaged file leaves the original registered.
    void pogrubionaZastepcza_data() {
        QTest::addColumn<QString>("pochodna");
        QTest::addColumn<bool>("wczytana");
        QTest::newRow("pochodna") << platforma::SciezkaPogrubionejTahomy() << true;
        QTest::newRow("brak") << QString("/nie/ma/tahomabd-pogrubiona.ttf") << false;
        QTest::newRow("uszkodzona") << QString() << false;
    }
    void pogrubionaZastepcza() {
        QFETCH(QString, pochodna);
        QFETCH(bool, wczytana);
        if (!QFile::exists(kTahomaPogrubiona)) {
            QSKIP("fonts-wine is not installed");
        }
        QTemporaryDir folder;
        if (pochodna.isEmpty()) {
            // The start of a TrueType file, cut short.
            pochodna = folder.filePath("tahomabd-pogrubiona.ttf");
            QFile plik(pochodna);
            QVERIFY(plik.open(QIODevice::WriteOnly));
            plik.write(QByteArray::fromHex("0001000000110100000400"));
        }
        const platforma::TZarejestrowanyKroj kroj = platforma::ZarejestrujPogrubionaTahome(pochodna);
        // Registered a second time here: taken away again, so that the faces
        // the other tests see stay the program's.
        const auto usun = qScopeGuard([&] { QFontDatabase::removeApplicationFont(kroj.Id); });
        QVERIFY(kroj.Id >= 0);
        QCOMPARE(kroj.Plik, wczytana ? pochodna : kTahomaPogrubiona);
        QCOMPARE(QFontDatabase::applicationFontFamilies(kroj.Id), QStringList{"Tahoma"});
    }
};

KREDANA_TEST_QT(TestStyl);
#include "TestStyl.moc"
