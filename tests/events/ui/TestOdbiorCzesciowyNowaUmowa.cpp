/*
 * Tests ZaplacIOtworzNowaUmowe, which takes a prepared fee payment that leaves a rest and opens
 * the new-contract window for that rest. The payment is written only together with a saved new
 * contract, and otherwise nothing is written. A recording fiscal printer replaces the context's
 * printer in init and is put back in cleanup. Splata builds the prepared payment from a generated
 * contract. Each test drives TNowaUmowaForm through a queued handler, then compares contracts,
 * events, today's closing cash and the recorded receipts with their earlier values.
 */
#include "contracts/ui/uNowaUmowa.h"
#include "core/Baza.h"
#include "core/DrukarkaFiskalnaProgramu.h"
#include "core/KontekstProgramu.h"
#include "core/UstawieniaLokalne.h"
#include "core/ui/MyComboBox.h"
#include "events/Odbior.h"
#include "events/ui/uOdbiorCzesciowyNowaUmowa.h"
#include "mainwindow/uKredanaMain.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/StanowiskoTestowe.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Zrzut.h"

#include <QTest>

#include <memory>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// The fiscal printer as the windows reach it: records each receipt and
// answers as told.
class TDrukarkaZapisujaca : public TDrukarkaFiskalnaProgramu {
public:
    // Keeps each receipt's lines and total, and answers with Wynik. Setting Wynik to 0 is how a
    // test has the receipt refused.
    int WydrukFiskalnyParagon(const std::vector<std::string>& linie, TKwota suma) override {
        Paragony.push_back({linie, suma});
        return Wynik;
    }
    void WydrukFiskalnyDobowy(const TZegar&) override {}
    void WydrukFiskalnyOkresowy(int, int) override {}
    struct TParagon {
        std::vector<std::string> Linie;
        TKwota Suma = 0;
    };
    std::vector<TParagon> Paragony;
    // Starts at 1; init reassigns the whole object, so each test begins with 1 and no receipts.
    int Wynik = 1;
};

// The save asks before a contract of one day (the cashier goes on) and
// reminds that a contract for a rest pays nothing out.
void ZapiszF2(QDialog* okno) {
    // The two answers are queued before F2, in the order the save asks: first the one-day
    // question, then the notice.
    skrypt::DodajOdpowiedz(QString::fromUtf8("Czy mimo to zapisać umowę ?"), platforma::Odpowiedz::Tak);
    skrypt::DodajOdpowiedz(QString::fromUtf8("NIE WYDAWAĆ PIENIĘDZY"));
    QTest::keyClick(okno, Qt::Key_F2);
}

// Scales grosze into TKwota units: Zl(5000) is 50,00 zł and Zl(30000) is 300,00 zł.
constexpr TKwota Zl(std::int64_t grosze) {
    return grosze * kGrosz;
}

} // namespace

// A fee payment that leaves a rest is one unit with the new contract for it.
class TestOdbiorCzesciowyNowaUmowa : public QObject {
    Q_OBJECT
    testy::TStanowiskoTestowe stanowisko;
    TBaza baza;
    TKredanaMainForm* okno = nullptr;
    TDrukarkaZapisujaca drukarka;
    // Saved in init and restored in cleanup, so the recording printer never outlives the test's
    // main window.
    TDrukarkaFiskalnaProgramu* poprzednia = nullptr;

    std::int64_t Liczba(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }

    // The payment of an open contract: 300,00 zł paid on K + 50,00 zł of fees.
    TPrzygotowanaSplata Splata() {
        // The smallest id with Status=1 and Kwota above the literal, so the 300 zł paid stays
        // below K + F and a rest remains.
        const std::int64_t id = Liczba("SELECT MIN(ID_Umowy) FROM Umowy WHERE Status=1 AND Kwota>5000000000");
        const std::string gdzie = " FROM Umowy WHERE ID_Umowy=" + std::to_string(id);
        const TKwota K = Liczba("SELECT Kwota" + gdzie);
        const TKwota F = Zl(5000);
        TUmowa u;
        u.ID_Umowy = static_cast<std::int32_t>(id);
        u.TypUmowy = TTypUmowy::KupnoOdkup;
        u.Kwota = K;
        u.Masa = Liczba("SELECT Masa" + gdzie);
        TSprawdzenieWplaty w;
        w.Wynik = TSprawdzenieWplaty::Przyjeta;
        w.P = K + F; // the receipt of the whole amount due, as a payment without a rest has
        // The fees part of the checked payment, 50 zł.
        w.O = F;
        TUstawieniaLokalne ul;
        ul.DrukarkaFiskalna = 0;
        TPrzygotowanaSplata s;
        // The event is built first, and the record fields the save needs are filled in afterwards,
        // including the booking computed by the event itself.
        s.Zdarzenie = ZdarzenieOdbioru(u, w, "", nullptr, {}, okno->Kontekst().Zegar.Dzisiaj(), ul);
        s.Zdarzenie.Zapis.ID_Umowy = u.ID_Umowy;
        s.Zdarzenie.Zapis.KolumnaKopii = "WydrukPotwierdzeniaOdbioru";
        s.Zdarzenie.Zapis.Data = okno->Kontekst().Zegar.Dzisiaj();
        s.Zdarzenie.Zapis.Ksiegowanie = s.Zdarzenie.Ksiegowanie(false);
        s.ID_Klienta = static_cast<std::int32_t>(Liczba("SELECT ID_Klienta" + gdzie));
        // The rest for the new contract. For example, K = 1000 zł and F = 50 zł give 1050 − 300 =
        // 750 zł.
        s.Reszta = K + F - Zl(30000);
        // Prepared today; the "day before" case moves this back one day and expects the save to be
        // refused with a notice.
        s.DzienPrzygotowania = okno->Kontekst().Zegar.Dzisiaj();
        // Asks for the payment's receipt, so a completed save must record exactly one.
        s.WydrukParagonu = true;
        return s;
    }

    TWynikNowejUmowy Otworz(const TPrzygotowanaSplata& s, int& komentarze) {
        // The callback counts comment prompts: one when the new contract is abandoned, none when
        // it is saved.
        return ZaplacIOtworzNowaUmowe(okno, okno->Kontekst(), s, [&komentarze](QWidget*) { ++komentarze; });
    }

    std::int64_t Kasa() {
        // Today's closing cash in Bilans, compared before and after to show what reached the till.
        return Liczba("SELECT KwotaZamkniecia FROM Bilans WHERE Data=" +
                      std::to_string(okno->Kontekst().Zegar.Dzisiaj()));
    }

private slots:
    void initTestCase() {
        QVERIFY2(stanowisko.Przygotuj(TRozmiarGeneratora{60, 400, 2, 2}, 5), stanowisko.Blad());
    }
    void init() {
        okno = stanowisko.Otworz(baza);
        QVERIFY(okno != nullptr);
        poprzednia = okno->Kontekst().DrukarkaFiskalna;
        okno->Kontekst().DrukarkaFiskalna = &drukarka;
        // Resets the receipts and the answer for each test; the pointer set just above stays valid
        // because the member itself is reused.
        drukarka = TDrukarkaZapisujaca{};
    }
    void cleanup() {
        okno->Kontekst().DrukarkaFiskalna = poprzednia;
        okno = nullptr;
        QVERIFY(stanowisko.Zamknij(baza));
    }
    void cleanupTestCase() { stanowisko.Usun(); }

    void zapisanaRazemZNowaUmowa() {
        testy::TSinkTestowy sink;
        const TPrzygotowanaSplata s = Splata();
        const auto umowyPrzed = Liczba("SELECT COUNT(*) FROM Umowy");
        const auto kasaPrzed = Kasa();
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TNowaUmowaForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            // A filled return-date combo marks the window as loaded before its amount is read.
            QTRY_VERIFY(f->MyComboBoxDataZwrotu->count() > 0);
            std::int64_t kwota = 0;
            QVERIFY(f->EditKwota->Wartosc(kwota));
            // The new contract is prefilled with exactly the rest.
            QCOMPARE(kwota, s.Reszta);
            testy::ZapiszZrzut(o, "nowa-umowa-po-splacie");
            ZapiszF2(o);
            QTRY_VERIFY(!o->isVisible());
        });
        int komentarze = 0;
        const TWynikNowejUmowy w = Otworz(s, komentarze);
        QVERIFY(w.UmowaZapisana);
        QCOMPARE(komentarze, 0);
        // The receipt of the payment, once.
        QCOMPARE(drukarka.Paragony.size(), std::size_t{1});
        QCOMPARE(drukarka.Paragony[0].Suma, s.Zdarzenie.KwotaParagonu);
        // The old contract closed by its redemption, the new one for the rest.
        const std::string stara = std::to_string(s.Zdarzenie.Zapis.ID_Umowy);
        // Status 2 here, where the abandoned cases keep Status 1.
        QCOMPARE(Liczba("SELECT Status FROM Umowy WHERE ID_Umowy=" + stara), 2);
        QCOMPARE(Liczba("SELECT COUNT(*) FROM Zdarzenia WHERE RodzajZdarzenia=2 AND ID_Umowy=" + stara), 1);
        // Collected on the old contract: its value plus the 50 zł of fees.
        QCOMPARE(Liczba("SELECT KwotaPobrana FROM Zdarzenia WHERE RodzajZdarzenia=2 AND ID_Umowy=" + stara),
                 s.Zdarzenie.Zapis.Wartosc + Zl(5000));
        QCOMPARE(Liczba("SELECT COUNT(*) FROM Umowy"), umowyPrzed + 1);
        QCOMPARE(Liczba("SELECT Kwota FROM Umowy WHERE ID_Umowy=" + std::to_string(w.ID_NowejUmowy)),
                 s.Reszta);
        // The redemption's confirmation, when the settings ask for one.
        const auto kopie = Liczba("SELECT WydrukPotwierdzeniaOdbioru FROM Stale");
        // A confirmation print is expected only when the WydrukPotwierdzeniaOdbioru setting is 1
        // or 2.
        QCOMPARE(sink->Wydruki.empty(), kopie != 1 && kopie != 2);
        // The till holds exactly what the client paid.
        QCOMPARE(Kasa() - kasaPrzed, Zl(30000));
    }

    void porzuconaNicNieZapisuje_data() {
        QTest::addColumn<int>("przypadek");
        QTest::newRow("the window left") << 0;
        QTest::newRow("the receipt refused") << 1;
        QTest::newRow("prepared the day before") << 2;
    }
    void porzuconaNicNieZapisuje() {
        QFETCH(int, przypadek);
        TPrzygotowanaSplata s = Splata();
        if (przypadek == 1) {
            // The printer refuses the receipt, and the window must stay open after F2.
            drukarka.Wynik = 0;
        }
        if (przypadek == 2) {
            s.DzienPrzygotowania -= 1;
        }
        const auto umowyPrzed = Liczba("SELECT COUNT(*) FROM Umowy");
        const auto zdarzeniaPrzed = Liczba("SELECT COUNT(*) FROM Zdarzenia");
        const auto kasaPrzed = Kasa();
        platforma::OczekujOkna([&](QDialog* o) {
            auto* f = qobject_cast<TNowaUmowaForm*>(o);
            QVERIFY(f != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(o));
            QTRY_VERIFY(f->MyComboBoxDataZwrotu->count() > 0);
            if (przypadek == 1) {
                ZapiszF2(o);
                QVERIFY(o->isVisible());
            } else if (przypadek == 2) {
                skrypt::DodajOdpowiedz(QString::fromUtf8("Spłata opłat nie została zapisana."));
                QTest::keyClick(o, Qt::Key_F2);
                QTRY_VERIFY(!o->isVisible());
                return;
            }
            QTest::keyClick(o, Qt::Key_Escape);
            QTRY_VERIFY(!o->isVisible());
        });
        int komentarze = 0;
        const TWynikNowejUmowy w = Otworz(s, komentarze);
        QVERIFY(!w.UmowaZapisana);
        QCOMPARE(komentarze, 1);
        // Only the refused case reached the printer, and it still wrote nothing.
        QCOMPARE(drukarka.Paragony.size(), std::size_t{przypadek == 1 ? 1u : 0u});
        QCOMPARE(
            Liczba("SELECT Status FROM Umowy WHERE ID_Umowy=" + std::to_string(s.Zdarzenie.Zapis.ID_Umowy)),
            1);
        QCOMPARE(Liczba("SELECT COUNT(*) FROM Umowy"), umowyPrzed);
        QCOMPARE(Liczba("SELECT COUNT(*) FROM Zdarzenia"), zdarzeniaPrzed);
        QCOMPARE(Kasa(), kasaPrzed);
    }
};

KREDANA_TEST_QT(TestOdbiorCzesciowyNowaUmowa);
#include "TestOdbiorCzesciowyNowaUmowa.moc"
