/*
 * Drives one partial sale end to end from the main window: a contract is picked by typing its year
 * and number, F5 opens the service window, the partial-sale option is chosen, and F10 on the
 * register's only item is confirmed with Enter. Each modal is driven by an OczekujOkna handler
 * queued before the key that opens it, and the confirmation's handler is queued inside the
 * register's handler just before F10. A printer subclass records the receipt instead of printing
 * it. Afterwards the database must hold exactly one kind-6 event and one Typ=1 SprzedazKonfiskata
 * row for the contract.
 */
#include "bench/Generator.h"
#include "core/Baza.h"
#include "core/DrukarkaFiskalnaProgramu.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/ui/MyIntEdit.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "events/ui/uObslugaUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "sales/ui/uSprzedazCzesciowa.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace kredana;

namespace {

// Keeps the last receipt's lines and total for the checks after F10 and returns 1 for every
// receipt; the daily and periodic reports do nothing.
class TDrukarkaZapisujaca : public TDrukarkaFiskalnaProgramu {
public:
    int WydrukFiskalnyParagon(const std::vector<std::string>& linie, TKwota suma) override {
        Linie = linie;
        Suma = suma;
        return 1;
    }
    void WydrukFiskalnyDobowy(const TZegar&) override {}
    void WydrukFiskalnyOkresowy(int, int) override {}
    std::vector<std::string> Linie;
    TKwota Suma = 0;
};

} // namespace

// A cashier's walk from the main window: F5 on a contract, "Sprzedaż
// częściowa" chosen in the service window, the register, F10 on an item and
// Enter on the confirmation with the receipt box ticked; the fiscal printer
// gets the two-line receipt, the register shows the item sold, and ESC closes
// both windows as changed.
class TestSprzedazCzesciowaPrzejscie : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
    // A member, so it outlives the windows that reach it through the context pointer set in the
    // test.
    TDrukarkaZapisujaca drukarka;
    testy::TSkryptTestu odpowiedzi;

private slots:
    void initTestCase() {
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 13), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        odpowiedzi.Rozpocznij();
    }
    void cleanup() {
        // Drops handlers a failed test left queued, so they cannot catch the next test's dialogs.
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
        okno = nullptr;
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    void sprzedazPrzedmiotuOdF5() {
        const int dzis = okno->Kontekst().Zegar.Dzisiaj();
        // Takes the highest ID among open contracts not yet in partial sale, on display or at
        // auction, worth at least 20000000, whose later of return and deferral dates is not before
        // today.
        const auto id = static_cast<std::int32_t>(testy::Liczba(
            baza.Polaczenie,
            "SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy WHERE DataZamkniecia<0 AND SprzedazCzesciowa=0 AND "
            "Wystawa=0 AND Aukcja=0 AND Kwota>=20000000 AND MAX(DataZwrotu, DataOdroczenia)>=" +
                std::to_string(dzis)));
        QVERIFY(id > 0);
        const TKwota kwota =
            testy::Liczba(baza.Polaczenie, "SELECT Kwota FROM Umowy WHERE ID_Umowy=" + std::to_string(id));
        // Halves the amount and truncates it to a multiple of 10000: 25015000 gives 12507500, then
        // 1250 after dividing by 10000, then 12500000.
        const TKwota P = kwota / 2 / 10'000 * 10'000;
        // The sale price is P plus 100000000, so the margin is always 100000000, which the
        // register shows as "+100,00".
        baza.Polaczenie.Wykonaj(
            "INSERT INTO SprzedazCzesciowa (ID_Umowy, Przedmiot, PrzedmiotParagonFiskalny, "
            "KwotaNabycia, KwotaSprzedazy, Status, Masa, Proba) VALUES (" +
            std::to_string(id) + ", 'Bransoletka', 'Towar Używany-Bransoletka', " + std::to_string(P) + ", " +
            std::to_string(P + 100'000'000) + ", 2, 4100000, 585)");
        TKontekstProgramu& k = okno->Kontekst();
        // The context's printer pointer is swapped for the recorder; the two-positions setting is
        // why the receipt must have exactly two lines.
        k.DrukarkaFiskalna = &drukarka;
        k.UstawieniaLokalne.DrukarkaFiskalna = 0;
        k.UstawieniaLokalne.DwiePozycjeNaParagonieVATMarza = 1;
        // Turns on the sale proof, so the register calls WydrukZdarzenia and wydruk must end above
        // 0.
        baza.Polaczenie.Wykonaj("UPDATE Stale SET WydrukPotwierdzeniaSprzedazy=1");
        std::int32_t wydruk = 0;
        // The contract shown as a cashier types its number.
        okno->EditRok()->setText(QString::number(
            testy::Liczba(baza.Polaczenie, "SELECT Rok FROM Umowy WHERE ID_Umowy=" + std::to_string(id))));
        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), QString::number(testy::Liczba(
                                                baza.Polaczenie, "SELECT Numer FROM Umowy WHERE ID_Umowy=" +
                                                                     std::to_string(id))));
        // F1 followed by the typed number must make the chosen contract the current one before F5
        // acts on it.
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, id);

        // Both handlers are queued before F5: the first serves the service window, the second the
        // register it opens.
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TObslugaUmowyForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QRadioButton* wybor = f->Wybor(TOperacjaObslugi::SprzedazCzesciowa);
            QCOMPARE(wybor->text(), QString::fromUtf8("Sprzedaż częściowa"));
            QVERIFY(wybor->isEnabled());
            wybor->setFocus();
            wybor->setChecked(true);
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TSprzedazCzesciowaForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            // Waits until the register has loaded the single inserted item before anything presses
            // keys in it.
            QTRY_COMPARE(f->Rejestr().Przedmioty.size(), std::size_t{1});
            // The sale proof's document comes with its own composer; here
            // the copies asked for are recorded.
            f->WydrukZdarzenia = [&](QWidget*, std::int32_t idZ, int, bool) { wydruk = idZ; };
            // Queued before F10, because the confirmation opens from F10 and Enter accepts it with
            // the receipt box ticked.
            platforma::OczekujOkna([&](QDialog* d) {
                auto* z = qobject_cast<TZatwierdzenieTransakcjiForm*>(d);
                QVERIFY(z != nullptr);
                QVERIFY(QTest::qWaitForWindowActive(d));
                QVERIFY(z->MyCheckBoxParagon != nullptr && z->MyCheckBoxParagon->isChecked());
                QTest::keyClick(d, Qt::Key_Return);
            });
            QTest::keyClick(f->DrawGridPrzedmioty, Qt::Key_F10);
            // The printed total is the whole sale price, not only the margin.
            QCOMPARE(drukarka.Suma, P + 100'000'000);
            QCOMPARE(drukarka.Linie.size(), std::size_t{2});
            QVERIFY(wydruk > 0);
            QCOMPARE(f->Rejestr().Przedmioty[0].Status, TStatusPrzedmiotu::SprzedazVATMarza);
            QCOMPARE(f->Rejestr().Przedmioty[0].MarzaBruttoTekst, std::string("+100,00"));
            testy::ZapiszZrzut(f, "sprzedaz_czesciowa_po_f10");
            QTest::keyClick(o, Qt::Key_Escape);
        });
        QTest::keyClick(okno, Qt::Key_F5);
        // Zero means every queued handler ran, so each of the three windows appeared.
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(testy::Liczba(baza.Polaczenie,
                               "SELECT COUNT(1) FROM Zdarzenia WHERE RodzajZdarzenia=6 AND ID_Umowy=" +
                                   std::to_string(id)),
                 1);
        QCOMPARE(testy::Liczba(baza.Polaczenie,
                               "SELECT COUNT(1) FROM SprzedazKonfiskata WHERE Typ=1 AND ID_Umowy=" +
                                   std::to_string(id)),
                 1);
    }
};

KREDANA_TEST_QT(TestSprzedazCzesciowaPrzejscie);
#include "TestSprzedazCzesciowaPrzejscie.moc"
