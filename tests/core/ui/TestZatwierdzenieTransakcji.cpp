/*
 * Drives the transaction confirmation dialog by its keys. Each case registers a handler for the
 * modal window that ZatwierdzTransakcje opens. The handler checks the dialog's size and which
 * checkboxes it shows and where, presses a scripted key sequence and checks every F1 or F7 toggle.
 * The returned answer is then compared with the expected code and the receipt and card flags.
 */
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "platform/Modalne.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace kredana;

namespace {

// Maps a scripted key name to a Qt key; any other name, "ENTER" included, falls through to Return.
Qt::Key Klawisz(const QString& nazwa) {
    if (nazwa == "F1") {
        return Qt::Key_F1;
    }
    if (nazwa == "F7") {
        return Qt::Key_F7;
    }
    if (nazwa == "ESC") {
        return Qt::Key_Escape;
    }
    return Qt::Key_Return;
}

// A ticked box is bold, an unticked one is not.
bool PogrubienieZgodne(const QCheckBox* pole) {
    // A missing box passes, so one check fits dialogs with or without that box.
    return pole == nullptr || pole->font().bold() == pole->isChecked();
}

} // namespace

// The confirmation asked before every write of money or a document, driven by
// its keys: which boxes show, where, how F1 and F7 toggle them, and what the
// caller reads after ENTER, ESC or the close button.
class TestZatwierdzenieTransakcji : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
    }

    // Each row gives the four switches, a space-separated key script and the expected Wynik, where
    // 0 is confirmed without a receipt, 1 is confirmed with one and 2 is cancelled, as the asserts
    // below tie it to Zatwierdzono and WydrukParagonu. The remaining columns give the card flag,
    // the dialog height, whether the receipt box exists and the card box's left edge.
    void klawiszeIWynik_data() {
        QTest::addColumn<QList<bool>>("opcje"); // UstawOpcje's four switches
        QTest::addColumn<QString>("klawisze");
        QTest::addColumn<int>("wynik");
        QTest::addColumn<bool>("karta");
        QTest::addColumn<int>("wysokosc");
        QTest::addColumn<bool>("paragonPokazany");
        QTest::addColumn<int>("kartaLewo"); // -1: no card box
        const QList<bool> bez{false, false, false, false};
        QTest::newRow("bez pól F1 i F7 nic nie robią")
            << bez << "F1 F7 ENTER" << 0 << false << 65 << false << -1;
        QTest::newRow("bez pól ESC") << bez << "ESC" << 2 << false << 65 << false << -1;
        // With no box the dialog is 65 high and with any box 89. The card box sits at x 8 alone
        // and moves to 192 when the receipt box takes x 8. Setting only the fourth switch still
        // creates the card box.
        QTest::newRow("tylko karta, po lewej")
            << QList<bool>{false, false, true, false} << "F7 ENTER" << 0 << true << 89 << false << 8;
        QTest::newRow("karta zaznaczona bez pokazania jest dodana")
            << QList<bool>{false, false, false, true} << "ENTER" << 0 << true << 89 << false << 8;
        QTest::newRow("paragon zaznaczony zatwierdzony")
            << QList<bool>{true, true, false, false} << "ENTER" << 1 << false << 89 << true << -1;
        QTest::newRow("paragon odznaczony przez F1")
            << QList<bool>{true, true, false, false} << "F1 ENTER" << 0 << false << 89 << true << -1;
        QTest::newRow("paragon pokazany nieodznaczony")
            << QList<bool>{true, false, true, false} << "ENTER" << 0 << false << 89 << true << 192;
        QTest::newRow("oba zaznaczone klawiszami")
            << QList<bool>{true, false, true, false} << "F1 F7 ENTER" << 1 << true << 89 << true << 192;
        QTest::newRow("oba zaznaczone i ESC")
            << QList<bool>{true, false, true, false} << "F1 F7 ESC" << 2 << false << 89 << true << 192;
        // The card starts ticked and three toggles leave it unticked, so karta is false while the
        // ticked receipt still gives 1.
        QTest::newRow("F7 dwa razy") << QList<bool>{true, true, true, true} << "F7 F7 F7 ENTER" << 1 << false
                                     << 89 << true << 192;
    }
    void klawiszeIWynik() {
        QFETCH(QList<bool>, opcje);
        QFETCH(QString, klawisze);
        QFETCH(int, wynik);
        QFETCH(bool, karta);
        QFETCH(int, wysokosc);
        QFETCH(bool, paragonPokazany);
        QFETCH(int, kartaLewo);
        bool obsluzono = false;
        // The handler runs on the dialog opened by the call below. A failing check inside it only
        // returns from the lambda, so obsluzono stays false and the check after the call catches
        // that as well as a dialog that never opened.
        platforma::OczekujOkna([&](QDialog* o) {
            auto* d = qobject_cast<TZatwierdzenieTransakcjiForm*>(o);
            QVERIFY(d != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QCOMPARE(d->size(), QSize(361, wysokosc));
            QCOMPARE(d->GroupBoxZatwierdzenie->geometry(), QRect(0, 0, 361, wysokosc));
            QCOMPARE(d->MyCheckBoxParagon != nullptr, paragonPokazany);
            if (paragonPokazany) {
                QCOMPARE(d->MyCheckBoxParagon->geometry(), QRect(8, 64, 161, 17));
                QVERIFY(d->MyCheckBoxParagon->isVisible());
            }
            QCOMPARE(d->MyCheckBoxPlatnoscKarta != nullptr, kartaLewo >= 0);
            if (kartaLewo >= 0) {
                QCOMPARE(d->MyCheckBoxPlatnoscKarta->geometry(), QRect(kartaLewo, 64, 161, 17));
                QVERIFY(d->MyCheckBoxPlatnoscKarta->isVisible());
            }
            QVERIFY(PogrubienieZgodne(d->MyCheckBoxParagon));
            QVERIFY(PogrubienieZgodne(d->MyCheckBoxPlatnoscKarta));
            // Until the cashier confirms, the answer is "cancelled".
            QCOMPARE(d->Wynik(), 2);
            // States are recorded before each key, so each toggle is checked against the state
            // just before it; absent boxes are skipped, which makes F1 and F7 do nothing without
            // them.
            for (const QString& nazwa : klawisze.split(' ')) {
                const bool przedParagon = d->MyCheckBoxParagon && d->MyCheckBoxParagon->isChecked();
                const bool przedKarta = d->MyCheckBoxPlatnoscKarta && d->MyCheckBoxPlatnoscKarta->isChecked();
                QTest::keyClick(o, Klawisz(nazwa));
                if (nazwa == "F1" && d->MyCheckBoxParagon) {
                    QCOMPARE(d->MyCheckBoxParagon->isChecked(), !przedParagon);
                }
                if (nazwa == "F7" && d->MyCheckBoxPlatnoscKarta) {
                    QCOMPARE(d->MyCheckBoxPlatnoscKarta->isChecked(), !przedKarta);
                }
                // ENTER and ESC hide the dialog, so the bold rule is rechecked only while it is
                // shown.
                if (o->isVisible()) {
                    QVERIFY(PogrubienieZgodne(d->MyCheckBoxParagon));
                    QVERIFY(PogrubienieZgodne(d->MyCheckBoxPlatnoscKarta));
                }
            }
            QVERIFY(!o->isVisible());
            obsluzono = true;
        });
        const auto odp = ZatwierdzTransakcje(nullptr, opcje[0], opcje[1], opcje[2], opcje[3]);
        QVERIFY(obsluzono);
        QCOMPARE(odp.Wynik, wynik);
        QCOMPARE(odp.Zatwierdzono(), wynik < 2);
        QCOMPARE(odp.WydrukParagonu, wynik == 1);
        QCOMPARE(odp.PlatnoscKarta, karta);
        QVERIFY(!CzyZatwierdzenieTransakcjiOtwarte());
    }

    // The title bar's close button cancels like ESC, whatever was ticked;
    // a second confirmation asked meanwhile shows nothing and is cancelled.
    void zamkniecieIJednoNaRaz() {
        // After F7 ticks the card, a second call with every switch on must open no modal window,
        // return 2 without the card, and leave the first dialog shown.
        platforma::OczekujOkna([&](QDialog* o) {
            auto* d = qobject_cast<TZatwierdzenieTransakcjiForm*>(o);
            QVERIFY(d != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QCOMPARE(d->windowTitle(), QString::fromUtf8("Kredana - Zatwierdzenie transakcji v2.08"));
            QCOMPARE(d->GroupBoxZatwierdzenie->title(), QString("  Zatwierdzenie transakcji  "));
            QCOMPARE(d->SpeedButtonZapis->text(), QString::fromUtf8("[ENTER]  Zatwierdź"));
            QCOMPARE(d->MyCheckBoxParagon->text(), QString("[F1]  Wydruk paragonu"));
            QCOMPARE(d->MyCheckBoxPlatnoscKarta->text(), QString::fromUtf8("[F7]  Płatność kartą"));
            QVERIFY(CzyZatwierdzenieTransakcjiOtwarte());
            QTest::keyClick(o, Qt::Key_F7);
            testy::ZapiszZrzut(o, "zatwierdzenie-transakcji");
            const int otwarte = platforma::IloscOtwartychModalnych();
            const auto drugie = ZatwierdzTransakcje(o, true, true, true, true);
            QCOMPARE(platforma::IloscOtwartychModalnych(), otwarte);
            QCOMPARE(drugie.Wynik, 2);
            QVERIFY(!drugie.PlatnoscKarta);
            QVERIFY(o->isVisible());
            // Closing the window must give 2 and clear both flags, though the card was ticked by
            // F7 and the receipt started ticked.
            o->close();
            QVERIFY(!o->isVisible());
        });
        const auto odp = ZatwierdzTransakcje(nullptr, true, true, true, false);
        QCOMPARE(odp.Wynik, 2);
        QVERIFY(!odp.PlatnoscKarta);
        QVERIFY(!odp.WydrukParagonu);
    }
};

KREDANA_TEST_QT(TestZatwierdzenieTransakcji);

#include "TestZatwierdzenieTransakcji.moc"
