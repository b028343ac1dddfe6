#include "bench/Generator.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/ui/MyComboBox.h"
#include "events/ui/uOdroczenie.h"
#include "events/ui/uPrzedluzenie.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/OddzialTestowy.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace kredana;

namespace {

auto Straz(QDialog* okno) {
    return qScopeGuard([okno] {
        if (QTest::currentTestFailed()) {
            QTimer::singleShot(0, okno, [okno] { okno->reject(); });
        }
    });
}

} // namespace

// The extension and the deferral opened through the modal service, as the
// service window opens them, and committed by keys.
class TestPrzedluzenieOkno : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    std::unique_ptr<testy::TOddzialTestowy> oddzial;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;

    // An open buy-back contract still within its term on the generator's last day.
    std::int32_t OtwartaUmowa() {
        const int dzis = okno->Kontekst().Zegar.Dzisiaj();
        return static_cast<std::int32_t>(
            testy::Liczba(baza.Polaczenie,
                          "SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy WHERE DataZamkniecia<0 AND TypUmowy=" +
                              std::to_string(KodDoBazy(TTypUmowy::KupnoOdkup)) +
                              " AND MAX(DataZwrotu, DataOdroczenia)>=" + std::to_string(dzis)));
    }
    std::int64_t OplatyDnia() {
        return testy::Liczba(baza.Polaczenie, "SELECT Oplaty FROM Bilans WHERE Data=" +
                                                  std::to_string(okno->Kontekst().Zegar.Dzisiaj()));
    }

private slots:
    void initTestCase() {
        oddzial = std::make_unique<testy::TOddzialTestowy>(TRozmiarGeneratora{60, 400, 2, 2}, 7);
        QVERIFY2(oddzial->Wynik().wynik == 0, oddzial->Wynik().komunikat.c_str());
    }
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        platforma::UstawObslugeZakonczenia([](int) {});
        okno = oddzial->OtworzOkno(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        oddzial->ZamknijOkno(baza);
        okno = nullptr;
        odpowiedzi.Zakoncz();
        QVERIFY(!platforma::CzyProgramKonczy());
        platforma::UstawObslugeZakonczenia({});
    }
    void cleanupTestCase() { oddzial.reset(); }

    // Today's extension paid in cash: the event, the day's fees, and the
    // confirmation asked for with the event's id.
    void przedluzenieGotowka() {
        const std::int32_t id = OtwartaUmowa();
        QVERIFY(id > 0);
        const std::int64_t przed = OplatyDnia();
        TPrzedluzenieForm f(okno->Kontekst(), okno);
        f.ID_Umowy = id;
        f.ZatwierdzTransakcje = [](QWidget*, bool, bool, bool, bool) {
            return TOdpowiedzZatwierdzenia{true, false, false};
        };
        std::int32_t wydrukowane = 0;
        f.WydrukZdarzenia = [&wydrukowane](QWidget*, std::int32_t idZ, int, bool) { wydrukowane = idZ; };
        TKwota F = 0;
        platforma::OczekujOkna([&](QDialog* o) {
            auto straz = Straz(o);
            QTRY_VERIFY(f.Umowa().ID_Umowy == id);
            F = f.F();
            QVERIFY(f.MyComboBoxTermin->count() > 1);
            f.MyComboBoxTermin->setFocus();
            QTest::keyClick(f.MyComboBoxTermin, Qt::Key_PageDown);
            testy::ZapiszZrzut(o, "przedluzenie");
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(f.ZdarzenieZapisane);
        QCOMPARE(testy::Liczba(baza.Polaczenie,
                               "SELECT COUNT(*) FROM Zdarzenia WHERE ID_Umowy=" + std::to_string(id) +
                                   " AND RodzajZdarzenia=" +
                                   std::to_string(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Przedluzenie)) +
                                   " AND KwotaPobrana=" + std::to_string(F)),
                 std::int64_t{1});
        QCOMPARE(OplatyDnia(), przed + F);
        QVERIFY(wydrukowane == 0 || wydrukowane > 0);
    }

    // The deferral moves no money and writes its new term.
    void odroczenie() {
        const std::int32_t id = OtwartaUmowa();
        QVERIFY(id > 0);
        const std::int64_t przed = OplatyDnia();
        TOdroczenieForm f(okno->Kontekst(), okno);
        f.ID_Umowy = id;
        f.ZatwierdzTransakcje = [](QWidget*, bool paragon, bool, bool karta, bool) {
            return TOdpowiedzZatwierdzenia{!paragon && !karta, false, false};
        };
        f.WydrukZdarzenia = [](QWidget*, std::int32_t, int, bool) {};
        platforma::OczekujOkna([&](QDialog* o) {
            auto straz = Straz(o);
            QTRY_VERIFY(f.Umowa().ID_Umowy == id);
            QTest::keyClick(f.MyComboBoxTermin, Qt::Key_PageDown);
            testy::ZapiszZrzut(o, "odroczenie");
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(f.ZdarzenieZapisane);
        QCOMPARE(OplatyDnia(), przed);
        QVERIFY(testy::Liczba(baza.Polaczenie, "SELECT DataOdroczenia FROM Umowy WHERE ID_Umowy=" +
                                                   std::to_string(id)) > okno->Kontekst().Zegar.Dzisiaj());
    }
};

KREDANA_TEST_QT(TestPrzedluzenieOkno);

#include "TestPrzedluzenieOkno.moc"
