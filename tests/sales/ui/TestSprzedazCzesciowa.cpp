#include "core/Baza.h"
#include "core/Daty.h"
#include "core/DrukarkaFiskalnaProgramu.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/Zegar.h"
#include "events/ui/uObslugaUmowy.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Siatka.h"
#include "sales/ui/PodlaczenieSprzedazyCzesciowej.h"
#include "sales/ui/uSprzedazCzesciowa.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

const int kDzis = NumerDnia(2024, 6, 10);
constexpr TKwota Zl(std::int64_t grosze) {
    return grosze * kGrosz;
}

class TDrukarkaZapisujaca : public TDrukarkaFiskalnaProgramu {
public:
    int WydrukFiskalnyParagon(const std::vector<std::string>& linie, TKwota suma) override {
        Linie = linie;
        Suma = suma;
        return 1;
    }
    void WydrukFiskalnyDobowy(const TZegar&) override {}
    void WydrukFiskalnyOkresowy(int, int) override {}
    std::vector<std::string> Linie;
    TKwota Suma = 0;
};

} // namespace

// The register of a contract with three items driven by keys: an item sold
// with F10 and its two-line receipt, DEL answered by its default No.
class TestSprzedazCzesciowa : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;

private slots:
    void init() { odpowiedzi.Rozpocznij(); }
    void cleanup() {
        platforma::WyczyscOczekiwaneOkna();
        odpowiedzi.Zakoncz();
    }

    void sprzedazPrzedmiotuKlawiszami() {
        testy::TNowaBaza nowa;
        QVERIFY2(nowa.Utworz(), nowa.komunikat.c_str());
        const auto wykonaj = [&](const std::string& sql) {
            TZapytanie w(nowa.baza.Polaczenie);
            w.Dodaj(sql);
            w.Wykonaj();
        };
        wykonaj(
            "INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, DataUdzielenia, DataZwrotu, Kwota, Status, "
            "SprzedazCzesciowa, Opis) VALUES (1, 7, 2024, 0, " +
            std::to_string(kDzis - 60) + ", " + std::to_string(kDzis - 30) + ", " +
            std::to_string(Zl(100000)) + ", 1, 1, 'Łańcuszek i dwa pierścionki')");
        wykonaj("UPDATE Stale SET WydrukPotwierdzeniaSprzedazy=1");
        wykonaj("DELETE FROM Bilans");
        wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(kDzis) +
                ", 100000000, 100000000)");
        const auto przedmiot = [&](const char* nazwa, TKwota n, TKwota s, int status) {
            wykonaj(std::string(
                        "INSERT INTO SprzedazCzesciowa (ID_Umowy, Przedmiot, PrzedmiotParagonFiskalny, "
                        "KwotaNabycia, KwotaSprzedazy, Status, Masa, Proba, RodzajPrzedmiotu) VALUES (1, '") +
                    nazwa + "', 'Wyr. Jub. Używ.', " + std::to_string(n) + ", " + std::to_string(s) + ", " +
                    std::to_string(status) + ", 3200000, 585, 0)");
        };
        przedmiot("Łańcuszek splot pancerka", Zl(50000), Zl(65000), 4);
        przedmiot("Pierścionek z oczkiem", Zl(20000), Zl(20000), 1);
        przedmiot("Pierścionek gładki", Zl(10000), -1, 6);

        TKontekstProgramu kontekst(nowa.baza);
        kontekst.Zegar = ZegarStaly(kDzis + 0.5);
        kontekst.Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "00-001 Warszawa", "", ""};
        kontekst.UstawieniaLokalne.DrukarkaFiskalna = 0;
        kontekst.UstawieniaLokalne.DwiePozycjeNaParagonieVATMarza = 1;
        TDrukarkaZapisujaca drukarka;
        kontekst.DrukarkaFiskalna = &drukarka;

        TSprzedazCzesciowaForm f(kontekst);
        f.ID_Umowy = 1;
        f.Zatwierdz = [](QWidget*, bool paragon, bool, bool, bool) {
            return TZatwierdzenieTransakcji{paragon ? 1 : 0, paragon, false};
        };
        std::vector<std::int32_t> wydruki;
        f.WydrukZdarzenia = [&](QWidget*, std::int32_t id, int, bool) { wydruki.push_back(id); };
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.Rejestr().Przedmioty.size(), std::size_t{3});
        QCOMPARE(f.LabelPozostalo->text(), QString::fromUtf8("200,00"));
        QVERIFY(f.SpeedButtonDodanie->isEnabled());
        // The first item is at auction and on display.
        QCOMPARE(f.Przycisk(TPrzyciskPrzedmiotu::Wystawa)->text(), QString("Cofn. wystawy"));
        QVERIFY(!f.Przycisk(TPrzyciskPrzedmiotu::Zwrot)->isEnabled());
        QVERIFY(f.Przycisk(TPrzyciskPrzedmiotu::Konfiskata)->isEnabled());
        testy::ZapiszZrzut(&f, "rejestr-przed");

        // DEL: the question's default is No, nothing is deleted.
        skrypt::DodajEnter(QString::fromUtf8("Czy usunąć przedmiot: Łańcuszek"));
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_Delete);
        QCOMPARE(testy::Liczba(nowa.baza.Polaczenie, "SELECT COUNT(1) FROM SprzedazCzesciowa"), 3);

        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_F10);
        QCOMPARE(drukarka.Suma, Zl(65000));
        QCOMPARE(drukarka.Linie.size(), std::size_t{2});
        QCOMPARE(f.WynikRejestru(), 2);
        QCOMPARE(wydruki.size(), std::size_t{1});
        QCOMPARE(testy::Liczba(nowa.baza.Polaczenie,
                               "SELECT Status FROM SprzedazCzesciowa WHERE ID_SprzedazCzesciowa=1"),
                 8);
        QCOMPARE(testy::Liczba(nowa.baza.Polaczenie, "SELECT KwotaZamkniecia FROM Bilans"),
                 100000000 + Zl(65000));
        // The sold item moves behind the unsold ones, selected, with its margin.
        const TPozycjaRejestru* w = f.Wybrany();
        QVERIFY(w != nullptr);
        QCOMPARE(w->ID_SprzedazCzesciowa, 1);
        QCOMPARE(w->MarzaBruttoTekst, std::string("+150,00"));
        QVERIFY(f.Przycisk(TPrzyciskPrzedmiotu::Zwrot)->isEnabled());
        testy::ZapiszZrzut(&f, "rejestr-po-sprzedazy");
        f.reject();
    }

    // A cashier with the right to delete items but not to take them off
    // display: deleting the item on display, F9 and selling it are refused,
    // and nothing changes.
    void prawaWystawy() {
        testy::TNowaBaza nowa;
        QVERIFY2(nowa.Utworz(), nowa.komunikat.c_str());
        const auto wykonaj = [&](const std::string& sql) {
            TZapytanie w(nowa.baza.Polaczenie);
            w.Dodaj(sql);
            w.Wykonaj();
        };
        wykonaj(
            "INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, DataUdzielenia, DataZwrotu, Kwota, Status, "
            "SprzedazCzesciowa) VALUES (1, 8, 2024, 0, " +
            std::to_string(kDzis - 60) + ", " + std::to_string(kDzis - 30) + ", " +
            std::to_string(Zl(100000)) + ", 1, 1)");
        wykonaj("INSERT INTO SprzedazCzesciowa (ID_Umowy, Przedmiot, PrzedmiotParagonFiskalny, KwotaNabycia, "
                "KwotaSprzedazy, Status) VALUES (1, 'Zegarek', 'Zegarek', " +
                std::to_string(Zl(30000)) + ", " + std::to_string(Zl(40000)) + ", 2)");
        wykonaj("DELETE FROM Kasjerzy");
        wykonaj("UPDATE Stale SET LogowanieKasjerow=1");
        {
            TZapytanie q(nowa.baza.Polaczenie);
            q.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_SET4");
            q.Ustaw(":par_SET4", ZakodujDoBazy("Szef"));
            q.Wykonaj();
            q.Wyczysc();
            q.Dodaj("INSERT INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) VALUES "
                    "(1, :par_Kasjer, :par_Klucz, :par_Haslo, :par_Inne, :par_Inne1, :par_Inne2)");
            q.Ustaw(":par_Kasjer", ZakodujDoBazy("Anna"));
            q.Ustaw(":par_Klucz", KluczSortowania("Anna"));
            q.Ustaw(":par_Haslo", ZapisHasla(""));
            q.Ustaw(":par_Inne", ZakodujDoBazy(RoleNaTekst(kRolaKP)));
            q.Ustaw(":par_Inne1",
                    ZakodujDoBazy(PrawaNaTekst(
                        BitPrawa(TPrawoKasjera::UsuwanieNiesprzedanychPrzedmiotowWSprzedazyCzesc) |
                        BitPrawa(TPrawoKasjera::Wystawa))));
            q.Ustaw(":par_Inne2", ZakodujDoBazy(PrawaNaTekst(0)));
            q.Wykonaj();
        }
        TKontekstProgramu kontekst(nowa.baza);
        kontekst.Zegar = ZegarStaly(kDzis + 0.5);
        kontekst.UstawieniaLokalne.ZalogowanyKasjer = 1;
        kontekst.Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "00-001 Warszawa", "", ""};
        TSprzedazCzesciowaForm f(kontekst);
        f.ID_Umowy = 1;
        bool zatwierdzenie = false;
        f.Zatwierdz = [&](QWidget*, bool, bool, bool, bool) {
            zatwierdzenie = true;
            return TZatwierdzenieTransakcji{};
        };
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.Rejestr().Przedmioty.size(), std::size_t{1});
        const QString powod = QString::fromUtf8("\r\nPowód: Zalogowany kasjer nie posiada uprawnień");
        skrypt::DodajOdpowiedz(QString::fromUtf8("Nie można usunąć przedmiotu.") + powod +
                               " do cofnięcia wystawy.");
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_Delete);
        skrypt::DodajOdpowiedz(
            QString::fromUtf8("ponieważ  zalogowany kasjer nie posiada uprawnień do cofnięcia "
                              "wystawy."));
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_F9);
        skrypt::DodajOdpowiedz(QString::fromUtf8("Nie można cofnąć wystawy.") + powod + ".");
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_F10);
        QVERIFY(!zatwierdzenie);
        // "Cofn. wystawy" needs right 18 as well.
        skrypt::DodajOdpowiedz(QString::fromUtf8("Nie można cofnąć wystawy.") + powod + ".");
        QTest::keyClick(f.DrawGridPrzedmioty, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(testy::Liczba(nowa.baza.Polaczenie, "SELECT COUNT(1) FROM SprzedazCzesciowa WHERE Status=2"),
                 1);
        QCOMPARE(f.WynikRejestru(), 0);
        f.reject();
    }

    // The binding puts the register behind choice 6 and the entry's branch.
    void podlaczenie() {
        testy::TNowaBaza nowa;
        QVERIFY2(nowa.Utworz(), nowa.komunikat.c_str());
        TKontekstProgramu kontekst(nowa.baza);
        TUslugiObslugiUmowy uslugi;
        PodlaczSprzedazCzesciowa(uslugi, kontekst);
        QVERIFY(uslugi.SprzedazCzesciowa);
        QVERIFY(uslugi.Okna[IndeksOperacji(TOperacjaObslugi::SprzedazCzesciowa)]);
    }
};

KREDANA_TEST_QT(TestSprzedazCzesciowa);
#include "TestSprzedazCzesciowa.moc"
