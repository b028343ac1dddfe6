#include "core/Baza.h"
#include "core/Daty.h"
#include "core/DrukarkaFiskalnaProgramu.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/UstawieniaLokalne.h"
#include "core/ui/EditKwoty.h"
#include "events/ui/uOdbior.h"
#include "events/ui/uOdbiorCzesciowy.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"
#include "tests/events/ui/DrukarkaStanowiska.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;
using platforma::Odpowiedz;

namespace {

// The fiscal printer as the windows reach it: records each receipt.
class TDrukarkaZapisujaca : public TDrukarkaFiskalnaProgramu {
public:
    int WydrukFiskalnyParagon(const std::vector<std::string>& linie, TKwota suma) override {
        Linie = linie;
        Suma = suma;
        ++Ilosc;
        return 1;
    }
    void WydrukFiskalnyDobowy(const TZegar&) override {}
    void WydrukFiskalnyOkresowy(int, int) override {}
    std::vector<std::string> Linie;
    TKwota Suma = 0;
    int Ilosc = 0;
};

// An amount as the prepared event will write it (-1: not written).
std::int64_t Kolumna(const std::optional<TKwota>& pole) {
    return pole.value_or(-1);
}

constexpr TKwota Zl(std::int64_t grosze) {
    return grosze * kGrosz;
}

} // namespace

// The redemption and the fee payment opened through the modal service, as
// the service window opens them, and driven by keys.
class TestOdbiorOkno : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
    TDrukarkaZapisujaca drukarka;
    TDrukarkaFiskalnaProgramu* poprzednia = nullptr;
    std::uint8_t poprzedniRodzaj = 3;

    std::int64_t Liczba(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }
    void Wykonaj(const std::string& sql) {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj(sql);
        q.Wykonaj();
    }
    int Dzis() { return okno->Kontekst().Zegar.Dzisiaj(); }
    // The window for the contract (and the edited event), the confirmation
    // dialog answered with odp and the confirmation print left out.
    static void Ustaw(TOknoZdarzeniaForm& f, std::int32_t id, std::int32_t idZdarzenia,
                      TOdpowiedzZatwierdzenia odp) {
        f.ID_Umowy = id;
        f.ID_Zdarzenia = idZdarzenia;
        f.ZatwierdzTransakcje = [odp](QWidget*, bool, bool, bool, bool) { return odp; };
        f.WydrukZdarzenia = [](QWidget*, std::int32_t, int, bool) {};
    }
    std::int64_t Bilans(const std::string& kolumna) {
        return Liczba("SELECT " + kolumna + " FROM Bilans WHERE Data=" + std::to_string(Dzis()));
    }

    // An open buy-back contract within its term.
    std::int32_t OtwartaUmowa() {
        return static_cast<std::int32_t>(
            Liczba("SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy WHERE DataZamkniecia<0 AND TypUmowy=" +
                   std::to_string(KodDoBazy(TTypUmowy::KupnoOdkup)) +
                   " AND MAX(DataZwrotu, DataOdroczenia)>=" + std::to_string(Dzis())));
    }

private slots:
    void initTestCase() {
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 9), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        // A discount of up to the whole fee, one confirmation copy, a
        // Posnet Thermal printer.
        Wykonaj("UPDATE Stale SET RabatKoncowyProcent=100000000, RabatKoncowyKwota=-1, "
                "WydrukPotwierdzeniaOdbioru=1, PlatnoscKarta=1");
        poprzednia = okno->Kontekst().DrukarkaFiskalna;
        poprzedniRodzaj = okno->Kontekst().UstawieniaLokalne.DrukarkaFiskalna;
        okno->Kontekst().DrukarkaFiskalna = &drukarka;
        okno->Kontekst().UstawieniaLokalne.DrukarkaFiskalna = 0;
        drukarka = TDrukarkaZapisujaca{};
    }
    void cleanup() {
        okno->Kontekst().DrukarkaFiskalna = poprzednia;
        okno->Kontekst().UstawieniaLokalne.DrukarkaFiskalna = poprzedniRodzaj;
        okno = nullptr;
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    // Typing into an amount edit that shows a zero replaces the zero; a shown
    // amount is typed after.
    void wpisanieWPoleKwoty_data() {
        QTest::addColumn<QString>("przed");
        QTest::addColumn<QString>("wpisane");
        QTest::addColumn<QString>("po");
        QTest::newRow("a digit over the zero") << "0,00 zł"
                                               << "10"
                                               << "10";
        QTest::newRow("a comma after the zero") << "0,00 zł"
                                                << ",5"
                                                << "0,5";
        QTest::newRow("after an amount") << "12,00 zł"
                                         << "3"
                                         << "123";
        QTest::newRow("an unreadable text") << ""
                                            << "7"
                                            << "7";
    }
    void wpisanieWPoleKwoty() {
        QFETCH(QString, przed);
        QFETCH(QString, wpisane);
        QFETCH(QString, po);
        TEditKwoty pole(nullptr);
        pole.setText(przed);
        pole.PokazDoEdycji(true);
        pole.setCursorPosition(pole.text().size());
        QTest::keyClicks(&pole, wpisane);
        QCOMPARE(pole.text(), po);
    }

    // A discount typed, Enter, the dialog with its receipt and card boxes,
    // the receipt, the confirmation and the contract closed.
    void odbiorZRabatem() {
        testy::TSinkTestowy sink;
        const std::int32_t id = OtwartaUmowa();
        QVERIFY(id > 0);
        const TKwota K = Liczba("SELECT Kwota FROM Umowy WHERE ID_Umowy=" + std::to_string(id));
        const auto odebranePrzed = Bilans("KwotaOdebranychUmow");
        const auto kasaPrzed = Bilans("KwotaZamkniecia");
        TOdbiorForm f(okno->Kontekst(), okno);
        f.ID_Umowy = id;
        bool paragonOferowany = false, kartaOferowana = false;
        f.ZatwierdzTransakcje = [&](QWidget*, bool paragon, bool, bool karta, bool) {
            paragonOferowany = paragon;
            kartaOferowana = karta;
            return TOdpowiedzZatwierdzenia{true, true, false};
        };
        TKwota F = 0;
        platforma::OczekujOkna([&](QDialog* o) {
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f.Umowa().ID_Umowy == id);
            F = f.F();
            QVERIFY(F > Zl(1000));
            QTRY_VERIFY(f.EditKwota->hasFocus());
            QCOMPARE(f.EditKwota->text(), QString::fromStdString(FormatujKwote(K + F)));
            QTest::keyClick(f.EditKwota, Qt::Key_Down);
            QVERIFY(f.EditRabat->hasFocus());
            QCOMPARE(f.EditRabat->text(), QString("0,00"));
            QTest::keyClicks(f.EditRabat, "10");
            QCOMPARE(f.EditRabat->text(), QString("10")); // the shown zero is typed over
            QCOMPARE(f.EditKwota->text(), QString::fromStdString(FormatujKwoteZl(K + F - Zl(1000))));
            QVERIFY(!f.LabelNiedoplataNadplata->isVisible());
            QCOMPARE(f.LabelOplaty->text(), QString::fromStdString(FormatujKwoteZl(F - Zl(1000))));
            testy::ZapiszZrzut(o, "odbior");
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(f.ZdarzenieZapisane);
        QVERIFY(paragonOferowany);
        QVERIFY(kartaOferowana);
        const std::string gdzie =
            " FROM Zdarzenia WHERE RodzajZdarzenia=2 AND ID_Umowy=" + std::to_string(id);
        QCOMPARE(Liczba("SELECT COUNT(*)" + gdzie), std::int64_t{1});
        QCOMPARE(Liczba("SELECT Wartosc" + gdzie), K);
        QCOMPARE(Liczba("SELECT KwotaPobrana" + gdzie), K + F - Zl(1000));
        QCOMPARE(Liczba("SELECT Oplaty" + gdzie), F - Zl(1000));
        QCOMPARE(Liczba("SELECT Rabat" + gdzie), Zl(1000));
        QVERIFY(Liczba("SELECT DataZamkniecia FROM Umowy WHERE ID_Umowy=" + std::to_string(id)) >= 0);
        QCOMPARE(Bilans("KwotaOdebranychUmow"), odebranePrzed + K);
        QCOMPARE(Bilans("KwotaZamkniecia"), kasaPrzed + K + F - Zl(1000));
        // The receipt: fees at 23 %, the amount at the technical rate.
        QCOMPARE(drukarka.Ilosc, 1);
        QCOMPARE(drukarka.Suma, K + F - Zl(1000));
        QCOMPARE(drukarka.Linie.size(), std::size_t{2});
        QVERIFY(drukarka.Linie[0].starts_with("1$lKoszty odkupu<<CR>>1. SZT<<CR>>A/"));
        QVERIFY(drukarka.Linie[1].starts_with("2$lKwota umowy<<CR>>1. SZT<<CR>>E/"));
        // The confirmation on the print sink.
        QVERIFY(!sink->Wydruki.empty());
    }

    // Today's cash redemption reopened in edit mode and paid by card with
    // another amount: the day's cash loses the stored amount, the card total
    // gains the new one, the redeemed amount stays.
    void edycjaNaKarte() {
        const std::int32_t id = OtwartaUmowa();
        QVERIFY(id > 0);
        TKwota P0 = 0;
        {
            TOdbiorForm f(okno->Kontekst(), okno);
            Ustaw(f, id, 0, {true, false, false});
            platforma::OczekujOkna([&](QDialog* o) {
                QTRY_VERIFY(f.Umowa().ID_Umowy == id);
                P0 = f.Umowa().Kwota + f.F();
                QTest::keyClick(o, Qt::Key_Return);
            });
            platforma::PokazModalnie(&f);
            QVERIFY(f.ZdarzenieZapisane);
        }
        const std::string gdzie =
            " FROM Zdarzenia WHERE RodzajZdarzenia=2 AND ID_Umowy=" + std::to_string(id);
        const auto idZ = static_cast<std::int32_t>(Liczba("SELECT ID_Zdarzenia" + gdzie));
        const auto kasaPrzed = Bilans("KwotaZamkniecia");
        const auto kartaPrzed = Bilans("PlatnoscKarta");
        const auto odebranePrzed = Bilans("KwotaOdebranychUmow");
        const auto oplatyPrzed = Bilans("Oplaty");
        TOdbiorForm f(okno->Kontekst(), okno);
        Ustaw(f, id, idZ, {true, false, true});
        platforma::OczekujOkna([&](QDialog* o) {
            QTRY_VERIFY(f.Umowa().ID_Umowy == id);
            QVERIFY(!f.CtrlDDozwolone());
            QTRY_VERIFY(f.EditKwota->hasFocus());
            QCOMPARE(f.EditKwota->text(), QString::fromStdString(FormatujKwote(P0)));
            f.EditKwota->selectAll();
            QTest::keyClicks(f.EditKwota, QString::fromStdString(FormatujKwote(P0 - Zl(500))));
            testy::ZapiszZrzut(o, "odbior-edycja");
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(f.ZdarzenieZapisane);
        QCOMPARE(Liczba("SELECT COUNT(*)" + gdzie), std::int64_t{1});
        QCOMPARE(Liczba("SELECT KwotaPobrana" + gdzie), P0 - Zl(500));
        QCOMPARE(Liczba("SELECT PlatnoscKarta" + gdzie), std::int64_t{1});
        QCOMPARE(Bilans("KwotaZamkniecia"), kasaPrzed - P0);
        QCOMPARE(Bilans("PlatnoscKarta"), kartaPrzed + P0 - Zl(500));
        QCOMPARE(Bilans("Oplaty"), oplatyPrzed - Zl(500));
        QCOMPARE(Bilans("KwotaOdebranychUmow"), odebranePrzed);
    }

    // An end command the printer leaves unanswered: the cashier is asked
    // whether the receipt printed. No writes nothing and leaves the window
    // open and unlocked; Yes writes the redemption once. Either way the
    // receipt was begun once.
    void utraconyKoniecParagonu_data() {
        QTest::addColumn<bool>("wydrukowany");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void utraconyKoniecParagonu() {
        QFETCH(bool, wydrukowany);
        const std::int32_t id = OtwartaUmowa();
        QVERIFY(id > 0);
        const auto kasaPrzed = Bilans("KwotaZamkniecia");
        testy::TDrukarkaStanowiska drukarka(okno->Kontekst());
        drukarka.SzybkieKroki();
        okno->Kontekst().UstawieniaLokalne.DwiePozycjeNaParagonieOdkup = 0;
        drukarka.drukarka.Zaplanuj("trend", testy::TZachowanie::Cisza);
        skrypt::DodajOdpowiedz("Czy paragon został wydrukowany prawidłowo ?",
                               wydrukowany ? Odpowiedz::Tak : Odpowiedz::Nie);
        TOdbiorForm f(okno->Kontekst(), okno);
        Ustaw(f, id, 0, {true, true, false});
        TKwota P = 0;
        platforma::OczekujOkna([&](QDialog* o) {
            QTRY_VERIFY(f.Umowa().ID_Umowy == id);
            P = f.Umowa().Kwota + f.F();
            QTest::keyClick(o, Qt::Key_Return);
            if (!wydrukowany) {
                QVERIFY(o->isVisible());
                QVERIFY(!f.CzyZablokowane());
                QVERIFY(f.SpeedButtonZatwierdz->isEnabled());
                QTest::keyClick(o, Qt::Key_Escape);
            }
        });
        platforma::PokazModalnie(&f);
        QCOMPARE(f.ZdarzenieZapisane, wydrukowany);
        QCOMPARE(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE RodzajZdarzenia=2 AND ID_Umowy=" +
                        std::to_string(id)),
                 std::int64_t{wydrukowany ? 1 : 0});
        QCOMPARE(Bilans("KwotaZamkniecia"), kasaPrzed + (wydrukowany ? P : 0));
        // One item of the whole amount at the technical letter, begun once.
        const std::vector<std::string> ramki = drukarka.drukarka.Rozkazy();
        const std::vector<std::string> paragon = drukarka.Paragon(
            {{"Odkup umowy", okno->Kontekst().UstawieniaLokalne.LiteraVAT0Techniczne, P}}, P);
        QVERIFY(ramki.size() >= paragon.size());
        QVERIFY(std::equal(paragon.begin(), paragon.end(), ramki.begin()));
        QCOMPARE(std::count_if(ramki.begin(), ramki.end(),
                               [](const std::string& r) { return r.find("trinit") != std::string::npos; }),
                 1);
    }

    // A window opened before midnight and committed after: the first Enter
    // moves the redemption to today with today's fee and tells the cashier,
    // the second writes it dated today.
    void poPolnocy() {
        TZegar& zegar = okno->Kontekst().Zegar;
        const auto zegarPrzed = zegar.Teraz;
        const auto przywroc = qScopeGuard([&] { zegar.Teraz = zegarPrzed; });
        const int dzis = Dzis();
        const std::int32_t id = static_cast<std::int32_t>(Liczba(
            "SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy u WHERE DataZamkniecia<0 AND TypUmowy=" +
            std::to_string(KodDoBazy(TTypUmowy::KupnoOdkup)) + " AND MAX(DataZwrotu, DataOdroczenia)>" +
            std::to_string(dzis) + " AND DataUdzielenia<" + std::to_string(dzis - 1) +
            " AND NOT EXISTS (SELECT 1 FROM Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy AND z.Data>=" +
            std::to_string(dzis - 1) + ")"));
        QVERIFY(id > 0);
        double teraz = dzis - 1 + 0.99;
        zegar.Teraz = [&teraz] { return teraz; };
        TOdbiorForm f(okno->Kontekst(), okno);
        Ustaw(f, id, 0, {true, false, false});
        TKwota F = 0;
        platforma::OczekujOkna([&](QDialog* o) {
            QTRY_VERIFY(f.Umowa().ID_Umowy == id);
            QCOMPARE(f.Okres().DzienZdarzenia, dzis - 1);
            const TKwota wczoraj = f.F();
            teraz = dzis + 0.01;
            skrypt::DodajOdpowiedz(
                QString::fromStdString("Zdarzenie zostanie zapisane z datą " + DataNaTekst(dzis)));
            QTest::keyClick(o, Qt::Key_Return);
            QVERIFY(o->isVisible());
            QCOMPARE(f.Okres().DzienZdarzenia, dzis);
            F = f.F();
            QVERIFY(F >= wczoraj);
            TKwota kwota = 0;
            QVERIFY(f.EditKwota->Wartosc(kwota));
            QCOMPARE(kwota, f.Umowa().Kwota + F);
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(f.ZdarzenieZapisane);
        const std::string gdzie =
            " FROM Zdarzenia WHERE RodzajZdarzenia=2 AND ID_Umowy=" + std::to_string(id);
        QCOMPARE(Liczba("SELECT Data" + gdzie), std::int64_t{dzis});
        QCOMPARE(Liczba("SELECT Oplaty" + gdzie), F);
    }

    // A redemption written with a discount reopened when the settings allow
    // none: the stored discount is the limit, so the label derives it back
    // without a warning and the unchanged payment commits again.
    void edycjaZRabatemPonadUstawienia() {
        const std::int32_t id = OtwartaUmowa();
        QVERIFY(id > 0);
        auto zatwierdz = [&](std::int32_t idZdarzenia) {
            TOdbiorForm f(okno->Kontekst(), okno);
            Ustaw(f, id, idZdarzenia, {true, false, false});
            platforma::OczekujOkna([&](QDialog* o) {
                QTRY_VERIFY(f.Umowa().ID_Umowy == id);
                QTRY_VERIFY(f.EditKwota->hasFocus());
                if (idZdarzenia == 0) {
                    QTest::keyClick(f.EditKwota, Qt::Key_Down);
                    QTest::keyClicks(f.EditRabat, "5");
                } else {
                    QCOMPARE(f.MaksRabat(), Zl(500));
                    QCOMPARE(f.EditRabat->text(), QString::fromUtf8("5,00 zł"));
                    QVERIFY(f.LabelNiedoplataNadplata->text().isEmpty());
                    QCOMPARE(f.DrawGridSzczegoly->model()->index(0, 0).data().toString(), QString("Data"));
                }
                QTest::keyClick(o, Qt::Key_Return);
            });
            platforma::PokazModalnie(&f);
            QVERIFY(f.ZdarzenieZapisane);
        };
        zatwierdz(0);
        const std::string gdzie =
            " FROM Zdarzenia WHERE RodzajZdarzenia=2 AND ID_Umowy=" + std::to_string(id);
        const auto pobrana = Liczba("SELECT KwotaPobrana" + gdzie);
        const auto kasa = Bilans("KwotaZamkniecia");
        Wykonaj("UPDATE Stale SET RabatKoncowyProcent=0, RabatKoncowyKwota=-1");
        zatwierdz(static_cast<std::int32_t>(Liczba("SELECT ID_Zdarzenia" + gdzie)));
        QCOMPARE(Liczba("SELECT COUNT(*)" + gdzie), std::int64_t{1});
        QCOMPARE(Liczba("SELECT KwotaPobrana" + gdzie), pobrana);
        QCOMPARE(Liczba("SELECT Rabat" + gdzie), Zl(500));
        QCOMPARE(Bilans("KwotaZamkniecia"), kasa);
    }

    // A fee payment that leaves a rest writes nothing itself: it hands the
    // prepared payment and the rest out.
    void splataZReszta() {
        const std::int32_t id = OtwartaUmowa();
        QVERIFY(id > 0);
        const auto zdarzeniaPrzed = Liczba("SELECT COUNT(*) FROM Zdarzenia");
        const auto kasaPrzed = Bilans("KwotaZamkniecia");
        TOdbiorCzesciowyForm f(okno->Kontekst(), okno);
        Ustaw(f, id, 0, {true, true, false});
        TKwota K = 0, F = 0;
        platforma::OczekujOkna([&](QDialog* o) {
            QTRY_VERIFY(f.Umowa().ID_Umowy == id);
            // The payment may end in a new contract dated the day of its
            // save: the event day is never chosen here.
            QVERIFY(!f.CtrlDDozwolone());
            QCOMPARE(f.DrawGridSzczegoly->model()->index(0, 0).data().toString(), QString("Data"));
            K = f.Umowa().Kwota;
            F = f.F();
            QTRY_VERIFY(f.EditKwota->hasFocus());
            f.EditKwota->selectAll();
            QTest::keyClicks(f.EditKwota, QString::fromStdString(FormatujKwote(F + Zl(100))));
            QCOMPARE(f.LabelNiedoplataNadplata->text(),
                     QString::fromStdString("NOWA UMOWA: " + FormatujKwoteZl(K - Zl(100))));
            testy::ZapiszZrzut(o, "odbior-czesciowy");
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::PokazModalnie(&f);
        QVERIFY(!f.ZdarzenieZapisane);
        QCOMPARE(f.NowaKwotaUmowy, K - Zl(100));
        QVERIFY(f.Splata.has_value());
        QCOMPARE(f.Splata->Reszta, K - Zl(100));
        QCOMPARE(Kolumna(f.Splata->Zdarzenie.Zapis.Pola.KwotaPobrana), K + F);
        QCOMPARE(Kolumna(f.Splata->Zdarzenie.Zapis.Pola.Oplaty), F);
        QVERIFY(!f.Splata->WydrukParagonu); // a buy-back paid below its amount
        QCOMPARE(Liczba("SELECT COUNT(*) FROM Zdarzenia"), zdarzeniaPrzed);
        QCOMPARE(Bilans("KwotaZamkniecia"), kasaPrzed);
        QCOMPARE(drukarka.Ilosc, 0);
    }

    // F1 in the fee payment: an override fee f below F puts K + f into the
    // amount and leaves the discount alone; the difference F - f is a rest
    // for the new contract, so no maximum discount (here none) refuses it,
    // and the commit books the fee F in full.
    void splataF1ResztaNaNowaUmowe() {
        // A buy-back contract within its term whose last ten days carry
        // interest and no event, with no minimum fee to level the two fees.
        const std::string dzis = std::to_string(Dzis());
        const auto id = static_cast<std::int32_t>(
            Liczba("SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy u WHERE DataZamkniecia<0 AND TypUmowy=" +
                   std::to_string(KodDoBazy(TTypUmowy::KupnoOdkup)) +
                   " AND MAX(DataZwrotu, DataOdroczenia)>=" + dzis + " AND DataUdzielenia<=" + dzis +
                   "-10 AND OprocentowanieZa1Dzien>0 AND NOT EXISTS (SELECT 1 FROM "
                   "Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy AND z.Data>" +
                   dzis + "-10)"));
        QVERIFY(id > 0);
        Wykonaj("UPDATE Umowy SET MinimalnaOplata=0 WHERE ID_Umowy=" + std::to_string(id));
        Wykonaj("UPDATE Stale SET RabatKoncowyProcent=0, RabatKoncowyKwota=-1");
        TOdbiorCzesciowyForm f(okno->Kontekst(), okno);
        Ustaw(f, id, 0, {true, false, false});
        bool nadpisanie = false;
        f.ZmianaOprocentowania = [&](QWidget*, const TUmowa& u, TKwota& s, TKwota& sp) {
            nadpisanie = true;
            s = u.OprocentowanieZa1Dzien / 4;
            sp = u.OprocentowanieZa1DzienPoTerminie / 4;
            return true;
        };
        TKwota K = 0, F = 0, f1 = 0;
        platforma::OczekujOkna([&](QDialog* o) {
            QTRY_VERIFY(f.Umowa().ID_Umowy == id);
            K = f.Umowa().Kwota;
            F = f.F();
            QTRY_VERIFY(f.EditKwota->hasFocus());
            const QString rabat = f.EditRabat->text();
            QTest::keyClick(o, Qt::Key_F1);
            QVERIFY(nadpisanie);
            TKwota P = 0;
            QVERIFY(f.EditKwota->Wartosc(P));
            f1 = P - K;
            QVERIFY2(f1 > 0 && f1 < F, qPrintable(QString::number(f1) + " / " + QString::number(F)));
            QCOMPARE(f.EditRabat->text(), rabat);
            QCOMPARE(f.LabelNiedoplataNadplata->text(),
                     QString::fromStdString("NOWA UMOWA: " + FormatujKwoteZl(F - f1)));
            testy::ZapiszZrzut(o, "odbior-czesciowy-F1");
            QTest::keyClick(o, Qt::Key_Return);
        });
        platforma::PokazModalnie(&f);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QVERIFY(f.Splata.has_value());
        QCOMPARE(f.NowaKwotaUmowy, F - f1);
        QCOMPARE(Kolumna(f.Splata->Zdarzenie.Zapis.Pola.Oplaty), F);
        QCOMPARE(Kolumna(f.Splata->Zdarzenie.Zapis.Pola.Rabat), TKwota{0});
        QCOMPARE(Kolumna(f.Splata->Zdarzenie.Zapis.Pola.KwotaPobrana), K + F);
    }
};

KREDANA_TEST_QT(TestOdbiorOkno);

#include "TestOdbiorOkno.moc"
