/*
 * Drives a TOdbiorForm window against a generated test database. The workstation is prepared once
 * for the whole case, a main window is opened before each test and closed after it, and the test
 * looks up an open contract that has an extension. The dialog handler is registered before the
 * blocking modal call, so the keys are sent from inside the shown dialog. Scripted answers to the
 * print question make the first F10 print nothing and the second print one document, whose first
 * page is then searched for the header and the extension row.
 */
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "events/ui/uOdbior.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QPushButton>
#include <QTest>

using namespace kredana;
namespace skrypt = platforma::skrypt;

// F10 in an event window prints the history of its contract, asked first.
class TestWydrukHistoriiZOknaZdarzenia : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;

private slots:
    void initTestCase() {
        // Runs once for the case; on failure the workstation's error text is the message.
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 9), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        okno = nullptr;
        // The pointer is cleared before closing, and a failed close fails the test.
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    void f10WOknieOdbioru() {
        testy::TSinkTestowy sink;
        okno->Kontekst().UstawieniaLokalne.RodzajDrukarki = 0;
        okno->Kontekst().UstawieniaLokalne.Papier = 0;
        // An open contract with an extension, so its history has a row.
        const auto id = static_cast<std::int32_t>(testy::Liczba(
            baza.Polaczenie,
            "SELECT IFNULL(MAX(Umowy.ID_Umowy), 0) FROM Umowy JOIN Zdarzenia ON "
            "Zdarzenia.ID_Umowy=Umowy.ID_Umowy WHERE Umowy.DataZamkniecia<0 AND Zdarzenia.RodzajZdarzenia=" +
                std::to_string(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Przedluzenie))));
        // IFNULL turns "no such contract" into 0, so the test stops here rather than opening an
        // empty form.
        QVERIFY(id > 0);
        TOdbiorForm f(okno->Kontekst(), okno);
        f.ID_Umowy = id;
        // Set up before PokazModalnie below, which blocks until the dialog closes.
        platforma::OczekujOkna([&](QDialog* o) {
            QVERIFY(QTest::qWaitForWindowActive(o));
            // Waits until the form has loaded the chosen contract before using its button.
            QTRY_VERIFY(f.Umowa().ID_Umowy == id);
            auto* przycisk = o->findChild<QPushButton*>("SpeedButtonWydrukHistoriiUmowy");
            QVERIFY(przycisk != nullptr && przycisk->isEnabled());
            // Each F10 takes one scripted answer, and the first is Nie, so nothing prints;
            // IloscPozostalych being 0 later shows both questions were asked.
            skrypt::DodajOdpowiedz("Czy wydrukować historię umowy ?", platforma::Odpowiedz::Nie);
            QTest::keyClick(o, Qt::Key_F10);
            QVERIFY(sink->Wydruki.empty());
            skrypt::DodajOdpowiedz("Czy wydrukować historię umowy ?", platforma::Odpowiedz::Tak);
            QTest::keyClick(o, Qt::Key_F10);
            QCOMPARE(skrypt::IloscPozostalych(), 0);
            QCOMPARE(sink->Wydruki.size(), std::size_t{1});
            testy::ZapiszZrzut(o, "odbior-historia");
            // Closing the dialog lets PokazModalnie return and the checks below run.
            QTest::keyClick(o, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&f);
        // Printing the history must not leave an event saved.
        QVERIFY(!f.ZdarzenieZapisane);
        std::string tekst;
        // The first page's lines are joined with newlines so one search finds each row, and the
        // whole text is the failure message.
        for (const auto& l : sink->Wydruki.front().Strony.front().Tekst) {
            tekst += l + "\n";
        }
        QVERIFY2(tekst.find("HISTORIA UMOWY NR: " + f.Umowa().NumerRokTekst) != std::string::npos,
                 tekst.c_str());
        QVERIFY(tekst.find("| Przedłużenie do dnia ") != std::string::npos);
        QVERIFY(!platforma::CzyProgramKonczy());
    }
};

KREDANA_TEST_QT(TestWydrukHistoriiZOknaZdarzenia);
#include "TestWydrukHistoriiZOknaZdarzenia.moc"
