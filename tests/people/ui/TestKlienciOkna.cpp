/*
 * Drives the client register TKlienciForm and the client search TKlientZnajdzForm by keys, then
 * checks the windows' fields, the program data in TKontekstProgramu and the Klienci table. Each
 * test makes its own database and context, and the windows within one test share that context. A
 * client saved in one window is therefore seen by the next, and WybranyKlient carries a choice
 * from the search into a new register. Window callbacks are queued with platforma::OczekujOkna
 * before PokazModalnie runs the window, and message boxes are answered from a script.
 * TNawigacjaTestowa replaces the main window's actions so the tests can record or answer those
 * calls.
 */
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/Ladowanie.h"
#include "core/TworzenieBazy.h"
#include "core/Uprawnienia.h"
#include "people/Klienci.h"
#include "people/ui/uKlienci.h"
#include "people/ui/uKlientZnajdz.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/KlienciTestowi.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kredana;
namespace skrypt = platforma::skrypt;

// The register and the search as a cashier uses them, by keys only.
class TestKlienciOkna : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    // A do-nothing end handler keeps any path that ends the program from ending the test run.
    // cleanup then checks that nothing asked for it.
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        platforma::UstawObslugeZakonczenia([](int) {});
    }
    void cleanup() {
        odpowiedzi.Zakoncz();
        QVERIFY(!platforma::CzyProgramKonczy());
    }

    void dodajZnajdzZmien() {
        testy::TNowaBaza nowa;
        QVERIFY2(nowa.Utworz(), nowa.komunikat.c_str());
        TBaza& baza = nowa.baza;
        TKontekstProgramu kontekst(baza);
        TDaneProgramu& dane = kontekst.Dane;
        // The default city and the city list are set so a new client starts with Kraków.
        dane.DomyslneMiasto = "Kraków";
        dane.ListaMiast = {"Kraków"};

        // 1. An empty register opens on a new client with the city preset.
        TKlienciForm rejestr(kontekst);
        platforma::OczekujOkna([&](QDialog* okno) {
            QVERIFY(QTest::qWaitForWindowActive(okno));
            QTRY_VERIFY(rejestr.TrybNowegoKlienta);
            QTRY_VERIFY(rejestr.ComboBoxKlientNazwisko->hasFocus());
            QCOMPARE(rejestr.ComboBoxKlientMiasto->text(), QString("Kraków"));
            QCOMPARE(rejestr.SpeedButtonZapisz->text(), QString("[F2] Zapisz"));
            // The surname is typed in lowercase, and the saved row shows it with a capital.
            testy::Wpisz(okno->focusWidget(), "żółkiewski");
            QTest::keyClick(okno->focusWidget(), Qt::Key_Return);
            testy::Wpisz(okno->focusWidget(), "stanisław");
            // Down moves the focus field by field, and three presses from the first name reach the
            // ID number.
            QTest::keyClick(okno->focusWidget(), Qt::Key_Down);
            QTest::keyClick(okno->focusWidget(), Qt::Key_Down);
            QTest::keyClick(okno->focusWidget(), Qt::Key_Down);
            QCOMPARE(okno->focusWidget(), rejestr.EditKlientNrDowodu);
            QTest::keyClicks(okno->focusWidget(), "abc 123456");
            // The ID number is turned to capitals as it is typed; the blank stays.
            QCOMPARE(rejestr.EditKlientNrDowodu->text(), QString("ABC 123456"));
            QTest::keyClick(okno->focusWidget(), Qt::Key_Return);
            QTest::keyClicks(okno->focusWidget(), "8a0010112345"); // the letter is refused
            QCOMPARE(rejestr.EditKlientPESEL->text(), QString("80010112345"));
            testy::ZapiszZrzut(okno, "rejestr-nowy-klient");
            // F2 saves: the program data holds one client, new-client mode ends and the grid takes
            // the focus.
            QTest::keyClick(okno, Qt::Key_F2);
            QCOMPARE(dane.ListaKlientow.size(), std::size_t(1));
            QVERIFY(!rejestr.TrybNowegoKlienta);
            QTRY_VERIFY(rejestr.DrawGridKlienci->hasFocus());
            QCOMPARE(rejestr.StatusBarKlienci->text(), QString("Klienci: 1"));
            testy::ZapiszZrzut(okno, "rejestr-po-zapisie");
            // F9 closes the register and asks for the search: SzukanieKlienta is set and the saved
            // client stays selected.
            QTest::keyClick(okno, Qt::Key_F9);
        });
        platforma::PokazModalnie(&rejestr);
        QVERIFY(rejestr.SzukanieKlienta);
        const std::int32_t id = dane.ListaKlientow[0].ID_Klienta;
        QCOMPARE(rejestr.WybranyKlient, id);
        // PESEL2 is stored as the number of the PESEL typed.
        QCOMPARE(
            QString::fromStdString(testy::Tekst(baza.Polaczenie, "SELECT Nazwisko || '|' || Imie || '|' || "
                                                                 "Miasto || '|' || PESEL2 FROM Klienci")),
            QString("Żółkiewski|Stanisław|Kraków|80010112345"));

        // 2. The search finds him by the start of the surname, typed in capitals.
        TKlientZnajdzForm szukanie(kontekst);
        platforma::OczekujOkna([&](QDialog* okno) {
            QVERIFY(QTest::qWaitForWindowActive(okno));
            QTRY_VERIFY(szukanie.EditNazwisko->hasFocus());
            testy::Wpisz(szukanie.EditNazwisko, "ŻÓŁ");
            // Ctrl+Enter runs the search from the field.
            QTest::keyClick(szukanie.EditNazwisko, Qt::Key_Return, Qt::ControlModifier);
            QCOMPARE(szukanie.ZnalezieniKlienci.size(), std::size_t(1));
            QCOMPARE(szukanie.StatusBar->text(), QString("Znalezionych klientów: 1"));
            QVERIFY(szukanie.DrawGridKlienci->hasFocus());
            QCOMPARE(szukanie.SpeedButtonNowaUmowa->text(), QString("[ENTER] NOWA UMOWA"));
            testy::ZapiszZrzut(okno, "szukanie-wynik");
            // Nothing found: the message, both buttons off.
            QTest::keyClick(okno, Qt::Key_F5);
            QTest::keyClicks(szukanie.EditNazwisko, "X");
            skrypt::DodajOdpowiedz("Nie znaleziono klientów");
            QTest::keyClick(szukanie.EditNazwisko, Qt::Key_Return, Qt::ControlModifier);
            QVERIFY(!szukanie.SpeedButtonNowaUmowa->isEnabled());
            QTest::keyClick(okno, Qt::Key_F5);
            QTest::keyClicks(szukanie.EditPESEL, "8001");
            // Searching by the start of the PESEL finds him again.
            QTest::keyClick(szukanie.EditPESEL, Qt::Key_Return, Qt::ControlModifier);
            QCOMPARE(szukanie.ZnalezieniKlienci.size(), std::size_t(1));
            // Escape keeps the found client as WybranyKlient but leaves WyborZakonczony false.
            QTest::keyClick(okno, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&szukanie);
        QCOMPARE(szukanie.WybranyKlient, id);
        QVERIFY(!szukanie.WyborZakonczony);

        // 3. The register reopens on him; the right arrow starts a change.
        TKlienciForm zmiana(kontekst);
        // Set before showing, so the register opens with him selected and the grid focused.
        zmiana.WybranyKlient = szukanie.WybranyKlient;
        platforma::OczekujOkna([&](QDialog* okno) {
            QVERIFY(QTest::qWaitForWindowActive(okno));
            QTRY_VERIFY(zmiana.DrawGridKlienci->hasFocus());
            QCOMPARE(zmiana.ComboBoxKlientNazwisko->text(), QString("Żółkiewski"));
            // The right arrow on the grid starts editing him and moves the focus to the surname.
            QTest::keyClick(zmiana.DrawGridKlienci, Qt::Key_Right);
            QVERIFY(zmiana.TrybEdycjiKlienta);
            QTRY_VERIFY(zmiana.ComboBoxKlientNazwisko->hasFocus());
            QTest::keyClick(okno->focusWidget(), Qt::Key_Down);
            // The first name is emptied directly so the typed "jan" replaces "Stanisław".
            zmiana.ComboBoxKlientImie->clear();
            QTest::keyClicks(okno->focusWidget(), "jan");
            QTest::keyClick(okno->focusWidget(), Qt::Key_Down);
            // The street is saved as typed, while the first name is saved with a capital.
            QTest::keyClicks(okno->focusWidget(), "ul. polna 2");
            testy::ZapiszZrzut(okno, "rejestr-zmiana");
            QTest::keyClick(okno, Qt::Key_F2);
            QVERIFY(!zmiana.TrybEdycjiKlienta);
            QTest::keyClick(okno, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&zmiana);
        // The register closed by Escape, not F9, so no search is asked for.
        QVERIFY(!zmiana.SzukanieKlienta);
        QCOMPARE(QString::fromStdString(testy::Tekst(
                     baza.Polaczenie, "SELECT Imie || '|' || Ulica || '|' || ImieANSI FROM Klienci")),
                 QString("Jan|ul. polna 2|Jan"));
        // After the change the list of first names holds only "Jan".
        QCOMPARE(dane.ListaImion, std::vector<std::string>{"Jan"});
        // The change updated the existing row, and no client was added.
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Klienci"), std::int64_t(1));
    }

    void odmowyIZmianaKlienta() {
        testy::TNowaBaza nowa;
        QVERIFY2(nowa.Utworz(), nowa.komunikat.c_str());
        TBaza& baza = nowa.baza;
        TKontekstProgramu kontekst(baza);
        TDaneProgramu& dane = kontekst.Dane;
        TKlienciForm rejestr(kontekst);
        // Opened with TrybZmianyKlienta set, on an empty register.
        rejestr.TrybZmianyKlienta = true;
        platforma::OczekujOkna([&](QDialog* okno) {
            QVERIFY(QTest::qWaitForWindowActive(okno));
            QTRY_VERIFY(rejestr.ComboBoxKlientNazwisko->hasFocus());
            // A surname made of blanks is refused with the message, and the field is emptied.
            QTest::keyClicks(okno->focusWidget(), "   ");
            skrypt::DodajOdpowiedz("Nazwisko nie może być puste.");
            QTest::keyClick(okno, Qt::Key_F2);
            QCOMPARE(rejestr.ComboBoxKlientNazwisko->text(), QString());
            QTest::keyClicks(rejestr.ComboBoxKlientNazwisko, "Lis");
            rejestr.ComboBoxKlientImie->setText("Ewa");
            // Enter on the no-documents question answers No: nothing is saved.
            skrypt::DodajEnter("żadne z tych pól");
            QTest::keyClick(okno, Qt::Key_F2);
            // The register is still in new-client mode with nothing saved, and the focus has moved
            // to the ID number.
            QVERIFY(rejestr.TrybNowegoKlienta);
            QVERIFY(dane.ListaKlientow.empty());
            QCOMPARE(okno->focusWidget(), rejestr.EditKlientNrDowodu);
            // Tak to the same question saves the client without documents.
            skrypt::DodajOdpowiedz("żadne z tych pól", platforma::Odpowiedz::Tak);
            QTest::keyClick(okno, Qt::Key_F2);
            QCOMPARE(dane.ListaKlientow.size(), std::size_t(1));
            QTRY_VERIFY(rejestr.DrawGridKlienci->hasFocus());
            // The contracts button stays off because ZOknaGlownego is not set.
            QCOMPARE(rejestr.SpeedButtonPokazUmowyKlienta->isEnabled(), false);
            // Enter on the grid chooses the client and ends the choice.
            QTest::keyClick(rejestr.DrawGridKlienci, Qt::Key_Return);
        });
        platforma::PokazModalnie(&rejestr);
        QVERIFY(rejestr.WybranoKlienta);
        QVERIFY(rejestr.WyborZakonczony);
        QCOMPARE(rejestr.WybranyKlient, dane.ListaKlientow[0].ID_Klienta);
    }

    // Enter on the delete question deletes; the contracts button and the left
    // arrow do nothing unless the register has the main window's ways.
    void usuniecieEnteremIUmowyKlienta() {
        testy::TNowaBaza nowa;
        QVERIFY2(nowa.Utworz(), nowa.komunikat.c_str());
        TBaza& baza = nowa.baza;
        TKontekstProgramu kontekst(baza);
        TDaneProgramu& dane = kontekst.Dane;
        // Three clients; once Abacki is deleted, Zięba becomes the first.
        testy::DodajKlienta(baza, dane, "Abacki", "Jan", "ABC123456");
        testy::DodajKlienta(baza, dane, "Zięba", "Ola", "ABD123456");
        testy::DodajKlienta(baza, dane, "Żak", "Ewa", "ABE123456");

        TKlienciForm rejestr(kontekst);
        platforma::OczekujOkna([&](QDialog* okno) {
            QVERIFY(QTest::qWaitForWindowActive(okno));
            QTRY_VERIFY(rejestr.DrawGridKlienci->hasFocus());
            QVERIFY(!rejestr.SpeedButtonPokazUmowyKlienta->isEnabled());
            // Without ZOknaGlownego, the left arrow neither opens contracts nor starts an edit.
            QTest::keyClick(rejestr.DrawGridKlienci, Qt::Key_Left);
            QVERIFY(!rejestr.TrybEdycjiKlienta);
            QVERIFY(rejestr.DrawGridKlienci->hasFocus());
            skrypt::DodajEnter("Czy usunąć klienta: Abacki Jan ?");
            // Right after opening the grid captions are not on yet, so DELETE
            // is off: the cashier clicks the button.
            QTest::mouseClick(rejestr.SpeedButtonUsuniecieKlienta, Qt::LeftButton);
            QCOMPARE(dane.ListaKlientow.size(), std::size_t(2));
            QCOMPARE(rejestr.StatusBarKlienci->text(), QString("Klienci: 2"));
            QCOMPARE(rejestr.ComboBoxKlientNazwisko->text(), QString("Zięba"));
            testy::ZapiszZrzut(okno, "rejestr-po-usunieciu");
            QTest::keyClick(okno, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&rejestr);
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Klienci WHERE Nazwisko='Abacki'"),
                 std::int64_t(0));

        std::vector<std::int32_t> pokazane;
        testy::TNawigacjaTestowa nawigacja;
        // Swaps the main window's actions in kontekst for the test's own; only OtworzUmowyKlienta
        // is set below.
        const auto zastepstwo = nawigacja.Zastap(kontekst);
        // Records the client id when every contract is asked for with none selected, and -1
        // otherwise, so any other call fails the comparison.
        nawigacja.Dzialanie.OtworzUmowyKlienta = [&](QWidget*, std::int32_t id, TZakresUmowKlienta zakres,
                                                     std::int32_t umowa) {
            // Every contract of the client, none selected first.
            pokazane.push_back(zakres == TZakresUmowKlienta::Wszystkie && umowa == 0 ? id : -1);
            return 0;
        };
        TKlienciForm zUmowami(kontekst);
        // With the main window's ways, the contracts button is on and the left arrow opens the
        // client's contracts.
        zUmowami.ZOknaGlownego = true;
        platforma::OczekujOkna([&](QDialog* okno) {
            QVERIFY(QTest::qWaitForWindowActive(okno));
            QTRY_VERIFY(zUmowami.DrawGridKlienci->hasFocus());
            QVERIFY(zUmowami.SpeedButtonPokazUmowyKlienta->isEnabled());
            QTest::keyClick(zUmowami.DrawGridKlienci, Qt::Key_Left);
            QTest::keyClick(okno, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&zUmowami);
        // One call only, for Zięba, the client the grid starts on.
        QCOMPARE(pokazane, std::vector<std::int32_t>{dane.ListaKlientow[0].ID_Klienta});

        // The search: the same rule for its contracts button, and F5 puts the
        // rate column back to 90 pixels while the telephone column keeps its width.
        TKlientZnajdzForm szukanie(kontekst);
        platforma::OczekujOkna([&](QDialog* okno) {
            QVERIFY(QTest::qWaitForWindowActive(okno));
            QTRY_VERIFY(szukanie.EditNazwisko->hasFocus());
            // Ctrl+Enter with no criteria finds both remaining clients.
            QTest::keyClick(szukanie.EditNazwisko, Qt::Key_Return, Qt::ControlModifier);
            QCOMPARE(szukanie.ZnalezieniKlienci.size(), std::size_t(2));
            QVERIFY(szukanie.SpeedButtonNowaUmowa->isEnabled());
            QVERIFY(!szukanie.SpeedButtonPokazUmowyKlienta->isEnabled());
            QTest::keyClick(szukanie.DrawGridKlienci, Qt::Key_Left);
            // Before F5, columns 9 and 10 are both 70 pixels wide. After F5, column 10 is back at
            // 90 while column 9 keeps 70.
            QCOMPARE(szukanie.DrawGridKlienci->columnWidth(9), 70);
            QCOMPARE(szukanie.DrawGridKlienci->columnWidth(10), 70);
            QTest::keyClick(okno, Qt::Key_F5);
            // The last column fills the rest of the grid; it is left as it was.
            const int oczekiwane[] = {90, 90, 90, 90, 90, 85, 85, 90, 90, 70, 90, 90};
            // Checks columns 0 to 11 against the table above.
            for (int k = 0; k < 12; ++k) {
                QCOMPARE(szukanie.DrawGridKlienci->columnWidth(k), oczekiwane[k]);
            }
            testy::ZapiszZrzut(okno, "szukanie-po-wyczyszczeniu");
            QTest::keyClick(okno, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&szukanie);
    }

    // A cashier without the rate right finds the client's own rate locked;
    // CTRL+ALT+H unlocks it at once when no main password is set (any more),
    // and otherwise only through the main-password prompt.
    void odblokowanieOprocentowania() {
        // The database file goes to a temporary folder; UtworzBazeDanych builds it at
        // SciezkaBazy() and returns 0 on success.
        testy::TFolderTymczasowy folder;
        TBaza baza;
        std::string komunikat;
        QVERIFY(UtworzBazeDanych(baza.Polaczenie, komunikat, SciezkaBazy()) == 0);
        auto ustawHaslo = [&](std::string_view haslo) {
            TZapytanie z(baza.Polaczenie);
            z.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_SET4");
            z.Ustaw(":par_SET4", ZakodujDoBazy(haslo));
            z.Wykonaj();
        };
        // Cashier login is switched on, so the logged-in cashier's rights apply.
        baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=1");
        TZapytanie z(baza.Polaczenie);
        // Inserted by SQL: a cashier with an empty password, the KP role and both rights fields at
        // 0, so the cashier lacks the rate right.
        z.Dodaj("INSERT INTO Kasjerzy (Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2)");
        z.Dodaj("VALUES (:par_K, '99', :par_H, :par_I, :par_I1, :par_I2)");
        z.Ustaw(":par_K", ZakodujDoBazy("Jan"));
        z.Ustaw(":par_H", ZakodujDoBazy(kPustaWartosc));
        z.Ustaw(":par_I", ZakodujDoBazy(RoleNaTekst(kRolaKP)));
        z.Ustaw(":par_I1", ZakodujDoBazy(PrawaNaTekst(0)));
        z.Ustaw(":par_I2", ZakodujDoBazy(PrawaNaTekst(0)));
        z.Wykonaj();
        // The id of the row just inserted, used as the logged-in cashier in both passes.
        const int kasjer = static_cast<int>(baza.Polaczenie.OstatniId());

        // In the first pass the main password is removed after the window has opened. In the
        // second it stays, and CTRL+ALT+H goes through the prompt.
        for (const bool zHaslem : {false, true}) {
            // Set at the start of each pass because the first pass blanks it.
            ustawHaslo("Szef");
            TKontekstProgramu kontekst(baza);
            kontekst.UstawieniaLokalne.ZalogowanyKasjer = kasjer;
            TKlienciForm rejestr(kontekst);
            rejestr.ZOknaGlownego = true;
            int pytania = 0;
            testy::TNawigacjaTestowa nawigacja;
            const auto zastepstwo = nawigacja.Zastap(kontekst);
            // Stands in for the main-password prompt: it counts the calls and accepts.
            nawigacja.Dzialanie.ZapytajOHasloGlowne = [&](QWidget*) {
                ++pytania;
                return true;
            };
            platforma::OczekujOkna([&](QDialog* okno) {
                QVERIFY(QTest::qWaitForWindowActive(okno));
                QTRY_VERIFY(rejestr.ComboBoxKlientNazwisko->hasFocus());
                // The rate is locked on opening because the cashier lacks the rate right.
                QVERIFY(!rejestr.PanelOprocentowanieZa1Dzien->isEnabled());
                if (!zHaslem) {
                    // Blanked only now, after opening, so CTRL+ALT+H finds no main password and
                    // unlocks at once with the message.
                    ustawHaslo(kPustaWartosc);
                    skrypt::DodajOdpowiedz("Oprocentowanie za 1 dzień zostało odblokowane.");
                }
                QTest::keyClick(okno, Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
                QVERIFY(rejestr.PanelOprocentowanieZa1Dzien->isEnabled());
                testy::ZapiszZrzut(okno, zHaslem ? "rejestr-odblokowany-haslem" : "rejestr-odblokowany");
                QTest::keyClick(okno, Qt::Key_Escape); // leaves the new client
                QTest::keyClick(okno, Qt::Key_Escape);
            });
            platforma::PokazModalnie(&rejestr);
            // The prompt is asked for only in the pass that keeps the password.
            QCOMPARE(pytania, zHaslem ? 1 : 0);
            QCOMPARE(skrypt::IloscPozostalych(), 0);
        }
    }
};

KREDANA_TEST_QT(TestKlienciOkna);
#include "TestKlienciOkna.moc"
