/*
 * Tests the shared UI helpers: the printer and port checks, the message wait and its early return
 * once the program is ending, grid repainting, the combo box's item drawing and text placement,
 * and the Tab order set by the number given to each control. Printer warnings are read from the
 * test answer script, which init starts and cleanup ends around each test function. Combo drawing
 * is checked by painting rows through the box's item delegate into images, then counting pixels of
 * the distinct text colours that UtworzCombo sets.
 */
#include "core/ui/MyComboBox.h"
#include "core/ui/MyIntEdit.h"
#include "core/ui/Pomocnicze.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <optional>

using kredana::TMyComboBox;
using kredana::TStanElementu;

namespace {

// The background expected under a selected row and under a focused closed box.
const QColor kFokus(196, 219, 244);

// Counts the paint events a widget receives.
class LicznikMalowania : public QObject {
public:
    int ilosc = 0;

protected:
    // Counts each paint event and passes it on, so the viewport still paints.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::Paint) {
            ++ilosc;
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }
};

// A combo box as the windows create it, with text colours that tell the
// normal text colour from the system's highlight.
TMyComboBox* UtworzCombo(QWidget* okno) {
    // The box is 10-point bold, with items 18 high in a 24-high box, as comboTekstPosrodku names
    // these arguments.
    auto* combo = new TMyComboBox(okno, "ComboBoxTest", 10, true, 18, 24, 8, 8, 150, 0);
    combo->addItems({QStringLiteral("Złoto"), QStringLiteral("Srebro")});
    QPalette paleta = combo->palette();
    // Red text, green highlighted text and a blue highlight lie far apart, so a pixel's colour
    // tells which palette role drew it.
    paleta.setColor(QPalette::Text, Qt::red);
    paleta.setColor(QPalette::HighlightedText, Qt::green);
    paleta.setColor(QPalette::Highlight, Qt::blue);
    paleta.setColor(QPalette::Base, Qt::white);
    combo->setPalette(paleta);
    return combo;
}

QImage RysujWiersz(TMyComboBox* combo, int wiersz, bool zaznaczony) {
    QImage obraz(150, 18, QImage::Format_RGB32);
    // Gray marks the pixels the delegate leaves unpainted, so the corner checks show that the
    // background covers the whole row.
    obraz.fill(Qt::gray);
    QPainter plotno(&obraz);
    QStyleOptionViewItem opcje;
    opcje.rect = obraz.rect();
    opcje.palette = combo->palette();
    opcje.state = QStyle::State_Enabled | (zaznaczony ? QStyle::State_Selected : QStyle::State_None);
    combo->itemDelegate()->paint(&plotno, opcje, combo->model()->index(wiersz, 0));
    return obraz;
}

bool CzyCzerwony(const QColor& k) {
    // The thresholds allow for the antialiased edges of the glyphs.
    return k.red() > 150 && k.green() < 90 && k.blue() < 90;
}
bool CzyZielony(const QColor& k) {
    return k.green() > 150 && k.red() < 90 && k.blue() < 90;
}

struct Piksele {
    int czerwone = 0;
    int zielone = 0;
    int najbardziejLewyCzerwony = -1;
};

Piksele Policz(const QImage& obraz, const QRect& obszar) {
    Piksele p;
    // Columns form the outer loop, so the first red pixel found lies in the leftmost column
    // holding red.
    for (int x = obszar.left(); x <= obszar.right(); ++x) {
        for (int y = obszar.top(); y <= obszar.bottom(); ++y) {
            const QColor k = obraz.pixelColor(x, y);
            if (CzyCzerwony(k)) {
                ++p.czerwone;
                if (p.najbardziejLewyCzerwony < 0) {
                    p.najbardziejLewyCzerwony = x;
                }
            }
            if (CzyZielony(k)) {
                ++p.zielone;
            }
        }
    }
    return p;
}

} // namespace

class TestPomocnicze : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;

private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() { odpowiedzi.Zakoncz(); }

    void sprawdzDrukarke_data() {
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<int>("portUSB");
        QTest::addColumn<bool>("drukarki");
        QTest::addColumn<bool>("portLPT");
        QTest::addColumn<bool>("wynik");
        QTest::addColumn<QString>("komunikat");

        const QString brakDrukarki = kredana::kKomunikatBrakDrukarki;
        const QString brakLPT = kredana::kKomunikatBrakPortuLPT;
        QTest::newRow("Windows z drukarką") << 0 << 0 << true << false << true << "";
        QTest::newRow("Windows bez drukarki") << 0 << 0 << false << true << false << brakDrukarki;
        QTest::newRow("Windows z USB bez drukarki") << 0 << 1 << false << true << false << brakDrukarki;
        QTest::newRow("igłowa USB z drukarką") << 1 << 1 << true << false << true << "";
        QTest::newRow("igłowa USB bez drukarki") << 1 << 1 << false << true << false << brakDrukarki;
        QTest::newRow("igłowa LPT z portem") << 1 << 0 << false << true << true << "";
        QTest::newRow("igłowa LPT bez portu") << 1 << 0 << true << false << false << brakLPT;
        QTest::newRow("inny rodzaj: bez komunikatu") << 2 << 0 << true << true << false << "";
    }

    // Kind 0 is judged by the printer list alone. Kind 1 is judged by the list when it has a USB
    // port, and otherwise by the port file. Any other kind fails without a message. In "igłowa LPT
    // bez portu" the list would say yes, but it is not asked and no lp0 file exists, so the result
    // is false with the LPT warning.
    void sprawdzDrukarke() {
        QFETCH(int, rodzaj);
        QFETCH(int, portUSB);
        QFETCH(bool, drukarki);
        QFETCH(bool, portLPT);
        QFETCH(bool, wynik);
        QFETCH(QString, komunikat);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The port path lies in the temporary folder, and the file exists only when portLPT is
        // set.
        const QString port = folder.filePath("lp0");
        if (portLPT) {
            QFile plik(port);
            QVERIFY(plik.open(QIODevice::WriteOnly));
        }
        kredana::TUstawieniaLokalne ustawienia;
        ustawienia.RodzajDrukarki = static_cast<std::uint8_t>(rodzaj);
        ustawienia.PortUSB = static_cast<std::uint8_t>(portUSB);
        if (!komunikat.isEmpty()) {
            // An answer is queued only for the rows that expect a message.
            platforma::skrypt::DodajOdpowiedz(komunikat);
        }
        // Counting the messages shown so far lets the check see only those this call adds.
        const auto przed = platforma::skrypt::Pokazane().size();
        int pytania = 0;
        const bool jest = kredana::SprawdzDrukarke(
            nullptr, ustawienia, [&] { return ++pytania, drukarki; }, port);
        QCOMPARE(jest, wynik);
        const QStringList pokazane = platforma::skrypt::Pokazane().mid(przed);
        if (komunikat.isEmpty()) {
            QCOMPARE(pokazane, QStringList());
        } else {
            QCOMPARE(pokazane, QStringList{QStringLiteral("Ostrzeżenie: ") + komunikat});
        }
        // The printer list is asked only for the page printer and the spooled
        // dot-matrix printer.
        QCOMPARE(pytania, rodzaj == 0 || (rodzaj == 1 && portUSB != 0) ? 1 : 0);
    }

    void czyPortDostepny_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<bool>("wynik");

        QTest::newRow("istniejący plik") << "plik" << true;
        QTest::newRow("urządzenie /dev/null") << "null" << true;
        QTest::newRow("brak pliku") << "brak" << false;
        QTest::newRow("katalog") << "katalog" << false;
        QTest::newRow("pusta nazwa") << "pusta" << false;
    }

    void czyPortDostepny() {
        QFETCH(QString, rodzaj);
        QFETCH(bool, wynik);

        // The "pusta" row matches no branch, so an empty path is passed.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString sciezka;
        if (rodzaj == "plik") {
            sciezka = folder.filePath("port");
            QFile plik(sciezka);
            QVERIFY(plik.open(QIODevice::WriteOnly));
        } else if (rodzaj == "null") {
            sciezka = "/dev/null";
        } else if (rodzaj == "brak") {
            sciezka = folder.filePath("brak");
        } else if (rodzaj == "katalog") {
            sciezka = folder.path();
        }
        QCOMPARE(kredana::CzyPortDostepny(sciezka), wynik);
        // The test opens nothing new: a missing device is not created.
        if (rodzaj == "brak") {
            QVERIFY(!QFile::exists(sciezka));
        }
    }

    void czekajNaKomunikatyPrzetwarzaZdarzenia() {
        bool wykonano = false;
        QTimer::singleShot(20, [&wykonano] { wykonano = true; });
        QElapsedTimer czas;
        czas.start();
        // The timer at 20 ms must fire inside the 150 ms wait. The bound of 140 leaves room for
        // timer granularity.
        kredana::CzekajNaKomunikaty(150);
        QVERIFY(wykonano);
        QVERIFY2(czas.elapsed() >= 140, qPrintable(QString::number(czas.elapsed())));
    }

    void czekajNaKomunikatyKonczySiePrzyZakonczeniuProgramu() {
        // The empty handler is set before ZakonczProgram(1) runs from a timer 20 ms into a 5000 ms
        // wait. The wait must then return in under 1000 ms.
        platforma::UstawObslugeZakonczenia([](int) {});
        QTimer::singleShot(20, [] { platforma::ZakonczProgram(1); });
        QElapsedTimer czas;
        czas.start();
        kredana::CzekajNaKomunikaty(5000);
        const auto poZakonczeniu = czas.elapsed();

        // Once the program is ending a wait returns at once, running nothing.
        bool wykonano = false;
        // A zero-delay timer that any wait running events would fire; this one must not.
        QTimer::singleShot(0, [&wykonano] { wykonano = true; });
        czas.restart();
        kredana::CzekajNaKomunikaty(1000);
        const auto ponownie = czas.elapsed();
        const bool wykonanoWCzasieCzekania = wykonano;

        // The results are stored and checked only after the reset, so a failed check cannot leave
        // the ending state set for later tests.
        platforma::ZresetujZakonczenie();
        platforma::UstawObslugeZakonczenia(nullptr);
        QCoreApplication::processEvents();

        QVERIFY2(poZakonczeniu < 1000, qPrintable(QString::number(poZakonczeniu)));
        QVERIFY2(ponownie < 100, qPrintable(QString::number(ponownie)));
        QVERIFY(!wykonanoWCzasieCzekania);
    }

    void odswiezSiatke() {
        QWidget okno;
        auto* siatka = new QTableWidget(3, 2, &okno);
        siatka->setGeometry(0, 0, 200, 120);
        okno.resize(220, 140);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        LicznikMalowania licznik;
        siatka->viewport()->installEventFilter(&licznik);
        // Lets the first paints settle before the counter is zeroed, so only the refresh's paints
        // are counted.
        QTest::qWait(20);
        licznik.ilosc = 0;
        kredana::OdswiezSiatke(siatka);
        QTRY_VERIFY(licznik.ilosc > 0);
        // Called last, so the test passes only if a null grid returns normally.
        kredana::OdswiezSiatke(nullptr);
    }

    // A selected row of the list lies on the focus colour with the text in the
    // box's own text colour, not the system's highlight colours, 2 pixels in.
    void comboZaznaczonyElement_data() {
        QTest::addColumn<bool>("zaznaczony");
        QTest::addColumn<QColor>("tlo");

        QTest::newRow("zaznaczony") << true << kFokus;
        QTest::newRow("niezaznaczony") << false << QColor(Qt::white);
    }

    void comboZaznaczonyElement() {
        QFETCH(bool, zaznaczony);
        QFETCH(QColor, tlo);

        QWidget okno;
        TMyComboBox* combo = UtworzCombo(&okno);
        const QImage obraz = RysujWiersz(combo, 0, zaznaczony);
        // (0, 0) and (149, 17) are the image's corners. The first red column must lie between 2
        // and 4, which allows for the glyph's side bearing. The size hint's height must equal the
        // item height of 18 given in UtworzCombo.
        QCOMPARE(obraz.pixelColor(0, 0), tlo);
        QCOMPARE(obraz.pixelColor(149, 17), tlo);
        const Piksele p = Policz(obraz, obraz.rect());
        QVERIFY(p.czerwone > 0);
        QCOMPARE(p.zielone, 0);
        QVERIFY2(p.najbardziejLewyCzerwony >= 2 && p.najbardziejLewyCzerwony <= 4,
                 qPrintable(QString::number(p.najbardziejLewyCzerwony)));
        QCOMPARE(
            combo->itemDelegate()->sizeHint(QStyleOptionViewItem(), combo->model()->index(0, 0)).height(),
            18);
    }

    void comboRysowanieOkna() {
        QWidget okno;
        TMyComboBox* combo = UtworzCombo(&okno);
        std::optional<int> indeks;
        TStanElementu stan;
        QColor pedzel;
        QColor pioro;
        QRect prostokat;
        // The hook receives the painter already set up: the brush in the focus colour for a
        // selected row, the pen in the Text colour, and the full row rectangle. Its black fill
        // shows that what it draws reaches the image.
        combo->RysowanieElementu = [&](QPainter& plotno, int i, const QRect& r, TStanElementu s) {
            indeks = i;
            stan = s;
            pedzel = plotno.brush().color();
            pioro = plotno.pen().color();
            prostokat = r;
            plotno.fillRect(r, Qt::black);
        };
        const QImage obraz = RysujWiersz(combo, 1, true);
        QCOMPARE(indeks, std::optional<int>(1));
        QVERIFY(stan.Zaznaczony);
        QVERIFY(!stan.PoleEdycji);
        QCOMPARE(pedzel, kFokus);
        QCOMPARE(pioro, QColor(Qt::red));
        QCOMPARE(prostokat, obraz.rect());
        QCOMPARE(obraz.pixelColor(5, 5), QColor(Qt::black));
    }

    // The closed box shows its current item like a list row: on the focus
    // colour while it has the focus.
    void comboZamknietePole() {
        QWidget okno;
        TMyComboBox* combo = UtworzCombo(&okno);
        auto* inne = new QLineEdit(&okno);
        inne->setGeometry(8, 40, 100, 24);
        okno.resize(200, 80);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        combo->setCurrentIndex(0);

        inne->setFocus();
        QTRY_VERIFY(inne->hasFocus());
        // The field's colour is read right of the short text, left of the
        // arrow.
        const QPoint pole(combo->width() - 50, combo->height() / 2);
        QImage obraz = combo->grab().toImage();
        QCOMPARE(obraz.pixelColor(pole), QColor(Qt::white));

        combo->setFocus();
        QTRY_VERIFY(combo->hasFocus());
        obraz = combo->grab().toImage();
        QCOMPARE(obraz.pixelColor(pole), kFokus);
        // The right 30 pixels hold the arrow and are left out of the count.
        const Piksele p = Policz(obraz, obraz.rect().adjusted(0, 0, -30, 0));
        QVERIFY(p.czerwone > 0);
        QCOMPARE(p.zielone, 0);
    }

    // The closed box writes its item in the middle of its height: the item's
    // rectangle, at the item height, stands as far from the box's top as from
    // its bottom, and the text at its top + 1. One box of each font and
    // height the windows create, with and without the focus.
    void comboTekstPosrodku_data() {
        QTest::addColumn<QString>("kroj");
        QTest::addColumn<int>("punkty");
        QTest::addColumn<bool>("pogrubiona");
        QTest::addColumn<int>("wysokoscElementu");
        QTest::addColumn<int>("wysokosc");
        struct TRodzaj {
            const char* nazwa;
            const char* kroj;
            int punkty;
            bool pogrubiona;
            int element;
            int wysokosc;
        };
        const TRodzaj rodzaje[] = {
            {"Tahoma 8 pogrubiona, 15 w 21", "Tahoma", 8, true, 15, 21},
            {"Tahoma 10 pogrubiona, 18 w 24", "Tahoma", 10, true, 18, 24},
            {"Tahoma 10, 18 w 24", "Tahoma", 10, false, 18, 24},
            {"Tahoma 10 pogrubiona, 20 w 26", "Tahoma", 10, true, 20, 26},
            {"Courier New 12 pogrubiona, 18 w 24", "Courier New", 12, true, 18, 24},
            {"Courier New 14 pogrubiona, 22 w 28", "Courier New", 14, true, 22, 28},
        };
        for (const TRodzaj& r : rodzaje) {
            for (const bool fokus : {false, true}) {
                QTest::addRow("%s, %s", r.nazwa, fokus ? "z fokusem" : "bez fokusu")
                    << QString(r.kroj) << r.punkty << r.pogrubiona << r.element << r.wysokosc;
            }
        }
    }
    void comboTekstPosrodku() {
        QFETCH(QString, kroj);
        QFETCH(int, punkty);
        QFETCH(bool, pogrubiona);
        QFETCH(int, wysokoscElementu);
        QFETCH(int, wysokosc);
        // Read from the row's tag, since the data table has no column for the focus.
        const bool fokus = QByteArray(QTest::currentDataTag()).endsWith("z fokusem");

        QWidget okno;
        auto* combo = new TMyComboBox(&okno, "ComboBoxTest", punkty, pogrubiona, wysokoscElementu, wysokosc,
                                      8, 8, 281, 0);
        QFont czcionka = combo->font();
        czcionka.setFamily(kroj);
        combo->setFont(czcionka);
        QPalette paleta = combo->palette();
        paleta.setColor(QPalette::Text, Qt::red);
        combo->setPalette(paleta);
        // Capitals and letters without descenders: the ink runs from the
        // capitals' tops to the baseline.
        combo->addItem(QStringLiteral("ANNA KOWALSKA"));
        combo->setCurrentIndex(0);
        auto* inne = new QLineEdit(&okno);
        inne->setGeometry(8, 50, 100, 24);
        okno.resize(300, 80);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        (fokus ? static_cast<QWidget*>(combo) : inne)->setFocus();
        QTRY_VERIFY(fokus ? combo->hasFocus() : inne->hasFocus());

        const QImage obraz = combo->grab().toImage();
        int gora = -1;
        int dol = -1;
        for (int y = 0; y < obraz.height(); ++y) {
            // x runs from 2 to width - 22, which skips the left frame and the arrow. A row counts
            // as soon as one pixel in it is clearly redder than green.
            for (int x = 2; x < obraz.width() - 22; ++x) {
                const QColor k = obraz.pixelColor(x, y);
                if (k.red() - k.green() > 30) {
                    gora = gora < 0 ? y : gora;
                    dol = y;
                    break;
                }
            }
        }
        QVERIFY2(gora > 0, "no text in the box");
        // The frame takes the box's first and last rows.
        const int nad = gora - 1;
        // Rows 0 and wysokosc - 1 are frame, so the free rows below the ink are wysokosc - 2 -
        // dol. For a 24-high box with ink on rows 6 to 16, nad = 5 and pod = 6, a difference of 1
        // within the allowed 2.
        const int pod = wysokosc - 2 - dol;
        QVERIFY2(std::abs(nad - pod) <= 2,
                 qPrintable(QString("%1 rows above the capitals, %2 below the baseline").arg(nad).arg(pod)));
    }

    // Controls created in code take their place in the Tab chain by the
    // number given, not by the order they were created in.
    void kolejnoscTab() {
        QWidget okno;
        // The last argument is the Tab position: a is 0, c is 1 and b is 2. b is created before c,
        // yet comes after it.
        auto* a = new kredana::TMyIntEdit(&okno, "a", false, false, false, 1, 9, 1, 9, 24, 0, 0, 40, 0);
        auto* b = new kredana::TMyIntEdit(&okno, "b", false, false, false, 1, 9, 1, 9, 24, 50, 0, 40, 2);
        auto* c = new TMyComboBox(&okno, "c", 9, false, 16, 24, 100, 0, 60, 1);
        okno.resize(200, 40);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        a->setFocus();
        QTRY_VERIFY(a->hasFocus());
        // The key goes to whichever widget has the focus now, which changes after each Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(c->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(b->hasFocus());
    }
};

KREDANA_TEST_QT(TestPomocnicze);

#include "TestPomocnicze.moc"
