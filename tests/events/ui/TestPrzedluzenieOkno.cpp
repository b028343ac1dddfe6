/*
 * Exercises the extension and deferral windows end to end against a generated database. Each test
 * selects a suitable buy-back contract by SQL, shows the window with PokazModalnie and drives it
 * from a handler queued with platforma::OczekujOkna. Inside that handler it queues further
 * handlers for the confirmation, date or rate dialog before the key that opens them. Once the
 * window closes, the test checks the Zdarzenia row, the contract's term, the Bilans days, the
 * commands sent to the fake fiscal printer and the printouts in the sink. init replaces the
 * program clock with a lambda returning the member teraz, so a test can move time while a window
 * is open.
 */
#include "bench/Generator.h"
#include "contracts/ui/uData.h"
#include "contracts/ui/uZmianaOprocentowania.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "events/ui/uOdroczenie.h"
#include "events/ui/uPrzedluzenie.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"
#include "printing/LiniaParagonu.h"
#include "printing/RamkiFiskalne.h"
#include "printing/ZnakiDrukarkiFiskalnej.h"
#include "printing/ui/DrukarkaFiskalnaQt.h"
#include "tests/events/ui/DrukarkaStanowiska.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/FalszywaDrukarkaFiskalna.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <map>
#include <memory>
#include <sstream>

using namespace kredana;
namespace skrypt = platforma::skrypt;
using platforma::Odpowiedz;

namespace {

// Keys go to a nested window once it is the active one.
void Aktywuj(QDialog* okno) {
    // Polls until the dialog is the active window, so the keys sent next reach it.
    QTRY_VERIFY(okno->isActiveWindow());
}

// The till columns of one cash-book day.
struct TDzienBilansu {
    // One Bilans row's four money columns; the defaulted == lets two whole TBilans maps be
    // compared in a single check.
    std::int64_t Oplaty = 0, KwotaOtwarcia = 0, KwotaZamkniecia = 0, PlatnoscKarta = 0;
    bool operator==(const TDzienBilansu&) const = default;
};
using TBilans = std::map<int, TDzienBilansu>;

// Copies each printer command into a QByteArray so the expected and recorded lists can be compared
// as Qt values.
QList<QByteArray> Bajty(const std::vector<std::string>& rozkazy) {
    QList<QByteArray> r;
    for (const auto& b : rozkazy) {
        r.append(QByteArray::fromStdString(b));
    }
    return r;
}

// The frames of one receipt of the extension's fee.
std::vector<std::string> ParagonPrzedluzenia(const testy::TDrukarkaStanowiska& d, TKwota kwota) {
    // The expected receipt has one "Przechowanie" line at the VAT letter from LiteraVAT23, with
    // the total equal to that line's amount.
    return d.Paragon({{"Przechowanie", d.kontekst.UstawieniaLokalne.LiteraVAT23, kwota}}, kwota);
}

} // namespace

// The extension and the deferral opened through the modal service, as the
// service window opens them, and committed by keys through the confirmation
// dialog, the fiscal printer and the print sink.
class TestPrzedluzenieOkno : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    // Separate connection used by the tests to read results and to edit rows directly; opened by
    // stanowisko.Otworz.
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
    std::unique_ptr<testy::TSinkTestowy> sink;
    // Value the replaced clock returns. Whole numbers are days and the fraction is the time within
    // the day, so dzis - 1 + 0.99 is late on the previous day.
    double teraz = 0;
    // Set by Umowa; Zdarzenia, Zdarzenie and the ID lookup in edycja only see events dated from
    // this day.
    int od = 0; // the day the chosen contract's events of the test start

    TKontekstProgramu& K() { return okno->Kontekst(); }
    int Dzis() { return K().Zegar.Dzisiaj(); }
    std::int64_t L(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }

    // An open buy-back contract within its term, granted before `dzien`
    // and with no event from that day on, so that it can be dated from it.
    std::int32_t Umowa(int dzien, bool poTerminie = false) {
        // Stores the day in od before the query, so later event lookups use the same start.
        od = dzien;
        const std::string dzis = std::to_string(Dzis());
        const std::string d = std::to_string(od);
        // Picks the highest matching ID, or 0 when none qualifies, which callers reject with
        // QVERIFY(id > 0). With poTerminie the later of the return and deferral dates must be on
        // or before today instead of after it.
        return static_cast<std::int32_t>(L(
            "SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy u WHERE DataZamkniecia<0 AND TypUmowy=" +
            std::to_string(KodDoBazy(TTypUmowy::KupnoOdkup)) + " AND MAX(DataZwrotu, DataOdroczenia)" +
            (poTerminie ? "<=" : ">") + dzis + " AND DataUdzielenia<" + d +
            " AND NOT EXISTS (SELECT 1 FROM Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy AND z.Data>=" + d + ")"));
    }
    // A cash-book day before today with a later one, to back-date onto.
    int DzienWstecz() {
        // With today at day 100, this is the newest cash-book day below 99, so day 99 or today can
        // follow it.
        return static_cast<int>(L("SELECT MAX(Data) FROM Bilans WHERE Data<" + std::to_string(Dzis() - 1)));
    }
    // Reads the rows from od onward as one space-separated string of five numbers per day and
    // fills a map keyed by date; an empty result leaves the map empty.
    TBilans Bilans(int od) {
        TBilans b;
        const std::string t = testy::Tekst(
            baza.Polaczenie,
            "SELECT group_concat(Data||' '||Oplaty||' '||KwotaOtwarcia||' '||KwotaZamkniecia||' '||"
            "PlatnoscKarta, ' ') FROM (SELECT * FROM Bilans WHERE Data>=" +
                std::to_string(od) + " ORDER BY Data)");
        std::istringstream s(t);
        int data = 0;
        TDzienBilansu d;
        // Each pass reads one whole row; reading stops at the end of the string or at the first
        // value that is not a number.
        while (s >> data >> d.Oplaty >> d.KwotaOtwarcia >> d.KwotaZamkniecia >> d.PlatnoscKarta) {
            b[data] = d;
        }
        return b;
    }
    // Counts only events from od onward, so older events of the same contract are ignored.
    std::int64_t Zdarzenia(std::int32_t id, TRodzajZdarzenia r) {
        return L("SELECT COUNT(*) FROM Zdarzenia WHERE Data>=" + std::to_string(od) + " AND ID_Umowy=" +
                 std::to_string(id) + " AND RodzajZdarzenia=" + std::to_string(RodzajZdarzeniaDoBazy(r)));
    }
    QString Zdarzenie(std::int32_t id, TRodzajZdarzenia r, const std::string& kolumny) {
        return Q(testy::Tekst(baza.Polaczenie,
                              "SELECT " + kolumny + " FROM Zdarzenia WHERE Data>=" + std::to_string(od) +
                                  " AND ID_Umowy=" + std::to_string(id) +
                                  " AND RodzajZdarzenia=" + std::to_string(RodzajZdarzeniaDoBazy(r))));
    }
    static QString Q(const std::string& t) { return QString::fromStdString(t); }

    // Queues the answer of the confirmation dialog: which boxes it must show
    // (the receipt box ticked when shown), then F1 / F7 to change them and
    // Enter (or ESC).
    void Zatwierdzenie(bool paragon, bool karta, bool odznaczParagon, bool zaznaczKarte,
                       bool zatwierdz = true) {
        // Captured by value because the handler runs after Zatwierdzenie returns.
        platforma::OczekujOkna([=](QDialog* d) {
            auto* z = qobject_cast<TZatwierdzenieTransakcjiForm*>(d);
            QVERIFY(z != nullptr);
            Aktywuj(d);
            // Each box must exist exactly when it is expected; the receipt box starts ticked.
            QCOMPARE(z->MyCheckBoxParagon != nullptr, paragon);
            QCOMPARE(z->MyCheckBoxPlatnoscKarta != nullptr, karta);
            if (paragon) {
                QVERIFY(z->MyCheckBoxParagon->isChecked());
            }
            if (odznaczParagon) {
                // F1 toggles the receipt box and F7 the card box.
                QTest::keyClick(d, Qt::Key_F1);
            }
            if (zaznaczKarte) {
                QTest::keyClick(d, Qt::Key_F7);
            }
            QTest::keyClick(d, zatwierdz ? Qt::Key_Return : Qt::Key_Escape);
        });
    }
    // Queues CTRL+D's date dialog answered with the day.
    void Data(int dzien) {
        platforma::OczekujOkna([=](QDialog* d) {
            auto* data = qobject_cast<TDataForm*>(d);
            QVERIFY(data != nullptr);
            Aktywuj(d);
            // The date goes straight into the edit, as text made by DataNaTekst.
            data->EditData->setText(QString::fromStdString(DataNaTekst(dzien)));
            QTest::keyClick(d, Qt::Key_Return);
        });
    }
    // The window loaded and active, the latest term chosen: its day.
    int Otworz(TOknoTerminuForm& f, QDialog* o, std::int32_t id) {
        // QTRY_VERIFY can only return from a void function, so it is wrapped in a lambda called at
        // once; Otworz itself returns an int.
        [&] {
            QTRY_VERIFY(f.Umowa().ID_Umowy == id);
            Aktywuj(o);
        }();
        f.MyComboBoxTermin->setFocus();
        // PageDown picks the last term in the list; the first 10 characters of the entry are the
        // date that PobierzDate parses.
        QTest::keyClick(f.MyComboBoxTermin, Qt::Key_PageDown);
        return PobierzDate(f.MyComboBoxTermin->currentText().left(10));
    }
    // Writes the settings row directly through the test's own connection.
    void Ustaw(const std::string& kolumny) { baza.Polaczenie.Wykonaj("UPDATE Stale SET " + kolumny); }

private slots:
    void initTestCase() {
        // The generated database is prepared once for the whole test case; Blad supplies the
        // failure message.
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 7), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        sink = std::make_unique<testy::TSinkTestowy>();
        teraz = K().Zegar.Teraz();
        // The real time is read once and then frozen, so the date cannot change during a test
        // unless the test assigns teraz.
        K().Zegar.Teraz = [this] { return teraz; };
        // The card box offered; one confirmation printed after each commit.
        Ustaw("PlatnoscKarta=1, WydrukPotwierdzeniaPrzedluzenia=1, WydrukPotwierdzeniaOdroczenia=1");
    }
    void cleanup() {
        // Closing happens before the pointers are reset, and the result is checked last, so a
        // failed close still leaves the members cleared.
        const bool zamkniete = stanowisko.Zamknij(baza);
        okno = nullptr;
        sink.reset();
        QVERIFY(zamkniete);
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // The extension's fee in cash or by card, today or back-dated by CTRL+D:
    // the event, the cash book of its day and of every later day, the
    // receipt (today only) and the confirmation printed.
    void zatwierdzenie_data() {
        QTest::addColumn<bool>("karta");
        QTest::addColumn<bool>("wstecz");
        QTest::newRow("cash today") << false << false;
        QTest::newRow("card today") << true << false;
        QTest::newRow("cash back-dated") << false << true;
        QTest::newRow("card back-dated") << true << true;
    }
    void zatwierdzenie() {
        QFETCH(bool, karta);
        QFETCH(bool, wstecz);
        // Back-dated rows use the newest cash-book day that has at least one later day.
        const int D = wstecz ? DzienWstecz() : Dzis();
        const std::int32_t id = Umowa(D);
        QVERIFY(id > 0);
        const TBilans przed = Bilans(D);
        // A back-dated commit needs day D plus a later day, so the test can check that cash is
        // carried forward.
        QVERIFY(przed.size() > (wstecz ? 1u : 0u));
        // Created before the window so that the window's printer commands are recorded.
        testy::TDrukarkaStanowiska drukarka(K());
        TPrzedluzenieForm f(K(), okno);
        f.ID_Umowy = id;
        TKwota F = 0;
        int N = 0;
        // Runs inside f's modal loop; F and N are captured by reference so the checks after
        // PokazModalnie can see them.
        platforma::OczekujOkna([&](QDialog* o) {
            N = Otworz(f, o, id);
            if (wstecz) {
                QVERIFY(f.CtrlDDozwolone());
                Data(D);
                QTest::keyClick(o, Qt::Key_D, Qt::ControlModifier);
                Aktywuj(o);
                QCOMPARE(f.Okres().DzienZdarzenia, D);
                // Ctrl+D moves the event to day D, which changes the offered terms, so the chosen
                // term is read again.
                N = PobierzDate(f.MyComboBoxTermin->currentText().left(10));
            }
            F = f.F();
            QVERIFY(F > 0);
            testy::ZapiszZrzut(o, wstecz ? "przedluzenie-wstecz" : "przedluzenie");
            // The receipt only for today's event, as the printer is configured.
            Zatwierdzenie(!wstecz, true, false, karta);
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(f.ZdarzenieZapisane);
        const std::string k = karta ? "1" : "0";
        // Expected row: the event day, the value of f.F() as both KwotaPobrana and Oplaty, the new
        // term and the card flag 0 or 1.
        QCOMPARE(
            Zdarzenie(
                id, TRodzajZdarzenia::Przedluzenie,
                "Data||' '||KwotaPobrana||' '||Oplaty||' '||DataOdroczenia||' '||IFNULL(PlatnoscKarta,0)"),
            Q(std::to_string(D) + " " + std::to_string(F) + " " + std::to_string(F) + " " +
              std::to_string(N) + " " + k));
        QCOMPARE(L("SELECT DataOdroczenia FROM Umowy WHERE ID_Umowy=" + std::to_string(id)), std::int64_t{N});
        TBilans oczekiwany = przed;
        oczekiwany[D].Oplaty += F;
        (karta ? oczekiwany[D].PlatnoscKarta : oczekiwany[D].KwotaZamkniecia) += F;
        for (auto& [data, dzien] : oczekiwany) {
            // Cash also shifts every later day's opening and closing; for example, a back-dated
            // cash fee of 2000 raises D's closing and D+1's opening and closing by 2000 each.
            if (data > D && !karta) {
                dzien.KwotaOtwarcia += F;
                dzien.KwotaZamkniecia += F;
            }
        }
        QVERIFY(Bilans(D) == oczekiwany);
        // Polled until it matches; a back-dated commit sends no commands at all.
        QTRY_COMPARE(Bajty(drukarka.drukarka.Rozkazy()),
                     Bajty(wstecz ? std::vector<std::string>{} : ParagonPrzedluzenia(drukarka, F)));
        QCOMPARE((*sink)->Wydruki.size(), std::size_t(1));
        // Exactly one confirmation is printed, because init enabled
        // WydrukPotwierdzeniaPrzedluzenia.
        QVERIFY(QString::fromStdString((*sink)->Wydruki[0].Tytul).endsWith("Aneks"));
        QString tekst;
        for (const auto& strona : (*sink)->Wydruki[0].Strony) {
            for (const auto& linia : strona.Tekst) {
                tekst += QString::fromStdString(linia) + "\n";
            }
        }
        QVERIFY(tekst.contains(QString::fromStdString(f.Umowa().NumerRokTekst)));
        // The printed text holds the contract number, the new term's date and the formatted
        // amount; on failure the whole text is shown.
        QVERIFY2(tekst.contains(QString::fromStdString(DataNaTekst(N))), qPrintable(tekst));
        QVERIFY(tekst.contains(QString::fromStdString(FormatujKwoteZl(F))));
    }

    // What stops a commit leaves the contract and the cash book as they were
    // and the window open and unlocked: a receipt the printer refuses, and an
    // end command left unanswered that the cashier says did not print. A Yes
    // there writes the event once with the one receipt.
    void paragon_data() {
        QTest::addColumn<int>("przypadek");
        QTest::newRow("refused") << 0;
        QTest::newRow("lost end, No") << 1;
        QTest::newRow("lost end, Yes") << 2;
    }
    void paragon() {
        QFETCH(int, przypadek);
        const std::int32_t id = Umowa(Dzis());
        QVERIFY(id > 0);
        const TBilans przed = Bilans(Dzis());
        testy::TDrukarkaStanowiska drukarka(K());
        drukarka.SzybkieKroki();
        if (przypadek == 0) {
            // The printer is scheduled to refuse the trline command, and the refusal message is
            // scripted.
            drukarka.drukarka.ZaplanujOdmowe("trline", 1);
            skrypt::DodajOdpowiedz("Nie można dokonać wydruku z drukarki fiskalnej.");
        } else {
            // The trend command gets no reply, so the window asks the cashier whether the receipt
            // printed; case 2 answers Yes.
            drukarka.drukarka.Zaplanuj("trend", testy::TZachowanie::Cisza);
            skrypt::DodajOdpowiedz("Czy paragon został wydrukowany prawidłowo ?",
                                   przypadek == 2 ? Odpowiedz::Tak : Odpowiedz::Nie);
        }
        TPrzedluzenieForm f(K(), okno);
        f.ID_Umowy = id;
        platforma::OczekujOkna([&](QDialog* o) {
            Otworz(f, o, id);
            Zatwierdzenie(true, true, false, false);
            QTest::keyClick(o, Qt::Key_Return);
            // When the commit stops, the window must stay open and unlocked with its commit button
            // enabled; Escape then closes it.
            if (przypadek < 2) {
                QVERIFY(o->isVisible());
                QVERIFY(!f.CzyZablokowane());
                QVERIFY(f.SpeedButtonZatwierdz->isEnabled());
                QTest::keyClick(o, Qt::Key_Escape);
            }
        });
        platforma::PokazModalnie(&f);
        const bool zapisane = przypadek == 2;
        QCOMPARE(f.ZdarzenieZapisane, zapisane);
        QCOMPARE(Zdarzenia(id, TRodzajZdarzenia::Przedluzenie), std::int64_t{zapisane ? 1 : 0});
        // The first map entry is today's row, because Bilans starts from today.
        QCOMPARE(Bilans(Dzis()).begin()->second.Oplaty,
                 przed.begin()->second.Oplaty + (zapisane ? f.F() : 0));
        QCOMPARE((*sink)->Wydruki.size(), std::size_t(zapisane ? 1 : 0));
        int poczatki = 0;
        for (const auto& r : drukarka.drukarka.Rozkazy()) {
            poczatki += r.find("trinit") != std::string::npos ? 1 : 0;
        }
        // Exactly one trinit in all commands: answering Yes keeps the first receipt and does not
        // print it again.
        QCOMPARE(poczatki, 1);
    }

    // A cash-book day missing under a back-dated event: refused with the
    // message, nothing written, the window still open.
    void brakDniaBilansu() {
        const int D = DzienWstecz();
        const std::int32_t id = Umowa(D);
        QVERIFY(id > 0);
        const std::string d = std::to_string(D);
        // Day D's row is copied to a temp table before it is deleted.
        baza.Polaczenie.Wykonaj("CREATE TEMP TABLE DzienBilansu AS SELECT * FROM Bilans WHERE Data=" + d);
        baza.Polaczenie.Wykonaj("DELETE FROM Bilans WHERE Data=" + d);
        // The guard restores the row on every exit, including a failed check, so later tests see a
        // complete cash book.
        auto przywroc = qScopeGuard([&] {
            baza.Polaczenie.Wykonaj("INSERT INTO Bilans SELECT * FROM DzienBilansu");
            baza.Polaczenie.Wykonaj("DROP TABLE DzienBilansu");
        });
        // Read after the deletion, so the check compares a cash book that has no day D.
        const TBilans przed = Bilans(D);
        TPrzedluzenieForm f(K(), okno);
        f.ID_Umowy = id;
        skrypt::DodajOdpowiedz(QString::fromStdString(
            "Brak dnia " + DataNaTekst(D) + " w bilansie kasowym.\r\nZdarzenie nie zostało zapisane."));
        platforma::OczekujOkna([&](QDialog* o) {
            Otworz(f, o, id);
            Data(D);
            QTest::keyClick(o, Qt::Key_D, Qt::ControlModifier);
            Aktywuj(o);
            // A back-dated event shows no receipt box; the commit is refused with the scripted
            // message.
            Zatwierdzenie(false, true, false, false);
            QTest::keyClick(o, Qt::Key_Return);
            QVERIFY(o->isVisible());
            QVERIFY(!f.CzyZablokowane());
            QTest::keyClick(o, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(!f.ZdarzenieZapisane);
        QCOMPARE(Zdarzenia(id, TRodzajZdarzenia::Przedluzenie), std::int64_t{0});
        QVERIFY(Bilans(D) == przed);
    }

    // A window opened before midnight and committed after: the first Enter
    // moves the event to today and tells the cashier, the second writes it
    // dated today.
    void poPolnocy() {
        const int dzis = Dzis();
        // Yesterday is used so that the chosen contract has no event dated yesterday or today.
        const std::int32_t id = Umowa(dzis - 1);
        QVERIFY(id > 0);
        // The window opens late yesterday, so its event day is yesterday.
        teraz = dzis - 1 + 0.99;
        TPrzedluzenieForm f(K(), okno);
        f.ID_Umowy = id;
        platforma::OczekujOkna([&](QDialog* o) {
            Otworz(f, o, id);
            QCOMPARE(f.Okres().DzienZdarzenia, dzis - 1);
            // The clock passes midnight while the window is open.
            teraz = dzis + 0.01;
            skrypt::DodajOdpowiedz(
                QString::fromStdString("Zdarzenie zostanie zapisane z datą " + DataNaTekst(dzis)));
            // This Enter only moves the event to today and shows the scripted message; the window
            // stays open.
            QTest::keyClick(o, Qt::Key_Return);
            QCOMPARE(f.Okres().DzienZdarzenia, dzis);
            QVERIFY(o->isVisible());
            Zatwierdzenie(false, true, false, false);
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(f.ZdarzenieZapisane);
        QCOMPARE(Zdarzenie(id, TRodzajZdarzenia::Przedluzenie, "Data||' '||KwotaPobrana"),
                 Q(std::to_string(dzis) + " " + std::to_string(f.F())));
    }

    // Today's extension of 20,00 zł in cash raised to 30,00 zł: the event
    // changed in place, the day's fees and till moved by the difference.
    void edycja() {
        const int dzis = Dzis();
        const std::int32_t id = Umowa(dzis);
        QVERIFY(id > 0);
        const TBilans przed = Bilans(dzis);
        // Opens a new window for each call; idZdarzenia 0 creates an event, and any other value
        // edits that event, which is why Ctrl+D is offered only for 0.
        auto zatwierdz = [&](std::int32_t idZdarzenia, const char* kwota) {
            TPrzedluzenieForm f(K(), okno);
            f.ID_Umowy = id;
            f.ID_Zdarzenia = idZdarzenia;
            platforma::OczekujOkna([&](QDialog* o) {
                QTRY_VERIFY(f.Umowa().ID_Umowy == id);
                Aktywuj(o);
                QVERIFY(f.F() > 0);
                QCOMPARE(f.CtrlDDozwolone(), idZdarzenia == 0);
                f.EditKwota->setFocus();
                f.EditKwota->selectAll();
                // The selection is replaced, so the typed text becomes the whole amount.
                QTest::keyClicks(f.EditKwota, kwota);
                if (idZdarzenia == 0) {
                    f.MyComboBoxTermin->setFocus();
                    // A term is chosen only for a new event; an edited event keeps its own term.
                    QTest::keyClick(f.MyComboBoxTermin, Qt::Key_PageDown);
                }
                // When f.F() is neither 20 nor 30 złoty, a confirmation question appears and is
                // scripted with Yes.
                if (f.F() != 20 * kJednostkaKwoty && f.F() != 30 * kJednostkaKwoty) {
                    skrypt::DodajOdpowiedz("Czy mimo to wykonać przedłużenie ?", Odpowiedz::Tak);
                }
                Zatwierdzenie(false, true, false, false);
                QTest::keyClick(o, Qt::Key_Return);
            });
            platforma::PokazModalnie(&f);
            QVERIFY(f.ZdarzenieZapisane);
        };
        zatwierdz(0, "20,00");
        const auto idZdarzenia = static_cast<std::int32_t>(L(
            "SELECT ID_Zdarzenia FROM Zdarzenia WHERE Data>=" + std::to_string(od) +
            " AND ID_Umowy=" + std::to_string(id) +
            " AND RodzajZdarzenia=" + std::to_string(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Przedluzenie))));
        QVERIFY(idZdarzenia > 0);
        // The second call edits the same event, so there is still one event afterwards.
        zatwierdz(idZdarzenia, "30,00");
        QCOMPARE(Zdarzenia(id, TRodzajZdarzenia::Przedluzenie), std::int64_t{1});
        QCOMPARE(Zdarzenie(id, TRodzajZdarzenia::Przedluzenie,
                           "KwotaPobrana||' '||Oplaty||' '||IFNULL(PlatnoscKarta,0)"),
                 Q(std::to_string(30 * kJednostkaKwoty) + " " + std::to_string(30 * kJednostkaKwoty) + " 0"));
        TBilans oczekiwany = przed;
        // Compared with the state before both commits: the net change is +30 zł, not 20 + 30, so
        // the edit replaced the first amount.
        oczekiwany[dzis].Oplaty += 30 * kJednostkaKwoty;
        oczekiwany[dzis].KwotaZamkniecia += 30 * kJednostkaKwoty;
        QVERIFY(Bilans(dzis) == oczekiwany);
    }

    // The deferral takes no money: a dialog with neither a receipt nor a
    // card box, nothing sent to the printer, the cash book untouched, the
    // new term stored in the event and the contract, the event's VAT rate
    // left at its column default.
    void odroczenie() {
        const std::int32_t id = Umowa(Dzis());
        QVERIFY(id > 0);
        const TBilans przed = Bilans(Dzis());
        testy::TDrukarkaStanowiska drukarka(K());
        TOdroczenieForm f(K(), okno);
        f.ID_Umowy = id;
        int N = 0;
        platforma::OczekujOkna([&](QDialog* o) {
            N = Otworz(f, o, id);
            // The last offered term lies after today.
            QVERIFY(N > Dzis());
            testy::ZapiszZrzut(o, "odroczenie");
            Zatwierdzenie(false, false, false, false);
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(f.ZdarzenieZapisane);
        QCOMPARE(
            Zdarzenie(
                id, TRodzajZdarzenia::Odroczenie,
                "Data||' '||DataOdroczenia||' '||IFNULL(KwotaPobrana,0)||' '||IFNULL(PlatnoscKarta,0)||' '||"
                "VATProcent"),
            Q(std::to_string(Dzis()) + " " + std::to_string(N) + " 0 0 -3"));
        QCOMPARE(L("SELECT DataOdroczenia FROM Umowy WHERE ID_Umowy=" + std::to_string(id)), std::int64_t{N});
        QVERIFY(Bilans(Dzis()) == przed);
        // The deferral sends nothing to the fiscal printer, but prints one confirmation because
        // init enabled WydrukPotwierdzeniaOdroczenia.
        QCOMPARE(drukarka.drukarka.Rozkazy().size(), std::size_t(0));
        QCOMPARE((*sink)->Wydruki.size(), std::size_t(1));
    }

    // Closed without an event, the window saves the changed comment itself
    // and reports it; nothing else is written.
    void komentarzPrzyZamknieciu() {
        const std::int32_t id = Umowa(Dzis());
        QVERIFY(id > 0);
        TOdroczenieForm f(K(), okno);
        f.ID_Umowy = id;
        platforma::OczekujOkna([&](QDialog* o) {
            Otworz(f, o, id);
            // Ticking the box enables the description edit.
            f.CheckBoxKomentarz->click();
            QVERIFY(f.EditKomentarzOpis->isEnabled());
            f.EditKomentarzOpis->setFocus();
            QTest::keyClicks(f.EditKomentarzOpis, "Klient zadzwoni");
            // Escape closes the window without an event, and the window saves the comment itself.
            QTest::keyClick(o, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(!f.ZdarzenieZapisane);
        QVERIFY(f.KomentarzZapisany);
        // The flag is stored as 1, followed by the typed text.
        QCOMPARE(Q(testy::Tekst(baza.Polaczenie,
                                "SELECT Komentarz||' '||KomentarzOpis FROM Umowy WHERE ID_Umowy=" +
                                    std::to_string(id))),
                 QString("1 Klient zadzwoni"));
        QCOMPARE(Zdarzenia(id, TRodzajZdarzenia::Odroczenie), std::int64_t{0});
    }

    // F1 opens the one-operation rate override over the window; a higher
    // daily rate typed there and saved with F2 raises the amount to pay.
    void oprocentowanieF1() {
        const std::int32_t id = Umowa(Dzis());
        QVERIFY(id > 0);
        TPrzedluzenieForm f(K(), okno);
        f.ID_Umowy = id;
        TKwota przed = 0;
        bool zmiana = false;
        platforma::OczekujOkna([&](QDialog* o) {
            Otworz(f, o, id);
            QVERIFY(f.EditKwota->Wartosc(przed));
            // The rate dialog's handler is queued before F1, because F1 opens it modally on top of
            // the window.
            platforma::OczekujOkna([&](QDialog* d) {
                auto* z = qobject_cast<TZmianaOprocentowaniaForm*>(d);
                QVERIFY(z != nullptr);
                QTRY_VERIFY(z->EditOprocentowanieZa1Dzien->hasFocus());
                z->EditOprocentowanieZa1Dzien->selectAll();
                QTest::keyClicks(z->EditOprocentowanieZa1Dzien, "5");
                testy::ZapiszZrzut(d, "zmiana-oprocentowania");
                // F2 saves the new rate and closes the dialog, after which the window recomputes
                // its amount.
                QTest::keyClick(d, Qt::Key_F2);
                zmiana = true;
            });
            QTest::keyClick(o, Qt::Key_F1);
            QVERIFY(zmiana);
            TKwota po = 0;
            QVERIFY(f.EditKwota->Wartosc(po));
            // The failure message shows both amounts.
            QVERIFY2(po > przed, qPrintable(QString::number(po) + " <= " + QString::number(przed)));
            QTest::keyClick(o, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(!f.ZdarzenieZapisane);
        // Every queued handler has been used, so none is left for the next test.
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
    }

    // The details grid writes the fees and the amount to return in bold and
    // the rate's label small; the term's preview names the amount to return
    // in bold. An amount or a discount entered shows its grosze.
    void siatkiIKwoty() {
        const std::int32_t id = Umowa(Dzis());
        QVERIFY(id > 0);
        const auto sprawdz = [](TOknoTerminuForm& f) {
            QFont zwykla = f.DrawGridSzczegoly->font();
            QFont gruba = zwykla;
            gruba.setBold(true);
            QFont mala = zwykla;
            // The "small" font is the grid font at 8 points.
            mala.setPointSize(8);
            const std::vector<QFont> czcionki = {zwykla, gruba, mala};
            // row, column: 0 plain, 1 bold, 2 small
            const int szczegoly[][3] = {{1, 0, 0}, {1, 1, 0}, {4, 0, 1}, {4, 1, 1},
                                        {5, 0, 2}, {6, 0, 1}, {6, 1, 1}};
            for (const auto& [w, k, oczekiwana] : szczegoly) {
                // CzcionkaKomorki is checked against the index in czcionki that each row/column
                // triple expects.
                QVERIFY2(testy::CzcionkaKomorki(f.DrawGridSzczegoly, w, k, czcionki) == oczekiwana,
                         qPrintable(QString("details row %1 column %2").arg(w).arg(k)));
            }
            zwykla = f.DrawGridPodglad->font();
            gruba = zwykla;
            gruba.setBold(true);
            const int podglad[][3] = {{3, 0, 0}, {5, 0, 1}, {5, 1, 0}};
            for (const auto& [w, k, oczekiwana] : podglad) {
                QVERIFY2(testy::CzcionkaKomorki(f.DrawGridPodglad, w, k, {zwykla, gruba}) == oczekiwana,
                         qPrintable(QString("preview row %1 column %2").arg(w).arg(k)));
            }
        };
        TPrzedluzenieForm p(K(), okno);
        p.ID_Umowy = id;
        platforma::OczekujOkna([&](QDialog* o) {
            Otworz(p, o, id);
            sprawdz(p);
            testy::ZapiszZrzut(p.DrawGridSzczegoly, "siatka-szczegoly");
            testy::ZapiszZrzut(p.DrawGridPodglad, "siatka-przedluzenie");
            p.EditKwota->setFocus();
            p.EditKwota->selectAll();
            QTest::keyClicks(p.EditKwota, "1005");
            p.EditRabat->setFocus();
            // Leaving the amount edit formats it with grosze and "zł"; the discount shows 0,00.
            QCOMPARE(p.EditKwota->text(), QString::fromUtf8("1005,00 zł"));
            QCOMPARE(p.EditRabat->text(), QString("0,00"));
            p.EditKwota->setFocus();
            // Focusing the edit again drops the currency suffix so the number can be edited.
            QCOMPARE(p.EditKwota->text(), QString("1005,00"));
            QTest::keyClick(o, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&p);
        TOdroczenieForm d(K(), okno);
        d.ID_Umowy = id;
        platforma::OczekujOkna([&](QDialog* o) {
            Otworz(d, o, id);
            sprawdz(d);
            testy::ZapiszZrzut(d.DrawGridPodglad, "siatka-odroczenie");
            QTest::keyClick(o, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&d);
    }

    // The item's description shows its four lines one under another in a
    // read-only memo, every line in sight.
    void opisWCzterechLiniach() {
        const std::int32_t id = Umowa(Dzis());
        QVERIFY(id > 0);
        // quote() turns the current value into an SQL literal (NULL included), so the guard can
        // write back exactly what was there.
        const std::string opis = testy::Tekst(
            baza.Polaczenie, "SELECT quote(Opis) FROM Umowy WHERE ID_Umowy=" + std::to_string(id));
        const auto przywroc = qScopeGuard([&] {
            baza.Polaczenie.Wykonaj("UPDATE Umowy SET Opis=" + opis +
                                    " WHERE ID_Umowy=" + std::to_string(id));
        });
        // The lines are separated by \r\n in the database and must appear as plain line breaks in
        // the memo.
        baza.Polaczenie.Wykonaj("UPDATE Umowy SET Opis='Pierścionek\r\nZłoto 585 / 3,20 g\r\nRozmiar 14\r\n"
                                "Z kamieniem' WHERE ID_Umowy=" +
                                std::to_string(id));
        TPrzedluzenieForm p(K(), okno);
        p.ID_Umowy = id;
        platforma::OczekujOkna([&](QDialog* o) {
            Otworz(p, o, id);
            const auto* memo = p.findChild<QPlainTextEdit*>("MemoOpis");
            QVERIFY(memo != nullptr);
            QVERIFY(memo->isReadOnly());
            QCOMPARE(memo->focusPolicy(), Qt::NoFocus);
            QCOMPARE(memo->toPlainText(),
                     QString::fromUtf8("Pierścionek\nZłoto 585 / 3,20 g\nRozmiar 14\nZ kamieniem"));
            // A scroll maximum of 0 means the memo never needs to scroll.
            QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
            const QRect ostatnia = memo->cursorRect(QTextCursor(memo->document()->lastBlock()));
            // The last line's cursor rectangle ends inside the viewport, so that line is fully
            // visible.
            QVERIFY2(ostatnia.bottom() < memo->viewport()->height(),
                     qPrintable(QString::number(ostatnia.bottom())));
            testy::ZapiszZrzut(o, "przedluzenie-opis");
            QTest::keyClick(o, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&p);
    }

    // A contract past its term offers today itself as the new term: the
    // question answered No leaves the window open with nothing written; Yes
    // writes the extension to today.
    void terminDzisiaj() {
        const int dzis = Dzis();
        // The contract must be past its term, so today itself is among the offered terms.
        const std::int32_t id = Umowa(dzis, true);
        QVERIFY(id > 0);
        TPrzedluzenieForm f(K(), okno);
        f.ID_Umowy = id;
        const QString pytanie = QString::fromUtf8(
            "UWAGA: Data przedłużenia ustawiona jest na dzisiaj.\r\n\r\nCzy mimo to wykonać przedłużenie ?");
        platforma::OczekujOkna([&](QDialog* o) {
            Otworz(f, o, id);
            // PageUp picks the first offered term, which must be today.
            QTest::keyClick(f.MyComboBoxTermin, Qt::Key_PageUp);
            QCOMPARE(PobierzDate(f.MyComboBoxTermin->currentText().left(10)), dzis);
            skrypt::DodajOdpowiedz(pytanie, Odpowiedz::Nie);
            // No keeps the window open and writes nothing; the check below runs while the window
            // is still open.
            QTest::keyClick(o, Qt::Key_Return);
            QVERIFY(o->isVisible());
            QCOMPARE(Zdarzenia(id, TRodzajZdarzenia::Przedluzenie), std::int64_t{0});
            skrypt::DodajOdpowiedz(pytanie, Odpowiedz::Tak);
            Zatwierdzenie(false, true, false, false);
            // Yes, then the confirmation dialog, writes an extension dated today with today as the
            // new term.
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(f.ZdarzenieZapisane);
        QCOMPARE(Zdarzenie(id, TRodzajZdarzenia::Przedluzenie, "Data||' '||DataOdroczenia"),
                 Q(std::to_string(dzis) + " " + std::to_string(dzis)));
    }
};

KREDANA_TEST_QT(TestPrzedluzenieOkno);

#include "TestPrzedluzenieOkno.moc"
