#include "cash/BilansWielodniowy.h"
#include "cash/ui/SiatkaBilansu.h"
#include "cash/ui/uBilansDzien.h"
#include "cash/ui/uBilansWielodniowy.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace kredana;
using R = TRodzajZdarzenia;

namespace {

const int kDzien = NumerDnia(2015, 3, 7);
const int kDzienPelny = kDzien + 2;
constexpr int kZdarzeniaDniaPelnego = 45;
// A day of a branch's totals over years, far from the other days.
const int kDzienDuzychSum = kDzien - 100;

void Wykonaj(TBaza& baza, const std::string& sql) {
    TZapytanie w(baza.Polaczenie);
    w.Dodaj(sql);
    w.Wykonaj();
}

void Zdarzenie(TBaza& baza, int kolejny, int umowa, R rodzaj, TKwota wartosc, TKwota pobrana, int karta,
               int numerKPKW, const char* komentarz, int dzien = kDzien) {
    TZapytanie w(baza.Polaczenie);
    w.Dodaj("INSERT INTO Zdarzenia (ID_Umowy, DataCzas, Data, Kolejny, NumerKPKW, RodzajZdarzenia, Wartosc,");
    w.Dodaj("KwotaPobrana, PlatnoscKarta, ID_Kasjera, Kasjer, Komentarz)");
    w.Dodaj("VALUES (:par_U, :par_DC, :par_D, :par_K, :par_N, :par_R, :par_W, :par_P, :par_C, 3, "
            ":par_Kasjer, :par_Kom)");
    w.Ustaw("par_U", umowa);
    w.Ustaw("par_DC", LiczbaZDatyCzasu(dzien, 9 * 3600));
    w.Ustaw("par_D", dzien);
    w.Ustaw("par_K", kolejny);
    w.Ustaw("par_N", numerKPKW);
    w.Ustaw("par_R", RodzajZdarzeniaDoBazy(rodzaj));
    w.Ustaw("par_W", wartosc);
    w.Ustaw("par_P", pobrana);
    w.Ustaw("par_C", karta);
    w.Ustaw("par_Kasjer", ZakodujDoBazy("Katarzyna Wielkopolska-Nowakowska"));
    if (komentarz) {
        w.Ustaw("par_Kom", komentarz);
    } else {
        w.UstawNull("par_Kom");
    }
    w.Wykonaj();
}

// The contract cards a view opens (contract, event), recorded in place of
// the card windows while it lives.
struct TOtwarteKarty {
    explicit TOtwarteKarty(TKontekstProgramu& kontekst) : zastepstwo(nawigacja.Zastap(kontekst)) {
        nawigacja.Dzialanie.OtworzKarteUmowy = [this](QWidget*, TKontekstProgramu&, std::int32_t u,
                                                      std::int32_t z) { karty.emplace_back(u, z); };
    }
    std::vector<std::pair<int, int>> karty;
    testy::TNawigacjaTestowa nawigacja;
    testy::TNawigacjaTestowa::TZastepstwo zastepstwo;
};

} // namespace

// The day and the multi-day view used by keys as a cashier would: the grid's
// rows and totals, Enter on a contract row and on a sibling program's row,
// F3 printing the report, Enter on a day opening its view.
class TestOknaBilansu : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    std::unique_ptr<testy::TStanowiskoOkna> stanowisko;

private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        platforma::UstawObslugeZakonczenia([](int) { QFAIL("the program ended"); });
    }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
    }

    void initTestCase() {
        stanowisko = std::make_unique<testy::TStanowiskoOkna>(kDzien + 3);
        QVERIFY2(stanowisko->kontekst, stanowisko->nowa.komunikat.c_str());
        TBaza& baza = stanowisko->nowa.baza;
        stanowisko->kontekst->Konfiguracja.Punkty[1] = {"[[B]]LOMBARD POD ZEGAREM[[B0]]", "ul. Piękna 12",
                                                        "00-549 Warszawa", "", ""};
        for (int d = kDzien; d <= kDzien + 2; ++d) {
            Wykonaj(baza, "INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia, KP, Kupno) VALUES (" +
                              std::to_string(d) + ", -12050000, 1000000000, 800000000, 40000000)");
        }
        Wykonaj(baza, "INSERT INTO Umowy (ID_Umowy, TypUmowy, Numer, Rok, Kwota, ID_Kasjera, Kasjer) VALUES "
                      "(1, 1, 41, 2015, 500000000, 4, '" +
                          ZakodujDoBazy("Jan Kowal") + "')");
        Zdarzenie(baza, 1, 1, R::NowaUmowa, 500000000, 0, 0, 0, nullptr);
        Zdarzenie(baza, 2, 1, R::Odbior, 500000000, 520000000, 1, 0, nullptr);
        Zdarzenie(baza, 3, 0, R::KP, 800000000, 0, 0, 7,
                  "Wpłata gotówki z banku na pokrycie wypłat dnia według dyspozycji kierownika");
        Zdarzenie(baza, 4, 0, R::TrevamoKupno, 40000000, 0, 0, 0, nullptr);
        // A busy day: more events of one contract than the grid shows.
        Wykonaj(baza, "INSERT INTO Umowy (ID_Umowy, TypUmowy, Numer, Rok, Kwota) VALUES (2, 2, 42, 2015, "
                      "300000000)");
        Zdarzenie(baza, 5, 2, R::NowaUmowa, 300000000, 0, 0, 0, nullptr, kDzienPelny);
        for (int i = 1; i < kZdarzeniaDniaPelnego - 1; ++i) {
            Zdarzenie(baza, 5 + i, 2, R::Przedluzenie, 300000000, 1000000, 0, 0, nullptr, kDzienPelny);
        }
        Zdarzenie(baza, 4 + kZdarzeniaDniaPelnego, 2, R::Odbior, 300000000, 310000000, 0, 0, nullptr,
                  kDzienPelny);
        // Eight to ten digits beside a short one and one of two digits.
        Wykonaj(baza,
                "INSERT INTO Bilans (Data, KwotaUmow, KwotaOdebranychUmow, Oplaty, KP, KW, PlatnoscKarta) "
                "VALUES (" +
                    std::to_string(kDzienDuzychSum) +
                    ", 123456789000000, 67018981000000, 12000000, 979527100000000, 1792569500000000, "
                    "999999999990000)");
    }

    void widokDnia() {
        TOtwarteKarty otwarte(*stanowisko->kontekst);
        testy::TSinkTestowy sink;
        TBilansDzienForm okno(*stanowisko->kontekst);
        okno.UstawDzien(kDzien);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        TSiatkaBilansu* siatka = okno.Siatka();
        const auto tekst = [siatka](int w, int k) { return siatka->Model()->index(w, k).data().toString(); };
        QCOMPARE(siatka->Model()->rowCount(), 4);
        const platforma::TWierszSumy& sumy = siatka->Naglowek()->Sumy();
        QCOMPARE(sumy.Etykieta, QString("Razem"));
        const std::vector<QString> razem = {"", "", "", "", "1320,00", "540,00", "520,00"};
        QVERIFY(sumy.Teksty == razem);
        QCOMPARE(tekst(2, 2), QString("7 KP/03/2015"));
        // The comment and the name lose their ends to fit their columns.
        QVERIFY(tekst(2, 3).startsWith(QString::fromUtf8("KP - Wpłata gotówki")));
        QVERIFY(tekst(2, 3).size() < 70);
        QVERIFY(QString::fromUtf8("Katarzyna Wielkopolska-Nowakowska").startsWith(tekst(1, 4)));
        QCOMPARE(tekst(0, 4), QString("Jan Kowal"));
        QCOMPARE(siatka->WybranyWiersz(), 0);
        // The totals row: "Razem" and the amounts 4 pixels from the right,
        // bold like the titles above them.
        testy::SprawdzStronyWierszaStalego(siatka->Naglowek(), 19, {{0, false}, {5, false}, {7, false}});
        testy::ZapiszZrzut(&okno, "bilans_dzien");

        // UP from the first event stays on it; Enter opens the card.
        QTest::keyClick(siatka, Qt::Key_Up);
        QCOMPARE(siatka->WybranyWiersz(), 0);
        QTest::keyClick(siatka, Qt::Key_Return);
        QTest::keyClick(siatka, Qt::Key_Down);
        QTest::keyClick(siatka, Qt::Key_Return);
        QTest::keyClick(siatka, Qt::Key_Down);
        QTest::keyClick(siatka, Qt::Key_Down);
        QCOMPARE(siatka->WybranyWiersz(), 3);
        QTest::keyClick(siatka, Qt::Key_Return);                 // the sibling program's row: nothing
        QTest::keyClick(&okno, Qt::Key_F3, Qt::ControlModifier); // nor a reprint
        const std::vector<std::pair<int, int>> oczekiwane = {{1, 0}, {1, 2}};
        QVERIFY(otwarte.karty == oczekiwane);

        QTest::keyClick(&okno, Qt::Key_F3);
        QCOMPARE(sink->Wydruki.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(sink->Wydruki[0].Tytul)
                    .contains(QString::fromUtf8("Bilans kasowy dzień")));
        QTest::keyClick(&okno, Qt::Key_Escape);
        QVERIFY(!okno.isVisible());
    }

    void widokPustegoDnia() {
        TBilansDzienForm okno(*stanowisko->kontekst);
        okno.UstawDzien(kDzien + 1);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QCOMPARE(okno.Siatka()->Model()->rowCount(), 1);
        QVERIFY(!okno.Siatka()->parentWidget()->isEnabled());
        QCOMPARE(okno.Siatka()->Naglowek()->Sumy().Teksty.at(4), QString("0,00"));
        const auto przyciski = okno.findChildren<QPushButton*>();
        for (QPushButton* p : przyciski) {
            if (p->text().startsWith("[CTRL + F3]")) {
                QVERIFY(!p->isEnabled());
            }
        }
    }

    // Enter on the first and the last event of a day that does not fit: the
    // totals row above them is no row of the grid, so neither key nor count
    // reaches it.
    void widokPelnegoDnia() {
        TOtwarteKarty otwarte(*stanowisko->kontekst);
        TBilansDzienForm okno(*stanowisko->kontekst);
        okno.UstawDzien(kDzienPelny);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        TSiatkaBilansu* siatka = okno.Siatka();
        QCOMPARE(siatka->Model()->rowCount(), kZdarzeniaDniaPelnego);
        QVERIFY(siatka->IloscWidocznychWierszy() < kZdarzeniaDniaPelnego);
        QCOMPARE(siatka->Naglowek()->Sumy().Teksty.at(4), QString("353,00"));
        QCOMPARE(siatka->WybranyWiersz(), 0);
        QTest::keyClick(siatka, Qt::Key_Return);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(siatka, Qt::Key_PageDown);
        }
        const int ostatni = siatka->WybranyWiersz();
        QCOMPARE(ostatni, kZdarzeniaDniaPelnego - 1);
        QCOMPARE(siatka->Model()->index(ostatni, 0).data().toString(),
                 QString::number(kZdarzeniaDniaPelnego));
        QCOMPARE(siatka->Model()->index(ostatni, 5).data().toString(), QString("310,00"));
        QTest::keyClick(siatka, Qt::Key_Return);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(siatka, Qt::Key_PageUp);
        }
        QCOMPARE(siatka->WybranyWiersz(), 0);
        QCOMPARE(otwarte.karty.size(), std::size_t(2));
        QCOMPARE(otwarte.karty[0], std::make_pair(2, 0));
        QCOMPARE(otwarte.karty[1].first, 2);
        QCOMPARE(otwarte.karty[1].second, okno.Dane().Wiersze.back().ID_Zdarzenia);
        QTest::keyClick(&okno, Qt::Key_Escape);
    }

    // The amount columns narrow for the scroll bar exactly when the days do
    // not all fit under the two fixed rows.
    void kolumnyPrzyPasku_data() {
        QTest::addColumn<int>("dni");
        QTest::addColumn<bool>("pasek");
        QTest::newRow("28 dni") << 28 << false;
        QTest::newRow("29 dni") << 29 << true;
    }
    void kolumnyPrzyPasku() {
        QFETCH(int, dni);
        QFETCH(bool, pasek);
        TBilansWielodniowyForm okno(*stanowisko->kontekst);
        okno.UstawOkres(kDzien - dni + 1, kDzien);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        TSiatkaBilansu* siatka = okno.Siatka();
        QTRY_COMPARE(siatka->Model()->rowCount(), dni);
        QCOMPARE(siatka->IloscWidocznychWierszy() < dni, pasek);
        QCOMPARE(siatka->verticalScrollBar()->isVisible(), pasek);
        QCOMPARE(siatka->columnWidth(1), pasek ? 73 : 74);
        QCOMPARE(siatka->columnWidth(5), pasek ? 71 : 74);
        QCOMPARE(siatka->columnWidth(3), 77);
    }

    void widokWielodniowy() {
        TBilansWielodniowyForm okno(*stanowisko->kontekst);
        okno.UstawOkres(kDzien - 1, kDzien + 1);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        TSiatkaBilansu* siatka = okno.Siatka();
        const auto tekst = [siatka](int w, int k) { return siatka->Model()->index(w, k).data().toString(); };
        QCOMPARE(siatka->Model()->rowCount(), 3);
        QCOMPARE(tekst(0, 1), QString("0,00")); // no cash-book row that day
        QCOMPARE(tekst(1, 1), QString("-12,05"));
        QCOMPARE(tekst(1, 7), QString("800,00"));
        const platforma::TWierszSumy& sumy = siatka->Naglowek()->Sumy();
        QCOMPARE(sumy.Etykieta, QString("Razem"));
        QCOMPARE(sumy.Teksty.size(), std::size_t(12));
        QCOMPARE(sumy.Teksty[0], QString("-"));
        QCOMPARE(sumy.Teksty[6], QString("1600,00"));
        QCOMPARE(sumy.Teksty[9], QString("80,00"));
        QCOMPARE(sumy.Teksty[11], QString("-"));
        // The days centred, the amounts 4 pixels from the right; above them
        // "Razem" 4 pixels from the left and the totals from the right.
        testy::SprawdzStronyKomorek(
            siatka, {{0, 0, Qt::AlignHCenter}, {1, 0, Qt::AlignHCenter}, {1, 7, Qt::AlignRight}});
        testy::SprawdzStronyWierszaStalego(siatka->Naglowek(), 19, {{0, true}, {7, false}, {12, false}});
        // The titles in the grid's own font, in normal weight: Tahoma's
        // 11 pixels fit every column, so nothing makes them smaller there.
        const QFont tytuly = siatka->horizontalHeader()->viewport()->font();
        QVERIFY(!tytuly.bold());
        if (QFontInfo(siatka->font()).family() == "Tahoma") {
            QCOMPARE(QFontInfo(tytuly).family(), QString("Tahoma"));
            QCOMPARE(tytuly.pointSizeF(), siatka->font().pointSizeF());
            QCOMPARE(QFontInfo(tytuly).pixelSize(), 11);
        }
        testy::ZapiszZrzut(&okno, "bilans_wielodniowy");

        int dzien = 0;
        platforma::OczekujOkna([&dzien](QDialog* d) {
            auto* widok = qobject_cast<TBilansDzienForm*>(d);
            if (widok) {
                dzien = widok->Dzien();
                QTRY_VERIFY(widok->isActiveWindow());
                QTest::keyClick(widok, Qt::Key_Escape);
            } else {
                d->reject();
            }
        });
        QTest::keyClick(siatka, Qt::Key_Down);
        QTest::keyClick(siatka, Qt::Key_Return);
        QCOMPARE(dzien, kDzien);
        QTest::keyClick(&okno, Qt::Key_Escape);
    }

    // The totals in normal weight, each inside its column's lines: one too
    // long for them is written smaller, one that fits keeps the grid's font;
    // in the wider columns and in those narrowed for the scroll bar.
    void sumyWKolumnach_data() {
        QTest::addColumn<int>("dni");
        QTest::newRow("bez paska") << 3;
        QTest::newRow("z paskiem") << 40;
    }
    void sumyWKolumnach() {
        QFETCH(int, dni);
        TBilansWielodniowyForm okno(*stanowisko->kontekst);
        okno.UstawOkres(kDzienDuzychSum - dni + 1, kDzienDuzychSum);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        TSiatkaBilansu* siatka = okno.Siatka();
        QTRY_COMPARE(siatka->Model()->rowCount(), dni);
        platforma::TNaglowekSiatki* naglowek = siatka->Naglowek();
        const std::vector<QString>& teksty = naglowek->Sumy().Teksty;
        QCOMPARE(teksty[1], QString("123456789,00"));
        QCOMPARE(teksty[7], QString("1792569500,00"));
        QCOMPARE(siatka->columnWidth(8), dni > 28 ? 71 : 74);
        const QFont siatki = siatka->font();
        for (int k = 1; k <= 12; ++k) {
            const QString& tekst = teksty[static_cast<std::size_t>(k - 1)];
            const QFont czcionka = naglowek->CzcionkaSumy(k);
            const int szerokosc = siatka->columnWidth(k);
            // 4 pixels in from the right line and clear of the left one.
            const int zajete = QFontMetrics(czcionka).horizontalAdvance(tekst) + 4 + 1;
            QVERIFY2(!czcionka.bold() && zajete <= szerokosc,
                     qPrintable(QString("column %1: \"%2\" %3 in %4 pixels of %5")
                                    .arg(k)
                                    .arg(tekst, czcionka.bold() ? "bold" : "normal")
                                    .arg(zajete)
                                    .arg(szerokosc)));
            if (QFontMetrics(siatki).horizontalAdvance(tekst) + 4 + 1 <= szerokosc) {
                QCOMPARE(QFontInfo(czcionka).pixelSize(), QFontInfo(siatki).pixelSize());
            }
        }
        // As painted: no ink on the two lines between neighbouring columns,
        // nor on the pixel before them, which a total ending 4 pixels in
        // never reaches and one running over from the right crosses.
        const QImage obraz = naglowek->grab().toImage();
        const int gora = naglowek->WysokoscTytulow() + 1, wysokosc = naglowek->height() - gora - 1;
        for (int k = 1; k <= 13; ++k) {
            const int linia = naglowek->viewport()->geometry().left() +
                              (k < 13 ? naglowek->sectionViewportPosition(k)
                                      : naglowek->sectionViewportPosition(12) + naglowek->sectionSize(12));
            const QRect tusz = testy::Tusz(obraz, QRect(linia - 2, gora, 3, wysokosc));
            QVERIFY2(
                tusz.isEmpty(),
                qPrintable(
                    QString("ink at the line before column %1: %2").arg(k).arg(testy::OpisProstokata(tusz))));
        }
        testy::ZapiszZrzut(&okno, QString("bilans_wielodniowy_sumy_%1").arg(dni));
        QTest::keyClick(&okno, Qt::Key_Escape);
    }
};

KREDANA_TEST_QT(TestOknaBilansu);
#include "TestOknaBilansu.moc"
