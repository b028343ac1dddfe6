/*
 * Runs the partial-sale register's F10 sale against a fake fiscal printer for each of three fiscal
 * protocols, and checks what reaches the device and what the database holds afterwards. Each data
 * row sets the protocol, the two-line VAT-margin switch and the sale price S against a fixed
 * purchase price of 200 zł, and gives the number of receipt items expected. The test seeds a
 * contract, a balance row and one item, and points u.PortCOM and the configuration's port table at
 * the fake device. After pressing F10 it rebuilds the expected lines with PozycjeParagonuSprzedazy
 * and LinieParagonu and looks for each one among the commands the fake received. One Posnet row
 * makes the printer refuse the first "trline" and then expects no event, no balance change and no
 * status change.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Zegar.h"
#include "events/ZapisZdarzeniaOkna.h"
#include "platform/Komunikaty.h"
#include "platform/Siatka.h"
#include "printing/ZnakiDrukarkiFiskalnej.h"
#include "printing/ui/DrukarkaFiskalnaQt.h"
#include "sales/ParagonSprzedazy.h"
#include "sales/ui/uSprzedazCzesciowa.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/FalszywaDrukarkaFiskalna.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"

#include <QPushButton>
#include <QTest>

#include <algorithm>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;
using testy::TProtokolFiskalny;

namespace {

// Day number used as today: the window's clock runs at its midday (kDzis + 0.5), and the contract
// and balance dates are counted from it.
const int kDzis = NumerDnia(2024, 6, 10);
// Converts whole zł to the program's amount unit, so Zl(300) is 300 * kJednostkaKwoty, the same
// scale used by the SQL inserts and the balance check.
constexpr TKwota Zl(std::int64_t zl) {
    return zl * kJednostkaKwoty;
}
// Port index written both into u.PortCOM and into the configuration's PortyCOM table; the two must
// agree for the Qt printer link to open the fake device.
constexpr int kPort = 5;
// Receipt name of the item, stored as PrzedmiotParagonFiskalny and passed again to
// PozycjeParagonuSprzedazy so the expected lines are built from the same text the form sent.
const std::string kNazwa = "Wyr. Jub. Używ.-Pierścionek";

// A line as it goes over the wire: Posnet Thermal sends its "<<CR>>" marks as CR.
std::string NaLinii(std::string linia) {
    // Searching again from p is enough because the replacement is a single character:
    // "A<<CR>>B<<CR>>" becomes "A\rB\r" in two passes, and no mark is skipped or matched twice.
    for (auto p = linia.find("<<CR>>"); p != std::string::npos; p = linia.find("<<CR>>", p)) {
        linia.replace(p, 6, "\r");
    }
    return linia;
}

} // namespace

// An item sold in the partial-sale register in each fiscal protocol, the
// printer a fake one on a pseudo-terminal: the lines it receives by the
// two-line switch and the margin, and a refused receipt that writes nothing.
class TestParagonSprzedazyProtokoly : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;

private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() { odpowiedzi.Zakoncz(); }

    // Four rows per protocol plus one refusal row. The columns are the protocol, the printer kind
    // for the settings, the two-line switch, S in zł, the expected number of receipt items and
    // whether the printer refuses.
    void linieParagonu_data() {
        QTest::addColumn<int>("protokol");
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<bool>("dwiePozycje");
        QTest::addColumn<int>("S");
        QTest::addColumn<int>("linie");
        QTest::addColumn<bool>("odmowa");
        const struct {
            const char* nazwa;
            TProtokolFiskalny protokol;
            TDrukarkaFiskalna rodzaj;
        } protokoly[] = {
            {"Posnet Thermal", TProtokolFiskalny::PosnetThermal, TDrukarkaFiskalna::PosnetThermal},
            {"Posnet", TProtokolFiskalny::Posnet, TDrukarkaFiskalna::PosnetPosnet},
            {"ELZAB", TProtokolFiskalny::Elzab, TDrukarkaFiskalna::Elzab}};
        for (const auto& p : protokoly) {
            // Starts a row named "protocol, case" and fills the first two columns; the caller then
            // streams the other four in column order.
            const auto wiersz = [&](const char* przypadek) -> QTestData& {
                return QTest::newRow(qPrintable(QString("%1, %2").arg(p.nazwa, przypadek)))
                       << int(p.protokol) << int(p.rodzaj);
            };
            // The item was bought for 200 zł.
            wiersz("margin apart") << true << 300 << 2 << false;
            // With the switch off, a margin of 100 zł still gives a single receipt item.
            wiersz("switch off") << false << 300 << 1 << false;
            // Selling at cost leaves no margin, so there is one item even with the switch on.
            wiersz("sold at cost") << true << 200 << 1 << false;
            // An S of 150 is below the 200 zł purchase: one item, and the loss warning queued
            // below for S < 200 is answered Yes.
            wiersz("a loss") << true << 150 << 1 << false;
        }
        // Only Posnet gets a refused receipt. S 300 with the switch on still expects two items, so
        // the loop checks that the second line was never sent.
        QTest::newRow("Posnet, receipt refused")
            << int(TProtokolFiskalny::Posnet) << int(TDrukarkaFiskalna::PosnetPosnet) << true << 300 << 2
            << true;
    }
    void linieParagonu() {
        QFETCH(int, protokol);
        QFETCH(int, rodzaj);
        QFETCH(bool, dwiePozycje);
        QFETCH(int, S);
        QFETCH(int, linie);
        QFETCH(bool, odmowa);

        // stanowisko.kontekst is null when the test database could not be built, and
        // nowa.komunikat then holds the reason.
        testy::TStanowiskoOkna stanowisko(kDzis + 0.5);
        QVERIFY2(stanowisko.kontekst, stanowisko.nowa.komunikat.c_str());
        // The contract counts are the main window's, answered here.
        testy::TNawigacjaTestowa nawigacja;
        const auto zastepstwo = nawigacja.Zastap(*stanowisko.kontekst);
        testy::TNowaBaza& nowa = stanowisko.nowa;
        auto& db = nowa.baza.Polaczenie;
        // Contract 1 with partial sale switched on (SprzedazCzesciowa 1), lent 60 days and due 30
        // days before today.
        db.Wykonaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, DataUdzielenia, DataZwrotu, Kwota, "
                   "Status, SprzedazCzesciowa, Opis) VALUES (1, 7, 2024, 0, " +
                   std::to_string(kDzis - 60) + ", " + std::to_string(kDzis - 30) + ", " +
                   std::to_string(Zl(1000)) + ", 1, 1, 'Pierścionek')");
        // The balance table is emptied so that it holds a single row, which the closing-amount
        // query after F10 reads.
        db.Wykonaj("DELETE FROM Bilans");
        db.Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" +
                   std::to_string(kDzis) + ", 100000000, 100000000)");
        // The only item: bought for Zl(200), priced at Zl(S), status 1. The register must load
        // exactly this one row.
        db.Wykonaj(
            "INSERT INTO SprzedazCzesciowa (ID_Umowy, Przedmiot, PrzedmiotParagonFiskalny, KwotaNabycia, "
            "KwotaSprzedazy, Status, RodzajPrzedmiotu) VALUES (1, 'Pierścionek', '" +
            kNazwa + "', " + std::to_string(Zl(200)) + ", " + std::to_string(Zl(S)) + ", 1, 1)");

        TKontekstProgramu& kontekst = *stanowisko.kontekst;
        kontekst.Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "00-001 Warszawa", "", ""};
        TUstawieniaLokalne& u = kontekst.UstawieniaLokalne;
        u.DwiePozycjeNaParagonieVATMarza = dwiePozycje ? 1 : 0;
        // The printer kind goes into the settings while the protocol drives the fake device; each
        // data row keeps the two in step.
        u.DrukarkaFiskalna = static_cast<std::uint8_t>(rodzaj);
        u.PortCOM = kPort;
        testy::TFalszywaDrukarkaFiskalna drukarka{static_cast<TProtokolFiskalny>(protokol)};
        // The fake printer's device becomes port kPort, so the link opened from u.PortCOM talks to
        // it.
        kontekst.Konfiguracja.PortyCOM[kPort] = drukarka.Urzadzenie();
        // kontekst.DrukarkaFiskalna points into lacze, so lacze must stay alive as long as the
        // form uses the context.
        TDrukarkaFiskalnaQt lacze(nullptr, u, kontekst.Konfiguracja);
        kontekst.DrukarkaFiskalna = &lacze.Lacze();
        if (odmowa) {
            // The refusal targets the first "trline" command, and the script then expects the
            // message that printing failed.
            drukarka.ZaplanujOdmowe("trline", 1);
            skrypt::DodajOdpowiedz("Nie można dokonać wydruku z drukarki fiskalnej.");
        }
        if (S < 200) {
            // Any price below the 200 zł purchase brings up the loss warning; answering Yes lets
            // the sale continue.
            skrypt::DodajOdpowiedz("UWAGA !!! - STRATA !!!", platforma::Odpowiedz::Tak);
        }

        TSprzedazCzesciowaForm f(kontekst);
        f.ID_Umowy = 1;
        // Stub confirmation: when a receipt is requested it returns 1 with the receipt flag set,
        // otherwise 0 with no receipt.
        f.Zatwierdz = [](QWidget*, bool paragon, bool, bool, bool) {
            return TZatwierdzenieTransakcji{paragon ? 1 : 0, paragon, false};
        };
        // Event printouts are swallowed, so no print window opens.
        f.WydrukZdarzenia = [](QWidget*, std::int32_t, int, bool) {};
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.Rejestr().Przedmioty.size(), std::size_t{1});
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_F10);
        // Every queued answer was used, which proves the failure message or loss warning really
        // appeared.
        QCOMPARE(skrypt::IloscPozostalych(), 0);

        // Expected items rebuilt from the same inputs the form used: S 300 with the switch on
        // gives 2 items, every other row 1.
        const std::vector<TPozycjaParagonu> pozycje = PozycjeParagonuSprzedazy(Zl(S), Zl(200), kNazwa, u);
        QCOMPARE(pozycje.size(), std::size_t(linie));
        const std::vector<std::string> rozkazy = drukarka.Rozkazy();
        for (const std::string& linia : LinieParagonu(pozycje, u)) {
            const std::string wyslana = NaLinii(linia);
            // Each expected line is matched as a substring of each received command, not by
            // equality.
            const auto ile = std::count_if(rozkazy.begin(), rozkazy.end(), [&](const std::string& r) {
                return r.find(wyslana) != std::string::npos;
            });
            // A refused first line: the receipt goes no further.
            QVERIFY2(ile == (odmowa && linia != LinieParagonu(pozycje, u).front() ? 0 : 1), wyslana.c_str());
        }
        // Events of kind 6 are counted as sales: one after a printed receipt, none after a
        // refusal.
        const std::int64_t sprzedaze =
            testy::Liczba(db, "SELECT COUNT(*) FROM Zdarzenia WHERE RodzajZdarzenia=6");
        const std::int64_t zamkniecie = testy::Liczba(db, "SELECT KwotaZamkniecia FROM Bilans");
        const std::int64_t status = testy::Liczba(db, "SELECT Status FROM SprzedazCzesciowa");
        if (odmowa) {
            // Nothing written, the window unlocked and open.
            QCOMPARE(sprzedaze, std::int64_t{0});
            QCOMPARE(zamkniecie, std::int64_t{100000000});
            QCOMPARE(status, std::int64_t{1});
            // A refusal also leaves no row in SprzedazKonfiskata.
            QCOMPARE(testy::Liczba(db, "SELECT COUNT(*) FROM SprzedazKonfiskata"), std::int64_t{0});
            QVERIFY(!f.CzyZablokowane());
            QVERIFY(f.isVisible());
            // The VAT-margin sale button is enabled again, which shows the form released its lock
            // after the failure.
            QVERIFY(f.Przycisk(TPrzyciskPrzedmiotu::SprzedazVATMarza)->isEnabled());
        } else {
            QCOMPARE(sprzedaze, std::int64_t{1});
            // The closing cash grows by exactly the sale price: for S 300 it is 100000000 +
            // Zl(300).
            QCOMPARE(zamkniecie, 100000000 + Zl(S));
            // Status 8 is the state a sold item ends in; the other register tests expect the same
            // value.
            QCOMPARE(status, std::int64_t{8});
        }
        f.reject();
    }
};

KREDANA_TEST_QT(TestParagonSprzedazyProtokoly);
#include "TestParagonSprzedazyProtokoly.moc"
