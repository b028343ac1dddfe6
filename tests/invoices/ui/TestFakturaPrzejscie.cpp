/*
 * Drives the whole invoicing path from the main window in one test, on a workstation prepared once
 * for the class and a main window opened fresh for each test. Sprzedaze lists the VAT-margin sales
 * not yet on an invoice, and Wybierz brings one of them up in the main window so Ctrl+F can start
 * invoicing it. Every dialog the flow opens is answered by a handler queued beforehand with
 * OczekujOkna, in the order the dialogs appear, including those opened from inside another dialog,
 * such as the firm register and firm editor. The first pass creates an invoice with a newly added
 * buyer and prints it; the second joins another sale to that invoice through the invoice list, and
 * the base is queried after each pass.
 */
#include "contracts/ui/SiatkaZdarzen.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/ui/MyIntEdit.h"
#include "invoices/ui/uFakturaVATMarza.h"
#include "invoices/ui/uFakturaWybor.h"
#include "invoices/ui/uFirma.h"
#include "invoices/ui/uFirmy.h"
#include "invoices/ui/uListaFaktur.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/Pisanie.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// Waits until the test library reports the window active and QApplication agrees, so the next key
// goes to this window and not to the one that held focus before.
void Aktywuj(QWidget* okno) {
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno));
    QTRY_COMPARE(QApplication::activeWindow(), okno);
}

// A key as the cashier presses it, to whatever has the focus.
void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    // Falls back to the active window when no widget has focus, so a key sent just after a dialog
    // opens still reaches it; a null target fails the running test instead of crashing.
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(cel != nullptr);
    QTest::keyClick(cel, klawisz, mod);
}

} // namespace

// A cashier invoices a sale from the main window: a new invoice with a buyer
// added on the way, saved and printed; then a second sale joins it through
// the invoice list.
class TestFakturaPrzejscie : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    // Opened and closed by stanowisko around each test; the main window works on it and the SQL
    // checks read through it.
    TBaza baza;
    // Set in init and cleared in cleanup; the workstation closes the window in Zamknij.
    TKredanaMainForm* okno = nullptr;

    // Enough to find one sale by keys: its event id, plus the number and year of the contract it
    // belongs to.
    struct TSprzedaz {
        std::int32_t ID_Zdarzenia = 0;
        int Numer = 0;
        int Rok = 0;
    };
    // The VAT-margin sales on no invoice, newest first.
    std::vector<TSprzedaz> Sprzedaze() {
        // The base's shared query object is cleared before and after use, so no earlier SQL or
        // open result mixes with this one or with later users of the same object.
        auto& q = baza.Zapytanie;
        q.Wyczysc();
        q.Dodaj(
             "SELECT z.ID_Zdarzenia, u.Numer, u.Rok FROM Zdarzenia z JOIN Umowy u ON u.ID_Umowy=z.ID_Umowy")
            .Dodaj("WHERE z.RodzajZdarzenia=:par_RodzajZdarzenia AND z.ID_Faktury=0")
            .Dodaj("ORDER BY z.ID_Zdarzenia DESC");
        q.Ustaw(":par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::SprzedazVATMarza));
        q.Otworz();
        std::vector<TSprzedaz> lista;
        // One entry per row in query order, highest event id first; no rows gives an empty list,
        // which the test then rejects.
        for (; !q.Eof(); q.Nastepny()) {
            lista.push_back({static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt()),
                             static_cast<int>(q.Pole("Numer").JakoInt()),
                             static_cast<int>(q.Pole("Rok").JakoInt())});
        }
        q.Wyczysc();
        return lista;
    }
    // F1 starts the contract search; the year is set directly and the number typed key by key, and
    // the loaded contract's number proves the right contract came up.
    void Wybierz(const TSprzedaz& s) {
        Aktywuj(okno);
        QTest::keyClick(okno, Qt::Key_F1);
        okno->EditRok()->setText(QString::number(s.Rok));
        QTest::keyClicks(okno->EditNumer(), QString::number(s.Numer));
        QCOMPARE(okno->BiezacaUmowa.Numer, s.Numer);
        // A contract may hold several events; only the row whose event id matches is selected, and
        // the invoice button must then be enabled or Ctrl+F would open nothing.
        for (std::size_t i = 0; i < okno->ListaZdarzen.size(); ++i) {
            if (okno->ListaZdarzen[i].ID_Zdarzenia == s.ID_Zdarzenia) {
                okno->Panel()->SiatkaZdarzen()->WybierzWiersz(static_cast<int>(i));
            }
        }
        QCOMPARE(okno->Panel()->WybraneZdarzenie(), s.ID_Zdarzenia);
        QVERIFY(okno->Panel()->PrzyciskFaktura()->isEnabled());
    }
    std::int64_t Liczba(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }

private slots:
    void initTestCase() {
        // Runs once for the class; on failure Blad supplies the message shown with the failed
        // check.
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{20, 120, 2, 2}, 7), stanowisko.Blad());
    }
    void init() {
        // Every test starts from a newly opened main window on the prepared workstation.
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        okno = nullptr;
        // Closing must succeed so the next test can open the workstation again.
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    void nowaFakturaIDolaczenie() {
        // Collects the prints made during the test in Wydruki, checked and saved as pages after
        // the first pass.
        testy::TSinkTestowy sink;
        TKontekstProgramu& k = okno->Kontekst();
        // These settings are changed on the live context before any dialog opens; the seller's
        // firm data are filled only when the configuration has none, so the invoice always has a
        // seller block.
        k.Uprawnienia.LogowanieWlaczone = false;
        k.UstawieniaLokalne.RodzajDrukarki = 0;
        k.UstawieniaLokalne.Papier = 0;
        if (k.Konfiguracja.FirmaNazwa.empty()) {
            k.Konfiguracja.FirmaNazwa = "Lombard Pod Zegarem";
            k.Konfiguracja.FirmaUlica = "ul. Długa 1";
            k.Konfiguracja.FirmaMiasto = "00-001 Warszawa";
            k.Konfiguracja.FirmaNIP = "526-104-08-28";
        }
        // The two sales with the highest ids: the first gets a new invoice and the second is
        // joined to it.
        const std::vector<TSprzedaz> sprzedaze = Sprzedaze();
        QVERIFY(sprzedaze.size() >= 2);
        const TSprzedaz pierwsza = sprzedaze[0];
        const TSprzedaz druga = sprzedaze[1];

        // CTRL+F on the sale: the choice, Enter for a new invoice.
        platforma::OczekujOkna([&](QDialog* d) {
            auto* w = qobject_cast<TFakturaWyborForm*>(d);
            QVERIFY(w != nullptr);
            Aktywuj(w);
            testy::ZapiszZrzut(w, "przejscie-1-wybor");
            Klawisz(Qt::Key_Return);
        });
        // The new invoice: INSERT for the buyer, then F3 saves and prints.
        std::int32_t ID_Faktury = 0;
        // Insert here opens the register and F7 there opens the firm editor, so the next two
        // handlers run nested inside this one; Aktywuj after each nested step brings focus back to
        // the invoice before the next key.
        platforma::OczekujOkna([&](QDialog* d) {
            auto* f = qobject_cast<TFakturaVATMarzaForm*>(d);
            QVERIFY(f != nullptr);
            Aktywuj(f);
            QTRY_VERIFY(f->CzyWczytano());
            testy::ZapiszZrzut(f, "przejscie-2-nowa-faktura");
            Klawisz(Qt::Key_Insert);
            Aktywuj(f);
            testy::ZapiszZrzut(f, "przejscie-5-nabywca");
            Klawisz(Qt::Key_F5);
            Klawisz(Qt::Key_F3);
            Aktywuj(f);
            testy::ZapiszZrzut(f, "przejscie-7-zapisana");
            QVERIFY(f->Zapisano);
            // Kept for the checks below and for the second pass, which must open this same
            // invoice.
            ID_Faktury = f->ID_Faktury;
            Klawisz(Qt::Key_Escape);
        });
        // The register: F7 adds a firm, Enter chooses it.
        platforma::OczekujOkna([&](QDialog* d) {
            auto* r = qobject_cast<TFirmyForm*>(d);
            QVERIFY(r != nullptr);
            Aktywuj(r);
            QTRY_VERIFY(r->CzyWczytano());
            Klawisz(Qt::Key_F7);
            Aktywuj(r);
            testy::ZapiszZrzut(r, "przejscie-4-firmy");
            Klawisz(Qt::Key_Return);
        });
        platforma::OczekujOkna([&](QDialog* d) {
            auto* e = qobject_cast<TFirmaForm*>(d);
            QVERIFY(e != nullptr);
            Aktywuj(e);
            // The editor is ready once its first name field has focus; the Enter and Down keys
            // that follow move between fields, so each typed value depends on the field order.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(e->EditNazwaFirmy1));
            testy::Wpisz("Jubiler Nowak");
            Klawisz(Qt::Key_Return);
            Klawisz(Qt::Key_Return);
            testy::Wpisz("Kwiatowa 7");
            Klawisz(Qt::Key_Down);
            testy::Wpisz("Radom");
            Klawisz(Qt::Key_Return);
            testy::Wpisz("526-104-08-28");
            testy::ZapiszZrzut(e, "przejscie-3-firma");
            Klawisz(Qt::Key_F2);
            QVERIFY(e->Zapisano);
        });
        // The copies: Enter, the original and the copy.
        platforma::OczekujOkna([&](QDialog* d) {
            auto* w = qobject_cast<TFakturaWyborWydrukuForm*>(d);
            QVERIFY(w != nullptr);
            Aktywuj(w);
            testy::ZapiszZrzut(w, "przejscie-6-kopie");
            Klawisz(Qt::Key_Return);
        });
        // The queued flow starts here: Ctrl+F on the chosen sale opens the choice dialog, and
        // every handler above runs before keyClick returns.
        Wybierz(pierwsza);
        QTest::keyClick(okno, Qt::Key_F, Qt::ControlModifier);
        // No handler left means every expected dialog appeared; the program must not have been
        // asked to end.
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QVERIFY(!platforma::CzyProgramKonczy());
        QVERIFY(ID_Faktury > 0);
        QCOMPARE(sink->Wydruki.size(), std::size_t(1));
        testy::ZapiszStronyWydruku(*sink, "przejscie-wydruk");
        const std::string faktura = std::to_string(ID_Faktury);
        // The sale now points at the new invoice, the invoice holds one line, and the buyer name
        // typed in the editor was stored with it.
        QCOMPARE(Liczba("SELECT ID_Faktury FROM Zdarzenia WHERE ID_Zdarzenia=" +
                        std::to_string(pierwsza.ID_Zdarzenia)),
                 ID_Faktury);
        QCOMPARE(Liczba("SELECT COUNT(*) FROM PozycjeFaktury WHERE ID_Faktury=" + faktura), 1);
        QCOMPARE(
            testy::Tekst(baza.Polaczenie, "SELECT Nabywca_Nazwa1 FROM Faktury WHERE ID_Faktury=" + faktura),
            std::string("Jubiler Nowak"));

        // The second sale joins it: F1 in the choice, Enter in the list, F2.
        platforma::OczekujOkna([&](QDialog* d) {
            auto* w = qobject_cast<TFakturaWyborForm*>(d);
            QVERIFY(w != nullptr);
            Aktywuj(w);
            Klawisz(Qt::Key_F1);
        });
        // Enter picks the highlighted invoice in the list; the next handler checks it is the one
        // made in the first pass.
        platforma::OczekujOkna([&](QDialog* d) {
            auto* l = qobject_cast<TListaFakturForm*>(d);
            QVERIFY(l != nullptr);
            Aktywuj(l);
            QTRY_VERIFY(l->CzyWczytano());
            testy::ZapiszZrzut(l, "przejscie-8-lista");
            Klawisz(Qt::Key_Return);
        });
        // The invoice opens on the first pass's id with the second sale as the line being added.
        platforma::OczekujOkna([&](QDialog* d) {
            auto* f = qobject_cast<TFakturaVATMarzaForm*>(d);
            QVERIFY(f != nullptr);
            QCOMPARE(f->ID_Faktury, ID_Faktury);
            QCOMPARE(f->ID_Zdarzenia, druga.ID_Zdarzenia);
            Aktywuj(f);
            QTRY_VERIFY(f->CzyWczytano());
            testy::ZapiszZrzut(f, "przejscie-9-dolaczenie");
            // F2 asks the usual confirmation, then tells of the save.
            platforma::OczekujOkna([&](QDialog* z) {
                Aktywuj(z);
                Klawisz(Qt::Key_Return);
            });
            // The scripted answer covers the message shown after the save.
            skrypt::DodajOdpowiedz("Zmiany zostały zapisane pomyślnie.");
            Klawisz(Qt::Key_F2);
            Aktywuj(f);
            testy::ZapiszZrzut(f, "przejscie-10-dwie-pozycje");
            QVERIFY(f->Zapisano);
            Klawisz(Qt::Key_Escape);
        });
        // The second pass starts the same way as the first, now on the second sale.
        Wybierz(druga);
        QTest::keyClick(okno, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(Liczba("SELECT ID_Faktury FROM Zdarzenia WHERE ID_Zdarzenia=" +
                        std::to_string(druga.ID_Zdarzenia)),
                 ID_Faktury);
        QCOMPARE(Liczba("SELECT COUNT(*) FROM PozycjeFaktury WHERE ID_Faktury=" + faktura), 2);
        // Still one invoice in the base: the second sale was joined to it, not billed on its own.
        QCOMPARE(Liczba("SELECT COUNT(*) FROM Faktury"), 1);
        // The main window reloaded on the sale it invoiced.
        QCOMPARE(okno->Panel()->WybraneZdarzenie(), druga.ID_Zdarzenia);
        testy::ZapiszZrzut(okno, "przejscie-11-okno-glowne");
    }
};

KREDANA_TEST_QT(TestFakturaPrzejscie);
#include "TestFakturaPrzejscie.moc"
