/*
 * Drives the main window's confirmation print on a workstation prepared once from a generated
 * database. Each test finds the newest event of a kind by SQL, loads its contract through the year
 * and number edits, selects the event's row in the grid and presses Ctrl+F3. The yes/no question
 * is answered from a script queued with skrypt::DodajOdpowiedz before the key press. Every print
 * lands in a testy::TSinkTestowy whose Wydruki the test counts and reads. init opens a fresh
 * window on the shared baza for each test, and cleanup closes it.
 */
#include "contracts/ui/SiatkaZdarzen.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/ui/MyIntEdit.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

// "[CTRL + F3]  Wydruk potwierdzenia" of the main window on a generated
// branch: the selected event's document, asked first, one copy.
class TestWydrukPotwierdzenia : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    // Shared with stanowisko, which opens and closes each window on it; Znajdz also queries
    // through it.
    TBaza baza;
    // Not owned here: set by init from stanowisko and cleared in cleanup before the window is
    // closed.
    TKredanaMainForm* okno = nullptr;

    // All zeros means no event was found; the tests check ID_Zdarzenia > 0 before using it.
    struct TZnalezione {
        std::int32_t ID_Zdarzenia = 0;
        int Numer = 0;
        int Rok = 0;
    };
    // The latest event of a kind in the branch, with its contract's number.
    TZnalezione Znajdz(TRodzajZdarzenia rodzaj) {
        // The query object belongs to baza and is reused, so it is cleared before the SQL is built
        // and again after reading, leaving no text or parameter behind.
        auto& q = baza.Zapytanie;
        q.Wyczysc();
        // Descending ID with LIMIT 1 picks the highest-numbered event of the kind, taken here as
        // the latest.
        q.Dodaj("SELECT ID_Zdarzenia, UmowyNumer, UmowyRok FROM ZdarzeniaUmowy")
            .Dodaj("WHERE RodzajZdarzenia=:par_RodzajZdarzenia ORDER BY ID_Zdarzenia DESC LIMIT 1");
        q.Ustaw(":par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(rodzaj));
        q.Otworz();
        TZnalezione z;
        // No row leaves z at its zeros.
        if (!q.Eof()) {
            z.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt());
            z.Numer = static_cast<int>(q.Pole("UmowyNumer").JakoInt());
            z.Rok = static_cast<int>(q.Pole("UmowyRok").JakoInt());
        }
        q.Wyczysc();
        return z;
    }
    // Shows the event's contract and puts the grid on the event.
    void Wybierz(const TZnalezione& z) {
        QTest::keyClick(okno, Qt::Key_F1);
        okno->EditRok()->setText(QString::number(z.Rok));
        // Unlike the year, the number is typed key by key; the QCOMPARE after it checks that the
        // window loaded the contract with that number.
        QTest::keyClicks(okno->EditNumer(), QString::number(z.Numer));
        QCOMPARE(okno->BiezacaUmowa.Numer, z.Numer);
        auto* siatka = okno->Panel()->SiatkaZdarzen();
        // The grid row is taken to be the index in ListaZdarzen; the check below confirms the
        // panel really selected the event.
        for (std::size_t i = 0; i < okno->ListaZdarzen.size(); ++i) {
            if (okno->ListaZdarzen[i].ID_Zdarzenia == z.ID_Zdarzenia) {
                siatka->WybierzWiersz(static_cast<int>(i));
            }
        }
        QCOMPARE(okno->Panel()->WybraneZdarzenie(), z.ID_Zdarzenia);
    }
    // Joins every line of every page with a newline, so one contains() searches the whole
    // printout.
    static QString Tekst(const platforma::TWydrukZapisany& w) {
        QString tekst;
        for (const auto& strona : w.Strony) {
            for (const auto& linia : strona.Tekst) {
                tekst += QString::fromStdString(linia) + "\n";
            }
        }
        return tekst;
    }

private slots:
    void initTestCase() {
        // On failure QVERIFY2 shows the workstation's own error text.
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{20, 120, 2, 2}, 7), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        okno = nullptr;
        stanowisko.Zamknij(baza);
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    void ctrlF3DrukujePotwierdzenieWybranegoZdarzenia() {
        testy::TSinkTestowy sink;
        // No contract shown: the button is disabled and the key does nothing.
        QVERIFY(okno->Panel()->PrzyciskWydrukPotwierdzenia()->isVisible());
        QVERIFY(!okno->Panel()->PrzyciskWydrukPotwierdzenia()->isEnabled());
        QTest::keyClick(okno, Qt::Key_F3, Qt::ControlModifier);
        // Still zero: the shortcut is ignored while no contract is shown.
        QCOMPARE(sink->Wydruki.size(), std::size_t(0));

        const TZnalezione z = Znajdz(TRodzajZdarzenia::Przedluzenie);
        QVERIFY(z.ID_Zdarzenia > 0);
        Wybierz(z);
        QVERIFY(okno->Panel()->PrzyciskWydrukPotwierdzenia()->isEnabled());
        testy::ZapiszZrzut(okno, "wydruk-potwierdzenia");

        // No prints nothing.
        const bool odkup = okno->BiezacaUmowa.TypUmowy == TTypUmowy::KupnoOdkup;
        const char* pytanie =
            odkup ? "Czy wydrukować aneks do umowy ?" : "Czy wydrukować potwierdzenie przedłużenia ?";
        skrypt::DodajOdpowiedz(pytanie, platforma::Odpowiedz::Nie);
        QTest::keyClick(okno, Qt::Key_F3, Qt::ControlModifier);
        // Nothing left in the script proves the question was asked and answered.
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(sink->Wydruki.size(), std::size_t(0));

        // Yes prints one copy, even where the workstation prints two after a save.
        okno->Kontekst().UstawieniaLokalne.RodzajDrukarki = 0;
        okno->Kontekst().UstawieniaLokalne.Papier = 0;
        skrypt::DodajOdpowiedz(pytanie, platforma::Odpowiedz::Tak);
        QTest::keyClick(okno, Qt::Key_F3, Qt::ControlModifier);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(sink->Wydruki.size(), std::size_t(1));
        // The title's ending follows the same contract type as the question.
        QVERIFY(QString::fromStdString(sink->Wydruki[0].Tytul).endsWith(odkup ? "Aneks" : "Przedluzenie"));
        QCOMPARE(sink->Wydruki[0].Strony.size(), std::size_t(1));
        const QString tekst = Tekst(sink->Wydruki[0]);
        // QVERIFY2 prints the whole text when the contract's number is missing from it.
        QVERIFY2(tekst.contains(QString::fromStdString(okno->BiezacaUmowa.NumerRokTekst)), qPrintable(tekst));
        QVERIFY(tekst.contains(QString::fromStdString(okno->BiezacaUmowa.Nazwisko)));
        testy::ZapiszStronyWydruku(*sink, "potwierdzenie-ctrl-f3");

        // The button does the same.
        skrypt::DodajOdpowiedz(pytanie, platforma::Odpowiedz::Tak);
        okno->Panel()->PrzyciskWydrukPotwierdzenia()->click();
        // Two in all: the Ctrl+F3 print and the button's.
        QCOMPARE(sink->Wydruki.size(), std::size_t(2));
    }

    // A forfeit's confirmation is reprinted after its question, once.
    void konfiskataPotwierdzenie() {
        // A fresh sink, so Wydruki starts empty for this test.
        testy::TSinkTestowy sink;
        const TZnalezione z = Znajdz(TRodzajZdarzenia::Konfiskata);
        QVERIFY(z.ID_Zdarzenia > 0);
        Wybierz(z);
        okno->Kontekst().UstawieniaLokalne.RodzajDrukarki = 0;
        okno->Kontekst().UstawieniaLokalne.Papier = 0;
        skrypt::DodajOdpowiedz("Czy wydrukować potwierdzenie konfiskaty ?", platforma::Odpowiedz::Tak);
        QTest::keyClick(okno, Qt::Key_F3, Qt::ControlModifier);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(sink->Wydruki.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(sink->Wydruki[0].Tytul).endsWith("Potwierdzenie Konfiskaty"));
        QVERIFY(Tekst(sink->Wydruki[0]).contains("POTWIERDZENIE KONFISKATY UMOWA NR"));
        // Answering Yes does not start the program's shutdown.
        QVERIFY(!platforma::CzyProgramKonczy());
    }
};

KREDANA_TEST_QT(TestWydrukPotwierdzenia);
#include "TestWydrukPotwierdzenia.moc"
