/*
 * Drives a minimal report window built on TOknoRaportu by keys and mouse to check how the frame
 * behaves: it loads once on activation, sets the selection and focus, fills the sum rows, prints,
 * opens the row button's child window and ends the program when a load fails. TProbnyRaportForm
 * fills its grid from a ProbaRaportu table that TStanowisko creates and seeds, so every row ID and
 * amount is known in advance. Each test builds the stanowisko, then the window, then runs its
 * checks inside Pokaz. Pokaz registers a handler before it shows the window modally. Scripted
 * answers to message boxes start in init, and cleanup finishes them and resets pending window
 * handlers and the program-end state.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "printing/NaglowekRaportu.h"
#include "reports/DaneRaportu.h"
#include "reports/WydrukRaportu.h"
#include "reports/ui/OknoRaportu.h"
#include "reports/ui/SiatkaRaportu.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <sqlite3.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// The fixed report day, passed as both ends of the print-out header's range.
const int kDzis = NumerDnia(2024, 6, 10);

// A child window of the report: it tells on closing whether it changed
// something.
class TProbneDzieckoForm : public platforma::TForma {
public:
    using TForma::TForma;
    // A test sets this from inside the child's handler; PokazUmowe's callback reads it after the
    // child closes to decide whether to reload.
    bool Zmieniono = false;
};

// One grid row; KwotaTekst is the formatted Kwota, kept so the grid and the print-out show the
// same text.
struct TRekordProby {
    std::int32_t ID = 0;
    TKwota Kwota = 0;
    std::string Nazwa;
    std::string KwotaTekst;
    std::string Opis;
};

// The smallest report on the frame: rows of a table of its own with a sum
// row and four-line rows, the totals by kind, the row button opening a
// child, and the print-out.
class TProbnyRaportForm : public TOknoRaportu {
public:
    // The grid must sit in Panel before UstawSiatke hands both to the frame, and the Pokaz button
    // must exist before UstawPrzyciskWiersza binds it as the row action; the tests expect Panel to
    // be disabled when there are no rows and while a child is open.
    explicit TProbnyRaportForm(TKontekstProgramu& k) : TOknoRaportu(k, "TProbnyRaportForm") {
        setWindowTitle("Kredana - Raport próbny v");
        resize(560, 820);
        auto* uklad = new QVBoxLayout(this);
        Tytul = new QLabel("RAPORT PRÓBNY W DNIU: 2024-06-10", this);
        uklad->addWidget(Tytul);
        Panel = new QWidget(this);
        auto* ukladPanelu = new QVBoxLayout(Panel);
        Siatka = new TSiatkaRaportu(Panel, 62);
        // Only switches the sum row on; PokazRekordy fills it with the count and the total.
        Siatka->UstawWierszSumy();
        // Each column gives a header, width, alignment and text lambda. The second joins Nazwa
        // with the four-line Opis, so rows are several lines high. The third colours negative
        // amounts red and all others blue.
        Siatka->UstawKolumny<TRekordProby>(
            {{"ID",
              50,
              Qt::AlignRight,
              {},
              [](const TRekordProby& r) { return QString::number(r.ID); },
              {},
              {}},
             {"NAZWA\nI OPIS",
              220,
              Qt::AlignLeft,
              {},
              [](const TRekordProby& r) { return QString::fromStdString(r.Nazwa + "\n" + r.Opis); },
              {},
              {}},
             {"KWOTA",
              100,
              Qt::AlignRight,
              {},
              [](const TRekordProby& r) { return QString::fromStdString(r.KwotaTekst); },
              {},
              [](const TRekordProby& r) { return r.Kwota < 0 ? QColor(Qt::red) : QColor(Qt::blue); }}},
            Rekordy);
        ukladPanelu->addWidget(Siatka);
        uklad->addWidget(Panel, 1);
        // A two-column table of totals by kind; PokazRekordy gives it nine value rows.
        Sumy = new TSiatkaSumRodzajow(this);
        Sumy->UstawKolumnySum({{"RODZAJ", 100, Qt::AlignLeft, {}}, {"ILOŚĆ", 60, Qt::AlignRight, {}}});
        // A fixed height made of constant parts; the factor 9 is the same count of rows
        // PokazRekordy passes to UstawWartosci.
        Sumy->setFixedHeight(25 + 9 * 19 + 4 + 21 + 12);
        uklad->addWidget(Sumy);
        Pokaz = new QPushButton("[ENTER]  Pokaż umowę", this);
        // NoFocus keeps the buttons from taking focus, so Return and Escape stay with the grid and
        // the window, where the tests send them.
        Pokaz->setFocusPolicy(Qt::NoFocus);
        connect(Pokaz, &QPushButton::clicked, this, [this] { PokazUmowe(); });
        auto* druk = new QPushButton("[F3]  Wydruk raportu", this);
        druk->setFocusPolicy(Qt::NoFocus);
        connect(druk, &QPushButton::clicked, this, [this] {
            // The print title comes from the name given here: the test expects exactly one job
            // titled "Kredana - Raport Probny".
            DrukujRaport(Wydruk, ParametryWydrukuRaportu("Raport Probny", kCzcionkiListyUmow));
        });
        uklad->addWidget(Pokaz);
        uklad->addWidget(druk);
        uklad->addWidget(UtworzPrzyciskPowrotu(this, "[ESC] Powrót"));
        UstawSiatke(Siatka, Panel);
        UstawPrzyciskWiersza(Pokaz);
    }

    // Both overrides read Rekordy, so they only make sense after WczytajRekordy has filled it,
    // with w a row index inside it.
    int IloscRekordow() const override { return static_cast<int>(Rekordy.size()); }
    std::int32_t IdRekordu(int w) const override { return Rekordy[static_cast<std::size_t>(w)].ID; }

    // Wczytania counts calls, so tests can check for a single load on activation and a reload
    // after a child that changed something. Both vectors are cleared first, so a reload replaces
    // the old contents instead of appending.
    int WczytajRekordy(std::string& komunikat) override {
        ++Wczytania;
        Rekordy.clear();
        Wydruk.clear();
        TDaneRaportu dane;
        // WczytajRaport gets the logged-in cashier and the window's class name, fills dane and
        // runs the lambda's query; a failing query gives a non-zero result, which
        // FailedLoadEndsProgram expects to end the program.
        const int wynik = WczytajRaport(
            kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer, Klasa(), dane,
            komunikat, [this](TZapytanie& q, const TDaneRaportu&) {
                q.Dodaj("SELECT").Dodaj("ID, Nazwa, Kwota").Dodaj("FROM ProbaRaportu").Dodaj("ORDER BY ID");
                for (q.Otworz(); !q.Eof(); q.Nastepny()) {
                    TRekordProby r;
                    r.ID = static_cast<std::int32_t>(q.Pole("ID").JakoInt());
                    r.Nazwa = q.Pole("Nazwa").JakoTekst();
                    r.Kwota = q.Pole("Kwota").JakoInt();
                    r.KwotaTekst = FormatujKwote(r.Kwota);
                    // Opis is fixed text with an empty third line, which gives every row four
                    // lines in the grid.
                    r.Opis = "opis " + std::to_string(r.ID) + "\nlinia druga\n\nlinia czwarta";
                    Rekordy.push_back(std::move(r));
                }
            });
        // On failure, return before the print-out is built, so Wydruk stays empty.
        if (wynik != 0) {
            return wynik;
        }
        // The header takes the configured point's lines from dane and the footer takes the
        // printing cashier; the test expects the first line ">>  RAPORT: PRÓBNY <<" and a line
        // naming cashier 3.
        DodajNaglowekRaportu(Wydruk, "PRÓBNY", kDzis, kDzis, dane.LiniePunktu);
        for (const TRekordProby& r : Rekordy) {
            Wydruk.push_back(r.Nazwa + " | " + r.KwotaTekst);
        }
        DodajStopkeRaportu(Wydruk, dane.Drukujacy);
        return 0;
    }

    // Names are cut to the width of grid column 1 here; Wydruk was built from copies of Nazwa in
    // WczytajRekordy, so its print-out lines keep the full names.
    void PokazRekordy() override {
        TKwota suma = 0;
        for (TRekordProby& r : Rekordy) {
            r.Nazwa = Siatka->Dopasuj(r.Nazwa, 1).toStdString();
            suma += r.Kwota;
        }
        // The sum row holds a label, the row count, and for the amount column a dash plus the
        // formatted total; with 12 seeded rows the count reads 12.
        Siatka->UstawSumy({"Ilość:",
                           QString::number(Rekordy.size()),
                           {"-", QString::fromStdString(FormatujKwote(suma))},
                           {}});
        // Nine one-column rows start at "0", and only the first gets the row count; the second
        // argument carries the count again.
        std::vector<std::vector<QString>> wiersze(9, std::vector<QString>{"0"});
        wiersze[0][0] = QString::number(Rekordy.size());
        Sumy->UstawWartosci(std::move(wiersze), {QString::number(Rekordy.size())});
    }

    // The row button: the child window, once per class; a change reloads
    // keeping the selection.
    void PokazUmowe() {
        // WybranyRekord is -1 when there are no rows, so Enter on an empty report opens nothing
        // and Otwarcia stays 0.
        if (WybranyRekord() < 0) {
            return;
        }
        // Counted before OtworzPotomne, so an attempt that opens no second child still counts: in
        // RowActionChildAndSelection the call from inside the open child brings Otwarcia to 2,
        // though only one child opened.
        ++Otwarcia;
        // The factory builds the child with this window as its parent. The callback runs after the
        // child closes and reloads only when Zmieniono is set. It remembers the selection first,
        // so Wczytaj can restore it, using the fallback record when ZZapasowym is set.
        OtworzPotomne<TProbneDzieckoForm>([this] { return std::make_unique<TProbneDzieckoForm>(this); },
                                          [this](TProbneDzieckoForm& d, int) {
                                              if (d.Zmieniono) {
                                                  ZapamietajWybor(ZZapasowym);
                                                  Wczytaj();
                                              }
                                          });
    }

    using TOknoRaportu::UstawPrzywracanie;
    using TOknoRaportu::Wczytaj;
    using TOknoRaportu::WybranyRekord;

    QLabel* Tytul;
    QWidget* Panel;
    TSiatkaRaportu* Siatka;
    TSiatkaSumRodzajow* Sumy;
    QPushButton* Pokaz;
    // Rows in ID order, bound to the grid's columns in the constructor.
    std::vector<TRekordProby> Rekordy;
    std::vector<std::string> Wydruk;
    int Wczytania = 0;
    int Otwarcia = 0;
    // When set, a reload after a changed child moves to the next record if the selected one is
    // gone.
    bool ZZapasowym = false;
};

// Seeds wierszy rows with IDs 10, 20, ... and names long enough to be cut, and makes cashier 3 the
// logged-in one.
struct TStanowisko : testy::TStanowiskoOkna {
    explicit TStanowisko(int wierszy) {
        // With no context there is nothing to seed; each test checks kontekst right after
        // construction.
        if (!kontekst) {
            return;
        }
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        Wykonaj("CREATE TABLE ProbaRaportu (ID INTEGER PRIMARY KEY, Nazwa TEXT, Kwota INTEGER)");
        for (int i = 1; i <= wierszy; ++i) {
            // Every third row is negative: i = 3 gives ID 30 and amount -3 * 1'500000, which the
            // grid shows in red.
            Wiersz(i * 10,
                   "Klient " + std::to_string(i) + " z bardzo długim nazwiskiem do ucięcia w kolumnie",
                   (i % 3 == 0 ? -1 : 1) * i * 1'500000);
        }
        // INSERT OR REPLACE sets the row for cashier 3 whether or not one already exists; the name
        // is stored through ZakodujDoBazy.
        TZapytanie q(nowa.baza.Polaczenie);
        q.Dodaj("INSERT OR REPLACE INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) "
                "VALUES (3, :par_Kasjer, 'a', '', '', '', '')");
        q.Ustaw(":par_Kasjer", ZakodujDoBazy("Anna"));
        q.Wykonaj();
    }
    void Wykonaj(const std::string& sql) { nowa.baza.Polaczenie.Wykonaj(sql); }
    void Wiersz(int id, const std::string& nazwa, TKwota kwota) {
        TZapytanie q(nowa.baza.Polaczenie);
        q.Dodaj("INSERT INTO ProbaRaportu (ID, Nazwa, Kwota) VALUES (:par_ID, :par_Nazwa, :par_Kwota)");
        q.Ustaw(":par_ID", id);
        q.Ustaw(":par_Nazwa", nazwa);
        q.Ustaw(":par_Kwota", kwota);
        q.Wykonaj();
    }
};

// The window shown modally; w runs inside it once it is loaded and active.
void Pokaz(TProbnyRaportForm& o, const std::function<void()>& w) {
    // Registered before PokazModalnie, which blocks until the window closes; the handler waits for
    // activation and for the first load before running w.
    platforma::OczekujOkna([&](QDialog*) {
        QVERIFY(QTest::qWaitForWindowActive(&o));
        QTRY_VERIFY(o.Wczytania > 0);
        w();
    });
    platforma::PokazModalnie(&o);
}

} // namespace

// A report window on the frame, used by keys as a cashier would.
class TestOknoRaportu : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    // Clears pending window handlers, resets the end state and finishes the scripted answers, so
    // nothing left over from one test reaches the next.
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // Loaded once at the first activation, the first row selected and the
    // grid focused, texts cut at load, the print-out through the sink with
    // its header and footer; ESC closes.
    void LoadPrintAndEsc() {
        TStanowisko s(12);
        QVERIFY(s.kontekst);
        TProbnyRaportForm o(*s.kontekst);
        // The total change count before showing; comparing it at the end proves that loading,
        // printing and closing wrote nothing to the database.
        const std::int64_t wersja = sqlite3_total_changes(s.nowa.baza.Polaczenie.Uchwyt());
        bool zamkniete = false;
        Pokaz(o, [&] {
            QCOMPARE(o.Wczytania, 1);
            QCOMPARE(o.Siatka->Model()->rowCount(), 12);
            QCOMPARE(o.Siatka->WybranyWiersz(), 0);
            QVERIFY(o.Siatka->hasFocus());
            QVERIFY(o.Pokaz->isEnabled());
            // The first name must come out shorter than its first words plus 30 bytes, which shows
            // that Dopasuj really cut it.
            QVERIFY(o.Rekordy[0].Nazwa.size() <
                    std::string("Klient 1 z bardzo długim nazwiskiem").size() + 30);
            QCOMPARE(o.Siatka->Sumy().Ilosc, QString("12"));
            testy::ZapiszZrzut(&o, "raport_probny");
            {
                // The sink collects the print jobs made while it exists, and the checks below read
                // them from it.
                testy::TSinkTestowy sink;
                QTest::keyClick(&o, Qt::Key_F3);
                QCOMPARE(sink->Wydruki.size(), std::size_t(1));
                QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Raport Probny"));
                testy::ZapiszStronyWydruku(*sink, "raport_probny");
                const auto& strona = sink->Wydruki[0].Strony.at(0).Tekst;
                QCOMPARE(strona.at(0), std::string(">>  RAPORT: PRÓBNY <<"));
                QVERIFY(std::find(strona.begin(), strona.end(), "Raport wydrukował: Anna") != strona.end());
            }
            QTest::keyClick(&o, Qt::Key_Escape);
            zamkniete = !o.isVisible();
        });
        QVERIFY(zamkniete);
        // Still one load: closing does not reload.
        QCOMPARE(o.Wczytania, 1);
        QCOMPARE(sqlite3_total_changes(s.nowa.baza.Polaczenie.Uchwyt()), wersja);
    }

    // Enter and a double click run the row button; the child is one per
    // class, the panel is disabled while it is open and the grid has the
    // focus back after; a change reloads onto the same record and top row.
    void RowActionChildAndSelection() {
        TStanowisko s(40);
        QVERIFY(s.kontekst);
        TProbnyRaportForm o(*s.kontekst);
        Pokaz(o, [&] {
            // Row 25 holds ID 260 (i = 26); the top row is set to 23 so the test can check that
            // the reload restores it.
            o.Siatka->WybierzWiersz(25);
            o.Siatka->UstawGornyWiersz(23);
            const int gorny = o.Siatka->GornyWiersz();
            // Runs once the child is open: the panel is disabled, a second PokazUmowe opens
            // nothing, and a new ID 5 shifts every later row down by one before the child closes
            // reporting a change.
            platforma::OczekujOkna([&](QDialog* d) {
                QVERIFY(!o.Panel->isEnabled());
                o.PokazUmowe(); // a second child of the same class does not open
                s.Wiersz(5, "Nowy pierwszy", 1'000000);
                static_cast<TProbneDzieckoForm*>(d)->Zmieniono = true;
                d->reject();
            });
            // Return on the grid runs the row button. Otwarcia 2 includes the inner call and
            // Wczytania 2 is the reload. ID 260, now on row 26, stays selected, and the top row is
            // still 23.
            QTest::keyClick(o.Siatka, Qt::Key_Return);
            QCOMPARE(o.Otwarcia, 2);
            QCOMPARE(o.Wczytania, 2);
            QVERIFY(o.Panel->isEnabled());
            QVERIFY(o.Siatka->hasFocus());
            QCOMPARE(o.Rekordy[static_cast<std::size_t>(o.Siatka->WybranyWiersz())].ID, 260);
            QCOMPARE(gorny, 23);
            QCOMPARE(o.Siatka->GornyWiersz(), gorny);

            // A child that changed nothing: no reload.
            platforma::OczekujOkna([](QDialog* d) { d->reject(); });
            const QRect komorka =
                o.Siatka->visualRect(o.Siatka->Model()->index(o.Siatka->WybranyWiersz(), 1));
            QTest::mouseClick(o.Siatka->viewport(), Qt::LeftButton, {}, komorka.center());
            QTest::mouseDClick(o.Siatka->viewport(), Qt::LeftButton, {}, komorka.center());
            QCOMPARE(o.Otwarcia, 2); // the action waits for the button's release
            QTest::mouseRelease(o.Siatka->viewport(), Qt::LeftButton, {}, komorka.center());
            QCOMPARE(o.Otwarcia, 3);
            // No reload, because the child changed nothing.
            QCOMPARE(o.Wczytania, 2);

            // The record gone: its fallback, the next one, is selected.
            o.ZZapasowym = true;
            platforma::OczekujOkna([&](QDialog* d) {
                s.Wykonaj("DELETE FROM ProbaRaportu WHERE ID=260");
                static_cast<TProbneDzieckoForm*>(d)->Zmieniono = true;
                d->reject();
            });
            QTest::keyClick(o.Siatka, Qt::Key_Enter);
            QCOMPARE(o.Rekordy[static_cast<std::size_t>(o.Siatka->WybranyWiersz())].ID, 270);

            // Neither found: the first row, or the current row kept.
            o.UstawWyborDoPrzywrocenia(999, 3);
            o.Wczytaj();
            QCOMPARE(o.Siatka->WybranyWiersz(), 0);
            o.Siatka->WybierzWiersz(7);
            o.UstawPrzywracanie(TPrzywracanieWyboru::BiezacyWiersz);
            o.UstawWyborDoPrzywrocenia(999, 3);
            o.Wczytaj();
            QCOMPARE(o.Siatka->WybranyWiersz(), 7);
            o.reject();
        });
    }

    // No rows: the row button and the panel are disabled, Enter does nothing.
    void EmptyReport() {
        // No rows are seeded, so the grid starts empty.
        TStanowisko s(0);
        QVERIFY(s.kontekst);
        TProbnyRaportForm o(*s.kontekst);
        Pokaz(o, [&] {
            QVERIFY(!o.Pokaz->isEnabled());
            QVERIFY(!o.Panel->isEnabled());
            QCOMPARE(o.WybranyRekord(), -1);
            // Return reaches PokazUmowe, which leaves at once because no record is selected.
            QTest::keyClick(&o, Qt::Key_Return);
            QCOMPARE(o.Otwarcia, 0);
            testy::ZapiszZrzut(&o, "raport_probny_pusty");
            o.reject();
        });
    }

    // A failed load is logged under the window's class, shown, and ends
    // the program.
    void FailedLoadEndsProgram() {
        TStanowisko s(3);
        QVERIFY(s.kontekst);
        // With the table dropped, the report query fails on load.
        s.Wykonaj("DROP TABLE ProbaRaportu");
        int koniec = -1;
        // The handler receives the exit code, which must be 1.
        platforma::UstawObslugeZakonczenia([&](int kod) { koniec = kod; });
        // The scripted answer for the error box shown before the end.
        skrypt::DodajOdpowiedz("Nie można odczytać danych z bazy.\r\nProgram zostanie wyłączony.");
        TProbnyRaportForm o(*s.kontekst);
        // A plain show instead of Pokaz: the failed load ends the program, and QTRY waits for that
        // end.
        o.show();
        QTRY_VERIFY(platforma::CzyProgramKonczy());
        QCOMPARE(koniec, 1);
        // The error log holds an entry under the class name passed to the base constructor.
        QVERIFY(s.nowa.folder.CzytajPlik("Error.log").find("TProbnyRaportForm.Wczytaj 1") !=
                std::string::npos);
        // No transaction may stay open after the failed load.
        QVERIFY(!s.nowa.baza.Polaczenie.CzyTransakcja());
    }
};

KREDANA_TEST_QT(TestOknoRaportu);
#include "TestOknoRaportu.moc"
