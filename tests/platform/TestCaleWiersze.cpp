#include "platform/CaleWiersze.h"
#include "platform/NaglowekSiatki.h"
#include "platform/Siatka.h"
#include "tests/support/TestyQt.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <vector>

namespace {

enum class Rodzaj { JedenStaly, DwaStale, PozaSiatka };

// A view that notes, at each picture of its rows' area, where its top row
// stood: 0 when it is whole, above 0 when the titles cut it.
template <class Widok> class TZapisObrazow : public Widok {
public:
    using Widok::Widok;
    std::vector<int> GoryWierszy;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override {
        const int gorny = this->rowAt(0);
        if (gorny >= 0) {
            GoryWierszy.push_back(-this->visualRect(this->model()->index(gorny, 0)).top());
        }
        Widok::paintEvent(zdarzenie);
    }
};

// Holds back every picture of a widget, so that only what the view does
// without painting shows.
class TBezMalowania : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* zdarzenie) override { return zdarzenie->type() == QEvent::Paint; }
};

// A grid of the given kind whose rows' area is wysokoscObszaru pixels high,
// with the ways its list changes under it.
struct TSiatkaTestu {
    std::unique_ptr<QTableView> widok;
    std::vector<int>* goryWierszy = nullptr; // noted at each picture
    std::shared_ptr<int> ilosc = std::make_shared<int>(0);
    QStringListModel* lista = nullptr; // of the grid not built on TSiatka

    // The list read again whole, as a window reloads it.
    void Przeladuj() {
        if (lista) {
            lista->setStringList(lista->stringList());
        } else {
            static_cast<platforma::TSiatka*>(widok.get())->Model()->Odswiez();
        }
    }
    void Dopisz(int ile) {
        if (lista) {
            lista->insertRows(*ilosc, ile);
            *ilosc += ile;
        } else {
            static_cast<platforma::TSiatka*>(widok.get())->Model()->Dopisz(ile, [&] { *ilosc += ile; });
        }
    }
};

TSiatkaTestu Siatka(Rodzaj rodzaj, int wysokoscWiersza, int iloscWierszy, int wysokoscObszaru) {
    TSiatkaTestu siatka;
    *siatka.ilosc = iloscWierszy;
    if (rodzaj == Rodzaj::PozaSiatka) {
        auto* tabela = new TZapisObrazow<QTableView>;
        siatka.goryWierszy = &tabela->GoryWierszy;
        QStringList wiersze;
        for (int i = 0; i < iloscWierszy; ++i) {
            wiersze << QString::number(i);
        }
        siatka.lista = new QStringListModel(wiersze, tabela);
        tabela->setModel(siatka.lista);
        tabela->verticalHeader()->hide();
        tabela->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        tabela->verticalHeader()->setDefaultSectionSize(wysokoscWiersza);
        tabela->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        platforma::TrzymajCaleWiersze(tabela);
        siatka.widok.reset(tabela);
    } else {
        auto* s = new TZapisObrazow<platforma::TSiatka>(nullptr, wysokoscWiersza, 19);
        siatka.goryWierszy = &s->GoryWierszy;
        if (rodzaj == Rodzaj::DwaStale) {
            auto* naglowek = new platforma::TNaglowekSiatki(s, 19);
            naglowek->UstawWierszSumy(19);
        }
        s->Model()->IloscWierszy = [ilosc = siatka.ilosc] { return *ilosc; };
        s->Model()->Tekst = [](int w, int k) { return QString("%1/%2").arg(w).arg(k); };
        s->UstawKolumny({{"A", 80, Qt::AlignLeft, {}}, {"B", 80, Qt::AlignRight, {}}});
        siatka.widok.reset(s);
    }
    QTableView* widok = siatka.widok.get();
    widok->resize(200, 300);
    widok->show();
    widok->resize(200, 300 + wysokoscObszaru - widok->viewport()->height());
    return siatka;
}

} // namespace

// A grid that scrolls by rows shows whole rows from its top row down, however
// it reaches the end of its list and however it is laid out again there; the
// room under the last row stays empty.
class TestCaleWiersze : public QObject {
    Q_OBJECT
private slots:
    void koniecListy_data() {
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<int>("wysokoscWiersza");
        QTest::addColumn<int>("wysokoscObszaru");
        QTest::addColumn<QString>("sposob");
        // With pictures: each one shows whole rows. Without: the rows stand
        // whole all the same, for the rules that read them between pictures.
        QTest::addColumn<bool>("malowanie");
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
            for (const char* sposob : {"CTRL+END", "PGDN", "kod", "pasek", "kolko", "gorny", "przeladowana",
                                       "dopisane", "pokazana", "rozmiar", "uklad"}) {
                for (const bool malowanie : {true, false}) {
                    QTest::addRow("%s, %s, %s", s.nazwa, sposob, malowanie ? "obrazy" : "bez malowania")
                        << static_cast<int>(s.rodzaj) << s.wiersz << s.obszar << QString(sposob) << malowanie;
                }
            }
        }
    }
    void koniecListy() {
        QFETCH(int, rodzaj);
        QFETCH(int, wysokoscWiersza);
        QFETCH(int, wysokoscObszaru);
        QFETCH(QString, sposob);
        QFETCH(bool, malowanie);
        TSiatkaTestu doTestu = Siatka(static_cast<Rodzaj>(rodzaj), wysokoscWiersza, 40, wysokoscObszaru);
        QTableView* siatka = doTestu.widok.get();
        QCOMPARE(siatka->viewport()->height(), wysokoscObszaru);
        siatka->setFocus();
        siatka->setCurrentIndex(siatka->model()->index(0, 0));
        // Put in last, the filter hears each picture first.
        TBezMalowania bezMalowania;
        if (!malowanie) {
            siatka->viewport()->installEventFilter(&bezMalowania);
        }
        QTest::qWait(10);
        doTestu.goryWierszy->clear();
        QScrollBar* pasek = siatka->verticalScrollBar();
        const auto ctrlEnd = [siatka] { QTest::keyClick(siatka, Qt::Key_End, Qt::ControlModifier); };
        if (sposob == "CTRL+END") {
            ctrlEnd();
        } else if (sposob == "PGDN") {
            for (int i = 0; i < 40 && siatka->currentIndex().row() < 39; ++i) {
                QTest::keyClick(siatka, Qt::Key_PageDown);
            }
        } else if (sposob == "kod") {
            const QModelIndex ostatni = siatka->model()->index(39, 0);
            siatka->setCurrentIndex(ostatni);
            siatka->scrollTo(ostatni);
        } else if (sposob == "pasek") {
            pasek->setSliderPosition(pasek->maximum());
        } else if (sposob == "kolko") {
            const QPointF srodek = QRectF(siatka->viewport()->rect()).center();
            for (int i = 0; i < 40; ++i) {
                QWheelEvent kolko(srodek, siatka->viewport()->mapToGlobal(srodek), {}, {0, -120},
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(siatka->viewport(), &kolko);
            }
        } else if (sposob == "gorny") {
            // A remembered top row set again, beyond what the list can show.
            pasek->setValue(40);
        } else {
            // At the end, the view lays itself out again: it hears nothing
            // from the scroll bar, whose value and range stay.
            ctrlEnd();
            const int gornyPrzed = pasek->value();
            if (sposob == "przeladowana") {
                // Read again whole, then its remembered top row set again.
                doTestu.Przeladuj();
                pasek->setValue(gornyPrzed);
            } else if (sposob == "dopisane") {
                // The rest of a list read in portions, then its new end
                // asked for before the view has laid the rows out.
                doTestu.Dopisz(5);
                ctrlEnd();
            } else if (sposob == "rozmiar") {
                const QSize rozmiar = siatka->size();
                // Smaller by half a row and back, as a window resized.
                siatka->resize(rozmiar - QSize(0, wysokoscWiersza / 2));
                QTest::qWait(10);
                siatka->resize(rozmiar);
            } else if (sposob == "uklad") {
                // Laid out and painted at once, before any event runs.
                siatka->doItemsLayout();
                siatka->viewport()->repaint();
            } else {
                siatka->hide();
                QTest::qWait(10);
                siatka->show();
            }
            QVERIFY(QTest::qWaitForWindowExposed(siatka));
            QTest::qWait(10);
        }
        QTest::qWait(10);
        if (malowanie) {
            const std::vector<int>& gory = *doTestu.goryWierszy;
            QVERIFY2(!gory.empty(), "no picture of the rows");
            for (std::size_t i = 0; i < gory.size(); ++i) {
                QVERIFY2(gory[i] == 0, qPrintable(QString("picture %1 of %2 cuts the top row by %3 px")
                                                      .arg(i + 1)
                                                      .arg(gory.size())
                                                      .arg(gory[i])));
            }
        } else {
            QVERIFY(doTestu.goryWierszy->empty());
        }
        const int wiersze = *doTestu.ilosc;
        QCOMPARE(pasek->value(), pasek->maximum());
        const int caleWiersze = wysokoscObszaru / wysokoscWiersza;
        const int gorny = siatka->rowAt(0);
        QCOMPARE(gorny, wiersze - caleWiersze);
        QCOMPARE(siatka->visualRect(siatka->model()->index(gorny, 0)).top(), 0);
        const QRect ostatni = siatka->visualRect(siatka->model()->index(wiersze - 1, 0));
        QVERIFY2(
            ostatni.bottom() < wysokoscObszaru,
            qPrintable(QString("the last row ends at %1 of %2").arg(ostatni.bottom()).arg(wysokoscObszaru)));
        // Back to the first row from the last, it starts at the top again.
        siatka->setCurrentIndex(siatka->model()->index(wiersze - 1, 0));
        QTest::keyClick(siatka, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(siatka->rowAt(0), 0);
        QCOMPARE(siatka->visualRect(siatka->model()->index(0, 0)).top(), 0);
    }
};

KREDANA_TEST_QT(TestCaleWiersze);
#include "TestCaleWiersze.moc"
