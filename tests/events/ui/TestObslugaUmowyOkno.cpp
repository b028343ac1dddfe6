/*
 * Tests the contract service window and its entry function ObslugaUmowy on a generated database
 * that a test workstation opens for each test. init picks one open buy-back contract, and
 * UstawStan rewrites that contract's state columns. Each dialog is driven by a handler queued with
 * platforma::OczekujOkna before the call that opens it, and expected messages are answered from a
 * queue filled by skrypt::DodajOdpowiedz. Most cases swap the window's operations for lambdas in
 * Uslugi: Okna holds sub-windows that return a TWynikOknaObslugi, and Operacje holds direct
 * actions. This lets each outcome be picked without real sub-windows. The keyboard walk and the
 * deletion test let the real extension and deletion run and check the database afterwards.
 */
#include "bench/Generator.h"
#include "contracts/ui/uPowodUsunieciaUmowy.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/MyIntEdit.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "events/ui/uObslugaUmowy.h"
#include "events/ui/uPrzedluzenie.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace kredana;

namespace {

using O = TOperacjaObslugi;

// qobject_cast gives nullptr when the dialog that opened is some other window, and the handlers
// assert against that.
TObslugaUmowyForm* Obsluga(QDialog* o) {
    return qobject_cast<TObslugaUmowyForm*>(o);
}

// The tests read a choice's struck-out mark from its font, not from its enabled state.
bool Przekreslony(const QRadioButton* r) {
    return r->font().strikeOut();
}

// What the service window's driver does once it is loaded.
using TKierowca = std::function<void(TObslugaUmowyForm*)>;

void Zamknij(TObslugaUmowyForm* f) {
    QTest::keyClick(f, Qt::Key_Escape);
}

// The returned driver clicks operation o's radio button first, so that Return runs that choice
// rather than the one preselected on load.
TKierowca WybierzIEnter(O o) {
    return [o](TObslugaUmowyForm* f) {
        f->Wybor(o)->click();
        QTest::keyClick(f, Qt::Key_Return);
    };
}

// A fee payment handed out with a rest of 150 zł; the new contract for it
// saved as nowa (0: left, komentarz: the comment saved on leaving).
TUslugiObslugiUmowy::TOkno Reszta(std::int32_t nowa, bool komentarz) {
    // The window ignores its parent, contract id and decision, and always reports a new contract
    // amount of 150 zł plus the callback below.
    return [nowa, komentarz](QWidget*, std::int32_t, const TDecyzjaObslugi&) {
        TWynikOknaObslugi w;
        w.NowaKwotaUmowy = 150 * kJednostkaKwoty;
        // The callback sets k to komentarz and returns nowa as the new contract's id. In the
        // table, 4321 makes the entry return 3, 0 returns 0, and 0 with the comment returns 1.
        w.NowaUmowaReszty = [nowa, komentarz](QWidget*, bool& k) {
            k = komentarz;
            return nowa;
        };
        return w;
    };
}

} // namespace

// The contract service window and its entry, on a generated branch database.
class TestObslugaUmowyOkno : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    // Reopened by stanowisko.Otworz in init and closed in cleanup, so each test slot gets its own
    // connection and main window.
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
    // The contract chosen in init, shared by every helper that builds SQL for it.
    std::int32_t id = 0;

    // An open buy-back contract still within its term on the generator's last day.
    std::int32_t OtwartaUmowa() {
        // Today is taken from the main window's clock, so the term filter agrees with the day the
        // program itself uses.
        const int dzis = okno->Kontekst().Zegar.Dzisiaj();
        // The newest open (DataZamkniecia<0) buy-back contract with no partial sale, display or
        // auction, whose later of return and deferral date is still ahead. IFNULL turns "none
        // found" into 0, which init rejects.
        return static_cast<std::int32_t>(
            testy::Liczba(baza.Polaczenie,
                          "SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy WHERE DataZamkniecia<0 AND TypUmowy=" +
                              std::to_string(KodDoBazy(TTypUmowy::KupnoOdkup)) +
                              " AND SprzedazCzesciowa=0 AND Wystawa=0 AND Aukcja=0"
                              " AND MAX(DataZwrotu, DataOdroczenia)>=" +
                              std::to_string(dzis)));
    }
    void UstawStan(const std::string& ustawienia) {
        // The contract is first reset to open with every flag cleared, and ustawienia follows in
        // the same SET list. A case such as ", Status=...Zamknieta" therefore comes after the
        // reset value of the column it changes.
        baza.Polaczenie.Wykonaj(
            "UPDATE Umowy SET Status=" + std::to_string(StatusUmowyDoBazy(TStatusUmowy::Otwarta)) +
            ", Odbior=0, Wystawa=0, Aukcja=0, Konfiskata=0, SprzedazCzesciowa=0" + ustawienia +
            " WHERE ID_Umowy=" + std::to_string(id));
    }
    // Counts this contract's events in the database; spacerKlawiszami expects exactly one more
    // after the extension.
    std::int64_t Zdarzen() {
        return testy::Liczba(baza.Polaczenie,
                             "SELECT COUNT(*) FROM Zdarzenia WHERE ID_Umowy=" + std::to_string(id));
    }
    // The contract shown in the main window, as a cashier types its number.
    void Pokaz(std::int32_t ID_Umowy) {
        const auto numer = testy::Liczba(baza.Polaczenie, "SELECT Numer FROM Umowy WHERE ID_Umowy=" +
                                                              std::to_string(ID_Umowy));
        const auto rok = testy::Liczba(baza.Polaczenie,
                                       "SELECT Rok FROM Umowy WHERE ID_Umowy=" + std::to_string(ID_Umowy));
        // The year is set before F1, and then the number is typed into EditNumer. The callers
        // confirm the lookup through BiezacaUmowa.ID_Umowy.
        okno->EditRok()->setText(QString::number(rok));
        QTest::keyClick(okno, Qt::Key_F1);
        QTest::keyClicks(okno->EditNumer(), QString::number(numer));
    }

private slots:
    void initTestCase() {
        // Prepares the generated database once for the whole class, and Blad supplies the failure
        // text.
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 11), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        id = OtwartaUmowa();
        QVERIFY(id > 0);
    }
    void cleanup() {
        // okno is dropped before stanowisko.Zamknij, so nothing later uses the pointer to the
        // closed main window.
        okno = nullptr;
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // The entry over the contract's states and the service window's outcomes:
    // which window opens, which message comes first, and the result. A case's
    // uslugi stand in for the service window's own operations; rejestr is the
    // partial-sale register's result (through the navigation).
    void wejscieWedlugStanu() {
        // Used by the fee-payment-without-rest case, which expects the entry to return 2.
        const TWynikOknaObslugi splata{true, false, 0, 0, {}};
        // bezUmowy passes id 0 to the entry. komunikat is the message expected first. rejestr is
        // returned by the stubbed partial-sale register. wynik and nowa are the expected return
        // value and out-parameter.
        struct TPrzypadek {
            const char* opis;
            bool bezUmowy;
            std::string stan;
            const char* komunikat;
            std::function<void(TUslugiObslugiUmowy&)> uslugi;
            int rejestr;
            TKierowca kierowca; // empty: no service window may open
            int wynik;
            std::int32_t nowa;
        };
        // The partial-sale cases have no driver: the entry must hand over to the register and pass
        // its result through, whether 0 or 2.
        const TPrzypadek przypadki[] = {
            {"no contract", true, "", "Nie wybrano żadnej umowy.", {}, 0, {}, 0, 0},
            {"open, left by ESC", false, "", nullptr, {}, 0, Zamknij, 0, 0},
            {"on display and at auction",
             false,
             ", Wystawa=1, Aukcja=1",
             "Uwaga - Umowa na wystawie i aukcji.",
             {},
             0,
             Zamknij,
             0,
             0},
            {"on display only", false, ", Wystawa=1", "Uwaga - Umowa na wystawie.", {}, 0, Zamknij, 0, 0},
            {"redeemed",
             false,
             ", Status=" + std::to_string(StatusUmowyDoBazy(TStatusUmowy::Zamknieta)) + ", Odbior=1",
             "Umowa zamknięta.",
             {},
             0,
             {},
             0,
             0},
            {"confiscated: the window, no notice",
             false,
             ", Status=" + std::to_string(StatusUmowyDoBazy(TStatusUmowy::Zamknieta)) + ", Konfiskata=1",
             nullptr,
             {},
             0,
             [](TObslugaUmowyForm* f) {
                 // On a confiscated contract the confiscation choice is captioned as its reversal,
                 // and the extension is struck out.
                 QCOMPARE(f->Wybor(O::Konfiskata)->text(), QString::fromUtf8("Cofnięcie konfiskaty"));
                 QVERIFY(Przekreslony(f->Wybor(O::Przedluzenie)));
                 // Selected by the load of a closed contract, yet not bold
                 // until it is clicked.
                 QVERIFY(f->Wybor(O::Konfiskata)->isChecked());
                 // Bold follows the clicked choice, not the checked one, so the load's selection
                 // leaves the font plain.
                 QVERIFY(!f->Wybor(O::Konfiskata)->font().bold());
                 f->Wybor(O::Konfiskata)->click();
                 QVERIFY(f->Wybor(O::Konfiskata)->font().bold());
                 Zamknij(f);
             },
             0,
             0},
            {"in partial sale: the register wrote nothing",
             false,
             ", SprzedazCzesciowa=1",
             nullptr,
             {},
             0,
             {},
             0,
             0},
            {"in partial sale: the register's result",
             false,
             ", SprzedazCzesciowa=1",
             nullptr,
             {},
             2,
             {},
             2,
             0},
            {"only the comment saved", false, "", nullptr,
             [](TUslugiObslugiUmowy& u) {
                 // This extension window reports only the second flag. The driver checks that the
                 // service window stays open after Enter, and the entry returns 1 after the later
                 // Escape.
                 u.Okna[IndeksOperacji(O::Przedluzenie)] = [](QWidget*, std::int32_t,
                                                              const TDecyzjaObslugi&) {
                     return TWynikOknaObslugi{false, true, 0, 0, {}};
                 };
             },
             0,
             [](TObslugaUmowyForm* f) {
                 WybierzIEnter(O::Przedluzenie)(f);
                 QVERIFY(f->isVisible());
                 Zamknij(f);
             },
             1, 0},
            {"fee payment without a rest", false, "", nullptr,
             [splata](TUslugiObslugiUmowy& u) {
                 u.Okna[IndeksOperacji(O::OdbiorCzesciowy)] =
                     [splata](QWidget*, std::int32_t, const TDecyzjaObslugi&) { return splata; };
             },
             0, WybierzIEnter(O::OdbiorCzesciowy), 2, 0},
            {"fee payment, the rest saved as a new contract", false, "", nullptr,
             [](TUslugiObslugiUmowy& u) { u.Okna[IndeksOperacji(O::OdbiorCzesciowy)] = Reszta(4321, false); },
             0, WybierzIEnter(O::OdbiorCzesciowy), 3, 4321},
            {"fee payment, the new contract left", false, "", nullptr,
             [](TUslugiObslugiUmowy& u) { u.Okna[IndeksOperacji(O::OdbiorCzesciowy)] = Reszta(0, false); }, 0,
             WybierzIEnter(O::OdbiorCzesciowy), 0, 0},
            {"fee payment, the new contract left, the comment saved", false, "", nullptr,
             [](TUslugiObslugiUmowy& u) { u.Okna[IndeksOperacji(O::OdbiorCzesciowy)] = Reszta(0, true); }, 0,
             WybierzIEnter(O::OdbiorCzesciowy), 1, 0},
        };
        // Each case resets the contract, queues its message, stubs navigation and a window
        // handler, then calls the entry and checks what was used.
        for (const auto& p : przypadki) {
            const QByteArray opis(p.opis);
            UstawStan(p.stan);
            // A message is queued only when one is expected, and the final IloscPozostalych()==0
            // proves it was shown.
            if (p.komunikat != nullptr) {
                platforma::skrypt::DodajOdpowiedz(QString::fromUtf8(p.komunikat));
            }
            // zastepstwo is held to the end of the iteration; the stub makes the partial-sale
            // register return p.rejestr.
            testy::TNawigacjaTestowa nawigacja;
            const auto zastepstwo = nawigacja.Zastap(okno->Kontekst());
            nawigacja.Dzialanie.OtworzSprzedazCzesciowa = [&p](QWidget*, TKontekstProgramu&, std::int32_t) {
                return p.rejestr;
            };
            bool otwarte = false;
            platforma::OczekujOkna([&](QDialog* o) {
                otwarte = true;
                TObslugaUmowyForm* f = Obsluga(o);
                // The handler fails if the dialog is not the service window or if the case
                // expected no window (an empty kierowca).
                QVERIFY2(f != nullptr && p.kierowca, opis.constData());
                // Services are swapped before the load is awaited, so the stubs are in place
                // before the driver runs any operation.
                if (p.uslugi) {
                    p.uslugi(f->Uslugi);
                }
                QTRY_VERIFY(f->Stan().Umowa.ID_Umowy == id);
                p.kierowca(f);
            });
            // nowa starts at -1, so comparing it with p.nowa (0 or 4321) proves the entry wrote it
            // in every case.
            std::int32_t nowa = -1;
            const int wynik = ObslugaUmowy(okno->Kontekst(), okno, p.bezUmowy ? 0 : id, nowa);
            // Drops a handler a case never used, so it cannot catch the next case's dialog.
            platforma::WyczyscOczekiwaneOkna();
            QVERIFY2(otwarte == static_cast<bool>(p.kierowca), opis.constData());
            QVERIFY2(wynik == p.wynik, opis.constData());
            QVERIFY2(nowa == p.nowa, opis.constData());
            QVERIFY2(platforma::skrypt::IloscPozostalych() == 0, opis.constData());
        }
        // Leaves the contract plainly open for later tests.
        UstawStan("");
    }

    // The window binds every choice's operation itself, whoever opens it: no
    // choice waits for its opener to fill it in.
    void kazdyWyborMaOperacje() {
        // Only constructed, never shown: the bindings must exist straight after construction.
        TObslugaUmowyForm f(okno->Kontekst(), okno);
        // Tags run from 1 to kIloscOperacjiObslugi, and IndeksOperacji maps each one to its slot
        // in Okna and Operacje.
        for (int tag = 1; tag <= kIloscOperacjiObslugi; ++tag) {
            const auto o = static_cast<O>(tag);
            const std::size_t i = IndeksOperacji(o);
            // Deletion counts as bound only with both SprawdzUmowe and UsunUmowe; every other
            // choice needs a window or a direct operation.
            const bool powiazana = o == O::UsuniecieUmowy ? f.Uslugi.SprawdzUmowe && f.Uslugi.UsunUmowe
                                                          : f.Uslugi.Okna[i] || f.Uslugi.Operacje[i];
            QVERIFY2(powiazana, QByteArray::number(tag).constData());
        }
        QVERIFY(f.Uslugi.SprawdzUmowe);
    }

    // The captions, the struck-out and bold ones, Enter and the double click,
    // and the reload after a display mark answered No.
    void wyboryIEnter() {
        Pokaz(id);
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, id);
        TObslugaUmowyForm f(okno->Kontekst(), okno);
        // Records the id the extension window receives, which must be the contract shown in the
        // main window.
        std::int32_t przedluzona = 0;
        f.Uslugi.Okna[IndeksOperacji(O::Przedluzenie)] = [&](QWidget*, std::int32_t ID,
                                                             const TDecyzjaObslugi&) {
            przedluzona = ID;
            return TWynikOknaObslugi{true, false, 0, 0, {}};
        };
        int wystawy = 0;
        // Counts the display runs; the stub returns -2 when the decision carries Cofniecie and 0
        // otherwise.
        f.Uslugi.Operacje[IndeksOperacji(O::Wystawa)] = [&](QWidget*, std::int32_t,
                                                            const TDecyzjaObslugi& d) {
            ++wystawy;
            return d.Cofniecie ? -2 : 0;
        };
        // Captions come from the contract loaded in the main window, before the window opens.
        f.UstawOpisyOperacji(okno->BiezacaUmowa);
        // The answers are consumed in order: Yes to running the display, then No to closing the
        // window.
        platforma::skrypt::DodajOdpowiedz("Czy wykonać wystawę ?", platforma::Odpowiedz::Tak);
        platforma::skrypt::DodajOdpowiedz("Czy zamknąć okno ?", platforma::Odpowiedz::Nie);
        platforma::OczekujOkna([&](QDialog* o) {
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f.Stan().Umowa.ID_Umowy == id);
            // Only the first 25 characters are compared, so the version after the "v" may change
            // freely.
            QCOMPARE(f.windowTitle().left(25), QString::fromUtf8("Kredana - Obsługa umowy v"));
            QCOMPARE(f.Wybor(O::OdbiorOdkup)->text(), QString("Odkup"));
            QCOMPARE(f.Wybor(O::ZmianaTypuUmowy)->text(), QString("Zmiana typu umowy na PRZECHOWANIE"));
            // An open contract starts on the first choice, with every choice
            // on (the rights are asked when one is run).
            QVERIFY(f.Wybor(O::OdbiorOdkup)->isChecked());
            QVERIFY(f.Wybor(O::OdbiorOdkup)->font().bold());
            QVERIFY(!Przekreslony(f.Wybor(O::OdbiorOdkup)));
            QVERIFY(!f.Wybor(O::Przedluzenie)->font().bold());
            QVERIFY(f.Wybor(O::SprzedazVATMarza)->isEnabled());
            QVERIFY(!Przekreslony(f.Wybor(O::SprzedazVATMarza)));
            QVERIFY(f.Wybor(O::Odroczenie)->isEnabled());
            QVERIFY(f.Wybor(O::Wystawa)->isEnabled());
            testy::ZapiszZrzut(o, "obsluga_umowy");
            // A display mark answered "do not close": reloaded, the choice kept.
            f.Wybor(O::Wystawa)->click();
            // The clicked choice takes the bold font from the first choice.
            QVERIFY(f.Wybor(O::Wystawa)->font().bold());
            QVERIFY(!f.Wybor(O::OdbiorOdkup)->font().bold());
            QTest::keyClick(o, Qt::Key_Return);
            QCOMPARE(wystawy, 1);
            QVERIFY(o->isVisible());
            // The operation counts as a change even though the window stayed open.
            QVERIFY(f.Zmiany);
            QVERIFY(f.Wybor(O::Wystawa)->isChecked());
            // A double click runs the choice as Enter does.
            QTest::mouseDClick(f.Wybor(O::Przedluzenie), Qt::LeftButton);
        });
        // Returns once the handler's double click on the extension has run it and closed the
        // window.
        platforma::PokazModalnie(&f);
        QCOMPARE(przedluzona, id);
        QVERIFY(f.Zmiany);
        QVERIFY(!f.isVisible());
    }

    // A cashier's walk: F5 on the shown contract, Down to the extension and
    // Enter, a later term and Enter, the confirmation by Enter; the main
    // window then shows the contract again with its new event.
    void spacerKlawiszami() {
        Pokaz(id);
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, id);
        // The main window's event list length is taken before the walk, so the new event can be
        // found at its end.
        const std::size_t zdarzenPrzed = okno->ListaZdarzen.size();
        const std::int64_t wBazie = Zdarzen();
        platforma::OczekujOkna([&](QDialog* o) {
            TObslugaUmowyForm* f = Obsluga(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            // The first choice must have focus, so that Down moves the selection to the extension
            // as a cashier's key would.
            QTRY_VERIFY(f->Wybor(O::OdbiorOdkup)->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QVERIFY(f->Wybor(O::Przedluzenie)->isChecked());
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TPrzedluzenieForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f->Umowa().ID_Umowy == id);
            // The term combo gets focus before PageDown, which picks a later term.
            f->MyComboBoxTermin->setFocus();
            QTest::keyClick(f->MyComboBoxTermin, Qt::Key_PageDown);
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::OczekujOkna([&](QDialog* o) {
            auto* d = qobject_cast<TZatwierdzenieTransakcjiForm*>(o);
            QVERIFY(d != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            // F1 is pressed only when a receipt checkbox exists and is checked; Return then
            // confirms.
            if (d->MyCheckBoxParagon != nullptr && d->MyCheckBoxParagon->isChecked()) {
                QTest::keyClick(o, Qt::Key_F1);
            }
            QTest::keyClick(o, Qt::Key_Return);
        });
        // F5 on the main window starts the whole chain. The three handlers above are consumed in
        // the order the dialogs open.
        QTest::keyClick(okno, Qt::Key_F5);
        // No handler left over means each of the three dialogs opened.
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(Zdarzen(), wBazie + 1);
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, id);
        QCOMPARE(okno->ListaZdarzen.size(), zdarzenPrzed + 1);
        QCOMPARE(okno->ListaZdarzen.back().RodzajZdarzenia, TRodzajZdarzenia::Przedluzenie);
        testy::ZapiszZrzut(okno, "obsluga_umowy_okno_glowne");
    }

    // The deletion chosen in the service window: No keeps everything; Yes
    // and a reason delete the contract and close the window as changed.
    void usuniecieUmowy() {
        // Administrator mode is set before the window is built, and the deletion choice must then
        // be enabled.
        okno->Kontekst().TrybAdministratora = true;
        TObslugaUmowyForm f(okno->Kontekst(), okno);
        TUmowa umowa;
        umowa.ID_Umowy = id;
        // A contract carrying only its id is enough for the captions here.
        f.UstawOpisyOperacji(umowa);
        platforma::OczekujOkna([&](QDialog* o) {
            QTRY_VERIFY(f.Stan().Umowa.ID_Umowy == id);
            QVERIFY(f.Wybor(O::UsuniecieUmowy)->isEnabled());
            // The first answer is No: the window stays open and Zmiany stays false.
            platforma::skrypt::DodajOdpowiedz("Czy usunąć umowę ?", platforma::Odpowiedz::Nie);
            WybierzIEnter(O::UsuniecieUmowy)(&f);
            QVERIFY(o->isVisible());
            QVERIFY(!f.Zmiany);
            // Yes and the success notice are queued before Return, in the order the window asks.
            // The reason dialog in between is handled by the next handler.
            platforma::skrypt::DodajOdpowiedz("Czy usunąć umowę ?", platforma::Odpowiedz::Tak);
            platforma::skrypt::DodajOdpowiedz("Umowa została usunięta pomyślnie.");
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::OczekujOkna([&](QDialog* o) {
            auto* d = qobject_cast<TPowodUsunieciaUmowyForm*>(o);
            QVERIFY(d != nullptr);
            // The reason is typed only after the edit has focus, so no key goes to the window
            // before it is ready.
            QTRY_VERIFY(d->EditPowod->hasFocus());
            QTest::keyClicks(d->EditPowod, "Pomylka");
            QTest::keyClick(o, Qt::Key_Return);
        });
        // After the window closes, Zmiany must be set and the contract's row gone.
        platforma::PokazModalnie(&f);
        QVERIFY(f.Zmiany);
        QCOMPARE(
            testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy WHERE ID_Umowy=" + std::to_string(id)),
            std::int64_t{0});
    }
};

KREDANA_TEST_QT(TestObslugaUmowyOkno);

#include "TestObslugaUmowyOkno.moc"
