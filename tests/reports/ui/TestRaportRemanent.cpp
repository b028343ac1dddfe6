/*
 * Drives the stock-taking report window and its row-range dialog with keys and clicks, as a
 * cashier would, and checks captions, loaded rows and totals, print-outs and dialog validation.
 * Each test builds a TStanowisko, which fills a fresh database with numbered gold contracts and a
 * logged-in cashier, sets the printer kind, then shows the window modally through Pokaz. Dialogs
 * opened from inside the window are answered by handlers registered with OczekujOkna before the
 * key that opens them, because the modal call blocks until the dialog closes. Print-outs are
 * caught by a TSinkTestowy alive during the keys and read back as page text or raw bytes. A second
 * connection to the same file lets a test prove the report wrote nothing.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "events/ui/uObslugaUmowy.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uPrzedzial.h"
#include "reports/ui/uRaportRemanent.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <sqlite3.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// The report day: contract i is granted on D-40+i and due on D+i, so every contract is granted
// before it, and the window title shows it as 2024-06-10.
const int D = NumerDnia(2024, 6, 10);
// One złoty in stored amount units; both the amounts and the masses below are scaled by it.
constexpr TKwota kZl = kJednostkaKwoty;

// A point with a logged-in cashier and a stock of n gold contracts (the
// second split into an item and its rest), each granted before the day.
struct TStanowisko : testy::TStanowiskoOkna {
    TPolaczenie inne;

    // Returns with nothing done when no context was built, so each test checks kontekst before
    // using the point.
    explicit TStanowisko(int umow) {
        if (!kontekst) {
            return;
        }
        // Cashier 3 matches the Kasjerzy row written below, whose name "Anna" the print-outs show
        // after "Raport wydrukował:".
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        // Contract i gets amount i*100 zł and mass i units; with three contracts the second row
        // shows "200,00" and the total is 600 zł, shown as "600,00". The long surname and given
        // names make the grid cut the name to its column.
        for (int i = 1; i <= umow; ++i) {
            Wykonaj("INSERT INTO Umowy (ID_Umowy, ID_Klienta, TypUmowy, Numer, Rok, Nazwisko, Imie, "
                    "DataUdzielenia, "
                    "DataZwrotu, Kwota, Masa, RodzajPrzedmiotu, Opis, Status) VALUES (" +
                    std::to_string(i) + ", 1, 1, " + std::to_string(i) + ", 2024, 'Wiśniewska-Grabowska " +
                    std::to_string(i) + "', 'Małgorzata Aleksandra', " + std::to_string(D - 40 + i) + ", " +
                    std::to_string(D + i) + ", " + std::to_string(i * 100 * kZl) + ", " +
                    std::to_string(i * kZl) + ", 1, 'obrączka', 1)");
        }
        // Contract 2 gets one partial-sale item of one unit at fineness 585 and a cost of 50 zł,
        // which the warehouse print-out shows as "obrączka Złoto pr.585".
        if (umow >= 2) {
            Wykonaj("INSERT INTO SprzedazCzesciowa (ID_Umowy, RodzajPrzedmiotu, Przedmiot, Masa, Proba, "
                    "KwotaNabycia) "
                    "VALUES (2, 1, 'obrączka', " +
                    std::to_string(kZl) + ", 585, " + std::to_string(50 * kZl) + ")");
        }
        // The name is bound as a parameter after ZakodujDoBazy, so it is stored in the database's
        // own encoding. INSERT OR REPLACE overwrites any row 3 already in the fixture.
        TZapytanie q(nowa.baza.Polaczenie);
        q.Dodaj("INSERT OR REPLACE INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) "
                "VALUES (3, :par_Kasjer, 'a', '', '', '', '')");
        q.Ustaw(":par_Kasjer", ZakodujDoBazy("Anna"));
        q.Wykonaj();
        // Opened after all inserts, so the later baseline taken with Stan already includes the
        // fixture.
        inne.Otworz(nowa.baza.Polaczenie.Plik());
    }
    void Wykonaj(const std::string& sql) { nowa.baza.Polaczenie.Wykonaj(sql); }
    // Pairs the change count of the main handle with the data_version seen from the other
    // connection. Equal pairs before and after a test mean that this handle changed no rows and no
    // commit landed in the file.
    std::pair<int, std::int64_t> Stan() {
        return {sqlite3_total_changes(nowa.baza.Polaczenie.Uchwyt()),
                testy::Liczba(inne, "PRAGMA data_version")};
    }
    // Kind 0 is the page printer and 1 the dot-matrix one; oddo is the switch that asks for a row
    // range. Both are narrowed to bytes as the settings store them.
    void Drukarka(int rodzaj, int oddo) {
        kontekst->UstawieniaLokalne.RodzajDrukarki = static_cast<std::uint8_t>(rodzaj);
        kontekst->UstawieniaLokalne.RemanentODDO = static_cast<std::uint8_t>(oddo);
        kontekst->UstawieniaLokalne.PortUSB = 1; // the dot-matrix printer through the print queue
    }
};

// The window shown modally; w runs inside it once it is loaded and active.
void Pokaz(TRaportRemanentForm& o, const std::function<void()>& w) {
    // Registered before the modal call, which blocks. The handler waits until the window is active
    // and its header has been filled by the load at first activation, then runs w.
    platforma::OczekujOkna([&](QDialog*) {
        QVERIFY(QTest::qWaitForWindowActive(&o));
        QTRY_VERIFY(!o.Remanent().Naglowek.empty());
        w();
    });
    platforma::PokazModalnie(&o);
}

// The range dialog, answered by keys: the two numbers typed, Enter from the
// last field; or ESC.
void OdpowiedzPrzedzialem(const QString& od, const QString& doLp, bool* pokazano = nullptr) {
    // Captures by value because the handler runs after this function has returned; pokazano must
    // outlive the dialog. An empty od answers with Escape alone.
    platforma::OczekujOkna([=](QDialog* d) {
        auto* p = qobject_cast<TPrzedzialForm*>(d);
        QVERIFY(p != nullptr);
        if (pokazano != nullptr) {
            *pokazano = true;
        }
        // The dialog opens with the focus in EditOd. The fields are cleared before typing because
        // they come prefilled with the full range.
        QTRY_VERIFY(p->EditOd->hasFocus());
        if (od.isEmpty()) {
            QTest::keyClick(p->EditOd, Qt::Key_Escape);
            return;
        }
        p->EditOd->clear();
        QTest::keyClicks(p->EditOd, od);
        QTest::keyClick(p->EditOd, Qt::Key_Return);
        p->EditDo->clear();
        QTest::keyClicks(p->EditDo, doLp);
        QTest::keyClick(p->EditDo, Qt::Key_Return);
    });
}

// The text lines of the first page of print-out wydruk. at() throws when that print-out or page is
// missing.
const std::vector<std::string>& Strona(const testy::TSinkTestowy& sink, std::size_t wydruk = 0) {
    return sink->Wydruki.at(wydruk).Strony.at(0).Tekst;
}

// True when any line contains fragment as a substring, so column padding around it does not
// matter.
bool Zawiera(const std::vector<std::string>& linie, const std::string& fragment) {
    return std::any_of(linie.begin(), linie.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

} // namespace

// The stock-taking window used by keys as a cashier would.
class TestRaportRemanent : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    // Starts the scripted answers to message boxes for this test.
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        // Drops window handlers a failed test left queued, so that they cannot answer a dialog in
        // the next test.
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // The setter's captions for both kinds; an unknown kind changes none.
    void CaptionsByKind() {
        TStanowisko s(0);
        QVERIFY(s.kontekst);
        TRaportRemanentForm o(*s.kontekst);
        // Kind 1 is the accounting variant; the day formats as 2024-06-10 in the title label.
        o.UstawRodzajRaportu(D, 1);
        QCOMPARE(o.windowTitle(), QString("Kredana - Raport - Remanent księgowość v2.08"));
        QCOMPARE(o.GroupBoxRaport->title(), QString("  Raport Remanent księgowość  "));
        QCOMPARE(o.LabelTytul->text(), QString("REMANENT KSIĘGOWOŚĆ NA DZIEŃ: 2024-06-10"));
        // Kind 7 is unknown: even with the day moved to D+1 the label keeps the earlier day, so
        // nothing was reset.
        o.UstawRodzajRaportu(D + 1, 7);
        QCOMPARE(o.LabelTytul->text(), QString("REMANENT KSIĘGOWOŚĆ NA DZIEŃ: 2024-06-10"));
        // Kind 0 switches every caption to the warehouse variant.
        o.UstawRodzajRaportu(D, 0);
        QCOMPARE(o.windowTitle(), QString("Kredana - Raport - Remanent magazyn v2.08"));
        QCOMPARE(o.GroupBoxRaport->title(), QString("  Raport Remanent magazyn  "));
        QCOMPARE(o.LabelTytul->text(), QString("REMANENT MAGAZYN NA DZIEŃ: 2024-06-10"));
    }

    // Loaded at the first activation: rows, totals, names cut to their
    // column; every print-out on a page printer without the range switch
    // goes straight to the printer with page numbers; ESC closes; nothing of
    // the file changes.
    void LoadAndPrintWithoutRange() {
        TStanowisko s(3);
        QVERIFY(s.kontekst);
        // Page printer with the range switch off, so no range dialog appears before printing.
        s.Drukarka(0, 0);
        TRaportRemanentForm o(*s.kontekst);
        o.UstawRodzajRaportu(D, 0);
        // Baseline taken after the fixture was built, so only what the window does is compared at
        // the end.
        const auto przed = s.Stan();
        bool zamkniete = false;
        Pokaz(o, [&] {
            QCOMPARE(o.DrawGridRaport->Model()->rowCount(), 3);
            QVERIFY(o.DrawGridRaport->hasFocus());
            QVERIFY(o.SpeedButtonPokazUmowe->isEnabled());
            QVERIFY(o.SpeedButtonObslugaUmowy->isEnabled());
            // Row 1, column 6 is contract 2's amount, 200 zł.
            QCOMPARE(o.DrawGridRaport->Model()->Tekst(1, 6), QString("200,00"));
            // The totals grid holds the contract count 3 at (0,1) and the sum 100+200+300 = 600 zł
            // at (10,4).
            QCOMPARE(o.DrawGridSuma->Model()->Tekst(0, 1), QString("3"));
            QCOMPARE(o.DrawGridSuma->Model()->Tekst(10, 4), QString("600,00"));
            const QString nazwisko = o.DrawGridRaport->Model()->Tekst(0, 2);
            QVERIFY(nazwisko.size() < QString("Wiśniewska-Grabowska 1 Małgorzata Aleksandra").size());
            testy::ZapiszZrzut(&o, "raport_remanent");
            {
                testy::TSinkTestowy sink;
                // F6, F1 and F3 each produce one print-out, in that order: the full report, its
                // summary, and the combined report.
                QTest::keyClick(&o, Qt::Key_F6);
                QTest::keyClick(&o, Qt::Key_F1);
                QTest::keyClick(&o, Qt::Key_F3);
                QCOMPARE(sink->Wydruki.size(), std::size_t(3));
                testy::ZapiszStronyWydruku(*sink, "raport_remanent");
                QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Raport Remanent"));
                QCOMPARE(sink->Wydruki[1].Tytul, std::string("Kredana - Raport Podsumowanie Remanentu"));
                QCOMPARE(sink->Wydruki[2].Tytul, std::string("Kredana - Raport Podsumowanie Remanent"));
                for (std::size_t i = 0; i < 3; ++i) {
                    QVERIFY(Zawiera(Strona(sink, i), "Strona 1 / "));
                    QVERIFY(Zawiera(Strona(sink, i), "Raport wydrukował: Anna"));
                }
                QVERIFY(Zawiera(Strona(sink, 0), "REMANENT - MAGAZYN"));
                QVERIFY(Zawiera(Strona(sink, 0), "obrączka Złoto pr.585"));
                QVERIFY(!Zawiera(Strona(sink, 0), "ŚREDNIO"));
                QVERIFY(Zawiera(Strona(sink, 1), "REMANENT - MAGAZYN (PODSUMOWANIE)"));
                QVERIFY(Zawiera(Strona(sink, 2), "ŚREDNIO"));
            }
            QTest::keyClick(&o, Qt::Key_Escape);
            // Read inside the handler, right after Escape, while the modal call is still running.
            zamkniete = !o.isVisible();
        });
        QVERIFY(zamkniete);
        QCOMPARE(s.Stan(), przed);
    }

    // The range asked on a page printer with the switch on: a part prints
    // without title or page numbers; the panel is disabled meanwhile and the
    // grid has the focus back; ESC prints nothing; the summary asks nothing.
    void RangeOnPagePrinter() {
        TStanowisko s(3);
        QVERIFY(s.kontekst);
        // Page printer with the range switch on: F6 and F3 ask for a range, but F1 does not.
        s.Drukarka(0, 1);
        TRaportRemanentForm o(*s.kontekst);
        o.UstawRodzajRaportu(D, 0);
        Pokaz(o, [&] {
            testy::TSinkTestowy sink;
            bool panelWylaczony = false;
            // Registered before F3 because the range dialog runs modally inside the key press; the
            // panel state can only be seen while the dialog is up.
            platforma::OczekujOkna([&](QDialog* d) {
                panelWylaczony = !o.PanelRaport->isEnabled();
                auto* p = qobject_cast<TPrzedzialForm*>(d);
                // The prefilled range spans every row, 1 to 3. The test then narrows it to rows 2
                // to 3.
                QCOMPARE(p->EditOd->text(), QString("1"));
                QCOMPARE(p->EditDo->text(), QString("3"));
                testy::ZapiszZrzut(d, "raport_remanent_przedzial");
                p->EditOd->setText("2");
                p->EditDo->setText("3");
                p->SpeedButtonZatwierdz->click();
            });
            QTest::keyClick(&o, Qt::Key_F3);
            QVERIFY(panelWylaczony);
            QVERIFY(o.PanelRaport->isEnabled());
            QVERIFY(o.DrawGridRaport->hasFocus());
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            const auto& strona = Strona(sink);
            QVERIFY(!Zawiera(strona, "RAPORT:"));
            QVERIFY(!Zawiera(strona, "Strona 1 / "));
            // Row 2 (contract 2/2024) is printed and row 1 is not, so only the chosen part went
            // out, with no report title or page number.
            QVERIFY(Zawiera(strona, "      2 |     2 / 2024"));
            QVERIFY(!Zawiera(strona, "      1 |     1 / 2024"));
            QVERIFY(Zawiera(strona, "ŚREDNIO"));

            // Escape on the dialog opened by F6 prints nothing, so the count stays at 1.
            OdpowiedzPrzedzialem("", "");
            QTest::keyClick(&o, Qt::Key_F6);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));

            // The summary asks for no range and keeps its page numbers.
            QTest::keyClick(&o, Qt::Key_F1);
            QCOMPARE(sink->Wydruki.size(), std::size_t(2));
            QVERIFY(Zawiera(Strona(sink, 1), "Strona 1 / "));
            // Closes the window so that the modal call in Pokaz returns.
            o.reject();
        });
    }

    // On the dot-matrix printer the range is always asked (more than one
    // row) and the job goes out as raw bytes; one row asks nothing.
    void DotMatrixRange() {
        TStanowisko s(2);
        QVERIFY(s.kontekst);
        // Dot-matrix printer with the switch off; the range is still asked because there are two
        // rows.
        s.Drukarka(1, 0);
        TRaportRemanentForm o(*s.kontekst);
        o.UstawRodzajRaportu(D, 0);
        Pokaz(o, [&] {
            testy::TSinkTestowy sink;
            bool pokazano = false;
            // Rows 1 to 1: the raw bytes hold contract 1/2024 but not 2/2024.
            OdpowiedzPrzedzialem("1", "1", &pokazano);
            QTest::keyClick(&o, Qt::Key_F6);
            QVERIFY(pokazano);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            QVERIFY(sink->Wydruki[0].Surowy);
            const std::string& bajty = sink->Wydruki[0].Bajty;
            QVERIFY(bajty.find("1 / 2024") != std::string::npos);
            QVERIFY(bajty.find("2 / 2024") == std::string::npos);
            o.reject();
        });

        // A second point with a single contract: F3 prints at once and leaves no window handler
        // queued.
        TStanowisko jedna(1);
        QVERIFY(jedna.kontekst);
        jedna.Drukarka(1, 0);
        TRaportRemanentForm o1(*jedna.kontekst);
        o1.UstawRodzajRaportu(D, 0);
        Pokaz(o1, [&] {
            testy::TSinkTestowy sink;
            QTest::keyClick(&o1, Qt::Key_F3);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
            o1.reject();
        });
    }

    // No contracts: the row buttons are disabled, the totals show "-" and
    // RAZEM "0"; the combined print-out still holds the summary.
    void EmptyReport() {
        TStanowisko s(0);
        QVERIFY(s.kontekst);
        // Dot-matrix printer with no rows: no range is asked, and the combined print-out is still
        // produced.
        s.Drukarka(1, 0);
        TRaportRemanentForm o(*s.kontekst);
        o.UstawRodzajRaportu(D, 1);
        Pokaz(o, [&] {
            QVERIFY(!o.SpeedButtonPokazUmowe->isEnabled());
            QVERIFY(!o.SpeedButtonObslugaUmowy->isEnabled());
            QVERIFY(!o.PanelRaport->isEnabled());
            // With no rows the count cell shows "-" while the RAZEM row shows a count of "0" and a
            // sum of "0,00".
            QCOMPARE(o.DrawGridSuma->Model()->Tekst(0, 1), QString("-"));
            QCOMPARE(o.DrawGridSuma->Model()->Tekst(10, 1), QString("0"));
            QCOMPARE(o.DrawGridSuma->Model()->Tekst(10, 4), QString("0,00"));
            testy::ZapiszZrzut(&o, "raport_remanent_pusty");
            testy::TSinkTestowy sink;
            QTest::keyClick(&o, Qt::Key_F3);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            // Only the ASCII start of the accounting title is matched in the raw bytes.
            QVERIFY(sink->Wydruki[0].Bajty.find("REMANENT - KSI") != std::string::npos);
            o.reject();
        });
    }

    // The range dialog's checks, in their order, each putting the focus
    // into its field; a valid range is taken and confirmed.
    void RangeDialogChecks() {
        // Each case gives the two texts typed, the warning expected (nullptr when the range is
        // accepted) and the field expected to hold the focus afterwards. The cases are listed in
        // the order the dialog runs its checks.
        struct {
            const char* od;
            const char* doLp;
            const char* komunikat;
            int fokus; // 0 EditOd, 1 EditDo, 2 unchanged (EditDo, where Enter was pressed)
        } const przypadki[] = {
            // Typed empty and confirmed by the button while the field has the focus.
            {"", "5", "Lp od jest nieprawidłowa.", 0},
            {"0", "5", "Lp od musi być większa niż 0.", 0},
            {"12", "5", "Lp od nie może być większa niż 10.", 0},
            {"3", "", "Lp do jest nieprawidłowa.", 1},
            {"3", "0", "Lp do musi być większa niż 0.", 1},
            {"3", "11", "Lp do nie może być większa niż 10.", 1},
            {"5", "3", "Lp od nie może być większa niż Lp do.", 2},
            {"3", "5", nullptr, 0},
            {"010", "10", nullptr, 0},
        };
        // A fresh dialog for each case, allowing rows 1 to 10 and prefilled with 1 and 10.
        for (const auto& p : przypadki) {
            TPrzedzialForm d;
            d.LpOd = 1;
            d.LpDo = d.LpMaks = 10;
            if (p.komunikat != nullptr) {
                skrypt::DodajOdpowiedz(QString::fromUtf8(p.komunikat));
            }
            bool fokusOk = false;
            platforma::OczekujOkna([&](QDialog*) {
                QTRY_VERIFY(d.EditOd->hasFocus());
                QCOMPARE(d.EditOd->text(), QString("1"));
                QCOMPARE(d.EditDo->text(), QString("10"));
                // EditDo is filled first so that filling EditOd leaves the focus in EditOd, where
                // the empty case confirms with the button.
                d.EditDo->setText(p.doLp);
                d.EditOd->setText(p.od);
                if (*p.od == 0) {
                    d.SpeedButtonZatwierdz->click();
                } else {
                    // The focus moves to EditDo before Enter. The text is written again because a
                    // field that takes the focus shows nothing for "0", which would lose the "0"
                    // case.
                    d.EditDo->setFocus();
                    d.EditDo->setText(p.doLp);
                    QTest::keyClick(d.EditDo, Qt::Key_Return);
                }
                if (p.komunikat != nullptr) {
                    QVERIFY(d.isVisible());
                    // Focus code 2 maps to EditDo through the same branch as code 1: the focus did
                    // not move from the field where Enter was pressed.
                    fokusOk = (p.fokus == 0 ? d.EditOd : d.EditDo)->hasFocus();
                    d.reject();
                } else {
                    fokusOk = true;
                }
            });
            platforma::PokazModalnie(&d);
            QVERIFY2(fokusOk, p.od);
            // The dialog is confirmed only in the cases with no warning.
            QCOMPARE(d.Zatwierdzono, p.komunikat == nullptr);
            if (p.komunikat == nullptr) {
                // "010" is read as 10, which does not exceed the maximum, so a leading zero is
                // accepted.
                QCOMPARE(d.LpOd, std::atoi(p.od));
                QCOMPARE(d.LpDo, std::atoi(p.doLp));
            } else {
                // On a refused range LpOd keeps its starting 1, so nothing typed was taken.
                QCOMPARE(d.LpOd, 1);
            }
        }
    }

    // Field keys: Up and Down move between the fields, a field that loses
    // the focus shows "0" for nothing valid and one that takes it shows
    // nothing for "0"; letters are refused.
    void RangeDialogKeys() {
        TPrzedzialForm d;
        // LpOd 0 makes EditOd open empty; LpDo 4 prefills EditDo with "4".
        d.LpOd = 0;
        d.LpDo = d.LpMaks = 4;
        platforma::OczekujOkna([&](QDialog*) {
            QTRY_VERIFY(d.EditOd->hasFocus());
            QCOMPARE(d.EditOd->text(), QString(""));
            // The letter is refused and only "2" remains.
            QTest::keyClicks(d.EditOd, "a2");
            QCOMPARE(d.EditOd->text(), QString("2"));
            QTest::keyClick(d.EditOd, Qt::Key_Down);
            QVERIFY(d.EditDo->hasFocus());
            // Backspace empties EditDo. Leaving it with Up puts "0" into it, since it then holds
            // no valid number.
            QTest::keyClick(d.EditDo, Qt::Key_Backspace);
            QTest::keyClick(d.EditDo, Qt::Key_Up);
            QVERIFY(d.EditOd->hasFocus());
            QCOMPARE(d.EditDo->text(), QString("0"));
            // Escape closes without confirming.
            QTest::keyClick(d.EditOd, Qt::Key_Escape);
        });
        platforma::PokazModalnie(&d);
        QVERIFY(!d.Zatwierdzono);
    }
};

// Registers the test class with the Qt test runner.
KREDANA_TEST_QT(TestRaportRemanent);
#include "TestRaportRemanent.moc"
