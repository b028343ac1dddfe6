/*
 * Drives the main window's contract menu through Qt Test on a prepared workstation. Each slot gets
 * a fresh window from init. It finds a suitable contract with SQL, shows it by typing its year and
 * number, then opens the menu by the menu key or a right click and picks entries by arrow keys.
 * Dialogs an entry opens are handled by callbacks queued with platforma::OczekujOkna before the
 * key that opens them, and expected message boxes are answered by entries queued with
 * skrypt::DodajOdpowiedz. Results are checked on the window's BiezacaUmowa and in the Umowy table,
 * and slots set the rights they depend on before showing the contract.
 */
#include "contracts/ui/SiatkaZdarzen.h"
#include "contracts/ui/uData.h"
#include "contracts/ui/uEdycjaUpowaznionego.h"
#include "contracts/ui/uZmianaKwotyUmowy.h"
#include "contracts/ui/uZmianaRodzajuMasyOpisuPrzedmiotu.h"
#include "contracts/ui/uZmianaWarunkowUmowy.h"
#include "core/Baza.h"
#include "core/Hasla.h"
#include "core/Kody.h"
#include "core/ui/MyIntEdit.h"
#include "events/ui/uObslugaUmowy.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "people/ui/uHaslo.h"
#include "people/ui/uKlienci.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/StrazOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

using namespace kredana;
namespace skrypt = platforma::skrypt;

// The contract menu on "  Dane umowy  " of the main window, on a generated
// branch: where it is offered, and its entries driven by keys.
class TestMenuUmowy : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    // Filled by stanowisko.Otworz in init; its Zapytanie is reused by Znajdz and its Polaczenie by
    // the direct table checks.
    TBaza baza;
    // Valid only between init and cleanup; cleanup sets it back to null.
    TKredanaMainForm* okno = nullptr;

    // A zero ID_Umowy means no contract matched; callers check ID_Umowy > 0 or QSKIP.
    struct TZnaleziona {
        std::int32_t ID_Umowy = 0;
        int Numer = 0;
        int Rok = 0;
    };
    // An open contract with events beyond the grant, or one with none.
    TZnaleziona Znajdz(bool zeZdarzeniami) {
        // The query object is shared through baza, so it is cleared before the text is built and
        // again after the row is read.
        auto& q = baza.Zapytanie;
        q.Wyczysc();
        // Open, not partly sold and with no SprzedazCzesciowa row. With zeZdarzeniami the contract
        // needs more than one ZdarzeniaUmowy row, otherwise none at all. The lowest ID_Umowy wins,
        // so repeated runs on the same branch pick the same contract.
        q.Dodaj("SELECT u.ID_Umowy, u.Numer, u.Rok FROM Umowy u WHERE u.Status=1 AND u.SprzedazCzesciowa=0")
            .Dodaj(zeZdarzeniami
                       ? "AND (SELECT COUNT(1) FROM ZdarzeniaUmowy z WHERE z.ID_Umowy=u.ID_Umowy) > 1"
                       : "AND NOT EXISTS (SELECT 1 FROM ZdarzeniaUmowy z WHERE z.ID_Umowy=u.ID_Umowy)")
            .Dodaj("AND NOT EXISTS (SELECT 1 FROM SprzedazCzesciowa s WHERE s.ID_Umowy=u.ID_Umowy)")
            .Dodaj("ORDER BY u.ID_Umowy LIMIT 1");
        q.Otworz();
        TZnaleziona z;
        // On an empty result z keeps its zeros.
        if (!q.Eof()) {
            z.ID_Umowy = static_cast<std::int32_t>(q.Pole("ID_Umowy").JakoInt());
            z.Numer = static_cast<int>(q.Pole("Numer").JakoInt());
            z.Rok = static_cast<int>(q.Pole("Rok").JakoInt());
        }
        q.Wyczysc();
        return z;
    }
    // Shows a contract: F1 first, then the year is set without key events while the number is
    // typed key by key. The comparison proves the window loaded exactly that contract.
    void Pokaz(const TZnaleziona& z) {
        QTest::keyClick(okno, Qt::Key_F1);
        okno->EditRok()->setText(QString::number(z.Rok));
        QTest::keyClicks(okno->EditNumer(), QString::number(z.Numer));
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, z.ID_Umowy);
    }
    QMenu* Menu() { return okno->Panel()->MenuUmowy(); }
    // Picks entry i of the open menu by keys (separators are skipped).
    void WybierzPozycje(int i) {
        // Waits because the menu may appear only after the event loop has run.
        QTRY_VERIFY(Menu()->isVisible());
        for (int k = 0; k <= i; ++k) {
            QTest::keyClick(Menu(), Qt::Key_Down);
        }
        QTest::keyClick(Menu(), Qt::Key_Return);
    }
    // The pop-up is its own top-level window, so the window grab lacks it. The menu's pixmap is
    // painted into the grab at its screen position, mapped into the window. This does nothing
    // unless KREDANA_ZRZUTY names a folder.
    static void ZrzutZMenu(QWidget* w, QMenu* menu, const QString& nazwa) {
        const QString folder = qEnvironmentVariable("KREDANA_ZRZUTY");
        if (folder.isEmpty()) {
            return;
        }
        QPixmap obraz = w->grab();
        QPainter p(&obraz);
        p.drawPixmap(w->mapFromGlobal(menu->pos()), menu->grab());
        p.end();
        // Creates the folder if it does not exist yet.
        QDir().mkpath(folder);
        obraz.save(QDir(folder).filePath(nazwa + ".png"));
    }

private slots:
    void initTestCase() {
        // Prepares the workstation once for all slots; on failure Blad() supplies the message.
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{40, 300, 2, 2}, 11), stanowisko.Blad());
    }
    void init() {
        // Every slot starts on a newly opened main window bound to baza.
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        // Hides a menu left open by a failed check before the window is closed.
        if (Menu() != nullptr) {
            Menu()->hide();
        }
        const bool zamkniete = stanowisko.Zamknij(baza);
        // Cleared before the verification so that a failed close still leaves no dangling pointer.
        okno = nullptr;
        QVERIFY(zamkniete);
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // Offered only with a contract shown under the contract-editing rule;
    // four entries with separators between; the menu key and the right
    // click both open it.
    void menuWedlugPrawa() {
        // A contract with events is needed because every case shows the same one.
        const TZnaleziona z = Znajdz(true);
        QVERIFY(z.ID_Umowy > 0);
        auto& u = okno->Kontekst().Uprawnienia;
        struct Przypadek {
            const char* opis;
            bool haslo;
            std::int64_t prawa;
            bool otwiera;
        };
        // Without a main password the menu opens whatever the rights are. With one set, EdycjaUmow
        // opens it, while EdycjaUsuwanieZdarzen alone does not. The group box's enabled state
        // follows the same rule.
        const Przypadek przypadki[] = {
            {"no main password", false, 0, true},
            {"right EdycjaUmow", true, BitPrawa(TPrawoKasjera::EdycjaUmow), true},
            {"no right", true, BitPrawa(TPrawoKasjera::EdycjaUsuwanieZdarzen), false},
        };
        for (const auto& p : przypadki) {
            u.HasloGlowneUstawione = p.haslo;
            // Login is kept on in every case, so only the password flag and the rights vary.
            u.LogowanieWlaczone = true;
            u.PrawaKasjera = p.prawa;
            // The contract is shown again after the rights change so the window applies them.
            Pokaz(z);
            // Key_Menu arrives with the number field focused, as it would right after a user typed
            // the number.
            okno->EditNumer()->setFocus();
            QTest::keyClick(okno, Qt::Key_Menu);
            QVERIFY2(Menu()->isVisible() == p.otwiera, p.opis);
            QVERIFY2(okno->Panel()->GroupBoxDaneUmowy()->isEnabled() == p.otwiera, p.opis);
            if (p.otwiera) {
                ZrzutZMenu(okno, Menu(), "menu-umowy");
                Menu()->hide();
                auto* grupa = okno->Panel()->GroupBoxDaneUmowy();
                // A mouse-reason context event at (30,40) inside the group box, with the matching
                // global point, stands in for a right click because sendEvent delivers it straight
                // to the widget.
                QContextMenuEvent prawy(QContextMenuEvent::Mouse, QPoint(30, 40),
                                        grupa->mapToGlobal(QPoint(30, 40)));
                QApplication::sendEvent(grupa, &prawy);
                QVERIFY2(Menu()->isVisible(), p.opis);
                Menu()->hide();
            }
        }
        // Seven actions: four entries at the even indices, with a separator at each odd one.
        const auto akcje = Menu()->actions();
        QCOMPARE(akcje.size(), 7);
        QCOMPARE(akcje[0]->text(), QString::fromUtf8("Zmiana warunków umowy"));
        QCOMPARE(akcje[2]->text(), QString::fromUtf8("Zmiana upoważnionego"));
        QCOMPARE(akcje[4]->text(), QString::fromUtf8("Zmiana klienta"));
        QCOMPARE(akcje[6]->text(), QString::fromUtf8("Zmiana daty zwrotu"));
        QVERIFY(akcje[1]->isSeparator() && akcje[3]->isSeparator() && akcje[5]->isSeparator());
        // With no contract shown the menu does not open; an entry reached
        // anyway names the missing contract.
        u.HasloGlowneUstawione = false;
        // Escape clears the shown contract, which leaves ID_Umowy at 0.
        QTest::keyClick(okno, Qt::Key_Escape);
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, 0);
        QTest::keyClick(okno, Qt::Key_Menu);
        QVERIFY(!Menu()->isVisible());
        // Queued before the entry is triggered directly, because the closed menu cannot be used.
        skrypt::DodajOdpowiedz(QString::fromUtf8("Nie wybrano żadnej umowy."));
        akcje[6]->trigger();
    }

    // "Zmiana upoważnionego" by keys: the editor saves, the contract reloads
    // with the selected event kept.
    void zmianaUpowaznionegoKlawiszami() {
        const TZnaleziona z = Znajdz(true);
        // With no main password, the menu opens regardless of the cashier rights, as the first
        // case of menuWedlugPrawa shows.
        okno->Kontekst().Uprawnienia.HasloGlowneUstawione = false;
        Pokaz(z);
        auto* siatka = okno->Panel()->SiatkaZdarzen();
        siatka->setFocus();
        // A row is chosen and its event ID is stored, so the check after the reload can show that
        // the selection survived.
        siatka->WybierzWiersz(1);
        const std::int32_t zaznaczone = okno->Panel()->WybraneZdarzenie();
        QVERIFY(zaznaczone > 0);
        okno->EditNumer()->setFocus();
        // Runs when the editor dialog appears: it confirms the type, waits for activation and
        // focus, replaces the text and saves with F2.
        platforma::OczekujOkna([](QDialog* o) {
            auto* d = qobject_cast<TEdycjaUpowaznionyForm*>(o);
            QVERIFY(d != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(d->EditUpowazniony->hasFocus());
            d->EditUpowazniony->clear();
            QTest::keyClicks(d->EditUpowazniony, "Anna Kot");
            QTest::keyClick(d, Qt::Key_F2);
            // After F2 the dialog must already be closed.
            QVERIFY(!d->isVisible());
        });
        QTest::keyClick(okno, Qt::Key_Menu);
        WybierzPozycje(1);
        // Retried because the contract is reloaded after the dialog returns.
        QTRY_COMPARE(okno->BiezacaUmowa.Upowazniony, std::string("Anna Kot"));
        QCOMPARE(okno->Panel()->WybraneZdarzenie(), zaznaczone);
        // Reading the row confirms the name was stored, not just displayed.
        QCOMPARE(testy::Tekst(baza.Polaczenie,
                              "SELECT Upowazniony FROM Umowy WHERE ID_Umowy=" + std::to_string(z.ID_Umowy)),
                 std::string("Anna Kot"));
    }

    // "Zmiana warunków umowy" by keys: the terms window saves after its
    // question, the row holds the new terms and the selected event is kept.
    void zmianaWarunkowKlawiszami() {
        const TZnaleziona z = Znajdz(true);
        okno->Kontekst().Uprawnienia.HasloGlowneUstawione = false;
        Pokaz(z);
        auto* siatka = okno->Panel()->SiatkaZdarzen();
        siatka->setFocus();
        siatka->WybierzWiersz(1);
        const std::int32_t zaznaczone = okno->Panel()->WybraneZdarzenie();
        QVERIFY(zaznaczone > 0);
        okno->EditNumer()->setFocus();
        platforma::OczekujOkna([](QDialog* o) {
            auto* w = qobject_cast<TZmianaWarunkowUmowyForm*>(o);
            QVERIFY(w != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QLineEdit* dni = w->EditMinimalnaIloscDni;
            dni->setFocus();
            // Ctrl+A then Backspace empties the field, so "17" replaces the old value instead of
            // being appended to it.
            QTest::keyClick(dni, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(dni, Qt::Key_Backspace);
            QTest::keyClicks(dni, "17");
            // Queued inside the callback, after the edit, to answer the question that F2 raises.
            skrypt::DodajOdpowiedz(QString::fromUtf8("Czy zapisać zmiany ?"), platforma::Odpowiedz::Tak);
            QTest::keyClick(w, Qt::Key_F2);
            QTRY_VERIFY(!w->isVisible());
        });
        QTest::keyClick(okno, Qt::Key_Menu);
        // Entry 0 is "Zmiana warunków umowy".
        WybierzPozycje(0);
        QTRY_COMPARE(testy::Tekst(baza.Polaczenie, "SELECT MinimalnaIloscDni FROM Umowy WHERE ID_Umowy=" +
                                                       std::to_string(z.ID_Umowy)),
                     std::string("17"));
        QCOMPARE(okno->Panel()->WybraneZdarzenie(), zaznaczone);
    }

    // "Zmiana daty zwrotu": a contract with events is refused; one without
    // takes the day chosen in the dialog.
    void zmianaDatyZwrotuKlawiszami() {
        okno->Kontekst().Uprawnienia.HasloGlowneUstawione = false;
        // The first half uses a contract with events, where the change must be refused.
        Pokaz(Znajdz(true));
        skrypt::DodajOdpowiedz("Nie można zmienić daty zwrotu ponieważ umowa posiada zdarzenia.");
        QTest::keyClick(okno, Qt::Key_Menu);
        WybierzPozycje(3);
        // An empty answer queue shows that the refusal message was shown and answered.
        QTRY_COMPARE(skrypt::IloscPozostalych(), 0);

        const TZnaleziona z = Znajdz(false);
        // If no contract on the branch qualifies, the slot skips after the refusal half has
        // already passed.
        if (z.ID_Umowy <= 0) {
            QSKIP("the branch has no contract without events");
        }
        Pokaz(z);
        const int przed = okno->BiezacaUmowa.DataZwrotu;
        platforma::OczekujOkna([](QDialog* o) {
            auto* d = qobject_cast<TDataForm*>(o);
            QVERIFY(d != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(d->EditData->hasFocus());
            // The final check expects this single Down press to leave DataZwrotu exactly one below
            // przed.
            QTest::keyClick(d->EditData, Qt::Key_Down);
            QTest::keyClick(o, Qt::Key_Return);
        });
        QTest::keyClick(okno, Qt::Key_Menu);
        WybierzPozycje(3);
        QTRY_COMPARE(okno->BiezacaUmowa.DataZwrotu, przed - 1);
    }

    // F5: the display and auction choice asks, writes both marks and, kept
    // open by No, shows its undo; the type change then writes the other type
    // and closes on Yes; the main window reloads the contract.
    void znakiITypZObslugi() {
        const TZnaleziona z = Znajdz(true);
        okno->Kontekst().TrybAdministratora = true;
        // The scope guard turns administrator mode off even when a failed check leaves the slot
        // early.
        const auto wylacz = qScopeGuard([this] { okno->Kontekst().TrybAdministratora = false; });
        const std::string warunek = " FROM Umowy WHERE ID_Umowy=" + std::to_string(z.ID_Umowy);
        // Both marks start at 0, so a sum of 2 afterwards shows that the dialog wrote both of
        // them.
        baza.Polaczenie.Wykonaj("UPDATE Umowy SET Wystawa=0, Aukcja=0 WHERE ID_Umowy=" +
                                std::to_string(z.ID_Umowy));
        // Read before the change. The later checks expect 3 - typ, which swaps 1 and 2; for
        // example, typ 1 must become 2.
        const std::int64_t typ = testy::Liczba(baza.Polaczenie, "SELECT TypUmowy" + warunek);
        Pokaz(z);
        using O = TOperacjaObslugi;
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TObslugaUmowyForm*>(o);
            QVERIFY(f != nullptr);
            // Retried until the dialog has loaded the shown contract.
            QTRY_VERIFY(f->Stan().Umowa.ID_Umowy == z.ID_Umowy);
            // Focuses the choice, checks it with Space and confirms the dialog with Return. The
            // choice must be enabled.
            const auto wybierz = [&](O operacja) {
                QVERIFY(f->Wybor(operacja)->isEnabled());
                f->Wybor(operacja)->setFocus();
                QTest::keyClick(f->Wybor(operacja), Qt::Key_Space);
                QTest::keyClick(o, Qt::Key_Return);
            };
            // Answers are consumed in order: Yes to the action, then No to closing, which keeps
            // the dialog open for the type change.
            skrypt::DodajOdpowiedz(QString::fromUtf8("Czy wykonać wystawę i aukcję ?"),
                                   platforma::Odpowiedz::Tak);
            skrypt::DodajOdpowiedz(QString::fromUtf8("Czy zamknąć okno ?"), platforma::Odpowiedz::Nie);
            wybierz(O::WystawaAukcja);
            QVERIFY(o->isVisible());
            // After the action, the same choice offers its undo.
            QCOMPARE(f->Wybor(O::WystawaAukcja)->text(), QString::fromUtf8("Cofnięcie wystawy i aukcji"));
            skrypt::DodajOdpowiedz(QString::fromUtf8("Czy zmienić typ umowy na"), platforma::Odpowiedz::Tak);
            skrypt::DodajOdpowiedz(QString::fromUtf8("Czy zamknąć okno ?"), platforma::Odpowiedz::Tak);
            wybierz(O::ZmianaTypuUmowy);
        });
        // The queued callback runs inside this key press while the modal dialog is open. A count
        // of 0 afterwards shows that the callback was used.
        QTest::keyClick(okno, Qt::Key_F5);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT Wystawa + Aukcja" + warunek), std::int64_t(2));
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT TypUmowy" + warunek), 3 - typ);
        // The window's own contract is converted by TypUmowyDoBazy to the stored form before it is
        // compared.
        QCOMPARE(static_cast<std::int64_t>(TypUmowyDoBazy(okno->BiezacaUmowa.TypUmowy)), 3 - typ);
    }

    // F5 reaches the item and the amount windows (choices 14 and 15) on the
    // contract it shows; ESC leaves each without a change.
    void przedmiotIKwotaZObslugi() {
        const TZnaleziona z = Znajdz(false);
        okno->Kontekst().TrybAdministratora = true;
        const auto wylacz = qScopeGuard([this] { okno->Kontekst().TrybAdministratora = false; });
        Pokaz(z);
        using O = TOperacjaObslugi;
        // Counts the nested windows that were reached; the end expects 2.
        int otwarte = 0;
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TObslugaUmowyForm*>(o);
            QVERIFY(f != nullptr);
            QTRY_VERIFY(f->Stan().Umowa.ID_Umowy == z.ID_Umowy);
            for (const O operacja : {O::ZmianaRodzajuIMasyPrzedmiotu, O::ZmianaKwotyUmowy}) {
                // Queued before each choice. It checks that the window matches the choice, counts
                // it and leaves it with Escape.
                platforma::OczekujOkna([&](QDialog* d) {
                    const bool przedmiot = qobject_cast<TZmianaRodzajuMasyOpisuPrzedmiotuForm*>(d) != nullptr;
                    const bool kwota = qobject_cast<TZmianaKwotyUmowyForm*>(d) != nullptr;
                    QVERIFY(operacja == O::ZmianaKwotyUmowy ? kwota : przedmiot);
                    ++otwarte;
                    QTest::keyClick(d, Qt::Key_Escape);
                    QTRY_VERIFY(!d->isVisible());
                });
                QVERIFY(f->Wybor(operacja)->isEnabled());
                f->Wybor(operacja)->setFocus();
                QTest::keyClick(f->Wybor(operacja), Qt::Key_Space);
                QTest::keyClick(o, Qt::Key_Return);
                // The F5 dialog stays open after each nested window closes.
                QVERIFY(o->isVisible());
            }
            // Closes the F5 dialog itself, which ends the outer key press.
            QTest::keyClick(o, Qt::Key_Escape);
        });
        QTest::keyClick(okno, Qt::Key_F5);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(otwarte, 2);
    }

    // "Zmiana klienta" opens the client register to pick the new client;
    // there CTRL+ALT+H asks the main password as it does in the register of
    // "Nowa umowa / Klienci", and the right one unlocks the client's daily
    // rate. Closed without a choice, the contract keeps its client. Last of
    // the class: it leaves one cashier, login on and a main password.
    void zmianaKlientaHasloGlowneOdblokowujeOprocentowanie() {
        const TZnaleziona z = Znajdz(true);
        QVERIFY(z.ID_Umowy > 0);
        // The current client is saved so the end can show that it did not change.
        const std::string klient = testy::Tekst(
            baza.Polaczenie, "SELECT ID_Klienta FROM Umowy WHERE ID_Umowy=" + std::to_string(z.ID_Umowy));
        // A cashier who may edit contracts but not change rates, with login
        // on and the main password "Szef".
        UstawNajmniejszeLimityHasel();
        // The delay function returns 0 for every argument, so the password check does not wait.
        UstawOpoznienieHasla([](int) { return 0; });
        testy::PosadzKasjera(baza.Polaczenie, BitPrawa(TPrawoKasjera::EdycjaUmow));
        // The cashier's rights are mirrored in Uprawnienia, and EdycjaUmow is what lets the menu
        // open with a main password set.
        okno->Kontekst().UstawieniaLokalne.ZalogowanyKasjer = 1;
        auto& u = okno->Kontekst().Uprawnienia;
        u.HasloGlowneUstawione = true;
        u.LogowanieWlaczone = true;
        u.KasjerAdministrator = false;
        u.PrawaKasjera = BitPrawa(TPrawoKasjera::EdycjaUmow);
        Pokaz(z);
        okno->EditNumer()->setFocus();

        // Set inside the callbacks and checked only after the dialogs have closed.
        bool zapytano = false;
        bool zablokowane = false;
        bool odblokowane = false;
        platforma::OczekujOkna([&](QDialog* o) {
            // Closes the register when the callback ends, even if a check fails early.
            const auto straz = testy::ZamknijNaKoniec(o);
            auto* r = qobject_cast<TKlienciForm*>(o);
            QVERIFY(r != nullptr);
            QVERIFY(r->TrybZmianyKlienta);
            QVERIFY(QTest::qWaitForWindowActive(o));
            // The lock state is read only after the register has loaded its data.
            QTRY_VERIFY(r->CzyWczytano());
            zablokowane = !r->OprocentowanieOdblokowane();
            // Queued before Ctrl+Alt+H so that the password dialog the shortcut opens is handled.
            platforma::OczekujOkna([&zapytano](QDialog* h) {
                auto* f = qobject_cast<THasloForm*>(h);
                QVERIFY(f != nullptr);
                QVERIFY(QTest::qWaitForWindowActive(f));
                QTRY_VERIFY(f->EditHaslo->hasFocus());
                zapytano = true;
                QTest::keyClicks(f->EditHaslo, "Szef");
                QTest::keyClick(f->EditHaslo, Qt::Key_Return);
            });
            // Sent to the focused widget, where a user's shortcut would land.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
            // Read after the key press returns, by which point the nested password dialog has
            // closed.
            odblokowane = r->OprocentowanieOdblokowane();
            testy::ZapiszZrzut(r, "zmiana-klienta-oprocentowanie-odblokowane");
            // Escape leaves the register without picking a client.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QTest::keyClick(okno, Qt::Key_Menu);
        // Entry 2 is "Zmiana klienta".
        WybierzPozycje(2);
        QTRY_COMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QVERIFY(zablokowane);
        QVERIFY(zapytano);
        QVERIFY(odblokowane);
        QCOMPARE(testy::Tekst(baza.Polaczenie,
                              "SELECT ID_Klienta FROM Umowy WHERE ID_Umowy=" + std::to_string(z.ID_Umowy)),
                 klient);
    }
};

KREDANA_TEST_QT(TestMenuUmowy);

#include "TestMenuUmowy.moc"
