/*
 * Tests the main window's own keys and the save and check helpers behind them. Keys reach the
 * window through QTest, and the wheel through Kolko. The comment and cashier-change rules are also
 * called directly through SprawdzZapiszKomentarz and SprawdzWylogujZaloguj, with Umowy and Stale
 * read back afterwards. init passes a callback that stores the program's exit code in
 * kodZakonczenia, reset to -1 for each test, so CTRL+W's ending can be seen. Answers to the
 * messages and dialogs are queued with skrypt before the action that shows them.
 */
#include "contracts/KomentarzUmowy.h"
#include "contracts/ui/SiatkaZdarzen.h"
#include "core/Baza.h"
#include "core/KopiaBazy.h"
#include "core/ui/MyIntEdit.h"
#include "mainwindow/OknoGlowneDane.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// Builds a vertical wheel event at the widget's centre with an angle delta of kat, where 120 is
// one notch in Qt's units. sendEvent delivers it to that widget at once.
void Kolko(QWidget* nad, int kat) {
    const QPointF punkt(nad->width() / 2.0, nad->height() / 2.0);
    QWheelEvent z(punkt, nad->mapToGlobal(punkt), QPoint(), QPoint(0, kat), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(nad, &z);
}

} // namespace

// The main window's own keys on a small branch: the year keys, the wheel, the
// cashier change, the comment and the questions on leaving.
class TestKlawiszeOknaGlownego : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{20, 80, 2, 2}, 11), stanowisko.Blad());
    }
    void init() {
        // -1 means that no exit has been requested.
        kodZakonczenia = -1;
        okno = stanowisko.Otworz(baza, [this](int kod) { kodZakonczenia = kod; });
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        okno = nullptr;
        stanowisko.Zamknij(baza);
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // F8 and F9 step a valid year and stop at 1000 and 9999; an empty or
    // invalid year is left alone; the caret keeps its place.
    void rokKlawiszamiF8F9() {
        struct Przypadek {
            const char* rok;
            Qt::Key klawisz;
            const char* wynik;
        };
        // Checked in order on the year edit. For example, 9998 with F9 gives 9999, and 9999 with
        // F9 stays 9999. "12" and "999" are below 1000 and stay unchanged.
        const Przypadek przypadki[] = {
            {"2025", Qt::Key_F9, "2026"}, {"2025", Qt::Key_F8, "2024"}, {"9999", Qt::Key_F9, "9999"},
            {"1000", Qt::Key_F8, "1000"}, {"9998", Qt::Key_F9, "9999"}, {"", Qt::Key_F8, ""},
            {"12", Qt::Key_F9, "12"},     {"999", Qt::Key_F8, "999"},
        };
        for (const auto& p : przypadki) {
            okno->EditRok()->setText(p.rok);
            // The key goes to the window, not to the edit, so it works without the edit having
            // focus.
            QTest::keyClick(okno, p.klawisz);
            QCOMPARE(okno->EditRok()->text(), QString(p.wynik));
        }
        okno->EditRok()->setFocus();
        okno->EditRok()->setText("2025");
        okno->EditRok()->setCursorPosition(2);
        QTest::keyClick(okno, Qt::Key_F8);
        QCOMPARE(okno->EditRok()->text(), QString("2024"));
        // The text changes to 2024, but the caret stays between the second and third digits.
        QCOMPARE(okno->EditRok()->cursorPosition(), 2);
    }

    // The wheel steps the focused browse edit wherever the pointer is; with
    // neither edit focused it changes neither.
    void kolkoKrokujeEdytemWszedzie() {
        QTest::keyClick(okno, Qt::Key_F1);
        // Shows contract 5 through the number edit, which is the edit the wheel then steps.
        QTest::keyClicks(okno->EditNumer(), "5");
        QVERIFY(okno->BiezacaUmowa.ID_Umowy > 0);
        QWidget* siatka = okno->Panel()->SiatkaZdarzen()->viewport();
        // One notch down over the event grid steps the number from 5 to 4, and the shown contract
        // follows.
        Kolko(siatka, -120);
        QCOMPARE(okno->EditNumer()->text(), QString("4"));
        QCOMPARE(okno->BiezacaUmowa.Numer, 4);
        // Two notches up, over the memo and over the year edit, take 4 to 6, so the pointer's
        // place does not matter.
        Kolko(okno->Panel()->MemoOpis(), 120);
        Kolko(okno->EditRok(), 120);
        QCOMPARE(okno->EditNumer()->text(), QString("6"));

        okno->EditRok()->setFocus();
        Kolko(siatka, 120);
        // With the year edit focused, a notch up makes 2026. The notch down after it returns to
        // 2025, as checked below.
        QCOMPARE(okno->EditRok()->text(), QString("2026"));
        Kolko(siatka, -120);

        okno->Panel()->SiatkaZdarzen()->setFocus();
        QVERIFY(okno->Panel()->SiatkaZdarzen()->hasFocus());
        // With the grid focused, neither the number nor the year changes.
        Kolko(siatka, -120);
        QCOMPARE(okno->EditNumer()->text(), QString("6"));
        QCOMPARE(okno->EditRok()->text(), QString("2025"));
    }

    // The stored description is shown whole; the comment edit has no menu.
    void opisCalyIKomentarzBezMenu() {
        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), "2");
        const std::int32_t id = okno->BiezacaUmowa.ID_Umowy;
        QVERIFY(id > 0);
        auto& q = baza.Zapytanie;
        q.Wyczysc();
        q.Dodaj("UPDATE Umowy SET Opis=:par_Opis WHERE ID_Umowy=:par_ID_Umowy");
        // Stored with \r\n line ends and a blank line. The memo must show the same text with \n
        // line ends and the blank line kept.
        q.Ustaw("par_Opis", std::string("Pierścionek złoty próby 585 z oczkiem\r\nłańcuszek\r\n\r\n"
                                        "kolczyki 2 szt.\r\nzapięcie do naprawy"));
        q.Ustaw("par_ID_Umowy", static_cast<std::int64_t>(id));
        q.Wykonaj();
        q.Wyczysc();
        // Leaving and showing the contract again reloads it, so the memo shows the updated
        // description.
        QTest::keyClick(okno, Qt::Key_Escape);
        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), "2");
        QCOMPARE(okno->Panel()->MemoOpis()->toPlainText(),
                 QString::fromUtf8("Pierścionek złoty próby 585 z oczkiem\nłańcuszek\n\nkolczyki 2 szt.\n"
                                   "zapięcie do naprawy"));
        testy::ZapiszZrzut(okno, "okno-glowne-opis");
        QCOMPARE(okno->Panel()->EditKomentarzOpis()->contextMenuPolicy(), Qt::NoContextMenu);
    }

    // The comment save: blanks, clearing, a trailing blank, nothing changed,
    // no contract.
    void zapisKomentarzaPrzypadkiBrzegowe() {
        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), "3");
        const std::int32_t id = okno->BiezacaUmowa.ID_Umowy;
        QVERIFY(id > 0);
        // Leaves the contract, so the direct calls below act only on the database row.
        QTest::keyClick(okno, Qt::Key_Escape);

        struct Przypadek {
            bool komentarz;
            const char* tekst;
            int wynik;
            int zapisanyKomentarz;
            const char* zapisanyTekst; // nullptr: NULL
        };
        const Przypadek przypadki[] = {
            {true, "   ", 1, 1, nullptr}, // blanks only: the flag, no text
            {true, "", 0, 1, nullptr},    // the same state: nothing written
            {true, " Abc ", 1, 1, "Abc"}, // trimmed
            {true, "Abc ", 1, 1, "Abc"},  // a trailing blank is written again
            {true, "Abc", 0, 1, "Abc"},   // unchanged
            {false, "", 1, 0, nullptr},   // cleared
            {false, "", 0, 0, nullptr},   // cleared again: nothing
            {true, "Zadzwonić", 1, 1, "Zadzwonić"},
        };
        for (const auto& p : przypadki) {
            std::string komunikat;
            // The cases run in order, each starting from the state the previous one left. The
            // result is 1 when a write happens and 0 when nothing changes.
            QCOMPARE(SprawdzZapiszKomentarz(baza, id, p.komentarz, p.tekst, komunikat), p.wynik);
            auto& q = baza.Zapytanie;
            q.Wyczysc();
            q.Dodaj(
                "SELECT Komentarz, KomentarzOpis, KomentarzOpis00 FROM Umowy WHERE ID_Umowy=:par_ID_Umowy");
            q.Ustaw("par_ID_Umowy", static_cast<std::int64_t>(id));
            q.Otworz();
            QCOMPARE(q.Pole("Komentarz").JakoInt(), p.zapisanyKomentarz);
            // The text and its 00 column are NULL together or both set.
            QCOMPARE(q.Pole("KomentarzOpis").CzyNull(), p.zapisanyTekst == nullptr);
            QCOMPARE(q.Pole("KomentarzOpis00").CzyNull(), p.zapisanyTekst == nullptr);
            if (p.zapisanyTekst != nullptr) {
                QCOMPARE(QString::fromStdString(q.Pole("KomentarzOpis").JakoTekst()),
                         QString::fromUtf8(p.zapisanyTekst));
            }
            q.Wyczysc();
        }
        std::string komunikat;
        // Id 0 and an id with no row both return 0.
        QCOMPARE(SprawdzZapiszKomentarz(baza, 0, true, "x", komunikat), 0);
        QCOMPARE(SprawdzZapiszKomentarz(baza, 99999999, true, "x", komunikat), 0);

        // As the cashier does it: the box cleared, then another contract shown.
        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), "3");
        QVERIFY(okno->Panel()->CheckBoxKomentarz()->isChecked());
        // The click clears the box and disables the edit. Leaving with Escape saves that state, so
        // the same cleared state then writes nothing.
        okno->Panel()->CheckBoxKomentarz()->click();
        QVERIFY(!okno->Panel()->EditKomentarzOpis()->isEnabled());
        QTest::keyClick(okno, Qt::Key_Escape);
        QCOMPARE(SprawdzZapiszKomentarz(baza, id, false, "", komunikat), 0);
    }

    // Whether the cashier change is offered: cashier login on and a cashier.
    void przelacznikWylogowania() {
        struct Przypadek {
            int logowanie;
            bool bezKasjerow;
            int wynik;
            bool wlaczone;
        };
        const Przypadek przypadki[] = {
            {0, false, 0, false},
            {1, false, 0, true},
            {1, true, 0, false},
            {2, false, -1, false},
        };
        for (const auto& p : przypadki) {
            // Opens a transaction so that the changes to Stale and Kasjerzy are undone by the
            // rollback below.
            baza.Polaczenie.Wykonaj("BEGIN IMMEDIATE");
            baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=" + std::to_string(p.logowanie));
            if (p.bezKasjerow) {
                baza.Polaczenie.Wykonaj("DELETE FROM Kasjerzy");
            }
            // Starts as the opposite of the expected value, so a match proves the call set it.
            bool wlaczone = !p.wlaczone;
            std::string komunikat;
            const int wynik = SprawdzWylogujZaloguj(baza, wlaczone, komunikat);
            // A failed read has rolled the open transaction back itself.
            if (wynik == 0) {
                baza.Polaczenie.Wykonaj("ROLLBACK");
            }
            QCOMPARE(wynik, p.wynik);
            if (wynik == 0) {
                QCOMPARE(wlaczone, p.wlaczone);
            } else {
                QVERIFY(QString::fromStdString(komunikat).startsWith("Nie można odczytać danych z bazy."));
            }
        }
    }

    // CTRL+W: off while cashier login is off; with it on, a logged-in cashier
    // is asked first (No stays, Enter is Yes) and the program restarts.
    void zmianaKasjeraCtrlW() {
        int uruchomienia = 0;
        // Replaces the restart with a counter that reports success.
        okno->UruchomPonownie = [&uruchomienia] { return ++uruchomienia > 0; };
        auto* przycisk = okno->findChild<QPushButton*>("SpeedButtonWylogujKasjera");
        QVERIFY(przycisk != nullptr);
        // With cashier login off, the button is disabled and CTRL+W does nothing.
        QVERIFY(!przycisk->isEnabled());
        QTest::keyClick(okno, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(uruchomienia, 0);

        baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=1");
        // The window is reopened so it reads the new setting. The restart counter must be set
        // again on the new window.
        stanowisko.Oddzial().ZamknijOkno(baza);
        okno = stanowisko.Oddzial().OtworzOkno(baza);
        QVERIFY(okno != nullptr);
        okno->UruchomPonownie = [&uruchomienia] { return ++uruchomienia > 0; };
        przycisk = okno->findChild<QPushButton*>("SpeedButtonWylogujKasjera");
        QVERIFY(przycisk->isEnabled());

        okno->Kontekst().UstawieniaLokalne.ZalogowanyKasjer = 1;
        // Answering No leaves the program running: there is no restart, and the exit code stays
        // -1.
        skrypt::DodajOdpowiedz("Czy wylogować kasjera ?", platforma::Odpowiedz::Nie);
        QTest::keyClick(okno, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(uruchomienia, 0);
        QCOMPARE(kodZakonczenia, -1);
        // Enter on the same question counts as Yes, so the program restarts once and the exit code
        // becomes 0.
        skrypt::DodajEnter("Czy wylogować kasjera ?");
        QTest::keyClick(okno, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(uruchomienia, 1);
        QCOMPARE(kodZakonczenia, 0);
        QCOMPARE(skrypt::IloscPozostalych(), 0);

        // Without a logged-in cashier it restarts at once, without the question.
        platforma::ZresetujZakonczenie();
        kodZakonczenia = -1;
        okno->Kontekst().UstawieniaLokalne.ZalogowanyKasjer = 0;
        QTest::keyClick(okno, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(uruchomienia, 2);
        QCOMPARE(kodZakonczenia, 0);
        platforma::ZresetujZakonczenie();
        baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=0");
    }

    // Leaving: Enter on the backup question is Yes, and the copy is made.
    void wyjscieEnterToKopia() {
        // The backup is expected in the branch folder's Backup directory.
        const auto kopia = stanowisko.Oddzial().Folder() / "Backup" / "Wyjscie_Kredana.dpl";
        // Queued in the order the steps come up: Enter on the backup question, the file name for
        // the save dialog, then the completion message.
        skrypt::DodajEnter(kPytanieOKopie);
        skrypt::DodajPlik(QString::fromStdString(kopia.string()));
        skrypt::DodajOdpowiedz(kKomunikatKopiaWykonana);
        okno->close();
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QVERIFY(!okno->isVisible());
        QVERIFY(std::filesystem::exists(kopia));
        // The save dialog keeps only the file name, not the folder.
        QCOMPARE(okno->SaveDialogKopiaBazyDanych.NazwaPliku, QString("Wyjscie_Kredana.dpl"));
    }

private:
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
    int kodZakonczenia = -1;
};

KREDANA_TEST_QT(TestKlawiszeOknaGlownego);
#include "TestKlawiszeOknaGlownego.moc"
