/*
 * Drives the accounting window as a user would. The fixture writes one day of income events and
 * cost contracts into the window fixture's database. Each test builds TRaportKsiegowoscForm on
 * that context, sets a period and checks the label, the three grids (income by kind, costs, net
 * income) and the print-out caught by a test sink. Pokaz shows the window modally and runs the
 * checks from a callback queued with OczekujOkna. Siatki sorts the window's grids into the three
 * groups. init and cleanup start and end the scripted answers and reset the expected windows and
 * the shutdown flag around every test.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "printing/ZnacznikiWydruku.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uRaportKsiegowosc.h"
#include "tests/reports/TestDochodDane.h"
#include "tests/reports/TestRaportOdkupDane.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <sqlite3.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <tuple>

using namespace kredana;
using testy::Zl;
using R = TRodzajZdarzenia;
using T = TTypUmowy;

namespace {

// Every event falls on this day; kDzien + 1 is only contract 5's costs day, so a period of kDzien
// alone leaves its 900,00 out of the costs.
const int kDzien = NumerDnia(2024, 6, 10);

// One day: a buy-back with fees at 23 %, an extension at the unrecorded rate,
// a sale at a loss, and two contracts gone to costs (one of each type) beside
// one whose costs day is another day.
struct TStanowisko : testy::TStanowiskoOkna {
    TStanowisko() {
        // Without a context the constructor stops here, and each test's QVERIFY(s.kontekst) then
        // fails instead of touching a null pointer.
        if (!kontekst) {
            return;
        }
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        // Point 1's name carries the same [[B]] / [[B0]] markers that UsunZnacznikiWydruku strips
        // from report lines before they are compared with the print-out.
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        TPolaczenie& p = nowa.baza.Polaczenie;
        testy::DodajKasjeraProby(p, 3, "Anna Kowalska");
        // A costs day of -1 marks a contract that never went to costs; a day number puts its
        // amount into the Koszty grid for that day, for example contract 4's 200,00.
        const auto umowa = [&p](int numer, T typ, TKwota kwota, int dataKoszty) {
            return testy::DodajUmoweDochodu(p, {numer, typ, kwota, dataKoszty});
        };
        const auto odkup = umowa(1, T::KupnoOdkup, Zl(100000), -1);
        const auto przechowanie = umowa(2, T::Przechowanie, Zl(50000), kDzien);
        const auto sprzedana = umowa(3, T::KupnoOdkup, Zl(30000), -1);
        umowa(4, T::KupnoOdkup, Zl(20000), kDzien);
        umowa(5, T::Przechowanie, Zl(90000), kDzien + 1);
        // Redeemed 1000,00 against 1100,00 with a 123,00 fee at 23'000000 (23 %): the Odkup row
        // shows 123,00 gross, 23,00 VAT, 100,00 net, and 1077,00, which is 1100,00 less the 23,00.
        testy::DodajZdarzenieDochodu(
            p, {odkup, kDzien, 1, R::Odbior, Zl(100000), Zl(110000), Zl(12300), 23'000000});
        // The -3 rate yields 0,00 VAT, so the 40,00 fee of the extension is also its net amount in
        // the Przedłużenia row.
        testy::DodajZdarzenieDochodu(p,
                                     {przechowanie, kDzien, 2, R::Przedluzenie, 0, Zl(4000), Zl(4000), -3});
        // Sold for 250,00 against 300,00, so it lands in the Strata row as -50,00 and the Zysk row
        // stays all zeros.
        testy::DodajZdarzenieDochodu(
            p, {sprzedana, kDzien, 3, R::SprzedazVATMarza, Zl(30000), Zl(25000), 0, 23'000000});
    }
};

// The callback has to be queued before PokazModalnie, because that call is where the window is
// shown and the callback runs.
template <typename Okno> void Pokaz(Okno& o, const std::function<void()>& w) {
    platforma::OczekujOkna([&](QDialog*) {
        QVERIFY(QTest::qWaitForWindowActive(&o));
        w();
        // A failed check leaves the window open: close it so the test ends.
        if (o.isVisible()) {
            o.reject();
        }
    });
    platforma::PokazModalnie(&o);
}

QPushButton* Przycisk(QWidget* okno, const QString& poczatek) {
    // Returns the first button, in findChildren order, whose caption starts with poczatek, and
    // nullptr when there is none.
    for (QPushButton* p : okno->findChildren<QPushButton*>()) {
        if (p->text().startsWith(poczatek)) {
            return p;
        }
    }
    return nullptr;
}

// Every row of a grid, cell by cell.
std::vector<QStringList> Komorki(const platforma::TSiatka* s) {
    std::vector<QStringList> wynik;
    const QAbstractItemModel* m = s->model();
    for (int w = 0; w < m->rowCount(); ++w) {
        QStringList wiersz;
        for (int k = 0; k < m->columnCount(); ++k) {
            wiersz << m->index(w, k).data().toString();
        }
        wynik.push_back(wiersz);
    }
    return wynik;
}

struct TSiatki {
    std::vector<QStringList> Przychod, Koszty, Dochod;
};

// The income grid is known by its TSiatkaSumRodzajow class, and the costs grid by a first header
// starting with "Koszty". Any other grid goes to Dochod. When two grids fall into one group, the
// last one found wins.
TSiatki Siatki(QWidget* okno) {
    const auto siatki = okno->findChildren<platforma::TSiatka*>();
    TSiatki t;
    for (const platforma::TSiatka* s : siatki) {
        const QString pierwszy = s->model()->headerData(0, Qt::Horizontal).toString();
        if (qobject_cast<const TSiatkaSumRodzajow*>(s)) {
            t.Przychod = Komorki(s);
        } else if (pierwszy.startsWith("Koszty")) {
            t.Koszty = Komorki(s);
        } else {
            t.Dochod = Komorki(s);
        }
    }
    return t;
}

// The whole content of the costs grid and of the net income grid before a load: a single row of
// three zeros.
const QStringList kZera = {"0,00", "0,00", "0,00"};

} // namespace

// The accounting window as the owner uses it: read once it shows, F3 prints
// what was read, ESC closes.
class TestRaportKsiegowosc : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        // Drops windows still awaited by OczekujOkna, so a callback left over from a failed test
        // cannot run in the next one.
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // Before the load: the title of the period (a reversed one is refused),
    // "0,00" in every cell but "-" in the first two of storage and
    // extensions, and F3 prints nothing.
    void DefaultsBeforeLoad() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        TRaportKsiegowoscForm o(*s.kontekst);
        QCOMPARE(o.windowTitle().left(29), QString("Kredana - Raport - Księgowość"));
        o.UstawOkres(kDzien, kDzien + 1);
        // The reversed period is refused, so the label below still names the first period,
        // 2024-06-10 to 2024-06-11.
        o.UstawOkres(kDzien + 1, kDzien);
        QCOMPARE(o.findChild<QLabel*>()->text(),
                 QString("RAPORT KSIĘGOWOŚĆ W DNIACH: 2024-06-10  -  2024-06-11"));
        const TSiatki t = Siatki(&o);
        const QStringList zera = {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"};
        const QStringList bezKwot = {"-", "-", "0,00", "0,00", "0,00", "0,00"};
        // Seven rows: the five kinds, an empty separator row and RAZEM.
        QCOMPARE(t.Przychod.size(), std::size_t(7));
        const std::vector<std::pair<QString, QStringList>> wiersze = {{"Odkup (um. Kupno-Odkup)", zera},
                                                                      {"Odbiór (um. Przechowania)", bezKwot},
                                                                      {"Przedłużenia", bezKwot},
                                                                      {"Sprz. VAT-Marża - Zysk", zera},
                                                                      {"Sprz. VAT-Marża - Strata", zera},
                                                                      {"", QStringList(6, "")},
                                                                      {"RAZEM", zera}};
        for (std::size_t i = 0; i < wiersze.size(); ++i) {
            QCOMPARE(t.Przychod[i].first(), wiersze[i].first);
            QCOMPARE(t.Przychod[i].mid(1), wiersze[i].second);
        }
        QCOMPARE(t.Koszty, std::vector<QStringList>{kZera});
        QCOMPARE(t.Dochod, std::vector<QStringList>{kZera});
        testy::TSinkTestowy sink;
        Przycisk(&o, "[F3]")->click();
        // Nothing has been loaded yet, so the F3 button produces no print job.
        QVERIFY(sink->Wydruki.empty());
    }

    // The day's cells in the three grids after the load, F3 prints the
    // load's print-out whole, ESC closes; nothing is written.
    void LoadPrintClose() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        sqlite3* uchwyt = s.nowa.baza.Polaczenie.Uchwyt();
        // The change count taken before the window exists; the same count at the end shows the
        // load and the print wrote nothing.
        const int zmiany = sqlite3_total_changes(uchwyt);
        TRaportKsiegowoscForm o(*s.kontekst);
        // A period of one day gives the "W DNIU" label instead of the "W DNIACH" range.
        o.UstawOkres(kDzien, kDzien);
        QCOMPARE(o.findChild<QLabel*>()->text(), QString("RAPORT KSIĘGOWOŚĆ W DNIU: 2024-06-10"));
        bool zamkniete = false;
        Pokaz(o, [&] {
            const TSiatki t = Siatki(&o);
            const std::vector<QStringList> przychod = {
                {"Odkup (um. Kupno-Odkup)", "1000,00", "1100,00", "123,00", "23,00", "100,00", "1077,00"},
                {"Odbiór (um. Przechowania)", "-", "-", "0,00", "0,00", "0,00", "0,00"},
                {"Przedłużenia", "-", "-", "40,00", "0,00", "40,00", "40,00"},
                {"Sprz. VAT-Marża - Zysk", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"},
                {"Sprz. VAT-Marża - Strata", "300,00", "250,00", "-50,00", "0,00", "-50,00", "250,00"},
                {"", "", "", "", "", "", ""},
                {"RAZEM", "1300,00", "1350,00", "113,00", "23,00", "90,00", "1367,00"}};
            // RAZEM sums the rows: 1000+300 = 1300, 1100+250 = 1350, 123+40-50 = 113, 23,
            // 100+40-50 = 90 and 1077+40+250 = 1367.
            QCOMPARE(t.Przychod, przychod);
            QCOMPARE(t.Koszty, (std::vector<QStringList>{{"200,00", "500,00", "700,00"}}));
            // Net income is the income total 1367,00 less the day's costs 700,00 (200,00 +
            // 500,00), which gives 667,00.
            QCOMPARE(t.Dochod, (std::vector<QStringList>{{"1367,00", "-700,00", "667,00"}}));
            // Of the RAZEM row only its name (bold, size 10) and the net
            // income total (bold) stand out; the rows above are plain.
            auto* siatka = o.findChild<TSiatkaSumRodzajow*>();
            QVERIFY(siatka);
            // The three comparison fonts start from the grid's own font, so only the weight and
            // the point size can differ.
            QFont zwykla = siatka->font();
            zwykla.setBold(false);
            QFont gruba = zwykla;
            gruba.setBold(true);
            QFont duza = gruba;
            duza.setPointSize(10);
            enum { Zwykla, Gruba, Duza };
            const int razem = siatka->WierszRazem();
            const std::vector<std::tuple<int, int, int>> czcionki = {
                {razem, 0, Duza},   {razem, 1, Zwykla}, {razem, 2, Zwykla}, {razem, 3, Zwykla},
                {razem, 4, Zwykla}, {razem, 5, Zwykla}, {razem, 6, Gruba},  {0, 0, Zwykla},
                {0, 6, Zwykla},     {4, 3, Zwykla}};
            for (const auto& [w, k, czcionka] : czcionki) {
                // CzcionkaKomorki returns the index of the matching font in the list, and QVERIFY2
                // names the cell on a mismatch.
                QVERIFY2(testy::CzcionkaKomorki(siatka, w, k, {zwykla, gruba, duza}) == czcionka,
                         qPrintable(QString("row %1 column %2").arg(w).arg(k)));
            }
            testy::ZapiszZrzut(&o, "raport_ksiegowosc");

            testy::TSinkTestowy sink;
            QTest::keyClick(&o, Qt::Key_F3);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Raport Ksiegowosc"));
            testy::ZapiszStronyWydruku(*sink, "raport_ksiegowosc");
            // Every line of the print-out, in order, on the pages.
            std::vector<std::string> wydrukowane;
            for (const auto& strona : sink->Wydruki[0].Strony) {
                wydrukowane.insert(wydrukowane.end(), strona.Tekst.begin(), strona.Tekst.end());
            }
            // Each report line, without its markers, must be found at or after the previous match,
            // so the order holds. Because gdzie stays on the match, two equal lines in a row can
            // both match one printed line.
            auto gdzie = wydrukowane.begin();
            QVERIFY(!o.Raport().Wydruk.empty());
            for (const std::string& linia : o.Raport().Wydruk) {
                const std::string bez = UsunZnacznikiWydruku(linia);
                gdzie = std::find(gdzie, wydrukowane.end(), bez);
                QVERIFY2(gdzie != wydrukowane.end(), bez.c_str());
            }
            // The RAZEM line as printed, with its column padding and separators.
            QVERIFY(std::find(
                        wydrukowane.begin(), wydrukowane.end(),
                        "RAZEM                        |   1300,00 |   1350,00 |    113,00 |     23,00 |     "
                        "90,00 |    1367,00") != wydrukowane.end());
            QTest::keyClick(&o, Qt::Key_Escape);
            zamkniete = !o.isVisible();
        });
        QVERIFY(zamkniete);
        // Closing with ESC must not have started a program shutdown.
        QVERIFY(!platforma::CzyProgramKonczy());
        QCOMPARE(sqlite3_total_changes(uchwyt), zmiany);
    }
};

KREDANA_TEST_QT(TestRaportKsiegowosc);
#include "TestRaportKsiegowosc.moc"
