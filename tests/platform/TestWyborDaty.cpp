#include "platform/WyborDaty.h"
#include "tests/support/TestyQt.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The date picker of the report windows, driven by keys: which changes it
// announces, INSERT dropping its calendar, and the keys it keeps from its
// window (Enter would press the default button, ESC would close a plain
// dialog).
class TestWyborDaty : public QObject {
    Q_OBJECT
private slots:
    void klawiszeIKalendarz() {
        QDialog okno;
        auto* wybor = new platforma::TWyborDaty(&okno);
        wybor->setGeometry(10, 10, 160, 30);
        auto* domyslny = new QPushButton("OK", &okno);
        domyslny->move(10, 50);
        domyslny->setDefault(true);
        int klikniecia = 0;
        connect(domyslny, &QPushButton::clicked, &okno, [&] { ++klikniecia; });
        QSignalSpy zmiany(wybor, &platforma::TWyborDaty::ZmienionoPrzezUzytkownika);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        wybor->setFocus();

        QCOMPARE(wybor->displayFormat(), QString("yyyy-MM-dd"));
        wybor->setDate(QDate(2024, 3, 5));
        QCOMPARE(wybor->text(), QString("2024-03-05"));
        QCOMPARE(zmiany.count(), 0); // set by the program, not announced

        wybor->setCurrentSection(QDateTimeEdit::DaySection);
        QTest::keyClick(wybor, Qt::Key_Up);
        QCOMPARE(wybor->date(), QDate(2024, 3, 6));
        QCOMPARE(zmiany.count(), 1);
        QCOMPARE(zmiany.takeFirst().at(0).toBool(), false);

        QTest::keyClick(wybor, Qt::Key_Return);
        QTest::keyClick(wybor, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(wybor, Qt::Key_Escape);
        QKeyEvent wysuw(QEvent::KeyPress, Qt::Key_J, Qt::ControlModifier, "\n");
        QApplication::sendEvent(wybor, &wysuw);
        QVERIFY(okno.isVisible());
        QCOMPARE(okno.result(), 0);
        QCOMPARE(klikniecia, 0);
        QCOMPARE(wybor->date(), QDate(2024, 3, 6));

        QVERIFY(!wybor->CzyKalendarzOtwarty());
        QTest::keyClick(wybor, Qt::Key_Insert);
        QTRY_VERIFY(wybor->CzyKalendarzOtwarty());
        QWidget* kalendarz = QApplication::focusWidget();
        QVERIFY(kalendarz != nullptr);
        QTest::keyClick(kalendarz, Qt::Key_Right);
        QTest::keyClick(kalendarz, Qt::Key_Return);
        QTRY_VERIFY(!wybor->CzyKalendarzOtwarty());
        QCOMPARE(wybor->date(), QDate(2024, 3, 7));
        QVERIFY(!zmiany.isEmpty());
        QCOMPARE(zmiany.last().at(0).toBool(), true);
        QVERIFY(okno.isVisible());
    }
};

KREDANA_TEST_QT(TestWyborDaty);
#include "TestWyborDaty.moc"
