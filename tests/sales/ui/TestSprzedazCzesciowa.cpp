/*
 * Drives the partial-sale register form by keys against a seeded test database, checking both the
 * grid and the rows its actions write. The tests cover an F10 sale with a recording printer, DEL
 * answered No, cashier rights around display and deletion, and F10 sales from display or auction
 * without rights. They also cover selection and scrolling after F7, F4 and F6 on a long list, the
 * grid's fonts, alignment and clipping, and the service window's route to the register. Most tests
 * build a window station at midday of kDzis, stub navigation so other windows answer in place, and
 * queue the expected message boxes in the script started by init.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/DrukarkaFiskalnaProgramu.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/Zegar.h"
#include "events/ui/EdycjaZdarzen.h"
#include "events/ui/uObslugaUmowy.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "sales/ui/uSprzedazCzesciowa.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// Day used as today; the window clock runs at its midday, and item and contract dates are counted
// back from it.
const int kDzis = NumerDnia(2024, 6, 10);
// Converts grosze to amount units: Zl(65000) is 650,00 zł, the sum the recording printer must
// receive for the first item.
constexpr TKwota Zl(std::int64_t grosze) {
    return grosze * kGrosz;
}

// A printer that keeps only the last receipt's lines and sum and reports 1, so a sale completes
// without a device. Its daily and periodic reports do nothing.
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

// The grid row of an item, -1 when it is not listed.
int Wiersz(const TSprzedazCzesciowaForm& f, std::int32_t ID_SprzedazCzesciowa) {
    // A linear scan in the register's own order, so the index is also the grid row.
    const auto& p = f.Rejestr().Przedmioty;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i].ID_SprzedazCzesciowa == ID_SprzedazCzesciowa) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The item is the chosen row and the grid shows it.
bool WybranyIWidoczny(const TSprzedazCzesciowaForm& f, std::int32_t ID_SprzedazCzesciowa) {
    // WybranyWiersz is negative when no row is chosen, and that case counts as not chosen.
    const int w = f.DrawGridPrzedmioty->WybranyWiersz();
    const int gora = f.DrawGridPrzedmioty->GornyWiersz();
    // A row is in view from the top row up to, but not including, top plus the number of visible
    // rows: a top of 3 with 20 rows visible covers rows 3 to 22.
    return w >= 0 && w == Wiersz(f, ID_SprzedazCzesciowa) && w >= gora &&
           w < gora + f.DrawGridPrzedmioty->IloscWidocznychWierszy();
}

} // namespace

// The register of a contract with three items driven by keys: an item sold
// with F10 and its two-line receipt, DEL answered by its default No.
class TestSprzedazCzesciowa : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;

private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        // Expected windows left over by a test are cleared before the script is closed.
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
    }

    void sprzedazPrzedmiotuKlawiszami() {
        testy::TStanowiskoOkna stanowisko(kDzis + 0.5);
        QVERIFY2(stanowisko.kontekst, stanowisko.nowa.komunikat.c_str());
        // The contract counts are the main window's, answered here.
        testy::TNawigacjaTestowa nawigacja;
        const auto zastepstwo = nawigacja.Zastap(*stanowisko.kontekst);
        testy::TNowaBaza& nowa = stanowisko.nowa;
        const auto wykonaj = [&](const std::string& sql) {
            TZapytanie w(nowa.baza.Polaczenie);
            w.Dodaj(sql);
            w.Wykonaj();
        };
        // Contract 7 for Zl(100000), that is 1000,00 zł, with partial sale switched on.
        wykonaj(
            "INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, DataUdzielenia, DataZwrotu, Kwota, Status, "
            "SprzedazCzesciowa, Opis) VALUES (1, 7, 2024, 0, " +
            std::to_string(kDzis - 60) + ", " + std::to_string(kDzis - 30) + ", " +
            std::to_string(Zl(100000)) + ", 1, 1, 'Łańcuszek i dwa pierścionki')");
        // Confirmation printouts are switched on; after the sale the test expects exactly one
        // WydrukZdarzenia call, recorded in wydruki.
        wykonaj("UPDATE Stale SET WydrukPotwierdzeniaSprzedazy=1");
        wykonaj("DELETE FROM Bilans");
        wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(kDzis) +
                ", 100000000, 100000000)");
        // Every item shares the receipt name, mass 3200000 and fineness 585. n and s are the
        // purchase and sale amounts, with s -1 when there is no price.
        const auto przedmiot = [&](const char* nazwa, TKwota n, TKwota s, int status) {
            wykonaj(std::string(
                        "INSERT INTO SprzedazCzesciowa (ID_Umowy, Przedmiot, PrzedmiotParagonFiskalny, "
                        "KwotaNabycia, KwotaSprzedazy, Status, Masa, Proba, RodzajPrzedmiotu) VALUES (1, '") +
                    nazwa + "', 'Wyr. Jub. Używ.', " + std::to_string(n) + ", " + std::to_string(s) + ", " +
                    std::to_string(status) + ", 3200000, 585, 0)");
        };
        // Item 1: bought for 500,00 and priced at 650,00, status 4 (at auction and on display),
        // first in the grid.
        przedmiot("Łańcuszek splot pancerka", Zl(50000), Zl(65000), 4);
        // Item 2, status 1, priced at 200,00, the same figure LabelPozostalo shows below.
        przedmiot("Pierścionek z oczkiem", Zl(20000), Zl(20000), 1);
        // Item 3 has status 6 and no sale price (-1).
        przedmiot("Pierścionek gładki", Zl(10000), -1, 6);

        TKontekstProgramu& kontekst = *stanowisko.kontekst;
        kontekst.Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "00-001 Warszawa", "", ""};
        // Printer kind 0 in the settings, while the recording printer is placed in the context for
        // the sale.
        kontekst.UstawieniaLokalne.DrukarkaFiskalna = 0;
        kontekst.UstawieniaLokalne.DwiePozycjeNaParagonieVATMarza = 1;
        TDrukarkaZapisujaca drukarka;
        kontekst.DrukarkaFiskalna = &drukarka;

        TSprzedazCzesciowaForm f(kontekst);
        f.ID_Umowy = 1;
        f.Zatwierdz = [](QWidget*, bool paragon, bool, bool, bool) {
            return TZatwierdzenieTransakcji{paragon ? 1 : 0, paragon, false};
        };
        std::vector<std::int32_t> wydruki;
        f.WydrukZdarzenia = [&](QWidget*, std::int32_t id, int, bool) { wydruki.push_back(id); };
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.Rejestr().Przedmioty.size(), std::size_t{3});
        // 200,00 equals item 2's price of Zl(20000).
        QCOMPARE(f.LabelPozostalo->text(), QString::fromUtf8("200,00"));
        QVERIFY(f.SpeedButtonDodanie->isEnabled());
        // The first item is at auction and on display.
        QCOMPARE(f.Przycisk(TPrzyciskPrzedmiotu::Wystawa)->text(), QString("Cofn. wystawy"));
        QVERIFY(!f.Przycisk(TPrzyciskPrzedmiotu::Zwrot)->isEnabled());
        QVERIFY(f.Przycisk(TPrzyciskPrzedmiotu::Konfiskata)->isEnabled());
        testy::ZapiszZrzut(&f, "rejestr-przed");

        // DEL: the question's default is No, nothing is deleted.
        skrypt::DodajEnter(QString::fromUtf8("Czy usunąć przedmiot: Łańcuszek"));
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_Delete);
        QCOMPARE(testy::Liczba(nowa.baza.Polaczenie, "SELECT COUNT(1) FROM SprzedazCzesciowa"), 3);

        // F10 sells the chosen row, item 1.
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_F10);
        QCOMPARE(drukarka.Suma, Zl(65000));
        QCOMPARE(drukarka.Linie.size(), std::size_t{2});
        // Result 2 is the value that podlaczenie shows the service window treats as saved.
        QCOMPARE(f.WynikRejestru(), 2);
        QCOMPARE(wydruki.size(), std::size_t{1});
        QCOMPARE(testy::Liczba(nowa.baza.Polaczenie,
                               "SELECT Status FROM SprzedazCzesciowa WHERE ID_SprzedazCzesciowa=1"),
                 8);
        // The closing balance rises by the sale price: 100000000 + Zl(65000).
        QCOMPARE(testy::Liczba(nowa.baza.Polaczenie, "SELECT KwotaZamkniecia FROM Bilans"),
                 100000000 + Zl(65000));
        // The sold item moves behind the unsold ones, selected, with its margin.
        const TPozycjaRejestru* w = f.Wybrany();
        QVERIFY(w != nullptr);
        QCOMPARE(w->ID_SprzedazCzesciowa, 1);
        // The margin is 650,00 - 500,00, shown with its sign as +150,00.
        QCOMPARE(w->MarzaBruttoTekst, std::string("+150,00"));
        QVERIFY(f.Przycisk(TPrzyciskPrzedmiotu::Zwrot)->isEnabled());
        testy::ZapiszZrzut(&f, "rejestr-po-sprzedazy");
        f.reject();
    }

    // A cashier with the right to delete items but not to take them off
    // display: deleting the item on display, F9 and "Cofn. wystawy" are
    // refused, and nothing changes.
    void prawaWystawy() {
        testy::TStanowiskoOkna stanowisko(kDzis + 0.5);
        QVERIFY2(stanowisko.kontekst, stanowisko.nowa.komunikat.c_str());
        // The contract counts are the main window's, answered here.
        testy::TNawigacjaTestowa nawigacja;
        const auto zastepstwo = nawigacja.Zastap(*stanowisko.kontekst);
        testy::TNowaBaza& nowa = stanowisko.nowa;
        const auto wykonaj = [&](const std::string& sql) {
            TZapytanie w(nowa.baza.Polaczenie);
            w.Dodaj(sql);
            w.Wykonaj();
        };
        wykonaj(
            "INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, DataUdzielenia, DataZwrotu, Kwota, Status, "
            "SprzedazCzesciowa) VALUES (1, 8, 2024, 0, " +
            std::to_string(kDzis - 60) + ", " + std::to_string(kDzis - 30) + ", " +
            std::to_string(Zl(100000)) + ", 1, 1)");
        wykonaj("INSERT INTO SprzedazCzesciowa (ID_Umowy, Przedmiot, PrzedmiotParagonFiskalny, KwotaNabycia, "
                "KwotaSprzedazy, Status) VALUES (1, 'Zegarek', 'Zegarek', " +
                std::to_string(Zl(30000)) + ", " + std::to_string(Zl(40000)) + ", 2)");
        // Cashier 1 holds the delete right and the Wystawa right; the messages below show that
        // taking items off display needs another right.
        testy::PosadzKasjera(nowa.baza.Polaczenie,
                             BitPrawa(TPrawoKasjera::UsuwanieNiesprzedanychPrzedmiotowWSprzedazyCzesc) |
                                 BitPrawa(TPrawoKasjera::Wystawa));
        TKontekstProgramu& kontekst = *stanowisko.kontekst;
        kontekst.UstawieniaLokalne.ZalogowanyKasjer = 1;
        kontekst.Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "00-001 Warszawa", "", ""};
        TSprzedazCzesciowaForm f(kontekst);
        f.ID_Umowy = 1;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.Rejestr().Przedmioty.size(), std::size_t{1});
        // The reason text shared by the DEL and Ctrl+W refusals.
        const QString powod = QString::fromUtf8("\r\nPowód: Zalogowany kasjer nie posiada uprawnień");
        skrypt::DodajOdpowiedz(QString::fromUtf8("Nie można usunąć przedmiotu.") + powod +
                               " do cofnięcia wystawy.");
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_Delete);
        // F9's refusal is queued with its own wording, including the double space.
        skrypt::DodajOdpowiedz(
            QString::fromUtf8("ponieważ  zalogowany kasjer nie posiada uprawnień do cofnięcia "
                              "wystawy."));
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_F9);
        // "Cofn. wystawy" needs right 18 as well.
        skrypt::DodajOdpowiedz(QString::fromUtf8("Nie można cofnąć wystawy.") + powod + ".");
        // Ctrl+W is the key for "Cofn. wystawy".
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_W, Qt::ControlModifier);
        // After all three refusals the item is still in status 2.
        QCOMPARE(testy::Liczba(nowa.baza.Polaczenie, "SELECT COUNT(1) FROM SprzedazCzesciowa WHERE Status=2"),
                 1);
        // Result 0: the register saved nothing.
        QCOMPARE(f.WynikRejestru(), 0);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        f.reject();
    }

    // Selling an item with F10 asks no right, also for an item on display or
    // at auction and a cashier without a right to take it off them.
    void sprzedazBezPraw_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("on display") << 2;
        QTest::newRow("at auction") << 3;
        QTest::newRow("at auction and on display") << 4;
    }
    void sprzedazBezPraw() {
        QFETCH(int, status);
        testy::TStanowiskoOkna stanowisko(kDzis + 0.5);
        QVERIFY2(stanowisko.kontekst, stanowisko.nowa.komunikat.c_str());
        // The contract counts are the main window's, answered here.
        testy::TNawigacjaTestowa nawigacja;
        const auto zastepstwo = nawigacja.Zastap(*stanowisko.kontekst);
        testy::TNowaBaza& nowa = stanowisko.nowa;
        auto& db = nowa.baza.Polaczenie;
        db.Wykonaj(
            "INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, DataUdzielenia, DataZwrotu, Kwota, Status, "
            "SprzedazCzesciowa) VALUES (1, 8, 2024, 0, " +
            std::to_string(kDzis - 60) + ", " + std::to_string(kDzis - 30) + ", " +
            std::to_string(Zl(100000)) + ", 1, 1)");
        db.Wykonaj(
            "INSERT INTO SprzedazCzesciowa (ID_Umowy, Przedmiot, PrzedmiotParagonFiskalny, KwotaNabycia, "
            "KwotaSprzedazy, Status) VALUES (1, 'Zegarek', 'Zegarek', " +
            std::to_string(Zl(30000)) + ", " + std::to_string(Zl(40000)) + ", " + std::to_string(status) +
            ")");
        db.Wykonaj("DELETE FROM Bilans");
        db.Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" +
                   std::to_string(kDzis) + ", 0, 0)");
        // A cashier with no rights at all.
        testy::PosadzKasjera(db, 0);
        TKontekstProgramu& kontekst = *stanowisko.kontekst;
        kontekst.UstawieniaLokalne.ZalogowanyKasjer = 1;
        kontekst.UstawieniaLokalne.DrukarkaFiskalna = 3;
        kontekst.Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "00-001 Warszawa", "", ""};
        TSprzedazCzesciowaForm f(kontekst);
        f.ID_Umowy = 1;
        // The confirmation asks for no receipt, so the sale goes through without printing.
        f.Zatwierdz = [](QWidget*, bool, bool, bool, bool) {
            return TZatwierdzenieTransakcji{0, false, false};
        };
        f.WydrukZdarzenia = [](QWidget*, std::int32_t, int, bool) {};
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_F10);
        // No message was shown, so no right was asked for.
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(testy::Liczba(db, "SELECT Status FROM SprzedazCzesciowa"), 8);
        // One event of kind 6 is written, the same count the protocol test takes as the sale.
        QCOMPARE(testy::Liczba(db, "SELECT COUNT(1) FROM Zdarzenia WHERE RodzajZdarzenia=6"), 1);
        QCOMPARE(f.WynikRejestru(), 2);
        f.reject();
    }

    // F7, F4 and F6 by keys on a list longer than the grid: after each the
    // item the window worked on is the chosen row and in view: the new item,
    // the edited one where it moved (a marking as sold back-dated before the
    // other marked items), the returned one.
    void zaznaczeniePoZapisie() {
        testy::TStanowiskoOkna stanowisko(kDzis + 0.5);
        QVERIFY2(stanowisko.kontekst, stanowisko.nowa.komunikat.c_str());
        testy::TNowaBaza& nowa = stanowisko.nowa;
        auto& db = nowa.baza.Polaczenie;
        db.Wykonaj(
            "INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, DataUdzielenia, DataZwrotu, Kwota, Status, "
            "SprzedazCzesciowa, Opis) VALUES (1, 9, 2024, 0, " +
            std::to_string(kDzis - 90) + ", " + std::to_string(kDzis - 80) + ", " +
            std::to_string(Zl(1000000)) + ", 1, 1, 'Kolekcja monet')");
        // A negative day gives -1 for both the day and its time; otherwise the time is midday of
        // that day.
        const auto przedmiot = [&](const std::string& nazwa, int status, int dzien, std::int32_t zdarzenie) {
            const std::string czas = dzien < 0 ? "-1" : std::to_string(dzien) + ".5";
            db.Wykonaj(
                "INSERT INTO SprzedazCzesciowa (ID_Umowy, ID_Zdarzenia, Przedmiot, PrzedmiotParagonFiskalny, "
                "KwotaNabycia, KwotaSprzedazy, Status, DataSprzedazy, DataCzasSprzedazy) VALUES (1, " +
                std::to_string(zdarzenie) + ", '" + nazwa + "', 'Moneta', " + std::to_string(Zl(10000)) +
                ", " + std::to_string(Zl(12000)) + ", " + std::to_string(status) + ", " +
                std::to_string(dzien) + ", " + czas + ")");
        };
        // Five items in the safe (status 1), rows 0 to 4.
        for (int i = 1; i <= 5; ++i) {
            przedmiot("Moneta w sejfie " + std::to_string(i), 1, -1, 0);
        }
        // Sale event 1 for item 6, dated 50 days ago, worth Zl(10000), with Zl(12000) taken.
        db.Wykonaj(
            "INSERT INTO Zdarzenia (ID_Umowy, DataCzas, Data, Kolejny, KPKW, RodzajZdarzenia, Wartosc, "
            "KwotaPobrana, ID_SprzedazCzesciowa, VATProcent) VALUES (1, " +
            std::to_string(kDzis - 50) + ".5, " + std::to_string(kDzis - 50) + ", 1, 1, 6, " +
            std::to_string(Zl(10000)) + ", " + std::to_string(Zl(12000)) + ", 6, 23000000)");
        // Inserted sixth, so its id is the 6 the event points at.
        przedmiot("Moneta sprzedana", 8, kDzis - 50, 1);
        // Thirty marked items, one per day from kDzis-39 to kDzis-10, which makes the list longer
        // than the grid.
        for (int i = 1; i <= 30; ++i) {
            przedmiot("Moneta oznaczona " + std::to_string(i), 5, kDzis - 40 + i, 0);
        }
        TKontekstProgramu& kontekst = *stanowisko.kontekst;
        kontekst.Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "00-001 Warszawa", "", ""};

        std::vector<std::int32_t> edytowane;
        std::function<TWynikEdycjiPrzedmiotu(std::int32_t)> edytor;
        TSprzedazCzesciowaForm f(kontekst);
        f.ID_Umowy = 1;
        // Records every id the editor is opened for, where 0 is F7's new item. edytor is replaced
        // before each key press.
        f.EdycjaPrzedmiotu = [&](QWidget*, std::int32_t id, std::int32_t umowa) {
            edytowane.push_back(id);
            return umowa == 1 ? edytor(id) : TWynikEdycjiPrzedmiotu{};
        };
        std::int32_t zwracane = 0;
        testy::TNawigacjaTestowa nawigacja;
        const auto zastepstwo = nawigacja.Zastap(kontekst);
        nawigacja.Dzialanie.OtworzZwrotSprzedazy = [&](QWidget*, TKontekstProgramu&,
                                                       std::int32_t ID_Zdarzenia) {
            zwracane = ID_Zdarzenia;
            return true;
        };
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // 5 in the safe + 1 sold + 30 marked gives 36 rows.
        QCOMPARE(f.Rejestr().Przedmioty.size(), std::size_t{36});
        QVERIFY(f.DrawGridPrzedmioty->IloscWidocznychWierszy() < 36);

        // F7: the editor stores a new item in the safe.
        edytor = [&](std::int32_t) {
            przedmiot("Moneta nowa", 1, -1, 0);
            return TWynikEdycjiPrzedmiotu{true,
                                          static_cast<std::int32_t>(testy::Liczba(
                                              db, "SELECT MAX(ID_SprzedazCzesciowa) FROM SprzedazCzesciowa")),
                                          TStatusPrzedmiotu::Sejf};
        };
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_F7);
        QCOMPARE(edytowane, std::vector<std::int32_t>{0});
        QCOMPARE(f.Wybrany()->Przedmiot, std::string("Moneta nowa"));
        QVERIFY(WybranyIWidoczny(f, f.Wybrany()->ID_SprzedazCzesciowa));
        testy::ZapiszZrzut(&f, "rejestr-po-dodaniu");

        // F4 on the last item: marked as sold again, back-dated before every
        // other marked item, it moves up above the rows in view.
        const std::int32_t ostatni = f.Rejestr().Przedmioty.back().ID_SprzedazCzesciowa;
        f.DrawGridPrzedmioty->WybierzWiersz(static_cast<int>(f.Rejestr().Przedmioty.size()) - 1);
        // Choosing the last row scrolls the grid until the top row is past 7.
        QVERIFY(f.DrawGridPrzedmioty->GornyWiersz() > 7);
        edytor = [&](std::int32_t id) {
            // Back-dated to kDzis-45, earlier than the first marked item's kDzis-39, so it moves
            // to row 7, above the rows in view.
            db.Wykonaj("UPDATE SprzedazCzesciowa SET DataSprzedazy=" + std::to_string(kDzis - 45) +
                       ", DataCzasSprzedazy=" + std::to_string(kDzis - 45) +
                       ".5 WHERE ID_SprzedazCzesciowa=" + std::to_string(id));
            return TWynikEdycjiPrzedmiotu{true, id, TStatusPrzedmiotu::OznaczonyJakoSprzedany};
        };
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_F4);
        QCOMPARE(edytowane.back(), ostatni);
        QCOMPARE(Wiersz(f, ostatni), 7);
        QVERIFY(WybranyIWidoczny(f, ostatni));
        testy::ZapiszZrzut(&f, "rejestr-po-edycji");

        // F4 on an item that stays in the safe keeps the top row.
        f.DrawGridPrzedmioty->WybierzWiersz(static_cast<int>(f.Rejestr().Przedmioty.size()) - 1);
        f.DrawGridPrzedmioty->WybierzWiersz(3);
        QCOMPARE(f.DrawGridPrzedmioty->GornyWiersz(), 3);
        const std::int32_t wSejfie = f.Wybrany()->ID_SprzedazCzesciowa;
        QCOMPARE(f.Wybrany()->Status, TStatusPrzedmiotu::Sejf);
        // This edit leaves the item in the safe.
        edytor = [](std::int32_t id) { return TWynikEdycjiPrzedmiotu{true, id, TStatusPrzedmiotu::Sejf}; };
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_F4);
        QVERIFY(WybranyIWidoczny(f, wSejfie));
        QCOMPARE(f.DrawGridPrzedmioty->GornyWiersz(), 3);

        // F6 on the sold item: the return window gets its sale, and the item
        // stays chosen.
        const std::int32_t sprzedany = static_cast<std::int32_t>(
            testy::Liczba(db, "SELECT ID_SprzedazCzesciowa FROM SprzedazCzesciowa WHERE Status=8"));
        f.DrawGridPrzedmioty->WybierzWiersz(Wiersz(f, sprzedany));
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_F6);
        // The return window receives the sale's event id, 1, not the item id, 6.
        QCOMPARE(zwracane, 1);
        QVERIFY(WybranyIWidoczny(f, sprzedany));
        testy::ZapiszZrzut(&f, "rejestr-po-zwrocie");
        QCOMPARE(f.WynikRejestru(), 2);
        f.reject();
    }

    // The grid as a cashier reads it: bold but for a mass not above 0, an
    // amount of 0 and a sale day with its time; a fineness centred, its "-"
    // at the right; "Kwota sprzedaży" titled in blue; names and statuses cut
    // by whole characters to their column less 8 pixels, without an
    // ellipsis, the two-coloured status never. F9 asks its question.
    void wygladSiatki_data() {
        QTest::addColumn<bool>("godzina");
        QTest::newRow("day") << false;
        QTest::newRow("day and time") << true;
    }
    void wygladSiatki() {
        QFETCH(bool, godzina);
        testy::TStanowiskoOkna stanowisko(kDzis + 0.5);
        QVERIFY2(stanowisko.kontekst, stanowisko.nowa.komunikat.c_str());
        auto& db = stanowisko.nowa.baza.Polaczenie;
        // PokazujGodzine decides whether the sale-day column also shows a time, which changes that
        // column's weight below.
        db.Wykonaj(std::string("UPDATE Stale SET PokazujGodzine=") + (godzina ? "1" : "0"));
        db.Wykonaj(
            "INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, DataUdzielenia, DataZwrotu, Kwota, Status, "
            "SprzedazCzesciowa) VALUES (1, 10, 2024, 0, " +
            std::to_string(kDzis - 60) + ", " + std::to_string(kDzis - 30) + ", " +
            std::to_string(Zl(100000)) + ", 1, 1)");
        const std::string dlugi = "Pierścionek z szafirem i dwoma brylantami w oprawie";
        const std::string opis = "Oddany do czyszczenia i wyceny u jubilera";
        // Everything after the name comes in dalej: kind, mass, fineness, purchase, sale, status,
        // status note, sale day and its time.
        const auto przedmiot = [&](const std::string& nazwa, const std::string& dalej) {
            db.Wykonaj("INSERT INTO SprzedazCzesciowa (ID_Umowy, Przedmiot, RodzajPrzedmiotu, Masa, Proba, "
                       "KwotaNabycia, KwotaSprzedazy, Status, StatusOpis, DataSprzedazy, DataCzasSprzedazy) "
                       "VALUES (1, '" +
                       nazwa + "', " + dalej + ")");
        };
        const std::string dzien = std::to_string(kDzis - 1);
        // Row 0 has mass 3200000, fineness 585, purchase 100,00 and sale 0, so only its sale
        // amount is regular.
        przedmiot(dlugi, "0, 3200000, 585, " + std::to_string(Zl(10000)) + ", 0, 1, NULL, -1, -1");
        // Row 1 has mass 0, purchase 0 and fineness -1 (shown as "-" at the right), with status 7
        // and a long note.
        przedmiot("Wiertarka", "7, 0, -1, 0, -1, 7, '" + opis + "', -1, -1");
        // Row 2 has mass -1, so its mass is regular while both amounts are bold.
        przedmiot("Zegarek", "8, -1, -1, " + std::to_string(Zl(20000)) + ", " + std::to_string(Zl(25000)) +
                                 ", 4, NULL, -1, -1");
        // Row 3 is marked as sold yesterday at midday, so its day column has a time to show.
        przedmiot("Obrączka", "0, 2000000, 333, " + std::to_string(Zl(5000)) + ", " +
                                  std::to_string(Zl(6000)) + ", 5, NULL, " + dzien + ", " + dzien + ".5");

        stanowisko.kontekst->Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1",
                                                       "00-001 Warszawa", "", ""};
        TSprzedazCzesciowaForm f(*stanowisko.kontekst);
        f.ID_Umowy = 1;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const auto& p = f.Rejestr().Przedmioty;
        QCOMPARE(p.size(), std::size_t{4});
        QCOMPARE(p[3].Status, TStatusPrzedmiotu::OznaczonyJakoSprzedany);
        platforma::TSiatka* siatka = f.DrawGridPrzedmioty;
        const QAbstractItemModel* model = siatka->model();
        const auto gruba = [&](int w, int k) {
            return model->index(w, k).data(Qt::FontRole).value<QFont>().bold();
        };
        // Mass, purchase and sale amount of each row; the day is bold
        // without its time; every other column bold.
        const bool oczekiwane[4][3] = {
            {true, true, false}, {false, false, true}, {false, true, true}, {true, true, true}};
        for (int w = 0; w < 4; ++w) {
            for (int k = 0; k < 12; ++k) {
                // Columns 4 to 6 follow the table and column 10 is bold only when no time is
                // shown, so with godzina every row's day column is regular.
                const bool b = k >= 4 && k <= 6 ? oczekiwane[w][k - 4] : k == 10 ? !godzina : true;
                QVERIFY2(gruba(w, k) == b, qPrintable(QString("row %1 column %2").arg(w).arg(k)));
            }
        }
        const auto wyrownanie = [&](int w) {
            // Only the horizontal bits are compared, so any vertical alignment in the role is
            // ignored.
            return Qt::Alignment(model->index(w, 3).data(Qt::TextAlignmentRole).toInt()) &
                   Qt::AlignHorizontal_Mask;
        };
        QCOMPARE(wyrownanie(0), Qt::AlignHCenter);
        QCOMPARE(wyrownanie(1), Qt::AlignRight);
        QCOMPARE(model->headerData(6, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
        // Only column 6's header has a colour; column 5 has none.
        QVERIFY(!model->headerData(5, Qt::Horizontal, Qt::ForegroundRole).isValid());

        const QFontMetrics miara(siatka->font());
        // The shown text must be a strict prefix of the full text that fits the column width less
        // 8, while one more character would not fit, so clipping is by whole characters with no
        // ellipsis.
        const auto obciety = [&](int w, int k, const std::string& caly) {
            const QString pokazany = model->index(w, k).data().toString();
            const QString pelny = QString::fromStdString(caly);
            const int miejsce = siatka->columnWidth(k) - 8;
            QVERIFY2(pokazany.size() < pelny.size() && pelny.startsWith(pokazany), qPrintable(pokazany));
            QVERIFY(miara.horizontalAdvance(pokazany) <= miejsce);
            QVERIFY(miara.horizontalAdvance(pelny.left(pokazany.size() + 1)) > miejsce);
        };
        obciety(0, 1, dlugi);
        obciety(1, 11, "Otwarty: " + opis);
        // The grid cell is clipped, but the item's StatusTekst keeps the full text.
        QCOMPARE(p[1].StatusTekst, "Otwarty: " + opis);
        QCOMPARE(p[0].Przedmiot, dlugi);
        testy::ZapiszZrzut(&f, QString("rejestr-siatka-") + QTest::currentDataTag());

        // F9's warning about items marked as sold is answered No, so all four rows remain.
        skrypt::DodajOdpowiedz(QString::fromUtf8("Uwaga: Jeśli na liście znajdują się przedmioty\r\n"
                                                 "oznaczone jako sprzedane"),
                               platforma::Odpowiedz::Nie);
        QTest::keyClick(siatka, Qt::Key_F9);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(testy::Liczba(db, "SELECT COUNT(1) FROM SprzedazCzesciowa"), 4);
        f.reject();
    }

    // The service window's choice 6 is the register, through the navigation,
    // and its result is what the window acts on.
    void podlaczenie() {
        // Only a database and a context are built here, with no window station.
        testy::TNowaBaza nowa;
        QVERIFY2(nowa.Utworz(), nowa.komunikat.c_str());
        TKontekstProgramu kontekst(nowa.baza);
        testy::TNawigacjaTestowa nawigacja;
        const auto zastepstwo = nawigacja.Zastap(kontekst);
        // The register stub returns 2 only for contract 7.
        nawigacja.Dzialanie.OtworzSprzedazCzesciowa = [](QWidget*, TKontekstProgramu&, std::int32_t id) {
            return id == 7 ? 2 : 0;
        };
        TObslugaUmowyForm obsluga(kontekst);
        // The service window's handler for the partial-sale operation is called directly with
        // contract 7.
        const auto& okno = obsluga.Uslugi.Okna[IndeksOperacji(TOperacjaObslugi::SprzedazCzesciowa)];
        const TWynikOknaObslugi w = okno(&obsluga, 7, TDecyzjaObslugi{});
        QCOMPARE(w.Wynik, 2);
        // A register result of 2 is passed through and counted as saved.
        QVERIFY(w.Zapisano);
        QCOMPARE(nawigacja.Wywolania, std::vector<std::string>{"OtworzSprzedazCzesciowa"});
    }
};

KREDANA_TEST_QT(TestSprzedazCzesciowa);
#include "TestSprzedazCzesciowa.moc"
