#include "tests/support/Pisanie.h"
#include "tests/support/TestyQt.h"

#include <QLineEdit>
#include <QTest>

// The typing routine the window tests share: every Polish letter reaches the
// edit as typed, capitals included, and plain keys still work beside them.
class TestPisania : public QObject {
    Q_OBJECT
private slots:
    void polskieLitery_data() {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("miasto") << QString("Łódź");
        QTest::newRow("male") << QString("żółć");
        QTest::newRow("wielkie") << QString("Ęą");
        QTest::newRow("wszystkie") << QString("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ");
        QTest::newRow("z cyframi") << QString("ul. Źródlana 5/7");
    }
    void polskieLitery() {
        QFETCH(QString, tekst);
        QLineEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        testy::Wpisz(&edit, tekst);
        QCOMPARE(edit.text(), tekst);
    }
    void backspaceUsuwaZnak() {
        QLineEdit edit;
        testy::Wpisz(&edit, "żx\bł");
        QCOMPARE(edit.text(), QString("żł"));
    }
};

KREDANA_TEST_QT(TestPisania);
#include "TestPisania.moc"
