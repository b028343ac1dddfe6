#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "events/ui/uObslugaUmowy.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uRaportKoszty.h"
#include "reports/ui/uRaportKosztyWielodniowy.h"
#include "tests/reports/TestRaportOdkupDane.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QLabel>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace kredana;
using testy::Zl;

namespace {

const int kDzien = NumerDnia(2024, 6, 10);
constexpr std::int64_t kTypNieznany = 9;

// Costs on the first two days of kDzien .. kDzien + 2 (both types, one of
// 0,00 zł, one of an unknown type), one without a costs day, one on the day
// after the range and one a month later.
struct TStanowisko : testy::TStanowiskoOkna {

    TStanowisko() : TStanowiskoOkna(kDzien + 0.5) {
        if (!kontekst) {
            return;
        }
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        testy::DodajKasjeraProby(nowa.baza.Polaczenie, 3, "Anna Kowalska");
        const std::int64_t ko = TypUmowyDoBazy(TTypUmowy::KupnoOdkup);
        const std::int64_t pr = TypUmowyDoBazy(TTypUmowy::Przechowanie);
        Umowa(1, ko, Zl(10000), kDzien);
        Umowa(2, pr, 250'500000, kDzien);
        Umowa(3, ko, 0, kDzien + 1);
        Umowa(4, kTypNieznany, Zl(1000), kDzien + 1);
        Umowa(5, ko, Zl(4000), -1);
        Umowa(6, pr, Zl(700), kDzien + 3);
        Umowa(7, ko, Zl(500), kDzien + 30);
    }

    void Umowa(int numer, std::int64_t typ, TKwota kwota, int dataKoszty) {
        TZapytanie q(nowa.baza.Polaczenie);
        q.Dodaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, Nazwisko, Imie, DataUdzielenia, "
                "DataZwrotu, DataKoszty, Kwota, Status) VALUES (1, :par_Numer, 2024, :par_TypUmowy, 'Nowak', "
                "'Anna', :par_Data, :par_Data, :par_DataKoszty, :par_Kwota, 2)");
        q.Ustaw(":par_Numer", numer);
        q.Ustaw(":par_TypUmowy", typ);
        q.Ustaw(":par_Data", dataKoszty > 0 ? dataKoszty : kDzien);
        q.Ustaw(":par_DataKoszty", dataKoszty);
        q.Ustaw(":par_Kwota", kwota);
        q.Wykonaj();
    }
};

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
    platforma::OczekujOkna([w](QDialog* okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        w(okno);
        if (okno->isVisible()) {
            okno->reject();
        }
    });
}

QStringList Wiersz(TSiatkaRaportu* siatka, int wiersz) {
    QStringList teksty;
    for (int k = 0; k < 4; ++k) {
        teksty << siatka->Model()->index(wiersz, k).data().toString();
    }
    return teksty;
}

// The numbers of the contracts the daily window listed, in order.
std::vector<std::int32_t> Numery(const TRaportKosztyForm& d) {
    std::vector<std::int32_t> n;
    for (const TUmowaKosztow& u : d.Raport().ListaUmow) {
        n.push_back(u.Numer);
    }
    std::sort(n.begin(), n.end());
    return n;
}

bool Zawiera(const std::vector<std::string>& linie, const std::string& linia) {
    return std::find(linie.begin(), linie.end(), linia) != linie.end();
}

} // namespace

// The multi-day costs window as a cashier uses it by keys.
class TestRaportKosztyWielodniowy : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // "Razem" first, then every day of the range with or without costs, the
    // first row selected in the focused grid; F3 prints the report.
    void RowsTextsAndPrint() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        TRaportKosztyWielodniowyForm o(*s.kontekst);
        QVERIFY(o.windowTitle().startsWith("Kredana - Wielodniowy raport z kosztów v"));
        o.UstawOkres(kDzien, kDzien + 2);
        auto* label = o.findChild<QLabel*>();
        QCOMPARE(label->text(), QString("Wielodniowy raport z kosztów w dniach: 2024-06-10  -  2024-06-12"));
        Pokaz(o, [&] {
            auto* siatka = o.findChild<TSiatkaRaportu*>();
            QCOMPARE(siatka->Model()->rowCount(), 4);
            const QStringList oczekiwane[] = {
                {"Razem", "100,00 (2)", "250,50 (1)", "360,50 (4)"},
                {"2024-06-10", "100,00 (1)", "250,50 (1)", "350,50 (2)"},
                {"2024-06-11", "0,00 (1)", "0,00 (0)", "10,00 (2)"},
                {"2024-06-12", "0,00 (0)", "0,00 (0)", "0,00 (0)"},
            };
            for (int w = 0; w < 4; ++w) {
                QCOMPARE(Wiersz(siatka, w), oczekiwane[w]);
            }
            QCOMPARE(siatka->model()->headerData(3, Qt::Horizontal).toString(),
                     QString("Koszty (um. Razem)"));
            QCOMPARE(siatka->WybranyWiersz(), 0);
            QVERIFY(siatka->hasFocus());
            QVERIFY(siatka->parentWidget()->isEnabled());
            testy::ZapiszZrzut(&o, "raport_koszty_wielodniowy");

            testy::TSinkTestowy sink;
            QTest::keyClick(&o, Qt::Key_F3);
            QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Raport Koszty Wielodniowy"));
            testy::ZapiszStronyWydruku(*sink, "raport_koszty_wielodniowy");
            const auto& linie = sink->Wydruki[0].Strony[0].Tekst;
            QVERIFY(Zawiera(linie, ">>    RAPORT: KOSZTY WIELODNIOWE <<"));
            QVERIFY(Zawiera(linie, " 2024-06-11 |                 0,00 (1) |                  0,00 (0) |     "
                                   "            10,00 (2)"));
            QVERIFY(Zawiera(linie, "Raport wydrukował: Anna Kowalska"));
            QTest::keyClick(&o, Qt::Key_Escape);
            QVERIFY(!o.isVisible());
        });
    }

    // A range must run forward: a single day or a reversed one is not taken.
    void RangeMustRunForward() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        for (const auto& [od, doDnia] : {std::pair{kDzien, kDzien}, std::pair{kDzien + 1, kDzien}}) {
            TRaportKosztyWielodniowyForm o(*s.kontekst);
            o.UstawOkres(od, doDnia);
            QCOMPARE(o.findChild<QLabel*>()->text(), QString("Wielodniowy raport z kosztów w dniach: "));
            QCOMPARE(o.DataOD(), 0);
            QCOMPARE(o.DataDO(), 0);
        }
    }

    // Enter on a day opens the daily costs window for that day alone, on
    // "Razem" for the whole range; the daily window knows whom to reload.
    void EnterOpensDailyWindow_data() {
        QTest::addColumn<int>("wiersz");
        QTest::addColumn<std::vector<std::int32_t>>("numery");
        QTest::addColumn<std::string>("okres");
        QTest::newRow("Razem") << 0 << std::vector<std::int32_t>{1, 2, 3, 4}
                               << std::string(">>  W DNIACH: [[B]]2024-06-10  -  2024-06-12[[B0]]");
        QTest::newRow("day") << 2 << std::vector<std::int32_t>{3, 4}
                             << std::string(">>  W DNIU: [[B]]2024-06-11[[B0]]");
        QTest::newRow("day without costs")
            << 3 << std::vector<std::int32_t>{} << std::string(">>  W DNIU: [[B]]2024-06-12[[B0]]");
    }
    void EnterOpensDailyWindow() {
        QFETCH(int, wiersz);
        QFETCH(std::vector<std::int32_t>, numery);
        QFETCH(std::string, okres);
        TStanowisko s;
        QVERIFY(s.kontekst);
        TRaportKosztyWielodniowyForm o(*s.kontekst);
        o.UstawOkres(kDzien, kDzien + 2);
        Pokaz(o, [&] {
            auto* siatka = o.findChild<TSiatkaRaportu*>();
            siatka->WybierzWiersz(wiersz);
            bool otwarte = false;
            WDziennym([&](QDialog* okno) {
                auto* d = qobject_cast<TRaportKosztyForm*>(okno);
                QVERIFY(d);
                QTRY_VERIFY(!d->Raport().NaglowekWydruku.empty());
                QCOMPARE(Numery(*d), numery);
                QVERIFY(Zawiera(d->Raport().NaglowekWydruku, okres));
                otwarte = true;
            });
            QTest::keyClick(siatka, Qt::Key_Return);
            QVERIFY(otwarte);
            // Closing it reloads nothing here; the day stays selected.
            QCOMPARE(siatka->WybranyWiersz(), wiersz);
            QVERIFY(siatka->hasFocus());
            o.reject();
        });
    }

    // The daily window reloads this one after a change: every reload, and
    // one after it closed, selects the opened day with the top row it had;
    // after "Razem" the first row. The focus stays in the daily window.
    void ReloadKeepsDayAndTopRow() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        TRaportKosztyWielodniowyForm o(*s.kontekst);
        o.UstawOkres(kDzien, kDzien + 39);
        Pokaz(o, [&] {
            auto* siatka = o.findChild<TSiatkaRaportu*>();
            QCOMPARE(siatka->Model()->rowCount(), 41);
            QVERIFY(siatka->IloscWidocznychWierszy() < 31);
            siatka->UstawGornyWiersz(15);
            siatka->WybierzWiersz(31); // 2024-07-10, the last visible row
            const int gorny = siatka->GornyWiersz();
            QVERIFY(gorny > 0);
            WDziennym([&](QDialog* okno) {
                for (int zmiana = 0; zmiana < 2; ++zmiana) {
                    s.Umowa(20 + zmiana, TypUmowyDoBazy(TTypUmowy::KupnoOdkup), Zl(100), kDzien + 30);
                    siatka->UstawGornyWiersz(0);
                    siatka->WybierzWiersz(3);
                    QVERIFY(o.Wczytaj(okno, false));
                    QCOMPARE(siatka->WybranyWiersz(), 31);
                    QCOMPARE(siatka->GornyWiersz(), gorny);
                    QCOMPARE(Wiersz(siatka, 31)[1], QString(zmiana == 0 ? "6,00 (2)" : "7,00 (3)"));
                    QVERIFY(!siatka->hasFocus());
                }
            });
            QTest::keyClick(siatka, Qt::Key_Return);
            siatka->WybierzWiersz(5);
            QVERIFY(o.Wczytaj(&o, false));
            QCOMPARE(siatka->WybranyWiersz(), 31);
            QCOMPARE(siatka->GornyWiersz(), gorny);
            testy::ZapiszZrzut(&o, "raport_koszty_wielodniowy_przewiniety");

            // "Razem": the first row again, scrolled back into view.
            siatka->WybierzWiersz(0);
            WDziennym([&](QDialog* okno) {
                siatka->WybierzWiersz(40);
                QVERIFY(o.Wczytaj(okno, false));
                QCOMPARE(siatka->WybranyWiersz(), 0);
                QCOMPARE(siatka->GornyWiersz(), 0);
                QCOMPARE(Wiersz(siatka, 0)[1], QString("107,00 (5)"));
            });
            QTest::keyClick(siatka, Qt::Key_Return);
            o.reject();
        });
    }
};

KREDANA_TEST_QT(TestRaportKosztyWielodniowy);
#include "TestRaportKosztyWielodniowy.moc"
