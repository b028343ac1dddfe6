/*
 * Tests the firm register, its firm editor and its search dialog by driving them with key presses
 * over a fresh database. Each test first queues the expected message boxes and their answers. It
 * then queues one callback per modal window, in the order the windows will open, and shows the
 * register modally. The callbacks run as their windows appear, and nested dialogs open from inside
 * the register's callback. After the register closes, the test checks its result and the stored
 * rows. init starts the answer script for each test, and cleanup discards any callbacks left
 * waiting before ending the script.
 */
#include "core/Baza.h"
#include "core/Teksty.h"
#include "invoices/Firmy.h"
#include "invoices/FirmyReguly.h"
#include "invoices/ui/uFirma.h"
#include "invoices/ui/uFirmy.h"
#include "invoices/ui/uZnajdzFirme.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kredana;
using platforma::Odpowiedz;
namespace skrypt = platforma::skrypt;

namespace {

// Key clicks go to the focused widget of the active window, so each callback first waits until its
// own dialog is truly active; QTRY_COMPARE retries until the window manager reports it.
void Aktywuj(QWidget* okno) {
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno));
    QTRY_COMPARE(QApplication::activeWindow(), okno);
}

// A key as the cashier presses it, to whatever has the focus.
void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    // A dialog with nothing focused still receives the key through its window.
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(cel != nullptr);
    QTest::keyClick(cel, klawisz, mod);
}

// A fresh database made on construction. Dodaj runs the data through SprawdzFirme into a save
// record, then writes it with ZapiszFirme, and returns the id that ZapiszFirme sets in place of
// the initial 0.
struct TBazaFirm : testy::TNowaBaza {
    TBazaFirm() { Utworz(); }
    std::int32_t Dodaj(const TDaneFirmy& dane) {
        TZapisFirmy z;
        SprawdzFirme(dane, z);
        std::int32_t id = 0;
        ZapiszFirme(baza, id, z, komunikat);
        return id;
    }
    // The row count shows deletions, and shows that a second save of the same firm adds no row.
    std::int64_t Ile() { return testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Firmy"); }
};

QWidget* Fokus() {
    return QApplication::focusWidget();
}

} // namespace

// The buyer register and its editor and search, driven by keys.
class TestFirmyOkna : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
    }

    // Opened on the invoice's buyer; a firm added, found, the buyer deleted:
    // leaving the register by ESC then chooses nothing.
    void rejestrKlawiszami() {
        TBazaFirm t;
        t.Dodaj({"Alfa", "", "ul. Polna 1", "Radom", "", "", "80010112345"});
        const std::int32_t beta = t.Dodaj({"Beta", "", "ul. Kowalska 2", "Kielce", "", "", ""});
        // Sorted by name, the list shows Alfa, Beta and Gamma as rows 0, 1 and 2.
        const std::int32_t gamma = t.Dodaj({"Gamma", "sp. z o.o.", "", "Radom", "526-012-34-56", "", ""});
        TFirmyForm rejestr(t.baza);
        QCOMPARE(rejestr.windowTitle(), QString("Kredana - Firmy v2.08"));
        // The register opens with this firm selected, so row 2 is checked; once loaded, ID_Firmy
        // is back to 0 until a firm is chosen.
        rejestr.ID_Firmy = gamma;

        // The NIP refusal comes from the editor, the not-found message from the last Ctrl+F3
        // search, and the delete question is confirmed with Enter.
        skrypt::DodajOdpowiedz("NIP jest nieprawidłowy.");
        skrypt::DodajOdpowiedz(kKomunikatNieZnalezionoFirmy);
        skrypt::DodajEnter("Czy usunąć firmę: Gamma sp. z o.o. ?");

        platforma::OczekujOkna([&](QDialog* okno) {
            auto* r = qobject_cast<TFirmyForm*>(okno);
            Aktywuj(r);
            QTRY_VERIFY(r->CzyWczytano());
            QCOMPARE(r->DrawGridFirmy->WybranyWiersz(), 2);
            QCOMPARE(r->ID_Firmy, 0);
            Klawisz(Qt::Key_F3); // no search yet: the dialog opens (cancelled)
            Klawisz(Qt::Key_F7);
            // F7 saved the firm typed in the editor callback; Omega sorts after Gamma into index 3
            // and is selected.
            QCOMPARE(r->ListaFirm.size(), std::size_t(4));
            QCOMPARE(r->ListaFirm[3].NazwaSiatka, std::string("Omega"));
            QCOMPARE(r->DrawGridFirmy->WybranyWiersz(), 3);
            // Ctrl+F3 always opens the search dialog, while plain F3 after a search repeats it
            // without a dialog.
            Klawisz(Qt::Key_F3, Qt::ControlModifier); // "kow": the street of Beta
            QCOMPARE(r->ListaFirm[static_cast<std::size_t>(r->DrawGridFirmy->WybranyWiersz())].ID_Firmy,
                     beta);
            Klawisz(Qt::Key_F3); // the only match stays selected
            QCOMPARE(r->DrawGridFirmy->WybranyWiersz(), 1);
            Klawisz(Qt::Key_F3, Qt::ControlModifier); // "5260": the NIP of Gamma begins so
            QCOMPARE(r->DrawGridFirmy->WybranyWiersz(), 2);
            Klawisz(Qt::Key_F3, Qt::ControlModifier); // nothing found: the row stays
            QCOMPARE(r->DrawGridFirmy->WybranyWiersz(), 2);
            testy::ZapiszZrzut(r, "firmy");
            // After the confirmation Gamma is removed, Omega moves up to index 2 and the selection
            // stays on row 2.
            Klawisz(Qt::Key_Delete);
            QCOMPARE(r->ListaFirm.size(), std::size_t(3));
            QCOMPARE(r->ListaFirm[2].NazwaSiatka, std::string("Omega")); // the next one
            QCOMPARE(r->DrawGridFirmy->WybranyWiersz(), 2);
            Klawisz(Qt::Key_Escape);
        });
        // Handles the dialog opened by the first F3, which has no earlier search to repeat.
        platforma::OczekujOkna([&](QDialog* okno) {
            auto* s = qobject_cast<TZnajdzFirmeForm*>(okno);
            QVERIFY(s != nullptr);
            Aktywuj(s);
            Klawisz(Qt::Key_Escape);
        });
        platforma::OczekujOkna([&](QDialog* okno) {
            auto* e = qobject_cast<TFirmaForm*>(okno);
            QCOMPARE(e->windowTitle(), QString("Kredana - Firma v2.08"));
            Aktywuj(e);
            QTRY_COMPARE(Fokus(), static_cast<QWidget*>(e->EditNazwaFirmy1));
            testy::Wpisz("Omega");
            // The first Return moves to the second name line and the second to the street, which
            // starts out holding "ul. ".
            Klawisz(Qt::Key_Return);
            Klawisz(Qt::Key_Return);
            QCOMPARE(Fokus(), static_cast<QWidget*>(e->EditUlica));
            QCOMPARE(e->EditUlica->text(), QString("ul. "));
            testy::Wpisz("Leśna 4");
            Klawisz(Qt::Key_Down);
            testy::Wpisz("Radom");
            Klawisz(Qt::Key_Return);
            // Nine NIP digits are refused on F2. The appended "0" completes "123-456-78-90", which
            // is stored as typed, with the digits alone in NIP2.
            testy::Wpisz("123-456-78-9");
            Klawisz(Qt::Key_F2); // refused, the NIP edit focused
            QCOMPARE(Fokus(), static_cast<QWidget*>(e->EditNIP));
            testy::Wpisz("0");
            testy::ZapiszZrzut(e, "firma");
            Klawisz(Qt::Key_F2);
            QVERIFY(e->Zapisano);
        });
        platforma::OczekujOkna([&](QDialog* okno) {
            Aktywuj(okno);
            // The spaces around " kow " are dropped, as the next Ctrl+F3 shows the dialog holding
            // "kow".
            testy::Wpisz(" kow ");
            testy::ZapiszZrzut(okno, "znajdz-firme");
            Klawisz(Qt::Key_Return);
        });
        platforma::OczekujOkna([&](QDialog* okno) {
            auto* s = qobject_cast<TZnajdzFirmeForm*>(okno);
            Aktywuj(s);
            QCOMPARE(s->EditZnajdz->text(), QString("kow"));
            s->EditZnajdz->clear();
            testy::Wpisz("5260");
            Klawisz(Qt::Key_Return);
        });
        platforma::OczekujOkna([&](QDialog* okno) {
            Aktywuj(okno);
            qobject_cast<TZnajdzFirmeForm*>(okno)->EditZnajdz->clear();
            testy::Wpisz("- - -");
            Klawisz(Qt::Key_Return);
        });

        platforma::PokazModalnie(&rejestr);
        QVERIFY(!rejestr.Wybrano);
        QCOMPARE(rejestr.ID_Firmy, 0);
        // Alfa, Beta and Omega remain after Gamma's deletion.
        QCOMPARE(t.Ile(), 3);
        QCOMPARE(testy::Tekst(t.baza.Polaczenie, "SELECT Ulica || '|' || NIP || '|' || NIP2 FROM Firmy "
                                                 "WHERE Nazwa1='Omega'"),
                 std::string("ul. Leśna 4|123-456-78-90|1234567890"));
    }

    // The editor's question defaults to No, a duplicate document is refused,
    // a firm keeps its own NIP; an empty register chooses nothing until a
    // firm is added, then Enter chooses it.
    void edytorIWybor() {
        TBazaFirm t;
        TFirmyForm rejestr(t.baza);
        // Queued messages: the empty name, the missing list answered with Enter, the shorter
        // missing list and the confirmation answered Yes, and the duplicate refusal.
        skrypt::DodajOdpowiedz("Nazwa firmy nie może być pusta.");
        skrypt::DodajEnter("Nie podano:\r\nNazwy ulicy,\r\nNazwy miasta,\r\nNIP lub Nr dowodu lub PESEL");
        skrypt::DodajOdpowiedz("Nie podano:\r\nNazwy ulicy,\r\nNazwy miasta\r\n", Odpowiedz::Tak);
        skrypt::DodajOdpowiedz("Czy mimo to zapisać dane firmy ?", Odpowiedz::Tak);
        skrypt::DodajOdpowiedz(kKomunikatDuplikatFirmy);
        skrypt::DodajOdpowiedz("Czy mimo to zapisać dane firmy ?", Odpowiedz::Tak);

        platforma::OczekujOkna([&](QDialog* okno) {
            auto* r = qobject_cast<TFirmyForm*>(okno);
            Aktywuj(r);
            QTRY_VERIFY(r->CzyWczytano());
            // With no firms, choosing and searching are disabled, so Return and Ctrl+F3 leave the
            // register open with no dialog.
            QVERIFY(!r->SpeedButtonWybierz->isEnabled() && !r->SpeedButtonZnajdz->isEnabled());
            QVERIFY(!r->PanelFirmy->isEnabled());
            Klawisz(Qt::Key_Return);
            Klawisz(Qt::Key_F3, Qt::ControlModifier);
            QVERIFY(r->isVisible());
            // Each F7 opens an editor, handled by the next two callbacks; only the first saves, so
            // the list holds one firm.
            Klawisz(Qt::Key_F7); // saved with a second NIP-less try
            Klawisz(Qt::Key_F7); // the duplicate NIP, then ESC
            QCOMPARE(r->ListaFirm.size(), std::size_t(1));
            Klawisz(Qt::Key_Return);
        });
        platforma::OczekujOkna([&](QDialog* okno) {
            auto* e = qobject_cast<TFirmaForm*>(okno);
            Aktywuj(e);
            QTRY_COMPARE(Fokus(), static_cast<QWidget*>(e->EditNazwaFirmy1));
            Klawisz(Qt::Key_F2); // empty name
            Klawisz(Qt::Key_Down);
            // Only the second name line is filled, yet the stored first name is "Nowak Jan" and
            // the second is empty.
            testy::Wpisz("Nowak Jan"); // the second line only
            Klawisz(Qt::Key_F2);       // Enter at the question: No
            QVERIFY(!e->Zapisano);
            Klawisz(Qt::Key_Up);
            // Up from the first name line wraps round to the last field, PESEL.
            Klawisz(Qt::Key_Up); // round to PESEL
            QCOMPARE(Fokus(), static_cast<QWidget*>(e->EditPESEL));
            Klawisz(Qt::Key_Up);
            testy::Wpisz("abc 123456");
            // The ID card number is upper-cased as it is typed.
            QCOMPARE(e->EditNrDowodu->text(), QString("ABC 123456"));
            Klawisz(Qt::Key_Up);
            testy::Wpisz("123-456-78-90");
            Klawisz(Qt::Key_Down);
            Klawisz(Qt::Key_Down);
            Klawisz(Qt::Key_Return); // Enter in PESEL saves
            QVERIFY(e->Zapisano);
        });
        platforma::OczekujOkna([&](QDialog* okno) {
            auto* e = qobject_cast<TFirmaForm*>(okno);
            Aktywuj(e);
            testy::Wpisz("Inna");
            e->EditNIP->setFocus();
            // The same NIP as Nowak Jan's, so the duplicate refusal keeps Zapisano false.
            testy::Wpisz("1234567890");
            Klawisz(Qt::Key_F2);
            QVERIFY(!e->Zapisano);
            Klawisz(Qt::Key_Escape);
        });
        platforma::PokazModalnie(&rejestr);
        QVERIFY(rejestr.Wybrano);
        QCOMPARE(
            testy::Tekst(t.baza.Polaczenie, "SELECT Nazwa1 || '|' || Nazwa2 || '|' || NrDowodu || '|' || "
                                            "NrDowodu2 FROM Firmy WHERE ID_Firmy=" +
                                                std::to_string(rejestr.ID_Firmy)),
            std::string("Nowak Jan||ABC 123456|656667123456"));

        // Reopened, the firm saves with its own NIP unchanged.
        TFirmaForm edytor(t.baza);
        // Reopening the saved firm loads its fields; F2 saves with no duplicate refusal, because
        // the matching NIP is its own.
        edytor.ID_Firmy = rejestr.ID_Firmy;
        platforma::OczekujOkna([&](QDialog* okno) {
            auto* e = qobject_cast<TFirmaForm*>(okno);
            Aktywuj(e);
            QTRY_COMPARE(e->EditNazwaFirmy1->text(), QString("Nowak Jan"));
            QCOMPARE(e->EditNIP->text(), QString("123-456-78-90"));
            Klawisz(Qt::Key_F2);
        });
        platforma::PokazModalnie(&edytor);
        QVERIFY(edytor.Zapisano);
        // Nazwa00 holds the sort key of the first name line, and the count stays 1, so the save
        // updated the row.
        QCOMPARE(edytor.Nazwa00, KluczSortowania("Nowak Jan"));
        QCOMPARE(t.Ile(), 1);
    }
};

KREDANA_TEST_QT(TestFirmyOkna);
#include "TestFirmyOkna.moc"
