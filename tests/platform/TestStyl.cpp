#include "platform/PodgladHasla.h"
#include "tests/support/TestyQt.h"

#include <QDialog>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

// The look the program gives every window, as it sets up the application.
class TestStyl : public QObject {
    Q_OBJECT
private slots:
    // A password edit masks each character with "*", again after the typed
    // text has been shown.
    void hasloGwiazdkami() {
        QLineEdit haslo;
        haslo.setEchoMode(QLineEdit::Password);
        haslo.setText(QString::fromUtf8("tajne1ż"));
        QCOMPARE(haslo.displayText(), QString("*******"));
        platforma::PokazHaslo(&haslo, true);
        QCOMPARE(haslo.displayText(), QString::fromUtf8("tajne1ż"));
        platforma::PokazHaslo(&haslo, false);
        QCOMPARE(haslo.displayText(), QString("*******"));
    }

    // A window that names no font writes in Tahoma 8, 11 pixels high, and
    // so do the message boxes; a font a window names stays its own.
    void czcionkaDomyslna() {
        QDialog okno;
        auto* etykieta = new QLabel(QString::fromUtf8("Kwota umowy:"), &okno);
        QMessageBox komunikat;
        for (const QWidget* w :
             {static_cast<const QWidget*>(etykieta), static_cast<const QWidget*>(&komunikat)}) {
            QCOMPARE(w->font().family(), QString("Tahoma"));
            QCOMPARE(w->font().pixelSize(), 11);
            QVERIFY(!w->font().bold());
        }
        if (QFile::exists("/usr/share/wine/fonts/tahoma.ttf")) {
            QCOMPARE(QFontInfo(etykieta->font()).family(), QString("Tahoma"));
        }
        QDialog wlasne;
        QFont wlasna("Courier New");
        wlasna.setPixelSize(16);
        wlasne.setFont(wlasna);
        const auto* jej = new QLabel(QString::fromUtf8("Kwota umowy:"), &wlasne);
        QCOMPARE(jej->font().family(), QString("Courier New"));
        QCOMPARE(jej->font().pixelSize(), 16);
    }
};

KREDANA_TEST_QT(TestStyl);
#include "TestStyl.moc"
