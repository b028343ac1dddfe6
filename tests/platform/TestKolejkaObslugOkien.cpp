#include "platform/Modalne.h"
#include "tests/support/TestyQt.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace platforma;

namespace {

// Which handler drove the last window: one left over from an earlier test
// function or the function's own. Kept outside the functions, so that a
// handler that outlives its function touches nothing of it.
QString prowadzaca;

void ObslugaPozostawiona(QDialog* okno) {
    prowadzaca = "pozostawiona";
    okno->reject();
}

void ObslugaWlasna(QDialog* okno) {
    prowadzaca = "własna";
    okno->reject();
}

} // namespace

// Test functions as window tests go wrong: one queues a handler for a window
// that never opens, one fails a check in a handler while the handler of the
// window it was to open is still queued; each is followed by one that must
// find the queue empty and its window driven by its own handler. Around them,
// handlers queued where Qt Test runs no test function: in initTestCase(), a
// _data() function, init(), and for a window of cleanupTestCase(). Some of
// them fail on purpose, so the class is no ctest test of its own: the main
// runs it by name only for TestKolejkaObslugOkien below, in a process of its
// own.
class PrzebiegKolejkiObslugOkien : public QObject {
    Q_OBJECT

    static void OknoProwadzi(const QString& obsluga) {
        prowadzaca.clear();
        QDialog okno;
        PokazModalnie(&okno);
        QCOMPARE(prowadzaca, obsluga);
    }

    static void ZostawObsluge() {
        OczekujOkna(ObslugaWlasna);
        OczekujOkna(ObslugaPozostawiona);
        QDialog okno;
        PokazModalnie(&okno);
        QCOMPARE(IloscOczekiwanychOkien(), 1);
    }

    static void OknoProwadziWlasnaObsluga() {
        QCOMPARE(IloscOczekiwanychOkien(), 0);
        prowadzaca.clear();
        OczekujOkna(ObslugaWlasna);
        QDialog okno;
        PokazModalnie(&okno);
        QCOMPARE(prowadzaca, QString("własna"));
    }

private slots:
    // A handler queued here drives a window opened here; one left over is
    // dropped before the first test function.
    void initTestCase() {
        OczekujOkna(ObslugaWlasna);
        OknoProwadzi("własna");
        OczekujOkna(ObslugaPozostawiona);
    }
    void poInitTestCase() { OknoProwadziWlasnaObsluga(); }

    void zostawiaObsluge() { ZostawObsluge(); }
    void poZostawionej() { OknoProwadziWlasnaObsluga(); }

    void bladWObsludze() {
        OczekujOkna([](QDialog*) { QFAIL("zamierzony błąd w obsłudze okna"); });
        OczekujOkna(ObslugaPozostawiona);
        QDialog okno;
        PokazModalnie(&okno);
    }
    void poBledzie() { OknoProwadziWlasnaObsluga(); }

    // Rows of one function are as apart as two functions.
    void wiersze_data() {
        QTest::addColumn<bool>("zostaw");
        QTest::newRow("zostawia") << true;
        QTest::newRow("sprawdza") << false;
    }
    void wiersze() {
        QFETCH(bool, zostaw);
        if (zostaw) {
            ZostawObsluge();
        } else {
            OknoProwadziWlasnaObsluga();
        }
    }

    // Handlers queued in a function's _data() are there for its first row;
    // what that row leaves of them, for no other.
    void zDanych_data() {
        QTest::addColumn<bool>("pierwszy");
        QTest::newRow("pierwszy") << true;
        QTest::newRow("drugi") << false;
        OczekujOkna(ObslugaWlasna);
        OczekujOkna(ObslugaPozostawiona);
    }
    void zDanych() {
        QFETCH(bool, pierwszy);
        if (pierwszy) {
            QCOMPARE(IloscOczekiwanychOkien(), 2);
            OknoProwadzi("własna");
        } else {
            OknoProwadziWlasnaObsluga();
        }
    }

    // A handler queued in init() is there for the function it runs before.
    void init() {
        if (QByteArray(QTest::currentTestFunction()) == "zInit") {
            OczekujOkna(ObslugaWlasna);
        }
    }
    void zInit() {
        QCOMPARE(IloscOczekiwanychOkien(), 1);
        OknoProwadzi("własna");
    }

    // A handler queued for a window that cleanupTestCase() opens is dropped
    // before it: cleanupTestCase() queues its own.
    void dlaSprzatania() { OczekujOkna(ObslugaPozostawiona); }
    void cleanupTestCase() {
        QCOMPARE(IloscOczekiwanychOkien(), 0);
        OczekujOkna(ObslugaWlasna);
        OknoProwadzi("własna");
    }
};

KREDANA_TEST_QT(PrzebiegKolejkiObslugOkien);

class TestKolejkaObslugOkien : public QObject {
    Q_OBJECT
private slots:
    // A handler left queued by one test function, whether the function
    // passed or failed, drives no window of the next one; one queued in a
    // _data() function or init() drives its function's window; those of
    // initTestCase() and cleanupTestCase() stay there. The run goes
    // through the test main as every window test does, in a process of its
    // own, where one failure is meant.
    void pozostawionaObslugaNieProwadziNastepnejFunkcji() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString sciezkaRaportu = folder.filePath("przebieg.txt");
        QProcess przebieg;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert("QTEST_FUNCTION_TIMEOUT", "20000");
        przebieg.setProcessEnvironment(srodowisko);
        przebieg.start(QCoreApplication::applicationFilePath(),
                       {"PrzebiegKolejkiObslugOkien", "-o", sciezkaRaportu + ",txt"});
        QVERIFY(przebieg.waitForFinished(40000));

        QFile plik(sciezkaRaportu);
        QVERIFY(plik.open(QIODevice::ReadOnly));
        const QString raport = QString::fromUtf8(plik.readAll());
        static const QRegularExpression wynik(R"(^(PASS|FAIL!) +: PrzebiegKolejkiObslugOkien::(\w+\(\w*\)))",
                                              QRegularExpression::MultilineOption);
        QStringList wyniki;
        for (const auto& dopasowanie : wynik.globalMatch(raport)) {
            wyniki << dopasowanie.captured(1) + " " + dopasowanie.captured(2);
        }
        const QStringList oczekiwane{
            "PASS initTestCase()",    "PASS poInitTestCase()",  "PASS zostawiaObsluge()",
            "PASS poZostawionej()",   "FAIL! bladWObsludze()",  "PASS poBledzie()",
            "PASS wiersze(zostawia)", "PASS wiersze(sprawdza)", "PASS zDanych(pierwszy)",
            "PASS zDanych(drugi)",    "PASS zInit()",           "PASS dlaSprzatania()",
            "PASS cleanupTestCase()"};
        if (wyniki != oczekiwane) {
            qWarning().noquote() << raport;
        }
        QCOMPARE(wyniki, oczekiwane);
    }
};

KREDANA_TEST_QT(TestKolejkaObslugOkien);
#include "TestKolejkaObslugOkien.moc"
