/*
 * Checks on an X server that bold Tahoma text reaches the screen heavier than the regular face
 * while keeping the bold face's advance widths. Each check reads the pixels back from the server
 * and counts dark ones with Ciemne. The data-driven test sets a regular and a bold label side by
 * side. The register test compares the client register's header title with the plain label of the
 * same word. That comparison runs inside a callback that receives the dialog PokazModalnie shows.
 */
#include "core/KontekstProgramu.h"
#include "people/ui/uKlienci.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "tests/support/KlienciTestowi.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/StrazOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <QTest>

#include <numeric>

using namespace kredana;

namespace {

// The bold face's file is read directly by SzerokoscWPliku, so the expected widths come from its
// own advance table rather than from font matching.
const QString kTahoma = "/usr/share/wine/fonts/tahoma.ttf";
const QString kTahomaPogrubiona = "/usr/share/wine/fonts/tahomabd.ttf";

// Dark pixels of a picture: grey below 60 %, as the eye reads a stroke.
int Ciemne(const QImage& obraz) {
    int ile = 0;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            // A threshold of 153 is 60 % of 255; anti-aliased edges lighter than that are not
            // counted.
            ile += qGray(obraz.pixel(x, y)) < 153 ? 1 : 0;
        }
    }
    return ile;
}

// The width of a text at its advances in a font file of its own, as the
// windows were laid out for it.
int SzerokoscWPliku(const QString& plik, int piksele, const QString& tekst) {
    // Loading the file at the pixel size gives unhinted advances in pixels, which are summed along
    // x and rounded once at the end rather than per glyph.
    const QRawFont surowa(plik, piksele);
    const QList<quint32> znaki = surowa.glyphIndexesForString(tekst);
    const QList<QPointF> przesuniecia = surowa.advancesForGlyphIndexes(znaki);
    return qRound(std::accumulate(przesuniecia.begin(), przesuniecia.end(), 0.0,
                                  [](double s, const QPointF& p) { return s + p.x(); }));
}

} // namespace

// Bold text as it reaches the screen: clearly heavier than the same text in
// the regular face, and as wide as the bold face's advances make it, so that
// no window's layout moves.
class TestPogrubienieX11 : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Any other platform fails the test instead of skipping, since the pixels must come from a
        // real X server.
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        if (!QFile::exists(kTahoma)) {
            QSKIP("fonts-wine is not installed: Tahoma falls back to faces with a true bold");
        }
    }

    void pogrubionaTahoma_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("piksele");
        for (const char* tekst : {"Nazwisko", "Razem", "Kwota umowy"}) {
            for (int piksele : {11, 13, 16}) {
                // Three words at three sizes make nine rows, named like "Razem, 13 px".
                QTest::addRow("%s, %d px", tekst, piksele) << QString::fromUtf8(tekst) << piksele;
            }
        }
    }
    void pogrubionaTahoma() {
        QFETCH(QString, tekst);
        QFETCH(int, piksele);
        QWidget okno;
        okno.setStyleSheet("QLabel { background: white; color: black; }");
        QFont zwykla("Tahoma");
        zwykla.setPixelSize(piksele);
        QFont gruba = zwykla;
        gruba.setBold(true);
        auto* etykietaZwykla = new QLabel(tekst, &okno);
        etykietaZwykla->setFont(zwykla);
        // At 16 px the label is 24 px tall and ends at y = 34, clear of the bold label starting at
        // y = 40.
        etykietaZwykla->setGeometry(10, 10, 200, piksele + 8);
        auto* etykietaGruba = new QLabel(tekst, &okno);
        etykietaGruba->setFont(gruba);
        etykietaGruba->setGeometry(10, 40, 200, piksele + 8);
        okno.resize(220, 80);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // Exposure alone does not guarantee the labels are painted, so the test waits before
        // reading pixels back.
        QTest::qWait(100);
        // These checks ensure the comparison measures Tahoma's bold and not some fallback family.
        QCOMPARE(QFontInfo(gruba).family(), QString("Tahoma"));
        QVERIFY(QFontInfo(gruba).bold());

        const int ciemneZwykle = Ciemne(testy::PikseleSerwera(etykietaZwykla, etykietaZwykla->rect()));
        const int ciemneGrube = Ciemne(testy::PikseleSerwera(etykietaGruba, etykietaGruba->rect()));
        // Bold must have at least 25 % more dark pixels, in integers: with 200 regular, bold needs
        // 250 or more.
        QVERIFY2(ciemneGrube * 4 >= ciemneZwykle * 5,
                 qPrintable(QString("bold %1 dark pixels, regular %2").arg(ciemneGrube).arg(ciemneZwykle)));
        // The bold face's advances, unchanged.
        QCOMPARE(QFontMetrics(gruba).horizontalAdvance(tekst),
                 SzerokoscWPliku(kTahomaPogrubiona, piksele, tekst));
        // The whole text's ink is no wider than the sum of its advances.
        const QRect tusz =
            testy::Tusz(testy::PikseleSerwera(etykietaGruba, etykietaGruba->rect()), etykietaGruba->rect());
        // A bold face drawn wider than its advances would spill ink beyond the width the layout
        // reserves.
        QVERIFY2(tusz.width() <= QFontMetrics(gruba).horizontalAdvance(tekst),
                 qPrintable(QString("ink %1 px wide").arg(tusz.width())));
    }

    // The client register's bold title against the plain label of the same
    // word beside it.
    void rejestrTytulPogrubiony() {
        testy::TNowaBaza nowa;
        QVERIFY2(nowa.Utworz(), nowa.komunikat.c_str());
        TKontekstProgramu kontekst(nowa.baza);
        testy::DodajKlienta(nowa.baza, kontekst.Dane, "Nowak", "Jan", "ABC100000");
        // A failed QVERIFY inside the helper returns only from the helper, so the failure is
        // checked here.
        if (QTest::currentTestFailed()) {
            return;
        }
        TKlienciForm rejestr(kontekst);
        bool sprawdzony = false;
        // A failing check inside the lambda returns only from it, leaving sprawdzony false for the
        // check after the dialog closes.
        platforma::OczekujOkna([&](QDialog* okno) {
            const auto zamknij = testy::ZamknijNaKoniec(okno);
            QVERIFY(QTest::qWaitForWindowExposed(okno));
            QTest::qWait(300);
            QHeaderView* naglowek = rejestr.DrawGridKlienci->horizontalHeader();
            int kolumna = -1;
            // The last header section titled "Nazwisko" wins; kolumna stays -1 if none matches.
            for (int k = 0; k < naglowek->count(); ++k) {
                if (naglowek->model()->headerData(k, Qt::Horizontal).toString() == "Nazwisko") {
                    kolumna = k;
                }
            }
            QVERIFY(kolumna >= 0);
            // Shrinking the section by one pixel on each side keeps its border lines out of the
            // dark count.
            const QRect tytul(naglowek->sectionViewportPosition(kolumna) + 1, 1,
                              naglowek->sectionSize(kolumna) - 2, naglowek->height() - 2);
            const int ciemneTytulu = Ciemne(testy::PikseleSerwera(naglowek->viewport(), tytul));
            const QLabel* etykieta = nullptr;
            for (const QLabel* l : rejestr.findChildren<QLabel*>()) {
                if (l->text() == "Nazwisko:") {
                    etykieta = l;
                }
            }
            QVERIFY(etykieta != nullptr);
            const int ciemneEtykiety = Ciemne(testy::PikseleSerwera(etykieta, etykieta->rect()));
            // The screenshot is saved before the verdict, so it exists even when the comparison
            // fails.
            testy::ZapiszZrzut(okno, "rejestr-pogrubienie");
            QVERIFY2(
                ciemneTytulu * 4 >= ciemneEtykiety * 5,
                qPrintable(QString("title %1 dark pixels, label %2").arg(ciemneTytulu).arg(ciemneEtykiety)));
            sprawdzony = true;
        });
        platforma::PokazModalnie(&rejestr);
        QVERIFY(sprawdzony);
    }
};

KREDANA_TEST_QT(TestPogrubienieX11);
#include "TestPogrubienieX11.moc"
