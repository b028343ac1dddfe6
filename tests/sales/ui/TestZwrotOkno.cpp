/*
 * Tests the VAT margin sale return window on a fresh database for each test. init inserts one
 * contract and six cash-book days whose opening and closing amounts are equal, and Sprzedaj writes
 * a sale of that contract the way the sale window does. Each test queues handlers for the windows
 * that will open, then opens the return window, either through OtworzZwrotSprzedazy or by showing
 * the form modally, and drives it with keys. Afterwards the stored return event, the cash book
 * read as one string, the stock-out period and the contract status are compared with expected
 * text.
 */
#include "contracts/OkresySprzedazy.h"
#include "contracts/ui/uData.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "events/ui/EdycjaZdarzen.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PytanieOZapis.h"
#include "sales/ZdarzenieSprzedazy.h"
#include "sales/ZwrotSprzedazy.h"
#include "sales/ui/OknaSprzedazy.h"
#include "sales/ui/uZwrotSprzedazyVATMarza.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;
using platforma::Odpowiedz;

namespace {

// Today on the workstation clock. Every test sells three days earlier.
const int kDzis = NumerDnia(2024, 6, 10);
// The same opening and closing on every day, so that the effects of the sale and the return stand
// out in Bilans.
constexpr TKwota kOtwarcie = 500'000'000'000;
// Shown by the return window as 1200,00 zł.
constexpr TKwota kSprzedaz = 1'200'000'000;

// The confirmation, answered with Enter when it shows.
void ZatwierdzEnterem() {
    platforma::OczekujOkna([](QDialog* o) {
        QVERIFY(qobject_cast<TZatwierdzenieTransakcjiForm*>(o) != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(o));
        QTest::keyClick(o, Qt::Key_Return);
    });
}

} // namespace

// The return window driven by keys, as it opens from the event windows.
class TestZwrotOkno : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    std::unique_ptr<testy::TStanowiskoOkna> stanowisko;

    void Wykonaj(const std::string& sql) {
        TZapytanie w(stanowisko->nowa.baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }
    std::int64_t Liczba(const std::string& sql) {
        return testy::Liczba(stanowisko->nowa.baza.Polaczenie, sql);
    }
    std::string Tekst(const std::string& sql) { return testy::Tekst(stanowisko->nowa.baza.Polaczenie, sql); }
    std::string Bilans() {
        // Each cash-book day as Data:opening:closing:returns total:returns count, with days
        // separated by spaces.
        return Tekst("SELECT GROUP_CONCAT(Data || ':' || KwotaOtwarcia || ':' || KwotaZamkniecia || ':' || "
                     "KwotaZwrotowSprzedazy || ':' || IloscZwrotowSprzedazy, ' ') FROM Bilans");
    }

    // The whole contract sold on day dzien, as the sale window writes it.
    std::int32_t Sprzedaj(int dzien) {
        // Builds the sale record, names its copy column, and adds a callback that opens a
        // stock-out period for the new event. It then saves through the windows' save path with
        // the clock at kDzis plus half a day.
        TDaneSprzedazy d;
        d.ID_Umowy = 1;
        d.Data = dzien;
        d.S = kSprzedaz;
        d.P = 1'000'000'000;
        d.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
        d.Masa = 5'000'000;
        d.Opis = "Obrączka złota";
        TZapisZdarzenia z = ZapisSprzedazy(d, false);
        z.KolumnaKopii = "WydrukPotwierdzeniaSprzedazy";
        z.PoZdarzeniu = [dzien](TZapytanie& q, std::int32_t id, const TWynikAktualizacjiUmowy&) {
            DodajOkresSprzedazy(q, 1, id, 0, TTypSprzedazy::SprzedazVATMarza, dzien);
        };
        const TWynikZapisuZdarzenia w = ZapiszZdarzenieOkna(
            stanowisko->nowa.baza, z, kDzis, kDzis + 0.5, [](int) { return 0; }, "Test");
        // The lambda wraps QCOMPARE, which returns from its enclosing function on failure and so
        // cannot sit directly in a function that returns a value.
        [&] { QCOMPARE(w.wynik, 0); }();
        return w.ID_Zdarzenia;
    }

private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        // A new workstation for each test, so each one starts from its own database half a day
        // past kDzis.
        stanowisko = std::make_unique<testy::TStanowiskoOkna>(kDzis + 0.5);
        QVERIFY2(stanowisko->kontekst, stanowisko->nowa.komunikat.c_str());
        Wykonaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, DataUdzielenia, DataZwrotu, Kwota, Status, Opis) "
                "VALUES (1, 7, 2024, " +
                std::to_string(kDzis - 90) + ", " + std::to_string(kDzis - 60) +
                ", 1000000000, 1, 'Obrączka')");
        // Inserts days kDzis-5 through kDzis, six in all.
        for (int d = kDzis - 5; d <= kDzis; ++d) {
            Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(d) +
                    ", " + std::to_string(kOtwarcie) + ", " + std::to_string(kOtwarcie) + ")");
        }
    }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
        stanowisko.reset();
    }

    // A new return through the event's return window: the receipt number, the
    // edits in their Up/Down/Enter order, CTRL+D within its bounds, F2 and
    // the confirmation.
    void nowyZwrotKlawiszami() {
        const std::int32_t sprzedaz = Sprzedaj(kDzis - 3);
        int policzenia = 0;
        testy::TNawigacjaTestowa nawigacja;
        const auto zastepstwo = nawigacja.Zastap(*stanowisko->kontekst);
        // Counts the refreshes of the contract count; the saved return must trigger exactly one.
        nawigacja.Dzialanie.OdswiezIloscUmow = [&policzenia] { return ++policzenia > 0; };
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TZwrotSprzedazyVATMarzaForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f->EditNrParagonu->hasFocus());
            QCOMPARE(f->windowTitle(), QString::fromUtf8("Kredana - Zwrot sprzedaży VAT-Marża v2.08"));
            QCOMPARE(f->LabelNrUmowy->text(), QString("Umowa nr: 7 / 2024"));
            QCOMPARE(f->LabelDataSprzedazy->text(), QString("2024-06-07"));
            QCOMPARE(f->LabelDataZwrotuInfo->text(), QString("[CTRL + D] Data zwrotu:"));
            QCOMPARE(f->LabelDataZwrotu->text(), QString("2024-06-10"));
            QCOMPARE(f->LabelKwota->text(), QString::fromUtf8("1200,00 zł"));
            QCOMPARE(f->EditNrParagonu->text(), QString());
            QCOMPARE(f->EditOpis[0]->text(), QString::fromUtf8("Obrączka złota"));

            // Non-digits are dropped while typing, so "0a12" becomes "012".
            QTest::keyClicks(f->EditNrParagonu, "0a12");
            QCOMPARE(f->EditNrParagonu->text(), QString("012"));
            // Up wraps to the reason, Down back to the receipt number.
            QTest::keyClick(f->EditNrParagonu, Qt::Key_Up);
            QVERIFY(f->EditPowod->hasFocus());
            QCOMPARE(f->EditNrParagonu->text(), QString("12")); // rewritten on leaving
            QTest::keyClick(f->EditPowod, Qt::Key_Down);
            QVERIFY(f->EditNrParagonu->hasFocus());
            QTest::keyClick(f->EditNrParagonu, Qt::Key_Return);
            QVERIFY(f->EditOpis[0]->hasFocus());
            // Two Down presses move from the first description line to the third.
            for (int i = 0; i < 2; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            }
            QVERIFY(f->EditOpis[2]->hasFocus());
            testy::Wpisz(f->EditOpis[2], QString::fromUtf8("próba 585"));
            QTest::keyClick(f->EditOpis[2], Qt::Key_Return);
            // Enter on the fourth description line moves focus to the reason.
            QTest::keyClick(f->EditOpis[3], Qt::Key_Return);
            QVERIFY(f->EditPowod->hasFocus());
            testy::Wpisz(f->EditPowod, QString::fromUtf8("Wada zapięcia"));
            QTest::keyClick(f->EditPowod, Qt::Key_Return); // stays in the reason
            QVERIFY(f->EditPowod->hasFocus());

            // CTRL+D: never before the contract's last event (the sale).
            platforma::OczekujOkna([](QDialog* d) {
                auto* data = qobject_cast<TDataForm*>(d);
                QVERIFY(data != nullptr);
                QVERIFY(QTest::qWaitForWindowActive(d));
                QCOMPARE(data->EditData->text(), QString("2024-06-10"));
                data->EditData->clear();
                QTest::keyClicks(data->EditData, "2024-06-06");
                // A date before the sale day brings up this message, and the date dialog stays
                // open for a second try.
                skrypt::DodajOdpowiedz(QString::fromUtf8("Data nie może być wcześniejsza niż: 2024-06-07."));
                QTest::keyClick(d, Qt::Key_Return);
                QVERIFY(d->isVisible());
                data->EditData->clear();
                QTest::keyClicks(data->EditData, "2024-06-08");
                QTest::keyClick(d, Qt::Key_Return);
            });
            // Ctrl+D opens the date dialog handled above.
            QTest::keyClick(f, Qt::Key_D, Qt::ControlModifier);
            QCOMPARE(f->LabelDataZwrotu->text(), QString("2024-06-08"));
            testy::ZapiszZrzut(f, "zwrot_sprzedazy_nowy");

            // Queued before F2, which is what opens the confirmation.
            ZatwierdzEnterem();
            QTest::keyClick(f, Qt::Key_F2);
        });
        // Opened with no parent through the event's return path; true means that the return was
        // saved.
        QVERIFY(OtworzZwrotSprzedazy(nullptr, *stanowisko->kontekst, sprzedaz));
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(policzenia, 1);
        const std::string zwrot = "(SELECT MAX(ID_Zdarzenia) FROM Zdarzenia)";
        // Data - kDzis of -2 is the chosen return date. The description lines are joined with
        // CRLF, and the empty second line is kept.
        QCOMPARE(Tekst("SELECT RodzajZdarzenia || '/' || KPKW || '/' || (Data - " + std::to_string(kDzis) +
                       ") || '/' || NrParagonuZwrot || '/' || Opis || '/' || Powod FROM Zdarzenia WHERE "
                       "ID_Zdarzenia=" +
                       zwrot),
                 std::string("19/2/-2/12/Obrączka złota\r\n\r\npróba 585\r\n/Wada zapięcia"));
        // Paid out on the chosen day and carried into the later days.
        const auto dzien = [](int d, TKwota otwarcie, TKwota zamkniecie, TKwota zwroty, int ilosc) {
            return std::to_string(kDzis + d) + ":" + std::to_string(otwarcie) + ":" +
                   std::to_string(zamkniecie) + ":" + std::to_string(zwroty) + ":" + std::to_string(ilosc);
        };
        // Worked example: day -3 closes at kOtwarcie plus kSprzedaz. Day -2 opens with that
        // amount, pays the sale back, and closes at kOtwarcie with one return of kSprzedaz. From
        // then on the carried sale and the payout cancel, so days -1 and 0 are unchanged.
        const TKwota poSprzedazy = kOtwarcie + kSprzedaz;
        QCOMPARE(Bilans(),
                 dzien(-5, kOtwarcie, kOtwarcie, 0, 0) + " " + dzien(-4, kOtwarcie, kOtwarcie, 0, 0) + " " +
                     dzien(-3, kOtwarcie, poSprzedazy, 0, 0) + " " +
                     dzien(-2, poSprzedazy, kOtwarcie, kSprzedaz, 1) + " " +
                     dzien(-1, kOtwarcie, kOtwarcie, 0, 0) + " " + dzien(0, kOtwarcie, kOtwarcie, 0, 0));
        // The return ends the stock-out period on the return's day.
        QCOMPARE(Liczba("SELECT DataDO FROM SprzedazKonfiskata"), kDzis - 2);
        // The contract keeps the status 1 it was inserted with.
        QCOMPARE(Liczba("SELECT Status FROM Umowy"), 1);
    }

    // A window left open past midnight does not back-date the return: the
    // cashier is told the new day first and nothing is written.
    void poPolnocy() {
        const std::int32_t sprzedaz = Sprzedaj(kDzis - 3);
        TZwrotSprzedazyVATMarzaForm f(*stanowisko->kontekst);
        f.ID_Zdarzenia = sprzedaz;
        platforma::OczekujOkna([&](QDialog* o) {
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f.EditNrParagonu->hasFocus());
            QCOMPARE(f.LabelDataZwrotu->text(), QString("2024-06-10"));
            // kDzis + 1.25 lies on the next day, so the window must move the return to that day.
            stanowisko->kontekst->Zegar = ZegarStaly(kDzis + 1.25);
            skrypt::DodajOdpowiedz(QString::fromUtf8("Zwrot zostanie zapisany z datą 2024-06-11."));
            QTest::keyClick(o, Qt::Key_F2);
            QVERIFY(o->isVisible());
            QCOMPARE(f.LabelDataZwrotu->text(), QString("2024-06-11"));
            QTest::keyClick(o, Qt::Key_Escape); // a new return closes without a question
        });
        platforma::PokazModalnie(&f);
        QVERIFY(!f.Zapisano);
        // Only the sale event exists; nothing was written for the return.
        QCOMPARE(Liczba("SELECT COUNT(*) FROM Zdarzenia"), 1);
    }

    // A stored return: only its three fields, no CTRL+D; closing with
    // changes asks "Czy zapisać zmiany ?" (Cancel stays, No leaves them, Yes
    // saves); F3 saves and prints its document.
    void edycjaIZamkniecie() {
        const std::int32_t sprzedaz = Sprzedaj(kDzis - 3);
        TZwrotSprzedazy z;
        std::string komunikat;
        // Loads the sale into z and writes a stored return with receipt 0 and reason Wada, dated
        // the day before kDzis, for the cases below to edit.
        QCOMPARE(WczytajZwrotSprzedazy(stanowisko->nowa.baza, sprzedaz, z, komunikat), 0);
        const TWynikZapisuZdarzenia w = ZapiszNowyZwrot(stanowisko->nowa.baza, z, {0, "", "Wada"}, kDzis - 1,
                                                        0, kDzis, kDzis + 0.5, [](int) { return 0; }, {});
        QCOMPARE(w.wynik, 0);
        // A snapshot of the cash book, which no edit below may change.
        const std::string bilans = Bilans();
        const auto pola = [&] {
            return Tekst(
                "SELECT NrParagonuZwrot || '/' || IFNULL(Opis, 'NULL') || '/' || IFNULL(Powod, 'NULL') "
                "FROM Zdarzenia WHERE ID_Zdarzenia=" +
                std::to_string(w.ID_Zdarzenia));
        };

        // The cases run in order on the same stored return, so each one starts from what the
        // previous case saved: the third case expects the 77 stored by the second.
        struct {
            const char* opis;
            std::function<void(TZwrotSprzedazyVATMarzaForm*)> kroki;
            bool zapisano;
            std::string pola;
        } const przypadki[] = {
            {"Cancel, then No",
             [](TZwrotSprzedazyVATMarzaForm* f) {
                 QTest::keyClicks(f->EditPowod, " i rysa");
                 // Cancel keeps the window open, so the second Escape asks again.
                 skrypt::DodajOdpowiedz(platforma::kPytanieZapisacZmiany, Odpowiedz::Anuluj);
                 QTest::keyClick(f, Qt::Key_Escape);
                 QVERIFY(f->isVisible());
                 skrypt::DodajOdpowiedz(platforma::kPytanieZapisacZmiany, Odpowiedz::Nie);
                 QTest::keyClick(f, Qt::Key_Escape);
             },
             false, "0/NULL/Wada"},
            {"Yes saves without the confirmation",
             [](TZwrotSprzedazyVATMarzaForm* f) {
                 f->EditNrParagonu->clear();
                 QTest::keyClicks(f->EditNrParagonu, "77");
                 skrypt::DodajOdpowiedz(platforma::kPytanieZapisacZmiany, Odpowiedz::Tak);
                 QTest::keyClick(f, Qt::Key_Escape);
             },
             true, "77/NULL/Wada"},
            {"F3 saves and prints",
             [](TZwrotSprzedazyVATMarzaForm* f) {
                 QTest::keyClick(f->EditNrParagonu, Qt::Key_Down);
                 testy::Wpisz(f->EditOpis[0], QString::fromUtf8("Obrączka"));
                 ZatwierdzEnterem();
                 QTest::keyClick(f, Qt::Key_F3);
             },
             true, "77/Obrączka\r\n\r\n\r\n/Wada"},
        };
        for (const auto& p : przypadki) {
            // Each case gets a fresh form on the same stored return.
            TZwrotSprzedazyVATMarzaForm f(*stanowisko->kontekst);
            f.ID_Zdarzenia = w.ID_Zdarzenia;
            std::int32_t wydrukowane = 0;
            // The print hook records the event it was asked to print instead of printing it.
            f.WydrukZdarzenia = [&wydrukowane](QWidget*, std::int32_t id) { wydrukowane = id; };
            platforma::OczekujOkna([&](QDialog* o) {
                QVERIFY(QTest::qWaitForWindowActive(o));
                QTRY_VERIFY(f.EditNrParagonu->hasFocus());
                QCOMPARE(f.LabelDataZwrotuInfo->text(), QString("Data zwrotu:"));
                QCOMPARE(f.LabelDataZwrotu->text(), QString("2024-06-09"));
                // No back-dating of a stored return: CTRL+D opens nothing.
                QTest::keyClick(o, Qt::Key_D, Qt::ControlModifier);
                QCOMPARE(f.LabelDataZwrotu->text(), QString("2024-06-09"));
                // The stored receipt number reads 0 only in the first case, before the second case
                // saves 77.
                if (QString(p.opis).startsWith("Cancel")) {
                    QCOMPARE(f.EditNrParagonu->text(), QString("0"));
                    testy::ZapiszZrzut(o, "zwrot_sprzedazy_edycja");
                }
                p.kroki(&f);
            });
            platforma::PokazModalnie(&f);
            QVERIFY2(!f.isVisible(), p.opis);
            QCOMPARE(f.Zapisano, p.zapisano);
            QCOMPARE(pola(), p.pola);
            // Only the F3 case prints, and it prints the stored return.
            QCOMPARE(wydrukowane, QString(p.opis).startsWith("F3") ? w.ID_Zdarzenia : 0);
            QCOMPARE(Bilans(), bilans);
        }
    }
};

KREDANA_TEST_QT(TestZwrotOkno);

#include "TestZwrotOkno.moc"
