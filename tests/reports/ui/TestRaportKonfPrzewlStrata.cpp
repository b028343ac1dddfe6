#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "events/ui/uObslugaUmowy.h"
#include "mainwindow/uUmowa.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uRaportKonfPrzewlStrata.h"
#include "reports/ui/uRaportPodsumowanie.h"
#include "reports/ui/uRaportZwroty.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <sqlite3.h>

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kredana;

namespace {

const int kD1 = NumerDnia(2024, 3, 1);

// A branch with forfeits and returns spread over two months.
struct TStanowisko : testy::TStanowiskoOkna {

    TStanowisko() {
        if (!kontekst) {
            return;
        }
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        kontekst->Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "", "", ""};
        TZapytanie q(nowa.baza.Polaczenie);
        q.Dodaj("INSERT OR REPLACE INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) "
                "VALUES (3, :par_Kasjer, 'a', '', '', '', '')");
        q.Ustaw(":par_Kasjer", ZakodujDoBazy("Anna Nowak"));
        q.Wykonaj();
        nowa.baza.Polaczenie.Wykonaj("INSERT INTO Umowy (ID_Umowy, Numer, Rok, Nazwisko, Imie) VALUES "
                                     "(1, 15, 2024, 'Kowalski', 'Jan'), (2, 7, 2024, 'Nowak', 'Ewa')");
        for (int i = 0; i < 60; i += 3) {
            Zdarzenie(1 + i % 2, kD1 + i, 1, 7, (i + 1) * 1'000000, "Pierścionek " + std::to_string(i),
                      "Nieodebrany w terminie i bardzo długi powód ucięty w kolumnie siatki");
            Zdarzenie(2, kD1 + i, 2, 8, -1'000000, "Łańcuszek", "");
        }
        Zdarzenie(1, kD1 + 1, 1, 19, 50'000000, "Obrączka\r\nzłota 585", "Wada ukryta", 120'000000);
        Zdarzenie(2, kD1 + 1, 2, 20, 10'000000, "Kolczyki", "", 30'000000);
    }
    void Zdarzenie(int umowa, int data, int kolejny, int rodzaj, TKwota wartosc, const std::string& opis,
                   const std::string& powod, TKwota kwotaPobrana = 0) {
        TZapytanie q(nowa.baza.Polaczenie);
        q.Dodaj("INSERT INTO Zdarzenia (ID_Umowy, Data, DataCzas, Kolejny, RodzajZdarzenia, Wartosc,");
        q.Dodaj(
            "KwotaPobrana, Opis, Powod, DataSprzedazy, NrParagonuZwrot) VALUES (:par_U, :par_D, :par_DC,");
        q.Dodaj(":par_K, :par_R, :par_W, :par_P, :par_O, :par_Pw, :par_DS, 17)");
        q.Ustaw(":par_U", umowa);
        q.Ustaw(":par_D", data);
        q.Ustaw(":par_DC", data + 0.5);
        q.Ustaw(":par_K", kolejny);
        q.Ustaw(":par_R", rodzaj);
        q.Ustaw(":par_W", wartosc);
        q.Ustaw(":par_P", kwotaPobrana);
        q.Ustaw(":par_O", opis);
        q.Ustaw(":par_Pw", powod);
        q.Ustaw(":par_DS", data - 10);
        q.Wykonaj();
    }
    std::int64_t Zmiany() const { return sqlite3_total_changes(nowa.baza.Polaczenie.Uchwyt()); }
};

// The window shown modally; w runs inside it once it is loaded and active.
void Pokaz(QDialog& o, const std::function<void()>& w) {
    platforma::OczekujOkna([&](QDialog*) {
        QVERIFY(QTest::qWaitForWindowActive(&o));
        w();
    });
    platforma::PokazModalnie(&o);
}

QString Tytul(TRaportDwupoziomowyForm& o) {
    return o.Tytul()->text();
}

// Whether each text of the event level's sum row sits at the left of its
// column (else at the right), as painted.
void SprawdzKreski(TSiatkaRaportu* siatka, const std::vector<std::pair<int, bool>>& poLewej) {
    testy::SprawdzStronyWierszaStalego(siatka->horizontalHeader(), 38, poLewej);
}

} // namespace

// The two-level reports used by keys as a cashier would.
class TestRaportKonfPrzewlStrata : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // A range opens on the day level; Enter on a scrolled-down day lists
    // its events; F1 opens the card of the event's contract; ESC goes back to
    // that day with the same top row; "Razem" lists the whole range; F6 hands
    // the summary the kind, the days and the level; F3 prints; nothing is
    // written.
    void RangeWalkByKeys() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        const auto zmiany = s.Zmiany();
        TRaportKonfPrzewlStrataForm o(*s.kontekst);
        o.UstawRodzajRaportu(TRodzajRaportuZdarzen::Konfiskaty, kD1, kD1 + 59);
        QCOMPARE(o.windowTitle(), QString("Kredana - Raport Konfiskaty v2.08"));
        bool zamkniete = false;
        Pokaz(o, [&] {
            QCOMPARE(o.Poziom(), TPoziomRaportu::Dni);
            QCOMPARE(Tytul(o), QString("RAPORT KONFISKATY W DNIACH: 2024-03-01  -  2024-04-29"));
            QCOMPARE(o.Wiersze().size(), std::size_t(61));
            QCOMPARE(o.Wiersze()[0].IloscTekst, std::string("40"));
            QVERIFY(!o.PrzyciskUmowy()->isEnabled());
            QVERIFY(o.SiatkaDni()->hasFocus());
            testy::ZapiszZrzut(&o, "raport_konfiskaty_dni");

            // Day 2024-04-09 (row 40), scrolled down.
            o.SiatkaDni()->WybierzWiersz(40);
            o.SiatkaDni()->UstawGornyWiersz(30);
            const int gorny = o.SiatkaDni()->GornyWiersz();
            QTest::keyClick(o.SiatkaDni(), Qt::Key_Return);
            QCOMPARE(o.Poziom(), TPoziomRaportu::Zdarzenia);
            QCOMPARE(Tytul(o), QString("RAPORT KONFISKATY W DNIU: 2024-04-09"));
            QCOMPARE(o.Wiersze().size(), std::size_t(2));
            QCOMPARE(o.SumaTekst(), std::string("39,00"));
            QCOMPARE(o.SiatkaZdarzen()->Sumy().Ilosc, QString("2"));
            QVERIFY(o.PrzyciskUmowy()->isEnabled());
            QVERIFY(o.SiatkaZdarzen()->hasFocus());
            // The reason is cut to its column in the grid only.
            QVERIFY(o.Wiersze()[0].PowodLinia[0].size() < 60);
            QCOMPARE(o.Wydruk().at(6).substr(0, 3), std::string("---"));
            testy::ZapiszZrzut(&o, "raport_konfiskaty_zdarzenia");

            std::int32_t karta = 0;
            platforma::OczekujOkna([&](QDialog* d) {
                auto* k = qobject_cast<TUmowaForm*>(d);
                QVERIFY(k != nullptr);
                karta = k->ID_Umowy;
                QCOMPARE(k->ZdarzenieDoZaznaczenia, o.Wiersze()[0].ID_Zdarzenia);
                d->reject();
            });
            QTest::keyClick(&o, Qt::Key_F1);
            QCOMPARE(karta, o.Wiersze()[0].ID_Umowy);
            QVERIFY(karta > 0);

            // F6 on a chosen day: that day alone, on level 2.
            platforma::OczekujOkna([](QDialog* d) { d->reject(); });
            QTest::keyClick(&o, Qt::Key_F6);
            QCOMPARE(o.OstatniePodsumowanie().DataOD, kD1 + 39);
            QCOMPARE(o.OstatniePodsumowanie().DataDO, kD1 + 39);
            QCOMPARE(o.OstatniePodsumowanie().Poziom, TPoziomRaportu::Zdarzenia);

            QTest::keyClick(&o, Qt::Key_Escape);
            QVERIFY(o.isVisible());
            QCOMPARE(o.Poziom(), TPoziomRaportu::Dni);
            QCOMPARE(o.SiatkaDni()->WybranyWiersz(), 40);
            QCOMPARE(o.SiatkaDni()->GornyWiersz(), gorny);
            QCOMPARE(o.WybranyDzien(), -1);

            // "Razem": the whole range in day order, then back onto "Razem".
            o.SiatkaDni()->WybierzWiersz(0);
            QTest::keyClick(o.SiatkaDni(), Qt::Key_Enter);
            QCOMPARE(Tytul(o), QString("RAPORT KONFISKATY W DNIACH: 2024-03-01  -  2024-04-29"));
            QCOMPARE(o.Wiersze().size(), std::size_t(40));
            QCOMPARE(o.Wiersze()[1].OpisLinia[0], std::string("Łańcuszek"));
            QCOMPARE(o.Wiersze()[2].DataCzasTekst, std::string("2024-03-04"));
            platforma::OczekujOkna([](QDialog* d) { d->reject(); });
            QTest::keyClick(&o, Qt::Key_F6);
            QCOMPARE(o.OstatniePodsumowanie().Rodzaj, TRodzajRaportuZdarzen::Konfiskaty);
            QCOMPARE(o.OstatniePodsumowanie().DataOD, kD1);
            QCOMPARE(o.OstatniePodsumowanie().DataDO, kD1 + 59);
            QCOMPARE(o.OstatniePodsumowanie().Poziom, TPoziomRaportu::Zdarzenia);
            QTest::keyClick(&o, Qt::Key_Escape);
            QCOMPARE(o.SiatkaDni()->WybranyWiersz(), 0);

            platforma::OczekujOkna([](QDialog* d) { d->reject(); });
            QTest::keyClick(&o, Qt::Key_F6);
            QCOMPARE(o.OstatniePodsumowanie().Poziom, TPoziomRaportu::Dni);
            {
                testy::TSinkTestowy sink;
                QTest::keyClick(&o, Qt::Key_F3);
                QCOMPARE(sink->Wydruki.size(), std::size_t(1));
                QCOMPARE(sink->Wydruki[0].Tytul, std::string("Kredana - Raport Konfiskaty"));
                testy::ZapiszStronyWydruku(*sink, "raport_konfiskaty");
                const auto& strona = sink->Wydruki[0].Strony.at(0).Tekst;
                QCOMPARE(strona.at(0), std::string(">>    RAPORT: KONFISKATY <<"));
            }
            QTest::keyClick(&o, Qt::Key_Escape);
            zamkniete = !o.isVisible();
        });
        QVERIFY(zamkniete);
        QCOMPARE(s.Zmiany(), zmiany);
    }

    // Every cell is written bold but, on a day's row, a count or an amount of
    // nothing; "Razem" stays bold even at nothing. On the event level the sum
    // row's dashes of the description and the reason sit at the left, the
    // day's at the right.
    void BoldCellsAndDashes() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        // A day whose one confiscation is worth nothing: counted, no amount.
        s.Zdarzenie(2, kD1 + 2, 1, 8, -5'000000, "Łańcuszek", "");
        const auto pogrubione = [](TSiatkaRaportu* siatka, int wiersz, int kolumna) {
            QFont zwykla = siatka->font();
            zwykla.setBold(false);
            QFont gruba = zwykla;
            gruba.setBold(true);
            return testy::CzcionkaKomorki(siatka, wiersz, kolumna, {zwykla, gruba}) == 1;
        };
        TRaportKonfPrzewlStrataForm o(*s.kontekst);
        o.UstawRodzajRaportu(TRodzajRaportuZdarzen::Konfiskaty, kD1, kD1 + 2);
        Pokaz(o, [&] {
            const QFont czcionka = o.SiatkaDni()->font();
            QCOMPARE(czcionka.pixelSize(), 11);
            QVERIFY(czcionka.bold());
            // Razem 3 and 1,00; the first day 2 and 1,00; the second 0 and
            // 0,00; the third 1 and 0,00.
            const bool tabela[][3] = {
                {true, true, true}, {true, true, true}, {true, false, false}, {true, true, false}};
            for (int w = 0; w < 4; ++w) {
                for (int k = 0; k < 3; ++k) {
                    QVERIFY2(pogrubione(o.SiatkaDni(), w, k) == tabela[w][k],
                             qPrintable(QString("row %1 column %2").arg(w).arg(k)));
                }
            }
            testy::ZapiszZrzut(&o, "raport_konfiskaty_pogrubienia");
            o.SiatkaDni()->WybierzWiersz(0);
            QTest::keyClick(o.SiatkaDni(), Qt::Key_Return);
            QCOMPARE(o.Poziom(), TPoziomRaportu::Zdarzenia);
            QCOMPARE(o.SiatkaZdarzen()->font(), czcionka);
            SprawdzKreski(o.SiatkaZdarzen(), {{1, true}, {2, true}, {3, false}, {4, false}});
            testy::ZapiszZrzut(&o, "raport_konfiskaty_poziom2");
            o.done(0);
        });
        TRaportKonfPrzewlStrataForm straty(*s.kontekst);
        straty.UstawRodzajRaportu(TRodzajRaportuZdarzen::Straty, kD1, kD1 + 2);
        Pokaz(straty, [&] {
            QCOMPARE(straty.Wiersze()[0].IloscTekst, std::string("0"));
            for (int k = 1; k < 3; ++k) {
                QVERIFY(pogrubione(straty.SiatkaDni(), 0, k));
                QVERIFY(!pogrubione(straty.SiatkaDni(), 1, k));
            }
            straty.done(0);
        });
    }

    // A card that reports a change reloads the events with the same event
    // selected, or the first when it is gone; one that changed nothing does
    // not reload. CTRL+F3 asks the confirmation's question first.
    void ChildChangeReloadsAndConfirmation() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        s.kontekst->TrybAdministratora = true;
        TRaportKonfPrzewlStrataForm o(*s.kontekst);
        o.UstawRodzajRaportu(TRodzajRaportuZdarzen::Konfiskaty, kD1 + 39, kD1 + 39);
        Pokaz(o, [&] {
            QCOMPARE(o.Wiersze().size(), std::size_t(2));
            o.SiatkaZdarzen()->WybierzWiersz(1);
            const std::int32_t drugie = o.Wiersze()[1].ID_Zdarzenia;
            const auto karta = [&](bool zmiana, const std::string& sql) {
                platforma::OczekujOkna([&, zmiana, sql](QDialog* d) {
                    if (!sql.empty()) {
                        s.nowa.baza.Polaczenie.Wykonaj(sql);
                    }
                    qobject_cast<TUmowaForm*>(d)->Zmieniono = zmiana;
                    d->reject();
                });
                QTest::keyClick(&o, Qt::Key_F1);
            };
            // A new event that sorts first: a reload is seen by the count.
            karta(false, "UPDATE Zdarzenia SET Kolejny=0, Wartosc=5000000 WHERE ID_Zdarzenia=" +
                             std::to_string(drugie));
            QCOMPARE(o.SumaTekst(), std::string("39,00"));
            karta(true, "");
            QCOMPARE(o.SumaTekst(), std::string("45,00"));
            QCOMPARE(o.Wiersze()[static_cast<std::size_t>(o.SiatkaZdarzen()->WybranyWiersz())].ID_Zdarzenia,
                     drugie);
            QCOMPARE(o.SiatkaZdarzen()->WybranyWiersz(), 0);
            o.SiatkaZdarzen()->WybierzWiersz(1);
            karta(true,
                  "DELETE FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(o.Wiersze()[1].ID_Zdarzenia));
            QCOMPARE(o.Wiersze().size(), std::size_t(1));
            QCOMPARE(o.SiatkaZdarzen()->WybranyWiersz(), 0);

            {
                testy::TSinkTestowy sink;
                platforma::skrypt::DodajOdpowiedz("Czy wydrukować potwierdzenie konfiskaty ?",
                                                  platforma::Odpowiedz::Nie);
                QTest::keyClick(&o, Qt::Key_F3, Qt::ControlModifier);
                QCOMPARE(sink->Wydruki.size(), std::size_t(0));
            }
            o.done(0);
        });
    }

    // One day opens on level 2 and ESC closes at once; a day without events
    // shows the sum row at zero, a disabled grid and disabled row buttons,
    // and still prints; a reversed range is ignored.
    void OneDayAndEmptyDay() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        TRaportKonfPrzewlStrataForm o(*s.kontekst);
        o.UstawRodzajRaportu(TRodzajRaportuZdarzen::Straty, kD1, kD1);
        o.UstawRodzajRaportu(TRodzajRaportuZdarzen::Straty, kD1 + 5, kD1);
        QCOMPARE(o.windowTitle(), QString("Kredana - Raport Straty v2.08"));
        bool zamkniete = false;
        Pokaz(o, [&] {
            QCOMPARE(o.Poziom(), TPoziomRaportu::Zdarzenia);
            QCOMPARE(Tytul(o), QString("RAPORT STRATY W DNIU: 2024-03-01"));
            QVERIFY(o.Wiersze().empty());
            QCOMPARE(o.SiatkaZdarzen()->Sumy().Ilosc, QString("0"));
            QCOMPARE(o.SiatkaZdarzen()->Sumy().Teksty.back(), QString("0,00"));
            QVERIFY(!o.SiatkaZdarzen()->isEnabled());
            for (QPushButton* p : {o.PrzyciskUmowy(), o.PrzyciskObslugi(), o.PrzyciskPotwierdzenia()}) {
                QVERIFY(!p->isEnabled());
            }
            testy::ZapiszZrzut(&o, "raport_straty_pusty");
            {
                testy::TSinkTestowy sink;
                QTest::keyClick(&o, Qt::Key_F3);
                QCOMPARE(sink->Wydruki.size(), std::size_t(1));
            }
            QTest::keyClick(&o, Qt::Key_Escape);
            zamkniete = !o.isVisible();
        });
        QVERIFY(zamkniete);
    }

    // The returns report: its caption and texts, the event level of one day
    // with the sale day and the receipt number, and F6 with kind 2.
    void ReturnsOneDay() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        TRaportZwrotyForm o(*s.kontekst);
        QCOMPARE(o.windowTitle(), QString("Kredana - Raport zwroty v2.08"));
        o.UstawOkres(kD1 + 1, kD1 + 1);
        Pokaz(o, [&] {
            QCOMPARE(Tytul(o), QString("RAPORT ZWROTY W DNIU: 2024-03-02"));
            QCOMPARE(o.Wiersze().size(), std::size_t(2));
            QCOMPARE(o.Wiersze()[0].DataSprzedazyTekst, std::string("2024-02-21"));
            QCOMPARE(o.Wiersze()[0].NrParagonuZwrotTekst, std::string("17"));
            QCOMPARE(o.SiatkaZdarzen()->Sumy().Etykieta, QString("Ilość zwrotów:"));
            QCOMPARE(o.SumaTekst(), std::string("150,00"));
            SprawdzKreski(o.SiatkaZdarzen(), {{1, true}, {2, false}, {3, false}, {4, false}, {5, true}});
            // The return day's title is green, the sale day's black.
            QHeaderView* naglowek = o.SiatkaZdarzen()->horizontalHeader();
            QCOMPARE(testy::KolorNaglowka(naglowek, 3, 0, 39), QColor(0x00, 0x80, 0x00));
            QCOMPARE(testy::KolorNaglowka(naglowek, 2, 0, 39), QColor(Qt::black));
            testy::ZapiszZrzut(&o, "raport_zwroty");
            platforma::OczekujOkna([](QDialog* d) { d->reject(); });
            QTest::keyClick(&o, Qt::Key_F6);
            QCOMPARE(o.OstatniePodsumowanie().Rodzaj, TRodzajRaportuZdarzen::ZwrotySprzedazyVATMarza);
            QCOMPARE(o.OstatniePodsumowanie().DataOD, kD1 + 1);
            QTest::keyClick(&o, Qt::Key_Escape);
        });
        QVERIFY(!o.isVisible());
    }

    // A failed load is logged under the level's tag, shown, and ends the
    // program.
    void FailedLoadEndsProgram() {
        TStanowisko s;
        QVERIFY(s.kontekst);
        s.nowa.baza.Polaczenie.Wykonaj("DROP VIEW ZdarzeniaUmowy");
        int koniec = -1;
        platforma::UstawObslugeZakonczenia([&](int kod) { koniec = kod; });
        platforma::skrypt::DodajOdpowiedz("Nie można odczytać danych z bazy.\r\nProgram zostanie wyłączony.");
        TRaportZwrotyForm o(*s.kontekst);
        o.UstawOkres(kD1, kD1);
        o.show();
        QTRY_VERIFY(platforma::CzyProgramKonczy());
        QCOMPARE(koniec, 1);
        QVERIFY(s.nowa.folder.CzytajPlik("Error.log").find("TRaportZwrotyForm.Wczytaj 2") !=
                std::string::npos);
    }
};

KREDANA_TEST_QT(TestRaportKonfPrzewlStrata);
#include "TestRaportKonfPrzewlStrata.moc"
