/*
 * Exercises the confiscation window of a pawn contract through key presses in a Qt test. Each test
 * gets a fresh workstation from init, with one client, ten days of cash book and one overdue
 * buy-back contract saved through ZapiszNowaUmowe. Obsluz queues a handler that runs when the next
 * modal dialog opens, so it must be called before WykonajKonfPrzewlStrate, which shows the window
 * and returns its result. The checks after each call read the events table, the count of pending
 * handlers and the printouts caught by the test sink.
 */
#include "contracts/ZapisUmowy.h"
#include "contracts/ui/uData.h"
#include "contracts/ui/uKonfPrzewlStrata.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/Zegar.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace kredana;

namespace {

// Day number used as today. init sets the clock half a day into it, and every contract and
// cash-book day in this file is counted from it.
const int kDzis = NumerDnia(2024, 6, 10);

// Drives the forfeit window when it opens.
void Obsluz(const std::function<void(TKonfPrzewlStrataForm*)>& kroki) {
    // The handler is queued, not run. It fires when the next dialog is shown, checks that it is
    // the confiscation form and waits until the reason field has the focus, so the first keys go
    // there and not to a window still opening.
    platforma::OczekujOkna([kroki](QDialog* o) {
        auto* f = qobject_cast<TKonfPrzewlStrataForm*>(o);
        QVERIFY(f != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(o));
        QTRY_VERIFY(f->EditPowod->hasFocus());
        kroki(f);
    });
}

} // namespace

// The forfeit window as a cashier uses it: the fields and keys, back-dating
// by CTRL+D only for those allowed, F3 printing, and the edit of a saved
// event that changes its texts only.
class TestKonfPrzewlStrataOkno : public QObject {
    Q_OBJECT
    ::testy::TSkryptTestu odpowiedzi;
    // Rebuilt in init and destroyed in cleanup, so every test starts from the same database and
    // context.
    std::unique_ptr<::testy::TStanowiskoOkna> stanowisko;
    // The counts the window refreshes on saving: nothing to refresh here.
    testy::TNawigacjaTestowa nawigacja;
    // Id of the contract saved in init, for which the window is opened.
    std::int32_t umowa = 0;

    void Wykonaj(const std::string& sql) { stanowisko->nowa.baza.Polaczenie.Wykonaj(sql); }
    std::string Tekst(const std::string& sql) {
        return ::testy::Tekst(stanowisko->nowa.baza.Polaczenie, sql);
    }

    // A cashier logged in with the given rights (login on, a main password).
    void Kasjer(std::int64_t prawa, bool logowanie = true) {
        ::testy::PosadzKasjera(stanowisko->nowa.baza.Polaczenie, prawa, kRolaKP, logowanie);
        // The context flag follows logowanie, so the seated cashier row and the context agree.
        stanowisko->kontekst->UstawieniaLokalne.ZalogowanyKasjer = logowanie ? 1 : 0;
    }

private slots:
    void init() {
        // The answer script starts before anything can show a message and ends in cleanup.
        odpowiedzi.Rozpocznij();
        stanowisko = std::make_unique<::testy::TStanowiskoOkna>(kDzis + 0.5);
        QVERIFY2(stanowisko->kontekst, stanowisko->nowa.komunikat.c_str());
        Wykonaj("INSERT INTO Klienci (Nazwisko, Imie, Ulica) VALUES ('Kowalski', 'Jan', 'Polna 1')");
        // Cash-book days kDzis-9 to kDzis, both ends included, so the contract's day kDzis-8 and
        // the back-dated day kDzis-3 both have a day to fall on.
        for (int d = kDzis - 9; d <= kDzis; ++d) {
            Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(d) +
                    ", 10000000000, 10000000000)");
        }
        // The window refreshes counts through the navigation, and the test stub gives it something
        // to call.
        stanowisko->kontekst->Nawigacja = &nawigacja;
        // Point 1 gets a name and address for the printed confirmation.
        stanowisko->kontekst->Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1",
                                                        "00-001 Warszawa", "", ""};
        TNowaUmowa u;
        u.ID_Klienta = 1;
        u.TypUmowy = TTypUmowy::KupnoOdkup;
        u.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
        // Lent eight days ago and due two days ago, so the contract is overdue on kDzis.
        u.DataUdzielenia = kDzis - 8;
        u.DataZwrotu = kDzis - 2;
        // The window shows this as 500,00 zł.
        u.Kwota = 500 * kJednostkaKwoty;
        u.OprocentowanieZa1Dzien = 500'000;
        u.Opis = "Obrączka złota 3g";
        TDyrektywyPunktu dyrektywy;
        // Saved on its lending day at 0.4 of that day. A result of 0 is success, and w.ID_Umowy
        // holds the new id.
        const TWynikZapisuUmowy w = ZapiszNowaUmowe(
            stanowisko->nowa.baza, u, kDzis - 8, kDzis - 8 + 0.4, [](int) { return 0; }, false, dyrektywy);
        QCOMPARE(w.wynik, 0);
        umowa = w.ID_Umowy;
    }
    void cleanup() {
        // A handler left by a failed test would otherwise catch the next test's first window.
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
        stanowisko.reset();
    }

    // Fields, focus cycle and F3: the confirmation printed once, no question.
    void konfiskataKluczami() {
        ::testy::TSinkTestowy sink;
        Obsluz([&](TKonfPrzewlStrataForm* f) {
            QCOMPARE(f->windowTitle(), QString::fromUtf8("Kredana - Konfiskata v2.08"));
            QCOMPARE(f->GroupBoxKonfPrzewlStrata->title(), QString("  Konfiskata  "));
            // Exact size in pixels, so a layout change shows up here.
            QCOMPARE(f->size(), QSize(425, 321));
            QVERIFY(f->LabelUmowa->text().endsWith(" - KUPNO-ODKUP"));
            QCOMPARE(f->EditOpis[0]->text(), QString::fromUtf8("Obrączka złota 3g"));
            QCOMPARE(f->LabelKwota->text(), QString::fromUtf8("500,00 zł"));
            QCOMPARE(f->LabelDataZdarzenia->text(), QString::fromStdString(DataNaTekst(kDzis)));
            // No main password: anyone may back-date.
            QCOMPARE(f->LabelDataZdarzeniaInfo->text(), QString("[CTRL + D] Data:"));
            QTest::keyClicks(f->EditPowod, QString::fromUtf8("Brak wykupu"));
            // Return in the reason field leaves the focus there. Up goes to the fourth description
            // line, and Down wraps to the first, as the next checks trace.
            QTest::keyClick(f->EditPowod, Qt::Key_Return);
            QVERIFY(f->EditPowod->hasFocus());
            QTest::keyClick(f->EditPowod, Qt::Key_Up);
            QVERIFY(f->EditOpis[3]->hasFocus());
            QTest::keyClick(f->EditOpis[3], Qt::Key_Down);
            QVERIFY(f->EditPowod->hasFocus());
            QTest::keyClick(f->EditPowod, Qt::Key_Down);
            QVERIFY(f->EditOpis[0]->hasFocus());
            QTest::keyClick(f->EditOpis[0], Qt::Key_Return);
            QVERIFY(f->EditOpis[1]->hasFocus());
            ::testy::ZapiszZrzut(f, "konfiskata-okno");
            // F3 saves the confiscation and prints its confirmation.
            QTest::keyClick(f, Qt::Key_F3);
        });
        // The last argument, 7, is the event kind, which the query below finds stored as
        // RodzajZdarzenia 7. A return of 0 means saved.
        QCOMPARE(WykonajKonfPrzewlStrate(*stanowisko->kontekst, nullptr, umowa, 0, 0, 7), 0);
        // The queued handler was used up, so the window did open.
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(sink->Wydruki.size(), std::size_t{1});
        // Newest event of the contract, as kind/day/reason, with the day taken from the clock.
        QCOMPARE(
            Tekst("SELECT RodzajZdarzenia || '/' || Data || '/' || Powod FROM Zdarzenia WHERE ID_Umowy=" +
                  std::to_string(umowa) + " ORDER BY ID_Zdarzenia DESC LIMIT 1"),
            "7/" + std::to_string(kDzis) + "/Brak wykupu");
        // Closed now: the undo of a loss it never had is refused, a second
        // confiscation does nothing.
        platforma::skrypt::DodajOdpowiedz(QString::fromUtf8("Umowa nie ma statusu: Strata"));
        // No handler is queued for this call or the next, and both return -2.
        QCOMPARE(WykonajKonfPrzewlStrate(*stanowisko->kontekst, nullptr, umowa, 0, 0, 13), -2);
        QCOMPARE(WykonajKonfPrzewlStrate(*stanowisko->kontekst, nullptr, umowa, 0, 0, 7), -2);
    }

    // CTRL+D under the narrow rule: the label and the key by the cashier's
    // standing, and a back-dated loss through the date dialog.
    void ctrlDWedlugPraw() {
        // One rights setting: its label for failure messages, the setup that seats the cashier,
        // and whether CTRL+D may change the date.
        struct Przypadek {
            const char* opis;
            std::function<void()> ustaw;
            bool wolno;
        };
        const Przypadek przypadki[] = {
            {"cashier without right 14", [&] { Kasjer(BitPrawa(TPrawoKasjera::Strata)); }, false},
            {"login off grants nothing", [&] { Kasjer(0, false); }, false},
            {"cashier with right 14", [&] { Kasjer(BitPrawa(TPrawoKasjera::EdycjaUsuwanieZdarzen)); }, true},
            {"administrator mode",
             [&] {
                 // No rights at all, so the administrator flag alone grants CTRL+D.
                 Kasjer(0);
                 stanowisko->kontekst->TrybAdministratora = true;
             },
             true},
        };
        for (const Przypadek& p : przypadki) {
            p.ustaw();
            // Set inside the handler, so a case where the window never opened fails below.
            bool otwarte = false;
            Obsluz([&](TKonfPrzewlStrataForm* f) {
                otwarte = true;
                QCOMPARE(f->LabelDataZdarzeniaInfo->text(), QString(p.wolno ? "[CTRL + D] Data:" : "Data:"));
                if (p.wolno) {
                    // The date-dialog handler is queued only when CTRL+D is allowed. It enters
                    // kDzis-3, a day inside the cash book, and confirms with Return.
                    platforma::OczekujOkna([](QDialog* d) {
                        auto* data = qobject_cast<TDataForm*>(d);
                        QVERIFY(data != nullptr);
                        QVERIFY(QTest::qWaitForWindowActive(d));
                        data->EditData->setText(QString::fromStdString(DataNaTekst(kDzis - 3)));
                        QTest::keyClick(data->EditData, Qt::Key_Return);
                    });
                }
                QTest::keyClick(f, Qt::Key_D, Qt::ControlModifier);
                // The label shows kDzis-3 after a permitted change and stays on kDzis otherwise.
                QCOMPARE(f->LabelDataZdarzenia->text(),
                         QString::fromStdString(DataNaTekst(p.wolno ? kDzis - 3 : kDzis)));
                // Escape cancels, which is why the call returns -2 in every case.
                QTest::keyClick(f, Qt::Key_Escape);
            });
            QVERIFY2(WykonajKonfPrzewlStrate(*stanowisko->kontekst, nullptr, umowa, 0, 0, 11) == -2, p.opis);
            QVERIFY2(otwarte, p.opis);
            QVERIFY2(platforma::IloscOczekiwanychOkien() == 0, p.opis);
            // Cleared for the next case, since the setup of the other cases never resets it.
            stanowisko->kontekst->TrybAdministratora = false;
        }
    }

    // The edit of a saved forfeit: its texts only, no CTRL+D, result 1.
    void edycjaZdarzenia() {
        ::testy::TSinkTestowy sink;
        // F2 saves a forfeit of kind 15 without printing, giving the test an event to edit.
        Obsluz([](TKonfPrzewlStrataForm* f) { QTest::keyClick(f, Qt::Key_F2); });
        QCOMPARE(WykonajKonfPrzewlStrate(*stanowisko->kontekst, nullptr, umowa, 0, 0, 15), 0);
        // The newest event is the one just saved.
        const std::string id = Tekst("SELECT MAX(ID_Zdarzenia) FROM Zdarzenia");
        const std::string reszta = "SELECT DataCzas || Data || Kolejny || Wartosc FROM Zdarzenia WHERE "
                                   "ID_Zdarzenia=" +
                                   id;
        // Snapshot of the event's stamps and value, plus every sale-period range, used to show
        // that the edit leaves them alone.
        const std::string przed = Tekst(reszta) + Tekst("SELECT group_concat(DataOD || DataDO) FROM "
                                                        "SprzedazKonfiskata");
        // Opened by event id with no contract id, the window is in edit mode: it has another title
        // and no CTRL+D label.
        Obsluz([](TKonfPrzewlStrataForm* f) {
            QCOMPARE(f->windowTitle(), QString::fromUtf8("Kredana - Przewłaszczenie v2.08"));
            QCOMPARE(f->LabelDataZdarzeniaInfo->text(), QString("Data:"));
            f->EditOpis[0]->clear();
            QTest::keyClicks(f->EditPowod, "Zgoda klienta");
            QTest::keyClick(f, Qt::Key_D, Qt::ControlModifier); // nothing opens
            QTest::keyClick(f, Qt::Key_F2);
        });
        // Edit mode returns 1, not 0.
        QCOMPARE(WykonajKonfPrzewlStrate(*stanowisko->kontekst, nullptr, 0, 0, std::stoi(id), 15), 1);
        // The cleared first line and the typed reason are stored, so Opis is empty before the
        // slash.
        QCOMPARE(Tekst("SELECT Opis || '/' || Powod FROM Zdarzenia WHERE ID_Zdarzenia=" + id),
                 std::string("/Zgoda klienta"));
        QCOMPARE(Tekst(reszta) + Tekst("SELECT group_concat(DataOD || DataDO) FROM SprzedazKonfiskata"),
                 przed);
        // F2 prints nothing.
        QVERIFY(sink->Wydruki.empty());
    }
};

KREDANA_TEST_QT(TestKonfPrzewlStrataOkno);

#include "TestKonfPrzewlStrataOkno.moc"
