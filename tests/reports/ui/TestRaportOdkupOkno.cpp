/*
 * Tests the buy-back report window and the summary window it opens, driving both by keys. The
 * fixture adds two contracts and three redemption events over kDzien and the next day. Each test
 * sets a period, then inside Pokaz checks the grid, its sums and buttons, and the print-outs
 * caught by TSinkTestowy. Nested windows (the summary on F6, the contract card on Enter) are
 * handled by OczekujOkna callbacks queued before the key that opens them. At the end,
 * sqlite3_total_changes shows whether anything was written to the database.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "mainwindow/uUmowa.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uRaportOdkup.h"
#include "reports/ui/uRaportPodsumowanie.h"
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

#include <algorithm>
#include <memory>

using namespace kredana;
using testy::Zl;

namespace {

const int kDzien = NumerDnia(2024, 6, 10);

struct TStanowisko : testy::TStanowiskoOkna {
    // The id of contract 7. The contract card opened by Enter must show it.
    std::int32_t umowa = 0;
    // The id of the first event. The test expects the third event added, on the same contract, at
    // zdarzenie + 2.
    std::int32_t zdarzenie = 0;

    // The base fixture's clock starts at kDzien + 0.5. IgnoredPeriodEmptyToday replaces it to move
    // today thirty days on.
    TStanowisko() : TStanowiskoOkna(kDzien + 0.5) {
        if (!kontekst) {
            return;
        }
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        TPolaczenie& p = nowa.baza.Polaczenie;
        testy::DodajKasjeraProby(p, 3, "Anna Kowalska");
        umowa = testy::DodajUmoweProby(p, {7, 2024, TTypUmowy::KupnoOdkup, "Nowak", "Anna"});
        // A contract with an empty surname and first name, so the report has a row with no client
        // name.
        const std::int32_t bezNazwiska = testy::DodajUmoweProby(p, {9, 2024, TTypUmowy::KupnoOdkup, "", ""});
        // The description has four \r\n-separated lines, and its first runs past 60 characters.
        // The last argument, 3'500000, is what the summary's first row shows as 3,50.
        zdarzenie = testy::DodajZdarzenieProby(
            p, umowa, kDzien, 1, TRodzajZdarzenia::Odbior, Zl(100000), Zl(110000), 23'000000,
            "Pierścionek złoty z bardzo długim opisem, który się nie mieści\r\n"
            "próba 585\r\nz kamieniem\r\nw pudełku",
            1, 3'500000);
        // Lent 800,00 and returned 700,00 at the -3 rate, on the day after kDzien.
        testy::DodajZdarzenieProby(p, bezNazwiska, kDzien + 1, 1, TRodzajZdarzenia::Odbior, Zl(80000),
                                   Zl(70000), -3, "Zegarek", 4, -1);
        // The same contract's second event, on kDzien + 1; it is the grid's third row, selected
        // for Enter.
        testy::DodajZdarzenieProby(p, umowa, kDzien + 1, 2, TRodzajZdarzenia::Odbior, Zl(30000), Zl(30000),
                                   23'000000, "Sygnet", 3, 5'000000);
    }

    std::pair<int, std::int64_t> Stan() { return {sqlite3_total_changes(nowa.baza.Polaczenie.Uchwyt()), 0}; }
};

// The window shown modally; w runs inside it once it is active.
template <typename Okno> void Pokaz(Okno& o, const std::function<void()>& w) {
    // Every callback must close the window itself, by ESC or reject, before PokazModalnie can
    // return.
    platforma::OczekujOkna([&](QDialog*) {
        QVERIFY(QTest::qWaitForWindowActive(&o));
        w();
    });
    platforma::PokazModalnie(&o);
}

QPushButton* Przycisk(QWidget* okno, const QString& poczatek) {
    for (QPushButton* p : okno->findChildren<QPushButton*>()) {
        if (p->text().startsWith(poczatek)) {
            return p;
        }
    }
    return nullptr;
}

// Looks only at the newest print job, over all its pages, and needs a whole line to match exactly.
bool NaStronie(const testy::TSinkTestowy& sink, const std::string& linia) {
    for (const auto& strona : sink->Wydruki.back().Strony) {
        if (std::find(strona.Tekst.begin(), strona.Tekst.end(), linia) != strona.Tekst.end()) {
            return true;
        }
    }
    return false;
}

} // namespace

// The buy-back report and its summary, used by keys as a cashier would.
class TestRaportOdkupOkno : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // A period: the title, the rows with the sum row, the print-out through
    // the sink, F6 to the summary with its two print-outs, ESC back, Enter
    // to the contract card on the row's event, ESC closes; nothing is
    // written to the database.
    void PeriodPrintSummaryAndCard() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        // The change count before the window exists, compared again after it closes.
        const int zmiany = sqlite3_total_changes(s.nowa.baza.Polaczenie.Uchwyt());
        TRaportOdkupForm o(*s.kontekst);
        o.UstawOkres(kDzien, kDzien + 1);
        QCOMPARE(o.findChild<QLabel*>()->text(), QString("RAPORT ODKUP W DNIACH: 2024-06-10  -  2024-06-11"));
        bool zamkniete = false;
        Pokaz(o, [&] {
            auto* siatka = o.findChild<TSiatkaRaportu*>();
            QVERIFY(siatka);
            // Both days are in the period, so all three events show as rows.
            QCOMPARE(siatka->Model()->rowCount(), 3);
            QCOMPARE(siatka->WybranyWiersz(), 0);
            QVERIFY(siatka->hasFocus());
            QCOMPARE(siatka->Sumy().Ilosc, QString("3"));
            QCOMPARE(siatka->Sumy().Teksty,
                     (std::vector<QString>{"-", "-", "2100,00", "2100,00", "0,00", "18,70", "-18,70"}));
            // The description's dash at the left, the others at the right.
            testy::SprawdzStronyWierszaStalego(siatka->horizontalHeader(), 38,
                                               {{0, true}, {1, false}, {2, true}, {3, false}, {7, false}});
            const QString opis = siatka->Model()->index(0, 2).data().toString();
            QVERIFY(opis.startsWith("Pierścionek złoty"));
            // The four stored lines stay four, but the first, 62 characters as stored, is cut
            // below 60.
            QVERIFY(opis.split('\n').first().size() < 60);
            QCOMPARE(opis.split('\n').size(), 4);
            // +100,00 matches the first event's 1100,00 less its 1000,00, with the plus sign
            // shown.
            QCOMPARE(siatka->Model()->index(0, 5).data().toString(), QString("+100,00"));
            QVERIFY(Przycisk(&o, "[ENTER]")->isEnabled());
            QVERIFY(Przycisk(&o, "[CTRL + F3]")->isEnabled());
            testy::ZapiszZrzut(&o, "raport_odkup");
            {
                // The sink lives only in this block, so the summary's print jobs below start from
                // an empty list.
                testy::TSinkTestowy sink;
                QTest::keyClick(&o, Qt::Key_F3);
                QCOMPARE(sink->Wydruki.size(), std::size_t(1));
                QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Raport Odkup"));
                testy::ZapiszStronyWydruku(*sink, "raport_odkup");
                QVERIFY(NaStronie(sink, "Raport wydrukował: Anna Kowalska"));
                // The rows the window shows are printed: the grid keeps them
                // in the loaded report.
                const auto& strona = sink->Wydruki[0].Strony.at(0).Tekst;
                QVERIFY(std::any_of(strona.begin(), strona.end(), [](const std::string& l) {
                    return l.find("Pierścionek złoty") != std::string::npos;
                }));
            }

            bool podsumowanie = false;
            // Queued before F6, since the summary window opens modally on that key.
            platforma::OczekujOkna([&](QDialog* d) {
                auto* p = qobject_cast<TRaportPodsumowanieForm*>(d);
                QVERIFY(p);
                QVERIFY(QTest::qWaitForWindowActive(p));
                QCOMPARE(p->findChild<QLabel*>()->text(),
                         QString("RAPORT ODKUP W DNIACH: 2024-06-10  -  2024-06-11"));
                // QTRY_COMPARE retries, because the summary data may still be filling in when the
                // window becomes active. Row 9 holds the totals of all three events: 1000+800+300
                // = 2100,00 on each side.
                QTRY_COMPARE(p->Dane().SumyTekst[9],
                             (std::vector<std::string>{"3", "2100,00", "2100,00", "-"}));
                QCOMPARE(p->Dane().SumyTekst[0],
                         (std::vector<std::string>{"1", "1000,00", "1100,00", "3,50"}));
                testy::ZapiszZrzut(p, "raport_odkup_podsumowanie");
                {
                    testy::TSinkTestowy sink;
                    // CTRL+F3 and F3 give two different print jobs with different titles, counted
                    // one after the other in the same sink.
                    QTest::keyClick(p, Qt::Key_F3, Qt::ControlModifier);
                    QCOMPARE(sink->Wydruki.size(), std::size_t(1));
                    QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Podsumowanie Odkup"));
                    QVERIFY(NaStronie(sink, ">>    RAPORT: ODKUP (PODSUMOWANIE) <<"));
                    QTest::keyClick(p, Qt::Key_F3);
                    QCOMPARE(sink->Wydruki.size(), std::size_t(2));
                    QCOMPARE(sink->Wydruki[1].Tytul, std::string("Kredana - Raport Podsumowanie Odkup"));
                    testy::ZapiszStronyWydruku(*sink, "raport_odkup_podsumowanie");
                }
                QTest::keyClick(p, Qt::Key_Escape);
                podsumowanie = !p->isVisible();
            });
            QTest::keyClick(&o, Qt::Key_F6);
            QVERIFY(podsumowanie);
            QVERIFY(siatka->hasFocus());

            // Enter: the card of the selected row's contract on its event;
            // a change reloads onto the same event.
            siatka->WybierzWiersz(2);
            std::int32_t karta = 0, naZdarzeniu = 0;
            // Marking the card as changed before ESC makes closing it reload the report, and the
            // checks after Enter show the selection survives that reload.
            platforma::OczekujOkna([&](QDialog* d) {
                auto* u = qobject_cast<TUmowaForm*>(d);
                QVERIFY(u);
                karta = u->ID_Umowy;
                naZdarzeniu = u->ZdarzenieDoZaznaczenia;
                u->Zmieniono = true;
                QTest::keyClick(u, Qt::Key_Escape);
            });
            QTest::keyClick(siatka, Qt::Key_Return);
            QCOMPARE(karta, s.umowa);
            // Row 2 is the third event added in the fixture, whose id follows the first event's by
            // two.
            QCOMPARE(naZdarzeniu, s.zdarzenie + 2);
            QCOMPARE(siatka->WybranyWiersz(), 2);
            QVERIFY(siatka->hasFocus());

            // CTRL+F3: the selected redemption's confirmation, asked first.
            {
                testy::TSinkTestowy sink;
                // The scripted "Nie" answers the print question, so CTRL+F3 ends with no print job
                // and no shutdown.
                platforma::skrypt::DodajOdpowiedz("Czy wydrukować", platforma::Odpowiedz::Nie);
                QTest::keyClick(&o, Qt::Key_F3, Qt::ControlModifier);
                QVERIFY(sink->Wydruki.empty());
                QVERIFY(!platforma::CzyProgramKonczy());
            }

            QTest::keyClick(&o, Qt::Key_Escape);
            zamkniete = !o.isVisible();
        });
        QVERIFY(zamkniete);
        QCOMPARE(sqlite3_total_changes(s.nowa.baza.Polaczenie.Uchwyt()), zmiany);
    }

    // A last day before the first is ignored: no title, today reported,
    // here with no redemption, so the row buttons and the panel stay off.
    void IgnoredPeriodEmptyToday() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        // With the clock thirty days after kDzien, "today" has no redemption events.
        s.kontekst->Zegar = ZegarStaly(kDzien + 30.5);
        TRaportOdkupForm o(*s.kontekst);
        // The reversed period is ignored, so the label stays empty and the window reports today.
        o.UstawOkres(kDzien + 1, kDzien);
        QCOMPARE(o.findChild<QLabel*>()->text(), QString());
        Pokaz(o, [&] {
            auto* siatka = o.findChild<TSiatkaRaportu*>();
            QCOMPARE(siatka->Sumy().Ilosc, QString("0"));
            QVERIFY(!Przycisk(&o, "[ENTER]")->isEnabled());
            QVERIFY(!Przycisk(&o, "[CTRL + F3]")->isEnabled());
            QVERIFY(Przycisk(&o, "[F3]")->isEnabled());
            // The grid's parent panel is disabled when the report has no rows.
            QVERIFY(!siatka->parentWidget()->isEnabled());
            testy::ZapiszZrzut(&o, "raport_odkup_pusty");
            o.reject();
        });
    }

    // The summary of a kind without events on a level, and one set with the
    // first day after the last: grid labels only and nothing printed.
    void SummaryWithoutKindPrintsNothing() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        TRaportPodsumowanieForm o(*s.kontekst);
        // A reversed period on the losses kind: the label stays empty, and the totals row holds
        // only "-".
        o.UstawRodzajRaportu(TRodzajRaportuZdarzen::Straty, kDzien + 1, kDzien, TPoziomRaportu::Dni);
        QCOMPARE(o.findChild<QLabel*>()->text(), QString());
        Pokaz(o, [&] {
            testy::TSinkTestowy sink;
            QTest::keyClick(&o, Qt::Key_F3);
            QTest::keyClick(&o, Qt::Key_F3, Qt::ControlModifier);
            QVERIFY(sink->Wydruki.empty());
            QCOMPARE(o.Dane().SumyTekst[9], std::vector<std::string>{"-"});
            o.reject();
        });

        TRaportPodsumowanieForm k(*s.kontekst);
        // A one-day period without events of this kind still fills a zero totals row and prints
        // one job on F3.
        k.UstawRodzajRaportu(TRodzajRaportuZdarzen::PrzewlaszczeniaZamkniete, kDzien, kDzien,
                             TPoziomRaportu::Dni);
        Pokaz(k, [&] {
            QTRY_COMPARE(k.Dane().SumyTekst[9], (std::vector<std::string>{"0", "0,00", "-", "-"}));
            QCOMPARE(k.findChild<QLabel*>()->text(),
                     QString("RAPORT PRZEWŁASZCZENIA ZAMKNIĘTE W DNIU: 2024-06-10"));
            testy::ZapiszZrzut(&k, "podsumowanie_przewlaszczenia");
            testy::TSinkTestowy sink;
            QTest::keyClick(&k, Qt::Key_F3);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            QCOMPARE(sink->Wydruki[0].Tytul,
                     std::string("Kredana - Raport Podsumowanie Przewlaszczenia zamkniete"));
            k.reject();
        });
    }
};

KREDANA_TEST_QT(TestRaportOdkupOkno);
#include "TestRaportOdkupOkno.moc"
