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
// find the queue empty and its window driven by its own handler. Some of them
// fail on purpose, so the class is no ctest test of its own: the main runs it
// by name only for TestKolejkaObslugOkien below, in a process of its own.
class PrzebiegKolejkiObslugOkien : public QObject {
    Q_OBJECT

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
};

KREDANA_TEST_QT(PrzebiegKolejkiObslugOkien);

class TestKolejkaObslugOkien : public QObject {
    Q_OBJECT
private slots:
    // A handler left queued by one test function, whether the function
    // passed or failed, drives no window of the next one. The run goes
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
            const QString funkcja = dopasowanie.captured(2);
            if (!funkcja.startsWith("initTestCase") && !funkcja.startsWith("cleanupTestCase")) {
                wyniki << dopasowanie.captured(1) + " " + funkcja;
            }
        }
        const QStringList oczekiwane{"PASS zostawiaObsluge()", "PASS poZostawionej()",
                                     "FAIL! bladWObsludze()",  "PASS poBledzie()",
                                     "PASS wiersze(zostawia)", "PASS wiersze(sprawdza)"};
        if (wyniki != oczekiwane) {
            qWarning().noquote() << raport;
        }
        QCOMPARE(wyniki, oczekiwane);
    }
};

KREDANA_TEST_QT(TestKolejkaObslugOkien);
#include "TestKolejkaObslugOkien.moc"
