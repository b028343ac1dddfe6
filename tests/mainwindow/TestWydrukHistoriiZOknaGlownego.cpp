/*
 * Drives the history print of a contract from the main window, the contract card and the contract
 * history on a generated branch. Printed output goes into a TSinkTestowy instead of a printer, and
 * Tekst flattens each captured print into lines for searching. UmowaZHistoria picks the contract
 * of the latest extension event, so the chosen contract has a history to print. The yes/no
 * question before each print is answered from the script queued just before the key press. Modal
 * forms are driven by handlers registered before PokazModalnie.
 */
#include "contracts/ui/SiatkaZdarzen.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/ui/MyIntEdit.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uHistoriaUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "mainwindow/uUmowa.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QPushButton>
#include <QTest>

#include <tuple>

using namespace kredana;
namespace skrypt = platforma::skrypt;

// "[F10]  Wydruk historii umowy" of the main window on a generated branch:
// the shown contract's history after the question, Yes only.
class TestWydrukHistoriiZOknaGlownego : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    // Filled by stanowisko.Otworz in init and closed with the window in cleanup. Its shared query
    // is used by UmowaZHistoria.
    TBaza baza;
    TKredanaMainForm* okno = nullptr;

    // The number, year and id of the contract of the latest extension.
    std::tuple<int, int, std::int32_t> UmowaZHistoria() {
        auto& q = baza.Zapytanie;
        // The query object is shared with the rest of the connection, so it is cleared before use
        // and again after reading. That way no leftover text or open result leaks into the
        // window's own queries.
        q.Wyczysc();
        q.Dodaj("SELECT UmowyNumer, UmowyRok, ID_Umowy FROM ZdarzeniaUmowy")
            .Dodaj("WHERE RodzajZdarzenia=:par_RodzajZdarzenia ORDER BY ID_Zdarzenia DESC LIMIT 1");
        q.Ustaw(":par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Przedluzenie));
        q.Otworz();
        // Stays all zeros when the branch has no extension event. The callers turn this into a
        // failure through numer > 0 or id > 0.
        std::tuple<int, int, std::int32_t> wynik{0, 0, 0};
        if (!q.Eof()) {
            wynik = {static_cast<int>(q.Pole("UmowyNumer").JakoInt()),
                     static_cast<int>(q.Pole("UmowyRok").JakoInt()),
                     static_cast<std::int32_t>(q.Pole("ID_Umowy").JakoInt())};
        }
        q.Wyczysc();
        return wynik;
    }
    // Joins every line of every page with a newline, so a search cannot match across two lines.
    static std::string Tekst(const platforma::TWydrukZapisany& w) {
        std::string tekst;
        for (const auto& strona : w.Strony) {
            for (const auto& linia : strona.Tekst) {
                tekst += linia + "\n";
            }
        }
        return tekst;
    }

private slots:
    void initTestCase() {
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

    void f10DrukujeHistorieUmowy() {
        testy::TSinkTestowy sink;
        QPushButton* przycisk = okno->Panel()->PrzyciskWydrukHistorii();
        // No contract shown: the button is there but disabled, F10 does nothing.
        QVERIFY(przycisk->isVisible());
        QVERIFY(!przycisk->isEnabled());
        QTest::keyClick(okno, Qt::Key_F10);
        // No question may be consumed: the disabled button and F10 leave the queued script
        // untouched, and nothing is printed.
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QVERIFY(sink->Wydruki.empty());

        const auto [numer, rok, id] = UmowaZHistoria();
        Q_UNUSED(id);
        QVERIFY(numer > 0);
        // F1 is pressed before the year is set and the number typed. Typing the number is what
        // loads the contract, as the check on BiezacaUmowa.Numer right after shows.
        QTest::keyClick(okno, Qt::Key_F1);
        okno->EditRok()->setText(QString::number(rok));
        QTest::keyClicks(okno->EditNumer(), QString::number(numer));
        QCOMPARE(okno->BiezacaUmowa.Numer, numer);
        QVERIFY(!okno->ListaZdarzen.empty());
        QVERIFY(przycisk->isEnabled());
        testy::ZapiszZrzut(okno, "wydruk-historii-umowy");

        // No prints nothing.
        skrypt::DodajOdpowiedz("Czy wydrukować historię umowy ?", platforma::Odpowiedz::Nie);
        QTest::keyClick(okno, Qt::Key_F10);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QVERIFY(sink->Wydruki.empty());

        // Yes prints the history once: the contract's number and a row per event.
        okno->Kontekst().UstawieniaLokalne.RodzajDrukarki = 0;
        okno->Kontekst().UstawieniaLokalne.Papier = 0;
        skrypt::DodajOdpowiedz("Czy wydrukować historię umowy ?", platforma::Odpowiedz::Tak);
        QTest::keyClick(okno, Qt::Key_F10);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(sink->Wydruki.size(), std::size_t(1));
        QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Kredana - Historia umowy"));
        const std::string tekst = Tekst(sink->Wydruki[0]);
        QVERIFY2(tekst.find("HISTORIA UMOWY NR: " + okno->BiezacaUmowa.NumerRokTekst) != std::string::npos,
                 tekst.c_str());
        for (const auto& z : okno->ListaZdarzen) {
            // Each event's date, cut to its first 10 characters, must appear as a table cell
            // framed by "| " and " | ". That gives one printed row per event in ListaZdarzen.
            QVERIFY2(tekst.find("| " + z.DataTekst.substr(0, 10) + " | ") != std::string::npos,
                     z.DataTekst.c_str());
        }
        QVERIFY(tekst.find("|    DATA    |") != std::string::npos);
        testy::ZapiszStronyWydruku(*sink, "historia-f10");

        // The button does the same.
        skrypt::DodajOdpowiedz("Czy wydrukować historię umowy ?", platforma::Odpowiedz::Tak);
        przycisk->click();
        // The count rises from 1 to 2 because the sink keeps earlier prints. The button adds
        // exactly one more.
        QCOMPARE(sink->Wydruki.size(), std::size_t(2));
        QVERIFY(!platforma::CzyProgramKonczy());
    }

    // The contract card and the contract history print the same history by
    // F10 (the history shows the events alone, without the contract).
    void f10WKarcieIHistorii() {
        testy::TSinkTestowy sink;
        okno->Kontekst().UstawieniaLokalne.RodzajDrukarki = 0;
        okno->Kontekst().UstawieniaLokalne.Papier = 0;
        const auto [numer, rok, id] = UmowaZHistoria();
        QVERIFY(id > 0);
        // Built from the numbers in the database, as number, a space, a slash, a space and the
        // year. Both forms must print this same heading.
        const std::string tytul = "HISTORIA UMOWY NR: " + std::to_string(numer) + " / " + std::to_string(rok);
        TUmowaForm karta(okno->Kontekst());
        karta.ID_Umowy = id;
        THistoriaUmowyForm historia(okno->Kontekst());
        historia.ID_Umowy = id;
        for (platforma::TForma* forma :
             {static_cast<platforma::TForma*>(&karta), static_cast<platforma::TForma*>(&historia)}) {
            // Cleared on each pass so that the check on the size below counts only the print from
            // the current form.
            sink->Wydruki.clear();
            // The loop variable is only a TForma pointer, so the panel is taken from the concrete
            // form it points to.
            TPanelUmowy* panel = forma == &karta ? karta.Panel() : historia.Panel();
            platforma::OczekujOkna([&](QDialog* d) {
                // Waits until the form has loaded its contract and enabled the button before
                // sending F10.
                QTRY_VERIFY(panel->PrzyciskWydrukHistorii()->isEnabled());
                d->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(d));
                skrypt::DodajOdpowiedz("Czy wydrukować historię umowy ?", platforma::Odpowiedz::Tak);
                QTest::keyClick(d, Qt::Key_F10);
                QCOMPARE(skrypt::IloscPozostalych(), 0);
                // Escape closes the form, which lets PokazModalnie below return so the print can
                // be checked.
                QTest::keyClick(d, Qt::Key_Escape);
            });
            platforma::PokazModalnie(forma);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            const std::string tekst = Tekst(sink->Wydruki[0]);
            QVERIFY2(tekst.find(tytul) != std::string::npos, tekst.c_str());
        }
        // Both handlers were consumed, so each form really opened and was driven once.
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
    }
};

KREDANA_TEST_QT(TestWydrukHistoriiZOknaGlownego);
#include "TestWydrukHistoriiZOknaGlownego.moc"
