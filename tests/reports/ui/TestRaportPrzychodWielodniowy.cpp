/*
 * Drives the multi-day income report window by keys. The tests cover day rows under a Razem row,
 * sums by kind, colours, column widths, printing, opening the daily window with Enter, reloading
 * from it, and the F9 periodic report. TStanowisko seeds a workstation with a logged-in cashier
 * and with events on two days of the range, one day after it, and one on a contract of an unknown
 * type. Pokaz and WDziennym run checks inside the modal multi-day window and inside the daily
 * window it opens. Each rejects its window afterwards, so the modal loops end even when a check
 * failed.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "events/ui/uObslugaUmowy.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uRaportPrzychod.h"
#include "reports/ui/uRaportPrzychodWielodniowy.h"
#include "tests/events/ui/DrukarkaStanowiska.h"
#include "tests/reports/TestDochodDane.h"
#include "tests/reports/TestRaportOdkupDane.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace kredana;
using testy::Zl;

namespace {

// The first day of each tested range; the fixture is built at its midday.
const int kDzien = NumerDnia(2024, 6, 10);

// Income on the first two days of kDzien .. kDzien + 2: a buy-back
// redemption with a fee at 23 %, a storage fee without VAT, a sale at a loss,
// a redemption of a contract of neither type (counted nowhere) and one
// redemption the day after the range.
struct TStanowisko : testy::TStanowiskoOkna {
    std::int32_t odkup = 0;

    TStanowisko() : TStanowiskoOkna(kDzien + 0.5) {
        if (!kontekst) {
            return;
        }
        // Cashier 3 is logged in and given a name below, so the print footer can name them.
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        auto& p = nowa.baza.Polaczenie;
        testy::DodajKasjeraProby(p, 3, "Anna Kowalska");
        odkup = testy::DodajUmoweDochodu(p, {1, TTypUmowy::KupnoOdkup, Zl(10000)});
        const auto przechowanie = testy::DodajUmoweDochodu(p, {2, TTypUmowy::Przechowanie, Zl(30000)});
        const auto sprzedana = testy::DodajUmoweDochodu(p, {3, TTypUmowy::KupnoOdkup, Zl(5000)});
        // Type code 9 matches neither contract type, so this contract's event appears in no sum
        // and in no day total.
        testy::TUmowaDochodu zepsuta{4, TTypUmowy::KupnoOdkup, Zl(7000)};
        zepsuta.KodTypu = 9;
        const auto nieznana = testy::DodajUmoweDochodu(p, zepsuta);
        // Day 1: the buy-back margin is 120 − 100 = 20,00 (Zl(10000) reads 100,00). VAT is 20 ·
        // 23/123 ≈ 3,74, leaving net 16,26.
        Zdarzenie({odkup, kDzien, 1, TRodzajZdarzenia::Odbior, Zl(10000), Zl(12000), Zl(2000), 23'000000});
        // Day 2: a storage fee of 15,00, without VAT.
        Zdarzenie({przechowanie, kDzien + 1, 1, TRodzajZdarzenia::Odbior, Zl(30000), Zl(1500), Zl(1500)});
        // Day 2: a sale from 50 down to 40 gives a −10,00 margin, so day 2's margin totals 15 − 10
        // = 5,00.
        Zdarzenie({sprzedana, kDzien + 1, 2, TRodzajZdarzenia::SprzedazVATMarza, Zl(5000), Zl(4000)});
        Zdarzenie({nieznana, kDzien, 2, TRodzajZdarzenia::Odbior, Zl(7000), Zl(7500), Zl(500)});
        // Falls on kDzien + 3, outside the range kDzien .. kDzien + 2.
        Zdarzenie({odkup, kDzien + 3, 1, TRodzajZdarzenia::Przedluzenie, 0, Zl(900), Zl(900)});
    }

    // Also adds events after construction, as ReloadKeepsDayAndTopRow does while the daily window
    // is open.
    void Zdarzenie(const testy::TZdarzenieDochodu& z) {
        testy::DodajZdarzenieDochodu(nowa.baza.Polaczenie, z);
    }
};

// Unlike the daily window's Pokaz, this one does not wait for a print header before running w.
template <typename Okno> void Pokaz(Okno& o, const std::function<void()>& w) {
    platforma::OczekujOkna([&](QDialog*) {
        QVERIFY(QTest::qWaitForWindowActive(&o));
        w();
        // A failed check leaves w early: the window must not wait for keys.
        if (o.isVisible()) {
            o.reject();
        }
    });
    platforma::PokazModalnie(&o);
}

// The daily window opened from the multi-day one; w runs inside it, and it
// closes afterwards also when a check failed.
void WDziennym(const std::function<void(QDialog*)>& w) {
    // w is captured by value because the callback runs later, when the modal daily window opens,
    // after WDziennym has returned.
    platforma::OczekujOkna([w](QDialog* okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        w(okno);
        if (okno->isVisible()) {
            okno->reject();
        }
    });
}

// Reads every column, including column 0, which holds the day or the name of the sum.
QStringList Wiersz(const platforma::TSiatka* siatka, int wiersz) {
    QStringList teksty;
    for (int k = 0; k < siatka->Model()->columnCount(); ++k) {
        teksty << siatka->Model()->index(wiersz, k).data().toString();
    }
    return teksty;
}

// The foreground role gives the text colour that the tests compare.
QColor Kolor(const platforma::TSiatka* siatka, int wiersz, int kolumna) {
    return siatka->Model()->index(wiersz, kolumna).data(Qt::ForegroundRole).value<QColor>();
}

bool Zawiera(const std::vector<std::string>& linie, const std::string& linia) {
    return std::find(linie.begin(), linie.end(), linia) != linie.end();
}

} // namespace

// The multi-day income window as a cashier uses it by keys.
class TestRaportPrzychodWielodniowy : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // "Razem" first, then every day of the range with or without income; the
    // margins coloured by sign, the sums by kind below; F3 prints.
    void RowsSumsAndPrint() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        TRaportPrzychodWielodniowyForm o(*s.kontekst);
        QVERIFY(o.windowTitle().startsWith("Kredana - Wielodniowy raport z przychodu v"));
        // Three days give four rows: Razem plus one row per day, including the day without income.
        o.UstawOkres(kDzien, kDzien + 2);
        QCOMPARE(o.findChild<QLabel*>()->text(),
                 QString("Wielodniowy raport z przychodu w dniach: 2024-06-10  -  2024-06-12"));
        Pokaz(o, [&] {
            auto* siatka = o.findChild<TSiatkaRaportu*>();
            QCOMPARE(siatka->Model()->rowCount(), 4);
            // Razem: purchase 100 + 50 = 150, sale 120 + 40 = 160, margin 20 + 5 = 25; the
            // unknown-type redemption adds nothing.
            const QStringList dni[] = {
                {"Razem", "150,00", "160,00", "25,00", "3,74", "21,26"},
                {"2024-06-10", "100,00", "120,00", "20,00", "3,74", "16,26"},
                {"2024-06-11", "50,00", "40,00", "5,00", "0,00", "5,00"},
                {"2024-06-12", "0,00", "0,00", "0,00", "0,00", "0,00"},
            };
            for (int w = 0; w < 4; ++w) {
                QCOMPARE(Wiersz(siatka, w), dni[w]);
            }
            QCOMPARE(Kolor(siatka, 1, 3), QColor(Qt::darkGreen));
            QCOMPARE(Kolor(siatka, 3, 5), QColor(Qt::black));
            // Razem starts selected, and the grid holds the focus so that keys act on it.
            QCOMPARE(siatka->WybranyWiersz(), 0);
            QVERIFY(siatka->hasFocus());

            auto* sumy = o.findChild<TSiatkaSumRodzajow*>();
            // The sums grid never takes the focus.
            QCOMPARE(sumy->focusPolicy(), Qt::NoFocus);
            const QStringList wiersze[] = {
                {"Odkup (um. Kupno-Odkup)", "100,00", "120,00", "20,00", "3,74", "16,26"},
                {"Odbiór (um. Przechowania)", "-", "-", "15,00", "0,00", "15,00"},
                {"Przedłużenia", "-", "-", "0,00", "0,00", "0,00"},
                {"Sprz. VAT-Marża - Zysk", "0,00", "0,00", "0,00", "0,00", "0,00"},
                {"Sprz. VAT-Marża - Strata", "50,00", "40,00", "-10,00", "0,00", "-10,00"},
                {"", "", "", "", "", ""},
                {"RAZEM", "150,00", "160,00", "25,00", "3,74", "21,26"},
            };
            for (int w = 0; w < 7; ++w) {
                QCOMPARE(Wiersz(sumy, w), wiersze[w]);
            }
            // The loss row is red though it holds the loss as a positive sum.
            QCOMPARE(Kolor(sumy, 4, 3), QColor(Qt::red));
            QCOMPARE(Kolor(sumy, 4, 5), QColor(Qt::red));
            // The extensions row, with a zero margin, stays black.
            QCOMPARE(Kolor(sumy, 2, 3), QColor(Qt::black));
            QCOMPARE(Kolor(sumy, 6, 5), QColor(Qt::darkGreen));
            // The days and the names of the sums in one column of 139 pixels.
            QCOMPARE(siatka->columnWidth(0), 139);
            QCOMPARE(sumy->columnWidth(0), 139);
            testy::ZapiszZrzut(&o, "raport_przychod_wielodniowy");

            testy::TSinkTestowy sink;
            QTest::keyClick(&o, Qt::Key_F3);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Raport Przychod Wielodniowy"));
            testy::ZapiszStronyWydruku(*sink, "raport_przychod_wielodniowy");
            // Lines are compared whole, spaces included.
            const auto& linie = sink->Wydruki[0].Strony[0].Tekst;
            QVERIFY(Zawiera(linie, ">>    RAPORT: PRZYCHÓD WIELODNIOWY <<"));
            QVERIFY(Zawiera(linie, ">>  W DNIACH: 2024-06-10  -  2024-06-12"));
            QVERIFY(Zawiera(linie, "         2024-06-11          |     50,00 |     40,00 |      5,00 |      "
                                   "0,00 |       5,00"));
            // The footer names the cashier logged in by the fixture.
            QVERIFY(Zawiera(linie, "Raport wydrukował: Anna Kowalska"));
            QTest::keyClick(&o, Qt::Key_Escape);
            QVERIFY(!o.isVisible());
        });
    }

    // Enter on a day opens the daily income window for that day alone, on
    // "Razem" for the whole range.
    void EnterOpensDailyWindow_data() {
        QTest::addColumn<int>("wiersz");
        QTest::addColumn<int>("zdarzen");
        QTest::addColumn<std::string>("okres");
        // Razem opens the whole range with three events, leaving out the unknown-type redemption.
        // Day 2 shows two events, and day 3 shows none under a single-day header.
        QTest::newRow("Razem") << 0 << 3 << std::string(">>  W DNIACH: [[B]]2024-06-10  -  2024-06-12[[B0]]");
        QTest::newRow("day") << 2 << 2 << std::string(">>  W DNIU: [[B]]2024-06-11[[B0]]");
        QTest::newRow("day without income") << 3 << 0 << std::string(">>  W DNIU: [[B]]2024-06-12[[B0]]");
    }
    void EnterOpensDailyWindow() {
        QFETCH(int, wiersz);
        QFETCH(int, zdarzen);
        QFETCH(std::string, okres);
        TStanowisko s;
        QVERIFY(s.kontekst);
        TRaportPrzychodWielodniowyForm o(*s.kontekst);
        o.UstawOkres(kDzien, kDzien + 2);
        Pokaz(o, [&] {
            auto* siatka = o.findChild<TSiatkaRaportu*>();
            siatka->WybierzWiersz(wiersz);
            bool otwarte = false;
            WDziennym([&](QDialog* okno) {
                auto* d = qobject_cast<TRaportPrzychodForm*>(okno);
                QVERIFY(d);
                // The daily window loads after it is shown; a filled print header means its list
                // is complete.
                QTRY_VERIFY(!d->Raport().NaglowekWydruku.empty());
                QCOMPARE(static_cast<int>(d->Raport().Lista.size()), zdarzen);
                QVERIFY(Zawiera(d->Raport().NaglowekWydruku, okres));
                otwarte = true;
            });
            QTest::keyClick(siatka, Qt::Key_Return);
            QVERIFY(otwarte);
            // After the daily window closes, the same row is still selected.
            QCOMPARE(siatka->WybranyWiersz(), wiersz);
            o.reject();
        });
    }

    // The daily window reloads this one after a change: the opened day stays
    // selected with the top row it had, and the focus stays over there.
    void ReloadKeepsDayAndTopRow() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        TRaportPrzychodWielodniowyForm o(*s.kontekst);
        // Forty days give 41 rows, more than the grid shows at once, so it can scroll.
        o.UstawOkres(kDzien, kDzien + 39);
        Pokaz(o, [&] {
            auto* siatka = o.findChild<TSiatkaRaportu*>();
            QCOMPARE(siatka->Model()->rowCount(), 41);
            siatka->UstawGornyWiersz(15);
            const int dzien = 15 + siatka->IloscWidocznychWierszy() - 1; // the last visible row
            // Row dzien stands for day kDzien + dzien − 1, since row 0 is Razem.
            siatka->WybierzWiersz(dzien);
            const int gorny = siatka->GornyWiersz();
            QVERIFY(gorny > 0);
            WDziennym([&](QDialog* okno) {
                // Adds an 8 zł extension on the opened day while the daily window is open; after
                // the reload its margin reads 8,00.
                s.Zdarzenie(
                    {s.odkup, kDzien + dzien - 1, 1, TRodzajZdarzenia::Przedluzenie, 0, Zl(800), Zl(800)});
                // Scrolls to the top and selects another row, so the checks below prove that the
                // reload restores the opened day and its top row.
                siatka->UstawGornyWiersz(0);
                siatka->WybierzWiersz(3);
                QVERIFY(o.Wczytaj(okno, false));
                QCOMPARE(siatka->WybranyWiersz(), dzien);
                QCOMPARE(siatka->GornyWiersz(), gorny);
                QCOMPARE(Wiersz(siatka, dzien)[3], QString("8,00"));
                // The focus stays in the daily window.
                QVERIFY(!siatka->hasFocus());
            });
            QTest::keyClick(siatka, Qt::Key_Return);
            testy::ZapiszZrzut(&o, "raport_przychod_wielodniowy_przewiniety");
            o.reject();
        });
    }

    // F9 sends the periodic report of the range at once, without a question;
    // without a fiscal printer its button stays disabled.
    void F9SendsPeriodicReport_data() {
        QTest::addColumn<int>("drukarka");
        QTest::addColumn<bool>("wyslany");
        QTest::newRow("Posnet") << 1 << true;
        QTest::newRow("none") << 3 << false;
    }
    void F9SendsPeriodicReport() {
        QFETCH(int, drukarka);
        QFETCH(bool, wyslany);
        TStanowisko s;
        QVERIFY(s.kontekst);
        testy::TDrukarkaStanowiska fiskalna(*s.kontekst);
        // Sets the workstation's fiscal printer setting to the row's value.
        s.kontekst->UstawieniaLokalne.DrukarkaFiskalna = static_cast<std::uint8_t>(drukarka);
        TRaportPrzychodWielodniowyForm o(*s.kontekst);
        QPushButton* przycisk = nullptr;
        // Finds the button by its caption; if several match, the last one wins.
        for (auto* p : o.findChildren<QPushButton*>()) {
            przycisk = p->text() == "[F9] Raport okresowy" ? p : przycisk;
        }
        QVERIFY(przycisk);
        // The button is disabled before a period is set.
        QVERIFY(!przycisk->isEnabled());
        o.UstawOkres(kDzien, kDzien + 2);
        QCOMPARE(przycisk->isEnabled(), wyslany);
        Pokaz(o, [&] {
            QTest::keyClick(&o, Qt::Key_F9);
            const auto wyslano = [&] {
                for (const std::string& r : fiskalna.drukarka.Rozkazy()) {
                    // The periodic command carries the range's first and last dates.
                    if (r.find("periodicrepbydates\tfd2024-06-10\ttd2024-06-12\t") != std::string::npos) {
                        return true;
                    }
                }
                return false;
            };
            if (wyslany) {
                QTRY_VERIFY(wyslano());
            } else {
                // Waits briefly, so that a late command would have arrived before the check that
                // none was sent.
                QTest::qWait(50);
                QVERIFY(fiskalna.drukarka.Rozkazy().empty());
            }
        });
    }
};

KREDANA_TEST_QT(TestRaportPrzychodWielodniowy);
#include "TestRaportPrzychodWielodniowy.moc"
