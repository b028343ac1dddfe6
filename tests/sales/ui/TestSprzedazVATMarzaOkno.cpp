/*
 * Tests the whole-contract VAT margin sale window against a database generated once, with the main
 * window reopened for each test. A test picks a suitable contract by SQL, snapshots the cash book,
 * queues handlers for the dialogs in the order the window opens them, and shows the sale form
 * modally. The handlers type amounts, press keys and answer the confirmation and date dialogs.
 * Afterwards the event, the cash-book days, the stock-out period, the contract and the printer
 * commands are read back and compared with expected values, and Zaksieguj models the expected
 * cash-book change. The clock is served from the member teraz, so a test can move the time across
 * midnight.
 */
#include "bench/Generator.h"
#include "contracts/ui/uData.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "events/ui/EdycjaZdarzen.h"
#include "events/ui/uObslugaUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "sales/Marza.h"
#include "sales/ParagonSprzedazy.h"
#include "sales/ui/uSprzedazVATMarza.h"
#include "tests/events/ui/DrukarkaStanowiska.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <map>
#include <memory>
#include <sstream>

using namespace kredana;
namespace skrypt = platforma::skrypt;
using platforma::Odpowiedz;

namespace {

// Polls until the dialog is the active window, so that the keys sent next reach it.
void Aktywuj(QDialog* okno) {
    QTRY_VERIFY(okno->isActiveWindow());
}

// The sale columns and the till of one cash-book day.
struct TDzienBilansu {
    // Kwota and Ilosc hold the day's VAT margin sale total and count. The defaulted == compares
    // all five fields.
    std::int64_t Kwota = 0, Ilosc = 0, KwotaOtwarcia = 0, KwotaZamkniecia = 0, PlatnoscKarta = 0;
    bool operator==(const TDzienBilansu&) const = default;
};
using TBilans = std::map<int, TDzienBilansu>;

// Converts the printer commands into a QList so that the recorded and expected commands can be
// compared with QTRY_COMPARE.
QList<QByteArray> Bajty(const std::vector<std::string>& rozkazy) {
    QList<QByteArray> r;
    for (const auto& b : rozkazy) {
        r.append(QByteArray::fromStdString(b));
    }
    return r;
}

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

// What the sale moves in the book: S on day D by the payment kind, and in
// cash on every later day too (a negative S takes it out).
void Zaksieguj(TBilans& b, int D, TKwota S, bool karta, int ilosc) {
    b[D].Kwota += S;
    b[D].Ilosc += ilosc;
    (karta ? b[D].PlatnoscKarta : b[D].KwotaZamkniecia) += S;
    // Example: a cash sale of 1100 on day D, in a book with days D-1, D and D+1. D gains 1100 in
    // Kwota, 1 in Ilosc and 1100 in closing. D+1 gains 1100 in both opening and closing. D-1 is
    // untouched. A card sale changes only day D.
    for (auto& [data, dzien] : b) {
        if (data > D && !karta) {
            dzien.KwotaOtwarcia += S;
            dzien.KwotaZamkniecia += S;
        }
    }
}

} // namespace

// The whole-contract sale window driven by keys over a generated database:
// its effects on the event, the cash book, the stock-out period and the
// contract, its edit, and what stops it.
class TestSprzedazVATMarzaOkno : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    // The connection opened by stanowisko.Otworz. Every SQL helper below queries it.
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
    std::unique_ptr<testy::TSinkTestowy> sink;
    // The value returned by the replaced Zegar.Teraz. Tests assign it to move the time.
    double teraz = 0;

    // Valid only between init and cleanup, while okno is set.
    TKontekstProgramu& K() { return okno->Kontekst(); }
    int Dzis() { return K().Zegar.Dzisiaj(); }
    std::int64_t L(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }
    QString T(const std::string& sql) { return Q(testy::Tekst(baza.Polaczenie, sql)); }

    // An open contract outside any partial sale, granted before `dzien`
    // and with no event from that day on; poTerminie: past its term, so
    // that the service window does not block it.
    std::int32_t Umowa(int dzien, bool poTerminie = false) {
        const std::string d = std::to_string(dzien);
        // Returns the highest matching contract ID, or 0 when none matches, which callers reject
        // with QVERIFY(id > 0). NOT EXISTS keeps out any contract with an event on or after dzien.
        return static_cast<std::int32_t>(L(
            "SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy u WHERE DataZamkniecia<0 AND SprzedazCzesciowa=0 "
            "AND Wystawa=0 AND Aukcja=0 AND Kwota>0 AND DataUdzielenia<" +
            d + (poTerminie ? " AND MAX(DataZwrotu, DataOdroczenia)<" + std::to_string(Dzis()) : "") +
            " AND NOT EXISTS (SELECT 1 FROM Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy AND z.Data>=" + d + ")"));
    }
    int DzienWstecz() {
        // The latest cash-book day strictly before yesterday, so that later days exist for a
        // back-dated sale to be carried into.
        return static_cast<int>(L("SELECT MAX(Data) FROM Bilans WHERE Data<" + std::to_string(Dzis() - 1)));
    }
    TKwota Kwota(std::int32_t id) {
        return L("SELECT Kwota FROM Umowy WHERE ID_Umowy=" + std::to_string(id));
    }
    TBilans Bilans(int od) {
        TBilans b;
        // Reads every cash-book day from od onwards as one space-separated string of six numbers
        // per day. The loop below parses it back into the map and stops at the first incomplete
        // group; an empty result gives an empty map.
        const std::string t = testy::Tekst(
            baza.Polaczenie,
            "SELECT group_concat(Data||' '||KwotaSprzedazyVATMarza||' '||IloscSprzedazyVATMarza||' '||"
            "KwotaOtwarcia||' '||KwotaZamkniecia||' '||PlatnoscKarta, ' ') FROM (SELECT * FROM "
            "Bilans WHERE Data>=" +
                std::to_string(od) + " ORDER BY Data)");
        std::istringstream s(t);
        int data = 0;
        TDzienBilansu d;
        while (s >> data >> d.Kwota >> d.Ilosc >> d.KwotaOtwarcia >> d.KwotaZamkniecia >> d.PlatnoscKarta) {
            b[data] = d;
        }
        return b;
    }
    std::int64_t Sprzedaze(std::int32_t id) {
        // The number of VAT margin sale events of the contract. Sprzedaz below returns the newest
        // such event, or 0.
        return L("SELECT COUNT(*) FROM Zdarzenia WHERE ID_Umowy=" + std::to_string(id) +
                 " AND RodzajZdarzenia=" +
                 std::to_string(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::SprzedazVATMarza)));
    }
    std::int32_t Sprzedaz(std::int32_t id) {
        return static_cast<std::int32_t>(
            L("SELECT IFNULL(MAX(ID_Zdarzenia), 0) FROM Zdarzenia WHERE ID_Umowy=" + std::to_string(id) +
              " AND RodzajZdarzenia=" +
              std::to_string(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::SprzedazVATMarza))));
    }
    // The UPDATE has no WHERE clause, so it changes every row of Stale.
    void Ustaw(const std::string& kolumny) { baza.Polaczenie.Wykonaj("UPDATE Stale SET " + kolumny); }

    // Queues the confirmation dialog: the boxes it must show, F7 for the
    // card when asked, then Enter.
    void Zatwierdzenie(bool paragon, bool karta, bool zaznaczKarte) {
        platforma::OczekujOkna([=](QDialog* d) {
            auto* z = qobject_cast<TZatwierdzenieTransakcjiForm*>(d);
            QVERIFY(z != nullptr);
            Aktywuj(d);
            QCOMPARE(z->MyCheckBoxParagon != nullptr, paragon);
            QCOMPARE(z->MyCheckBoxPlatnoscKarta != nullptr, karta);
            if (zaznaczKarte) {
                QTest::keyClick(d, Qt::Key_F7);
            }
            QTest::keyClick(d, Qt::Key_Return);
        });
    }
    void Data(int dzien) {
        // Queues the date dialog opened by Ctrl+D, which is given dzien in the program's date
        // text.
        platforma::OczekujOkna([=](QDialog* d) {
            auto* data = qobject_cast<TDataForm*>(d);
            QVERIFY(data != nullptr);
            Aktywuj(d);
            data->EditData->setText(Q(DataNaTekst(dzien)));
            QTest::keyClick(d, Qt::Key_Return);
        });
    }
    // The window loaded and active; the amount typed as a cashier does.
    void Otworz(TSprzedazVATMarzaForm& f, QDialog* o, std::int32_t id) {
        // Polled until the form has loaded the contract, because loading can finish after the
        // dialog appears.
        QTRY_VERIFY(f.Umowa().ID_Umowy == id);
        Aktywuj(o);
    }
    void Wpisz(TSprzedazVATMarzaForm& f, TKwota S) {
        QVERIFY(f.PanelKwota->isEnabled());
        f.EditKwotaSprzedazy->setFocus();
        f.EditKwotaSprzedazy->selectAll();
        // The comma in the formatted amount is typed as a dot, for example 1234,50 is typed as
        // 1234.50.
        QTest::keyClicks(f.EditKwotaSprzedazy, Q(FormatujKwote(S)).replace(',', '.'));
    }

private slots:
    void initTestCase() {
        // The database is generated once for all tests, and init reopens it for each test.
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 11), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        sink = std::make_unique<testy::TSinkTestowy>();
        teraz = K().Zegar.Teraz();
        // The current time is captured once and then served from teraz, so tests such as poPolnocy
        // can move it.
        K().Zegar.Teraz = [this] { return teraz; };
        // Enables card payment and turns off the sale confirmation printout for every test.
        Ustaw("PlatnoscKarta=1, WydrukPotwierdzeniaSprzedazy=0");
    }
    void cleanup() {
        // The members are reset before the close result is checked, so a failed close still leaves
        // the fixture ready for the next init.
        const bool zamkniete = stanowisko.Zamknij(baza);
        okno = nullptr;
        sink.reset();
        QVERIFY(zamkniete);
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // A whole sale in cash or by card, today (two receipt lines) or
    // back-dated by CTRL+D (no receipt): the event, the cash book of its day
    // and every later day, the stock-out period, the contract closed as sold
    // with its comment and receipt name.
    void sprzedaz_data() {
        QTest::addColumn<bool>("karta");
        QTest::addColumn<bool>("wstecz");
        QTest::newRow("cash today") << false << false;
        QTest::newRow("card today") << true << false;
        QTest::newRow("cash back-dated") << false << true;
        QTest::newRow("card back-dated") << true << true;
    }
    void sprzedaz() {
        QFETCH(bool, karta);
        QFETCH(bool, wstecz);
        // A back-dated sale uses DzienWstecz, which leaves later cash-book days for the amount to
        // be carried into.
        const int D = wstecz ? DzienWstecz() : Dzis();
        const std::int32_t id = Umowa(D);
        QVERIFY(id > 0);
        const TKwota P = Kwota(id);
        // The price is 100 units above the contract amount P, so the margin S - P is positive. In
        // zatrzymanie, a price below P brings up the loss warning.
        const TKwota S = P + 100 * kJednostkaKwoty;
        const TBilans przed = Bilans(D);
        testy::TDrukarkaStanowiska drukarka(K());
        // Two receipt lines, the margin and the goods, matching the expected receipt built below.
        K().UstawieniaLokalne.DwiePozycjeNaParagonieVATMarza = 1;
        const std::string nazwa = "Pierścionek złoty";
        TSprzedazVATMarzaForm f(K(), okno);
        f.ID_Umowy = id;
        // The handler runs while PokazModalnie shows the form below, so all interaction with the
        // form happens inside it.
        platforma::OczekujOkna([&](QDialog* o) {
            Otworz(f, o, id);
            if (wstecz) {
                QVERIFY(f.CtrlDDozwolone());
                Data(D);
                // Ctrl+D opens the date dialog queued by Data(D) just above.
                QTest::keyClick(o, Qt::Key_D, Qt::ControlModifier);
                Aktywuj(o);
                QCOMPARE(f.Okres().DzienZdarzenia, D);
            }
            Wpisz(f, S);
            // The shown gross margin is S - P, here 100 units.
            QCOMPARE(f.Marza().Brutto, FormatujKwoteZl(S - P));
            f.EditPrzedmiot->setText(Q(nazwa));
            // Clicked only when unchecked, so that the click turns the comment on and never off.
            if (!f.CheckBoxKomentarz->isChecked()) {
                QTest::mouseClick(f.CheckBoxKomentarz, Qt::LeftButton);
            }
            f.EditKomentarzOpis->setText("Sprzedana w całości");
            testy::ZapiszZrzut(o, wstecz ? "sprzedaz-vat-marza-wstecz" : "sprzedaz-vat-marza");
            // A receipt box is expected only for today's sale. A card box is expected in every
            // row, since init enables card payment.
            Zatwierdzenie(!wstecz, true, karta);
            // Enter on the form opens the confirmation queued just above.
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(f.ZdarzenieZapisane);
        const std::int32_t e = Sprzedaz(id);
        QVERIFY(e > 0);
        const std::string ids = std::to_string(id);
        QCOMPARE(
            T("SELECT Data||' '||Wartosc||' '||KwotaPobrana||' '||KPKW||' '||IFNULL(PlatnoscKarta,0)||' '||"
              "VATProcent FROM Zdarzenia WHERE ID_Zdarzenia=" +
              std::to_string(e)),
            Q(std::to_string(D) + " " + std::to_string(P) + " " + std::to_string(S) + " " +
              std::to_string(KPKWDoBazy(TKPKW::KP)) + " " + (karta ? "1" : "0") + " " +
              std::to_string(kVATProcentZdarzenia)));
        TBilans oczekiwany = przed;
        // The expected book is the snapshot with one sale applied by Zaksieguj.
        Zaksieguj(oczekiwany, D, S, karta, 1);
        QVERIFY(Bilans(D) == oczekiwany);
        // Expects one period row with no partial-sale item (0), the VAT margin type, DataOD equal
        // to D and DataDO of -1.
        QCOMPARE(T("SELECT group_concat(ID_Zdarzenia||' '||ID_SprzedazCzesciowa||' '||Typ||' '||DataOD||' "
                   "'||DataDO)"
                   " FROM SprzedazKonfiskata WHERE ID_Umowy=" +
                   ids),
                 Q(std::to_string(e) + " 0 " +
                   std::to_string(TypSprzedazyDoBazy(TTypSprzedazy::SprzedazVATMarza)) + " " +
                   std::to_string(D) + " -1"));
        // The contract is closed on the sale day and keeps the comment and the receipt name typed
        // above.
        QCOMPARE(T("SELECT Status||' '||SprzedazVATMarza||' '||DataZamkniecia||' '||KomentarzOpis||'|'||"
                   "PrzedmiotParagonFiskalny FROM Umowy WHERE ID_Umowy=" +
                   ids),
                 Q(std::to_string(StatusUmowyDoBazy(TStatusUmowy::Zamknieta)) + " 1 " + std::to_string(D) +
                   " Sprzedana w całości|" + nazwa));
        // Today's sale prints the margin and the goods apart; back-dated, none.
        QTRY_COMPARE(
            Bajty(drukarka.drukarka.Rozkazy()),
            Bajty(wstecz ? std::vector<std::string>{}
                         : drukarka.Paragon(
                               {{"Marża od sprzedaży", static_cast<int>(K().UstawieniaLokalne.LiteraVAT23),
                                 S - P},
                                {nazwa, static_cast<int>(K().UstawieniaLokalne.LiteraVAT0Techniczne), P}},
                               S)));
    }

    // A stored cash sale edited to a card payment: the old amount leaves the
    // till of its day and of every later day, the new one goes to the day's
    // card column, and the day's count of sales stays.
    void edycjaNaKarte() {
        const int D = DzienWstecz();
        const std::int32_t id = Umowa(D);
        QVERIFY(id > 0);
        const TKwota P = Kwota(id);
        const TKwota S = P + 50 * kJednostkaKwoty;
        const TKwota S2 = P + 70 * kJednostkaKwoty;
        const TBilans przed = Bilans(D);
        {
            TSprzedazVATMarzaForm f(K(), okno);
            f.ID_Umowy = id;
            platforma::OczekujOkna([&](QDialog* o) {
                Otworz(f, o, id);
                Data(D);
                QTest::keyClick(o, Qt::Key_D, Qt::ControlModifier);
                Aktywuj(o);
                Wpisz(f, S);
                // A back-dated sale shows no receipt box, and the card box is left unticked, so
                // the sale is paid in cash.
                Zatwierdzenie(false, true, false);
                QTest::keyClick(o, Qt::Key_Return);
            });
            platforma::PokazModalnie(&f);
            QVERIFY(f.ZdarzenieZapisane);
        }
        const std::int32_t e = Sprzedaz(id);
        TSprzedazVATMarzaForm f(K(), okno);
        f.ID_Umowy = id;
        // Setting ID_Zdarzenia opens the stored sale for editing instead of a new sale.
        f.ID_Zdarzenia = e;
        platforma::OczekujOkna([&](QDialog* o) {
            Otworz(f, o, id);
            // Ctrl+D is not allowed on an edit, so the sale keeps its stored day.
            QVERIFY(!f.CtrlDDozwolone());
            QCOMPARE(f.Okres().DzienZdarzenia, D);
            Wpisz(f, S2);
            Zatwierdzenie(false, true, true);
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(f.ZdarzenieZapisane);
        QCOMPARE(Sprzedaze(id), std::int64_t{1});
        QCOMPARE(T("SELECT KwotaPobrana||' '||PlatnoscKarta FROM Zdarzenia WHERE ID_Zdarzenia=" +
                   std::to_string(e)),
                 Q(std::to_string(S2) + " 1"));
        TBilans oczekiwany = przed;
        // Applying only S2 by card to the pre-sale snapshot must equal the book after the edit.
        // This holds only if the edit fully removed the cash S from day D and from every later
        // day.
        Zaksieguj(oczekiwany, D, S2, true, 1);
        QVERIFY(Bilans(D) == oczekiwany);
        // The edit must not add a second period row.
        QCOMPARE(L("SELECT COUNT(*) FROM SprzedazKonfiskata WHERE ID_Umowy=" + std::to_string(id)),
                 std::int64_t{1});
    }

    // What stops a sale before anything is written, the window open and
    // unlocked: Enter on the loss question (its default No), and a receipt
    // the printer refuses.
    void zatrzymanie_data() {
        QTest::addColumn<bool>("strata");
        QTest::newRow("loss, Enter") << true;
        QTest::newRow("receipt refused") << false;
    }
    void zatrzymanie() {
        QFETCH(bool, strata);
        const std::int32_t id = Umowa(Dzis());
        QVERIFY(id > 0);
        const TKwota P = Kwota(id);
        const TBilans przed = Bilans(Dzis());
        testy::TDrukarkaStanowiska drukarka(K());
        drukarka.SzybkieKroki();
        if (strata) {
            // The loss warning is answered by pressing Enter.
            skrypt::DodajEnter("UWAGA !!! - STRATA !!!");
        } else {
            // The printer refuses the first trline command, and the printing error message is
            // expected and answered.
            drukarka.drukarka.ZaplanujOdmowe("trline", 1);
            skrypt::DodajOdpowiedz("Nie można dokonać wydruku z drukarki fiskalnej.");
        }
        TSprzedazVATMarzaForm f(K(), okno);
        f.ID_Umowy = id;
        platforma::OczekujOkna([&](QDialog* o) {
            Otworz(f, o, id);
            // One unit below P triggers the loss warning. Exactly P does not, so the refused case
            // goes on to printing.
            Wpisz(f, strata ? P - kJednostkaKwoty : P);
            f.EditPrzedmiot->setText("Zegarek");
            if (!strata) {
                // Only the printing case reaches the confirmation; the loss case stops before it.
                Zatwierdzenie(true, true, false);
            }
            QTest::keyClick(o, Qt::Key_Return);
            // After the stop the form must stay shown and unlocked, with its confirm button
            // enabled.
            QVERIFY(o->isVisible());
            QVERIFY(!f.CzyZablokowane());
            QVERIFY(f.SpeedButtonZatwierdz->isEnabled());
            QTest::keyClick(o, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(!f.ZdarzenieZapisane);
        // Every scripted answer was consumed, which shows that the warning or the error was
        // actually shown.
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(Sprzedaze(id), std::int64_t{0});
        QCOMPARE(L("SELECT COUNT(*) FROM SprzedazKonfiskata WHERE ID_Umowy=" + std::to_string(id)),
                 std::int64_t{0});
        QVERIFY(Bilans(Dzis()) == przed);
    }

    // A window opened before midnight and committed after: the first Enter
    // moves the sale to today and says so, the second sells dated today.
    void poPolnocy() {
        const int dzis = Dzis();
        const std::int32_t id = Umowa(dzis - 1);
        QVERIFY(id > 0);
        K().UstawieniaLokalne.DrukarkaFiskalna = 3;
        // 0.99 of a day puts the clock just before midnight at the end of yesterday, when the
        // window opens.
        teraz = dzis - 1 + 0.99;
        TSprzedazVATMarzaForm f(K(), okno);
        f.ID_Umowy = id;
        platforma::OczekujOkna([&](QDialog* o) {
            Otworz(f, o, id);
            QCOMPARE(f.Okres().DzienZdarzenia, dzis - 1);
            Wpisz(f, Kwota(id));
            // The clock moves past midnight between typing the amount and pressing Enter.
            teraz = dzis + 0.01;
            skrypt::DodajOdpowiedz(Q("Sprzedaż zostanie zapisana z datą " + DataNaTekst(dzis)));
            // The first Enter only moves the sale day and shows the scripted message. The form
            // stays open, and no confirmation is queued yet.
            QTest::keyClick(o, Qt::Key_Return);
            QCOMPARE(f.Okres().DzienZdarzenia, dzis);
            QCOMPARE(f.Szczegol(0), Q(DataNaTekst(dzis)));
            QVERIFY(o->isVisible());
            Zatwierdzenie(false, true, false);
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(f.ZdarzenieZapisane);
        QCOMPARE(L("SELECT Data FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(Sprzedaz(id))),
                 std::int64_t{dzis});
    }

    // The window writes in bold Tahoma; the amount, entered on opening,
    // shows the stored price with its grosze.
    void kwotaICzcionka() {
        const std::int32_t id = Umowa(Dzis());
        QVERIFY(id > 0);
        // The stored 350000000 must show as 350,00 in the amount edit.
        baza.Polaczenie.Wykonaj("UPDATE Umowy SET KwotaSprzedazyReczna=350000000 WHERE ID_Umowy=" +
                                std::to_string(id));
        TSprzedazVATMarzaForm f(K(), okno);
        f.ID_Umowy = id;
        platforma::OczekujOkna([&](QDialog* o) {
            Otworz(f, o, id);
            QVERIFY(f.EditKwotaSprzedazy->hasFocus());
            QCOMPARE(f.EditKwotaSprzedazy->text(), QString("350,00"));
            QCOMPARE(f.font().family(), QString("Tahoma"));
            QVERIFY(f.font().bold());
            const auto* etykieta = f.findChild<QLabel*>("LabelPrzedmiotInfo");
            QVERIFY(etykieta != nullptr);
            QVERIFY(etykieta->font().bold());
            QVERIFY(f.SpeedButtonZamknij->font().bold());
            QVERIFY(f.GroupBoxSzczegolyUmowy->font().bold());
            QTest::keyClick(o, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(!f.ZdarzenieZapisane);
    }

    // F2 stores the price and the receipt name without selling, and the
    // window reopens with that price and its margin; an emptied amount
    // clears the price; without the amount right only the name is stored.
    void zapiszKwoteNazwe_data() {
        QTest::addColumn<QString>("kwota"); // typed; "-" the amount edit is disabled
        QTest::addColumn<std::int64_t>("cena");
        QTest::newRow("price") << QString("1234.5") << std::int64_t{1'234'500'000};
        // An emptied amount stores -1 as the price.
        QTest::newRow("emptied") << QString("") << std::int64_t{-1};
        // Without the amount right the stored 777 price stays unchanged.
        QTest::newRow("no amount right") << QString("-") << std::int64_t{777'000'000};
    }
    void zapiszKwoteNazwe() {
        QFETCH(QString, kwota);
        QFETCH(std::int64_t, cena);
        const std::int32_t id = Umowa(Dzis());
        QVERIFY(id > 0);
        const std::string ids = std::to_string(id);
        baza.Polaczenie.Wykonaj("UPDATE Umowy SET KwotaSprzedazyReczna=777000000 WHERE ID_Umowy=" + ids);
        // The message shown after F2 saves; each row answers it once.
        skrypt::DodajOdpowiedz(QString::fromUtf8("Zmiany zostały zapisane pomyślnie."));
        TSprzedazVATMarzaForm f(K(), okno);
        f.ID_Umowy = id;
        platforma::OczekujOkna([&](QDialog* o) {
            Otworz(f, o, id);
            TKwota zapisana = 0;
            // Wartosc parses the edit into zapisana. The window opens with the stored price and a
            // margin computed from it.
            QVERIFY(f.EditKwotaSprzedazy->Wartosc(zapisana));
            QCOMPARE(zapisana, TKwota{777'000'000});
            QVERIFY(!f.Marza().Brutto.empty());
            if (kwota == "-") {
                // Disabling the amount panel stands in for the missing amount right.
                f.PanelKwota->setEnabled(false);
            } else {
                f.EditKwotaSprzedazy->selectAll();
                // Select-all and Backspace clear the edit before typing, which also covers the
                // emptied row.
                QTest::keyClick(f.EditKwotaSprzedazy, Qt::Key_Backspace);
                QTest::keyClicks(f.EditKwotaSprzedazy, kwota);
            }
            f.EditPrzedmiot->setText("Zegarek stalowy");
            QTest::keyClick(o, Qt::Key_F2);
            // F2 saves without closing the window; Escape then closes it.
            QVERIFY(o->isVisible());
            QTest::keyClick(o, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&f);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QVERIFY(!f.ZdarzenieZapisane);
        QCOMPARE(Sprzedaze(id), std::int64_t{0});
        QCOMPARE(
            T("SELECT KwotaSprzedazyReczna||'|'||PrzedmiotParagonFiskalny FROM Umowy WHERE ID_Umowy=" + ids),
            QString::number(cena) + "|Zegarek stalowy");
    }

    // For a contract sold whole, the sale choice opens the return hook with
    // the sale event, and its save closes the service window as changed.
    void zwrotZObslugiUmowy() {
        const std::int32_t id = Umowa(Dzis());
        QVERIFY(id > 0);
        {
            TSprzedazVATMarzaForm f(K(), okno);
            f.ID_Umowy = id;
            K().UstawieniaLokalne.DrukarkaFiskalna = 3;
            platforma::OczekujOkna([&](QDialog* o) {
                Otworz(f, o, id);
                Wpisz(f, Kwota(id));
                Zatwierdzenie(false, true, false);
                QTest::keyClick(o, Qt::Key_Return);
            });
            platforma::PokazModalnie(&f);
            QVERIFY(f.ZdarzenieZapisane);
        }
        std::int32_t zwrocona = 0;
        testy::TNawigacjaTestowa nawigacja;
        const auto zastepstwo = nawigacja.Zastap(K());
        // Records the event passed to the return hook instead of opening the return window.
        // Returning true reports the return as saved.
        nawigacja.Dzialanie.OtworzZwrotSprzedazy = [&](QWidget*, TKontekstProgramu&, std::int32_t e) {
            zwrocona = e;
            return true;
        };
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TObslugaUmowyForm*>(o);
            QVERIFY(f != nullptr);
            QTRY_VERIFY(f->Stan().Umowa.ID_Umowy == id);
            // For a contract sold whole, the sale choice is preselected, so Enter alone opens the
            // return hook.
            QVERIFY(f->Wybor(TOperacjaObslugi::SprzedazVATMarza)->isChecked());
            QTest::keyClick(o, Qt::Key_Return);
        });
        std::int32_t nowa = -1;
        // The function is expected to return 1 once the return hook reports a save.
        const int wynik = ObslugaUmowy(K(), okno, id, nowa);
        // Drops any handler that is still queued, so it cannot carry over into the next test.
        platforma::WyczyscOczekiwaneOkna();
        QCOMPARE(zwrocona, Sprzedaz(id));
        QCOMPARE(wynik, 1);
    }

    // A cashier's walk from the service window: Down to the sale, Enter, the
    // price typed, Enter and the dialog's Enter; the service window closes as
    // changed and the contract is sold.
    void spacerZObslugiUmowy() {
        const std::int32_t id = Umowa(Dzis(), true);
        QVERIFY(id > 0);
        const TKwota P = Kwota(id);
        K().UstawieniaLokalne.DrukarkaFiskalna = 3; // no fiscal printer here
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TObslugaUmowyForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f->Stan().Umowa.ID_Umowy == id);
            QRadioButton* sprzedaz = f->Wybor(TOperacjaObslugi::SprzedazVATMarza);
            QVERIFY(sprzedaz->isEnabled());
            // Presses Down from the focused widget at most eight times, stopping once the sale
            // option is checked.
            for (int i = 0; i < 8 && !sprzedaz->isChecked(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            }
            QVERIFY(sprzedaz->isChecked());
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TSprzedazVATMarzaForm*>(o);
            QVERIFY(f != nullptr);
            Otworz(*f, o, id);
            QVERIFY(f->EditKwotaSprzedazy->hasFocus());
            // The price is typed 25 units above the contract amount, and that amount is checked on
            // the stored event below.
            QTest::keyClicks(f->EditKwotaSprzedazy, Q(FormatujKwote(P + 25 * kJednostkaKwoty)));
            testy::ZapiszZrzut(o, "sprzedaz-vat-marza-z-obslugi");
            Zatwierdzenie(false, true, false);
            QTest::keyClick(o, Qt::Key_Return);
        });
        std::int32_t nowa = -1;
        const int wynik = ObslugaUmowy(K(), okno, id, nowa);
        platforma::WyczyscOczekiwaneOkna();
        QCOMPARE(wynik, 1);
        QCOMPARE(Sprzedaze(id), std::int64_t{1});
        QCOMPARE(L("SELECT KwotaPobrana FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(Sprzedaz(id))),
                 P + 25 * kJednostkaKwoty);
    }
};

KREDANA_TEST_QT(TestSprzedazVATMarzaOkno);

#include "TestSprzedazVATMarzaOkno.moc"
