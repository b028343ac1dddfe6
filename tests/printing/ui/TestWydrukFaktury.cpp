#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukFakturyVATMarza.h"
#include "printing/ui/WydrukZdarzenia.h"
#include "tests/printing/TestWydrukFakturyDane.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Wzorzec.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

// What the printer received against its stored file under printing/dane.
bool JakWzorzec(const std::string& otrzymany, const std::string& nazwa) {
    const std::string roznica = testy::RoznicaWzorca("printing/dane/" + nazwa, otrzymany);
    if (roznica.empty()) {
        return true;
    }
    qWarning("%s", roznica.c_str());
    return false;
}

// Confirms (or cancels) the plain confirmation a print asks.
void Zatwierdzenie(bool zatwierdz) {
    platforma::OczekujOkna([zatwierdz](QDialog* d) {
        QVERIFY(qobject_cast<TZatwierdzenieTransakcjiForm*>(d) != nullptr);
        QTest::keyClick(d, zatwierdz ? Qt::Key_Return : Qt::Key_Escape);
    });
}

} // namespace

// The invoice print-out from the stored invoice through the printers in use,
// with the sink in place of them.
class TestWydrukFaktury : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    std::unique_ptr<testy::TNowaBaza> nowa;
    std::unique_ptr<testy::TSinkTestowy> sink;
    std::unique_ptr<TKontekstProgramu> kontekst;
    std::int32_t idFaktury = 0;
    int zakonczono = 0;
    int pytania = 0;
    testy::TNawigacjaTestowa nawigacja;

    TSinkWydruku& S() { return **sink; }

    void Drukarka(int rodzaj, int papier, int bezKopii) {
        TUstawieniaLokalne& u = kontekst->UstawieniaLokalne;
        u.RodzajDrukarki = static_cast<std::uint8_t>(rodzaj);
        u.Papier = static_cast<std::uint8_t>(papier);
        u.BezKopii = static_cast<std::uint8_t>(bezKopii);
        u.PortUSB = 1;
    }

    // The text of every page of the one job.
    std::string Strony() {
        std::string tekst;
        if (S().Wydruki.size() == 1) {
            for (const auto& s : S().Wydruki.front().Strony) {
                for (const auto& l : s.Tekst) {
                    tekst += l + "\n";
                }
                tekst += "=== koniec strony ===\n";
            }
        }
        return tekst;
    }

private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        zakonczono = 0;
        pytania = 0;
        platforma::UstawObslugeZakonczenia([this](int) { ++zakonczono; });
        sink = std::make_unique<testy::TSinkTestowy>();
        nowa = std::make_unique<testy::TNowaBaza>();
        QVERIFY2(nowa->Utworz(), nowa->komunikat.c_str());
        kontekst = std::make_unique<TKontekstProgramu>(nowa->baza);
        kontekst->TrybAdministratora = true;
        idFaktury = ZapiszFaktureTestowa(nowa->baza.Polaczenie);
        kontekst->Nawigacja = &nawigacja;
        nawigacja.Dzialanie.WybierzKopieFaktury = [this](QWidget*) {
            ++pytania;
            return 1;
        };
    }
    void cleanup() {
        nawigacja.Wyczysc();
        platforma::WyczyscOczekiwaneOkna();
        kontekst.reset();
        nowa.reset();
        sink.reset();
        QCOMPARE(zakonczono, 0);
        platforma::UstawObslugeZakonczenia({});
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // The page printer on A4, original and copy: two sheets, the signatures
    // pushed towards the foot of the measured page; the pages as the sink
    // recorded them.
    void stronyA4OryginalIKopia() {
        Drukarka(0, 0, 0);
        WydrukFakturyVATMarza(*kontekst, nullptr, idFaktury, 0);
        QCOMPARE(S().Wydruki.size(), std::size_t{1});
        QCOMPARE(S().Wydruki.front().Tytul, std::string("Kredana - Kredana - Faktura VAT-Marza"));
        QCOMPARE(S().Wydruki.front().Strony.size(), std::size_t{2});
        QVERIFY(JakWzorzec(Strony(), "faktura_strony_a4.txt"));
        testy::ZapiszStronyWydruku(S(), "faktura-a4");
        QCOMPARE(pytania, 0);
    }

    // The dot-matrix printer printing its own copies asks which, here the
    // original only: the raw bytes as sent; cancelling the choice prints nothing.
    void iglowaPytaOKopie() {
        Drukarka(1, 0, 1);
        WydrukFakturyVATMarza(*kontekst, nullptr, idFaktury, 3);
        QCOMPARE(pytania, 1);
        QCOMPARE(S().Wydruki.size(), std::size_t{1});
        QVERIFY(S().Wydruki.front().Surowy);
        QVERIFY(JakWzorzec(S().Wydruki.front().Bajty, "faktura_iglowa_oryginal.bin"));

        S().Wydruki.clear();
        nawigacja.Dzialanie.WybierzKopieFaktury = [this](QWidget*) {
            ++pytania;
            return 3;
        };
        WydrukFakturyVATMarza(*kontekst, nullptr, idFaktury, 3);
        QCOMPARE(pytania, 2);
        QVERIFY(S().Wydruki.empty());
    }

    // Where the printer makes no separate copies, asking is a plain
    // confirmation: cancelled prints nothing, confirmed prints the one version.
    void samokopiaIDwieNaStroniePotwierdzaja() {
        struct {
            int Rodzaj, Papier;
            const char* Jest;
        } const przypadki[] = {{1, 0, "ORYGINAL / KOPIA"}, {0, 1, "ORYGINAŁ"}};
        for (const auto& p : przypadki) {
            Drukarka(p.Rodzaj, p.Papier, 0);
            S().Wydruki.clear();
            Zatwierdzenie(false);
            WydrukFakturyVATMarza(*kontekst, nullptr, idFaktury, 3);
            QVERIFY(S().Wydruki.empty());
            Zatwierdzenie(true);
            WydrukFakturyVATMarza(*kontekst, nullptr, idFaktury, 3);
            QCOMPARE(S().Wydruki.size(), std::size_t{1});
            const auto& w = S().Wydruki.front();
            const std::string tekst = w.Surowy ? w.Bajty : Strony();
            QVERIFY2(tekst.find(p.Jest) != std::string::npos, p.Jest);
            QCOMPARE(pytania, 0);
        }
    }

    // Nothing is printed without the right (the refusal names the reason),
    // for a choice out of range, or for an invoice that is missing.
    void odmowyINic() {
        kontekst->TrybAdministratora = false;
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        skrypt::DodajOdpowiedz(
            "Nie można wydrukować faktury.\r\nPowód: Zalogowany kasjer nie posiada uprawnień.");
        WydrukFakturyVATMarza(*kontekst, nullptr, idFaktury, 0);
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 0;
        skrypt::DodajOdpowiedz("Nie można wydrukować faktury.\r\nPowód: Brak zalogowanego kasjera.");
        WydrukFakturyVATMarza(*kontekst, nullptr, idFaktury, 0);
        kontekst->TrybAdministratora = true;
        WydrukFakturyVATMarza(*kontekst, nullptr, idFaktury, 4);
        WydrukFakturyVATMarza(*kontekst, nullptr, idFaktury + 1, 0);
        QVERIFY(S().Wydruki.empty());
        QCOMPARE(skrypt::IloscPozostalych(), 0);
    }

    // A store that fails while loading: shown, nothing printed, the program ends.
    void bladBazyKonczyProgram() {
        nowa->baza.Polaczenie.Wykonaj("DROP TABLE PozycjeFaktury");
        skrypt::DodajOdpowiedz("Nie można odczytać danych z bazy.");
        WydrukFakturyVATMarza(*kontekst, nullptr, idFaktury, 0);
        QCOMPARE(zakonczono, 1);
        QVERIFY(S().Wydruki.empty());
        zakonczono = 0;
    }

    // A sale on the invoice printed from the event documents prints the
    // invoice, asking which copies.
    void sprzedazZFakturyZDokumentowZdarzen() {
        Drukarka(0, 0, 0);
        TZapytanie q(nowa->baza.Polaczenie);
        q.Dodaj("INSERT INTO Zdarzenia (ID_Umowy, ID_Faktury, Data, DataCzas, Kolejny, RodzajZdarzenia,");
        q.Dodaj("Wartosc, KwotaPobrana) VALUES (1, :par_ID_Faktury, :par_Data, :par_Data, 1,");
        q.Dodaj(":par_RodzajZdarzenia, 640000000, 640000000)");
        q.Ustaw("par_ID_Faktury", idFaktury);
        q.Ustaw("par_Data", NumerDnia(2014, 3, 3));
        q.Ustaw("par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::SprzedazVATMarza));
        q.Wykonaj();
        WydrukZdarzenia(*kontekst, nullptr, static_cast<std::int32_t>(nowa->baza.Polaczenie.OstatniId()), 2,
                        true);
        QCOMPARE(pytania, 1);
        QCOMPARE(S().Wydruki.size(), std::size_t{1});
        const std::string tekst = Strony();
        QCOMPARE(S().Wydruki.front().Strony.size(), std::size_t{1});
        QVERIFY(tekst.find("FAKTURA - PROCEDURA MARŻY - TOWARY UŻYWANE NR: 7/03/2014/AB") !=
                std::string::npos);
        QVERIFY(tekst.find("ORYGINAŁ") != std::string::npos);
    }
};

KREDANA_TEST_QT(TestWydrukFaktury);

#include "TestWydrukFaktury.moc"
