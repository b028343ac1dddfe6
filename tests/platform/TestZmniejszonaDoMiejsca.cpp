#include "platform/NaglowekSiatki.h"
#include "tests/support/TestyQt.h"

#include <QFont>
#include <QFontMetrics>
#include <QTest>

namespace {

const QString kTekst = QStringLiteral("123456789,00");

// The font as the table gives it: sized in points or in pixels.
QFont Czcionka(bool piksele, double rozmiar) {
    QFont czcionka("Tahoma");
    if (piksele) {
        czcionka.setPixelSize(static_cast<int>(rozmiar));
    } else {
        czcionka.setPointSizeF(rozmiar);
    }
    return czcionka;
}

int Szerokosc(const QFont& czcionka) {
    return QFontMetrics(czcionka).horizontalAdvance(kTekst);
}

} // namespace

// A font made smaller until a text fits, in its own unit: half a point at a
// time, or a pixel at a time, never below 6 points (8 pixels).
class TestZmniejszonaDoMiejsca : public QObject {
    Q_OBJECT
private slots:
    void zmniejsza_data() {
        QTest::addColumn<bool>("piksele");
        QTest::addColumn<double>("rozmiar");
        // The room, as the width the text takes at that size: 0 for no room
        // at all.
        QTest::addColumn<double>("miejsceNa");
        QTest::addColumn<double>("oczekiwany");
        QTest::newRow("punkty, mieści się") << false << 8.0 << 8.0 << 8.0;
        QTest::newRow("punkty, o pół punktu") << false << 8.0 << 7.5 << 7.5;
        QTest::newRow("punkty, do dna") << false << 8.0 << 0.0 << 6.0;
        QTest::newRow("piksele, mieści się") << true << 11.0 << 11.0 << 11.0;
        QTest::newRow("piksele, o piksel") << true << 11.0 << 10.0 << 10.0;
        QTest::newRow("piksele, o trzy") << true << 11.0 << 8.0 << 8.0;
        QTest::newRow("piksele, do dna") << true << 11.0 << 0.0 << 8.0;
        QTest::newRow("piksele, już pod dnem") << true << 7.0 << 0.0 << 7.0;
    }
    void zmniejsza() {
        QFETCH(bool, piksele);
        QFETCH(double, rozmiar);
        QFETCH(double, miejsceNa);
        QFETCH(double, oczekiwany);
        const int miejsce = miejsceNa > 0 ? Szerokosc(Czcionka(piksele, miejsceNa)) : 0;
        const QFont wynik =
            platforma::ZmniejszonaDoMiejsca(Czcionka(piksele, rozmiar), 6.0, [&](const QFontMetrics& miara) {
                return miara.horizontalAdvance(kTekst) <= miejsce;
            });
        if (piksele) {
            QCOMPARE(wynik.pixelSize(), static_cast<int>(oczekiwany));
        } else {
            QCOMPARE(wynik.pixelSize(), -1);
            QCOMPARE(wynik.pointSizeF(), oczekiwany);
        }
        QCOMPARE(wynik.family(), QString("Tahoma"));
        // Never smaller than it had to be: one step larger would not fit.
        if (miejsceNa > 0 && oczekiwany < rozmiar) {
            QVERIFY(Szerokosc(Czcionka(piksele, oczekiwany + (piksele ? 1.0 : 0.5))) > miejsce);
        }
    }
};

KREDANA_TEST_QT(TestZmniejszonaDoMiejsca);
#include "TestZmniejszonaDoMiejsca.moc"
