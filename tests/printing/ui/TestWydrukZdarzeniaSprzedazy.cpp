/*
 * Checks that the event print routine turns stored sale, invoice-sale, return, forfeit and
 * loss-reversal events into print jobs caught by the test sink. Each slot starts from a fresh
 * database holding one contract. It inserts an event row through Zdarzenie, calls WydrukZdarzenia
 * with the program context, and reads the single captured job's page text through JedenWydruk.
 * Scripted answers reply to the routine's questions. The program-end handler only counts calls,
 * and cleanup requires the count to stay zero. The invoice printout is a global hook that is
 * cleared in both init and cleanup, so one slot's lambda never reaches the next.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukZdarzenia.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/TestyQt.h"

#include <QTest>

#include <memory>
#include <string>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

using R = TRodzajZdarzenia;

// Each line gets its own trailing newline, so a fragment check with find can match text inside one
// line of a page.
std::string Tekst(const std::vector<std::string>& linie) {
    std::string t;
    for (const auto& l : linie) {
        t += l + "\n";
    }
    return t;
}

} // namespace

// The sale, return and forfeit documents printed from stored events through
// the one event print routine, with the sink in place of the printer.
class TestWydrukZdarzeniaSprzedazy : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    std::unique_ptr<testy::TNowaBaza> nowa;
    std::unique_ptr<testy::TSinkTestowy> sink;
    // Built from nowa->baza in init; cleanup resets it before nowa, the reverse of creation order.
    std::unique_ptr<TKontekstProgramu> kontekst;
    std::int32_t idUmowy = 0;
    // Written into the Kolejny column and pre-incremented, so after the reset in init the first
    // event of each slot gets 1.
    int kolejny = 0;
    int zakonczono = 0;

    // Usable only between init and cleanup, because sink is null outside them.
    TSinkWydruku& S() { return **sink; }

    // One stored event of the contract (or of a contract that is gone).
    std::int32_t Zdarzenie(R rodzaj, std::int32_t ID_Umowy, std::int32_t ID_Faktury,
                           std::int64_t NrParagonu) {
        // The amounts are fixed for every event; the sale proof expects KwotaPobrana 1480500000 to
        // print as 1480,50.
        TZapytanie q(kontekst->Baza.Polaczenie);
        q.Dodaj("INSERT INTO Zdarzenia (ID_Umowy, ID_Faktury, Data, DataCzas, Kolejny, DataSprzedazy,");
        q.Dodaj("RodzajZdarzenia, Wartosc, KwotaPobrana, NrParagonuZwrot, ID_Kasjera, Kasjer, Opis, Powod)");
        q.Dodaj("VALUES (:par_ID_Umowy, :par_ID_Faktury, :par_Data, :par_DataCzas, :par_Kolejny,");
        q.Dodaj(":par_DataSprzedazy, :par_RodzajZdarzenia, 950000000, 1480500000, :par_NrParagonuZwrot, 3,");
        q.Dodaj(":par_Kasjer, :par_Opis, :par_Powod)");
        // The event day is 2024-05-06 and its time is noon (day + 0.5). The sale date is three
        // days earlier, which the return case expects to see as 2024-05-03.
        const int dzien = NumerDnia(2024, 5, 6);
        q.Ustaw(":par_ID_Umowy", ID_Umowy);
        q.Ustaw(":par_ID_Faktury", ID_Faktury);
        q.Ustaw(":par_Data", dzien);
        q.Ustaw(":par_DataCzas", dzien + 0.5);
        q.Ustaw(":par_Kolejny", ++kolejny);
        q.Ustaw(":par_DataSprzedazy", dzien - 3);
        q.Ustaw(":par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(rodzaj));
        q.Ustaw(":par_NrParagonuZwrot", NrParagonu);
        // The cashier is stored encoded, so the expected "Kasjer: Anna Nowak" shows that the print
        // path decodes it. The CR LF in the description splits it into two table rows.
        q.Ustaw(":par_Kasjer", ZakodujDoBazy("Anna Nowak"));
        q.Ustaw(":par_Opis", "Zegarek męski stalowy\r\nz bransoletą");
        q.Ustaw(":par_Powod", "Wada ukryta");
        q.Wykonaj();
        return static_cast<std::int32_t>(kontekst->Baza.Polaczenie.OstatniId());
    }

    // The text of every page of the one print job, and the job's count of pages.
    std::string JedenWydruk(std::size_t& strony) {
        // Gives empty text and zero pages unless exactly one job was captured, so the callers'
        // page-count comparisons fail rather than pass on a stray or missing job.
        strony = 0;
        if (S().Wydruki.size() != 1) {
            return {};
        }
        std::string tekst;
        for (const auto& s : S().Wydruki.front().Strony) {
            tekst += Tekst(s.Tekst);
            ++strony;
        }
        return tekst;
    }

private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        zakonczono = 0;
        // Counts requests to end the program instead of ending the process; cleanup asserts the
        // count is still zero.
        platforma::UstawObslugeZakonczenia([this](int) { ++zakonczono; });
        sink = std::make_unique<testy::TSinkTestowy>();
        nowa = std::make_unique<testy::TNowaBaza>();
        QVERIFY2(nowa->Utworz(), nowa->komunikat.c_str());
        kontekst = std::make_unique<TKontekstProgramu>(nowa->baza);
        // Point 1's first header line is what the sale proof expects in its "| LOMBARD POD
        // ZEGAREM" row.
        kontekst->Konfiguracja.Punkty[1] = {"LOMBARD POD ZEGAREM", "ul. Piękna 12", "00-549 Warszawa", "",
                                            ""};
        kontekst->UstawieniaLokalne.RodzajDrukarki = 0;
        kontekst->UstawieniaLokalne.Papier = 0;
        kolejny = 0;
        TZapytanie w(nowa->baza.Polaczenie);
        w.Dodaj(
            "INSERT INTO Umowy (TypUmowy, RodzajPrzedmiotu, Numer, Rok, Nazwisko, Imie, DataCzasUdzielenia,");
        w.Dodaj("DataUdzielenia, DataZwrotu, DataKoszty, Kwota, OprocentowanieZa1Dzien, Status, Opis)");
        w.Dodaj(
            "VALUES (1, 1, 17, 2024, 'Kowalski', 'Jan', 45353.5, 45353, 45382, 45353, 1000000000, 500000,");
        w.Dodaj("1, 'Zegarek')");
        w.Wykonaj();
        idUmowy = static_cast<std::int32_t>(nowa->baza.Polaczenie.OstatniId());
        // Starts each slot with no invoice printout plugged in, which the first call in
        // sprzedazZFakturaDrukujeFakture relies on.
        WydrukFakturySprzedazy() = {};
    }
    void cleanup() {
        WydrukFakturySprzedazy() = {};
        kontekst.reset();
        nowa.reset();
        sink.reset();
        // Every slot must finish without the routine asking for the program to end.
        QCOMPARE(zakonczono, 0);
        platforma::UstawObslugeZakonczenia({});
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // A sale after its save, two copies on the page printer: the proof from
    // the stored row (the cashier's name unscrambled, the description's
    // lines), original and copy on two sheets.
    void dowodSprzedazyWDwochKopiach() {
        // Passes false as the last argument and scripts no answer, so the routine prints without
        // asking. Two copies give two pages, the original and the copy.
        WydrukZdarzenia(*kontekst, nullptr, Zdarzenie(R::SprzedazVATMarzaCzesciowa, idUmowy, 0, 0), 2, false);
        std::size_t strony = 0;
        const std::string tekst = JedenWydruk(strony);
        QCOMPARE(S().Wydruki.front().Tytul, std::string("Kredana - Sprzedaz VAT-Marza"));
        QCOMPARE(strony, std::size_t{2});
        for (const char* fragment :
             {"|            DOWÓD SPRZEDAŻY UMOWA NR 17 / 2024             Z DNIA: 2024-05-06 |",
              "|  1 | Zegarek męski stalowy", "|    | z bransoletą", "|         1480,50 |",
              "Kasjer: Anna Nowak", "| LOMBARD POD ZEGAREM"}) {
            QVERIFY2(tekst.find(fragment) != std::string::npos, fragment);
        }
        testy::ZapiszStronyWydruku(S(), "dowod-sprzedazy");
    }

    // A sale on an invoice prints the invoice through the plugged-in printout
    // and never a proof; with nothing plugged in it prints nothing.
    void sprzedazZFakturaDrukujeFakture() {
        // Invoice 41 is attached to the event. With the hook still empty, the first call prints
        // nothing and asks nothing.
        const std::int32_t id = Zdarzenie(R::SprzedazVATMarza, idUmowy, 41, 0);
        WydrukZdarzenia(*kontekst, nullptr, id, 1, true);
        QVERIFY(S().Wydruki.empty());
        std::int32_t faktura = 0;
        // The lambda captures the local faktura by reference. Cleanup clears the hook before any
        // other slot can call it.
        WydrukFakturySprzedazy() = [&faktura](TKontekstProgramu&, QWidget*, std::int32_t ID_Faktury) {
            faktura = ID_Faktury;
        };
        WydrukZdarzenia(*kontekst, nullptr, id, 2, true);
        QCOMPARE(faktura, 41);
        // Even with two copies asked, the sink gets no page job: the hook's call is the whole
        // print.
        QVERIFY(S().Wydruki.empty());
        QCOMPARE(skrypt::IloscPozostalych(), 0);
    }

    // The return and the forfeits print once whatever the copies asked; a
    // forfeit whose contract is gone has no title row.
    void zwrotIKonfiskataJedenRaz() {
        // For each case: the event kind, whether its contract exists, the expected job title, a
        // fragment that must appear and one that must not.
        struct {
            R Rodzaj;
            bool ZUmowa;
            const char* Tytul;
            const char* Jest;
            const char* Brak;
        } const przypadki[] = {
            {R::ZwrotCzesciowa, true, "Kredana - Zwrot sprzedazy", "| DATA SPRZEDAŻY:      | 2024-05-03",
             "| NR PARAGONU:"},
            {R::KonfiskataCzesciowa, true, "Kredana - Potwierdzenie Konfiskaty",
             "| POTWIERDZENIE KONFISKATY UMOWA NR 17 / 2024", "POWÓD:         |  "},
            {R::CofniecieStraty, false, "Kredana - Potwierdzenie Cofniecia straty",
             "| POWÓD:         | Wada ukryta", "UMOWA NR"},
        };
        for (const auto& p : przypadki) {
            S().Wydruki.clear();
            // idUmowy + 100 points at a contract that does not exist. Clearing Wydruki each round
            // lets JedenWydruk see only this case's job, and two copies are asked even though one
            // page is expected.
            WydrukZdarzenia(*kontekst, nullptr,
                            Zdarzenie(p.Rodzaj, p.ZUmowa ? idUmowy : idUmowy + 100, 0, -1), 2, false);
            std::size_t strony = 0;
            const std::string tekst = JedenWydruk(strony);
            QCOMPARE(S().Wydruki.front().Tytul, std::string(p.Tytul));
            QCOMPARE(strony, std::size_t{1});
            QVERIFY2(tekst.find(p.Jest) != std::string::npos, p.Jest);
            QVERIFY2(tekst.find(p.Brak) == std::string::npos, p.Brak);
            QVERIFY(tekst.find("| PRZEDMIOT") != std::string::npos);
            // The kind's database code goes into the file name so the three cases do not overwrite
            // each other's pages.
            testy::ZapiszStronyWydruku(S(), QString("potwierdzenie-%1").arg(RodzajZdarzeniaDoBazy(p.Rodzaj)));
        }
    }

    // A reprint asks first; No prints nothing.
    void ponownyWydrukPytaPierwszy() {
        // With true as the last argument the routine asks the scripted question first; "Nie"
        // leaves the sink empty.
        const std::int32_t id = Zdarzenie(R::Zwrot, idUmowy, 0, 7);
        skrypt::DodajOdpowiedz("Czy wydrukować potwierdzenie zwrotu sprzedaży ?", platforma::Odpowiedz::Nie);
        WydrukZdarzenia(*kontekst, nullptr, id, 1, true);
        QVERIFY(S().Wydruki.empty());
        skrypt::DodajOdpowiedz("Czy wydrukować potwierdzenie zwrotu sprzedaży ?", platforma::Odpowiedz::Tak);
        WydrukZdarzenia(*kontekst, nullptr, id, 1, true);
        std::size_t strony = 0;
        // After "Tak" the stored receipt number 7 is printed. The remaining count of zero shows
        // that both scripted answers were used.
        QVERIFY(JedenWydruk(strony).find("| NR PARAGONU:         | 7") != std::string::npos);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
    }
};

KREDANA_TEST_QT(TestWydrukZdarzeniaSprzedazy);

#include "TestWydrukZdarzeniaSprzedazy.moc"
