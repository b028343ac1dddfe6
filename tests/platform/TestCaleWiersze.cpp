#include "platform/CaleWiersze.h"
#include "platform/NaglowekSiatki.h"
#include "platform/Siatka.h"
#include "tests/support/TestyQt.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

enum class Rodzaj { JedenStaly, DwaStale, PozaSiatka };

// A grid of the given kind whose rows' area is wysokoscObszaru pixels high.
std::unique_ptr<QTableView> Siatka(Rodzaj rodzaj, int wysokoscWiersza, int iloscWierszy,
                                   int wysokoscObszaru) {
    std::unique_ptr<QTableView> siatka;
    if (rodzaj == Rodzaj::PozaSiatka) {
        auto* tabela = new QTableWidget(iloscWierszy, 2);
        tabela->verticalHeader()->hide();
        tabela->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        tabela->verticalHeader()->setDefaultSectionSize(wysokoscWiersza);
        platforma::TrzymajCaleWiersze(tabela);
        siatka.reset(tabela);
    } else {
        auto* s = new platforma::TSiatka(nullptr, wysokoscWiersza, 19);
        if (rodzaj == Rodzaj::DwaStale) {
            auto* naglowek = new platforma::TNaglowekSiatki(s, 19);
            naglowek->UstawWierszSumy(19);
        }
        s->Model()->IloscWierszy = [iloscWierszy] { return iloscWierszy; };
        s->Model()->Tekst = [](int w, int k) { return QString("%1/%2").arg(w).arg(k); };
        s->UstawKolumny({{"A", 80, Qt::AlignLeft, {}}, {"B", 80, Qt::AlignRight, {}}});
        siatka.reset(s);
    }
    siatka->resize(200, 300);
    siatka->show();
    siatka->resize(200, 300 + wysokoscObszaru - siatka->viewport()->height());
    return siatka;
}

} // namespace

// A grid that scrolls by rows shows whole rows from its top row down, however
// it reaches the end of its list; the room under the last row stays empty.
class TestCaleWiersze : public QObject {
    Q_OBJECT
private slots:
    void koniecListy_data() {
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<int>("wysokoscWiersza");
        QTest::addColumn<int>("wysokoscObszaru");
        QTest::addColumn<QString>("sposob");
        struct TSiatkaPrzypadku {
            const char* nazwa;
            Rodzaj rodzaj;
            int wiersz;
            int obszar;
        };
        const TSiatkaPrzypadku siatki[] = {
            {"jeden staly, 19, reszta", Rodzaj::JedenStaly, 19, 10 * 19 + 8},
            {"jeden staly, 19, cale", Rodzaj::JedenStaly, 19, 10 * 19},
            {"dwa stale, 19, reszta", Rodzaj::DwaStale, 19, 12 * 19 + 7},
            {"dwa stale, 19, cale", Rodzaj::DwaStale, 19, 12 * 19},
            {"jeden staly, 62, reszta", Rodzaj::JedenStaly, 62, 4 * 62 + 53},
            {"dwa stale, 62, cale", Rodzaj::DwaStale, 62, 4 * 62},
            {"poza siatka, 20, reszta", Rodzaj::PozaSiatka, 20, 9 * 20 + 11},
        };
        for (const TSiatkaPrzypadku& s : siatki) {
            for (const char* sposob : {"CTRL+END", "PGDN", "kod", "pasek", "kolko", "gorny"}) {
                QTest::addRow("%s, %s", s.nazwa, sposob)
                    << static_cast<int>(s.rodzaj) << s.wiersz << s.obszar << QString(sposob);
            }
        }
    }
    void koniecListy() {
        QFETCH(int, rodzaj);
        QFETCH(int, wysokoscWiersza);
        QFETCH(int, wysokoscObszaru);
        QFETCH(QString, sposob);
        constexpr int kWiersze = 40;
        const auto siatka = Siatka(static_cast<Rodzaj>(rodzaj), wysokoscWiersza, kWiersze, wysokoscObszaru);
        QCOMPARE(siatka->viewport()->height(), wysokoscObszaru);
        siatka->setFocus();
        siatka->setCurrentIndex(siatka->model()->index(0, 0));
        QScrollBar* pasek = siatka->verticalScrollBar();
        if (sposob == "CTRL+END") {
            QTest::keyClick(siatka.get(), Qt::Key_End, Qt::ControlModifier);
        } else if (sposob == "PGDN") {
            for (int i = 0; i < kWiersze && siatka->currentIndex().row() < kWiersze - 1; ++i) {
                QTest::keyClick(siatka.get(), Qt::Key_PageDown);
            }
        } else if (sposob == "kod") {
            const QModelIndex ostatni = siatka->model()->index(kWiersze - 1, 0);
            siatka->setCurrentIndex(ostatni);
            siatka->scrollTo(ostatni);
        } else if (sposob == "pasek") {
            pasek->setSliderPosition(pasek->maximum());
        } else if (sposob == "kolko") {
            const QPointF srodek = QRectF(siatka->viewport()->rect()).center();
            for (int i = 0; i < kWiersze; ++i) {
                QWheelEvent kolko(srodek, siatka->viewport()->mapToGlobal(srodek), {}, {0, -120},
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(siatka->viewport(), &kolko);
            }
        } else {
            // A remembered top row set again, beyond what the list can show.
            pasek->setValue(kWiersze);
        }
        QCOMPARE(pasek->value(), pasek->maximum());
        const int caleWiersze = wysokoscObszaru / wysokoscWiersza;
        const int gorny = siatka->rowAt(0);
        QCOMPARE(gorny, kWiersze - caleWiersze);
        QCOMPARE(siatka->visualRect(siatka->model()->index(gorny, 0)).top(), 0);
        const QRect ostatni = siatka->visualRect(siatka->model()->index(kWiersze - 1, 0));
        QVERIFY2(
            ostatni.bottom() < wysokoscObszaru,
            qPrintable(QString("the last row ends at %1 of %2").arg(ostatni.bottom()).arg(wysokoscObszaru)));
        // Back to the first row from the last, it starts at the top again.
        siatka->setCurrentIndex(siatka->model()->index(kWiersze - 1, 0));
        QTest::keyClick(siatka.get(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(siatka->rowAt(0), 0);
        QCOMPARE(siatka->visualRect(siatka->model()->index(0, 0)).top(), 0);
    }
};

KREDANA_TEST_QT(TestCaleWiersze);
#include "TestCaleWiersze.moc"
