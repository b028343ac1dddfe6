/*
 * Drives the costs reports end to end from the main window using keys alone, then checks the
 * database and the captured print-out. A generated test branch is built once for the class, and
 * each test opens the main window on it and closes it afterwards. Each modal dialog is handled by
 * a callback registered with platforma::OczekujOkna before the key that opens it, so the callbacks
 * nest as chooser, then month, then day; each one runs while its dialog is open and closes it with
 * ESC. Values captured inside the callbacks (the contract, the month's lines, the day's text) are
 * checked after the outermost dialog returns.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "printing/ZnacznikiWydruku.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uRaportKoszty.h"
#include "reports/ui/uRaportKosztyWielodniowy.h"
#include "reports/ui/uRaportRodzaj.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/OddzialTestowy.h"
#include "tests/support/Pisanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace kredana;

namespace {

// A key as the cashier presses it: to whatever has the focus.
void Klawisz(Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    // Keys go to the focused widget so the test follows the real focus chain; the active window is
    // the fallback when no child has focus yet.
    QWidget* cel = QApplication::focusWidget();
    if (cel == nullptr) {
        cel = QApplication::activeWindow();
    }
    // On failure QVERIFY returns from this helper only, but the framework still records the
    // failure.
    QVERIFY(cel != nullptr);
    QTest::keyClick(cel, klawisz, mod);
}

// The focused grid walked by Down to its last row, then by Up to row
// wiersz, as a cashier looking over a list does; the grid scrolls both ways.
void WybierzKlawiszami(TSiatkaRaportu* siatka, int wiersz) {
    QVERIFY(siatka->hasFocus());
    // Presses Down until the selection stops changing, which marks the last row; przed starts at
    // -1 so at least one press happens. With 5 rows starting at row 0, four presses reach row 4
    // and the fifth leaves it there, ending the loop.
    for (int przed = -1; siatka->WybranyWiersz() != przed;) {
        przed = siatka->WybranyWiersz();
        Klawisz(Qt::Key_Down);
    }
    // Proves the stop came from reaching the model's last row, not from an ignored key.
    QCOMPARE(siatka->WybranyWiersz(), siatka->Model()->rowCount() - 1);
    while (siatka->WybranyWiersz() > wiersz) {
        const int przed = siatka->WybranyWiersz();
        Klawisz(Qt::Key_Up);
        // Each Up must move the selection, or the loop would never end.
        QVERIFY(siatka->WybranyWiersz() < przed);
    }
    QCOMPARE(siatka->WybranyWiersz(), wiersz);
}

} // namespace

// The costs reports reached from the main window and used by keys alone:
// the chooser, the days of a month, one day's contracts with a comment
// written there, the month printed.
class TestRaportyFinansoweZOknaGlownego : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    std::unique_ptr<testy::TOddzialTestowy> oddzial;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;

    // Runs a query that yields one number on the test database's connection.
    std::int64_t Liczba(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }

private slots:
    void initTestCase() {
        // Built once for every test in the class and released in cleanupTestCase.
        oddzial = std::make_unique<testy::TOddzialTestowy>(TRozmiarGeneratora{60, 400, 2, 2}, 31);
        QVERIFY2(oddzial->Wynik().wynik == 0, oddzial->Wynik().komunikat.c_str());
    }
    void init() {
        odpowiedzi.Rozpocznij();
        // With a do-nothing handler, a request to end cannot act, and cleanup fails the test if
        // CzyProgramKonczy reports one.
        platforma::ZresetujZakonczenie();
        platforma::UstawObslugeZakonczenia([](int) {});
        okno = oddzial->OtworzOkno(baza);
        QVERIFY(okno != nullptr);
    }
    void cleanup() {
        // Drops callbacks left unused when a test stops midway, so they cannot catch a later
        // test's dialogs.
        platforma::WyczyscOczekiwaneOkna();
        oddzial->ZamknijOkno(baza);
        okno = nullptr;
        odpowiedzi.Zakoncz();
        QVERIFY(!platforma::CzyProgramKonczy());
        platforma::UstawObslugeZakonczenia({});
    }
    void cleanupTestCase() { oddzial.reset(); }

    // CTRL+R; Down to "Koszty", F7 for this month so far, Enter: the month's
    // days. Down to the month's last day with costs, Enter: its contracts;
    // F6, a comment, F2 saves it on the same row without reloading the
    // month; ESC back on the same day and top row; F3 prints the month;
    // ESC, ESC back to the main window.
    void kosztyMiesiacaZKomentarzem() {
        // The range is the month so far, from its first day to the generator's last day inclusive.
        const int dzis = OstatniDzienGeneratora();
        const auto data = DataZNumeruDnia(dzis);
        const int poczatek = NumerDnia(data.Rok, data.Miesiac, 1);
        // The month's last day with several contracts, one without a comment.
        const auto dzien = static_cast<int>(Liczba(
            "SELECT IFNULL((SELECT DataKoszty FROM Umowy WHERE DataKoszty>=" + std::to_string(poczatek) +
            " AND DataKoszty<=" + std::to_string(dzis) +
            " GROUP BY DataKoszty HAVING COUNT(*)>=2 AND MIN(Komentarz)=0 ORDER BY 1 DESC LIMIT 1), 0)"));
        // IFNULL gives 0 when no day qualifies. Requiring a day after poczatek leaves room for an
        // earlier costs day, which the next query looks for.
        QVERIFY2(dzien > poczatek, "the generated month has no costs day to walk to");
        // The earliest costs day before dzien; its amounts are changed later to reveal a reload of
        // the month.
        const auto inny = Liczba("SELECT IFNULL(MIN(DataKoszty), 0) FROM Umowy WHERE DataKoszty>=" +
                                 std::to_string(poczatek) + " AND DataKoszty<" + std::to_string(dzien));
        QVERIFY2(inny > 0, "the generated month has no second costs day");
        // A cashier at the desk signs the print-out.
        const auto kasjer = static_cast<std::int32_t>(
            Liczba("SELECT IFNULL(MIN(ID_Kasjera), 0) FROM Umowy WHERE IFNULL(Kasjer, '')<>''"));
        QVERIFY(kasjer > 0);
        // Logging this cashier in is what the signature line podpis is matched against in the
        // print.
        okno->Kontekst().UstawieniaLokalne.ZalogowanyKasjer = kasjer;
        std::string podpis;
        {
            TZapytanie q(baza.Polaczenie);
            q.Dodaj("SELECT Kasjer FROM Umowy WHERE ID_Kasjera=:par_ID_Kasjera LIMIT 1");
            q.Ustaw(":par_ID_Kasjera", kasjer);
            q.Otworz();
            podpis = "Raport wydrukował: " + OdkodujZBazy(q.Pole(0).JakoTekst());
        }
        const QString komentarz = QString::fromUtf8("Koszty sprawdzone z księgą, zgodne");

        testy::TSinkTestowy sink;
        std::vector<std::string> wydrukMiesiaca;
        std::string dzienTekst;
        std::int32_t umowa = 0;
        bool wszystkieOkna = false;
        // Registered before CTRL+R at the end of the test; runs while the report chooser is open.
        platforma::OczekujOkna([&](QDialog* d) {
            auto* wybor = qobject_cast<TRaportRodzajForm*>(d);
            QVERIFY(wybor != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(wybor));
            QVERIFY(QApplication::focusWidget() != nullptr);
            // Focus starts on RadioButtonZawarteUmowy, two Down presses from Koszty.
            QCOMPARE(QApplication::focusWidget()->objectName(), QString("RadioButtonZawarteUmowy"));
            // "PCC" lies between them.
            Klawisz(Qt::Key_Down);
            QCOMPARE(wybor->Rodzaj(), TRodzajRaportu::PCC);
            Klawisz(Qt::Key_Down);
            QCOMPARE(wybor->Rodzaj(), TRodzajRaportu::Koszty);
            Klawisz(Qt::Key_F7);
            QCOMPARE(wybor->findChild<QLabel*>("LabelIloscDni")->text(),
                     QString::number(dzis - poczatek + 1));
            testy::ZapiszZrzut(wybor, "koszty-wybor");

            // Runs while the multi-day report is open, opened by the Return at the end of this
            // callback.
            platforma::OczekujOkna([&](QDialog* d2) {
                auto* miesiac = qobject_cast<TRaportKosztyWielodniowyForm*>(d2);
                QVERIFY(miesiac != nullptr);
                QVERIFY(QTest::qWaitForWindowActive(miesiac));
                // QTRY_VERIFY waits, since the report may fill after the window is active.
                QTRY_VERIFY(!miesiac->Raport().Dni.empty());
                QCOMPARE(miesiac->DataOD(), poczatek);
                QCOMPARE(miesiac->DataDO(), dzis);
                const auto& dni = miesiac->Raport().Dni;
                // One entry more than the days, and day d sits at index d - poczatek + 1. With
                // days 1 to 20 there are 21 entries, day 20 is at 20, and entry 0 is not a day of
                // the range.
                QCOMPARE(dni.size(), std::size_t(dzis - poczatek + 2));
                auto* siatkaDni = miesiac->findChild<TSiatkaRaportu*>();
                const int wierszDnia = dzien - poczatek + 1;
                QCOMPARE(dni[static_cast<std::size_t>(wierszDnia)].Data, dzien);
                const std::int32_t ilosc = dni[static_cast<std::size_t>(wierszDnia)].IloscRazem;
                dzienTekst = dni[static_cast<std::size_t>(wierszDnia)].DataTekst;
                QVERIFY(ilosc > 0);
                WybierzKlawiszami(siatkaDni, wierszDnia);
                // Kept to show that coming back from the day restores the scroll position.
                const int gorny = siatkaDni->GornyWiersz();
                QVERIFY2(gorny > 0, "the month's grid should have scrolled to a late day");
                testy::ZapiszZrzut(miesiac, "koszty-miesiac");

                // Another day's costs change meanwhile: only a reload of the
                // month would show them.
                const std::vector<std::string> przed = miesiac->Raport().Wydruk;
                baza.Polaczenie.Wykonaj("UPDATE Umowy SET Kwota=Kwota+1000000 WHERE DataKoszty=" +
                                        std::to_string(inny));

                // Runs while the one-day report is open, opened by the Return below.
                platforma::OczekujOkna([&](QDialog* d3) {
                    auto* dzienny = qobject_cast<TRaportKosztyForm*>(d3);
                    QVERIFY(dzienny != nullptr);
                    QVERIFY(QTest::qWaitForWindowActive(dzienny));
                    QTRY_VERIFY(!dzienny->Raport().ListaUmow.empty());
                    const auto& lista = dzienny->Raport().ListaUmow;
                    QCOMPARE(static_cast<std::int32_t>(lista.size()), ilosc);
                    // The last contract without a comment, walked to by keys.
                    const auto bez = std::find_if(lista.rbegin(), lista.rend(),
                                                  [](const TUmowaKosztow& u) { return !u.Komentarz; });
                    QVERIFY(bez != lista.rend());
                    // Turns the reverse iterator into a forward index. If the match is row 3 of 5,
                    // its distance to rend is 4, and minus 1 gives 3.
                    const int wiersz = static_cast<int>(std::distance(bez, lista.rend()) - 1);
                    // A row past 0 makes the key walk actually move the selection.
                    QVERIFY(wiersz > 0);
                    WybierzKlawiszami(dzienny->DrawGridUmowy, wiersz);
                    umowa = bez->ID_Umowy;
                    testy::ZapiszZrzut(dzienny, "koszty-dzien");

                    TPanelUmowy& p = *dzienny->PanelDanych;
                    // F6 starts editing with focus on the checkbox; Space ticks it and moves focus
                    // to the description.
                    Klawisz(Qt::Key_F6);
                    QVERIFY(p.EdycjaKomentarza());
                    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.CheckBoxKomentarz()));
                    Klawisz(Qt::Key_Space);
                    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.EditKomentarzOpis()));
                    testy::Wpisz(komentarz);
                    testy::ZapiszZrzut(dzienny, "koszty-dzien-komentarz");
                    // F2 saves. The checks after it show the same row still selected, the grid
                    // focused again and the month's lines unchanged, so neither list was reloaded.
                    Klawisz(Qt::Key_F2);
                    QVERIFY(!p.EdycjaKomentarza());
                    QCOMPARE(dzienny->DrawGridUmowy->WybranyWiersz(), wiersz);
                    QCOMPARE(dzienny->Raport().ListaUmow[static_cast<std::size_t>(wiersz)].ID_Umowy, umowa);
                    QVERIFY(dzienny->DrawGridUmowy->hasFocus());
                    QVERIFY(p.CheckBoxKomentarz()->isChecked());
                    QCOMPARE(p.EditKomentarzOpis()->text(), komentarz);
                    QCOMPARE(miesiac->Raport().Wydruk, przed);
                    testy::ZapiszZrzut(dzienny, "koszty-dzien-zapisany");
                    Klawisz(Qt::Key_Escape);
                });
                // Opens the selected day; the call returns after the inner callback closes it with
                // ESC.
                Klawisz(Qt::Key_Return);
                // Zero means the callback was consumed, so the dialog really opened.
                QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
                QVERIFY(QTest::qWaitForWindowActive(miesiac));
                QCOMPARE(siatkaDni->WybranyWiersz(), wierszDnia);
                QCOMPARE(siatkaDni->GornyWiersz(), gorny);
                QVERIFY(siatkaDni->hasFocus());
                QCOMPARE(miesiac->Raport().Wydruk, przed);
                testy::ZapiszZrzut(miesiac, "koszty-miesiac-po-dniu");

                // Prints the month to sink. The expected lines come from przed, which the checks
                // above showed the window still holds.
                Klawisz(Qt::Key_F3);
                wydrukMiesiaca = przed;
                Klawisz(Qt::Key_Escape);
            });
            // Opens the month report; the call returns after the month callback closes it.
            Klawisz(Qt::Key_Return);
            QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
            QVERIFY(wybor->isVisible());
            wszystkieOkna = true;
            Klawisz(Qt::Key_Escape);
        });
        // CTRL+R opens the chooser, and every nested callback runs inside this call.
        QTest::keyClick(okno, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(platforma::IloscOczekiwanychOkien(), 0);
        QCOMPARE(platforma::IloscOtwartychModalnych(), 0);
        QVERIFY(wszystkieOkna);
        // The reports leave no contract loaded in the main window.
        QCOMPARE(okno->BiezacaUmowa.ID_Umowy, 0);

        QVERIFY(umowa > 0);
        // The ticked comment is saved as Komentarz 1, with its text in KomentarzOpis.
        QCOMPARE(Liczba("SELECT Komentarz FROM Umowy WHERE ID_Umowy=" + std::to_string(umowa)),
                 std::int64_t(1));
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("SELECT KomentarzOpis FROM Umowy WHERE ID_Umowy=:par_ID_Umowy");
        q.Ustaw(":par_ID_Umowy", umowa);
        q.Otworz();
        QCOMPARE(QString::fromStdString(q.Pole(0).JakoTekst()), komentarz);

        // The month as the window showed it, every line in its order, signed.
        QCOMPARE(sink->Wydruki.size(), std::size_t(1));
        // Exactly one print, and it is the multi-day costs report.
        QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Raport Koszty Wielodniowy"));
        testy::ZapiszStronyWydruku(*sink, "koszty-miesiac-wydruk");
        // Pages are joined so that lines can be matched across page breaks.
        std::vector<std::string> linie;
        for (const auto& s : sink->Wydruki[0].Strony) {
            linie.insert(linie.end(), s.Tekst.begin(), s.Tekst.end());
        }
        QVERIFY(!wydrukMiesiaca.empty());
        auto od = linie.begin();
        // Each window line, without print markers, must appear after the previous match. Order is
        // kept, while headers or page breaks may fall between.
        for (const std::string& w : wydrukMiesiaca) {
            const std::string tekst = UsunZnacznikiWydruku(w);
            od = std::find(od, linie.end(), tekst);
            QVERIFY2(od != linie.end(), tekst.c_str());
            ++od;
        }
        // The print must carry the cashier's signature and a row for the day that was opened.
        QVERIFY(std::find(linie.begin(), linie.end(), podpis) != linie.end());
        QVERIFY(std::any_of(linie.begin(), linie.end(),
                            [&](const std::string& l) { return l.starts_with(" " + dzienTekst + " |"); }));
        testy::ZapiszZrzut(okno, "okno-glowne-po-kosztach");
    }
};

KREDANA_TEST_QT(TestRaportyFinansoweZOknaGlownego);

#include "TestRaportyFinansoweZOknaGlownego.moc"
