/*
 * Prints contract histories from rows the test inserts into a fresh database, and checks the job
 * the print sink records. Umowa and Faktura insert a contract or an invoice and return its new id.
 * Zdarzenie attaches an event to a contract, converting grosze with Gr and counting dates from
 * poczatek. Every print call first needs a scripted answer to kPytanie. The ending handler only
 * counts program ends, so a test can check whether a failure would have ended the program. Output
 * is compared whole against stored pattern files, or searched for fragments.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/KontekstProgramu.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukHistoriiUmowy.h"
#include "tests/support/Drukowanie.h"
#include "tests/support/SkryptTestu.h"
#include "tests/support/StanowiskoOkna.h"
#include "tests/support/TestyQt.h"
#include "tests/support/Wzorzec.h"

#include <QTest>

#include <memory>
#include <string>

using namespace kredana;
namespace skrypt = platforma::skrypt;

namespace {

using R = TRodzajZdarzenia;

// The text must match the question exactly, or the scripted Tak/Nie answer will not be applied to
// it.
constexpr const char* kPytanie = "Czy wydrukować historię umowy ?";

// Grosze are scaled to the stored unit by 10000. For example, 100000 grosze becomes 1000000000,
// the same value Umowa stores as Kwota, and prints as 1000,00.
std::int64_t Gr(long long grosze) {
    return grosze * 10000;
}

// One stored event; the amounts in grosze.
struct TZdarzenieFixture {
    R Rodzaj;
    int Dzien; // day of March 2024 onwards, counted from 2024-03-01 as 0
    long long Wartosc = 0;
    long long Pobrana = 0;
    long long Oplaty = 0;
    long long Rabat = 0;
    long long Niedoplata = 0;
    std::int32_t ID_Faktury = 0;
    int Odroczenie = 0; // the new term, days from 2024-03-01; 0 none
    std::int32_t ID_Kasjera = 3;
    const char* Kasjer = "Anna";
};

// Joins the lines of every page in order with no marker between pages, so pattern files compare
// the document as one text.
std::string TekstStron(const platforma::TWydrukZapisany& w) {
    std::string t;
    for (const auto& s : w.Strony) {
        for (const auto& l : s.Tekst) {
            t += l + "\n";
        }
    }
    return t;
}

} // namespace

// The contract history printed from stored rows through the sink: the
// whole document, the rows of every event kind, and the ways it prints
// nothing or ends the program.
class TestWydrukHistoriiUmowy : public QObject {
    Q_OBJECT
    testy::TSkryptTestu odpowiedzi;
    std::unique_ptr<testy::TStanowiskoOkna> stanowisko;
    std::unique_ptr<testy::TSinkTestowy> sink;
    int kolejny = 0;
    int zakonczono = 0;
    // Day number of 2024-03-01. Every contract, invoice and event date in the tests is an offset
    // from it.
    const int poczatek = NumerDnia(2024, 3, 1);

    TSinkWydruku& S() { return **sink; }

    // Every contract gets the same client and amount. It is issued at poczatek+0.4, a time within
    // the first day, and due at poczatek+29, which is 2024-03-30. Its description has two lines
    // joined by \r\n. Only the type and the number vary.
    std::int32_t Umowa(int typ, int numer) {
        TZapytanie w(stanowisko->nowa.baza.Polaczenie);
        w.Dodaj("INSERT INTO Umowy (TypUmowy, RodzajPrzedmiotu, Numer, Rok, Nazwisko, Imie, Ulica, Miasto,");
        w.Dodaj("NrDowodu, NrDowodu2, DataCzasUdzielenia, DataUdzielenia, DataZwrotu, DataKoszty, Kwota,");
        w.Dodaj("OprocentowanieZa1Dzien, Status, Opis)");
        w.Dodaj("VALUES (:par_TypUmowy, 1, :par_Numer, 2024, 'Kowalski', 'Jan', 'ul. Długa 5/7',");
        w.Dodaj("'00-950 Warszawa', 'ABC 123456', 656667123456, :par_DataCzas, :par_Data, :par_DataZwrotu,");
        w.Dodaj(":par_Data, 1000000000, 500000, 0, :par_Opis)");
        w.Ustaw(":par_TypUmowy", typ);
        w.Ustaw(":par_Numer", numer);
        w.Ustaw(":par_DataCzas", poczatek + 0.4);
        w.Ustaw(":par_Data", poczatek);
        w.Ustaw(":par_DataZwrotu", poczatek + 29);
        w.Ustaw(":par_Opis", "Pierścionek złoty próby 585\r\nz cyrkonią");
        w.Wykonaj();
        return static_cast<std::int32_t>(stanowisko->nowa.baza.Polaczenie.OstatniId());
    }

    // The invoice date is poczatek+dzien. For example, dzien 70 gives 2024-05-10. The numbering
    // kind goes through NumeracjaRodzajDoBazy to its stored form.
    std::int32_t Faktura(int numer, TNumeracjaRodzaj numeracja, int dzien) {
        TZapytanie w(stanowisko->nowa.baza.Polaczenie);
        w.Dodaj("INSERT INTO Faktury (TypFaktury, DataWystawienia, Numer, NumeracjaRodzaj, Symbol, "
                "SymbolRodzaj)");
        w.Dodaj("VALUES (0, :par_Data, :par_Numer, :par_NumeracjaRodzaj, 'FV', 1)");
        w.Ustaw(":par_Data", poczatek + dzien);
        w.Ustaw(":par_Numer", numer);
        w.Ustaw(":par_NumeracjaRodzaj", NumeracjaRodzajDoBazy(numeracja));
        w.Wykonaj();
        return static_cast<std::int32_t>(stanowisko->nowa.baza.Polaczenie.OstatniId());
    }

    void Zdarzenie(std::int32_t ID_Umowy, const TZdarzenieFixture& z) {
        TZapytanie q(stanowisko->nowa.baza.Polaczenie);
        q.Dodaj("INSERT INTO Zdarzenia (ID_Umowy, ID_Faktury, Data, DataCzas, Kolejny, DataOdroczenia,");
        q.Dodaj("RodzajZdarzenia, Wartosc, KwotaPobrana, Oplaty, Rabat, Niedoplata, ID_Kasjera, Kasjer)");
        q.Dodaj("VALUES (:par_ID_Umowy, :par_ID_Faktury, :par_Data, :par_DataCzas, :par_Kolejny,");
        q.Dodaj(":par_DataOdroczenia, :par_RodzajZdarzenia, :par_Wartosc, :par_KwotaPobrana, :par_Oplaty,");
        q.Dodaj(":par_Rabat, :par_Niedoplata, :par_ID_Kasjera, :par_Kasjer)");
        q.Ustaw(":par_ID_Umowy", ID_Umowy);
        q.Ustaw(":par_ID_Faktury", z.ID_Faktury);
        q.Ustaw(":par_Data", poczatek + z.Dzien);
        // Adding 0.5 places the event at midday of its day.
        q.Ustaw(":par_DataCzas", poczatek + z.Dzien + 0.5);
        // Kolejny increases across all contracts in a test and is reset only in init.
        q.Ustaw(":par_Kolejny", ++kolejny);
        // An Odroczenie of 0 stores 0, meaning no new term. For example, 59 stores poczatek+59.
        q.Ustaw(":par_DataOdroczenia", z.Odroczenie > 0 ? poczatek + z.Odroczenie : 0);
        q.Ustaw(":par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(z.Rodzaj));
        q.Ustaw(":par_Wartosc", Gr(z.Wartosc));
        q.Ustaw(":par_KwotaPobrana", Gr(z.Pobrana));
        q.Ustaw(":par_Oplaty", Gr(z.Oplaty));
        q.Ustaw(":par_Rabat", Gr(z.Rabat));
        q.Ustaw(":par_Niedoplata", Gr(z.Niedoplata));
        q.Ustaw(":par_ID_Kasjera", z.ID_Kasjera);
        // The cashier name is stored after ZakodujDoBazy, so names with Polish letters or blanks
        // go through the same encoding the program uses.
        q.Ustaw(":par_Kasjer", ZakodujDoBazy(z.Kasjer));
        q.Wykonaj();
    }

    // The one job's text, or empty when there is not exactly one.
    std::string JedenWydruk() {
        // If no job or more than one job was recorded, the result is empty, so later comparisons
        // fail instead of reading the wrong job.
        return S().Wydruki.size() == 1 ? TekstStron(S().Wydruki.front()) : std::string();
    }

private slots:
    void init() {
        odpowiedzi.Rozpocznij();
        platforma::ZresetujZakonczenie();
        zakonczono = 0;
        // A program end only increments zakonczono, so the test keeps running and can check the
        // count.
        platforma::UstawObslugeZakonczenia([this](int) { ++zakonczono; });
        sink = std::make_unique<testy::TSinkTestowy>();
        stanowisko = std::make_unique<testy::TStanowiskoOkna>();
        QVERIFY2(stanowisko->kontekst, stanowisko->nowa.komunikat.c_str());
        // Point 1's header lines are what the printed history is expected to carry.
        stanowisko->kontekst->Konfiguracja.Punkty[1] = {"LOMBARD POD ZEGAREM", "ul. Piękna 12",
                                                        "00-549 Warszawa", "", ""};
        stanowisko->kontekst->UstawieniaLokalne.RodzajDrukarki = 0;
        stanowisko->kontekst->UstawieniaLokalne.Papier = 0;
        kolejny = 0;
    }
    void cleanup() {
        // The workstation is released before the sink, the reverse of creation.
        stanowisko.reset();
        sink.reset();
        platforma::UstawObslugeZakonczenia({});
        platforma::ZresetujZakonczenie();
        odpowiedzi.Zakoncz();
    }

    // A buy-back contract with every event kind of the history, a return,
    // sales on invoices numbered monthly and yearly and without one, a long
    // cashier name and an event with no cashier, compared whole. The
    // contract's first event, a cash slip and another contract's event stay
    // out.
    void historiaZeWszystkimiZdarzeniami() {
        const std::int32_t id = Umowa(1, 17);
        const std::int32_t inna = Umowa(1, 18);
        const std::int32_t miesieczna = Faktura(7, TNumeracjaRodzaj::Miesieczna, 70);
        const std::int32_t roczna = Faktura(123456789, TNumeracjaRodzaj::Roczna, 72);
        // Fields follow TZdarzenieFixture's order: Rodzaj, Dzien, Wartosc, Pobrana, Oplaty, Rabat,
        // Niedoplata, ID_Faktury, Odroczenie, ID_Kasjera, Kasjer. For example, the Przedluzenie
        // row has fees 3750 and discount 500, moves the term to day 59 and carries the long
        // cashier name. The Odroczenie row has ID_Kasjera 0, which makes it the event with no
        // cashier.
        const TZdarzenieFixture zdarzenia[] = {
            {R::NowaUmowa, 0, 100000, 100000},
            {R::Przedluzenie, 29, 0, 0, 3750, 500, 0, 0, 59, 3, "Anna Nowak-Wiśniewska"},
            {R::Odroczenie, 59, 0, 0, 0, 0, 0, 0, 89, 0, "Nieobecny"},
            {R::KP, 59, 5000, 5000},
            {R::KonfiskataCzesciowa, 60, 40000},
            {R::CofniecieKonfiskatyCzesciowa, 61, 40000},
            {R::StrataCzesciowa, 62, 1050},
            {R::CofniecieStratyCzesciowa, 62, 1050},
            {R::PrzewlaszczenieZamknieteCzesciowa, 63, 2000},
            {R::CofnieciePrzewlaszczeniaZamknieteCzesciowa, 63, 2000},
            {R::SprzedazVATMarzaCzesciowa, 64, 30000, 35000},
            {R::ZwrotCzesciowa, 65, 30000, 35000},
            {R::Konfiskata, 66, 100000},
            {R::CofniecieKonfiskaty, 67, 100000},
            {R::Strata, 68, 100000},
            {R::CofniecieStraty, 68, 100000},
            {R::PrzewlaszczenieZamkniete, 69, 100000},
            {R::CofnieciePrzewlaszczeniaZamkniete, 69, 100000},
            {R::SprzedazVATMarza, 70, 100000, 95000, 0, 0, 0, miesieczna},
            {R::Zwrot, 71, 100000, 95000},
            {R::SprzedazVATMarzaCzesciowa, 72, 12345678, 9999999, 0, 0, 0, roczna, 0, 3, "Ewa"},
            {R::SprzedazVATMarza, 73, 100000, 110000},
            {R::Odbior, 74, 100000, 107500, 7500, 0, 250, 0, 0, 3, "  Jan  "},
        };
        for (const auto& z : zdarzenia) {
            Zdarzenie(id, z);
        }
        // An event on the other contract, which must not appear in this contract's history.
        Zdarzenie(inna, {R::Odbior, 5, 100000, 100000});

        // The question must be asked exactly once and answered Tak before anything prints.
        skrypt::DodajOdpowiedz(kPytanie, platforma::Odpowiedz::Tak);
        WydrukHistoriiUmowy(*stanowisko->kontekst, nullptr, id);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(S().Wydruki.size(), std::size_t{1});
        QCOMPARE(S().Wydruki.front().Tytul, std::string("Kredana - Kredana - Historia umowy"));
        const std::string tekst = JedenWydruk();
        const std::string roznica = testy::RoznicaWzorca("printing/dane/historia_umowy.txt", tekst);
        QVERIFY2(roznica.empty(), roznica.c_str());
        testy::ZapiszStronyWydruku(S(), "historia-umowy");
        QCOMPARE(zakonczono, 0);
    }

    // At a sale-and-usage point the terms of a Kupno-Odkup contract are those
    // of sale and usage, as its contract prints them; the parties keep the
    // history's names.
    void historiaWPunkcieUzytkowania() {
        // Setting this variant on point 1 switches the terms printed for a type-1 contract; a
        // separate pattern file holds the expected output.
        stanowisko->kontekst->Konfiguracja.Punkty[1].Wariant = "WariantUmowaSprzedazyIUzytkowania";
        const std::int32_t id = Umowa(1, 19);
        Zdarzenie(id, {R::Przedluzenie, 29, 0, 0, 3750, 500, 0, 0, 59});
        Zdarzenie(id, {R::Odbior, 40, 100000, 104000, 4000});
        skrypt::DodajOdpowiedz(kPytanie, platforma::Odpowiedz::Tak);
        WydrukHistoriiUmowy(*stanowisko->kontekst, nullptr, id);
        const std::string tekst = JedenWydruk();
        const std::string roznica =
            testy::RoznicaWzorca("printing/dane/historia_umowy_uzytkowanie.txt", tekst);
        QVERIFY2(roznica.empty(), roznica.c_str());
        QCOMPARE(zakonczono, 0);
    }

    // The contract's type names the parties and the redemption; a contract
    // without events has its column heads and no row separator.
    void typUmowyIBrakZdarzen() {
        struct {
            int Typ;
            bool ZOdbiorem;
            const char* Jest;
            const char* Brak;
        } const przypadki[] = {
            {1, false, "SPRZEDAJĄCY", "|------------+---"},
            {2, true, "SKŁADAJĄCY", "| Odkup "},
            {2, false, "PRZECHOWAWCA", "|------------+---"},
        };
        // Pre-incremented, so the three cases use contract numbers 31, 32 and 33.
        int numer = 30;
        for (const auto& p : przypadki) {
            S().Wydruki.clear();
            const std::int32_t id = Umowa(p.Typ, ++numer);
            if (p.ZOdbiorem) {
                // Day 10 prints as 2024-03-11. The RAZEM column shows Pobrana, so 104000 grosze
                // prints as 1040,00, and the fees of 4000 print as 40,00.
                Zdarzenie(id, {R::Odbior, 10, 100000, 104000, 4000});
            }
            skrypt::DodajOdpowiedz(kPytanie, platforma::Odpowiedz::Tak);
            WydrukHistoriiUmowy(*stanowisko->kontekst, nullptr, id);
            const std::string tekst = JedenWydruk();
            QVERIFY2(tekst.find(p.Jest) != std::string::npos, p.Jest);
            QVERIFY2(tekst.find(p.Brak) == std::string::npos, p.Brak);
            const std::string glowki =
                "|    DATA    |               ZDARZENIE                |  RAZEM   | OPŁATY  "
                "|  RABAT  | NIEDOP. | KASJER  |\n";
            // The check searches only the text after the column heads, so it tests what follows
            // them and not the header.
            const std::size_t pozycja = tekst.find(glowki);
            QVERIFY(pozycja != std::string::npos);
            const std::string dalej = tekst.substr(pozycja + glowki.size());
            if (p.ZOdbiorem) {
                QVERIFY2(dalej.find("| 2024-03-11 | Odbiór                                 |  1040,00 |   "
                                    "40,00 |    0,00 |    0,00 | Anna    |") != std::string::npos,
                         dalej.c_str());
            } else {
                // With no events, only the closing rule follows the heads: one blank, then 104
                // dashes.
                QCOMPARE(dalej, " " + std::string(104, '-') + "\n");
            }
        }
    }

    // No, a contract that does not exist, or no contract: nothing printed and
    // no message but the question.
    void nicDoWydruku() {
        const std::int32_t id = Umowa(1, 40);
        // Answering Nie must print nothing.
        skrypt::DodajOdpowiedz(kPytanie, platforma::Odpowiedz::Nie);
        WydrukHistoriiUmowy(*stanowisko->kontekst, nullptr, id);
        skrypt::DodajOdpowiedz(kPytanie, platforma::Odpowiedz::Tak);
        // Two answers are queued for three calls, and both must be used up. Neither the missing id
        // nor id 0 may print anything or show any other message.
        WydrukHistoriiUmowy(*stanowisko->kontekst, nullptr, id + 50);
        WydrukHistoriiUmowy(*stanowisko->kontekst, nullptr, 0);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QVERIFY(S().Wydruki.empty());
        QCOMPARE(zakonczono, 0);
    }

    // A missing settings row ends the program after the read error.
    void brakStalychKonczyProgram() {
        const std::int32_t id = Umowa(1, 41);
        // With the settings rows deleted, reading them fails after the question is answered. The
        // read error is shown, the program-end count reaches 1, and nothing prints.
        stanowisko->nowa.baza.Polaczenie.Wykonaj("DELETE FROM Stale");
        skrypt::DodajOdpowiedz(kPytanie, platforma::Odpowiedz::Tak);
        skrypt::DodajOdpowiedz("Nie można odczytać danych z bazy.", platforma::Odpowiedz::Ok);
        WydrukHistoriiUmowy(*stanowisko->kontekst, nullptr, id);
        QCOMPARE(skrypt::IloscPozostalych(), 0);
        QCOMPARE(zakonczono, 1);
        QVERIFY(S().Wydruki.empty());
    }
};

KREDANA_TEST_QT(TestWydrukHistoriiUmowy);
#include "TestWydrukHistoriiUmowy.moc"
