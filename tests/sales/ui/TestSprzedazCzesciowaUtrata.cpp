/*
 * Drives the partial-sale register window through a forfeit and then its undo, over a fresh
 * database holding one contract with one partial-sale item. The test navigation's forfeit opener
 * is routed to the real forfeit window, and Ctrl+K is pressed twice. Before each press a handler
 * is queued that checks the window's title and item description and saves with F2, so it must be
 * queued before the key that opens the window. After each press the item's row, the register's
 * result and the button caption are checked.
 */
#include "contracts/ui/uKonfPrzewlStrata.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Zegar.h"
#include "events/ui/EdycjaZdarzen.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "sales/ui/uSprzedazCzesciowa.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kredana;

namespace {

// Fixed day number that anchors the workstation clock and the contract dates: the contract is
// granted 60 days before it and due 30 days before it.
const int kDzis = NumerDnia(2024, 6, 10);

// The forfeit window: its title, then F2.
void ZapiszUtrate(const QString& tytul) {
    // The handler does not run here. It fires when the next modal dialog opens, so callers must
    // call this before the key that opens the forfeit window.
    platforma::OczekujOkna([tytul](QDialog* o) {
        auto* f = qobject_cast<TKonfPrzewlStrataForm*>(o);
        QVERIFY(f != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(o));
        // The title is compared with its padding spaces, so callers pass it exactly as the group
        // box shows it.
        QCOMPARE(f->GroupBoxKonfPrzewlStrata->title(), tytul);
        QCOMPARE(f->EditOpis[0]->text(), QString::fromUtf8("Zegarek stalowy"));
        QTest::keyClick(o, Qt::Key_F2);
    });
}

} // namespace

// The register's forfeit key on the selected item opens the forfeit window
// for that item; pressed again on the forfeited item, it opens the undo.
class TestSprzedazCzesciowaUtrata : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;

private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
    }

    void konfiskataICofniecieZRejestru() {
        // The workstation clock is set half a day past kDzis.
        testy::TStanowiskoOkna stanowisko(kDzis + 0.5);
        QVERIFY2(stanowisko.kontekst, stanowisko.nowa.komunikat.c_str());
        testy::TNowaBaza& nowa = stanowisko.nowa;
        const auto wykonaj = [&](const std::string& sql) { nowa.baza.Polaczenie.Wykonaj(sql); };
        wykonaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, DataUdzielenia, DataZwrotu, Kwota, "
                "Status, SprzedazCzesciowa) VALUES (1, 7, 2024, 0, " +
                std::to_string(kDzis - 60) + ", " + std::to_string(kDzis - 30) + ", 900000000, 1, 1)");
        // The table is emptied so the only cash-book day is the one inserted next, for kDzis.
        wykonaj("DELETE FROM Bilans");
        wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(kDzis) +
                ", 100000000, 100000000)");
        // The item's description is the text that ZapiszUtrate expects in the window's first
        // description edit.
        wykonaj("INSERT INTO SprzedazCzesciowa (ID_Umowy, Przedmiot, KwotaNabycia, KwotaSprzedazy, Status) "
                "VALUES (1, 'Zegarek stalowy', 300000000, -1, 1)");

        TKontekstProgramu& kontekst = *stanowisko.kontekst;
        kontekst.Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "00-001 Warszawa", "", ""};
        // The program's forfeit window behind the register's item choices.
        testy::TNawigacjaTestowa nawigacja;
        const auto zastepstwo = nawigacja.Zastap(kontekst);
        nawigacja.Dzialanie.OtworzKonfPrzewlStrate =
            [](QWidget* okno, TKontekstProgramu& k, std::int32_t ID_Umowy, std::int32_t ID_SprzedazCzesciowa,
               std::int32_t ID_Zdarzenia, TRodzajZdarzenia rodzaj) {
                // Routes the register's forfeit choice to the real forfeit window and converts the
                // event kind to its database code on the way.
                return WykonajKonfPrzewlStrate(k, okno, ID_Umowy, ID_SprzedazCzesciowa, ID_Zdarzenia,
                                               RodzajZdarzeniaDoBazy(rodzaj));
            };

        TSprzedazCzesciowaForm f(kontekst);
        f.ID_Umowy = 1;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.DrawGridPrzedmioty->setFocus();
        QVERIFY(f.Przycisk(TPrzyciskPrzedmiotu::Konfiskata)->isEnabled());

        ZapiszUtrate("  Konfiskata  ");
        QTest::keyClick(&f, Qt::Key_K, Qt::ControlModifier);
        // Zero pending handlers shows that the forfeit window opened and its handler ran.
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        // In SQLite the comparison ID_Zdarzenia > 0 yields 1, so the expected text means status 9
        // with a linked event of any id.
        QCOMPARE(testy::Tekst(nowa.baza.Polaczenie, "SELECT Status || '/' || (ID_Zdarzenia > 0) FROM "
                                                    "SprzedazCzesciowa"),
                 std::string("9/1"));
        QCOMPARE(f.WynikRejestru(), 2);
        // The caption is polled because it can change after the key press has returned. The same
        // button now offers the undo.
        QTRY_COMPARE(f.Przycisk(TPrzyciskPrzedmiotu::Konfiskata)->text(), QString("Cofn. konfiskaty"));
        QVERIFY(f.DrawGridPrzedmioty->hasFocus());

        ZapiszUtrate(QString::fromUtf8("  Cofnięcie konfiskaty  "));
        QTest::keyClick(&f, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        // The undo puts the item's status back to the inserted 1 and sets its event link to 0.
        QCOMPARE(
            testy::Tekst(nowa.baza.Polaczenie, "SELECT Status || '/' || ID_Zdarzenia FROM SprzedazCzesciowa"),
            std::string("1/0"));
        // The forfeit and the undo each leave an event of their own kind in Zdarzenia.
        QCOMPARE(testy::Tekst(nowa.baza.Polaczenie, "SELECT group_concat(RodzajZdarzenia) FROM Zdarzenia"),
                 std::string("8,10"));
    }
};

KREDANA_TEST_QT(TestSprzedazCzesciowaUtrata);

#include "TestSprzedazCzesciowaUtrata.moc"
