/*
 * Checks, for each data row, whether F6 on the partial-sale register's item grid hands the sale's
 * event to the navigation's return action. Each row builds a fresh workstation database and
 * inserts three linked rows: a contract, an event and a partial sale. It then gives the cashier
 * rows the row's right bits and swaps in a test navigation whose return action only records the
 * event id. The reply script is started in init and ended in cleanup. A row without the right
 * queues the expected refusal before the key press, and afterwards the script must have used every
 * queued reply.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/Zegar.h"
#include "events/ui/EdycjaZdarzen.h"
#include "platform/Komunikaty.h"
#include "platform/Siatka.h"
#include "sales/ui/uSprzedazCzesciowa.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"

#include <QScopeGuard>
#include <QTest>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// All rows build on this day number. The contract dates count back from it, the event and the sale
// fall on it, and the workstation is made half a day past it.
const int kDzis = NumerDnia(2024, 6, 10);

} // namespace

// F6 in the partial-sale register takes a sale back for a cashier with the
// right to delete items; the return right of a whole-contract sale does not
// open it.
class TestZwrotWRejestrzePrawa : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;

private slots:
    // Each row gets its own reply script, started here and ended in cleanup.
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() { odpowiedzi.Zakoncz(); }

    // Two rows: the partial-sale delete-items right must open the return, while the whole-contract
    // return right alone must not.
    void prawoZwrotu_data() {
        QTest::addColumn<quint64>("prawa");
        QTest::addColumn<bool>("otwarte");
        QTest::newRow("the right to delete items")
            << quint64(BitPrawa(TPrawoKasjera::UsuwanieNiesprzedanychPrzedmiotowWSprzedazyCzesc)) << true;
        QTest::newRow("the return right only") << quint64(BitPrawa(TPrawoKasjera::Zwrot)) << false;
    }
    void prawoZwrotu() {
        QFETCH(quint64, prawa);
        QFETCH(bool, otwarte);
        // kDzis + 0.5 is later than the kDzis.4 that the event and the sale are stamped with.
        testy::TStanowiskoOkna stanowisko(kDzis + 0.5);
        // A null context fails the row with the message the new database left.
        QVERIFY2(stanowisko.kontekst, stanowisko.nowa.komunikat.c_str());
        testy::TNowaBaza& nowa = stanowisko.nowa;
        auto& db = nowa.baza.Polaczenie;
        // The contract was given 60 days and due back 30 days before kDzis, and its
        // SprzedazCzesciowa column is set to 1. The rows below and the form all refer to it as id
        // 1.
        db.Wykonaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, DataUdzielenia, DataZwrotu, Kwota, "
                   "Status, SprzedazCzesciowa) VALUES (1, 8, 2024, 0, " +
                   std::to_string(kDzis - 60) + ", " + std::to_string(kDzis - 30) + ", 1000000000, 1, 1)");
        // The contract's one event is dated kDzis. Its ID_SprzedazCzesciowa of 1 points at the
        // partial-sale row inserted next.
        db.Wykonaj(
            "INSERT INTO Zdarzenia (ID_Umowy, DataCzas, Data, Kolejny, KPKW, RodzajZdarzenia, Wartosc, "
            "KwotaPobrana, ID_SprzedazCzesciowa) VALUES (1, " +
            std::to_string(kDzis) + ".4, " + std::to_string(kDzis) + ", 1, 1, 6, 300000000, 400000000, 1)");
        // The partial-sale row links back to contract 1 and event 1. Event id 1 is what the return
        // action should receive.
        db.Wykonaj(
            "INSERT INTO SprzedazCzesciowa (ID_Umowy, ID_Zdarzenia, Przedmiot, PrzedmiotParagonFiskalny, "
            "KwotaNabycia, KwotaSprzedazy, Status, DataSprzedazy, DataCzasSprzedazy) VALUES (1, 1, "
            "'Zegarek', 'Zegarek', 300000000, 400000000, 8, " +
            std::to_string(kDzis) + ", " + std::to_string(kDzis) + ".4)");
        // The cashier rows take only this row's right bits, and the logged-in cashier is then set
        // to 1.
        testy::PosadzKasjera(db, prawa);
        TKontekstProgramu& kontekst = *stanowisko.kontekst;
        kontekst.UstawieniaLokalne.ZalogowanyKasjer = 1;
        // Branch 1 needs a configuration entry of name and address lines.
        kontekst.Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "00-001 Warszawa", "", ""};

        std::int32_t zwracane = 0;
        testy::TNawigacjaTestowa nawigacja;
        // Kept in a local so the test navigation stays in place until the row ends.
        const auto zastepstwo = nawigacja.Zastap(kontekst);
        // Stands in for the return window: it records the event id handed over and returns false.
        nawigacja.Dzialanie.OtworzZwrotSprzedazy = [&](QWidget*, TKontekstProgramu&,
                                                       std::int32_t ID_Zdarzenia) {
            zwracane = ID_Zdarzenia;
            return false;
        };

        TSprzedazCzesciowaForm f(kontekst);
        f.ID_Umowy = 1;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The register must list the single inserted item before F6 is pressed.
        QCOMPARE(f.Rejestr().Przedmioty.size(), std::size_t{1});
        // Only the row without the right expects this refusal, queued so the script answers it.
        if (!otwarte) {
            skrypt::DodajOdpowiedz(QString::fromUtf8(
                "Nie można wykonać zwrotu sprzedaży.\r\nPowód: Zalogowany kasjer nie posiada "
                "uprawnień."));
        }
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_F6);
        // Every queued reply must have been used, so the refusal did appear in the row without the
        // right.
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        // 1 is the inserted event's id. 0 is the initial value and shows the action never ran.
        QCOMPARE(zwracane, otwarte ? 1 : 0);
        // Closes the form before the navigation guard and the workstation go out of scope.
        f.reject();
    }
};

KREDANA_TEST_QT(TestZwrotWRejestrzePrawa);
#include "TestZwrotWRejestrzePrawa.moc"
