/*
 * Drives the main window by keys on a prepared branch bench to check how contracts are browsed.
 * The bench is prepared once for the class, and each test gets a freshly opened window that it
 * closes again. A test picks a contract by typing its number into the number edit after F1. It
 * then checks the state the window exposes: the current contract, its event list, the panel
 * widgets and the number and year edits. Dialogs opened from the window are answered by handlers
 * queued with OczekujOkna before the key that opens them. Message boxes are answered by replies
 * queued with skrypt::DodajOdpowiedz, and the admin-mode tests write a main password straight into
 * the database.
 */
#include "bench/Generator.h"
#include "contracts/ui/SiatkaZdarzen.h"
#include "contracts/ui/uNowaUmowa.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Hasla.h"
#include "core/KontekstProgramu.h"
#include "core/ui/MyIntEdit.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/SiatkaUmowy.h"
#include "mainwindow/uHistoriaUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "mainwindow/uUmowa.h"
#include "people/ui/uHaslo.h"
#include "people/ui/uKlienci.h"
#include "platform/JedynaInstancja.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

// A cashier browsing a branch's contracts by number and year, by keys.
class TestPrzegladanieUmow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Runs once for the whole class. If the bench cannot be prepared, its Blad() text becomes
        // the failure message and no test runs against a missing database.
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 7), stanowisko.Blad());
    }
    void init() {
        // Each test gets a newly opened main window over the same bench database. A null result
        // means the window could not be opened.
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        // The pointer is cleared before closing, because the window it points to does not outlive
        // Zamknij. Zamknij's result still has to be true for the test to pass.
        okno = nullptr;
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // A fresh window shows the next free number for the year and no loaded contract (ID_Umowy 0).
    // The status line is empty, the events panel is disabled, and the first status-bar panel
    // counts at least one contract.
    void zaladowanieNastepnyNumerIPusteOkno() {
        int numer = 0;
        int rok = 0;
        QVERIFY(okno->EditNumer()->PobierzWartosc(numer));
        QVERIFY(okno->EditRok()->PobierzWartosc(rok));
        QCOMPARE(rok, 2025);
        QVERIFY(numer > 1);
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, 0);
        QVERIFY(okno->Panel()->LabelStatus()->text().isEmpty());
        QVERIFY(!okno->Panel()->PanelZdarzenia()->isEnabled());
        QVERIFY(okno->TekstPanelu(0).startsWith("Umowy: "));
        QVERIFY(okno->TekstPanelu(0) != "Umowy: 0");
    }

    void przegladanieKlawiszami() {
        // F1 empties the number; typing a number shows that contract of the year.
        QTest::keyClick(okno, Qt::Key_F1);
        QVERIFY(okno->EditNumer()->hasFocus());
        QVERIFY(okno->EditNumer()->text().isEmpty());
        QTest::keyClicks(okno->EditNumer(), "1");
        // Typing loads the contract at once, without Enter. The year stays 2025, as shown by the
        // freshly opened window.
        QCOMPARE(okno->BiezacaUmowa.Numer, 1);
        QCOMPARE(okno->BiezacaUmowa.Rok, 2025);
        QVERIFY(okno->BiezacaUmowa.ID_Umowy > 0);
        QVERIFY(!okno->ListaZdarzen.empty());
        QVERIFY(!okno->Panel()->LabelStatus()->text().isEmpty());
        // The status line, the contract's data, the comment and the events
        // stand in the group "  Szczegóły umowy  ", which the window shows
        // whole.
        const auto* szczegoly = okno->findChild<QGroupBox*>("GroupBoxSzczegolyUmowy");
        QVERIFY(szczegoly != nullptr);
        QCOMPARE(szczegoly->title(), QString::fromUtf8("  Szczegóły umowy  "));
        for (const QWidget* w :
             {static_cast<QWidget*>(okno->Panel()->LabelStatus()),
              static_cast<QWidget*>(okno->Panel()->GroupBoxDaneUmowy()), okno->Panel()->PanelZdarzenia(),
              static_cast<QWidget*>(okno->Panel()->EditKomentarzOpis())}) {
            QVERIFY2(szczegoly->isAncestorOf(w), qPrintable(w->objectName()));
        }
        // The group's frame is mapped into the central widget's coordinates so it can be tested
        // against the central widget's own rect.
        const QRect ramka(szczegoly->mapTo(okno->centralWidget(), QPoint(0, 0)), szczegoly->size());
        QVERIFY(okno->centralWidget()->rect().contains(ramka));
        const auto* operacje = okno->findChild<QGroupBox*>("GroupBoxOperacje");
        QVERIFY(operacje != nullptr);
        // The operations group must sit beside the details group, not over it.
        QVERIFY(!operacje->geometry().intersects(ramka));
        // The first contract-grid row carries the number/year text of the loaded contract in its
        // second column.
        QCOMPARE(okno->Panel()->SiatkaUmowy()->TekstyWiersza(0).second,
                 QString::fromStdString(okno->BiezacaUmowa.NumerRokTekst));
        // The events grid shows exactly the events the window holds in ListaZdarzen.
        QCOMPARE(okno->Panel()->SiatkaZdarzen()->model()->rowCount(),
                 static_cast<int>(okno->ListaZdarzen.size()));
        testy::ZapiszZrzut(okno, "przegladanie-umowa");

        // F8 goes a year back, F9 forward again.
        QTest::keyClick(okno, Qt::Key_F8);
        // F8 changes the year edit and reloads, so contract 1 of 2024 becomes current. F9 then
        // brings back contract 1 of 2025.
        QCOMPARE(okno->EditRok()->text(), QString("2024"));
        QCOMPARE(okno->BiezacaUmowa.Rok, 2024);
        QCOMPARE(okno->BiezacaUmowa.Numer, 1);
        QTest::keyClick(okno, Qt::Key_F9);
        QCOMPARE(okno->BiezacaUmowa.Rok, 2025);

        // Up in the number edit steps to the next contract.
        okno->EditNumer()->setFocus();
        // The key goes to the edit itself, which must have focus. Up from number 1 loads number 2.
        QTest::keyClick(okno->EditNumer(), Qt::Key_Up);
        QCOMPARE(okno->BiezacaUmowa.Numer, 2);

        // A number without a contract empties the view; ESC puts the next free number back.
        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), "99999");
        // 99999 has no contract, so the window is emptied (ID_Umowy 0) instead of keeping the
        // previous one.
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, 0);
        QTest::keyClick(okno, Qt::Key_Escape);
        int numer = 0;
        QVERIFY(okno->EditNumer()->PobierzWartosc(numer));
        // After ESC the edit holds the next free number. It is above 2 because contracts 1 and 2
        // exist, and well below the typed 99999.
        QVERIFY(numer > 2 && numer < 99999);
    }

    void komentarzZapisanyPrzyZmianieUmowy() {
        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), "3");
        const auto id = okno->BiezacaUmowa.ID_Umowy;
        QVERIFY(id > 0);
        auto* check = okno->Panel()->CheckBoxKomentarz();
        QVERIFY(check->isEnabled());
        // The tick is cleared first if the data already has it, so the click below always goes
        // from unticked to ticked. That click is what enables the comment edit.
        if (check->isChecked()) {
            check->click();
        }
        check->click();
        QVERIFY(okno->Panel()->EditKomentarzOpis()->isEnabled());
        // The text ends in a space. The database check below expects it without that space, so the
        // save trims it.
        okno->Panel()->EditKomentarzOpis()->setText(QString::fromUtf8("Klient dzwonił, odbierze w piątek "));
        // ESC leaves the contract (ID_Umowy goes to 0), and leaving is what writes the comment.
        // The database is read only after this.
        QTest::keyClick(okno, Qt::Key_Escape);
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, 0);

        auto& q = baza.Zapytanie;
        q.Wyczysc();
        q.Dodaj("SELECT Komentarz, KomentarzOpis FROM Umowy WHERE ID_Umowy=:par_ID_Umowy");
        // The id is widened to 64 bits for the bound parameter.
        q.Ustaw("par_ID_Umowy", static_cast<std::int64_t>(id));
        q.Otworz();
        QCOMPARE(q.Pole("Komentarz").JakoInt(), 1);
        QCOMPARE(QString::fromStdString(q.Pole("KomentarzOpis").JakoTekst()),
                 QString::fromUtf8("Klient dzwonił, odbierze w piątek"));
        // The shared query is cleared again so that later code on baza.Zapytanie does not inherit
        // this SELECT.
        q.Wyczysc();

        // Shown again, the comment is there; unchanged, nothing is written.
        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), "3");
        QVERIFY(okno->Panel()->CheckBoxKomentarz()->isChecked());
        QCOMPARE(okno->Panel()->EditKomentarzOpis()->text(),
                 QString::fromUtf8("Klient dzwonił, odbierze w piątek"));
        // A result of 0 means no change was found to write for a comment that was reloaded and
        // left as it was.
        QCOMPARE(okno->SprawdzZapiszKomentarz(), 0);
    }

    void kartaIHistoriaUmowy() {
        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), "1");
        const auto id = okno->BiezacaUmowa.ID_Umowy;
        const auto ilosc = static_cast<int>(okno->ListaZdarzen.size());

        TKontekstProgramu kontekst(baza);
        // The dialogs get their own context over the same database. Only the directives are copied
        // from the window's context.
        kontekst.Dyrektywy = okno->Kontekst().Dyrektywy;
        // A fixed clock one day after the contract was granted.
        kontekst.Zegar = ZegarStaly(okno->BiezacaUmowa.DataUdzielenia + 1);
        TUmowaForm karta(kontekst);
        karta.ID_Umowy = id;
        // The handler is queued before PokazModalnie, which blocks until the dialog closes.
        // QTRY_COMPARE polls until the card has loaded the contract in the background.
        platforma::OczekujOkna([&](QDialog* d) {
            QTRY_COMPARE(karta.Panel()->Umowa().ID_Umowy, id);
            QCOMPARE(karta.Panel()->SiatkaZdarzen()->BiezacyIndeks(), 0); // the first event
            testy::ZapiszZrzut(d, "karta-umowy");
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&karta);
        // Closing with ESC must not report the card as changed.
        QVERIFY(!karta.Zmieniono);

        THistoriaUmowyForm historia(kontekst);
        historia.ID_Umowy = id;
        platforma::OczekujOkna([&](QDialog* d) {
            QTRY_COMPARE(historia.Panel()->SiatkaZdarzen()->model()->rowCount(), ilosc);
            // The history opens on its last event, while the card above opens on its first. Both
            // show the same event count as the main window.
            QCOMPARE(historia.Panel()->SiatkaZdarzen()->BiezacyIndeks(), ilosc - 1); // the last event
            testy::ZapiszZrzut(d, "historia-umowy");
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&historia);
        // Every queued handler was used, so each dialog really opened.
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
    }

    void f3DrukujeUmowe() {
        testy::TSinkTestowy sink;
        // The printer check always reports a printer, so F3 reaches the print question on any
        // machine.
        okno->CzySaDrukarki = [] { return true; };
        // Without a contract shown, F3 only warns.
        skrypt::DodajOdpowiedz("Nie wybrano żadnej umowy.");
        QTest::keyClick(okno, Qt::Key_F3);
        QCOMPARE(sink->Wydruki.size(), std::size_t(0));

        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), "1");
        const QString nazwisko = QString::fromStdString(okno->BiezacaUmowa.Nazwisko);
        skrypt::DodajOdpowiedz("Czy wydrukować umowę ?", platforma::Odpowiedz::Tak);
        QTest::keyClick(okno, Qt::Key_F3);
        // Both queued replies were consumed: the warning, then the "Tak" to the print question.
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(sink->Wydruki.size(), std::size_t(1));
        QString tekst;
        // All lines of all pages of the one print are joined so the client's name and amount can
        // be searched anywhere in it.
        for (const auto& strona : sink->Wydruki[0].Strony) {
            for (const auto& linia : strona.Tekst) {
                tekst += QString::fromStdString(linia) + "\n";
            }
        }
        QVERIFY2(tekst.contains(nazwisko), qPrintable(tekst.left(400)));
        // The contract's amount text appears in the print without its " zł" suffix.
        QVERIFY(tekst.contains(QString::fromStdString(okno->BiezacaUmowa.KwotaTekst).remove(" zł")));
        testy::ZapiszStronyWydruku(*sink, "umowa-z-f3");
    }

    void f6PodobnaUmowaZapisanaNaNastepnyNumer() {
        // No contract shown: only the warning.
        skrypt::DodajOdpowiedz("Nie wybrano żadnej umowy.");
        // F6 with no contract gives only the queued warning. No handler is queued, so no dialog is
        // expected to open.
        QTest::keyClick(okno, Qt::Key_F6);

        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), "1");
        const auto wzor = okno->BiezacaUmowa;
        QVERIFY(wzor.ID_Klienta > 0);
        int wolnyNumer = 0;
        bool otwarte = false;
        // The new-contract dialog must be opened for the shown contract's client, with the shown
        // contract as its pattern. The number it offers is kept for the checks after it closes.
        platforma::OczekujOkna([&](QDialog* d) {
            auto* nowa = qobject_cast<TNowaUmowaForm*>(d);
            QVERIFY(nowa != nullptr);
            QCOMPARE(nowa->ID_Klienta, wzor.ID_Klienta);
            QCOMPARE(nowa->ID_PodobnejUmowy, wzor.ID_Umowy);
            QVERIFY(QTest::qWaitForWindowActive(d));
            otwarte = true;
            wolnyNumer = nowa->Numer();
            testy::ZapiszZrzut(d, "podobna-umowa");
            // The reply to the one-day-contract question is queued before F2, since saving asks
            // it.
            skrypt::DodajOdpowiedz("Umowa na 1 dzień", platforma::Odpowiedz::Tak);
            QTest::keyClick(d, Qt::Key_F2);
            // F2 may close the dialog by saving. ESC is sent only if it is still open, so a failed
            // save does not leave a modal dialog hanging.
            if (d->isVisible()) {
                QTest::keyClick(d, Qt::Key_Escape);
            }
        });
        QTest::keyClick(okno, Qt::Key_F6);
        QVERIFY(otwarte);
        // Any unexpected or unanswered message recorded by the script fails the test, with all of
        // them listed.
        QVERIFY2(skrypt::Bledy().isEmpty(), qPrintable(skrypt::Bledy().join('\n')));
        // Saved: the edits hold the next free number, one past the new contract.
        int numer = 0;
        QVERIFY(okno->EditNumer()->PobierzWartosc(numer));
        // For example, if the dialog offered 412, the edits now hold 413 once the new contract is
        // saved as 412.
        QCOMPARE(numer, wolnyNumer + 1);
        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), QString::number(wolnyNumer));
        // Loading the new number shows a contract with the pattern's client, amount and contract
        // type.
        QCOMPARE(okno->BiezacaUmowa.ID_Klienta, wzor.ID_Klienta);
        QCOMPARE(okno->BiezacaUmowa.Kwota, wzor.Kwota);
        QCOMPARE(okno->BiezacaUmowa.TypUmowy, wzor.TypUmowy);
    }

    void f7OtwieraRejestrKlientow() {
        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), "2");
        QVERIFY(okno->BiezacaUmowa.ID_Umowy > 0);
        bool otwarty = false;
        platforma::OczekujOkna([&](QDialog* d) {
            auto* rejestr = qobject_cast<TKlienciForm*>(d);
            QVERIFY(rejestr != nullptr);
            otwarty = true;
            testy::ZapiszZrzut(d, "rejestr-klientow-z-f7");
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            // Keys go to the window as the window system delivers them.
            QTest::keyClick(d, Qt::Key_Escape);
            if (d->isVisible()) {
                QTest::keyClick(d, Qt::Key_Escape); // the new-client entry first, then the window
            }
            QVERIFY(!d->isVisible());
        });
        QTest::keyClick(okno, Qt::Key_F7);
        QVERIFY(otwarty);
        // After the client register closes, the window is left on the next free number of 2025,
        // not on contract 2.
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, 0); // the next free number is in the edits
        QCOMPARE(okno->EditRok()->text(), QString("2025"));
    }

    void trybAdministratora() {
        // Without a main password the mode comes on without a question.
        QVERIFY(!okno->Kontekst().TrybAdministratora);
        // Ctrl+Alt+H toggles the mode. With no main password, two presses switch it on and off
        // without any dialog.
        QTest::keyClick(okno, Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(okno->Kontekst().TrybAdministratora);
        QTest::keyClick(okno, Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(!okno->Kontekst().TrybAdministratora);

        // With one, the prompt asks; a wrong password leaves the mode off.
        UstawHasloGlowne("tajne");
        platforma::OczekujOkna([&](QDialog* d) {
            auto* haslo = qobject_cast<THasloForm*>(d);
            QVERIFY(haslo != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(d));
            // The wrong-password message is queued before Return, because Return triggers it. ESC
            // then closes the prompt with the mode still off.
            skrypt::DodajOdpowiedz("Podane hasło jest nieprawidłowe.");
            QTest::keyClicks(haslo->EditHaslo, "zle");
            QTest::keyClick(haslo->EditHaslo, Qt::Key_Return);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QTest::keyClick(okno, Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(!okno->Kontekst().TrybAdministratora);
        platforma::OczekujOkna([&](QDialog* d) {
            auto* haslo = qobject_cast<THasloForm*>(d);
            QVERIFY(QTest::qWaitForWindowActive(d));
            // Both waits poll, because the login button and the focus may only become ready after
            // the prompt opens. The password delay was set to zero in UstawHasloGlowne.
            QTRY_VERIFY(haslo->SpeedButtonZaloguj->isEnabled());
            QTRY_VERIFY(haslo->EditHaslo->hasFocus());
            QTest::keyClicks(haslo->EditHaslo, "tajne");
            QTest::keyClick(haslo->EditHaslo, Qt::Key_Return);
        });
        QTest::keyClick(okno, Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
        // On failure, every message the script showed is printed.
        QVERIFY2(okno->Kontekst().TrybAdministratora, qPrintable(skrypt::Pokazane().join(" | ")));
        QTest::keyClick(okno, Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
        // The mode is switched off and the main password emptied, so no later test starts with
        // either.
        UstawHasloGlowne("");
    }

private:
    // Sets the smallest password limits and a zero delay before writing. It then stores the main
    // password in MAINSQLSETTINGS.SET4 as ZapisHasla's record of the text, not as the text itself.
    void UstawHasloGlowne(const char* haslo) {
        UstawNajmniejszeLimityHasel();
        UstawOpoznienieHasla([](int) { return 0; });
        auto& q = baza.Zapytanie;
        q.Wyczysc();
        q.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_SET4");
        q.Ustaw("par_SET4", ZapisHasla(haslo));
        q.Wykonaj();
        q.Wyczysc();
    }

    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
};

KREDANA_TEST_QT(TestPrzegladanieUmow);
#include "TestPrzegladanieUmow.moc"
