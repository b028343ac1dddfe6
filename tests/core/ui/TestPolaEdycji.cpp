#include "core/Kwoty.h"
#include "core/ui/EditTekstuCP1250.h"
#include "platform/EditLiczby.h"
#include "tests/support/TestyQt.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace kredana;

namespace {

void Pisz(QWidget* pole, const QString& tekst) {
    for (const char32_t z : tekst.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString::fromUcs4(&z, 1), Qt::NoModifier);
    }
}

void Wklej(QWidget* pole, const QString& tekst) {
    QGuiApplication::clipboard()->setText(tekst);
    QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

// The program's edits with the program's rules: the code page of the stored
// texts, and money read to the grosz from whatever the amount edit took.
class TestPolaEdycji : public QObject {
    Q_OBJECT
private slots:
    void stronaKodowa_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("Polish letters") << "Zażółć gęślą jaźń"
                                        << "Zażółć gęślą jaźń";
        QTest::newRow("other letters of the page") << "Kő Čapek €„”–"
                                                   << "Kő Čapek €„”–";
        QTest::newRow("letters the page lacks") << "Øre Жук"
                                                << "re ";
    }
    void stronaKodowa() {
        QFETCH(QString, tekst);
        QFETCH(QString, wynik);
        QWidget okno;
        auto* edit = new TEditTekstuCP1250(&okno, 20);
        okno.show();
        edit->setFocus();
        Pisz(edit, tekst);
        QCOMPARE(edit->text(), wynik);
        edit->clear();
        Wklej(edit, tekst);
        QCOMPARE(edit->text(), tekst == wynik ? wynik : QString());
    }

    void kwotaDoGrosza_data() {
        QTest::addColumn<QString>("pisane");
        QTest::addColumn<QString>("wklejane");
        QTest::addColumn<qint64>("kwota");
        QTest::newRow("typed half grosz rounds up") << "100.005"
                                                    << "" << qint64(100'010'000);
        QTest::newRow("pasted below half rounds down") << ""
                                                       << "1000.494" << qint64(1'000'490'000);
        QTest::newRow("pasted with a comma") << ""
                                             << "0,015" << qint64(20'000);
        QTest::newRow("typed with junk") << "12a,3x4"
                                         << "" << qint64(12'340'000);
    }
    void kwotaDoGrosza() {
        QFETCH(QString, pisane);
        QFETCH(QString, wklejane);
        QFETCH(qint64, kwota);
        QWidget okno;
        auto* edit = new platforma::TEditLiczby(&okno);
        okno.show();
        edit->setFocus();
        Pisz(edit, pisane);
        if (!wklejane.isEmpty()) {
            Wklej(edit, wklejane);
        }
        TKwota k = -1;
        QVERIFY(KwotaPieniezna(edit->text().toStdString(), k));
        QCOMPARE(k, kwota);
    }
};

KREDANA_TEST_QT(TestPolaEdycji);
#include "TestPolaEdycji.moc"
