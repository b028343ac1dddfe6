/*
 * Drives the margin-sales report window with keys, as a cashier would, against a small database
 * built by a window fixture. The fixture writes three sales and one redemption and links one sale
 * to an invoice. Each test builds the form, sets its period and shows it modally through Pokaz,
 * which runs the checks once the window is active. Dialogs the window opens, such as the summary,
 * the contract card and the confirmation, are answered by callbacks or scripted replies registered
 * before the key that opens them. Totals of changed rows taken before and after prove that
 * browsing and printing write nothing.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "events/ui/uObslugaUmowy.h"
#include "mainwindow/uUmowa.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uRaportPodsumowanie.h"
#include "reports/ui/uRaportSprzedazVATMarza.h"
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

using namespace kredana;
using testy::Zl;

namespace {

// The fixture's clock is set half a day past this day, so a report with no valid period covers
// only this day's two sales.
const int kDzien = NumerDnia(2024, 6, 10);

// Three sales over two days (the second on a monthly invoice) and a
// redemption that is not a sale.
struct TStanowisko : testy::TStanowiskoOkna {
    // Id of contract 7/2024, the owner of the first and third sales; the card test expects F1 to
    // open it.
    std::int32_t umowa = 0;
    // Sale event ids in the order added (10 June, 10 June on the invoice, 11 June); tests index it
    // to pick or delete rows.
    std::vector<std::int32_t> sprzedaze;

    // With no context the body is skipped, and every test checks s.kontekst before going on.
    TStanowisko() : TStanowiskoOkna(kDzien + 0.5) {
        if (!kontekst) {
            return;
        }
        // Cashier 3 matches the cashier added below, so the print-out footer reads "Raport
        // wydrukował: Anna Kowalska".
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        // The point name carries bold markers; the expected print-out shows the bare name, so
        // printing must drop them.
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        TPolaczenie& p = nowa.baza.Polaczenie;
        testy::DodajKasjeraProby(p, 3, "Anna Kowalska");
        umowa = testy::DodajUmoweProby(p, {7, 2024, TTypUmowy::KupnoOdkup, "Nowak", "Anna"});
        // A contract with no surname or first name: its row puts the item, "Zegarek", in the name
        // column and prints no name or description lines.
        const std::int32_t bezNazwiska = testy::DodajUmoweProby(p, {9, 2024, TTypUmowy::KupnoOdkup, "", ""});
        // 100,00 bought, 223,00 sold: margin +123,00 gross, VAT 23,00, net +100,00. The first
        // description line is longer than the printed field of 35 and is cut there.
        sprzedaze.push_back(testy::DodajZdarzenieProby(
            p, umowa, kDzien, 1, TRodzajZdarzenia::SprzedazVATMarza, Zl(10000), Zl(22300), 23'000000,
            "Pierścionek złoty z bardzo długim opisem, który się "
            "nie mieści\r\npróba 585\r\nz kamieniem\r\nw pudełku"));
        // A partial sale at a loss: 800,00 bought, 700,00 sold, margin -100,00 with VAT 0,00; its
        // net shows in red.
        sprzedaze.push_back(testy::DodajZdarzenieProby(p, bezNazwiska, kDzien, 2,
                                                       TRodzajZdarzenia::SprzedazVATMarzaCzesciowa, Zl(80000),
                                                       Zl(70000), -3, "Zegarek"));
        // The next day's sale at cost gives a zero margin. It is row 2, selected by the card test.
        sprzedaze.push_back(testy::DodajZdarzenieProby(p, umowa, kDzien + 1, 1,
                                                       TRodzajZdarzenia::SprzedazVATMarza, Zl(30000),
                                                       Zl(30000), 23'000000, "Sygnet"));
        // A redemption on the same day is not a margin sale, so the grid has three rows, not four.
        testy::DodajZdarzenieProby(p, umowa, kDzien, 3, TRodzajZdarzenia::Odbior, Zl(100), Zl(900));
        // Invoice number 12 of 10 June with monthly numbering; the linked row shows it as
        // "F.VAT-Marża: 12/06/2024", while the other rows show "Paragon".
        p.Wykonaj(
            "INSERT INTO Faktury (TypFaktury, DataWystawienia, Numer, NumeracjaRodzaj, Symbol) VALUES (1, " +
            std::to_string(kDzien) + ", 12, " +
            std::to_string(NumeracjaRodzajDoBazy(TNumeracjaRodzaj::Miesieczna)) + ", 'FV')");
        // OstatniId must be read straight after the insert above, so that the second sale gets
        // this invoice's id.
        p.Wykonaj("UPDATE Zdarzenia SET ID_Faktury=" + std::to_string(p.OstatniId()) +
                  ", ID_Pozycji_Faktury=1 WHERE ID_Zdarzenia=" + std::to_string(sprzedaze[1]));
    }

    // Counts the rows changed on the connection since it opened; an unchanged count across a test
    // proves the window wrote nothing.
    int Zmiany() { return sqlite3_total_changes(nowa.baza.Polaczenie.Uchwyt()); }
};

// The window shown modally; w runs inside it once it is active, and a
// failed check inside still closes it.
void Pokaz(QDialog& o, const std::function<void()>& w) {
    // The callback is registered first because PokazModalnie blocks until the window closes. A
    // QVERIFY failing inside w returns early, and the reject below still ends the modal loop.
    platforma::OczekujOkna([&](QDialog*) {
        if (QTest::qWaitForWindowActive(&o)) {
            w();
        }
        if (o.isVisible()) {
            o.reject();
        }
    });
    platforma::PokazModalnie(&o);
}

// Matches at the start of the text, so "[F3]" does not also find "[CTRL + F3]". Returns nullptr
// when no button matches.
QPushButton* Przycisk(QWidget* okno, const QString& poczatek) {
    for (QPushButton* p : okno->findChildren<QPushButton*>()) {
        if (p->text().startsWith(poczatek)) {
            return p;
        }
    }
    return nullptr;
}

// The sink's text of the last print-out, its pages' lines one after another.
std::vector<std::string> TekstWydruku(const testy::TSinkTestowy& sink) {
    // Reads the latest print-out, so the sink must hold at least one.
    std::vector<std::string> linie;
    for (const auto& strona : sink->Wydruki.back().Strony) {
        linie.insert(linie.end(), strona.Tekst.begin(), strona.Tekst.end());
    }
    return linie;
}

} // namespace

// The margin-sales report used by keys as a cashier would.
class TestRaportSprzedazVATMarzaOkno : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    // Drops leftover dialog callbacks and the program-end flag so that one test's state cannot
    // reach the next.
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // A range: title, caption, rows with their documents and colours, the
    // totals row, every row button on; F3 prints the whole report; F6 opens
    // the summary; F1 the card on the row's event, a change reloading onto
    // that event; ESC closes; nothing is written.
    void RangeKeysPrintAndCard() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        // Taken before the form exists, so loading the report counts toward the comparison at the
        // end.
        const int zmiany = s.Zmiany();
        TRaportSprzedazVATMarzaForm o(*s.kontekst);
        o.UstawOkres(kDzien, kDzien + 1);
        QVERIFY(o.windowTitle().startsWith(QString::fromUtf8("Kredana - Raport Sprzedaż VAT-Marża v")));
        QCOMPARE(o.findChild<QLabel*>()->text(),
                 QString::fromUtf8("RAPORT SPRZEDAŻ VAT MARŻA W DNIACH: 2024-06-10  -  2024-06-11"));
        bool zamkniete = false;
        Pokaz(o, [&] {
            auto* siatka = o.findChild<TSiatkaRaportu*>();
            QVERIFY(siatka);
            // Three rows over the two days; the redemption is left out.
            QCOMPARE(siatka->Model()->rowCount(), 3);
            QCOMPARE(siatka->WybranyWiersz(), 0);
            QVERIFY(siatka->hasFocus());
            // Totals traced from the fixture: bought 100+800+300=1200,00, sold
            // 223+700+300=1223,00, margin 123-100+0=+23,00, VAT 23,00.
            QCOMPARE(siatka->Sumy().Ilosc, QString("3"));
            QCOMPARE(siatka->Sumy().Teksty,
                     (std::vector<QString>{"-", "-", "1200,00", "1223,00", "+23,00", "23,00", "0,00", "-"}));
            // The dashes of the description and the receipt or invoice at the
            // left, the day's and the totals at the right.
            testy::SprawdzStronyWierszaStalego(
                siatka->horizontalHeader(), 38,
                {{0, true}, {1, false}, {2, true}, {3, false}, {7, false}, {8, true}});
            const auto komorka = [&](int w, int k) { return siatka->Model()->index(w, k).data().toString(); };
            QVERIFY(komorka(0, 2).startsWith(QString::fromUtf8("Pierścionek złoty")));
            // The grid cuts the long first description line below 60 characters; the full text
            // stays in the data.
            QVERIFY(komorka(0, 2).split('\n').first().size() < 60);
            QCOMPARE(komorka(0, 5), QString("+123,00"));
            QCOMPARE(komorka(1, 5), QString("-100,00"));
            QCOMPARE(komorka(2, 7), QString("0,00"));
            QCOMPARE(komorka(0, 8), QString("Paragon"));
            QCOMPARE(komorka(1, 8), QString::fromUtf8("F.VAT-Marża: 12/06/2024"));
            // A positive margin is dark green; row 1's negative net is red.
            QCOMPARE(siatka->Model()->index(0, 5).data(Qt::ForegroundRole).value<QColor>(),
                     QColor(Qt::darkGreen));
            QCOMPARE(siatka->Model()->index(1, 7).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
            for (const char* p : {"[F1]", "[F3]", "[F5]", "[F6]", "[CTRL + F3]", "[CTRL + F]", "[ESC]"}) {
                QVERIFY2(Przycisk(&o, p)->isEnabled(), p);
            }
            testy::ZapiszZrzut(&o, "raport_sprzedaz_vat_marza");
            {
                // A fresh sink scoped to this block records only the F3 print-out.
                testy::TSinkTestowy sink;
                QTest::keyClick(&o, Qt::Key_F3);
                QCOMPARE(sink->Wydruki.size(), std::size_t(1));
                QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Raport Sprzedaz VAT-Marza"));
                testy::ZapiszStronyWydruku(*sink, "raport_sprzedaz_vat_marza");
                // The separator printed between the sales.
                const std::string regula =
                    "-------------+------------+-------------------------------------+--------------+"
                    "--------------+-------------+-----------+------------";
                // The rule under the name column that separates a contract's name from its item
                // lines.
                const std::string nazwisko =
                    "             |            |-------------------------------------|              |        "
                    "      |"
                    "             |           |";
                // Each description line, padded to 35 characters, sits in the name column with the
                // other columns blank.
                const auto opis = [](const std::string& linia35) {
                    return "             |            | " + linia35 +
                           " |              |              |             |           |";
                };
                const std::vector<std::string> oczekiwany = {
                    ">>    RAPORT: SPRZEDAŻ VAT-MARŻA <<",
                    ">>  W DNIACH: 2024-06-10  -  2024-06-11",
                    "",
                    ">>  Lombard Pod Zegarem",
                    ">>  ul. Długa 1",
                    "",
                    std::string(133, '-'),
                    "    NUMER    |    DATA    |           NAZWISKO I IMIĘ           |    KWOTA     |    "
                    "KWOTA     |"
                    "    MARŻA    |    VAT    |    MARŻA",
                    "    UMOWY    |  SPRZEDAŻY |              PRZEDMIOT              |   NABYCIA    |  "
                    "SPRZEDAŻY   |"
                    "    BRUTTO   |           |    NETTO",
                    regula,
                    "    7 / 2024 | 2024-06-10 | Nowak Anna                          |       100,00 |       "
                    "223,00 |"
                    "     +123,00 |     23,00 |     +100,00",
                    nazwisko,
                    opis("Pierścionek złoty z bardzo długim o"),
                    opis("próba 585                          "),
                    opis("z kamieniem                        "),
                    opis("w pudełku                          "),
                    regula,
                    "    9 / 2024 | 2024-06-10 | Zegarek                             |       800,00 |       "
                    "700,00 |"
                    "     -100,00 |      0,00 |     -100,00",
                    regula,
                    "    7 / 2024 | 2024-06-11 | Nowak Anna                          |       300,00 |       "
                    "300,00 |"
                    "        0,00 |      0,00 |        0,00",
                    nazwisko,
                    opis("Sygnet                             "),
                    regula,
                    "RAZEM        |            |                                    |      1200,00 |      "
                    "1223,00 |"
                    "      +23,00 |     23,00 |        0,00",
                    std::string(133, '-'),
                    "",
                    "Raport wydrukował: Anna Kowalska",
                    "Strona 1 / 1",
                };
                QCOMPARE(TekstWydruku(sink), oczekiwany);
            }

            // F6 blocks until the summary closes, so the flag is set by the time the key click
            // returns.
            bool podsumowanie = false;
            platforma::OczekujOkna([&](QDialog* d) {
                auto* p = qobject_cast<TRaportPodsumowanieForm*>(d);
                QVERIFY(p);
                QVERIFY(QTest::qWaitForWindowActive(p));
                // QTRY waits because the summary fills its data after it is shown.
                QTRY_COMPARE(p->Dane().SumyTekst[9].at(0), std::string("3"));
                QTest::keyClick(p, Qt::Key_Escape);
                podsumowanie = !p->isVisible();
            });
            QTest::keyClick(&o, Qt::Key_F6);
            QVERIFY(podsumowanie);
            QVERIFY(siatka->hasFocus());

            // F1: the card of the row's contract on its event; a change
            // reloads onto the same event.
            siatka->WybierzWiersz(2);
            std::int32_t karta = 0, naZdarzeniu = 0;
            platforma::OczekujOkna([&](QDialog* d) {
                auto* u = qobject_cast<TUmowaForm*>(d);
                QVERIFY(u);
                karta = u->ID_Umowy;
                naZdarzeniu = u->ZdarzenieDoZaznaczenia;
                // Marking the card changed makes the report reload; the selection must come back
                // to the same event.
                u->Zmieniono = true;
                QTest::keyClick(u, Qt::Key_Escape);
            });
            QTest::keyClick(&o, Qt::Key_F1);
            QCOMPARE(karta, s.umowa);
            QCOMPARE(naZdarzeniu, s.sprzedaze[2]);
            QCOMPARE(siatka->WybranyWiersz(), 2);
            QVERIFY(siatka->hasFocus());

            // CTRL+F3: the selected sale's confirmation, asked first.
            {
                testy::TSinkTestowy sink;
                // A No to the confirmation means nothing is printed, and the program keeps
                // running.
                platforma::skrypt::DodajOdpowiedz("Czy wydrukować", platforma::Odpowiedz::Nie);
                QTest::keyClick(&o, Qt::Key_F3, Qt::ControlModifier);
                QVERIFY(sink->Wydruki.empty());
                QVERIFY(!platforma::CzyProgramKonczy());
            }
            QTest::keyClick(&o, Qt::Key_Escape);
            zamkniete = !o.isVisible();
        });
        QVERIFY(zamkniete);
        QCOMPARE(s.Zmiany(), zmiany);
    }

    // A change that removes the selected sale keeps the row index, on the
    // last row when the list became shorter; the empty row when none is
    // left, with the row buttons and the panel off.
    void GoneSaleKeepsRowClampedToLast() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        TRaportSprzedazVATMarzaForm o(*s.kontekst);
        o.UstawOkres(kDzien, kDzien + 1);
        Pokaz(o, [&] {
            auto* siatka = o.findChild<TSiatkaRaportu*>();
            // Runs the SQL while the card is open and marks it changed, so the reload on closing
            // sees the deleted sale.
            const auto karta = [&](const std::string& sql) {
                platforma::OczekujOkna([&, sql](QDialog* d) {
                    s.nowa.baza.Polaczenie.Wykonaj(sql);
                    qobject_cast<TUmowaForm*>(d)->Zmieniono = true;
                    d->reject();
                });
                QTest::keyClick(&o, Qt::Key_F1);
            };
            siatka->WybierzWiersz(2);
            // Deleting row 2 of three leaves two rows; the kept index 2 is clamped to the last
            // row, 1.
            karta("DELETE FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(s.sprzedaze[2]));
            QCOMPARE(siatka->Model()->rowCount(), 2);
            QCOMPARE(siatka->WybranyWiersz(), 1);
            // Deleting the first sale leaves only the invoiced one, at row 0.
            karta("DELETE FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(s.sprzedaze[0]));
            QCOMPARE(siatka->Model()->rowCount(), 1);
            QCOMPARE(siatka->WybranyWiersz(), 0);
            karta("DELETE FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(s.sprzedaze[1]));
            // With no sales left the totals count 0 and the grid panel is disabled. Printing and
            // the summary stay enabled.
            QCOMPARE(siatka->Sumy().Ilosc, QString("0"));
            QVERIFY(!siatka->parentWidget()->isEnabled());
            for (const char* p : {"[F1]", "[F5]", "[CTRL + F3]", "[CTRL + F]"}) {
                QVERIFY2(!Przycisk(&o, p)->isEnabled(), p);
            }
            QVERIFY(Przycisk(&o, "[F3]")->isEnabled());
            QVERIFY(Przycisk(&o, "[F6]")->isEnabled());
            QVERIFY(!platforma::CzyProgramKonczy());
            testy::ZapiszZrzut(&o, "raport_sprzedaz_vat_marza_pusty");
            o.reject();
        });
    }

    // A last day before the first is ignored: no title, today reported.
    void IgnoredPeriodReportsToday() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        TRaportSprzedazVATMarzaForm o(*s.kontekst);
        // The last day comes before the first, so the period is ignored: no caption, and the
        // report falls back to the fixture's day with its two sales.
        o.UstawOkres(kDzien + 1, kDzien);
        QCOMPARE(o.findChild<QLabel*>()->text(), QString());
        Pokaz(o, [&] {
            QCOMPARE(o.findChild<TSiatkaRaportu*>()->Sumy().Ilosc, QString("2"));
            o.reject();
        });
    }
};

// The class is declared in this .cpp, so the moc output is included here.
KREDANA_TEST_QT(TestRaportSprzedazVATMarzaOkno);
#include "TestRaportSprzedazVATMarzaOkno.moc"
