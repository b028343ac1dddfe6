/*
 * Tests the one-operation rate override in two layers. The first layer is plain functions:
 * ZatwierdzOprocentowanie checks the typed texts, OprocentowanieDoZmiany and PoczatekPoTerminie
 * pick what the dialog opens with, and StawkiOkresu merges an override into a contract's terms.
 * The second layer is the TZmianaOprocentowaniaForm dialog, opened through
 * ZmienOprocentowanieOperacji. Each dialog test registers a callback with platforma::OczekujOkna
 * before the blocking call, so the callback drives the modal dialog with real key events once it
 * appears. Messages the dialog raises are answered from a per-test script started in init and
 * ended in cleanup.
 */
#include "contracts/ZmianaOprocentowania.h"
#include "contracts/ui/uZmianaOprocentowania.h"
#include "core/Umowa.h"
#include "core/ui/EditKwoty.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// Scale of a rate in TKwota units: the rows below read "1 %" as 1'000'000 and "0,5" as 500'000.
constexpr TKwota kProcent = 1'000'000;

// Sets only the contract fields the override code reads; a reczna of -1 means no manual amount to
// return. The auto flag is set so stawkiOkresu can see an override switch it off.
TUmowa Umowa(TKwota stawka, TKwota poTerminie, TKwota reczna = -1) {
    TUmowa u;
    u.OprocentowanieZa1Dzien = stawka;
    u.OprocentowanieZa1DzienPoTerminie = poTerminie;
    u.KwotaZwrotuReczna = reczna;
    u.AutoZaawansowaneOprocentowanie = true;
    return u;
}

// Replaces the whole text of a field by typing, as a cashier does after
// selecting it.
void Zastap(QLineEdit* pole, const QString& tekst) {
    // Clearing with Backspace rather than setText sends the empty text through the field's key
    // handling, which is what empties a linked after-term field.
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Backspace);
    testy::Wpisz(pole, tekst);
}

} // namespace

// QTest::addColumn and QFETCH need the struct registered with Qt's meta-type system.
Q_DECLARE_METATYPE(TOprocentowanieOperacji)

// The one-operation rate override: its rules on values, then the dialog
// driven by keys through the call the event windows make.
class TestZmianaOprocentowania : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        // Drops any dialog callback still queued, e.g. when a test failed before its dialog
        // opened, so it cannot drive the next test's dialog.
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
    }

    // Each row gives the two typed texts, whether they are accepted, and the stored rate and
    // after-term rate; -1 means no value, and an after-term of -1 follows the rate.
    void zatwierdzenie_data() {
        QTest::addColumn<QString>("stawka");
        QTest::addColumn<QString>("poTerminie");
        QTest::addColumn<bool>("przyjete");
        QTest::addColumn<TKwota>("wStawka");
        QTest::addColumn<TKwota>("wPoTerminie");
        QTest::newRow("oba puste: nadpisanie zniesione") << ""
                                                         << "" << true << TKwota{-1} << TKwota{-1};
        QTest::newRow("zero to stawka") << "0"
                                        << "" << true << TKwota{0} << TKwota{-1};
        // An after-term rate equal to the rate is stored as -1, so it keeps following; a trailing
        // " %" is accepted.
        QTest::newRow("po terminie równe stawce") << "0,5"
                                                  << "0,5 %" << true << TKwota{500'000} << TKwota{-1};
        // The only refused row: an after-term rate with no rate to go with it.
        QTest::newRow("po terminie bez stawki") << ""
                                                << "1" << false << TKwota{-1} << TKwota{-1};
        // An unreadable after-term text counts as empty instead of refusing the entry.
        QTest::newRow("po terminie nieczytelne") << "0,5"
                                                 << "," << true << TKwota{500'000} << TKwota{-1};
        QTest::newRow("stawka nieczytelna, po terminie puste") << ","
                                                               << "" << true << TKwota{-1} << TKwota{-1};
        // Worked rounding: 0,123456 % would be 123'456 units; five decimals of a percent give
        // 0,12346 %, stored as 123'460.
        QTest::newRow("pięć miejsc, zaokrąglone") << "0,123456"
                                                  << "" << true << TKwota{123'460} << TKwota{-1};
        QTest::newRow("obie z jednostką") << "0,5 %"
                                          << "1 %" << true << TKwota{500'000} << TKwota{1'000'000};
        // A zero after-term differs from the 0,3 rate, so it is kept as 0 and not folded into -1.
        QTest::newRow("po terminie zero") << "0,3"
                                          << "0" << true << TKwota{300'000} << TKwota{0};
    }
    void zatwierdzenie() {
        QFETCH(QString, stawka);
        QFETCH(QString, poTerminie);
        QFETCH(bool, przyjete);
        QFETCH(TKwota, wStawka);
        QFETCH(TKwota, wPoTerminie);
        const auto w = ZatwierdzOprocentowanie(stawka.toStdString(), poTerminie.toStdString());
        QCOMPARE(w.Przyjete, przyjete);
        // Refused rows carry -1 placeholders that are not checked.
        if (przyjete) {
            QCOMPARE(w.Wartosci.OprocentowanieZa1Dzien, wStawka);
            QCOMPARE(w.Wartosci.OprocentowanieZa1DzienPoTerminie, wPoTerminie);
        }
    }

    // What the dialog opens with, and whether its after-term field follows
    // the rate.
    void poczatek_data() {
        // Columns: the stored override, the contract's rate, after-term rate and manual amount,
        // then the expected starting values, the after-term field's value and whether it is linked
        // to the rate.
        QTest::addColumn<TOprocentowanieOperacji>("nadpisane");
        QTest::addColumn<TKwota>("stawkaUmowy");
        QTest::addColumn<TKwota>("poTerminieUmowy");
        QTest::addColumn<TKwota>("reczna");
        QTest::addColumn<TOprocentowanieOperacji>("doOkna");
        QTest::addColumn<TKwota>("poleTerminu");
        QTest::addColumn<bool>("powiazane");
        const TOprocentowanieOperacji brak;
        // With a contract after-term of -1, the field starts at the rate, 500'000, and follows it.
        QTest::newRow("stawki umowy") << brak << TKwota{500'000} << TKwota{-1} << TKwota{-1}
                                      << TOprocentowanieOperacji{500'000, -1} << TKwota{500'000} << true;
        QTest::newRow("umowa z osobną po terminie")
            << brak << TKwota{500'000} << TKwota{700'000} << TKwota{-1}
            << TOprocentowanieOperacji{500'000, 700'000} << TKwota{700'000} << false;
        // With a manual amount and no override, both fields open empty; the field is -1 but still
        // linked, so a typed rate fills it.
        QTest::newRow("ręczna kwota zwrotu: puste")
            << brak << TKwota{500'000} << TKwota{700'000} << 100 * kProcent << TOprocentowanieOperacji{}
            << TKwota{-1} << true;
        // An override of only the rate takes the after-term rate from the contract, 700'000, which
        // differs from 300'000 and so starts unlinked.
        QTest::newRow("nadpisana stawka, po terminie z umowy")
            << TOprocentowanieOperacji{300'000, -1} << TKwota{500'000} << TKwota{700'000} << TKwota{-1}
            << TOprocentowanieOperacji{300'000, 700'000} << TKwota{700'000} << false;
        QTest::newRow("nadpisane mimo ręcznej kwoty")
            << TOprocentowanieOperacji{300'000, 400'000} << TKwota{500'000} << TKwota{-1} << 100 * kProcent
            << TOprocentowanieOperacji{300'000, 400'000} << TKwota{400'000} << false;
        // Zero is a real rate: the field starts at 0 and is linked, not emptied.
        QTest::newRow("zero nadpisane") << TOprocentowanieOperacji{0, -1} << TKwota{500'000} << TKwota{-1}
                                        << TKwota{-1} << TOprocentowanieOperacji{0, -1} << TKwota{0} << true;
    }
    void poczatek() {
        QFETCH(TOprocentowanieOperacji, nadpisane);
        QFETCH(TKwota, stawkaUmowy);
        QFETCH(TKwota, poTerminieUmowy);
        QFETCH(TKwota, reczna);
        QFETCH(TOprocentowanieOperacji, doOkna);
        QFETCH(TKwota, poleTerminu);
        QFETCH(bool, powiazane);
        const auto w = OprocentowanieDoZmiany(nadpisane, Umowa(stawkaUmowy, poTerminieUmowy, reczna));
        QCOMPARE(w.OprocentowanieZa1Dzien, doOkna.OprocentowanieZa1Dzien);
        QCOMPARE(w.OprocentowanieZa1DzienPoTerminie, doOkna.OprocentowanieZa1DzienPoTerminie);
        // PoczatekPoTerminie is fed the output of OprocentowanieDoZmiany, so each row checks the
        // two steps chained.
        const auto p = PoczatekPoTerminie(w.OprocentowanieZa1Dzien, w.OprocentowanieZa1DzienPoTerminie);
        QCOMPARE(p.Oprocentowanie, poleTerminu);
        QCOMPARE(p.Powiazane, powiazane);
    }

    // Without an override the contract's own terms count; with one, nothing
    // of the contract's rate terms does.
    void stawkiOkresu() {
        const TUmowa u = Umowa(500'000, 700'000, 150 * kProcent);
        // An empty override keeps every contract term, including the manual amount and the auto
        // flag that Umowa sets; with true passed, UzyjTabeliOprocentowania is set.
        const auto wlasne = StawkiOkresu(u, true, {});
        QCOMPARE(wlasne.KwotaZwrotuReczna, 150 * kProcent);
        QCOMPARE(wlasne.OprocentowanieZa1Dzien, TKwota{500'000});
        QCOMPARE(wlasne.OprocentowanieZa1DzienPoTerminie, TKwota{700'000});
        QVERIFY(wlasne.AutoZaawansowaneOprocentowanie);
        QVERIFY(wlasne.UzyjTabeliOprocentowania);
        // An override of {0, -1} replaces both rates even though the rate is zero. It also clears
        // the manual amount to -1 and turns off the auto and table flags.
        const auto zmienione = StawkiOkresu(u, true, {0, -1});
        QCOMPARE(zmienione.KwotaZwrotuReczna, TKwota{-1});
        QCOMPARE(zmienione.OprocentowanieZa1Dzien, TKwota{0});
        QCOMPARE(zmienione.OprocentowanieZa1DzienPoTerminie, TKwota{-1});
        QVERIFY(!zmienione.AutoZaawansowaneOprocentowanie);
        QVERIFY(!zmienione.UzyjTabeliOprocentowania);
    }

    // The link: the after-term field follows the typed rate until it is typed
    // in itself; the keys move between the fields and Enter in the last one
    // accepts.
    void powiazanieIKlawisze() {
        TOprocentowanieOperacji nadpisane;
        // The callback is registered before ZmienOprocentowanieOperacji below, which blocks in the
        // modal dialog; it runs once that dialog appears.
        platforma::OczekujOkna([&](QDialog* o) {
            auto* d = qobject_cast<TZmianaOprocentowaniaForm*>(o);
            QVERIFY(d != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            auto* stawka = d->EditOprocentowanieZa1Dzien;
            auto* poTerminie = d->EditOprocentowanieZa1DzienPoTerminie;
            // Focus arrives after activation, hence the retrying check.
            QTRY_VERIFY(stawka->hasFocus());
            QCOMPARE(d->windowTitle(), QString("Kredana - Zmiana oprocentowania v2.08"));
            QCOMPARE(stawka->text(), QString("0,5"));
            // Linked and unfocused, the after-term field shows the rate with its " %" unit.
            QCOMPARE(poTerminie->text(), QString("0,5 %"));
            // A point becomes a comma; letters and a second comma are dropped.
            Zastap(stawka, "0.7x,5");
            // "0.7x,5" traced: the point becomes a comma, the x and the second comma are dropped,
            // leaving "0,75"; the linked field follows at once.
            QCOMPARE(stawka->text(), QString("0,75"));
            QCOMPARE(poTerminie->text(), QString("0,75 %"));
            Zastap(stawka, "");
            QCOMPARE(poTerminie->text(), QString());
            Zastap(stawka, "0,6");
            QCOMPARE(poTerminie->text(), QString("0,6 %"));
            testy::ZapiszZrzut(o, "zmiana-oprocentowania");
            // Down moves from the rate to the after-term field; the focused field shows the bare
            // number and the field left shows the unit.
            QTest::keyClick(stawka, Qt::Key_Down);
            QVERIFY(poTerminie->hasFocus());
            QCOMPARE(poTerminie->text(), QString("0,6"));
            QCOMPARE(stawka->text(), QString("0,6 %"));
            // Down from the last field and Up from the first wrap round between the two.
            QTest::keyClick(poTerminie, Qt::Key_Down);
            QVERIFY(stawka->hasFocus());
            QTest::keyClick(stawka, Qt::Key_Up);
            QVERIFY(poTerminie->hasFocus());
            QTest::keyClick(poTerminie, Qt::Key_Up);
            QVERIFY(stawka->hasFocus());
            // Enter in the rate field only moves on; it does not accept.
            QTest::keyClick(stawka, Qt::Key_Return);
            QVERIFY(poTerminie->hasFocus());
            Zastap(poTerminie, "1,2");
            QTest::keyClick(poTerminie, Qt::Key_Up);
            QVERIFY(stawka->hasFocus());
            // Typed in once, the after-term field no longer follows.
            Zastap(stawka, "0,4");
            QCOMPARE(poTerminie->text(), QString("1,2 %"));
            QTest::keyClick(stawka, Qt::Key_Return);
            // Enter in the after-term field accepts and closes the dialog.
            QTest::keyClick(poTerminie, Qt::Key_Return);
            QVERIFY(!o->isVisible());
        });
        // A null parent is allowed; true means accepted, and nadpisane then holds 0,4 % and 1,2 %
        // as 400'000 and 1'200'000.
        QVERIFY(ZmienOprocentowanieOperacji(nullptr, Umowa(500'000, -1), nadpisane));
        QCOMPARE(nadpisane.OprocentowanieZa1Dzien, TKwota{400'000});
        QCOMPARE(nadpisane.OprocentowanieZa1DzienPoTerminie, TKwota{1'200'000});
    }

    // An after-term rate without a rate is refused and the dialog stays; ESC
    // then leaves the earlier override as it was. Meanwhile the event panel is
    // disabled and a second override cannot open.
    void odmowaIEsc() {
        // panel is passed to be disabled while the dialog runs; siatka is focused first so the
        // test can see focus returned to it.
        QWidget okno;
        auto* panel = new QWidget(&okno);
        auto* siatka = new QLineEdit(&okno);
        okno.show();
        QApplication::setActiveWindow(&okno);
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        siatka->setFocus();
        QVERIFY(siatka->hasFocus());
        // The earlier override has an after-term distinct from its rate, so the fields start
        // unlinked.
        const TOprocentowanieOperacji wczesniejsze{300'000, 400'000};
        TOprocentowanieOperacji nadpisane = wczesniejsze;
        platforma::OczekujOkna([&](QDialog* o) {
            auto* d = qobject_cast<TZmianaOprocentowaniaForm*>(o);
            QVERIFY(d != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QVERIFY(!panel->isEnabled());
            TOprocentowanieOperacji inne;
            // A second override cannot open while one is shown; it returns false, and it shows no
            // message of its own (see the count at the end).
            QVERIFY(!ZmienOprocentowanieOperacji(o, Umowa(500'000, -1), inne));
            QTRY_VERIFY(d->EditOprocentowanieZa1Dzien->hasFocus());
            QCOMPARE(d->EditOprocentowanieZa1Dzien->text(), QString("0,3"));
            QCOMPARE(d->EditOprocentowanieZa1DzienPoTerminie->text(), QString("0,4 %"));
            // Since the fields are unlinked, emptying the rate leaves 0,4 % in place, which is the
            // refused combination.
            Zastap(d->EditOprocentowanieZa1Dzien, "");
            QCOMPARE(d->EditOprocentowanieZa1DzienPoTerminie->text(), QString("0,4 %"));
            // The warning is answered from the script; F2 then refuses, keeps the dialog open and
            // returns focus to the rate.
            skrypt::DodajOdpowiedz(kKomunikatOprocentowanieNieprawidlowe);
            QTest::keyClick(o, Qt::Key_F2);
            QVERIFY(o->isVisible());
            QVERIFY(d->EditOprocentowanieZa1Dzien->hasFocus());
            QTest::keyClick(o, Qt::Key_Escape);
            QVERIFY(!o->isVisible());
        });
        // Esc makes the call return false and leaves nadpisane as it was; the panel is enabled
        // again and focus goes back to siatka, checked with retries.
        QVERIFY(!ZmienOprocentowanieOperacji(&okno, Umowa(500'000, -1), nadpisane, panel, siatka));
        QCOMPARE(nadpisane, wczesniejsze);
        QVERIFY(panel->isEnabled());
        QTRY_VERIFY(siatka->hasFocus());
        const QStringList pokazane = skrypt::Pokazane();
        QCOMPARE(pokazane.size(), 1);
        QVERIFY(pokazane[0].startsWith(QString::fromUtf8("Ostrzeżenie: ")));
    }

    // A contract with a manual amount to return opens both fields empty;
    // confirming them empty drops the override.
    void pusteZnosiNadpisanie() {
        TOprocentowanieOperacji nadpisane;
        platforma::OczekujOkna([&](QDialog* o) {
            auto* d = qobject_cast<TZmianaOprocentowaniaForm*>(o);
            QVERIFY(d != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(d->EditOprocentowanieZa1Dzien->hasFocus());
            QCOMPARE(d->EditOprocentowanieZa1Dzien->text(), QString());
            QCOMPARE(d->EditOprocentowanieZa1DzienPoTerminie->text(), QString());
            QTest::keyClick(o, Qt::Key_F2);
            QVERIFY(!o->isVisible());
        });
        // F2 on two empty fields accepts and returns true, and nadpisane compares equal to a
        // default-made override.
        QVERIFY(ZmienOprocentowanieOperacji(nullptr, Umowa(500'000, 700'000, 150 * kProcent), nadpisane));
        QCOMPARE(nadpisane, TOprocentowanieOperacji{});
    }
};

KREDANA_TEST_QT(TestZmianaOprocentowania);

#include "TestZmianaOprocentowania.moc"
