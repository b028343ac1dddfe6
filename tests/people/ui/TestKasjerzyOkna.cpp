/*
 * Drives the main-password prompt THasloForm, the cashier register TKasjerzyForm and its editor
 * TKasjerForm by key presses, then checks the database and local settings they leave. Message
 * boxes are answered from a script, and each test queues answers with skrypt::DodajOdpowiedz in
 * the order the questions appear. Each test then checks with IloscPozostalych that the script was
 * used up. Modal dialogs are handled by callbacks queued with platforma::OczekujOkna before the
 * window that opens them is shown, in the order the dialogs are expected to open; a dialog opened
 * from inside one callback is served by the next. init shortens password limits and removes the
 * wait after a wrong password, and cleanup restores both.
 */
#include "core/Baza.h"
#include "core/BledneHasla.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/UstawieniaLokalne.h"
#include "people/Kasjerzy.h"
#include "people/ui/uHaslo.h"
#include "people/ui/uKasjer.h"
#include "people/ui/uKasjerzy.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace kredana;
using platforma::Odpowiedz;
namespace skrypt = platforma::skrypt;

namespace {

// Brings a window forward and waits until Qt reports it as the active window, so the next key
// reaches it. A failing QVERIFY returns only from this helper.
void Aktywuj(QWidget* okno) {
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno));
    QTRY_COMPARE(QApplication::activeWindow(), okno);
}

// A key as the cashier presses it: to whatever has the focus, else to the
// active window. A window that a nested one has just left becomes active
// again first, as on a desktop.
void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    // Every visible top-level dialog is activated in turn, so the last one Qt lists ends up
    // active.
    if (QApplication::activeWindow() == nullptr) {
        const auto okna = QApplication::topLevelWidgets();
        for (QWidget* okno : okna) {
            if (okno->isVisible() && qobject_cast<QDialog*>(okno) != nullptr) {
                okno->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(okno));
            }
        }
    }
    // Falls back to the window when nothing has the focus, and fails when neither exists.
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(cel != nullptr);
    QTest::keyClick(cel, klawisz, mod);
}

// A fresh test database created on construction; the result of Utworz is not checked.
struct TBazaTestu : testy::TNowaBaza {
    TBazaTestu() { Utworz(); }
    // Reads one value from Kasjerzy. kolumna and warunek go into the SQL as written, so they must
    // be valid SQL; the default 1=1 suits a table holding a single cashier.
    std::string Pole(const std::string& kolumna, const std::string& warunek = "1=1") {
        return testy::Tekst(baza.Polaczenie, "SELECT " + kolumna + " FROM Kasjerzy WHERE " + warunek);
    }
};

} // namespace

// The main-password prompt and the cashier register with its editor, driven
// by keys as a cashier would.
class TestKasjerzyOkna : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    // Each test starts a fresh answer script and the smallest password limits. The delay function
    // returns 0, so a wrong password can be retried at once.
    void init() {
        odpowiedzi.Rozpocznij();
        UstawNajmniejszeLimityHasel();
        UstawOpoznienieHasla([](int) { return 0; });
    }
    // Undoes what init and the tests set, so the next test starts the same way. It closes the
    // script, drops unused dialog callbacks, resets the program-end state, and restores the
    // default delay and limits.
    void cleanup() {
        odpowiedzi.Zakoncz();
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        UstawOpoznienieHasla({});
        UstawDomyslneLimityHasel();
    }

    // Empty refused without a comparison, other letter case refused, the old
    // scrambled password accepted and turned into a hash; Escape gives false.
    void hasloGlowne() {
        TBazaTestu t;
        TKontekstProgramu kontekst(t.baza);
        // The main password is stored in the scrambled form made by ZakodujDoBazy, which the
        // prompt must still accept.
        t.baza.Polaczenie.Wykonaj("UPDATE MAINSQLSETTINGS SET SET4='" + ZakodujDoBazy("Szef") + "'");
        // Answers in the order they appear: the empty-password message for the first Enter, then
        // the wrong-password message for "szef".
        skrypt::DodajOdpowiedz(kKomunikatPusteHaslo);
        skrypt::DodajOdpowiedz(kKomunikatZleHaslo);
        platforma::OczekujOkna([&](QDialog* okno) {
            auto* f = qobject_cast<THasloForm*>(okno);
            QCOMPARE(f->windowTitle(), QString("Kredana - Hasło v2.08"));
            QCOMPARE(f->size(), QSize(457, 113));
            Aktywuj(f);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->EditHaslo));
            // Enter with nothing typed shows the empty-password message.
            Klawisz(Qt::Key_Return);
            testy::Wpisz("szef");
            // "szef" differs from "Szef" only in letter case and is refused, and the field is then
            // emptied.
            Klawisz(Qt::Key_Return);
            QVERIFY(f->EditHaslo->text().isEmpty());
            testy::Wpisz("Szef");
            testy::ZapiszZrzut(f, "haslo-glowne");
            Klawisz(Qt::Key_Return);
        });
        // SprawdzHasloGlowne shows the prompt modally and returns true once "Szef" is accepted.
        QVERIFY(SprawdzHasloGlowne(nullptr, kontekst));
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        const std::string set4 = testy::Tekst(t.baza.Polaczenie, "SELECT SET4 FROM MAINSQLSETTINGS");
        // The accepted scrambled form has been replaced in SET4 by a hash.
        QVERIFY(CzyZapisHaszem(set4));

        // Second round: one wrong password, then Escape, which closes the prompt so the check
        // returns false.
        skrypt::DodajOdpowiedz(kKomunikatZleHaslo);
        platforma::OczekujOkna([&](QDialog* okno) {
            Aktywuj(okno);
            QTRY_VERIFY(QApplication::focusWidget() != nullptr);
            testy::Wpisz("x");
            Klawisz(Qt::Key_Return);
            Klawisz(Qt::Key_Escape);
        });
        QVERIFY(!SprawdzHasloGlowne(nullptr, kontekst));
        QCOMPARE(skrypt::IloscPozostalych(), 0);
    }

    // The wait after a wrong main password stays with the main password: a
    // prompt closed and opened again waits it out, a right password typed
    // meanwhile is not taken until the wait is over, and then it clears it.
    void hasloGlowneCzekaWNowymOknie() {
        TBazaTestu t;
        TKontekstProgramu kontekst(t.baza);
        t.baza.Polaczenie.Wykonaj("UPDATE MAINSQLSETTINGS SET SET4='" + ZakodujDoBazy("Szef") + "'");
        // The wait is 2000 ms times n, so after one wrong password the next prompt waits 2000 ms.
        UstawOpoznienieHasla([](int n) { return 2000 * n; });
        skrypt::DodajOdpowiedz(kKomunikatZleHaslo);
        platforma::OczekujOkna([&](QDialog* okno) {
            Aktywuj(okno);
            QTRY_VERIFY(QApplication::focusWidget() != nullptr);
            testy::Wpisz("x");
            Klawisz(Qt::Key_Return);
            Klawisz(Qt::Key_Escape);
        });
        QVERIFY(!SprawdzHasloGlowne(nullptr, kontekst));
        // The second prompt opens with the login button off because the 2000 ms from the first
        // prompt are still running.
        platforma::OczekujOkna([&](QDialog* okno) {
            auto* f = qobject_cast<THasloForm*>(okno);
            QVERIFY(!f->SpeedButtonZaloguj->isEnabled());
            Aktywuj(f);
            QTRY_VERIFY(QApplication::focusWidget() != nullptr);
            testy::Wpisz("Szef");
            Klawisz(Qt::Key_Return); // ignored while waiting
            // HasloPoprawne stays false, so the right password typed during the wait was not
            // taken.
            QVERIFY(!f->HasloPoprawne);
            QVERIFY(!f->SpeedButtonZaloguj->isEnabled());
            // QTRY_VERIFY polls for up to its default five seconds, longer than the 2000 ms wait.
            QTRY_VERIFY(f->SpeedButtonZaloguj->isEnabled());
            Klawisz(Qt::Key_Return);
        });
        QVERIFY(SprawdzHasloGlowne(nullptr, kontekst));
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        // Accepting the right password cleared the wait.
        QCOMPARE(PozostaleOczekiwanieHasla(TWlascicielHasla::HasloGlowne()), 0);
        // Recording one more wrong password gives 2000, the value of the delay function for n = 1,
        // so the count started again after the right password.
        QCOMPARE(ZapiszBledneHaslo(TWlascicielHasla::HasloGlowne()), 2000);
    }

    // Add a cashier with a password, a role off and one right; edit it into
    // an Administrator (the close question saves); start one more and drop
    // it; delete the logged-in cashier.
    void rejestrKlawiszami() {
        TBazaTestu t;
        TKontekstProgramu kontekst(t.baza);
        TUstawieniaLokalne& ustawienia = kontekst.UstawieniaLokalne;
        QStringList opisy;
        // The callback collects every description the register reports; only one is expected at
        // the end.
        TKasjerzyForm rejestr(kontekst, [&](const QString& opis) { opisy << opis; });
        QCOMPARE(rejestr.windowTitle(), QString("Kredana - Kasjerzy v2.08"));

        // Answers in order: the saved message for the new cashier's F2; Tak to the edit's close
        // question and the saved message after it; Nie to the dropped cashier's close question;
        // Tak to deleting Jan Kowalski.
        skrypt::DodajOdpowiedz(kKomunikatZmianyZapisane);
        skrypt::DodajOdpowiedz(kPytanieZapisacZmiany, Odpowiedz::Tak);
        skrypt::DodajOdpowiedz(kKomunikatZmianyZapisane);
        skrypt::DodajOdpowiedz(kPytanieZapisacZmiany, Odpowiedz::Nie);
        skrypt::DodajOdpowiedz("Czy usunąć kasjera: Jan Kowalski ?", Odpowiedz::Tak);

        // The callbacks run in opening order: the register, then the editors opened by F7, by F4
        // and by the second F7.
        platforma::OczekujOkna([&](QDialog* okno) {
            auto* r = qobject_cast<TKasjerzyForm*>(okno);
            Aktywuj(r);
            QTRY_VERIFY(r->CzyWczytano());
            QCOMPARE(r->StatusBar->text(), QString("Ilość kasjerów: 0"));
            QVERIFY(!r->SpeedButtonEdycjaKasjera->isEnabled());
            // F7 opens the new-cashier editor, which the next callback fills. The count reads 1
            // once that editor closes.
            Klawisz(Qt::Key_F7);
            QCOMPARE(r->StatusBar->text(), QString("Ilość kasjerów: 1"));
            QCOMPARE(r->DrawGridKasjerzy->item(0, 0)->text(), QString("Jan Kowalski"));
            QCOMPARE(r->DrawGridKasjerzy->item(0, 1)->text(), QString("**********"));
            QCOMPARE(r->DrawGridKasjerzy->currentRow(), 0);
            QVERIFY(r->SpeedButtonEdycjaKasjera->isEnabled());
            testy::ZapiszZrzut(r, "kasjerzy");
            // F1 held on the grid: a stored password stays as stars.
            QTest::keyPress(r->DrawGridKasjerzy, Qt::Key_F1);
            QCOMPARE(r->DrawGridKasjerzy->item(0, 1)->text(), QString("**********"));
            QTest::keyRelease(r->DrawGridKasjerzy, Qt::Key_F1);
            // F4 opens the edit of the selected cashier. The reads below come after that editor
            // closed, so they show the edited record.
            Klawisz(Qt::Key_F4);
            QCOMPARE(OdkodujZBazy(t.Pole("Inne")), std::string("0000005"));
            QCOMPARE(OdkodujZBazy(t.Pole("Inne1")), std::string("000000000000000000000"));
            QVERIFY(HasloZgodne("tajne", t.Pole("Haslo")));
            // The second F7 opens the editor that is dropped at its close question, so the count
            // stays 1.
            Klawisz(Qt::Key_F7);
            QCOMPARE(r->StatusBar->text(), QString("Ilość kasjerów: 1"));
            // Making this cashier the logged-in one means Delete removes the logged-in cashier,
            // and that must leave ZalogowanyKasjer at 0 in the saved local settings.
            ustawienia.ZalogowanyKasjer = static_cast<std::int32_t>(std::stoll(t.Pole("ID_Kasjera")));
            Klawisz(Qt::Key_Delete);
            QCOMPARE(r->StatusBar->text(), QString("Ilość kasjerów: 0"));
            Klawisz(Qt::Key_Escape);
        });
        // The new cashier.
        platforma::OczekujOkna([&](QDialog* okno) {
            auto* e = qobject_cast<TKasjerForm*>(okno);
            QCOMPARE(e->windowTitle(), QString("Kredana - Kasjer v2.08"));
            Aktywuj(e);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(e->EditKasjer));
            QVERIFY(e->CheckBoxKP->isChecked() && e->CheckBoxKW->isChecked());
            QVERIFY(e->GroupBoxPrawaKredana->isEnabled());
            QCOMPARE(e->PrawaKredana.size(), std::size_t(40));
            QVERIFY(!e->CheckBoxUsunHaslo->isEnabled());
            // The leading blank is not kept; the grid shows "Jan Kowalski".
            testy::Wpisz(" Jan Kowalski");
            // Enter moves from the name to the password, which a new cashier shows in plain text.
            Klawisz(Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(e->EditHaslo));
            QVERIFY(e->CheckBoxPokazHaslo->isChecked());
            QCOMPARE(e->EditHaslo->echoMode(), QLineEdit::Normal);
            testy::Wpisz("tajne");
            // F6 unticks the KW role.
            Klawisz(Qt::Key_F6);
            QVERIFY(!e->CheckBoxKW->isChecked());
            Klawisz(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(e->findChild<QCheckBox*>(
                                                      "CheckBoxKredanaWejscieDoBilansuKasowego")));
            // Space ticks the box that has the focus, and the edit callback later finds it ticked.
            Klawisz(Qt::Key_Space);
            testy::ZapiszZrzut(e, "kasjer-nowy");
            Klawisz(Qt::Key_F2);
            // F2 saves and empties the password field.
            QVERIFY(e->Zapisano);
            QVERIFY(e->EditHaslo->text().isEmpty());
            Klawisz(Qt::Key_Escape); // nothing differs: no question
        });
        // The edit: the password is not shown, an Administrator keeps no rights.
        platforma::OczekujOkna([&](QDialog* okno) {
            auto* e = qobject_cast<TKasjerForm*>(okno);
            Aktywuj(e);
            QTRY_COMPARE(e->EditKasjer->text(), QString("Jan Kowalski"));
            QVERIFY(e->EditHaslo->text().isEmpty());
            QVERIFY(!e->CheckBoxPokazHaslo->isChecked());
            QCOMPARE(e->EditHaslo->echoMode(), QLineEdit::Password);
            QVERIFY(e->CheckBoxUsunHaslo->isEnabled());
            QVERIFY(e->findChild<QCheckBox*>("CheckBoxKredanaWejscieDoBilansuKasowego")->isChecked());
            QVERIFY(!e->CheckBoxKW->isChecked());
            // F9 makes the cashier an Administrator: the rights group turns off and its ticked box
            // is cleared.
            Klawisz(Qt::Key_F9);
            QVERIFY(!e->GroupBoxPrawaKredana->isEnabled());
            QVERIFY(!e->findChild<QCheckBox*>("CheckBoxKredanaWejscieDoBilansuKasowego")->isChecked());
            testy::ZapiszZrzut(e, "kasjer-edycja");
            Klawisz(Qt::Key_Escape); // "Czy zapisać zmiany ?" Tak
        });
        // One more, dropped at the close question.
        platforma::OczekujOkna([&](QDialog* okno) {
            Aktywuj(okno);
            QTRY_VERIFY(QApplication::focusWidget() != nullptr);
            testy::Wpisz("Anna");
            Klawisz(Qt::Key_Escape); // "Czy zapisać zmiany ?" Nie
        });

        // Shows the register modally; all the callbacks above run inside this call.
        platforma::PokazModalnie(&rejestr);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(testy::Liczba(t.baza.Polaczenie, "SELECT COUNT(*) FROM Kasjerzy"), 0);
        // The register reported exactly one description, this text.
        QCOMPARE(opisy, QStringList({"  Operacje  "}));
        TUstawieniaLokalne zapisane;
        // Local settings read back from storage hold 0, since the logged-in cashier was deleted.
        QCOMPARE(WczytajUstawieniaLokalne(zapisane), TWynikUstawien::Ok);
        QCOMPARE(zapisane.ZalogowanyKasjer, 0);
    }

    // Enter on the grid edits, Enter in the password saves; "[F8] Usuń hasło"
    // removes the stored password, and then F1 held on the grid shows the
    // cashier's empty password cell until it is released.
    void enterZapisujeIUsuniecieHasla() {
        TBazaTestu t;
        TKontekstProgramu kontekst(t.baza);
        // Two saved messages: one for Enter in the new cashier's password, one for F2 after the
        // password is removed.
        skrypt::DodajOdpowiedz(kKomunikatZmianyZapisane);
        skrypt::DodajOdpowiedz(kKomunikatZmianyZapisane);
        // No description callback is given here.
        TKasjerzyForm rejestr(kontekst);
        platforma::OczekujOkna([&](QDialog* okno) {
            Aktywuj(okno);
            QTRY_VERIFY(qobject_cast<TKasjerzyForm*>(okno)->CzyWczytano());
            auto* siatka = qobject_cast<TKasjerzyForm*>(okno)->DrawGridKasjerzy;
            // F7 opens the new-cashier editor, served by the second callback. Enter on the grid
            // then opens the edit, served by the third.
            Klawisz(Qt::Key_F7);
            Klawisz(Qt::Key_Return); // Enter on the grid edits
            // The register is activated again after the nested editors closed, so F1 goes to the
            // grid.
            Aktywuj(okno);
            QTRY_VERIFY(siatka->hasFocus());
            QCOMPARE(siatka->item(0, 1)->text(), QString("**********"));
            // The password was removed in the third callback, so with F1 held the cell is empty.
            // Releasing F1 brings the stars back.
            QTest::keyPress(siatka, Qt::Key_F1);
            QCOMPARE(siatka->item(0, 1)->text(), QString());
            // Held down, the key repeats as a release and a press.
            QKeyEvent powtorzone(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(siatka, &powtorzone);
            QCOMPARE(siatka->item(0, 1)->text(), QString());
            QTest::keyRelease(siatka, Qt::Key_F1);
            QCOMPARE(siatka->item(0, 1)->text(), QString("**********"));
            Klawisz(Qt::Key_Escape);
        });
        platforma::OczekujOkna([&](QDialog* okno) {
            Aktywuj(okno);
            QTRY_VERIFY(QApplication::focusWidget() != nullptr);
            testy::Wpisz("Jan");
            // Enter from the name moves to the password.
            Klawisz(Qt::Key_Return);
            testy::Wpisz("tajne");
            Klawisz(Qt::Key_F5);
            // Enter in the password field saves without F2, and the stored values are read
            // straight after it.
            Klawisz(Qt::Key_Return); // Enter in the password saves
            const std::string haslo = t.Pole("Haslo");
            QVERIFY(HasloZgodne("tajne", haslo));
            QCOMPARE(OdkodujZBazy(t.Pole("Inne")), std::string("0000002"));
            QCOMPARE(OdkodujZBazy(t.Pole("Inne1")), std::string("000000000000000000000"));
            Klawisz(Qt::Key_Escape);
        });
        platforma::OczekujOkna([&](QDialog* okno) {
            auto* e = qobject_cast<TKasjerForm*>(okno);
            QTRY_COMPARE(e->EditKasjer->text(), QString("Jan"));
            Aktywuj(e);
            // F8 ticks the remove-password box and turns the password field off.
            Klawisz(Qt::Key_F8); // remove the password
            QVERIFY(!e->EditHaslo->isEnabled());
            Klawisz(Qt::Key_F2);
            // After F2, Haslo holds the encoded empty value and the remove box turns off, as no
            // stored password is left.
            QCOMPARE(t.Pole("Haslo"), ZakodujDoBazy(kPustaWartosc));
            QVERIFY(!e->CheckBoxUsunHaslo->isEnabled());
            Klawisz(Qt::Key_Escape);
        });
        platforma::PokazModalnie(&rejestr);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
    }
};

KREDANA_TEST_QT(TestKasjerzyOkna);
#include "TestKasjerzyOkna.moc"
