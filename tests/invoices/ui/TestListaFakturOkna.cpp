#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Wersja.h"
#include "invoices/ui/uFakturaWybor.h"
#include "invoices/ui/uListaFaktur.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

using namespace kredana;

namespace {

void Aktywuj(QWidget* okno) {
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno));
    QTRY_COMPARE(QApplication::activeWindow(), okno);
}

void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(cel != nullptr);
    QTest::keyClick(cel, klawisz, mod);
}

// A fresh database with n VAT-margin invoices: two a day from 1 March 2024,
// the second of each day written first, so that the list must sort them.
struct TBazaFaktur : testy::TNowaBaza {
    explicit TBazaFaktur(int n, const std::string& nabywca = "Hurt-Złoto") {
        Utworz();
        baza.Polaczenie.Wykonaj("BEGIN");
        const int start = NumerDnia(2024, 3, 1);
        for (int i = n; i >= 1; --i) {
            baza.Polaczenie.Wykonaj("INSERT INTO Faktury (ID_Faktury, TypFaktury, DataWystawienia, Numer, "
                                    "NumeracjaRodzaj, Symbol, "
                                    "SymbolRodzaj, KwotaSprzedazy, Nabywca_Nazwa1, Nabywca_Nazwa2) VALUES (" +
                                    std::to_string(100 + i) + ", 1, " + std::to_string(start + (i - 1) / 2) +
                                    ", " + std::to_string(i) + ", 1, 'FV', 1, " +
                                    std::to_string(i * 1'250'000) + ", '" + nabywca + "', 'Sp. z o.o.')");
        }
    }
};

// Opens the list with the inputs given, runs the test's steps on it once it
// has loaded, and returns after it closes.
void OtworzListe(TListaFakturForm& lista, const std::function<void(TListaFakturForm*)>& kroki) {
    platforma::OczekujOkna([&](QDialog* okno) {
        auto* l = qobject_cast<TListaFakturForm*>(okno);
        Aktywuj(l);
        QTRY_VERIFY(l->CzyWczytano());
        QTRY_COMPARE(l->ID_Faktury, 0);
        kroki(l);
        // A failed check returns early: the window must not be left waiting.
        if (l->isVisible()) {
            l->reject();
        }
    });
    platforma::PokazModalnie(&lista);
}

void PodwojneKlikniecie(TListaFakturForm* l, int wiersz) {
    QWidget* v = l->DrawGridFaktury->viewport();
    const QPoint p = l->DrawGridFaktury->visualRect(l->DrawGridFaktury->model()->index(wiersz, 0)).center();
    // The second press arrives as the double click; the choice waits for
    // its release.
    QTest::mouseClick(v, Qt::LeftButton, {}, p);
    QTest::mouseDClick(v, Qt::LeftButton, {}, p);
    QVERIFY(l->isVisible());
    QTest::mouseRelease(v, Qt::LeftButton, {}, p);
}

} // namespace

// The invoice list and the two choice dialogs, driven by keys.
class TestListaFakturOkna : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
    }

    // Nothing stored: the choose button is off, Enter and a double click do
    // nothing, ESC leaves without a choice.
    void pustaLista() {
        TBazaFaktur t(0);
        TListaFakturForm lista(t.baza);
        QCOMPARE(lista.windowTitle(), QString("Kredana - Lista faktur v") + kWersjaProgramu);
        OtworzListe(lista, [](TListaFakturForm* l) {
            QVERIFY(!l->SpeedButtonWybierz->isEnabled());
            QVERIFY(!l->PanelFaktury->isEnabled());
            Klawisz(Qt::Key_Return);
            l->SpeedButtonWybierz->click();
            QVERIFY(l->isVisible());
            Klawisz(Qt::Key_Escape);
        });
        QVERIFY(!lista.Wybrano);
        QCOMPARE(lista.ID_Faktury, 0);
        QCOMPARE(lista.PierwszyWiersz, -1);
    }

    // The latest invoice, last by day and number, is selected; Ctrl+Up and
    // Left are swallowed; Enter chooses it with the top row.
    void ostatniWierszIWybor() {
        TBazaFaktur t(5);
        TListaFakturForm lista(t.baza);
        OtworzListe(lista, [](TListaFakturForm* l) {
            QCOMPARE(l->Lista().size(), std::size_t(5));
            QCOMPARE(l->Lista()[0].ID_Faktury, 101);
            QCOMPARE(l->Lista()[1].ID_Faktury, 102);
            QCOMPARE(l->Lista()[4].NumerTekst, std::string("FV/5/2024"));
            QCOMPARE(l->DrawGridFaktury->WybranyWiersz(), 4);
            QVERIFY(l->SpeedButtonWybierz->isEnabled());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(l->DrawGridFaktury));
            QCOMPARE(l->DrawGridFaktury->columnWidth(3), 128);
            Klawisz(Qt::Key_Up, Qt::ControlModifier);
            Klawisz(Qt::Key_Left);
            QCOMPARE(l->DrawGridFaktury->WybranyWiersz(), 4);
            Klawisz(Qt::Key_Up);
            QCOMPARE(l->DrawGridFaktury->WybranyWiersz(), 3);
            // Every cell is written bold, the selected row's and the others'.
            QFont zwykla = l->DrawGridFaktury->font();
            zwykla.setBold(false);
            QFont gruba = zwykla;
            gruba.setBold(true);
            for (int w : {0, 3, 4}) {
                for (int k = 0; k < 5; ++k) {
                    QVERIFY2(testy::CzcionkaKomorki(l->DrawGridFaktury, w, k, {zwykla, gruba}) == 1,
                             qPrintable(QString("row %1 column %2").arg(w).arg(k)));
                }
            }
            testy::ZapiszZrzut(l, "lista-faktur");
            Klawisz(Qt::Key_Return);
        });
        QVERIFY(lista.Wybrano);
        QCOMPARE(lista.ID_Faktury, 104);
        QCOMPARE(lista.PierwszyWiersz, 0);
    }

    // Chosen from a scrolled list by a double click, then reopened with the
    // choice: the same rows show with that invoice selected. An invoice no
    // longer listed selects the last row.
    void ponowneOtwarcie() {
        TBazaFaktur t(80, std::string(120, 'W'));
        TListaFakturForm lista(t.baza);
        int gorny = -1;
        OtworzListe(lista, [&](TListaFakturForm* l) {
            QCOMPARE(l->DrawGridFaktury->columnWidth(3), 110);
            const QFontMetrics miara(l->DrawGridFaktury->font());
            const QString nabywca = QString::fromStdString(l->Lista()[0].NabywcaTekst);
            QVERIFY(miara.horizontalAdvance(nabywca) <= 483 - 8);
            QVERIFY(miara.horizontalAdvance(nabywca + "W") > 483 - 8);
            QVERIFY(nabywca.startsWith("WWW") && !nabywca.endsWith("…"));
            for (int i = 0; i < 50; ++i) {
                Klawisz(Qt::Key_Up);
            }
            for (int i = 0; i < 5; ++i) {
                Klawisz(Qt::Key_Down);
            }
            gorny = l->DrawGridFaktury->GornyWiersz();
            QCOMPARE(gorny, 29);
            QCOMPARE(l->DrawGridFaktury->WybranyWiersz(), 34);
            testy::ZapiszZrzut(l, "lista-faktur-przewijana");
            PodwojneKlikniecie(l, 35);
        });
        QVERIFY(lista.Wybrano);
        QCOMPARE(lista.ID_Faktury, 136);
        QCOMPARE(lista.PierwszyWiersz, gorny);

        TListaFakturForm znowu(t.baza);
        znowu.ID_Faktury = 136;
        znowu.PierwszyWiersz = gorny;
        OtworzListe(znowu, [&](TListaFakturForm* l) {
            QCOMPARE(l->DrawGridFaktury->WybranyWiersz(), 35);
            QCOMPARE(l->DrawGridFaktury->GornyWiersz(), gorny);
            QCOMPARE(l->PierwszyWiersz, -1);
            Klawisz(Qt::Key_Escape);
        });
        QVERIFY(!znowu.Wybrano);

        t.baza.Polaczenie.Wykonaj("DELETE FROM Faktury WHERE ID_Faktury=136");
        TListaFakturForm bez(t.baza);
        bez.ID_Faktury = 136;
        bez.PierwszyWiersz = gorny;
        OtworzListe(bez, [&](TListaFakturForm* l) {
            QCOMPARE(l->DrawGridFaktury->WybranyWiersz(), 78);
            Klawisz(Qt::Key_Return);
        });
        QVERIFY(bez.Wybrano);
        QCOMPARE(bez.ID_Faktury, 180);
    }

    // A list that cannot be read says so and ends the program.
    void bladOdczytu() {
        TBazaFaktur t(2);
        t.baza.Polaczenie.Wykonaj("DROP TABLE PozycjeFaktury");
        platforma::skrypt::DodajOdpowiedz("Nie można odczytać danych z bazy.\r\nProgram zostanie wyłączony.");
        int kod = 0;
        platforma::UstawObslugeZakonczenia([&](int k) { kod = k; });
        TListaFakturForm lista(t.baza);
        platforma::PokazModalnie(&lista);
        platforma::UstawObslugeZakonczenia({});
        QVERIFY(platforma::CzyProgramKonczy());
        QCOMPARE(kod, 1);
        platforma::ZresetujZakonczenie();
        QVERIFY(!lista.Wybrano);
        QVERIFY(lista.Lista().empty());
    }

    // Each key of the two choice dialogs and what it leaves behind.
    void wyborKlawiszami_data() {
        QTest::addColumn<bool>("wydruk");
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<int>("mod");
        QTest::addColumn<bool>("wybrano");
        QTest::addColumn<int>("wynik");
        const int bez = Qt::NoModifier, ctrl = Qt::ControlModifier;
        QTest::newRow("nowa faktura") << false << int(Qt::Key_Return) << bez << true << 0;
        QTest::newRow("dołącz") << false << int(Qt::Key_F1) << bez << true << 1;
        QTest::newRow("anuluj wybór") << false << int(Qt::Key_Escape) << bez << false << 2;
        QTest::newRow("oryginał i kopia") << true << int(Qt::Key_Enter) << bez << true << 0;
        QTest::newRow("oryginał") << true << int(Qt::Key_O) << ctrl << true << 1;
        QTest::newRow("kopia") << true << int(Qt::Key_K) << ctrl << true << 2;
        QTest::newRow("bez wydruku") << true << int(Qt::Key_Escape) << bez << false << 3;
    }
    void wyborKlawiszami() {
        QFETCH(bool, wydruk);
        QFETCH(int, klawisz);
        QFETCH(int, mod);
        QFETCH(bool, wybrano);
        QFETCH(int, wynik);
        platforma::OczekujOkna([&](QDialog* okno) {
            Aktywuj(okno);
            testy::ZapiszZrzut(okno, wydruk ? "wybor-wydruku-faktury" : "wybor-faktury");
            QTest::keyClick(okno, static_cast<Qt::Key>(klawisz), static_cast<Qt::KeyboardModifiers>(mod));
        });
        if (wydruk) {
            QCOMPARE(WybierzKopieFaktury(nullptr), wynik);
        } else {
            TFakturaWyborForm okno;
            QCOMPARE(okno.windowTitle(), QString("Kredana - Wybór faktury v") + kWersjaProgramu);
            platforma::PokazModalnie(&okno);
            QCOMPARE(okno.Wybrano, wybrano);
            QCOMPARE(int(okno.WyborFaktury), wynik);
        }
    }
};

KREDANA_TEST_QT(TestListaFakturOkna);
#include "TestListaFakturOkna.moc"
