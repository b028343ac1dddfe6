/*
 * Drives the client register form and the client search form by simulated keystrokes over a
 * database created in a temporary folder. Each window's checks run in a callback registered with
 * OczekujOkna before PokazModalnie opens it modally, and Escape closes it. The checks cover which
 * characters each field accepts, how Up and Down wrap round the fields in use, and that Enter in
 * the last field saves. The script of queued answers is restarted before each test and must end
 * without errors.
 */
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Ladowanie.h"
#include "core/TworzenieBazy.h"
#include "people/ui/uKlienci.h"
#include "people/ui/uKlientZnajdz.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// Sends each Unicode code point as its own key event with Key_unknown and the character as text,
// so the field's input filtering judges characters one at a time, as if typed.
void Pisz(QWidget* w, const QString& tekst) {
    for (const char32_t z : tekst.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUcs4(&z, 1), Qt::NoModifier);
    }
}

} // namespace

// The register's and the search's fields as the keyboard moves through and
// fills them.
class TestKlienciPola : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Turning the script off and on again starts each test with no queued answers or errors
        // left from the previous one.
        skrypt::Wylacz();
        skrypt::Wlacz();
        platforma::ZresetujZakonczenie();
        // Program termination is routed to a handler that ignores the exit code, so a termination
        // request cannot end the test run; cleanup then requires that none was made.
        platforma::UstawObslugeZakonczenia([](int) {});
    }
    void cleanup() {
        QVERIFY2(skrypt::Bledy().isEmpty(), qPrintable(skrypt::Bledy().join('\n')));
        QVERIFY(!platforma::CzyProgramKonczy());
    }

    void rejestr() {
        testy::TFolderTymczasowy folder;
        TBaza baza;
        std::string komunikat;
        // A return of 0 means the schema was created; komunikat would hold the reason otherwise.
        QVERIFY(UtworzBazeDanych(baza.Polaczenie, komunikat, SciezkaBazy()) == 0);
        TKontekstProgramu kontekst(baza);
        TDaneProgramu& dane = kontekst.Dane;
        TKlienciForm rejestr(kontekst);
        platforma::OczekujOkna([&](QDialog* okno) {
            QVERIFY(QTest::qWaitForWindowActive(okno));
            QTRY_VERIFY(rejestr.ComboBoxKlientNazwisko->hasFocus());
            // Without a main password the rate is open; the comment is off.
            QVERIFY(rejestr.EditKlientOprocentowanieZa1Dzien->isEnabled());
            QVERIFY(!rejestr.EditKlientKomentarzOpis->isEnabled());
            Pisz(okno->focusWidget(), "Nowak Жук");
            // The Latin letters and the space are kept and the Cyrillic ones dropped.
            QCOMPARE(rejestr.ComboBoxKlientNazwisko->text(), QString("Nowak "));
            // Up from the first field goes round to the last one in use.
            QTest::keyClick(okno->focusWidget(), Qt::Key_Up);
            QCOMPARE(okno->focusWidget(), rejestr.EditKlientOprocentowanieZa1Dzien);
            Pisz(okno->focusWidget(), "0.5,");
            // The dot is taken as a decimal comma and the second comma is refused, so "0.5,"
            // becomes "0,5".
            QCOMPARE(rejestr.EditKlientOprocentowanieZa1Dzien->text(), QString("0,5"));
            QTest::keyClick(okno->focusWidget(), Qt::Key_Down);
            QCOMPARE(okno->focusWidget(), rejestr.ComboBoxKlientNazwisko);
            // Return in a field that is not the last one does not save; the list is only checked
            // after the later Return.
            QTest::keyClick(okno->focusWidget(), Qt::Key_Return);
            Pisz(okno->focusWidget(), "Jan");
            // Enter in the last field in use saves.
            rejestr.EditKlientOprocentowanieZa1Dzien->setFocus();
            // The save asks this question, and the queued answer Tak lets it go on to store the
            // client.
            skrypt::DodajOdpowiedz("Czy mimo to zapisać dane klienta ?", platforma::Odpowiedz::Tak);
            QTest::keyClick(okno->focusWidget(), Qt::Key_Return);
            QCOMPARE(dane.ListaKlientow.size(), std::size_t(1));
            QTest::keyClick(okno, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&rejestr);

        // The search: the rate keeps a decimal comma, the order goes round.
        TKlientZnajdzForm szukanie(kontekst);
        platforma::OczekujOkna([&](QDialog* okno) {
            QVERIFY(QTest::qWaitForWindowActive(okno));
            QTRY_VERIFY(szukanie.EditNazwisko->hasFocus());
            QTest::keyClick(okno->focusWidget(), Qt::Key_Up);
            QCOMPARE(okno->focusWidget(), szukanie.EditOprocentowanieZa1Dzien);
            Pisz(okno->focusWidget(), "0.5x,2");
            // Here "x" and the second comma are refused, and the dot becomes a comma: "0.5x,2"
            // gives "0,52".
            QCOMPARE(szukanie.EditOprocentowanieZa1Dzien->text(), QString("0,52"));
            QTest::keyClick(okno->focusWidget(), Qt::Key_Down);
            QCOMPARE(okno->focusWidget(), szukanie.EditNazwisko);
            // Leaving the field appends " %" to the typed rate.
            QCOMPARE(szukanie.EditOprocentowanieZa1Dzien->text(), QString("0,52 %"));
            szukanie.EditUpowazniony->setFocus();
            QTest::keyClick(okno->focusWidget(), Qt::Key_Down);
            QCOMPARE(okno->focusWidget(), szukanie.EditNIP); // the comment is off
            testy::ZapiszZrzut(okno, "szukanie-pola");
            QTest::keyClick(okno, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&szukanie);
    }
};

KREDANA_TEST_QT(TestKlienciPola);
#include "TestKlienciPola.moc"
