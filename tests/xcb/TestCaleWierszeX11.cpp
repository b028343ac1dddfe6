#include "core/KontekstProgramu.h"
#include "people/ui/uKlienci.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "tests/support/KlienciTestowi.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/StrazOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <string>
#include <vector>

using namespace kredana;

namespace {

constexpr int kKlienci = 60;

// Where the grid's horizontal lines lie on the screen, down its rows' area:
// read 1 pixel in from the rows' left edge, where a line has the colour of
// the line between the first two columns in the top row.
std::vector<int> LinieWierszy(const QTableView* siatka) {
    const QWidget* obszar = siatka->viewport();
    const QImage obraz = testy::PikseleSerwera(obszar, obszar->rect());
    const QRgb linia = obraz.pixel(siatka->columnViewportPosition(1) - 1, 5);
    std::vector<int> linie;
    for (int y = 0; y < obraz.height(); ++y) {
        if (obraz.pixel(1, y) == linia && obraz.pixel(2, y) == linia) {
            linie.push_back(y);
        }
    }
    return linie;
}

} // namespace

// The client register with more clients than it shows, as it reaches the
// screen: after CTRL+END its top row stands where the first row stood before
// scrolling, and its last row ends inside the grid.
class TestCaleWierszeX11 : public QObject {
    Q_OBJECT
private slots:
    void rejestrNaKoncu() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        testy::TNowaBaza nowa;
        QVERIFY2(nowa.Utworz(), nowa.komunikat.c_str());
        TKontekstProgramu kontekst(nowa.baza);
        for (int i = 0; i < kKlienci; ++i) {
            testy::DodajKlienta(nowa.baza, kontekst.Dane, "Nowak" + std::to_string(100 + i), "Jan",
                                "ABC" + std::to_string(100000 + i));
            if (QTest::currentTestFailed()) {
                return;
            }
        }

        TKlienciForm rejestr(kontekst);
        bool sprawdzony = false;
        platforma::OczekujOkna([&](QDialog* okno) {
            const auto zamknij = testy::ZamknijNaKoniec(okno);
            QVERIFY(QTest::qWaitForWindowExposed(okno));
            platforma::TSiatka* siatka = rejestr.DrawGridKlienci;
            QTRY_COMPARE(siatka->Model()->rowCount(), kKlienci);
            QTRY_VERIFY(siatka->hasFocus());
            QVERIFY(siatka->IloscWidocznychWierszy() < kKlienci);
            const int wysokosc = siatka->viewport()->height();
            QVERIFY2(wysokosc % 19 != 0, "the rows' area holds a part of a row, which Qt's scrolling fills");
            QTest::qWait(300);
            const std::vector<int> przed = LinieWierszy(siatka);
            QVERIFY(przed.size() >= 2);
            QCOMPARE(przed.front(), 18);

            QTest::keyClick(okno->windowHandle(), Qt::Key_End, Qt::ControlModifier);
            QTRY_COMPARE(siatka->WybranyWiersz(), kKlienci - 1);
            QTest::qWait(300);
            testy::ZapiszZrzut(okno, "rejestr-na-koncu");
            const std::vector<int> po = LinieWierszy(siatka);
            QCOMPARE(po, przed);
            QCOMPARE(siatka->GornyWiersz(), kKlienci - siatka->IloscWidocznychWierszy());
            const QRect ostatni = siatka->visualRect(siatka->Model()->index(kKlienci - 1, 0));
            // Its line under it, the grid's last, lies inside the rows' area.
            QCOMPARE(po.back(), ostatni.bottom() + 1);
            QVERIFY(po.back() < wysokosc);
            sprawdzony = true;
        });
        platforma::PokazModalnie(&rejestr);
        QVERIFY(sprawdzony);
    }
};

KREDANA_TEST_QT(TestCaleWierszeX11);
#include "TestCaleWierszeX11.moc"
