/*
 * Tests WykonajFaktureVATMarza: the cashier-right check, the refusal of events that cannot be
 * invoiced, the order of the choice, list and invoice dialogs it opens, and the partial-sale
 * register's CTRL+F that calls it through navigation. TBazaSprzedazy builds one contract with
 * three events and two stored invoices. The OczekujWyboru, OczekujListy and OczekujFaktury helpers
 * register handlers in the order the dialogs should appear, and each handler records a line in
 * TOtwarteOkna. A test then compares that sequence with the expected one. The operation returns 1
 * after a saved invoice, 0 when nothing is saved, and -1 on a read failure.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/Uprawnienia.h"
#include "core/Zegar.h"
#include "events/ui/EdycjaZdarzen.h"
#include "invoices/ui/WykonajFakture.h"
#include "invoices/ui/uFakturaVATMarza.h"
#include "invoices/ui/uFakturaWybor.h"
#include "invoices/ui/uListaFaktur.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"
#include "sales/ui/uSprzedazCzesciowa.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <string>
#include <vector>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// All dates in the fixture are derived from this one day: the contract is granted 60 days earlier,
// due back 30 days earlier, and its events and invoices fall on this day.
const int kDzis = NumerDnia(2024, 6, 10);

// A contract with a sale on no invoice (event 1), a sale on invoice 2 line 3
// (event 2) and a redemption (event 3); invoices 1 and 2 are stored.
struct TBazaSprzedazy : testy::TNowaBaza {
    TBazaSprzedazy() {
        Utworz();
        auto& db = baza.Polaczenie;
        // This first contract gets ID 1, which every event below refers to.
        db.Wykonaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, DataUdzielenia, DataZwrotu, Kwota, "
                   "Status, SprzedazCzesciowa) VALUES (1, 8, 2024, 0, " +
                   std::to_string(kDzis - 60) + ", " + std::to_string(kDzis - 30) + ", 1000000000, 1, 1)");
        int kolejny = 0;
        // Each call adds an event on contract 1 dated kDzis with the fractional time .4. Kolejny
        // runs 1, 2, 3 in call order, so the events get IDs 1 to 3 in the same order.
        const auto zdarzenie = [&](TRodzajZdarzenia rodzaj, int faktura, int pozycja) {
            db.Wykonaj("INSERT INTO Zdarzenia (ID_Umowy, DataCzas, Data, Kolejny, KPKW, RodzajZdarzenia, "
                       "Wartosc, KwotaPobrana, ID_SprzedazCzesciowa, ID_Faktury, ID_Pozycji_Faktury) VALUES "
                       "(1, " +
                       std::to_string(kDzis) + ".4, " + std::to_string(kDzis) + ", " +
                       std::to_string(++kolejny) + ", 1, " + std::to_string(RodzajZdarzeniaDoBazy(rodzaj)) +
                       ", 300000000, 400000000, 1, " + std::to_string(faktura) + ", " +
                       std::to_string(pozycja) + ")");
        };
        zdarzenie(TRodzajZdarzenia::SprzedazVATMarzaCzesciowa, 0, 0);
        zdarzenie(TRodzajZdarzenia::SprzedazVATMarza, 2, 3);
        zdarzenie(TRodzajZdarzenia::Odbior, 0, 0);
        // Adds two invoices of type 1 numbered 1 and 2, with IDs 1 and 2. Invoice 2 is the one
        // event 2 points at.
        for (int numer = 1; numer <= 2; ++numer) {
            db.Wykonaj(
                "INSERT INTO Faktury (TypFaktury, DataWystawienia, Numer, NumeracjaRodzaj) VALUES (1, " +
                std::to_string(kDzis) + ", " + std::to_string(numer) + ", 2)");
        }
    }
};

// The windows the operation opened, in order, as "kind:invoice:event:line".
struct TOtwarteOkna {
    std::vector<QString> okna;
    void Dodaj(const QString& opis) { okna.push_back(opis); }
};

// Closes the invoice window, saying whether it saved, after noting what it got.
void OczekujFaktury(TOtwarteOkna& otwarte, bool zapis) {
    // The handler keeps a reference to otwarte, so the recorder must outlive the call it serves.
    // It does, because the handlers run inside WykonajFaktureVATMarza.
    platforma::OczekujOkna([&otwarte, zapis](QDialog* okno) {
        auto* f = qobject_cast<TFakturaVATMarzaForm*>(okno);
        QVERIFY(f != nullptr);
        otwarte.Dodaj(
            QString("faktura:%1:%2:%3").arg(f->ID_Faktury).arg(f->ID_Zdarzenia).arg(f->ID_Pozycji_Faktury));
        // Zapisano is set before reject, so the operation sees a save even though the dialog is
        // rejected.
        f->Zapisano = zapis;
        f->reject();
    });
}

// Answers the choice of a new (0) or an existing (1) invoice; -1 ESC.
void OczekujWyboru(TOtwarteOkna& otwarte, int wybor) {
    platforma::OczekujOkna([&otwarte, wybor](QDialog* okno) {
        auto* w = qobject_cast<TFakturaWyborForm*>(okno);
        QVERIFY(w != nullptr);
        otwarte.Dodaj("wybor");
        // ESC is sent as a real key so the dialog's own key handling runs. The other answers set
        // the result fields directly and then accept.
        if (wybor < 0) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTest::keyClick(w, Qt::Key_Escape);
            return;
        }
        w->Wybrano = true;
        w->WyborFaktury = static_cast<std::uint8_t>(wybor);
        w->accept();
    });
}

// The list: notes the invoice it opens on, then chooses ID_Faktury by keys
// (0: leaves it with ESC).
void OczekujListy(TOtwarteOkna& otwarte, std::int32_t ID_Faktury) {
    platforma::OczekujOkna([&otwarte, ID_Faktury](QDialog* okno) {
        auto* l = qobject_cast<TListaFakturForm*>(okno);
        QVERIFY(l != nullptr);
        l->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(l));
        // The list must finish loading before the starting row is read. The row selected at that
        // point shows which invoice the list opened on.
        QTRY_VERIFY(l->CzyWczytano());
        const auto& lista = l->Lista();
        const int wiersz = l->DrawGridFaktury->WybranyWiersz();
        QVERIFY(wiersz >= 0 && wiersz < static_cast<int>(lista.size()));
        otwarte.Dodaj(QString("lista:%1").arg(lista[static_cast<std::size_t>(wiersz)].ID_Faktury));
        if (ID_Faktury <= 0) {
            QTest::keyClick(l->DrawGridFaktury, Qt::Key_Escape);
            return;
        }
        // A matching row is selected and chosen with Return. If no row matches, Return chooses the
        // row the list opened on.
        for (std::size_t i = 0; i < lista.size(); ++i) {
            if (lista[i].ID_Faktury == ID_Faktury) {
                l->DrawGridFaktury->WybierzWiersz(static_cast<int>(i));
            }
        }
        QTest::keyClick(l->DrawGridFaktury, Qt::Key_Return);
    });
}

} // namespace

// The invoice operation: its right, the event it starts from, the choice and
// the list loop, and the partial-sale register's key.
class TestWykonajFakture : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;

private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
    }

    void odmowaBezPrawa_data() {
        // Cashier 3 is logged in but lacks the right, while 0 means nobody is logged in. Each case
        // has its own reason line in the message.
        QTest::addColumn<int>("kasjer");
        QTest::addColumn<QString>("powod");
        QTest::newRow("a cashier without the right")
            << 3 << "Powód: Zalogowany kasjer nie posiada uprawnień.";
        QTest::newRow("nobody logged in") << 0 << "Powód: Brak zalogowanego kasjera.";
    }
    void odmowaBezPrawa() {
        QFETCH(int, kasjer);
        QFETCH(QString, powod);
        TBazaSprzedazy t;
        TKontekstProgramu kontekst(t.baza);
        kontekst.UstawieniaLokalne.ZalogowanyKasjer = kasjer;
        // Every right except invoicing, to show that no other right opens the operation.
        kontekst.Uprawnienia.PrawaKasjera = WszystkiePrawa() & ~BitPrawa(TPrawoKasjera::WystawianieFaktur);
        skrypt::DodajOdpowiedz("Nie można wykonać operacji związanej z fakturami.\r\n" + powod);
        // A refusal shows its message and returns 0 without opening any dialog, so no handler is
        // registered and none is left over.
        QCOMPARE(WykonajFaktureVATMarza(kontekst, nullptr, 1, 0), 0);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);

        // The right alone lets the cashier through to the choice.
        kontekst.Uprawnienia.PrawaKasjera = BitPrawa(TPrawoKasjera::WystawianieFaktur);
        TOtwarteOkna otwarte;
        // ESC in the choice makes the operation return 0. Recording "wybor" proves the call got
        // past the right check.
        OczekujWyboru(otwarte, -1);
        QCOMPARE(WykonajFaktureVATMarza(kontekst, nullptr, 1, 0), 0);
        QCOMPARE(otwarte.okna, std::vector<QString>{"wybor"});
    }

    // An event that is not a VAT-margin sale is refused; a missing one is a
    // read failure for the caller to end the program.
    void zdarzenieNieDoFaktury() {
        TBazaSprzedazy t;
        TKontekstProgramu kontekst(t.baza);
        kontekst.TrybAdministratora = true;
        skrypt::DodajOdpowiedz("Aby wystawić fakturę wskaż zdarzenie\r\nSprzedaż VAT-Marża lub Częściowa "
                               "sprzedaż VAT-Marża.");
        // Event 3 is a redemption, so the operation refuses it with a message and returns 0.
        QCOMPARE(WykonajFaktureVATMarza(kontekst, nullptr, 3, 0), 0);
        skrypt::DodajOdpowiedz("Nie można pobrać danych z bazy.\r\nProgram zostanie wyłączony.");
        // No event has ID 99. The failed read is reported and -1 is returned for the caller to act
        // on.
        QCOMPARE(WykonajFaktureVATMarza(kontekst, nullptr, 99, 0), -1);
        // Neither an event nor an invoice: nothing.
        QCOMPARE(WykonajFaktureVATMarza(kontekst, nullptr, 0, 0), 0);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        // Only event 2 carries an invoice. None of these calls attached one to any other event.
        QCOMPARE(testy::Liczba(t.baza.Polaczenie, "SELECT COUNT(*) FROM Zdarzenia WHERE ID_Faktury<>0"), 1);
    }

    // Which window opens with what, and the result it leads to.
    void okna_data() {
        QTest::addColumn<int>("zdarzenie");
        QTest::addColumn<int>("faktura");
        QTest::addColumn<int>("wynik");
        QTest::addColumn<QStringList>("oczekiwane");
        QTest::newRow("an invoiced sale: its invoice on its line, saved")
            << 2 << 0 << 1 << QStringList{"faktura:2:0:3"};
        QTest::newRow("no event: the invoice given") << 0 << 1 << 1 << QStringList{"faktura:1:0:-1"};
        QTest::newRow("ESC in the choice") << 1 << 0 << 0 << QStringList{"wybor"};
        // Choosing a new invoice opens the invoice window with ID 0 and the event's ID.
        QTest::newRow("a new invoice from the sale") << 1 << 0 << 1 << QStringList{"wybor", "faktura:0:1:-1"};
        // The list opens on the newest invoice, then on the one chosen before.
        QTest::newRow("the list and the invoice alternate until a save")
            << 1 << 0 << 1 << QStringList{"wybor", "lista:2", "faktura:1:1:-1", "lista:1", "faktura:2:1:-1"};
        QTest::newRow("the list left without a choice")
            << 1 << 0 << 0 << QStringList{"wybor", "lista:2", "faktura:1:1:-1", "lista:1"};
    }
    void okna() {
        QFETCH(int, zdarzenie);
        QFETCH(int, faktura);
        QFETCH(int, wynik);
        QFETCH(QStringList, oczekiwane);
        TBazaSprzedazy t;
        TKontekstProgramu kontekst(t.baza);
        kontekst.Uprawnienia.LogowanieWlaczone = false;
        TOtwarteOkna otwarte;
        // Each expected window is answered in turn: the last invoice window
        // saves when the result is 1; a list after an unsaved invoice leaves.
        for (int i = 0; i < oczekiwane.size(); ++i) {
            const QString& o = oczekiwane[i];
            const bool ostatnie = i + 1 == oczekiwane.size();
            if (o == "wybor") {
                // The choice escapes only when it is the last expected window. Otherwise it picks
                // an existing invoice (1) when a list follows, and a new one (0) when it does not.
                const bool esc = ostatnie;
                OczekujWyboru(otwarte, esc ? -1 : (oczekiwane[i + 1].startsWith("lista") ? 1 : 0));
            } else if (o.startsWith("lista")) {
                // A list that is the last window leaves with ESC. One that opened on invoice 2
                // picks invoice 1, and any other picks 2. For the alternating row this gives
                // lista:2 then invoice 1, and lista:1 then invoice 2.
                OczekujListy(otwarte, ostatnie ? 0 : (o == "lista:2" ? 1 : 2));
            } else {
                // Only the final invoice window of a row whose result is 1 reports a save, so the
                // list loop keeps going until then.
                OczekujFaktury(otwarte, ostatnie && wynik == 1);
            }
        }
        // The registered handlers are used in the order they were added, which is why the loop
        // above registers them in the expected order.
        QCOMPARE(WykonajFaktureVATMarza(kontekst, nullptr, zdarzenie, faktura), wynik);
        QCOMPARE(QStringList(otwarte.okna.begin(), otwarte.okna.end()), oczekiwane);
        // Every registered handler must have been used. A window that never opened would leave one
        // behind.
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
    }

    // The register's CTRL+F: enabled on a sold item with its sale event, it
    // hands that event to the invoice operation; a save reloads the register.
    void rejestrSprzedazyCzesciowej() {
        TBazaSprzedazy t;
        auto& db = t.baza.Polaczenie;
        // The first item is bound to sale event 1 and the second to no event. Only the first
        // should enable the invoice button.
        db.Wykonaj(
            "INSERT INTO SprzedazCzesciowa (ID_Umowy, ID_Zdarzenia, Przedmiot, PrzedmiotParagonFiskalny, "
            "KwotaNabycia, KwotaSprzedazy, Status, DataSprzedazy, DataCzasSprzedazy) VALUES (1, 1, "
            "'Zegarek', 'Zegarek', 300000000, 400000000, 8, " +
            std::to_string(kDzis) + ", " + std::to_string(kDzis) + ".4)");
        db.Wykonaj(
            "INSERT INTO SprzedazCzesciowa (ID_Umowy, ID_Zdarzenia, Przedmiot, PrzedmiotParagonFiskalny, "
            "KwotaNabycia, Status) VALUES (1, 0, 'Pierścionek', 'Pierścionek', 100000000, 1)");
        TKontekstProgramu kontekst(t.baza);
        // A fixed clock in the middle of kDzis.
        kontekst.Zegar = ZegarStaly(kDzis + 0.5);
        kontekst.Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "00-001 Warszawa", "", ""};

        testy::TNawigacjaTestowa nawigacja;
        // Held in a named variable so that whatever Zastap returns lasts until the end of the
        // test.
        const auto zastepstwo = nawigacja.Zastap(kontekst);
        std::vector<std::int32_t> zdarzenia;
        nawigacja.Dzialanie.OtworzFakture = [&](QWidget*, TKontekstProgramu&, std::int32_t ID_Zdarzenia,
                                                std::int32_t ID_Faktury) {
            zdarzenia.push_back(ID_Zdarzenia);
            // Returning 1 for a new invoice (ID_Faktury 0) reports a save, which makes the
            // register reload.
            return ID_Faktury == 0 ? 1 : 0;
        };

        TSprzedazCzesciowaForm f(kontekst);
        f.ID_Umowy = 1;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.Rejestr().Przedmioty.size(), std::size_t{2});
        auto* przycisk = f.findChild<QPushButton*>("SpeedButtonFaktura");
        QVERIFY(przycisk != nullptr);
        // CTRL+F is pressed on both rows. Only the sold item's press reaches the operation, so
        // exactly event 1 is recorded.
        for (int wiersz = 0; wiersz < 2; ++wiersz) {
            f.DrawGridPrzedmioty->WybierzWiersz(wiersz);
            const bool sprzedany = f.Rejestr().Przedmioty[static_cast<std::size_t>(wiersz)].ID_Zdarzenia == 1;
            QCOMPARE(przycisk->isEnabled(), sprzedany);
            QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_F, Qt::ControlModifier);
            if (sprzedany) {
                testy::ZapiszZrzut(&f, "rejestr-faktura");
            }
        }
        QCOMPARE(zdarzenia, std::vector<std::int32_t>{1});
        // The fake never returns -1, so the register must not have asked the program to end.
        QVERIFY(!platforma::CzyProgramKonczy());
        f.reject();
    }
};

KREDANA_TEST_QT(TestWykonajFakture);
#include "TestWykonajFakture.moc"
