#include "platform/WyborDaty.h"
#include "tests/support/TestyQt.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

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

    // The calendar speaks Polish and starts the week on Monday on a machine
    // whose own language is another (the tests run under LANG=C.UTF-8), while
    // the field keeps its digits.
    void kalendarzPoPolsku() {
        if (QLocale::system().language() == QLocale::Polish) {
            QSKIP("the machine's own locale is Polish: nothing to tell apart");
        }
        QDialog okno;
        auto* wybor = new platforma::TWyborDaty(&okno);
        wybor->setGeometry(10, 10, 160, 30);
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        wybor->setFocus();
        wybor->setDate(QDate(2026, 12, 16));
        QCOMPARE(wybor->text(), QString("2026-12-16"));

        QTest::keyClick(wybor, Qt::Key_Insert);
        QTRY_VERIFY(wybor->CzyKalendarzOtwarty());
        QCalendarWidget* kalendarz = wybor->calendarWidget();
        const auto* miesiac = kalendarz->findChild<QToolButton*>("qt_calendar_monthbutton");
        QVERIFY(miesiac != nullptr);
        QCOMPARE(miesiac->text(), QString("grudzień"));
        QCOMPARE(kalendarz->firstDayOfWeek(), Qt::Monday);
        // The day names' row (a column of week numbers, where shown, has no
        // name).
        const auto* dni = kalendarz->findChild<QTableView*>("qt_calendar_calendarview");
        QVERIFY(dni != nullptr);
        QStringList naglowki;
        for (int k = 0; k < dni->model()->columnCount(); ++k) {
            if (const QString dzien = dni->model()->index(0, k).data().toString(); !dzien.isEmpty()) {
                naglowki << dzien;
            }
        }
        QCOMPARE(naglowki.size(), 7);
        QCOMPARE(naglowki.value(0), QString("pon."));
        QCOMPARE(naglowki.value(6), QString("niedz."));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!wybor->CzyKalendarzOtwarty());
        QCOMPARE(wybor->text(), QString("2026-12-16"));
    }
};

KREDANA_TEST_QT(TestWyborDaty);
#include "TestWyborDaty.moc"
