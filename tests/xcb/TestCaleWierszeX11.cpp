#include "core/KontekstProgramu.h"
#include "people/ui/uKlienci.h"
#include "people/ui/uKlientZnajdz.h"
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

#include <memory>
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
// scrolling, and its last row ends inside the grid; so too when it comes back
// from the search with its remembered top row at the end of the list.
class TestCaleWierszeX11 : public QObject {
    Q_OBJECT
    std::unique_ptr<testy::TNowaBaza> nowa;
    std::unique_ptr<TKontekstProgramu> kontekst;

    // The grid's lines before scrolling, taken once the register shows.
    static std::vector<int> PrzedPrzewinieciem(QDialog* okno, platforma::TSiatka* siatka) {
        if (!QTest::qWaitForWindowExposed(okno) ||
            !QTest::qWaitFor([&] { return siatka->Model()->rowCount() == kKlienci && siatka->hasFocus(); })) {
            return {};
        }
        QTest::qWait(300);
        return LinieWierszy(siatka);
    }

    // Whole rows at the end: the lines where they stood before scrolling, the
    // last one inside the rows' area, the top row the last whole rows' first.
    static void SprawdzKoniec(platforma::TSiatka* siatka, const std::vector<int>& przed) {
        const std::vector<int> po = LinieWierszy(siatka);
        QCOMPARE(po, przed);
        QCOMPARE(siatka->GornyWiersz(), kKlienci - siatka->IloscWidocznychWierszy());
        const QRect ostatni = siatka->visualRect(siatka->Model()->index(kKlienci - 1, 0));
        // Its line under it, the grid's last, lies inside the rows' area.
        QCOMPARE(po.back(), ostatni.bottom() + 1);
        QVERIFY(po.back() < siatka->viewport()->height());
    }

private slots:
    void init() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        nowa = std::make_unique<testy::TNowaBaza>();
        QVERIFY2(nowa->Utworz(), nowa->komunikat.c_str());
        kontekst = std::make_unique<TKontekstProgramu>(nowa->baza);
        for (int i = 0; i < kKlienci; ++i) {
            testy::DodajKlienta(nowa->baza, kontekst->Dane, "Nowak" + std::to_string(100 + i), "Jan",
                                "ABC" + std::to_string(100000 + i));
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }
    void cleanup() {
        kontekst.reset();
        nowa.reset();
    }

    void rejestrNaKoncu() {
        TKlienciForm rejestr(*kontekst);
        bool sprawdzony = false;
        platforma::OczekujOkna([&](QDialog* okno) {
            const auto zamknij = testy::ZamknijNaKoniec(okno);
            platforma::TSiatka* siatka = rejestr.DrawGridKlienci;
            const std::vector<int> przed = PrzedPrzewinieciem(okno, siatka);
            QVERIFY(siatka->IloscWidocznychWierszy() < kKlienci);
            QVERIFY2(siatka->viewport()->height() % 19 != 0,
                     "the rows' area holds a part of a row, which Qt's scrolling fills");
            QVERIFY(przed.size() >= 2);
            QCOMPARE(przed.front(), 18);

            QTest::keyClick(okno->windowHandle(), Qt::Key_End, Qt::ControlModifier);
            QTRY_COMPARE(siatka->WybranyWiersz(), kKlienci - 1);
            QTest::qWait(300);
            testy::ZapiszZrzut(okno, "rejestr-na-koncu");
            SprawdzKoniec(siatka, przed);
            sprawdzony = true;
        });
        platforma::PokazModalnie(&rejestr);
        QVERIFY(sprawdzony);
    }

    // CTRL+END, F9, ESC from the search: the register is made again with its
    // remembered client and top row, as the main window brings it back, and
    // lays its grid out at the end of the list.
    void rejestrPoSzukaniu() {
        std::vector<int> przed;
        TKlienciForm pierwszy(*kontekst);
        platforma::OczekujOkna([&](QDialog* okno) {
            const auto zamknij = testy::WymagajZamkniecia(okno, "the register");
            przed = PrzedPrzewinieciem(okno, pierwszy.DrawGridKlienci);
            QVERIFY(przed.size() >= 2);
            QTest::keyClick(okno->windowHandle(), Qt::Key_End, Qt::ControlModifier);
            QTRY_COMPARE(pierwszy.DrawGridKlienci->WybranyWiersz(), kKlienci - 1);
            QTest::keyClick(okno->windowHandle(), Qt::Key_F9);
        });
        platforma::PokazModalnie(&pierwszy);
        QVERIFY(pierwszy.SzukanieKlienta);
        QVERIFY(pierwszy.GornyWiersz > 0);

        TKlientZnajdzForm szukanie(*kontekst);
        platforma::OczekujOkna([&](QDialog* okno) {
            const auto zamknij = testy::WymagajZamkniecia(okno, "the search");
            QVERIFY(QTest::qWaitForWindowExposed(okno));
            QTest::keyClick(okno->windowHandle(), Qt::Key_Escape);
        });
        platforma::PokazModalnie(&szukanie);

        TKlienciForm drugi(*kontekst);
        drugi.WybranyKlient = pierwszy.WybranyKlient;
        drugi.GornyWiersz = pierwszy.GornyWiersz;
        bool sprawdzony = false;
        platforma::OczekujOkna([&](QDialog* okno) {
            const auto zamknij = testy::ZamknijNaKoniec(okno);
            platforma::TSiatka* siatka = drugi.DrawGridKlienci;
            QVERIFY(!PrzedPrzewinieciem(okno, siatka).empty());
            QCOMPARE(siatka->WybranyWiersz(), kKlienci - 1);
            testy::ZapiszZrzut(okno, "rejestr-po-szukaniu");
            SprawdzKoniec(siatka, przed);
            sprawdzony = true;
        });
        platforma::PokazModalnie(&drugi);
        QVERIFY(sprawdzony);
    }
};

KREDANA_TEST_QT(TestCaleWierszeX11);
#include "TestCaleWierszeX11.moc"
