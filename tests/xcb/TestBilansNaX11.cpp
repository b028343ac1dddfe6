/*
 * Tests the day balance view on the real X11 platform. init writes one day and 45 incoming slips
 * into a fresh database. The test then opens the day view modally and pages through its rows with
 * the keys. After each move it compares the pixels the X server holds: the header band with its
 * titles and totals must stay identical, while the top band of rows changes and returns to its
 * first picture once paged back to the top.
 */
#include "cash/SlipyKPKW.h"
#include "cash/ui/SiatkaBilansu.h"
#include "cash/ui/uBilansDzien.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "platform/Modalne.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/StrazOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QTest>

#include <memory>

using namespace kredana;

namespace {

constexpr int kDzis = 42100;
// Enough slips that the grid cannot show them all at once, so paging really scrolls.
constexpr int kSlipy = 45;

} // namespace

// The day view of a busy day as it reaches the screen: paging through the
// events moves them under the titles and the totals, which stay where they
// are.
class TestBilansNaX11 : public QObject {
    Q_OBJECT
    std::unique_ptr<testy::TStanowiskoOkna> stanowisko;

private slots:
    void init() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        stanowisko = std::make_unique<testy::TStanowiskoOkna>(kDzis + 0.75);
        QVERIFY2(stanowisko->kontekst, stanowisko->nowa.komunikat.c_str());
        TBaza& baza = stanowisko->nowa.baza;
        TZapytanie dzien(baza.Polaczenie);
        dzien.Dodaj("INSERT INTO Bilans (Data) VALUES (:par_Data)");
        dzien.Ustaw("par_Data", kDzis);
        dzien.Wykonaj();
        for (int i = 1; i <= kSlipy; ++i) {
            std::int32_t id = 0;
            std::string komunikat;
            // Slip i carries the amount i * 1000000, so the amounts are distinct and their total
            // is known in advance.
            const TNowySlip slip{TKPKW::KP, i * 1000000, 1, "Wpłata " + std::to_string(i), kDzis + 0.3};
            QVERIFY2(ZapiszNowySlip(baza, slip, id, komunikat) == 0, komunikat.c_str());
        }
    }
    void cleanup() { stanowisko.reset(); }

    void sumyStojaPrzyPrzewijaniu() {
        TBilansDzienForm okno(*stanowisko->kontekst);
        okno.UstawDzien(kDzis);
        bool pokazany = false;
        // The callback is registered before the dialog runs and fires once it is shown; pokazany
        // proves it got to its end.
        platforma::OczekujOkna([&](QDialog* d) {
            const auto zamknij = testy::ZamknijNaKoniec(d);
            QVERIFY(QTest::qWaitForWindowExposed(d));
            TSiatkaBilansu* siatka = okno.Siatka();
            QTRY_COMPARE(siatka->Model()->rowCount(), kSlipy);
            QVERIFY(siatka->IloscWidocznychWierszy() < kSlipy);
            QTRY_VERIFY(siatka->hasFocus());
            QHeaderView* naglowek = siatka->horizontalHeader();
            // The header is two fixed rows high, titles over totals; the pictures below rely on
            // this height.
            QCOMPARE(naglowek->height(), 38);
            const QRect stale(naglowek->mapTo(&okno, QPoint(0, 0)), naglowek->size());
            // A band of the first five rows at 19 pixels each (95 pixels), taken from the top of
            // the viewport.
            const QRect wiersze(siatka->viewport()->mapTo(&okno, QPoint(0, 0)),
                                QSize(siatka->viewport()->width(), 5 * 19));
            // Drawn and on the server before the first pictures are kept.
            QTest::qWait(300);
            const QImage stalePrzed = testy::PikseleSerwera(&okno, stale);
            const QImage wierszePrzed = testy::PikseleSerwera(&okno, wiersze);
            QCOMPARE(siatka->rowAt(0), 0);

            QTest::keyClick(okno.windowHandle(), Qt::Key_PageDown);
            QTRY_VERIFY(siatka->rowAt(0) > 0);
            QTRY_VERIFY(testy::PikseleSerwera(&okno, wiersze) != wierszePrzed);
            // Scrolling must never repaint the header differently, pixel for pixel.
            QCOMPARE(testy::PikseleSerwera(&okno, stale), stalePrzed);
            testy::ZapiszZrzut(&okno, "bilans-dzien-przewiniety");

            // The last event reached by keys, and the first again.
            QTest::keyClick(okno.windowHandle(), Qt::Key_PageDown);
            // Two more pages from the first move reach the end of 45 rows; the last row's first
            // column shows its number, 45.
            QTest::keyClick(okno.windowHandle(), Qt::Key_PageDown);
            QTRY_COMPARE(siatka->WybranyWiersz(), kSlipy - 1);
            QCOMPARE(siatka->Model()->index(kSlipy - 1, 0).data().toString(), QString::number(kSlipy));
            QTRY_VERIFY(testy::PikseleSerwera(&okno, wiersze) != wierszePrzed);
            QCOMPARE(testy::PikseleSerwera(&okno, stale), stalePrzed);
            // Three pages up is more than enough to get back from row 44 to row 0.
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(okno.windowHandle(), Qt::Key_PageUp);
            }
            QTRY_COMPARE(siatka->WybranyWiersz(), 0);
            QTRY_COMPARE(testy::PikseleSerwera(&okno, wiersze), wierszePrzed);
            // The fifth total is 1 + 2 + ... + 45 = 1035, written as 1035,00, and it is unchanged
            // by scrolling.
            QCOMPARE(siatka->Naglowek()->Sumy().Teksty.at(4), QString("1035,00"));
            pokazany = true;
        });
        platforma::PokazModalnie(&okno);
        QVERIFY(pokazany);
    }
};

// Registers the class under its name, which the shared Qt main looks up from the command line.
KREDANA_TEST_QT(TestBilansNaX11);
#include "TestBilansNaX11.moc"
