/*
 * Drives the fee view of a buy-back contract as a cashier would, on a branch generated once for
 * all tests. Each test starts in init, which picks an untouched open buy-back contract and
 * rewrites it to known terms, so every figure the labels and printout show can be worked out by
 * hand. Dialogs are answered by handlers queued with OczekujOkna before the key or call that opens
 * them, and they run in the order the dialogs appear. Question boxes are answered in advance
 * through the script's queued replies. cleanup closes the station so the next test reopens it
 * against the same data.
 */
#include "bench/Generator.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/ui/MyIntEdit.h"
#include "events/ui/uObslugaUmowy.h"
#include "events/ui/uOplaty.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/WyborDaty.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace kredana;
namespace skrypt = platforma::skrypt;
using platforma::Odpowiedz;

namespace {

// Printout lines are UTF-8, so the comparison of Polish letters depends on fromStdString reading
// them as UTF-8.
QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

// Turns the program's day number into a QDate so the date picker can be compared against days
// counted from dzis.
QDate Data(int dzien) {
    const TDataKalendarzowa d = DataZNumeruDnia(dzien);
    return QDate(d.Rok, d.Miesiac, d.Dzien);
}

} // namespace

// The fee view walked by a cashier from the service window of a contract
// on a generated branch: the two halves, the picked day, the calendar and a
// printout through the print sink.
class TestOplatyOkno : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
    // The contract chosen and rewritten by init; both tests work on it.
    std::int32_t id = 0;
    // Today by the program's clock, not the system one; every date written into the contract is an
    // offset from it.
    int dzis = 0;

    std::int64_t L(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }

private slots:
    void initTestCase() {
        // The generated data must hold at least one contract that init's query accepts; otherwise
        // init fails on id > 0.
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 11), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        dzis = okno->Kontekst().Zegar.Dzisiaj();
        // IFNULL turns "no match" into 0, which the next check reports as a failure. NOT EXISTS
        // drops any contract with an event besides its creation, so the fees run from the grant
        // date alone.
        id = static_cast<std::int32_t>(
            L("SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy u WHERE DataZamkniecia<0 AND TypUmowy=" +
              std::to_string(KodDoBazy(TTypUmowy::KupnoOdkup)) +
              " AND SprzedazCzesciowa=0 AND Wystawa=0 AND Aukcja=0 AND NOT EXISTS (SELECT 1 FROM Zdarzenia z "
              "WHERE z.ID_Umowy=u.ID_Umowy AND z.RodzajZdarzenia<>" +
              std::to_string(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::NowaUmowa)) + ")"));
        QVERIFY(id > 0);
        // 500,00 zł at 1 % a day, granted ten days ago for thirty days, with
        // a two-line description and a client of our own for the printout.
        baza.Polaczenie.Wykonaj("UPDATE Stale SET ZaawansowaneOprocentowanie=0, WydrukDanychKlienta=2");
        // At 1000000 (1 %) of 500000000 (500,00 zł) the fee is 5,00 zł a day: granted at dzis - 10
        // and due at dzis + 20, the labels expect 11 × 5 = 55,00 zł today and 31 × 5 = 155,00 zł
        // at the term. ZaawansowaneOprocentowanie=0 keeps the point's interest table out of it;
        // stawkaZTabeli turns it back on.
        baza.Polaczenie.Wykonaj(
            "UPDATE Umowy SET Numer=4321, Nazwisko='Wiśniewska', Imie='Zofia', Ulica='Polna 7', "
            "Miasto='Łódź', NrDowodu='ABC123456', PESEL='80010112345', NIP='', InnyDokument='', "
            "Upowazniony='', Opis='Pierścionek złoty\r\nŁańcuszek', Kwota=500000000, KwotaZwrotuReczna=-1, "
            "MinimalnaOplata=0, MinimalnaIloscDni=-1, OprocentowanieZa1Dzien=1000000, "
            "OprocentowanieZa1DzienPoTerminie=-1, StalaOplataProcent=-1, StalaOplataKwota=-1, DoliczPCC=0, "
            "Bez1Dnia=0, Przedluzenie2x=0, AutoZaawansowaneOprocentowanie=0, Zaokraglanie=0, "
            "DataOdroczenia=-1, DataUdzielenia=" +
            std::to_string(dzis - 10) + ", DataCzasUdzielenia=" + std::to_string(dzis - 10) +
            ", DataZwrotu=" + std::to_string(dzis + 20) + " WHERE ID_Umowy=" + std::to_string(id));
    }
    // The pointer is dropped first because it is not used past closing; a failed close fails the
    // test.
    void cleanup() {
        okno = nullptr;
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // F5 on the contract, choice 16 and Enter; in the fee view two days
    // back and one forward by keys, the calendar by Insert and closed by ESC
    // alone, F3 printed and F6 declined, ESC back to the service window.
    void spacerKlawiszami() {
        testy::TSinkTestowy sink;
        // The year is read back because init leaves it as generated; it must be in the year edit
        // before F1 and the number, or the search looks in another year.
        const auto rok = L("SELECT Rok FROM Umowy WHERE ID_Umowy=" + std::to_string(id));
        okno->EditRok()->setText(QString::number(rok));
        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), "4321");
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, id);

        // Runs when the service window opened by F5 below appears; the fee view's handler is the
        // next one in the queue.
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TObslugaUmowyForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            // QTRY_VERIFY waits until the window has enabled the option for this contract.
            QTRY_VERIFY(f->Wybor(TOperacjaObslugi::Oplaty)->isEnabled());
            f->Wybor(TOperacjaObslugi::Oplaty)->click();
            // The fee view is modal, so this key returns only after the second handler has
            // finished and closed it with Escape.
            QTest::keyClick(o, Qt::Key_Return);
            // The fee view writes nothing: the service window stays.
            QVERIFY(o->isVisible());
            QVERIFY(!f->Zmiany);
            QTest::keyClick(o, Qt::Key_Escape);
        });
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TOplatyForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            // Waits until the form has filled its labels before reading any of them.
            QTRY_COMPARE(f->LabelTerminData->text(), Q(DataNaTekst(dzis + 20)));
            // Today: 10 days and the extra one at 5,00 zł; the term: 31.
            QCOMPARE(f->LabelWybranyIloscDni->text(), "11");
            QCOMPARE(f->LabelWybranyOplaty->text(), QString::fromUtf8("55,00 zł"));
            QCOMPARE(f->LabelWybranyKwotaDoZwrotu->text(), QString::fromUtf8("555,00 zł"));
            QVERIFY(f->LabelWybranyOprocentowanie->isHidden());
            QCOMPARE(f->LabelTerminIloscDni->text(), "31");
            QCOMPARE(f->LabelTerminOplaty->text(), QString::fromUtf8("155,00 zł"));
            QCOMPARE(f->LabelTerminKwotaDoZwrotu->text(), QString::fromUtf8("655,00 zł"));
            platforma::TWyborDaty* p = f->DateTimePickerWybranyData;
            QCOMPARE(p->date(), Data(dzis));
            // The picker cannot go before the grant date, ten days back.
            QCOMPARE(p->minimumDate(), Data(dzis - 10));
            QVERIFY(p->hasFocus());
            // Two days back by keys, then one forward (the day section does
            // not roll over a month's end).
            p->setCurrentSection(QDateTimeEdit::DaySection);
            // Two days back from today: 11 - 2 = 9 days, 9 × 5 = 45,00 zł.
            QTest::keyClick(p, Qt::Key_Down);
            QTest::keyClick(p, Qt::Key_Down);
            QCOMPARE(f->LabelWybranyIloscDni->text(), "9");
            QCOMPARE(f->LabelWybranyOplaty->text(), QString::fromUtf8("45,00 zł"));
            QTest::keyClick(p, Qt::Key_Up);
            QCOMPARE(f->LabelWybranyIloscDni->text(), "10");
            QCOMPARE(f->LabelWybranyOplaty->text(), QString::fromUtf8("50,00 zł"));
            QCOMPARE(f->LabelWybranyKwotaDoZwrotu->text(), QString::fromUtf8("550,00 zł"));
            // The term half is computed once.
            QCOMPARE(f->LabelTerminOplaty->text(), QString::fromUtf8("155,00 zł"));

            // Insert opens the picker's calendar popup.
            QTest::keyClick(p, Qt::Key_Insert);
            QTRY_VERIFY(p->CzyKalendarzOtwarty());
            testy::ZapiszZrzut(o, "oplaty_kalendarz");
            // An Escape sent to the dialog while the popup is open must not close the dialog, as
            // the next line checks; only the Escape sent to the popup itself closes the calendar.
            QTest::keyClick(o, Qt::Key_Escape);
            QVERIFY(o->isVisible());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!p->CzyKalendarzOtwarty());
            QVERIFY(o->isVisible());
            QCOMPARE(f->LabelWybranyOplaty->text(), QString::fromUtf8("50,00 zł"));
            testy::ZapiszZrzut(o, "oplaty");

            // The reply is queued before the key that asks, and its text must match the question
            // exactly.
            skrypt::DodajOdpowiedz(QString::fromUtf8("Czy wydrukować opłaty na wybrany dzień ?"),
                                   Odpowiedz::Tak);
            // F3 with Yes prints the picked day; F6 with No prints nothing, which is why exactly
            // one printout is expected below.
            QTest::keyClick(o, Qt::Key_F3);
            skrypt::DodajOdpowiedz(QString::fromUtf8("Czy wydrukować opłaty na termin odkupu ?"),
                                   Odpowiedz::Nie);
            QTest::keyClick(o, Qt::Key_F6);
            QTest::keyClick(o, Qt::Key_Escape);
        });
        // Both queued handlers run inside this call; a count of 0 afterwards shows both dialogs
        // did appear.
        QTest::keyClick(okno, Qt::Key_F5);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);

        QCOMPARE(sink->Wydruki.size(), std::size_t{1});
        const platforma::TWydrukZapisany& w = sink->Wydruki.front();
        testy::ZapiszStronyWydruku(*sink, "oplaty");
        // The title tells the picked-day printout from the term one.
        QCOMPARE(w.Tytul, std::string("Kredana - Oplaty wybrany dzien"));
        QCOMPARE(w.Strony.size(), std::size_t{1});
        // The framed 80 columns: the title, the parties (the client on the
        // right), the picked day's figures and dashes for the empty lines.
        const std::string brzeg = " " + std::string(78, '-');
        const std::string linia = "|" + std::string(78, '-') + "|";
        // The day shown is dzis - 1, after two steps back and one forward; the fees 50,00 and the
        // total 550,00 follow from 10 days at 5,00 zł.
        const std::vector<std::string> oczekiwany = {
            brzeg,
            "|               INFORMACJA O OPŁATACH DLA UMOWY NR: 4321 / " + std::to_string(rok) +
                "                |",
            linia,
            "| KUPUJĄCY:                                               SPRZEDAWCA:          |",
            "| Tel.: 42 630 12 34                                      Wiśniewska Zofia     |",
            "|                                                         Polna 7              |",
            "|                                                         Łódź                 |",
            "|                                                         Nr dowodu: ABC123456 |",
            linia,
            "| OPŁATY NA DZIEŃ.......:   " + DataNaTekst(dzis - 1) +
                "  PRZEDMIOT(Y):                          |",
            "| KWOTA UMOWY...........:       500,00  1. Pierścionek złoty                   |",
            "| OPŁATY................:        50,00  2. Łańcuszek                           |",
            "|                                       3. - - - - - - - - - - - - - - - - - - |",
            "| KWOTA DO ZWROTU.......:       550,00  4. - - - - - - - - - - - - - - - - - - |",
            brzeg,
        };
        const std::vector<std::string>& tekst = w.Strony.front().Tekst;
        // Running to the longer list and filling with "(none)" makes an extra or missing line show
        // up as a line-by-line difference instead of only a size mismatch.
        for (std::size_t i = 0; i < std::max(tekst.size(), oczekiwany.size()); ++i) {
            QCOMPARE(Q(i < tekst.size() ? tekst[i] : "(none)"),
                     Q(i < oczekiwany.size() ? oczekiwany[i] : "(none)"));
        }
    }

    // With the point's interest table and the contract's automatic flag on,
    // the picked day shows the table's rate under its fees, the term the
    // contract's own.
    void stawkaZTabeli() {
        // The table gets one amount band and one day band whose single cell holds 800000, the 0,8
        // % the test expects for this contract at any day it picks.
        for (const char* sql :
             {"UPDATE Stale SET ZaawansowaneOprocentowanie=1", "DELETE FROM OprocentowanieProcent",
              "DELETE FROM OprocentowanieIloscDni", "DELETE FROM OprocentowanieKwotaUmowy",
              "INSERT INTO OprocentowanieKwotaUmowy (Lp_KwotaUmowy, KwotaUmowyOD, KwotaUmowyDO) VALUES (1, "
              "0, -1)",
              "INSERT INTO OprocentowanieIloscDni (Lp_IloscDni, IloscDniOD, IloscDniDO) VALUES (1, 0, -1)",
              "INSERT INTO OprocentowanieProcent (Lp_KwotaUmowy, Lp_IloscDni, Oprocentowanie) VALUES (1, 1, "
              "800000)"}) {
            baza.Polaczenie.Wykonaj(sql);
        }
        // The contract's automatic flag makes the picked day use the table; the term keeps the
        // contract's own 1 %, so it stays 155,00 zł.
        baza.Polaczenie.Wykonaj("UPDATE Umowy SET AutoZaawansowaneOprocentowanie=1 WHERE ID_Umowy=" +
                                std::to_string(id));
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TOplatyForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            // 0,8 % of 500,00 zł is 4,00 zł a day, 11 days give 44,00 zł.
            QTRY_COMPARE(f->LabelWybranyOprocentowanie->text(), "0,8 %");
            QVERIFY(f->LabelWybranyOprocentowanie->isVisible());
            // 11 days at 4,00 zł; the term at the contract's 1 %.
            QCOMPARE(f->LabelWybranyOplaty->text(), QString::fromUtf8("44,00 zł"));
            QCOMPARE(f->LabelTerminOprocentowanie->text(), "1 %");
            QVERIFY(f->LabelTerminOprocentowanie->isVisible());
            QCOMPARE(f->LabelTerminOplaty->text(), QString::fromUtf8("155,00 zł"));
            testy::ZapiszZrzut(o, "oplaty_tabela");
            QTest::keyClick(o, Qt::Key_Escape);
        });
        // Opens the fee view directly, without the main window's keys; the handler queued above
        // answers it.
        PokazOplaty(okno->Kontekst(), okno, id);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
    }
};

KREDANA_TEST_QT(TestOplatyOkno);

#include "TestOplatyOkno.moc"
