/*
 * Checks the field order used to move between edits: Nastepne steps forward, or backward when its
 * second argument is true, and skips fields that are disabled, directly or through a disabled
 * parent, or hidden. At an end it returns nullptr unless the order wraps, and CzyOstatnie follows
 * the same skipping rule.
 */
#include "platform/KolejnoscPol.h"
#include "tests/support/TestyQt.h"

#include <QLineEdit>
#include <QTest>

using platforma::TKolejnoscPol;

class TestKolejnoscPol : public QObject {
    Q_OBJECT
private slots:
    // Five fields a..e; b sits on a panel that gets disabled, d is hidden.
    void kolejnosc() {
        QWidget okno;
        QWidget panel(&okno);
        auto* a = new QLineEdit(&okno);
        auto* b = new QLineEdit(&panel);
        auto* c = new QLineEdit(&okno);
        auto* d = new QLineEdit(&okno);
        auto* e = new QLineEdit(&okno);
        auto* obce = new QLineEdit(&okno);
        okno.show();
        const TKolejnoscPol otwarta({a, b, c, d, e}, false);
        const TKolejnoscPol zawijana({a, b, c, d, e}, true);

        QCOMPARE(otwarta.Nastepne(a), b);
        QCOMPARE(otwarta.Nastepne(c, true), b);
        QCOMPARE(otwarta.Nastepne(e), nullptr);
        QCOMPARE(otwarta.Nastepne(a, true), nullptr);
        QCOMPARE(zawijana.Nastepne(e), a);
        QCOMPARE(zawijana.Nastepne(a, true), e);
        // A field outside the list has no successor, and Zawiera rejects it.
        QCOMPARE(otwarta.Nastepne(obce), nullptr);
        QVERIFY(!otwarta.Zawiera(obce));

        panel.setEnabled(false);
        d->hide();
        // With b's panel disabled and d hidden, a's successor jumps over b to c, and going back
        // from c lands on a.
        QCOMPARE(otwarta.Nastepne(a), c);
        QCOMPARE(otwarta.Nastepne(c, true), a);
        QCOMPARE(otwarta.Nastepne(c), e);
        QVERIFY(otwarta.CzyOstatnie(e));
        QVERIFY(!otwarta.CzyOstatnie(c));

        e->setEnabled(false);
        // Once e is disabled too, c counts as the last field in use.
        QVERIFY(otwarta.CzyOstatnie(c));
        QCOMPARE(zawijana.Nastepne(c), a);
        QCOMPARE(zawijana.Nastepne(a, true), c);

        // The only field in use has no other to go to.
        a->setEnabled(false);
        // With a disabled as well, only c is left, and even the wrapping order gives nullptr
        // rather than c itself.
        QCOMPARE(zawijana.Nastepne(c), nullptr);
    }
};

KREDANA_TEST_QT(TestKolejnoscPol);
#include "TestKolejnoscPol.moc"
