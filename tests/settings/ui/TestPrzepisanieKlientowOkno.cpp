#include "core/KontekstProgramu.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "settings/PrzepisanieKlientow.h"
#include "settings/ui/OperacjeNaBazie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StaraBaza.h"
#include "tests/support/TestyQt.h"

#include <QTest>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

struct TStanowisko {
    testy::TNowaBaza t;
    std::unique_ptr<TKontekstProgramu> kontekst;
    int przeladowania = 0;
    bool przeladowanieUdane = true;
    // What the reload saw: the copy's transaction open and the clients then.
    bool wTransakcji = false;
    std::int64_t klientowPrzyPrzeladowaniu = -1;
    testy::TNawigacjaTestowa nawigacja;

    bool Utworz() {
        if (!t.Utworz()) {
            return false;
        }
        kontekst = std::make_unique<TKontekstProgramu>(t.baza);
        kontekst->Nawigacja = &nawigacja;
        nawigacja.Dzialanie.PrzeladujListyKlientow = [this] {
            ++przeladowania;
            wTransakcji = t.baza.Polaczenie.CzyTransakcja();
            klientowPrzyPrzeladowaniu = Klientow();
            return przeladowanieUdane;
        };
        return true;
    }
    std::filesystem::path Plik() const { return t.folder / "Stara Kredana.dpl"; }
    // A 01.05 file of two sound clients and one row whose rate is no number.
    void StaraBaza() const {
        testy::TStaraBaza stara(Plik());
        stara.Ustawienia({"Kredana 01.05"});
        stara.Klienci(true, {"('Nowak', 'Jan', NULL, NULL, 'ABC123456', NULL, NULL, 0.5, 0, NULL, '600')",
                             "('Zły', 'Jan', NULL, NULL, NULL, NULL, NULL, 'dużo', 0, NULL, NULL)",
                             "('Lis', 'Ewa', NULL, NULL, NULL, NULL, NULL, NULL, 2, NULL, NULL)"});
    }
    // komunikat: a fragment of the one box expected, if any.
    void Przepisz(const QString& komunikat = {}) {
        skrypt::DodajPlik(QString::fromStdString(Plik().string()));
        if (!komunikat.isEmpty()) {
            skrypt::DodajOdpowiedz(komunikat);
        }
        PrzepiszKlientow(nullptr, *kontekst);
    }
    std::int64_t Klientow() { return testy::Liczba(t.baza.Polaczenie, "SELECT COUNT(1) FROM Klienci"); }
    // Every row of Klienci, every column quoted.
    std::string Tabela() {
        std::string wiersz;
        for (const auto& kolumna : testy::KolumnyTabeli(t.baza.Polaczenie, "Klienci")) {
            wiersz += (wiersz.empty() ? "" : "||','||") + std::string("quote(") + kolumna + ")";
        }
        return testy::Tekst(t.baza.Polaczenie, "SELECT group_concat(w, ';') FROM (SELECT " + wiersz +
                                                   " AS w FROM Klienci "
                                                   "ORDER BY ID_Klienta)");
    }
};

} // namespace

// The administrative window's client copy as the owner runs it: the file
// picked, the messages shown, the lists reloaded, the program ended where a
// write or the reload fails.
class TestPrzepisanieKlientowOkno : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::UstawObslugeZakonczenia([](int) {});
    }
    void cleanup() {
        odpowiedzi.Zakoncz();
        platforma::ZresetujZakonczenie();
        platforma::UstawObslugeZakonczenia({});
    }

    void przepisanieZPominietymWierszem() {
        TStanowisko s;
        QVERIFY(s.Utworz());
        s.StaraBaza();
        s.Przepisz("Pominięto nieprawidłowych wierszy: 1");
        QCOMPARE(s.Klientow(), 2);
        QCOMPARE(s.przeladowania, 1);
        QVERIFY(s.wTransakcji);
        QCOMPARE(s.klientowPrzyPrzeladowaniu, 2);
        QVERIFY(!s.t.baza.Polaczenie.CzyTransakcja());
        QCOMPARE(skrypt::Pokazane().constLast(),
                 QStringLiteral("Informacja: Dane klientów zostały przepisane pomyślnie do nowej bazy danych."
                                "\r\n\r\nPominięto nieprawidłowych wierszy: 1"));
        QVERIFY(!platforma::CzyProgramKonczy());

        // Again: every client with a document is there, the one without is
        // copied once more, as the copy does not compare names.
        s.Przepisz("przepisane pomyślnie");
        QCOMPARE(s.Klientow(), 3);
    }

    // The reload comes before the commit: when it fails the program ends and
    // Klienci is as it was before the copy.
    void nieudanePrzeladowanieKonczyProgram() {
        TStanowisko s;
        QVERIFY(s.Utworz());
        s.t.baza.Polaczenie.Wykonaj("INSERT INTO Klienci (Nazwisko, NazwiskoANSI, NrDowodu, NrDowodu2) "
                                    "VALUES ('Jest', 'Jest', 'ABC123456', 656667123456)");
        const std::string przed = s.Tabela();
        s.StaraBaza();
        s.przeladowanieUdane = false;
        s.Przepisz();
        QCOMPARE(s.przeladowania, 1);
        QCOMPARE(s.klientowPrzyPrzeladowaniu, 2);
        QCOMPARE(s.Tabela(), przed);
        QVERIFY(!s.t.baza.Polaczenie.CzyTransakcja());
        QVERIFY(platforma::CzyProgramKonczy());
    }

    void bladZapisuKonczyProgram() {
        TStanowisko s;
        QVERIFY(s.Utworz());
        s.StaraBaza();
        s.t.baza.Polaczenie.Wykonaj("CREATE TEMP TRIGGER blad BEFORE INSERT ON Klienci "
                                    "BEGIN SELECT RAISE(ABORT, 'wymuszony'); END");
        s.Przepisz(kKomunikatBladZapisuKlientow);
        QCOMPARE(s.Klientow(), 0);
        QCOMPARE(s.przeladowania, 0);
        QVERIFY(platforma::CzyProgramKonczy());
        QVERIFY(skrypt::Pokazane().constLast().startsWith(QStringLiteral("Błąd: ")));
    }

    // Refused files: a warning or an error, nothing written, the program goes on.
    void odrzuconePliki() {
        TStanowisko s;
        QVERIFY(s.Utworz());
        {
            testy::TStaraBaza stara(s.Plik());
            stara.Klienci(true, {});
        }
        s.Przepisz(kKomunikatToNieJestBaza);
        QCOMPARE(skrypt::Pokazane().constLast(), QStringLiteral("Ostrzeżenie: ") + kKomunikatToNieJestBaza);

        std::filesystem::remove(s.Plik());
        s.t.folder.ZapiszPlik("Stara Kredana.dpl", "zwykły tekst");
        s.Przepisz(kKomunikatBladStarejBazy);
        QCOMPARE(skrypt::Pokazane().constLast(), QStringLiteral("Błąd: ") + kKomunikatBladStarejBazy);

        // The dialog cancelled: nothing at all.
        skrypt::DodajPlik(QString());
        PrzepiszKlientow(nullptr, *s.kontekst);
        QCOMPARE(s.Klientow(), 0);
        QCOMPARE(s.przeladowania, 0);
        QVERIFY(!platforma::CzyProgramKonczy());
    }
};

KREDANA_TEST_QT(TestPrzepisanieKlientowOkno);

#include "TestPrzepisanieKlientowOkno.moc"
