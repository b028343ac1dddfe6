/*
 * Checks the event menu, DELETE, Enter and the double click on the event grids of the main window,
 * the contract card and the contract history, through Qt Test. init opens a fresh window and
 * routes its navigation through nawigacja, with Dalej set to the window's own navigation. Slots
 * replace nawigacja.Dzialanie callbacks to record what the window asked to open or delete. A slot
 * finds an event of a kind with SQL, Pokaz loads its contract and focuses the grid, and Wybierz
 * selects its row. The menu is then opened by DELETE or its entries are triggered directly, with
 * results checked on ListaZdarzen, the selected event and the Zdarzenia table.
 */
#include "contracts/ui/SiatkaZdarzen.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/ui/MyIntEdit.h"
#include "events/ui/EdycjaZdarzen.h"
#include "events/ui/uPrzedluzenie.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uHistoriaUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "mainwindow/uUmowa.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/StrazOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

// The event menu, DELETE, Enter and the double click on the event grid of
// the main window and the history, on a generated branch.
class TestMenuZdarzen : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
    // It is reset and relinked in init for each new window, so callbacks set by one slot do not
    // reach the next.
    testy::TNawigacjaTestowa nawigacja;

    // A zero ID_Zdarzenia means no event of the kind was found.
    struct TZnalezione {
        std::int32_t ID_Zdarzenia = 0;
        int Numer = 0;
        int Rok = 0;
    };
    // The latest event of a kind; newest: only where it is its contract's
    // newest event, with older events before it.
    TZnalezione Znajdz(TRodzajZdarzenia rodzaj, bool newest = false) {
        // With newest set, no later event may exist on the same contract, with Data compared first
        // and Kolejny breaking ties, and at least one other event must exist. For example, of A on
        // day 10, B on day 12 with Kolejny 1 and C on day 12 with Kolejny 2, only C qualifies.
        auto& q = baza.Zapytanie;
        q.Wyczysc();
        q.Dodaj("SELECT z.ID_Zdarzenia, z.UmowyNumer, z.UmowyRok FROM ZdarzeniaUmowy z")
            .Dodaj("WHERE z.RodzajZdarzenia=:par_RodzajZdarzenia");
        if (newest) {
            q.Dodaj("AND NOT EXISTS (SELECT 1 FROM ZdarzeniaUmowy y WHERE y.ID_Umowy=z.ID_Umowy")
                .Dodaj("AND (y.Data>z.Data OR (y.Data=z.Data AND y.Kolejny>z.Kolejny)))")
                .Dodaj("AND EXISTS (SELECT 1 FROM ZdarzeniaUmowy y WHERE y.ID_Umowy=z.ID_Umowy")
                .Dodaj("AND y.ID_Zdarzenia<>z.ID_Zdarzenia)");
        }
        // Among qualifying events, the one with the highest ID is taken.
        q.Dodaj("ORDER BY z.ID_Zdarzenia DESC LIMIT 1");
        q.Ustaw(":par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(rodzaj));
        q.Otworz();
        TZnalezione z;
        // On an empty result z keeps its zeros.
        if (!q.Eof()) {
            z.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt());
            z.Numer = static_cast<int>(q.Pole("UmowyNumer").JakoInt());
            z.Rok = static_cast<int>(q.Pole("UmowyRok").JakoInt());
        }
        q.Wyczysc();
        return z;
    }
    // Shows the contract and puts the grid, focused, on the list row.
    void Pokaz(const TZnalezione& z) {
        QTest::keyClick(okno, Qt::Key_F1);
        okno->EditRok()->setText(QString::number(z.Rok));
        QTest::keyClicks(okno->EditNumer(), QString::number(z.Numer));
        // The check uses Numer because the event search gives no contract ID.
        QCOMPARE(okno->BiezacaUmowa.Numer, z.Numer);
        okno->Panel()->SiatkaZdarzen()->setFocus();
    }
    // Finds the event's row index in ListaZdarzen and selects that row. If the event is absent,
    // nothing is selected and the comparison fails.
    void Wybierz(std::int32_t ID_Zdarzenia) {
        auto* siatka = okno->Panel()->SiatkaZdarzen();
        for (std::size_t i = 0; i < okno->ListaZdarzen.size(); ++i) {
            if (okno->ListaZdarzen[i].ID_Zdarzenia == ID_Zdarzenia) {
                siatka->WybierzWiersz(static_cast<int>(i));
            }
        }
        QCOMPARE(okno->Panel()->WybraneZdarzenie(), ID_Zdarzenia);
    }
    // Rather than caching the pointer, each call reads the menu from the current window's panel.
    QMenu* Menu() { return okno->Panel()->MenuZdarzen(); }
    // The window with its open pop-up drawn where it stands on the screen.
    static void ZrzutZMenu(QWidget* w, QMenu* menu, const QString& nazwa) {
        const QString folder = qEnvironmentVariable("KREDANA_ZRZUTY");
        if (folder.isEmpty()) {
            return;
        }
        QPixmap obraz = w->grab();
        QPainter p(&obraz);
        p.drawPixmap(w->mapFromGlobal(menu->pos()), menu->grab());
        p.end();
        QDir().mkpath(folder);
        obraz.save(QDir(folder).filePath(nazwa + ".png"));
    }
    // Short access to one entry of the main window's event menu.
    QAction* Pozycja(TPozycjaMenuZdarzen p) { return okno->Panel()->PozycjaMenu(p); }

private slots:
    void initTestCase() {
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{40, 300, 2, 2}, 11), stanowisko.Blad());
    }
    // Each window gets a cleared nawigacja, whose Dalej points at that window's own navigation.
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        nawigacja.Wyczysc();
        nawigacja.Dalej = &okno->Nawigacja();
        okno->UstawNawigacje(nawigacja);
    }
    void cleanup() {
        // Hides a menu left open by a failed check before the window closes.
        Menu()->hide();
        const bool zamkniete = stanowisko.Zamknij(baza);
        okno = nullptr;
        QVERIFY(zamkniete);
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // Levels 2 and 3 open the menu, with all or two entries; without either
    // right (cashier login off included) DELETE and the mouse open nothing.
    void menuWedlugPoziomu() {
        const TZnalezione z = Znajdz(TRodzajZdarzenia::Przedluzenie);
        QVERIFY(z.ID_Zdarzenia > 0);
        struct Przypadek {
            const char* opis;
            bool haslo, logowanie, administrator;
            std::int64_t prawa;
            bool otwiera;
            bool wszystkie;
        };
        // The following open every entry: no main password, an administrator, or
        // EdycjaUsuwanieZdarzen. EdycjaUsuwanieOstatniegoZdarzenia alone opens only the two
        // "Ostatniego" entries. Login off with a main password set, or EdycjaUmow alone, opens
        // nothing.
        const Przypadek przypadki[] = {
            {"no main password", false, true, false, 0, true, true},
            {"administrator", true, true, true, 0, true, true},
            {"right 14", true, true, false, BitPrawa(TPrawoKasjera::EdycjaUsuwanieZdarzen), true, true},
            {"right 33 alone", true, true, false, BitPrawa(TPrawoKasjera::EdycjaUsuwanieOstatniegoZdarzenia),
             true, false},
            {"login off, main password set", true, false, false, 0, false, false},
            {"contract editing only", true, true, false, BitPrawa(TPrawoKasjera::EdycjaUmow), false, false},
        };
        for (const auto& p : przypadki) {
            auto& u = okno->Kontekst().Uprawnienia;
            u.HasloGlowneUstawione = p.haslo;
            u.LogowanieWlaczone = p.logowanie;
            u.KasjerAdministrator = p.administrator;
            u.PrawaKasjera = p.prawa;
            Pokaz(z);
            Wybierz(z.ID_Zdarzenia);
            // DELETE must reach the grid, so the grid has to hold focus.
            QVERIFY(okno->Panel()->SiatkaZdarzen()->hasFocus());
            QTest::keyClick(okno->Panel()->SiatkaZdarzen(), Qt::Key_Delete);
            QVERIFY2(Menu()->isVisible() == p.otwiera, p.opis);
            if (p.otwiera) {
                const QPoint rog = okno->Panel()->SiatkaZdarzen()->mapToGlobal(QPoint(0, 0));
                // The menu must pop up at the grid's top-left corner, within 2 pixels of Manhattan
                // distance.
                QVERIFY2((Menu()->pos() - rog).manhattanLength() <= 2, p.opis);
                ZrzutZMenu(okno, Menu(), QString("menu-zdarzen-") + (p.wszystkie ? "wszystkie" : "ostatnie"));
                Menu()->hide();
            }
            // Each entry is enabled exactly when the menu opens and either all entries are allowed
            // or the entry is one of the two "Ostatniego" ones. Visibility is compared only when
            // the menu opened; under right 33 alone, for example, UsuniecieWszystkiego is both
            // disabled and hidden.
            for (int i = 0; i < kIloscPozycjiMenuZdarzen; ++i) {
                const auto pozycja = static_cast<TPozycjaMenuZdarzen>(i);
                const bool ostatnie = pozycja == TPozycjaMenuZdarzen::EdycjaOstatniego ||
                                      pozycja == TPozycjaMenuZdarzen::UsuniecieOstatniego;
                const bool dostepna = p.otwiera && (p.wszystkie || ostatnie);
                QVERIFY2(Pozycja(pozycja)->isEnabled() == dostepna, p.opis);
                if (p.otwiera) {
                    QVERIFY2(Pozycja(pozycja)->isVisible() == dostepna, p.opis);
                }
            }
        }
        // Seven entries with a separator between neighbours, in their order.
        const auto akcje = Menu()->actions();
        // Thirteen actions: the seven entries plus six separators.
        QCOMPARE(akcje.size(), 13);
        QCOMPARE(akcje[0]->text(), QString("Edycja ostatniego zdarzenia"));
        QCOMPARE(akcje[12]->text(), QString::fromUtf8("Usunięcie wszystkiego"));
        QVERIFY(akcje[1]->isSeparator());
    }

    // The administrator mode opens every entry for a cashier with no right.
    void trybAdministratoraOtwieraMenu() {
        const TZnalezione z = Znajdz(TRodzajZdarzenia::Przedluzenie);
        auto& u = okno->Kontekst().Uprawnienia;
        u.HasloGlowneUstawione = true;
        u.PrawaKasjera = 0;
        Pokaz(z);
        // With a main password set and no rights, the entry starts disabled.
        QVERIFY(!Pozycja(TPozycjaMenuZdarzen::UsuniecieWszystkiego)->isEnabled());
        okno->Kontekst().TrybAdministratora = true;
        // The contract is shown again after the flag changes, so the window applies administrator
        // mode.
        okno->PokazUmowe();
        QVERIFY(Pozycja(TPozycjaMenuZdarzen::UsuniecieWszystkiego)->isEnabled());
        okno->Kontekst().TrybAdministratora = false;
    }

    // "Edycja ostatniego zdarzenia" opens the window of the contract's newest
    // event in edit mode although an older row is selected; closed without a
    // change nothing reloads. Right 33 alone opens only today's event.
    void edycjaOstatniegoOtwieraOknoRodzaju() {
        const int dzis = okno->Kontekst().Zegar.Dzisiaj();
        struct Przypadek {
            const char* opis;
            TRodzajZdarzenia rodzaj;
            bool tylkoPrawo33;
            const char* klasa;
        };
        const Przypadek przypadki[] = {
            {"extension", TRodzajZdarzenia::Przedluzenie, false, "kredana::TPrzedluzenieForm"},
            {"redemption", TRodzajZdarzenia::Odbior, false, "kredana::TOdbiorForm"},
            {"extension under right 33 alone", TRodzajZdarzenia::Przedluzenie, true,
             "kredana::TPrzedluzenieForm"},
        };
        for (const auto& p : przypadki) {
            // The newest event of its contract with older ones before it, so that row 0 is a
            // different, older event.
            const TZnalezione z = Znajdz(p.rodzaj, true);
            QVERIFY2(z.ID_Zdarzenia > 0, p.opis);
            auto& u = okno->Kontekst().Uprawnienia;
            // The main password is set only for the right-33 case; the other cases run without one
            // and so get every entry.
            u.HasloGlowneUstawione = p.tylkoPrawo33;
            u.PrawaKasjera = p.tylkoPrawo33 ? BitPrawa(TPrawoKasjera::EdycjaUsuwanieOstatniegoZdarzenia) : 0;
            Pokaz(z);
            QVERIFY(okno->ListaZdarzen.size() >= 2);
            okno->Panel()->SiatkaZdarzen()->WybierzWiersz(0);
            QVERIFY(okno->Panel()->WybraneZdarzenie() != z.ID_Zdarzenia);
            // The slot treats the last row of ListaZdarzen as the contract's newest event.
            const bool dzisiejsze = okno->ListaZdarzen.back().Data == dzis;
            bool otwarte = false;
            // Under right 33 alone, an event from another day is refused with a message and no
            // window opens.
            if (p.tylkoPrawo33 && !dzisiejsze) {
                skrypt::DodajOdpowiedz(QString::fromUtf8("Zdarzenie nie było w dniu dzisiejszym."));
            } else {
                platforma::OczekujOkna([&](QDialog* o) {
                    auto* f = qobject_cast<TOknoZdarzeniaForm*>(o);
                    QVERIFY(f != nullptr && o->inherits(p.klasa));
                    otwarte = true;
                    QCOMPARE(f->ID_Zdarzenia, z.ID_Zdarzenia);
                    // The event panel is disabled while the event window is open.
                    QVERIFY(!okno->Panel()->PanelZdarzenia()->isEnabled());
                    QTRY_VERIFY(f->Umowa().ID_Umowy > 0);
                    testy::ZapiszZrzut(o, QString("edycja-") + p.opis);
                    // The rejection is posted so that it runs from the event loop after the
                    // callback returns, closing the window without a change.
                    QTimer::singleShot(0, o, [o] { o->reject(); });
                });
            }
            Pozycja(TPozycjaMenuZdarzen::EdycjaOstatniego)->trigger();
            // Every queued message must have been used, and every queued window handled.
            QCOMPARE(skrypt::IloscPozostalych(), 0);
            QVERIFY2(otwarte == (!p.tylkoPrawo33 || dzisiejsze), p.opis);
            // The panel is enabled again once the window has closed.
            QVERIFY(okno->Panel()->PanelZdarzenia()->isEnabled());
        }
    }

    // A saved edit of the selected event reloads with that event selected.
    void edycjaZaznaczonegoPrzeladowuje() {
        const TZnalezione z = Znajdz(TRodzajZdarzenia::Przedluzenie);
        Pokaz(z);
        Wybierz(z.ID_Zdarzenia);
        std::int32_t otwarte = 0;
        // Records the requested event and returns true, which the window takes as a saved edit.
        nawigacja.Dzialanie.EdytujPrzedluzenie = [&otwarte](QWidget*, TKontekstProgramu&, std::int32_t,
                                                            std::int32_t ID_Zdarzenia) {
            otwarte = ID_Zdarzenia;
            return true;
        };
        // Zeroed so that the value checked afterwards can only come from the reload.
        okno->ZdarzenieDoZaznaczenia = 0;
        Pozycja(TPozycjaMenuZdarzen::EdycjaZaznaczonego)->trigger();
        QCOMPARE(otwarte, z.ID_Zdarzenia);
        QCOMPARE(okno->ZdarzenieDoZaznaczenia, z.ID_Zdarzenia);
        QCOMPARE(okno->Panel()->WybraneZdarzenie(), z.ID_Zdarzenia);
    }

    // Enter on an event shows it; a saved change reloads keeping the row, a
    // redemption opens nothing and asks nothing.
    void enterPokazujeZdarzenie() {
        const TZnalezione z = Znajdz(TRodzajZdarzenia::Przedluzenie);
        Pokaz(z);
        Wybierz(z.ID_Zdarzenia);
        // The extension has no view: nothing opens, nothing reloads.
        okno->ZdarzenieDoZaznaczenia = -5;
        QTest::keyClick(okno->Panel()->SiatkaZdarzen(), Qt::Key_Return);
        QCOMPARE(okno->ZdarzenieDoZaznaczenia, -5);

        const TZnalezione sprzedaz = Znajdz(TRodzajZdarzenia::SprzedazVATMarza);
        if (sprzedaz.ID_Zdarzenia <= 0) {
            QSKIP("the branch has no sale");
        }
        Pokaz(sprzedaz);
        Wybierz(sprzedaz.ID_Zdarzenia);
        std::int32_t pokazane = 0;
        bool panelWylaczony = false;
        // Records the shown event and reads the panel state during the call, which proves the
        // panel is disabled while the sale is shown.
        nawigacja.Dzialanie.PokazSprzedaz = [&](QWidget*, TKontekstProgramu&, std::int32_t ID_Zdarzenia) {
            pokazane = ID_Zdarzenia;
            panelWylaczony = !okno->Panel()->PanelZdarzenia()->isEnabled();
            return true;
        };
        QTest::keyClick(okno->Panel()->SiatkaZdarzen(), Qt::Key_Return);
        QCOMPARE(pokazane, sprzedaz.ID_Zdarzenia);
        QVERIFY(panelWylaczony);
        QCOMPARE(okno->ZdarzenieDoZaznaczenia, sprzedaz.ID_Zdarzenia);
        QCOMPARE(okno->Panel()->WybraneZdarzenie(), sprzedaz.ID_Zdarzenia);
        QVERIFY(okno->Panel()->SiatkaZdarzen()->hasFocus());
    }

    // DELETE, the third entry by the arrow keys, Enter and Yes: the newest
    // event is gone and the reloaded contract selects its last event. The
    // question's default is No: Enter on it deletes nothing.
    void usuniecieOstatniegoKlawiszami_data() {
        // "Tak" answers the question with Yes. "Enter" presses Enter on it, which must keep the
        // event.
        QTest::addColumn<bool>("enter");
        QTest::newRow("Tak") << false;
        QTest::newRow("Enter") << true;
    }
    void usuniecieOstatniegoKlawiszami() {
        QFETCH(bool, enter);
        const TZnalezione z = Znajdz(TRodzajZdarzenia::Przedluzenie, true);
        Pokaz(z);
        const std::size_t przed = okno->ListaZdarzen.size();
        // An older row is selected, so the deletion is shown to target the newest event, not the
        // selected one.
        okno->Panel()->SiatkaZdarzen()->WybierzWiersz(0);
        QTest::keyClick(okno->Panel()->SiatkaZdarzen(), Qt::Key_Delete);
        QVERIFY(Menu()->isVisible());
        // Three Down presses reach UsuniecieOstatniego; the comparison below confirms this.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(Menu(), Qt::Key_Down);
        }
        QCOMPARE(Menu()->activeAction(), Pozycja(TPozycjaMenuZdarzen::UsuniecieOstatniego));
        const QString pytanie = QString::fromUtf8("Czy wykonać usunięcie ostatniego zdarzenia ?");
        if (enter) {
            skrypt::DodajEnter(pytanie);
        } else {
            skrypt::DodajOdpowiedz(pytanie, platforma::Odpowiedz::Tak);
        }
        QTest::keyClick(Menu(), Qt::Key_Return);
        QTRY_COMPARE(skrypt::IloscPozostalych(), 0);
        if (enter) {
            // After Enter, the list length is unchanged and the event row is still in Zdarzenia.
            QCOMPARE(okno->ListaZdarzen.size(), przed);
            QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Zdarzenia WHERE ID_Zdarzenia=" +
                                                        std::to_string(z.ID_Zdarzenia)),
                     std::int64_t{1});
            return;
        }
        // Retried because the contract reloads after the deletion.
        QTRY_COMPARE(okno->ListaZdarzen.size(), przed - 1);
        QCOMPARE(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Zdarzenia WHERE ID_Zdarzenia=" +
                                                    std::to_string(z.ID_Zdarzenia)),
                 std::int64_t{0});
        // After the reload, the selection lands on the new last event.
        QCOMPARE(okno->Panel()->WybraneZdarzenie(), okno->ListaZdarzen.back().ID_Zdarzenia);
    }

    // The card: Enter on a sale shows it; the saved change marks the card
    // changed and reloads it on the same event. It has no event menu.
    void kartaEnterPrzeladowuje() {
        const TZnalezione sprzedaz = Znajdz(TRodzajZdarzenia::SprzedazVATMarza);
        if (sprzedaz.ID_Zdarzenia <= 0) {
            QSKIP("the branch has no sale");
        }
        Pokaz(sprzedaz);
        // The card is built as a child of okno and told which contract to open and which event to
        // select before it is shown.
        TUmowaForm karta(okno->Kontekst(), okno);
        karta.ID_Umowy = okno->BiezacaUmowa.ID_Umowy;
        karta.ZdarzenieDoZaznaczenia = sprzedaz.ID_Zdarzenia;
        int pokazane = 0;
        nawigacja.Dzialanie.PokazSprzedaz = [&](QWidget*, TKontekstProgramu&, std::int32_t ID_Zdarzenia) {
            // Counts only the calls made for this sale.
            pokazane += ID_Zdarzenia == sprzedaz.ID_Zdarzenia ? 1 : 0;
            return true;
        };
        bool obsluzone = false;
        // Runs while the card is modal. ZamknijNaKoniec closes the card once the callback
        // finishes.
        platforma::OczekujOkna([&](QDialog* o) {
            auto straz = testy::ZamknijNaKoniec(o);
            QTRY_VERIFY(karta.Panel()->SiatkaZdarzen()->hasFocus());
            QCOMPARE(karta.Panel()->WybraneZdarzenie(), sprzedaz.ID_Zdarzenia);
            // The card offers no event menu at all.
            QVERIFY(karta.Panel()->MenuZdarzen() == nullptr);
            QTest::keyClick(karta.Panel()->SiatkaZdarzen(), Qt::Key_Return);
            QCOMPARE(pokazane, 1);
            QVERIFY(karta.Zmieniono);
            QCOMPARE(karta.Panel()->WybraneZdarzenie(), sprzedaz.ID_Zdarzenia);
            QVERIFY(karta.isVisible());
            obsluzone = true;
        });
        // Returns once the guard has closed the card; obsluzone proves the callback ran.
        platforma::PokazModalnie(&karta);
        QVERIFY(obsluzone);
    }

    // The history: its menu follows the rights it reads itself; a deletion
    // reported done reloads it and marks it changed.
    void historiaMenuIUsuniecie() {
        const TZnalezione z = Znajdz(TRodzajZdarzenia::Przedluzenie);
        Pokaz(z);
        THistoriaUmowyForm h(okno->Kontekst(), okno);
        h.ID_Umowy = okno->BiezacaUmowa.ID_Umowy;
        std::int32_t usuniete = -1;
        int trybUsuwania = -1;
        // Records the deleted event and mode. Returning 1 reports the deletion as done, which must
        // reload the history and mark it changed.
        nawigacja.Dzialanie.UsunZdarzenia = [&](QWidget*, TKontekstProgramu&, std::int32_t ID_Zdarzenia,
                                                int tryb) {
            usuniete = ID_Zdarzenia;
            trybUsuwania = tryb;
            return 1;
        };
        bool obsluzone = false;
        platforma::OczekujOkna([&](QDialog* o) {
            auto straz = testy::ZamknijNaKoniec(o);
            QTRY_VERIFY(h.Panel()->SiatkaZdarzen()->hasFocus());
            // In the history, DELETE is bound to the event menu.
            QVERIFY(h.Panel()->CzyMenuZdarzenPodDelete());
            QTest::keyClick(h.Panel()->SiatkaZdarzen(), Qt::Key_Delete);
            QVERIFY(h.Panel()->MenuZdarzen()->isVisible());
            ZrzutZMenu(&h, h.Panel()->MenuZdarzen(), "menu-zdarzen-historia");
            h.Panel()->MenuZdarzen()->hide();
            const std::int32_t wybrane = h.Panel()->WybraneZdarzenie();
            // The entry is triggered directly after the menu is hidden; it must pass the selected
            // event with mode 4.
            h.Panel()->PozycjaMenu(TPozycjaMenuZdarzen::UsuniecieWszystkiego)->trigger();
            QCOMPARE(usuniete, wybrane);
            QCOMPARE(trybUsuwania, 4);
            QVERIFY(h.Zmieniono);
            obsluzone = true;
        });
        platforma::PokazModalnie(&h);
        QVERIFY(obsluzone);
    }
};

KREDANA_TEST_QT(TestMenuZdarzen);
#include "TestMenuZdarzen.moc"
