#include "contracts/ui/SiatkaZdarzen.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/ui/MyIntEdit.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "mainwindow/uUmowyKlientaWybor.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/OddzialTestowy.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

// CTRL+I and CTRL+S of the main window: the scope chooser, the hand-over to
// the contract list and the reload its change code asks for; the search and
// the next free number after it. The list and the search are replaced by
// recorders here; their own tests drive them.
class TestUmowyKlientaZOknaGlownego : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    // Built once per test case in initTestCase and shared by every test. Each test opens and
    // closes its own window on it through baza.
    std::unique_ptr<testy::TOddzialTestowy> oddzial;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
    testy::TNawigacjaTestowa nawigacja;

    // What the recorded contract-list action last received, plus how many times it was called.
    // init resets it to zeros and Brak.
    struct TWywolanie {
        int ile = 0;
        std::int32_t ID_Klienta = 0;
        TZakresUmowKlienta zakres = TZakresUmowKlienta::Brak;
        std::int32_t ID_Umowy = 0;
    } wywolanie;
    // The value the recorder returns as the list's change code. Each test sets it before pressing
    // CTRL+I.
    int kodListy = 0;

    std::int64_t Liczba(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }
    // QVERIFY inside a helper only returns from the helper, so a failed show does not stop the
    // calling test.
    void Pokaz(std::int32_t id) { QVERIFY(testy::PokazUmowe(*okno, baza, id)); }
    // The chooser answered by a key.
    void OdpowiedzWyboru(int klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        // Registers a handler for the next modal dialog before the key that opens it is pressed.
        // The dialog blocks in its own loop, so the handler is what answers it.
        platforma::OczekujOkna([klawisz, mod](QDialog* d) {
            QVERIFY(qobject_cast<TUmowyKlientaWyborForm*>(d) != nullptr);
            QTest::keyClick(d, static_cast<Qt::Key>(klawisz), mod);
        });
    }

private slots:
    void initTestCase() {
        oddzial = std::make_unique<testy::TOddzialTestowy>(TRozmiarGeneratora{40, 200, 2, 2}, 23);
        QVERIFY2(oddzial->Wynik().wynik == 0, oddzial->Wynik().komunikat.c_str());
    }
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        // A no-op handler means an end request from the window cannot stop the test process.
        // cleanup then checks through CzyProgramKonczy that no end was requested.
        platforma::UstawObslugeZakonczenia([](int) {});
        okno = oddzial->OtworzOkno(baza);
        QVERIFY(okno != nullptr);
        wywolanie = {};
        kodListy = 0;
        nawigacja.Wyczysc();
        // Actions the test does not replace go on to the window's own navigation, which is saved
        // before UstawNawigacje swaps it out.
        nawigacja.Dalej = &okno->Nawigacja();
        okno->UstawNawigacje(nawigacja);
        nawigacja.Dzialanie.OtworzUmowyKlienta = [this](QWidget*, std::int32_t klient,
                                                        TZakresUmowKlienta zakres, std::int32_t umowa) {
            wywolanie = {wywolanie.ile + 1, klient, zakres, umowa};
            return kodListy;
        };
    }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        oddzial->ZamknijOkno(baza);
        okno = nullptr;
        odpowiedzi.Zakoncz();
        QVERIFY(!platforma::CzyProgramKonczy());
        platforma::UstawObslugeZakonczenia({});
    }
    void cleanupTestCase() { oddzial.reset(); }

    void wyborZakresu_data() {
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<int>("modyfikator");
        QTest::addColumn<int>("zakres");
        QTest::newRow("Enter: all") << int(Qt::Key_Return) << int(Qt::NoModifier) << 0;
        QTest::newRow("CTRL+O: open") << int(Qt::Key_O) << int(Qt::ControlModifier) << 1;
        QTest::newRow("CTRL+Z: closed") << int(Qt::Key_Z) << int(Qt::ControlModifier) << 2;
        // The value 3 is only a marker for "no call". The other rows match the int values of the
        // TZakresUmowKlienta passed to the recorder, so CTRL+O expects 1.
        QTest::newRow("ESC: nothing") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 3;
    }
    void wyborZakresu() {
        QFETCH(int, klawisz);
        QFETCH(int, modyfikator);
        QFETCH(int, zakres);
        const auto id =
            static_cast<std::int32_t>(Liczba("SELECT MAX(ID_Umowy) FROM Umowy WHERE ID_Klienta>0"));
        Pokaz(id);
        OdpowiedzWyboru(klawisz, Qt::KeyboardModifiers(modyfikator));
        QTest::keyClick(okno, Qt::Key_I, Qt::ControlModifier);
        // Zero waiting handlers proves the chooser actually opened and consumed the answer, for
        // ESC as well as for the other keys.
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        if (zakres == 3) {
            QCOMPARE(wywolanie.ile, 0);
            return;
        }
        QCOMPARE(wywolanie.ile, 1);
        QCOMPARE(static_cast<int>(wywolanie.zakres), zakres);
        // The shown contract's id is handed on, and the client id must be the one stored for that
        // contract in Umowy.
        QCOMPARE(wywolanie.ID_Umowy, id);
        QCOMPARE(static_cast<std::int64_t>(wywolanie.ID_Klienta),
                 Liczba("SELECT ID_Klienta FROM Umowy WHERE ID_Umowy=" + std::to_string(id)));
    }

    void zamkniecieWyboruNicNieWybiera() {
        TUmowyKlientaWyborForm wybor(okno);
        wybor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wybor));
        testy::ZapiszZrzut(&wybor, "umowy-klienta-wybor");
        wybor.close();
        // Closing without a key leaves WybranyZakres at Brak, which the window treats as no
        // choice.
        QCOMPARE(wybor.WybranyZakres, TZakresUmowKlienta::Brak);
    }

    void bezUmowyOstrzezenie() {
        QTest::keyClick(okno, Qt::Key_Escape); // the next free number: no contract shown
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, 0);
        skrypt::DodajOdpowiedz("Nie wybrano żadnej umowy.", platforma::Odpowiedz::Ok);
        QTest::keyClick(okno, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(wywolanie.ile, 0);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
    }

    // The change code of the list: 1 keeps the contract and its selected
    // event, 2 shows it again on its last event, 3 leaves the next number.
    void kodZmiany_data() {
        QTest::addColumn<int>("kod");
        QTest::newRow("0 nothing") << 0;
        QTest::newRow("1 reload keeping the event") << 1;
        QTest::newRow("2 reload on the last event") << 2;
        QTest::newRow("3 next free number") << 3;
    }
    void kodZmiany() {
        QFETCH(int, kod);
        // At least three events are required so that the first row picked below differs from the
        // last event that code 2 must select.
        const auto id = static_cast<std::int32_t>(
            Liczba("SELECT MAX(u.ID_Umowy) FROM Umowy u WHERE u.ID_Klienta>0 AND "
                   "(SELECT COUNT(*) FROM ZdarzeniaUmowy z WHERE z.ID_Umowy=u.ID_Umowy)>=3"));
        QVERIFY(id > 0);
        Pokaz(id);
        auto* siatka = okno->Panel()->SiatkaZdarzen();
        // Row 0 is selected before the list opens, so code 1 can be told apart from code 2 by
        // which event stays selected.
        siatka->WybierzWiersz(0);
        const std::int32_t pierwsze = okno->Panel()->WybraneZdarzenie();
        kodListy = kod;
        OdpowiedzWyboru(Qt::Key_Return);
        QTest::keyClick(okno, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(wywolanie.ile, 1);
        switch (kod) {
        case 0:
        case 1:
            QCOMPARE(okno->BiezacaUmowa.ID_Umowy, id);
            QCOMPARE(okno->Panel()->WybraneZdarzenie(), pierwsze);
            break;
        case 2:
            QCOMPARE(okno->BiezacaUmowa.ID_Umowy, id);
            QCOMPARE(okno->Panel()->WybraneZdarzenie(), okno->ListaZdarzen.back().ID_Zdarzenia);
            break;
        default:
            // Codes 3 and higher leave the window on the next free number, which has contract id
            // 0.
            QCOMPARE(okno->BiezacaUmowa.ID_Umowy, 0);
            break;
        }
    }

    void szukanieIPotemNastepnyNumer() {
        const auto id = static_cast<std::int32_t>(Liczba("SELECT MAX(ID_Umowy) FROM Umowy"));
        Pokaz(id);
        int otwarto = 0;
        std::int32_t pokazanaWSzukaniu = -1;
        // Records what the window showed at the moment the search opened. This is how the test
        // proves the switch to the next free number came before the search.
        nawigacja.Dzialanie.OtworzSzukanieUmow = [&](QWidget*) {
            ++otwarto;
            pokazanaWSzukaniu = okno->BiezacaUmowa.ID_Umowy;
        };
        QTest::keyClick(okno, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(otwarto, 1);
        QCOMPARE(pokazanaWSzukaniu, 0); // the next free number comes first
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, 0);
        testy::ZapiszZrzut(okno, "okno-glowne-szukanie");
    }
};

KREDANA_TEST_QT(TestUmowyKlientaZOknaGlownego);

#include "TestUmowyKlientaZOknaGlownego.moc"
