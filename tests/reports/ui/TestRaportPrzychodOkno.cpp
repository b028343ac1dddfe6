/*
 * Drives the daily income report window through its keys, against a workstation seeded with the
 * events of one day. The tests check the rows, the sums, the colours, printing, the order switch,
 * the fiscal-printer key and reloads. Each test builds a TDzienPrzychodu fixture, opens
 * TRaportPrzychodForm for a period set by UstawOkres, and runs its checks inside Pokaz, which
 * queues them for the modal loop before showing the window. TWielodniowyTestowy plays the owning
 * multi-day window, so the order of reloads can be counted. Scripted answers are started in init
 * and closed in cleanup, which also drops queued window callbacks and resets the shutdown state
 * between tests.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/Zegar.h"
#include "events/ui/uObslugaUmowy.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/SiatkaUmowy.h"
#include "mainwindow/uHistoriaUmowy.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "printing/RaportyFiskalne.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uRaportPrzychod.h"
#include "tests/events/ui/DrukarkaStanowiska.h"
#include "tests/reports/TestDochodDane.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;
using platforma::Odpowiedz;
using R = TRodzajZdarzenia;

namespace {

// The single day all events fall on. The fixture is built at kDzien + 0.5, and the fiscal rows
// treat this day as today.
const int kDzien = NumerDnia(2024, 6, 10);
// One złoty in TKwota units: the tests expect 1000 * kZl to read "1000,00", and 23 * kZl stands
// for a 23% rate.
constexpr TKwota kZl = 1'000000;

// Stands for the multi-day window that opened the daily one: it counts the
// reloads asked of it and succeeds or not as told.
class TWielodniowyTestowy : public TOknoRaportu {
public:
    TWielodniowyTestowy(TKontekstProgramu& kontekst, bool udany)
        : TOknoRaportu(kontekst, "TWielodniowyTestowy"), udany(udany) {}
    // Counts the WczytajRekordy calls; OwnerReloadedFirst expects 1 after a history change and 0
    // after a saved comment.
    int Wczytan = 0;

protected:
    // Holds no records, because the tests only look at the reload count.
    int IloscRekordow() const override { return 0; }
    std::int32_t IdRekordu(int) const override { return 0; }
    // Returns 0 when built as successful and -2 otherwise, so the daily window sees the owner's
    // reload either succeed or fail.
    int WczytajRekordy(std::string&) override {
        ++Wczytan;
        return udany ? 0 : -2;
    }

private:
    bool udany;
};

// The income of one day, in the order the events came: a buy-back redeemed
// with a fee at 23% (contract 3), an extension with a new term and no rate
// recorded and a discounted storage redemption (both of contract 1), and a
// margin sale 50 zł below its purchase amount (contract 2). By contract the
// order is extension, redemption, sale, buy-back.
struct TDzienPrzychodu : testy::TStanowiskoOkna {
    // Event ids returned on insert, used for the expected orders in OrderSwitch and for the fee
    // update in OwnerReloadedFirst.
    std::int32_t odkup = 0, przedluzenie = 0, odbior = 0, sprzedaz = 0;

    // Without a context the constructor returns at once, and each test's QVERIFY(s.kontekst) then
    // fails. Passing false keeps the point data but adds no events, which is what EmptyDay uses.
    explicit TDzienPrzychodu(bool zeZdarzeniami = true) : TStanowiskoOkna(kDzien + 0.5) {
        if (!kontekst) {
            return;
        }
        // The name and address of point 1, which the report's print header uses.
        kontekst->Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "", "", ""};
        if (!zeZdarzeniami) {
            return;
        }
        auto& p = nowa.baza.Polaczenie;
        const auto u1 = testy::DodajUmoweDochodu(p, {1, TTypUmowy::Przechowanie, 500 * kZl});
        const auto u2 = testy::DodajUmoweDochodu(p, {2, TTypUmowy::KupnoOdkup, 200 * kZl});
        const auto u3 = testy::DodajUmoweDochodu(p, {3, TTypUmowy::KupnoOdkup, 1000 * kZl});
        // Each event carries the day and an ordinal from 1 to 4, which gives the by-date order.
        // The buy-back's 100 zł fee at 23% shows as VAT 18,70 (100 · 23/123 ≈ 18,70) and net
        // 81,30.
        odkup =
            testy::DodajZdarzenieDochodu(p, {u3, kDzien, 1, R::Odbior, 0, 1100 * kZl, 100 * kZl, 23 * kZl});
        przedluzenie = testy::DodajZdarzenieDochodu(
            p, {u1, kDzien, 2, R::Przedluzenie, 0, 30 * kZl, 30 * kZl, -3, 0, 0, kDzien + 30});
        odbior =
            testy::DodajZdarzenieDochodu(p, {u1, kDzien, 3, R::Odbior, 0, 520 * kZl, 20 * kZl, 0, 5 * kZl});
        // A purchase of 200 zł sold for 150 zł gives a −50,00 margin, which puts a loss mark on
        // the row and colours it red.
        sprzedaz = testy::DodajZdarzenieDochodu(
            p, {u2, kDzien, 4, R::SprzedazVATMarza, 200 * kZl, 150 * kZl, 0, 23 * kZl});
    }
    // Runs raw SQL on the fixture's database, so a test can change data behind an already loaded
    // window.
    void Wykonaj(const std::string& sql) { nowa.baza.Polaczenie.Wykonaj(sql); }
};

// The window shown modally; w runs inside it once it is loaded.
void Pokaz(TRaportPrzychodForm& o, const std::function<void()>& w) {
    // Registered before PokazModalnie so that it runs once the modal dialog is up. A non-empty
    // print header is the sign that the load has finished.
    platforma::OczekujOkna([&](QDialog*) {
        QVERIFY(QTest::qWaitForWindowActive(&o));
        QTRY_VERIFY(!o.Raport().NaglowekWydruku.empty());
        w();
        // A failed check leaves w early; rejecting the window then ends the modal loop, so
        // PokazModalnie returns.
        if (o.isVisible()) {
            o.reject();
        }
    });
    platforma::PokazModalnie(&o);
}

// Returns the texts of one row from column od onward. The default of 1 skips the event grid's mark
// column, whose cell holds an image and not text.
QStringList Wiersz(const platforma::TSiatka* s, int wiersz, int od = 1) {
    QStringList wynik;
    for (int k = od; k < s->Model()->columnCount(); ++k) {
        wynik << s->Model()->Tekst(wiersz, k);
    }
    return wynik;
}

// Literals with Polish letters are decoded as UTF-8, so they compare equal to the window's texts.
QString U(const char* tekst) {
    return QString::fromUtf8(tekst);
}

} // namespace

class TestRaportPrzychodOkno : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    // Starts a fresh script of answers for each test.
    void init() { odpowiedzi.Rozpocznij(); }
    // Drops callbacks for windows that never opened, so they cannot fire in a later test. It also
    // resets the shutdown state before closing the script.
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // A day's events with their texts and colours, the warning mark of a
    // discount and of a loss, the sums by kind and RAZEM in their colours,
    // the counts, the keys' captions (no fiscal printer: F9 off); F3 prints
    // under the report's title.
    void DayRowsSumsAndPrint() {
        TDzienPrzychodu s;
        QVERIFY(s.kontekst);
        TRaportPrzychodForm o(*s.kontekst);
        // Giving the same day for both ends makes this a one-day report, which also gives F9 the
        // caption of the daily report.
        o.UstawOkres(kDzien, kDzien);
        QCOMPARE(o.windowTitle(), U("Kredana - Raport - Przychód v") + kWersjaProgramu);
        Pokaz(o, [&] {
            const auto* g = o.DrawGridUmowy;
            // Rows come in the order the events came: buy-back, extension, redemption, sale.
            QCOMPARE(o.Raport().Lista.size(), std::size_t(4));
            const QStringList tytuly = {"",          "Nr umowy",    "Zdarzenie",
                                        "Data",      "Kw. nabycia", U("Kw. sprzedaży"),
                                        "M. brutto", "VAT",         "M. netto"};
            for (int k = 0; k < tytuly.size(); ++k) {
                QCOMPARE(g->Model()->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString(), tytuly[k]);
            }
            // The buy-back's margin is 1100 − 1000 = 100,00; VAT at 23% is 100 · 23/123 ≈ 18,70,
            // leaving net 81,30.
            QCOMPARE(Wiersz(g, 0), QStringList({"3 / 2024", "Odkup", "2024-06-10", "1000,00", "1100,00",
                                                "100,00", "18,70", "81,30"}));
            // The extension and the storage redemption have no purchase or sale amounts, shown as
            // "-", and no VAT.
            QCOMPARE(Wiersz(g, 1), QStringList({"1 / 2024", U("Przedłużenie do 2024-07-10"), "2024-06-10",
                                                "-", "-", "30,00", "0,00", "30,00"}));
            QCOMPARE(Wiersz(g, 2), QStringList({"1 / 2024", U("Odbiór"), "2024-06-10", "-", "-", "20,00",
                                                "0,00", "20,00"}));
            QCOMPARE(Wiersz(g, 3), QStringList({"2 / 2024", U("Sprzedaż VAT-Marża"), "2024-06-10", "200,00",
                                                "150,00", "-50,00", "0,00", "-50,00"}));
            // Column 6 is M. brutto and column 8 is M. netto: a gain is green and a loss red,
            // while the sale amount in column 5 stays black.
            QCOMPARE(g->Model()->Kolor(0, 6), QColor(Qt::darkGreen));
            QCOMPARE(g->Model()->Kolor(3, 6), QColor(Qt::red));
            QCOMPARE(g->Model()->Kolor(3, 8), QColor(Qt::red));
            QCOMPARE(g->Model()->Kolor(3, 5), QColor(Qt::black));
            QVERIFY(g->Model()->Obrazek(0, 0).isNull());
            QVERIFY(g->Model()->Obrazek(1, 0).isNull());
            QVERIFY(!g->Model()->Obrazek(2, 0).isNull()); // a discount
            QVERIFY(!g->Model()->Obrazek(3, 0).isNull()); // a loss

            const TSiatkaSumRodzajow* sumy = o.DrawGridSuma;
            // The sums by kind come in a fixed order, whatever the events: buy-back, storage
            // redemption, extensions, margin profit, margin loss.
            QCOMPARE(Wiersz(sumy, 0, 0), QStringList({"Odkup (um. Kupno-Odkup)", "1000,00", "1100,00",
                                                      "100,00", "18,70", "81,30"}));
            QCOMPARE(Wiersz(sumy, 1, 0),
                     QStringList({U("Odbiór (um. Przechowania)"), "-", "-", "20,00", "0,00", "20,00"}));
            QCOMPARE(Wiersz(sumy, 2, 0),
                     QStringList({U("Przedłużenia"), "-", "-", "30,00", "0,00", "30,00"}));
            QCOMPARE(Wiersz(sumy, 3, 0),
                     QStringList({U("Sprz. VAT-Marża - Zysk"), "0,00", "0,00", "0,00", "0,00", "0,00"}));
            QCOMPARE(Wiersz(sumy, 4, 0), QStringList({U("Sprz. VAT-Marża - Strata"), "200,00", "150,00",
                                                      "-50,00", "0,00", "-50,00"}));
            // RAZEM adds up the kinds. Purchase is 1000 + 200 = 1200, sale is 1100 + 150 = 1250,
            // margin is 100 + 20 + 30 − 50 = 100, and VAT 18,70 comes from the buy-back alone.
            QCOMPARE(Wiersz(sumy, sumy->WierszRazem(), 0),
                     QStringList({"RAZEM", "1200,00", "1250,00", "100,00", "18,70", "81,30"}));
            // Margin columns: earned green, lost red; the profit row without a
            // profit and VAT stay black.
            for (const auto& [w, k, kolor] : {std::tuple{0, 3, QColor(Qt::darkGreen)},
                                              {2, 5, QColor(Qt::darkGreen)},
                                              {3, 3, QColor(Qt::black)},
                                              {4, 3, QColor(Qt::red)},
                                              {4, 5, QColor(Qt::red)},
                                              {4, 4, QColor(Qt::black)},
                                              {sumy->WierszRazem(), 3, QColor(Qt::darkGreen)}}) {
                QCOMPARE(sumy->Model()->Kolor(w, k), kolor);
            }

            // Lp follows the selected row counting from 1, and the data panel shows the selected
            // row's contract; row 0 belongs to contract 3.
            QCOMPARE(o.PanelIlosc->text(), U("Ilość zdarzeń: 4"));
            QCOMPARE(o.PanelLp->text(), QString("Lp: 1"));
            QCOMPARE(o.PanelDanych->SiatkaUmowy()->Umowa().Numer, 3);
            QCOMPARE(o.SpeedButtonSortowanie->text(), U("[F8] Pokaż wg umów"));
            QVERIFY(o.SpeedButtonSortowanie->isEnabled() && o.SpeedButtonHistoriaUmowy->isEnabled() &&
                    o.SpeedButtonObslugaUmowy->isEnabled());
            QCOMPARE(o.SpeedButtonRaportFiskalny->text(), QString("[F9] Raport dobowy"));
            QVERIFY(!o.SpeedButtonRaportFiskalny->isEnabled());
            // This window creates neither of these two buttons.
            QVERIFY(o.SpeedButtonPodobnaUmowa == nullptr && o.SpeedButtonWydrukUmowy == nullptr);
            // Moving down selects the extension, which belongs to contract 1.
            QTest::keyClick(o.DrawGridUmowy, Qt::Key_Down);
            QCOMPARE(o.PanelLp->text(), QString("Lp: 2"));
            QCOMPARE(o.PanelDanych->SiatkaUmowy()->Umowa().Numer, 1);
            testy::ZapiszZrzut(&o, "raport_przychod");

            // The sink collects print jobs while it lives, so the F3 job can be read back.
            testy::TSinkTestowy sink;
            QTest::keyClick(o.DrawGridUmowy, Qt::Key_F3);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Raport Przychod"));
            const std::vector<std::string>& tekst = sink->Wydruki[0].Strony.at(0).Tekst;
            // The first line of page one holds the report title.
            QCOMPARE(tekst.at(0), std::string(">>  RAPORT: PRZYCHÓD <<"));
            QVERIFY(std::any_of(tekst.begin(), tekst.end(), [](const std::string& l) {
                return l.find("| Przedłużenie do 2024-07-10") != std::string::npos;
            }));
            testy::ZapiszStronyWydruku(*sink, "raport_przychod");
            // Escape closes the window, so Pokaz then finds it hidden and does not reject it.
            QTest::keyClick(&o, Qt::Key_Escape);
            QVERIFY(!o.isVisible());
        });
    }

    // F3 prints the rows as the load read them: a contract renumbered since
    // prints with its old number, at a second F3 as well; the next load
    // prints the new one.
    void PrintOutIsTheLoads() {
        TDzienPrzychodu s;
        QVERIFY(s.kontekst);
        TRaportPrzychodForm o(*s.kontekst);
        o.UstawOkres(kDzien, kDzien);
        Pokaz(o, [&] {
            testy::TSinkTestowy sink;
            const auto drukuj = [&] {
                // Each call prints again and returns the first page of the newest job.
                QTest::keyClick(o.DrawGridUmowy, Qt::Key_F3);
                return sink->Wydruki.back().Strony.at(0).Tekst;
            };
            // Counts the lines that start with the contract number right-aligned in six
            // characters, followed by " / 2024 | ", as in "     3 / 2024 | ".
            const auto zNumerem = [](const std::vector<std::string>& tekst, const std::string& numer) {
                return std::count_if(tekst.begin(), tekst.end(), [&](const std::string& l) {
                    return l.starts_with(numer + " / 2024 | ");
                });
            };
            const std::vector<std::string> pierwszy = drukuj();
            QCOMPARE(zNumerem(pierwszy, "     3"), 1);
            // Renumbers contract 3 in the database without reloading the window.
            s.Wykonaj("UPDATE Umowy SET Numer=33 WHERE Numer=3");
            // The second print equals the first, so printing uses the loaded rows rather than a
            // new query.
            QCOMPARE(drukuj(), pierwszy);
            // Only after this reload does the print carry the new number.
            QVERIFY(o.Wczytaj(&o, true));
            const std::vector<std::string> poWczytaniu = drukuj();
            QCOMPARE(zNumerem(poWczytaniu, "     3"), 0);
            QCOMPARE(zNumerem(poWczytaniu, "    33"), 1);
            // Three presses of F3 gave three jobs.
            QCOMPARE(sink->Wydruki.size(), std::size_t(3));
        });
    }

    // A day without income: the list's panel and its keys off, "Lp: 0",
    // the sums at their empty texts; F3 still prints.
    void EmptyDay() {
        // Point data only, with no events.
        TDzienPrzychodu s(false);
        QVERIFY(s.kontekst);
        TRaportPrzychodForm o(*s.kontekst);
        o.UstawOkres(kDzien, kDzien);
        Pokaz(o, [&] {
            QVERIFY(!o.PanelUmowy->isEnabled());
            QCOMPARE(o.PanelLp->text(), QString("Lp: 0"));
            QCOMPARE(o.PanelIlosc->text(), U("Ilość zdarzeń: 0"));
            for (QPushButton* b : {o.SpeedButtonSortowanie, o.SpeedButtonHistoriaUmowy,
                                   o.SpeedButtonObslugaUmowy, o.PanelDanych->PrzyciskZmien()}) {
                QVERIFY2(!b->isEnabled(), qPrintable(b->text()));
            }
            // Row 1 is the storage redemption: dashes for the amounts it never has, zeros for the
            // margins.
            QCOMPARE(Wiersz(o.DrawGridSuma, 1), QStringList({"-", "-", "0,00", "0,00", "0,00"}));
            QCOMPARE(Wiersz(o.DrawGridSuma, o.DrawGridSuma->WierszRazem()),
                     QStringList({"0,00", "0,00", "0,00", "0,00", "0,00"}));
            // With an empty list these keys leave the window open and start no comment editing.
            for (auto klawisz : {Qt::Key_F8, Qt::Key_F5, Qt::Key_F6, Qt::Key_Return}) {
                QTest::keyClick(&o, klawisz);
            }
            QVERIFY(o.isVisible());
            QVERIFY(!o.PanelDanych->EdycjaKomentarza());
            testy::TSinkTestowy sink;
            QTest::keyClick(&o, Qt::Key_F3);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
        });
        // No message or question was shown during the whole test.
        QVERIFY(skrypt::Pokazane().isEmpty());
    }

    // F8 switches to the contracts' order and back, each time from the first
    // row; while a comment is edited it is locked.
    void OrderSwitch() {
        TDzienPrzychodu s;
        QVERIFY(s.kontekst);
        TRaportPrzychodForm o(*s.kontekst);
        o.UstawOkres(kDzien, kDzien);
        Pokaz(o, [&] {
            const auto kolejnosc = [&] {
                std::vector<std::int32_t> id;
                for (const TRaportPrzychod& r : o.Raport().Lista) {
                    id.push_back(r.ID_Zdarzenia);
                }
                return id;
            };
            // In contract order, contract 1's extension and redemption come first, then contract
            // 2's sale, then contract 3's buy-back.
            const std::vector<std::int32_t> wgDat = {s.odkup, s.przedluzenie, s.odbior, s.sprzedaz};
            const std::vector<std::int32_t> wgUmow = {s.przedluzenie, s.odbior, s.sprzedaz, s.odkup};
            QCOMPARE(kolejnosc(), wgDat);
            // Row 2 is selected first, to show that the switch returns to row 0 instead of keeping
            // the selection.
            o.DrawGridUmowy->WybierzWiersz(2);
            QTest::keyClick(&o, Qt::Key_F8);
            QCOMPARE(kolejnosc(), wgUmow);
            QCOMPARE(o.SpeedButtonSortowanie->text(), U("[F8] Pokaż wg dat"));
            QCOMPARE(o.DrawGridUmowy->WybranyWiersz(), 0);
            QCOMPARE(o.PanelLp->text(), QString("Lp: 1"));

            // F6 opens comment editing. While it lasts, F8 is ignored and the order stays as it
            // was.
            QTest::keyClick(&o, Qt::Key_F6);
            QVERIFY(o.PanelDanych->EdycjaKomentarza());
            QVERIFY(!o.SpeedButtonSortowanie->isEnabled());
            QTest::keyClick(&o, Qt::Key_F8);
            QCOMPARE(kolejnosc(), wgUmow);
            // Escape ends the editing and unlocks the sort key.
            QTest::keyClick(&o, Qt::Key_Escape);
            QVERIFY(!o.PanelDanych->EdycjaKomentarza());
            QVERIFY(o.SpeedButtonSortowanie->isEnabled());

            o.DrawGridUmowy->WybierzWiersz(3);
            QTest::keyClick(&o, Qt::Key_F8);
            QCOMPARE(kolejnosc(), wgDat);
            QCOMPARE(o.SpeedButtonSortowanie->text(), U("[F8] Pokaż wg umów"));
            QCOMPARE(o.DrawGridUmowy->WybranyWiersz(), 0);
        });
    }

    // The fiscal key against the workstation's printer: today alone asks
    // for the daily report (No by default), a range for the periodic report
    // of exactly its days; a past day or no printer leaves the key off.
    void FiscalReport_data() {
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("do_");
        QTest::addColumn<bool>("drukarka");
        QTest::addColumn<int>("odpowiedz"); // -1 no question, 0 Enter, 1 Yes
        QTest::addColumn<QString>("napis");
        QTest::addColumn<QString>("rozkaz"); // the command sent; empty: none
        // The expected commands: for the day alone, and for kDzien − 2 .. kDzien.
        const QString dobowy = QString::fromStdString(RaportDobowyPosnet(kDzien));
        const QString okresowy = QString::fromStdString(RaportOkresowyPosnet(kDzien - 2, kDzien));
        // Enter takes the question's default, No, so no command is sent.
        QTest::newRow("today, Enter is No") << kDzien << kDzien << true << 0 << "[F9] Raport dobowy"
                                            << "";
        QTest::newRow("today, Yes") << kDzien << kDzien << true << 1 << "[F9] Raport dobowy" << dobowy;
        QTest::newRow("range, Yes") << kDzien - 2 << kDzien << true << 1 << "[F9] Raport okresowy"
                                    << okresowy;
        // kDzien − 1 lies before the fixture's day, so the key is off and no question is asked.
        QTest::newRow("yesterday: off") << kDzien - 1 << kDzien - 1 << true << -1 << "[F9] Raport dobowy"
                                        << "";
        // Today alone, but without a workstation printer.
        QTest::newRow("today, no printer: off") << kDzien << kDzien << false << -1 << "[F9] Raport dobowy"
                                                << "";
    }
    void FiscalReport() {
        QFETCH(int, od);
        QFETCH(int, do_);
        QFETCH(bool, drukarka);
        QFETCH(int, odpowiedz);
        QFETCH(QString, napis);
        QFETCH(QString, rozkaz);
        TDzienPrzychodu s;
        QVERIFY(s.kontekst);
        // The printer exists only while stanowisko lives; without it, this row expects F9 to be
        // disabled.
        std::unique_ptr<testy::TDrukarkaStanowiska> stanowisko;
        if (drukarka) {
            stanowisko = std::make_unique<testy::TDrukarkaStanowiska>(*s.kontekst);
        }
        // The question's text depends on whether the range is a single day.
        const QString pytanie = od == do_ ? U("Czy wydrukować raport dobowy z drukarki fiskalnej ?")
                                          : U("Czy wydrukować raport okresowy z drukarki fiskalnej ?");
        // Answers are queued before the window opens and matched by the question's text.
        if (odpowiedz == 0) {
            skrypt::DodajEnter(pytanie);
        } else if (odpowiedz == 1) {
            skrypt::DodajOdpowiedz(pytanie, Odpowiedz::Tak);
        }
        TRaportPrzychodForm o(*s.kontekst);
        o.UstawOkres(od, do_);
        Pokaz(o, [&] {
            QCOMPARE(o.SpeedButtonRaportFiskalny->text(), napis);
            // The key is enabled in exactly the rows that expect a question.
            QCOMPARE(o.SpeedButtonRaportFiskalny->isEnabled(), odpowiedz >= 0);
            QTest::keyClick(&o, Qt::Key_F9);
            // One question when the key is enabled; F9 on a disabled key shows nothing.
            QCOMPARE(skrypt::Pokazane().size(), odpowiedz >= 0 ? 1 : 0);
            if (!rozkaz.isEmpty()) {
                // The command may arrive after the key press returns, so QTRY polls for it.
                QTRY_VERIFY(!stanowisko->drukarka.Rozkazy().empty());
                QCOMPARE(QString::fromStdString(stanowisko->drukarka.Rozkazy().back()), rozkaz);
            } else if (stanowisko) {
                // Waits briefly, so that a late command would have arrived before the check that
                // none was sent.
                QTest::qWait(50);
                QVERIFY(stanowisko->drukarka.Rozkazy().empty());
            }
        });
    }

    // Opened from a multi-day window: a change by the history (given the
    // selected event) reloads that window first and this one only when that
    // succeeded, keeping the selected event; a saved comment reloads this
    // window alone. The reload shows a fee changed meanwhile.
    void OwnerReloadedFirst_data() {
        QTest::addColumn<bool>("komentarz");
        QTest::addColumn<bool>("udany");
        QTest::addColumn<int>("wczytanWielodniowego");
        QTest::addColumn<bool>("przeladowany");
        // komentarz picks the path and udany the owner's reload result; the last two columns are
        // the expected owner reloads and whether this window shows the new fee.
        QTest::newRow("history, multi-day reloaded") << false << true << 1 << true;
        QTest::newRow("history, multi-day failed: no own reload") << false << false << 1 << false;
        QTest::newRow("comment: this window alone") << true << false << 0 << true;
    }
    void OwnerReloadedFirst() {
        QFETCH(bool, komentarz);
        QFETCH(bool, udany);
        QFETCH(int, wczytanWielodniowego);
        QFETCH(bool, przeladowany);
        TDzienPrzychodu s;
        QVERIFY(s.kontekst);
        TWielodniowyTestowy wlasciciel(*s.kontekst, udany);
        TRaportPrzychodForm o(*s.kontekst);
        o.UstawOkres(kDzien, kDzien);
        // Makes wlasciciel the owner that the window reloads after changes coming from the
        // history.
        o.UstawWielodniowy(&wlasciciel);
        Pokaz(o, [&] {
            // Row 1 is the extension, the event the history should open on.
            o.DrawGridUmowy->WybierzWiersz(1);
            // Sets the extension's fee to 40 zł (40 · kZl) behind the window, so only a reload can
            // show 40,00.
            s.Wykonaj("UPDATE Zdarzenia SET Oplaty=40000000 WHERE ID_Zdarzenia=" +
                      std::to_string(s.przedluzenie));
            if (komentarz) {
                // F6 starts editing, Space ticks the comment box, the text is typed, and F2 saves.
                QTest::keyClick(&o, Qt::Key_F6);
                QTest::keyClick(o.PanelDanych->CheckBoxKomentarz(), Qt::Key_Space);
                QTest::keyClicks(o.PanelDanych->EditKomentarzOpis(), "pilne");
                QTest::keyClick(&o, Qt::Key_F2);
            } else {
                // Enter on the row opens the history dialog; this callback marks the dialog as
                // changed and closes it, which triggers the reloads.
                platforma::OczekujOkna([&](QDialog* d) {
                    auto* h = qobject_cast<THistoriaUmowyForm*>(d);
                    QVERIFY(h != nullptr);
                    // Not the contract's last event, which it selects by itself.
                    QTRY_COMPARE(h->Panel()->WybraneZdarzenie(), s.przedluzenie);
                    h->Zmieniono = true;
                    h->reject();
                });
                QTest::keyClick(o.DrawGridUmowy, Qt::Key_Return);
            }
            QCOMPARE(wlasciciel.Wczytan, wczytanWielodniowego);
            QCOMPARE(o.Raport().Lista.at(1).MarzaBruttoTekst, std::string(przeladowany ? "40,00" : "30,00"));
            // On every path the selection stays on row 1 and comment editing has ended.
            QCOMPARE(o.DrawGridUmowy->WybranyWiersz(), 1);
            QVERIFY(!o.PanelDanych->EdycjaKomentarza());
        });
    }
};

KREDANA_TEST_QT(TestRaportPrzychodOkno);
#include "TestRaportPrzychodOkno.moc"
