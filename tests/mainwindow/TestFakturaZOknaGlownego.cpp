/*
 * Tests the "[CTRL + F]  Faktura" button of the contract panel in the main window, the contract
 * card and the contract history. initTestCase prepares one generated workstation for the whole
 * class, and init and cleanup open and close the main window on baza for every test. Znajdz picks
 * the newest event of a given kind, and Wybierz loads its contract by F1, year and typed number,
 * then selects that event's row. Modal dialogs are caught with OczekujOkna, so a test can see
 * which class opened and read the database at the moment it opened.
 */
#include "contracts/ui/SiatkaZdarzen.h"
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/ui/MyIntEdit.h"
#include "invoices/ui/uFakturaVATMarza.h"
#include "invoices/ui/uFakturaWybor.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uHistoriaUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "mainwindow/uUmowa.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kredana;

// "[CTRL + F]  Faktura" of the main window, the contract card and the history:
// shown, enabled on a VAT-margin sale only, and leading to the invoice windows.
class TestFakturaZOknaGlownego : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    // Opened by stanowisko.Otworz in init and closed in cleanup. Znajdz and the database checks
    // query it.
    TBaza baza;
    TKredanaMainForm* okno = nullptr;

    struct TZnalezione {
        std::int32_t ID_Zdarzenia = 0;
        std::int32_t ID_Umowy = 0;
        int Numer = 0;
        int Rok = 0;
    };
    // Returns zeros when no event of that kind exists, which the callers' checks on ID_Zdarzenia
    // catch. The shared query object is cleared before and after use so that it leaves no
    // parameters or open result behind.
    TZnalezione Znajdz(TRodzajZdarzenia rodzaj) {
        auto& q = baza.Zapytanie;
        q.Wyczysc();
        q.Dodaj("SELECT ID_Zdarzenia, ID_Umowy, UmowyNumer, UmowyRok FROM ZdarzeniaUmowy")
            .Dodaj("WHERE RodzajZdarzenia=:par_RodzajZdarzenia ORDER BY ID_Zdarzenia DESC LIMIT 1");
        q.Ustaw(":par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(rodzaj));
        q.Otworz();
        TZnalezione z;
        if (!q.Eof()) {
            z.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt());
            z.ID_Umowy = static_cast<std::int32_t>(q.Pole("ID_Umowy").JakoInt());
            z.Numer = static_cast<int>(q.Pole("UmowyNumer").JakoInt());
            z.Rok = static_cast<int>(q.Pole("UmowyRok").JakoInt());
        }
        q.Wyczysc();
        return z;
    }
    void Wybierz(const TZnalezione& z) {
        // The year is set directly but the number is typed key by key, so the edit's own key
        // handling loads the contract before the number is compared.
        QTest::keyClick(okno, Qt::Key_F1);
        okno->EditRok()->setText(QString::number(z.Rok));
        QTest::keyClicks(okno->EditNumer(), QString::number(z.Numer));
        QCOMPARE(okno->BiezacaUmowa.Numer, z.Numer);
        auto* siatka = okno->Panel()->SiatkaZdarzen();
        // Matches the event by ID rather than by position, because the grid's rows follow the
        // order of ListaZdarzen.
        for (std::size_t i = 0; i < okno->ListaZdarzen.size(); ++i) {
            if (okno->ListaZdarzen[i].ID_Zdarzenia == z.ID_Zdarzenia) {
                siatka->WybierzWiersz(static_cast<int>(i));
            }
        }
        QCOMPARE(okno->Panel()->WybraneZdarzenie(), z.ID_Zdarzenia);
    }

private slots:
    void initTestCase() {
        // If preparation fails, the whole test case fails with the workstation's error text.
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{20, 120, 2, 2}, 7), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        okno = nullptr;
        // Closing must succeed, so that each test starts from a freshly opened main window.
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    void przyciskTylkoNaSprzedazy() {
        QPushButton* faktura = okno->Panel()->PrzyciskFaktura();
        QVERIFY(faktura->isVisible());
        QVERIFY(!faktura->isEnabled());
        QTest::keyClick(okno, Qt::Key_F, Qt::ControlModifier); // no contract: nothing opens

        // The generated data must contain an extension event. Selecting it must leave the button
        // disabled.
        const TZnalezione inne = Znajdz(TRodzajZdarzenia::Przedluzenie);
        QVERIFY(inne.ID_Zdarzenia > 0);
        Wybierz(inne);
        QVERIFY(!faktura->isEnabled());

        const TZnalezione sprzedaz = Znajdz(TRodzajZdarzenia::SprzedazVATMarza);
        QVERIFY(sprzedaz.ID_Zdarzenia > 0);
        Wybierz(sprzedaz);
        QVERIFY(faktura->isEnabled());
        testy::ZapiszZrzut(okno, "faktura-przycisk");

        // CTRL+F on the sale opens the invoice's choice (or its invoice when
        // it has one); leaving it changes nothing.
        okno->Kontekst().Uprawnienia.LogowanieWlaczone = false;
        QString otwarte;
        // Records the class of whichever dialog opens and rejects it, so the operation ends
        // without saving.
        platforma::OczekujOkna([&](QDialog* d) {
            otwarte = d->metaObject()->className();
            d->reject();
        });
        QTest::keyClick(okno, Qt::Key_F, Qt::ControlModifier);
        // A generated sale may already have an invoice, in which case the invoice window opens
        // instead of the choice.
        QVERIFY2(otwarte == "kredana::TFakturaWyborForm" || otwarte == "kredana::TFakturaVATMarzaForm",
                 qPrintable(otwarte));
        // Leaving the dialog keeps the selected event.
        QCOMPARE(okno->Panel()->WybraneZdarzenie(), sprzedaz.ID_Zdarzenia);

        // The card and the history show the button too, enabled on the sale.
        TUmowaForm karta(okno->Kontekst(), okno);
        karta.ID_Umowy = sprzedaz.ID_Umowy;
        // Tells the card which event row to select after loading, so the button's state reflects
        // the sale.
        karta.ZdarzenieDoZaznaczenia = sprzedaz.ID_Zdarzenia;
        karta.show();
        karta.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&karta));
        QTRY_VERIFY(karta.CzyWczytano());
        QVERIFY(karta.Panel()->PrzyciskFaktura()->isVisible());
        QVERIFY(karta.Panel()->PrzyciskFaktura()->isEnabled());
        karta.reject();
        THistoriaUmowyForm historia(okno->Kontekst(), okno);
        historia.ID_Umowy = sprzedaz.ID_Umowy;
        historia.ZdarzenieDoZaznaczenia = sprzedaz.ID_Zdarzenia;
        historia.show();
        historia.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&historia));
        QTRY_VERIFY(historia.CzyWczytano());
        QVERIFY(historia.Panel()->PrzyciskFaktura()->isVisible());
        QVERIFY(historia.Panel()->PrzyciskFaktura()->isEnabled());
        historia.reject();
    }

    // CTRL+F on a sale with a comment typed and not yet saved: the comment is
    // in the database when the invoice opens, so the reload after a saved
    // invoice keeps it; the main window clears the calculator's hand-over too.
    void ctrlFZapisujeKomentarzNajpierw_data() {
        QTest::addColumn<bool>("karta");
        QTest::newRow("main window") << false;
        QTest::newRow("contract card") << true;
    }
    void ctrlFZapisujeKomentarzNajpierw() {
        QFETCH(bool, karta);
        TKontekstProgramu& k = okno->Kontekst();
        k.Uprawnienia.LogowanieWlaczone = false;
        const TZnalezione sprzedaz = Znajdz(TRodzajZdarzenia::SprzedazVATMarza);
        QVERIFY(sprzedaz.ID_Zdarzenia > 0);
        QWidget* cel = okno;
        TPanelUmowy* panel = okno->Panel();
        std::unique_ptr<TUmowaForm> oknoKarty;
        if (karta) {
            oknoKarty = std::make_unique<TUmowaForm>(k, okno);
            oknoKarty->ID_Umowy = sprzedaz.ID_Umowy;
            oknoKarty->ZdarzenieDoZaznaczenia = sprzedaz.ID_Zdarzenia;
            oknoKarty->show();
            oknoKarty->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(oknoKarty.get()));
            QTRY_VERIFY(oknoKarty->CzyWczytano());
            cel = oknoKarty.get();
            panel = oknoKarty->Panel();
        } else {
            Wybierz(sprzedaz);
            // Set by hand so that the check in the handler can see the main window clear it before
            // the invoice opens.
            k.Dane.DaneKalkulatora.Aktywne = true;
        }
        QTRY_COMPARE(panel->WybraneZdarzenie(), sprzedaz.ID_Zdarzenia);
        QVERIFY(panel->PrzyciskFaktura()->isEnabled());
        QCheckBox* zaznacz = panel->CheckBoxKomentarz();
        QVERIFY(zaznacz->isEnabled());
        if (!zaznacz->isChecked()) {
            // Clicking an already ticked box would untick it, so it is clicked only when it is
            // clear.
            QTest::mouseClick(zaznacz, Qt::LeftButton);
        }
        QLineEdit* edit = panel->EditKomentarzOpis();
        QVERIFY(edit->isEnabled());
        edit->setFocus();
        // Selecting everything first makes the typed text replace any comment the generated data
        // holds.
        edit->selectAll();
        QTest::keyClicks(edit, "Klient prosi o fakture 17");
        const std::string umowa = " FROM Umowy WHERE ID_Umowy=" + std::to_string(sprzedaz.ID_Umowy);
        if (karta) {
            // On the card CTRL+F acts only from the event grid: from the
            // comment edit it opens nothing and saves nothing.
            const std::string przed =
                testy::Tekst(baza.Polaczenie, "SELECT IFNULL(KomentarzOpis, '')" + umowa);
            // This handler would catch any dialog that opens. Finding it still pending afterwards
            // proves nothing opened, and it is then dropped.
            platforma::OczekujOkna([](QDialog* d) { d->reject(); });
            QTest::keyClick(edit, Qt::Key_F, Qt::ControlModifier);
            QCOMPARE(platforma::IloscOczekiwanychOkien(), 1);
            platforma::WyczyscOczekiwaneOkna();
            QCOMPARE(testy::Tekst(baza.Polaczenie, "SELECT IFNULL(KomentarzOpis, '')" + umowa), przed);
            QVERIFY(edit->hasFocus());
        }
        // Focus moves to the event grid because on the card CTRL+F acts only from there.
        panel->SiatkaZdarzen()->setFocus();

        std::string zapisany;
        bool kalkulator = true;
        platforma::OczekujOkna([&](QDialog* d) {
            // Runs while the invoice dialog is open, so it reads the comment as stored before the
            // operation continued.
            zapisany =
                testy::Tekst(baza.Polaczenie, "SELECT Komentarz||' '||IFNULL(KomentarzOpis, '')" + umowa);
            kalkulator = k.Dane.DaneKalkulatora.Aktywne;
            d->reject();
        });
        QTest::keyClick(cel, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        // The tick is stored as 1 in Komentarz, followed by the typed text. This shows the comment
        // was saved before the dialog opened.
        QCOMPARE(zapisany, std::string("1 Klient prosi o fakture 17"));
        QCOMPARE(kalkulator, false);
        if (oknoKarty) {
            oknoKarty->reject();
        }
    }
};

KREDANA_TEST_QT(TestFakturaZOknaGlownego);
#include "TestFakturaZOknaGlownego.moc"
