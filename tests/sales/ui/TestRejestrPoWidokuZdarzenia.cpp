/*
 * Checks that F4 on a forfeited item in the partial-sale register passes the item's event to the
 * forfeit window through the navigation stub, and that the register reloads only for some of that
 * window's results. The stub records the event id, sets the item's purchase amount in the database
 * to 250000000 and returns the row's result. The amount the register then shows reveals whether it
 * was re-read: 250000000 after a reload, still 300000000 when the stub returns -2.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/Zegar.h"
#include "events/ui/EdycjaZdarzen.h"
#include "platform/Siatka.h"
#include "sales/ui/uSprzedazCzesciowa.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"

#include <QScopeGuard>
#include <QTest>

using namespace kredana;

namespace {

const int kDzis = NumerDnia(2024, 6, 10);

} // namespace

// F4 on a forfeited item shows its event through the forfeit window; the
// register reloads when that window reports its event saved (1) or done (0),
// and stays as it was when nothing was done.
class TestRejestrPoWidokuZdarzenia : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;

private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() { odpowiedzi.Zakoncz(); }

    // Three results from the forfeit window: 1 and 0 must reload the register, and -2 must leave
    // it as it was.
    void przeladowanie_data() {
        QTest::addColumn<int>("wynik");
        QTest::addColumn<bool>("przeladowany");
        QTest::newRow("an edited event saved") << 1 << true;
        QTest::newRow("done") << 0 << true;
        QTest::newRow("nothing done") << -2 << false;
    }
    void przeladowanie() {
        QFETCH(int, wynik);
        QFETCH(bool, przeladowany);
        testy::TStanowiskoOkna stanowisko(kDzis + 0.5);
        QVERIFY2(stanowisko.kontekst, stanowisko.nowa.komunikat.c_str());
        testy::TNowaBaza& nowa = stanowisko.nowa;
        auto& db = nowa.baza.Polaczenie;
        db.Wykonaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, DataUdzielenia, DataZwrotu, Kwota, "
                   "Status, SprzedazCzesciowa) VALUES (1, 8, 2024, 0, " +
                   std::to_string(kDzis - 60) + ", " + std::to_string(kDzis - 30) + ", 1000000000, 1, 1)");
        // Event 1: a forfeit worth 300000000, dated at 0.4 of today and linked back to item 1.
        db.Wykonaj("INSERT INTO Zdarzenia (ID_Umowy, DataCzas, Data, Kolejny, RodzajZdarzenia, Wartosc, "
                   "ID_SprzedazCzesciowa) VALUES (1, " +
                   std::to_string(kDzis) + ".4, " + std::to_string(kDzis) + ", 1, " +
                   std::to_string(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Konfiskata)) + ", 300000000, 1)");
        // Item 1 points at event 1, has forfeit status and a sale amount of -1, and is dated today
        // at 0.4.
        db.Wykonaj("INSERT INTO SprzedazCzesciowa (ID_Umowy, ID_Zdarzenia, Przedmiot, KwotaNabycia, "
                   "KwotaSprzedazy, Status, DataSprzedazy, DataCzasSprzedazy) VALUES (1, 1, 'Zegarek', "
                   "300000000, -1, " +
                   std::to_string(KodDoBazy(TStatusPrzedmiotu::Konfiskata)) + ", " + std::to_string(kDzis) +
                   ", " + std::to_string(kDzis) + ".4)");
        TKontekstProgramu& kontekst = *stanowisko.kontekst;
        kontekst.Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "00-001 Warszawa", "", ""};

        // The forfeit window changes the item's purchase amount and answers.
        std::int32_t pokazane = 0;
        testy::TNawigacjaTestowa nawigacja;
        const auto zastepstwo = nawigacja.Zastap(kontekst);
        // The UPDATE runs before the return, so the database changes whatever the result is; the
        // new amount can reach the register only through a reload.
        nawigacja.Dzialanie.OtworzKonfPrzewlStrate = [&](QWidget*, TKontekstProgramu& k, std::int32_t,
                                                         std::int32_t, std::int32_t ID_Zdarzenia,
                                                         TRodzajZdarzenia) {
            pokazane = ID_Zdarzenia;
            k.Baza.Polaczenie.Wykonaj("UPDATE SprzedazCzesciowa SET KwotaNabycia=250000000");
            return wynik;
        };

        TSprzedazCzesciowaForm f(kontekst);
        f.ID_Umowy = 1;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.Rejestr().Przedmioty.size(), std::size_t{1});
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_F4);
        // F4 passed on the event id stored with the item.
        QCOMPARE(pokazane, 1);
        QCOMPARE(f.Rejestr().Przedmioty[0].KwotaNabycia, przeladowany ? 250000000 : 300000000);
        f.reject();
    }
};

KREDANA_TEST_QT(TestRejestrPoWidokuZdarzenia);
#include "TestRejestrPoWidokuZdarzenia.moc"
