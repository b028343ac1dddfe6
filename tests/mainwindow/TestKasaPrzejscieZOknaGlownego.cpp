/*
 * Drives the cash desk with real key presses from the main window and checks both the windows and
 * the database rows. Each window the walk expects gets a handler registered with
 * platforma::OczekujOkna before the key that opens it is pressed. The handler is given that
 * dialog, and the flag it sets is checked after the key returns. The handlers nest: balance, then
 * day view, multi-day view and its day, then the KP window with its confirmation, its list, and
 * the edit window with its own confirmation. The KP and closing totals are read before F12 and
 * compared after the walk.
 */
#include "cash/BilansDzien.h"
#include "cash/BilansOkresu.h"
#include "cash/BilansWielodniowy.h"
#include "cash/ui/SiatkaBilansu.h"
#include "cash/ui/uBilans.h"
#include "cash/ui/uBilansDzien.h"
#include "cash/ui/uBilansWielodniowy.h"
#include "cash/ui/uEdycjaKPKW.h"
#include "cash/ui/uKPKW.h"
#include "cash/ui/uKPKWSzczegoly.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Modalne.h"
#include "platform/NaglowekSiatki.h"
#include "platform/Siatka.h"
#include "platform/WyborDaty.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Pisanie.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

using namespace kredana;

namespace {

// Sends the key to whichever widget has focus, so it lands where a cashier's key would. Each
// caller sets the focus first.
void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers modyfikatory = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), klawisz, modyfikatory);
}

// A window a handler was given is closed when the handler ends, whatever
// check failed in it, so a failure never leaves the walk waiting.
struct TZamknijNaKoniec {
    QDialog* okno;
    // Only a window that is still visible is rejected, so a window the handler already closed with
    // Escape or F2 is left alone. QVERIFY returns from the lambda on failure, and this destructor
    // runs then too.
    ~TZamknijNaKoniec() {
        if (okno->isVisible()) {
            okno->reject();
        }
    }
};

// Enter in the confirmation without receipt or card boxes.
void ZatwierdzEnterem(bool& zatwierdzono) {
    // Must be called before the key that opens the confirmation. The caller checks the flag after
    // that key returns, so a confirmation that never appeared leaves it false.
    platforma::OczekujOkna([&zatwierdzono](QDialog* z) {
        TZamknijNaKoniec zamknij{z};
        QVERIFY(qobject_cast<TZatwierdzenieTransakcjiForm*>(z) != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(z));
        QTest::keyClick(z, Qt::Key_Return);
        zatwierdzono = true;
    });
}

} // namespace

// The cash desk as a cashier reaches it from the main window: F12, the
// balance computed, the day and multi-day views, a slip typed in the KP
// window, its list, its edit window, and the balance moved by the edit.
class TestKasaPrzejscieZOknaGlownego : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
private slots:
    void initTestCase() {
        // Prepares the test workstation once for every test in the class. On failure, QVERIFY2
        // prints the text from stanowisko.Blad().
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{20, 80, 2, 2}, 11), stanowisko.Blad());
    }
    void init() {
        // Each test gets a fresh main window over baza, and cleanup closes it again.
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() { QVERIFY(stanowisko.Zamknij(baza)); }
    void cleanupTestCase() { stanowisko.Usun(); }

    void odF12DoEdycjiSlipu() {
        const int kasjer = DodajKasjera();
        // Cashier login is switched on and the new cashier is made the logged-in one, so F12 goes
        // through the rights check that DodajKasjera's rights let through. The setting is switched
        // back off at the end.
        baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=1");
        okno->Kontekst().UstawieniaLokalne.ZalogowanyKasjer = kasjer;
        const int dzis = okno->Kontekst().Zegar.Dzisiaj();
        // Lambdas, so each call reads the row again. The value before the walk and the value after
        // it give the change the walk made.
        const auto kp = [&] {
            return testy::Liczba(baza.Polaczenie, "SELECT KP FROM Bilans WHERE Data=" + std::to_string(dzis));
        };
        const auto zamkniecie = [&] {
            return testy::Liczba(baza.Polaczenie,
                                 "SELECT KwotaZamkniecia FROM Bilans WHERE Data=" + std::to_string(dzis));
        };
        const std::int64_t kpPrzed = kp();
        const std::int64_t zamknieciePrzed = zamkniecie();

        bool bilansOtwarty = false;
        // Registered before the F12 further down, so this handler is given the balance window
        // while the whole walk below runs inside that key press.
        platforma::OczekujOkna([&](QDialog* d) {
            TZamknijNaKoniec zamknij{d};
            auto* bilans = qobject_cast<TBilansForm*>(d);
            QVERIFY(bilans != nullptr);
            bilansOtwarty = true;
            QVERIFY(QTest::qWaitForWindowActive(d));
            // QTRY_VERIFY polls until the result is shown, because the check waits for the balance
            // to be computed.
            QTRY_VERIFY(bilans->CzyWynikPokazany());
            QVERIFY(bilans->DrawGridBilans->hasFocus());
            // The first row is highlighted from the start, not after an arrow key.
            QVERIFY(bilans->DrawGridBilans->selectionModel()->isRowSelected(0));
            testy::ZapiszZrzut(d, "kasa-glowne-1-bilans");
            Dzien(*bilans);
            QVERIFY(bilans->DrawGridBilans->hasFocus());
            // Wielodniowy leaves the start date a week back. Setting it to dzis again and pressing
            // CTRL+ENTER brings back a one-day result, so the KP cell read later belongs to today.
            Wielodniowy(*bilans, dzis);
            bilans->DateTimePickerDataOd->setDate(Data(dzis));
            // Focus goes back to the grid because Klawisz sends CTRL+ENTER to the focused widget.
            bilans->DrawGridBilans->setFocus();
            Klawisz(Qt::Key_Return, Qt::ControlModifier);
            QVERIFY(bilans->CzyWynikPokazany());
            QCOMPARE(bilans->PokazanyOd(), dzis);
            SlipIEdycja(*bilans, kasjer);
            QVERIFY(bilans->DrawGridBilans->hasFocus());
            // Retried until the grid is refreshed after the edit. The KP cell must show the old
            // total plus 40'000000, the edited amount, not 25 plus 40.
            QTRY_COMPARE(bilans->DrawGridBilans->item(kWierszKP, 1)->text(),
                         Q(FormatujKwoteZl(kpPrzed + 40'000000)));
            testy::ZapiszZrzut(d, "kasa-glowne-6-bilans-po-edycji");
            // Escape must close the balance, so the F12 press returns.
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        });
        QTest::keyClick(okno, Qt::Key_F12);
        QVERIFY(bilansOtwarty);
        // Every handler registered during the walk was used, so no expected window failed to open.
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);

        // The slip typed at 25,00 and edited to 40,00 left 40,00 in the book.
        QCOMPARE(kp(), kpPrzed + 40'000000);
        // The closing amount moves by the same 40'000000 as KP.
        QCOMPARE(zamkniecie(), zamknieciePrzed + 40'000000);
        // The only event for this cashier holds the edited value, not the 25'000000 first typed.
        QCOMPARE(testy::Liczba(baza.Polaczenie,
                               "SELECT Wartosc FROM Zdarzenia WHERE ID_Kasjera=" + std::to_string(kasjer)),
                 std::int64_t{40'000000});
        baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=0");
    }

private:
    // F1 on one day: the day view of that day.
    void Dzien(TBilansForm& bilans) {
        bool pokazany = false;
        platforma::OczekujOkna([&](QDialog* d) {
            TZamknijNaKoniec zamknij{d};
            auto* widok = qobject_cast<TBilansDzienForm*>(d);
            QVERIFY(widok != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(d));
            // The group box title names the day the balance shows, padded with two spaces on each
            // side.
            QCOMPARE(Tytul(d), Q("  Bilans kasowy w dniu: " + DataNaTekst(bilans.PokazanyOd()) + "  "));
            testy::ZapiszZrzut(d, "kasa-glowne-2-dzien");
            pokazany = true;
            // Escape closes the day view so that the F1 press below returns.
            QTest::keyClick(d, Qt::Key_Escape);
        });
        // Goes to the balance grid, which the caller leaves focused.
        Klawisz(Qt::Key_F1);
        QVERIFY(pokazany);
    }

    // A week back, CTRL+ENTER and F1: the multi-day view, one row per day;
    // Enter on a row opens that day.
    void Wielodniowy(TBilansForm& bilans, int dzis) {
        // Focus is on the date picker, so CTRL+ENTER goes there. The check below shows that focus
        // then moves to the grid.
        bilans.DateTimePickerDataOd->setFocus();
        bilans.DateTimePickerDataOd->setDate(Data(dzis - 6));
        Klawisz(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(bilans.CzyWynikPokazany());
        QVERIFY(bilans.DrawGridBilans->hasFocus());
        // The start is read back from the window rather than assumed to be dzis - 6. Because it is
        // earlier than dzis, F1 opens the multi-day view here rather than the one-day view Dzien
        // sees.
        const int od = bilans.PokazanyOd();
        QVERIFY(od < dzis);
        bool pokazany = false;
        bool dzien = false;
        platforma::OczekujOkna([&](QDialog* d) {
            TZamknijNaKoniec zamknij{d};
            auto* widok = qobject_cast<TBilansWielodniowyForm*>(d);
            QVERIFY(widok != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(d));
            // One row per day, both ends included. With dzis 1000 and od 994, that makes 7 rows,
            // the first dated 994.
            QCOMPARE(static_cast<int>(widok->Dane().Wiersze.size()), dzis - od + 1);
            QCOMPARE(widok->Dane().Wiersze.front().Data, od);
            // No caption is cut, whatever font stands in for the grid's: each,
            // in the font and weight its header paints it in, stands centred
            // inside its column's lines.
            const platforma::TNaglowekSiatki* naglowek = widok->Siatka()->Naglowek();
            const QFontMetrics miara(naglowek->CzcionkaTytulow());
            for (int k = 0; k < naglowek->count(); ++k) {
                const QString tekst =
                    widok->Siatka()->Model()->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
                // Each caption plus a two-pixel margin must fit its section. For example, a
                // caption 98 pixels wide needs a section of at least 100.
                QVERIFY2(miara.horizontalAdvance(tekst) + 2 <= naglowek->sectionSize(k), qPrintable(tekst));
            }
            testy::ZapiszZrzut(d, "kasa-glowne-3-dni");
            pokazany = true;
            // Registered before the Enter below, so the day view opens and closes inside that key
            // press.
            platforma::OczekujOkna([&](QDialog* w) {
                TZamknijNaKoniec zamknijDzien{w};
                auto* jeden = qobject_cast<TBilansDzienForm*>(w);
                QVERIFY(jeden != nullptr);
                QCOMPARE(Tytul(w), Q("  Bilans kasowy w dniu: " + DataNaTekst(od) + "  "));
                dzien = true;
                QTest::keyClick(w, Qt::Key_Escape);
            });
            widok->Siatka()->setFocus();
            // Row 0 is the first day, od, which is why the inner handler expects od in the title.
            widok->Siatka()->WybierzWiersz(0);
            Klawisz(Qt::Key_Return);
            // Closes the multi-day view once its day view has closed, so the F1 press returns.
            QTest::keyClick(d, Qt::Key_Escape);
        });
        Klawisz(Qt::Key_F1);
        QVERIFY(pokazany);
        QVERIFY(dzien);
    }

    // Enter on "Wejścia do kasy - KP": a slip of 25,00 typed and saved; Enter
    // on the cashier's totals row: the list; F4: the slip's window, where the
    // amount becomes 40,00 and F2 saves it.
    void SlipIEdycja(TBilansForm& bilans, int kasjer) {
        bool kpkwOtwarte = false;
        bool lista = false;
        bool edycja = false;
        platforma::OczekujOkna([&](QDialog* d) {
            TZamknijNaKoniec zamknij{d};
            auto* kpkw = qobject_cast<TKPKWForm*>(d);
            QVERIFY(kpkw != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(d));
            kpkwOtwarte = true;
            QVERIFY(kpkw->EditKwota->isEnabled());
            // The amount is typed as "25", and Return finishes the field as a cashier would.
            QTest::keyClicks(kpkw->EditKwota, "25");
            QTest::keyClick(kpkw->EditKwota, Qt::Key_Return);
            testy::Wpisz(kpkw->EditKomentarz, "Wpłata na zmianę");
            testy::ZapiszZrzut(d, "kasa-glowne-4-kpkw");
            bool zatwierdzono = false;
            // Registered before F2, which saves the slip through the confirmation.
            ZatwierdzEnterem(zatwierdzono);
            QTest::keyClick(d, Qt::Key_F2);
            QVERIFY(zatwierdzono);

            // Looks for this cashier's row in the totals. The last match is kept, and -1 is left
            // when there is none, which fails the check below.
            int wiersz = -1;
            for (std::size_t i = 0; i < kpkw->Sumy().Wiersze.size(); ++i) {
                if (kpkw->Sumy().Wiersze[i].ID_Kasjera == kasjer) {
                    wiersz = static_cast<int>(i);
                }
            }
            QVERIFY(wiersz >= 0);
            // The 25 typed is held as 25'000000.
            QCOMPARE(kpkw->Sumy().Wiersze[static_cast<std::size_t>(wiersz)].Suma, TKwota{25'000000});
            platforma::OczekujOkna([&](QDialog* l) {
                TZamknijNaKoniec zamknijListe{l};
                auto* szczegoly = qobject_cast<TKPKWSzczegolyForm*>(l);
                QVERIFY(szczegoly != nullptr);
                QVERIFY(QTest::qWaitForWindowActive(l));
                lista = true;
                // Only the slip just saved is listed, so F4 below edits that slip.
                QCOMPARE(szczegoly->Szczegoly().Slipy.size(), std::size_t(1));
                testy::ZapiszZrzut(l, "kasa-glowne-5-lista");
                platforma::OczekujOkna([&](QDialog* e) {
                    TZamknijNaKoniec zamknijEdycje{e};
                    auto* slip = qobject_cast<TEdycjaKPKWForm*>(e);
                    QVERIFY(slip != nullptr);
                    QVERIFY(QTest::qWaitForWindowActive(e));
                    edycja = true;
                    QVERIFY(slip->EditKwota->isEnabled());
                    slip->EditKwota->setFocus();
                    // Selecting all makes "40" replace the 25 instead of being added to it.
                    slip->EditKwota->selectAll();
                    QTest::keyClicks(slip->EditKwota, "40");
                    testy::ZapiszZrzut(e, "kasa-glowne-5-edycja");
                    bool potwierdzono = false;
                    ZatwierdzEnterem(potwierdzono);
                    QTest::keyClick(e, Qt::Key_F2);
                    QVERIFY(potwierdzono);
                    // Confirming closes the edit window itself.
                    QVERIFY(!e->isVisible());
                });
                // F4 opens the edit window, whose handler runs inside this press. Escape then
                // closes the list.
                QTest::keyClick(l, Qt::Key_F4);
                QTest::keyClick(l, Qt::Key_Escape);
            });
            // The cashier's row is focused and selected, so that Enter opens the list for that
            // cashier.
            kpkw->DrawGridKasjerzy->setFocus();
            kpkw->DrawGridKasjerzy->WybierzWiersz(wiersz);
            Klawisz(Qt::Key_Return);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        bilans.DrawGridBilans->setFocus();
        // Column 0 of the KP row. Enter there opens the KP window whose handler is registered
        // above.
        bilans.DrawGridBilans->setCurrentCell(kWierszKP, 0);
        Klawisz(Qt::Key_Return);
        QVERIFY(kpkwOtwarte);
        QVERIFY(lista);
        QVERIFY(edycja);
    }

    // A KP cashier with no password, allowed into the cash desk and to edit
    // his own slips.
    int DodajKasjera() {
        // Both rights are ORed into one bit mask, which is stored as text below.
        const std::int64_t prawa = BitPrawa(TPrawoKasjera::WejscieDoBilansuKasowego) |
                                   BitPrawa(TPrawoKasjera::EdycjaUsuwanieWlasnychKPKW);
        TZapytanie z(baza.Polaczenie);
        z.Dodaj("INSERT INTO Kasjerzy (Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2)");
        z.Dodaj("VALUES (:par_K, :par_K00, :par_H, :par_I, :par_I1, :par_I2)");
        z.Ustaw(":par_K", ZakodujDoBazy("Ewa Kasowa"));
        z.Ustaw(":par_K00", KluczSortowania("Ewa Kasowa"));
        z.Ustaw(":par_H", ZapisHasla(""));
        z.Ustaw(":par_I", ZakodujDoBazy(RoleNaTekst(kRolaKP)));
        z.Ustaw(":par_I1", ZakodujDoBazy(PrawaNaTekst(prawa)));
        z.Ustaw(":par_I2", ZakodujDoBazy(PrawaNaTekst(0)));
        z.Wykonaj();
        // The new row's ID identifies the cashier in the totals rows and in Zdarzenia.
        return static_cast<int>(baza.Polaczenie.OstatniId());
    }

    // Turns a day number into a QDate through DataZNumeruDnia's year, month and day.
    static QDate Data(int dzien) {
        const auto d = DataZNumeruDnia(dzien);
        return QDate(d.Rok, d.Miesiac, d.Dzien);
    }
    static QString Tytul(QDialog* d) {
        // Takes the first group box in the dialog. With none, it returns an empty string, so a
        // title comparison fails rather than crashing.
        auto* grupa = d->findChild<QGroupBox*>();
        return grupa != nullptr ? grupa->title() : QString{};
    }
    static QString Q(const std::string& s) { return QString::fromStdString(s); }

    TBaza baza;
    TKredanaMainForm* okno = nullptr;
};

KREDANA_TEST_QT(TestKasaPrzejscieZOknaGlownego);
#include "TestKasaPrzejscieZOknaGlownego.moc"
