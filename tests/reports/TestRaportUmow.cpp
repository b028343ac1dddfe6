/*
 * Checks the contracts report from end to end against a fixture database of four contracts, two
 * events and one client. It covers loading in each mode, in one call or in portions, the expected
 * print-out line by line, the per-kind totals, the panel view of a row, and failures while
 * reading. Every load goes through Wczytaj, which also checks that nothing was written to the file
 * and that no transaction stays open. Expected print-outs are assembled with Zlacz from shared
 * header, table and footer blocks, plus per-test header lines.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/Kwoty.h"
#include "core/Teksty.h"
#include "reports/RaportUmow.h"
#include "reports/RaportUmowWydruk.h"
#include "reports/RaportUmowZapytanie.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kredana;

namespace {

using L = std::vector<std::string>;

constexpr int D = 45400; // 2024-04-18

// A full-width rule. It opens each table and closes the contract list and the totals.
const std::string kLinia(96, '-');
// The separator between contract rows. Two of them stand between consecutive rows, and one also
// opens a description block.
const std::string kKreska =
    "--------------+---------------------------------------------------------------------------------";
// The three header lines of the contract table; the [[B]] and [[B0]] pairs are the print-out's
// bold markers, kept as text.
const std::string kNaglowekUmow1 =
    "     [[B]]NUMER[[B0]]    |  [[B]]NAZWISKO I IMIĘ  /  OPIS[[B0]]  |    [[B]]DATA[[B0]]    "
    "|    [[B]]DATA[[B0]]    |   [[B]]KWOTA[[B0]]    |    [[B]]MASA[[B0]]";
const std::string kNaglowekUmow2 =
    "     [[B]]UMOWY[[B0]]    |                            | [[B]]UDZIELENIA[[B0]] |   "
    "[[B]]ZWROTU[[B0]]   |   [[B]]UMOWY[[B0]]    |";
const std::string kNaglowekUmow3 =
    "--------------+----------------------------+------------+------------+------------+-------------";
// The header of the totals table, with one line per kind and a RAZEM line.
const std::string kNaglowekSum1 =
    "                              | [[B]]ILOŚĆ UMÓW[[B0]] | [[B]]KWOTA UMÓW[[B0]] |    "
    "[[B]]MASA[[B0]]    |  [[B]]ŚREDNIO[[B0]]   |   [[B]]ŚREDNIO[[B0]]";
const std::string kNaglowekSum2 =
    "                              |            |            |            | [[B]]ZA 1 "
    "GRAM[[B0]]  | [[B]]ZA 1 UMOWĘ[[B0]]";
const std::string kPodzialSum =
    "------------------------------+------------+------------+------------+------------+-------------";

// Concatenates the blocks in order, so an expected print-out reads as the sequence of its
// sections.
L Zlacz(std::initializer_list<L> czesci) {
    L wynik;
    for (const L& c : czesci) {
        wynik.insert(wynik.end(), c.begin(), c.end());
    }
    return wynik;
}

// The configured point's name carries bold markers, yet its printed line carries none.
const L kPunkt = {">>  Lombard Pod Zegarem", ">>  ul. Długa 1", ""};
const L kTabelaUmow = {kLinia, kNaglowekUmow1, kNaglowekUmow2, kNaglowekUmow3};
const L kTabelaSum = {kLinia, kNaglowekSum1, kNaglowekSum2, kPodzialSum};
// Printed only when a cashier is logged in; the empty-list test sets the cashier to 0 and expects
// no footer.
const L kStopka = {"", "Raport wydrukował: Anna Nowak"};

// The four contracts of the fixture, each as its row prints it.
const std::string kWierszA =
    "     7 / 2024 | Kowalski Jan               | 2024-04-18 | 2024-05-18 |    1000,00 |        12,50";
// The stored description split at its CRLF, one print-out line per part, under the separator and
// the heading.
const L kOpisA = {kKreska, "              | [[U]]OPIS:[[U0]]", "              | Pierścionek złoty",
                  "              | próba 585"};
// The return column shows the closing day D+5, not the stored D+30. The mass column is blank
// because the mass is -1.
const std::string kWierszB =
    "     3 / 2024 | Kowalski Jan               | 2024-04-18 | 2024-04-23 |     200,50 |";
// The stored term says nothing of the extension: the list shows the event's.
const std::string kWierszC =
    "     5 / 2024 | Nowak Anna                 | 2024-04-19 | 2024-06-17 |     333,33 |";
// A mass of 0 prints as 0,00, where a mass of -1 prints nothing.
const std::string kWierszD =
    "     1 / 2024 | Kowalski Jan               | 2024-04-20 | 2024-05-20 |      50,00 |         0,00";

// 1000,00 / 12,50 g = 80,00 per gram. With one contract, the average per contract equals its
// amount.
const std::string kZloto =
    "Złoto                         |          1 |    1000,00 |      12,50 |      80,00 |      1000,00";
// A kind kept by mass with no mass given prints 0,00 for the mass and 0,00 for the average per
// gram.
const std::string kSrebro =
    "Srebro                        |          1 |     200,50 |       0,00 |       0,00 |       200,50";
// This kind has no mass, so both mass columns print a dash.
const std::string kTelefony =
    "Telefony                      |          1 |     333,33 |          - |          - |       333,33";

// A bold cell of the RAZEM line, right-aligned.
std::string B(const std::string& tekst, std::size_t szerokosc) {
    // Pads by character count rather than byte count, so cells with Polish letters stay aligned;
    // every text passed here is narrower than its width.
    return std::string(szerokosc - IloscZnakow(tekst), ' ') + "[[B]]" + tekst + "[[B0]]";
}

// The mass and per-gram columns of RAZEM are always a dash, so only count, amount and per-contract
// average vary.
std::string Razem(const char* ilosc, const char* kwota, const char* srednia) {
    return "[[B]]RAZEM[[B0]]                         | " + B(ilosc, 10) + " | " + B(kwota, 10) + " | " +
           B("-", 10) + " | " + B("-", 10) + " | " + B(srednia, 12);
}

// A fresh database per test, filled by Przygotuj, with a program context bound to it and a second
// connection used to detect commits.
class RaportUmow : public testy::TestNowejBazy {
protected:
    // Amounts and masses are stored scaled by 1'000'000, so 1'000'000'000 prints as 1000,00 and
    // 12'500'000 as 12,50.
    void Przygotuj() override {
        inne.Otworz(baza.Polaczenie.Plik());
        // The load reports this fixed day as Dzis (D+10 = 45410).
        kontekst.Zegar = ZegarStaly(D + 10);
        kontekst.Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        kontekst.UstawieniaLokalne.ZalogowanyKasjer = 4;
        TZapytanie q(baza.Polaczenie);
        // Cashier 4 matches ZalogowanyKasjer and supplies the footer name, stored through
        // ZakodujDoBazy.
        q.Dodaj("INSERT OR REPLACE INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) "
                "VALUES (4, :par_Kasjer, 'a', '', '', '', '')");
        q.Ustaw(":par_Kasjer", ZakodujDoBazy("Anna Nowak"));
        q.Wykonaj();
        // Contract 7: gold (stored kind 1), open, with a mass and a two-line description.
        Umowa(7, 1, "Kowalski", "Jan", 1, 1'000'000'000, 12'500'000, D, D + 30, 1, -1,
              "Pierścionek złoty\r\npróba 585");
        // Contract 3: silver (stored kind 2), status 2, closed at D+5; it is the only one the
        // closed scope lists.
        Umowa(3, 1, "Kowalski", "Jan", 2, 200'500'000, -1, D, D + 30, 2, D + 5, "");
        // Contract 5 belongs to client 2, has stored kind 4 (printed as Telefony) and a NULL
        // description, and is granted a day later.
        Umowa(5, 2, "Nowak", "Anna", 4, 333'330'000, -1, D + 1, D + 30, 1, -1, nullptr);
        // Contract 1: stored kind 0, which falls under no listed kind, a mass of 0 and a blank
        // description. It is the latest grant, so ordering by grant day puts it last.
        Umowa(1, 1, "Kowalski", "Jan", 0, 50'000'000, 0, D + 2, D + 32, 1, -1, "  ");
        // An extension of contract 5 and, of another kind, a later day that is no term.
        baza.Polaczenie.Wykonaj(
            "INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia, DataOdroczenia) "
            "SELECT ID_Umowy, 45410, 1, 3, 45460 FROM Umowy WHERE Numer=5");
        // A second event of kind 5 with a later day, 45490; the row must still show 45460 from the
        // kind 3 event.
        baza.Polaczenie.Wykonaj(
            "INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia, DataOdroczenia) "
            "SELECT ID_Umowy, 45410, 2, 5, 45490 FROM Umowy WHERE Numer=5");
        // Each document's key comes from its parser, so all three are nonzero and print under the
        // client's name.
        Wykonaj(
            "INSERT INTO Klienci (ID_Klienta, Nazwisko, Imie, Ulica, Miasto, NrDowodu, NrDowodu2, PESEL, "
            "PESEL2, NIP, NIP2) VALUES (1, 'Kowalski', 'Jan', 'Długa 5', '30-001 Kraków', 'ABC 123456', " +
            std::to_string(Klucz(NrDowoduZTekstu, "ABC 123456")) + ", '80010112345', " +
            std::to_string(Klucz(PESELZTekstu, "80010112345")) + ", '123-456-32-18', " +
            std::to_string(Klucz(NIPZTekstu, "123-456-32-18")) + ")");
    }

    // Returns 0 when f leaves k unwritten, because k starts at 0.
    static std::int64_t Klucz(bool (*f)(std::string_view, std::int64_t&), const char* tekst) {
        std::int64_t k = 0;
        f(tekst, k);
        return k;
    }

    void Wykonaj(const std::string& sql) { baza.Polaczenie.Wykonaj(sql); }

    // Every contract is year 2024 and TypUmowy 1, with DataOdroczenia -1; an extension can come
    // only from Zdarzenia.
    void Umowa(int numer, int klient, const char* nazwisko, const char* imie, int rodzaj, std::int64_t kwota,
               std::int64_t masa, int udzielenia, int zwrotu, int status, int zamkniecia, const char* opis) {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("INSERT INTO Umowy (Numer, Rok, ID_Klienta, Nazwisko, Nazwisko00, Imie, Imie00, "
                "RodzajPrzedmiotu,")
            .Dodaj("Kwota, Masa, DataUdzielenia, DataZwrotu, DataOdroczenia, Status, DataZamkniecia, Opis, "
                   "TypUmowy)")
            .Dodaj("VALUES (:par_Numer, 2024, :par_Klient, :par_N, :par_N00, :par_I, :par_I00, :par_Rodzaj,")
            .Dodaj(":par_Kwota, :par_Masa, :par_Udz, :par_Zw, -1, :par_Status, :par_Zam, :par_Opis, 1)");
        q.Ustaw(":par_Numer", numer);
        q.Ustaw(":par_Klient", klient);
        q.Ustaw(":par_N", nazwisko);
        q.Ustaw(":par_N00", KluczSortowania(nazwisko));
        q.Ustaw(":par_I", imie);
        q.Ustaw(":par_I00", KluczSortowania(imie));
        q.Ustaw(":par_Rodzaj", rodzaj);
        q.Ustaw(":par_Kwota", kwota);
        q.Ustaw(":par_Masa", masa);
        q.Ustaw(":par_Udz", udzielenia);
        q.Ustaw(":par_Zw", zwrotu);
        q.Ustaw(":par_Status", status);
        q.Ustaw(":par_Zam", zamkniecia);
        // A null opis is stored as SQL NULL rather than an empty string, so the NULL case is
        // exercised too.
        opis ? q.Ustaw(":par_Opis", opis) : q.UstawNull(":par_Opis");
        q.Wykonaj();
    }

    // What any change to the file would move.
    std::pair<int, std::int64_t> Stan() {
        // total_changes counts this connection's writes, and data_version on the other connection
        // moves on any commit, so an unchanged pair means the load wrote nothing.
        return {sqlite3_total_changes(baza.Polaczenie.Uchwyt()), testy::Liczba(inne, "PRAGMA data_version")};
    }

    // Loads in one call and checks a zero result, unchanged Stan and no open transaction before
    // returning the report.
    TRaportUmow Wczytaj(const TParametryRaportuUmow& p) {
        TRaportUmow r;
        const auto przed = Stan();
        EXPECT_EQ(WczytajRaportUmow(kontekst, p, r, komunikat), 0) << komunikat;
        EXPECT_EQ(Stan(), przed) << "a load writes nothing";
        EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
        return r;
    }

    static std::vector<int> Numery(const TRaportUmow& r) {
        std::vector<int> n;
        for (const TUmowaListy& u : r.ListaUmow) {
            n.push_back(u.Numer);
        }
        return n;
    }

    // The range of grant days, with both ends inclusive as the WHERE clause checked later shows.
    static TParametryRaportuUmow Zawarte(int od, int doDnia) {
        TParametryRaportuUmow p;
        p.Tryb = TTrybRaportuUmow::ZawarteUmowy;
        p.DataOD = od;
        p.DataDO = doDnia;
        return p;
    }

    static TParametryRaportuUmow Klienta(std::int32_t klient, TZakresUmowKlienta zakres) {
        TParametryRaportuUmow p;
        p.Tryb = TTrybRaportuUmow::UmowyKlienta;
        p.ID_Klienta = klient;
        p.Zakres = zakres;
        return p;
    }

    // Built on the fixture's database, so loads read the same file the fixture fills.
    TKontekstProgramu kontekst{baza};
    TPolaczenie inne;
};

TEST_F(RaportUmow, WydrukJednegoDniaIZakresu) {
    // A single day gives the W DNIU header and lists contract 3 before 7 by number. RAZEM: 1200,50
    // / 2 = 600,25.
    TRaportUmow r = Wczytaj(Zawarte(D, D));
    EXPECT_EQ(WydrukRaportuUmow(r),
              Zlacz({{">>  RAPORT: [[B]]ZAWARTE UMOWY[[B0]] <<", ">>  W DNIU: [[B]]2024-04-18[[B0]]", ""},
                     kPunkt,
                     kTabelaUmow,
                     {kWierszB, kKreska, kKreska, kWierszA},
                     kOpisA,
                     {kLinia},
                     kTabelaSum,
                     {kZloto, kSrebro, kPodzialSum, Razem("2", "1200,50", "600,25"), kLinia},
                     kStopka}));

    // A range gives W DNIACH and a wider RAPORT line. RAZEM: 1583,83 / 4 = 395,9575, rounded to
    // 395,96.
    r = Wczytaj(Zawarte(D, D + 2));
    EXPECT_EQ(WydrukRaportuUmow(r),
              Zlacz({{">>    RAPORT: [[B]]ZAWARTE UMOWY[[B0]] <<",
                      ">>  W DNIACH: [[B]]2024-04-18  -  2024-04-20[[B0]]", ""},
                     kPunkt,
                     kTabelaUmow,
                     {kWierszB, kKreska, kKreska, kWierszA},
                     kOpisA,
                     {kKreska, kKreska, kWierszC, kKreska, kKreska, kWierszD, kLinia},
                     kTabelaSum,
                     // The contract of no known kind counts in RAZEM only.
                     {kZloto, kSrebro, kTelefony, kPodzialSum, Razem("4", "1583,83", "395,96"), kLinia},
                     kStopka}));
}

TEST_F(RaportUmow, PustaListaMaTylkoWierszRazem) {
    // With no cashier logged in, the print-out ends after the totals, with no footer.
    kontekst.UstawieniaLokalne.ZalogowanyKasjer = 0;
    // D+100 holds no grant, so the contract table is left out entirely and only the totals table
    // prints.
    const TRaportUmow r = Wczytaj(Zawarte(D + 100, D + 100));
    EXPECT_TRUE(r.ListaUmow.empty());
    EXPECT_EQ(WydrukRaportuUmow(r),
              Zlacz({{">>  RAPORT: [[B]]ZAWARTE UMOWY[[B0]] <<", ">>  W DNIU: [[B]]2024-07-27[[B0]]", ""},
                     kPunkt,
                     kTabelaSum,
                     {Razem("0", "0,00", "0,00"), kLinia}}));
    // Indices 0 to 8 are the kinds and index 9 is RAZEM; an empty kind is five dashes, while RAZEM
    // shows zeros.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(r.SumyTekst[i], (std::array<std::string, 5>{"-", "-", "-", "-", "-"})) << i;
    }
    EXPECT_EQ(r.SumyTekst[9], (std::array<std::string, 5>{"0", "0,00", "-", "-", "0,00"}));
}

TEST_F(RaportUmow, WydrukUmowKlientaZNaglowkiem) {
    // Contracts 1, 3 and 7: 1250,50 / 3 = 416,83.
    const L kSumy = {kZloto, kSrebro, kPodzialSum, Razem("3", "1250,50", "416,83"), kLinia};
    TRaportUmow r = Wczytaj(Klienta(1, TZakresUmowKlienta::Wszystkie));
    // Year and number: 1, 3, 7.
    const L kTabelaKlienta = Zlacz(
        {kTabelaUmow, {kWierszD, kKreska, kKreska, kWierszB, kKreska, kKreska, kWierszA}, kOpisA, {kLinia}});
    EXPECT_EQ(
        WydrukRaportuUmow(r),
        Zlacz({{">>  RAPORT: [[B]]UMOWY KLIENTA (WSZYSTKIE)[[B0]] <<", ">>  KLIENT: [[B]]Kowalski Jan[[B0]]",
                ">>          [[B]]Długa 5[[B0]]", ">>          [[B]]30-001 Kraków[[B0]]",
                ">>          Nr dowodu: [[B]]ABC 123456[[B0]]", ">>          PESEL: [[B]]80010112345[[B0]]",
                ">>          NIP: [[B]]123-456-32-18[[B0]]", ""},
               kPunkt,
               kTabelaKlienta,
               kTabelaSum,
               kSumy,
               kStopka}));

    // Only the name and a document whose number is not of its form: that
    // document is left out and the name heads the lines.
    Wykonaj("UPDATE Klienci SET Nazwisko=NULL, Imie='Jan', Ulica='  ', Miasto='', NrDowodu2=0, PESEL2=0, "
            "NIP='12' WHERE ID_Klienta=1");
    // Only contracts 1 and 7 have status 1, so the open scope is used here, though only the
    // heading is checked.
    r = Wczytaj(Klienta(1, TZakresUmowKlienta::Otwarte));
    const L wydruk = WydrukRaportuUmow(r);
    ASSERT_GE(wydruk.size(), 3u);
    EXPECT_EQ(L(wydruk.begin(), wydruk.begin() + 3),
              (L{">>  RAPORT: [[B]]UMOWY KLIENTA (OTWARTE)[[B0]] <<", ">>  KLIENT: [[B]]Jan[[B0]]",
                 ">>          NIP: [[B]]12[[B0]]"}));

    // A client row that has gone: the bare line, and the contracts still listed.
    Wykonaj("DELETE FROM Klienci WHERE ID_Klienta=1");
    // With the client row deleted, the contracts still come from Umowy by ID_Klienta.
    r = Wczytaj(Klienta(1, TZakresUmowKlienta::Zamkniete));
    EXPECT_EQ(WydrukRaportuUmow(r),
              Zlacz({{">>  RAPORT: [[B]]UMOWY KLIENTA (ZAMKNIĘTE)[[B0]] <<", ">>  KLIENT:", ""},
                     kPunkt,
                     kTabelaUmow,
                     {kWierszB, kLinia},
                     kTabelaSum,
                     {kSrebro, kPodzialSum, Razem("1", "200,50", "200,50"), kLinia},
                     kStopka}));
}

TEST_F(RaportUmow, ZakresyKlientaIKolejnoscWKazdymTrybie) {
    struct Przypadek {
        const char* opis;
        TParametryRaportuUmow p;
        std::vector<int> numery;
    };
    TParametryRaportuUmow szukanie;
    szukanie.Tryb = TTrybRaportuUmow::SzukanieUmow;
    TParametryRaportuUmow kowal = szukanie;
    kowal.Filtr.Aktywny = true;
    kowal.Filtr.Nazwisko = "Kowal";
    kowal.Filtr.NazwiskoDlugosc = 5;
    // The expected numbers give the order too: by grant day, then year and number, in range mode
    // only; otherwise by year and number.
    const Przypadek przypadki[] = {
        {"one day by year and number", Zawarte(D, D), {3, 7}},
        {"a range by grant day first", Zawarte(D, D + 2), {3, 7, 5, 1}},
        {"all of a client", Klienta(1, TZakresUmowKlienta::Wszystkie), {1, 3, 7}},
        {"open ones", Klienta(1, TZakresUmowKlienta::Otwarte), {1, 7}},
        {"closed ones", Klienta(1, TZakresUmowKlienta::Zamkniete), {3}},
        {"another client", Klienta(2, TZakresUmowKlienta::Wszystkie), {5}},
        {"a client without contracts", Klienta(9, TZakresUmowKlienta::Wszystkie), {}},
        {"a search without criteria", szukanie, {1, 3, 5, 7}},
        {"a search by surname", kowal, {1, 3, 7}},
    };
    for (const Przypadek& c : przypadki) {
        EXPECT_EQ(Numery(Wczytaj(c.p)), c.numery) << c.opis;
    }

    // Both range ends are bound parameters, and grant day leads the ORDER BY only in this mode.
    EXPECT_EQ(WarunekRaportuUmow(Zawarte(D, D + 2)).Linie,
              (L{"WHERE", "(", "(Umowy.DataUdzielenia>=:par_DataUdzieleniaOD)",
                 "AND (Umowy.DataUdzielenia<=:par_DataUdzieleniaDO)", ")",
                 "ORDER BY Umowy.DataUdzielenia ASC, Umowy.Rok ASC, Umowy.Numer ASC"}));
    const TWarunekSql otwarte = WarunekRaportuUmow(Klienta(1, TZakresUmowKlienta::Otwarte));
    EXPECT_EQ(otwarte.Linie,
              (L{"WHERE", "(", "(Umowy.ID_Klienta=:par_ID_Klienta)", "AND (Umowy.Status=:par_Status)", ")",
                 "ORDER BY Umowy.Rok ASC, Umowy.Numer ASC"}));
    // The open scope binds status 1, the status of contracts 1 and 7.
    EXPECT_EQ(std::get<std::int64_t>(otwarte.Parametry.at(":par_Status")), 1);
    // A search with an inactive filter adds no WHERE at all, only the ordering.
    EXPECT_EQ(WarunekRaportuUmow(szukanie).Linie, (L{"ORDER BY Umowy.Rok ASC, Umowy.Numer ASC"}));
}

// Read in portions of any size, every mode gives the rows, the print-out and
// the totals of the whole load, each portion in its own read transaction;
// a portion that fails ends the load with the failure's message.
TEST_F(RaportUmow, PorcjamiTeSameWierszeWydrukISumy) {
    TParametryRaportuUmow szukanie;
    szukanie.Tryb = TTrybRaportuUmow::SzukanieUmow;
    TParametryRaportuUmow kowal = szukanie;
    kowal.Filtr.Aktywny = true;
    kowal.Filtr.Nazwisko = "Kowal";
    kowal.Filtr.NazwiskoDlugosc = 5;
    const TParametryRaportuUmow tryby[] = {Zawarte(D, D), Zawarte(D, D + 2),
                                           Klienta(1, TZakresUmowKlienta::Wszystkie), szukanie, kowal};
    for (const TParametryRaportuUmow& p : tryby) {
        const TRaportUmow calosc = Wczytaj(p);
        // With at most four rows per mode, these sizes run from one row per portion up to the
        // whole load in one.
        for (std::size_t ilosc : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(p.Tryb)) + " po " + std::to_string(ilosc));
            const auto przed = Stan();
            TWczytywanieRaportuUmow wczytywanie(kontekst, p);
            TRaportUmow r;
            std::vector<TUmowaListy> porcja;
            while (!wczytywanie.Koniec()) {
                // Each call must stay within the requested size and leave no transaction open
                // between portions.
                ASSERT_EQ(wczytywanie.Dalej(ilosc, porcja, komunikat), 0) << komunikat;
                EXPECT_LE(porcja.size(), ilosc);
                EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
                r.ListaUmow.insert(r.ListaUmow.end(), porcja.begin(), porcja.end());
            }
            // Builds the header, print-out and totals from the rows gathered across all portions.
            wczytywanie.Zloz(r);
            EXPECT_EQ(Stan(), przed) << "a load writes nothing";
            EXPECT_EQ(Numery(r), Numery(calosc));
            EXPECT_EQ(WydrukRaportuUmow(r), WydrukRaportuUmow(calosc));
            EXPECT_EQ(r.SumyTekst, calosc.SumyTekst);
        }
    }

    // After one good portion, the view the load reads is dropped, so the next portion fails.
    TWczytywanieRaportuUmow wczytywanie(kontekst, szukanie);
    std::vector<TUmowaListy> porcja;
    ASSERT_EQ(wczytywanie.Dalej(1, porcja, komunikat), 0);
    Wykonaj("DROP VIEW ZdarzeniaUmowy");
    // The failure returns -1 with the read-error message, logs it, empties the portion and ends
    // the load.
    EXPECT_EQ(wczytywanie.Dalej(1, porcja, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    EXPECT_NE(folder.CzytajPlik("Error.log").find("TRaportUmowyForm.Wczytaj 1"), std::string::npos);
    EXPECT_TRUE(porcja.empty());
    EXPECT_TRUE(wczytywanie.Koniec());
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
}

// The print-out is made from what the load read: a contract changed or
// deleted since prints as it was loaded, and a report no load completed
// prints nothing.
TEST_F(RaportUmow, WydrukZWczytanychWierszy) {
    const TRaportUmow r = Wczytaj(Zawarte(D, D + 2));
    const L przed = WydrukRaportuUmow(r);
    // Changes contract 3 and deletes contract 7 after the load; the earlier report must print
    // unchanged.
    Wykonaj("UPDATE Umowy SET Opis='Zmieniony', Kwota=1, Nazwisko='Inny' WHERE Numer=3");
    Wykonaj("DELETE FROM Umowy WHERE Numer=7");
    EXPECT_EQ(WydrukRaportuUmow(r), przed);
    EXPECT_NE(WydrukRaportuUmow(Wczytaj(Zawarte(D, D + 2))), przed);
    // A report that no load filled prints no lines at all.
    EXPECT_TRUE(WydrukRaportuUmow(TRaportUmow{}).empty());
}

TEST_F(RaportUmow, WydrukSzukaniaZFiltrem) {
    TParametryRaportuUmow p;
    p.Tryb = TTrybRaportuUmow::SzukanieUmow;
    p.Filtr.Aktywny = true;
    p.Filtr.Nazwisko = "Nowak";
    p.Filtr.NazwiskoDlugosc = 5;
    // Only contract 5 matches Nowak.
    const TRaportUmow r = Wczytaj(p);
    ASSERT_EQ(r.ListaUmow.size(), 1u);
    // The end date comes from the kind 3 event's DataOdroczenia, 45460, not from the stored term.
    EXPECT_EQ(DataNaTekst(r.ListaUmow[0].DataZakonczenia), "2024-06-17");
    // A search prints an empty RAPORT title and no day line.
    EXPECT_EQ(WydrukRaportuUmow(r), Zlacz({{">>  RAPORT: <<", ""},
                                           kPunkt,
                                           kTabelaUmow,
                                           {kWierszC, kLinia},
                                           kTabelaSum,
                                           {kTelefony, kPodzialSum, Razem("1", "333,33", "333,33"), kLinia},
                                           kStopka}));
}

// A row holds what the list shows of its contract; the contract panel reads
// the row's contract whole when the row is shown: the same contract, with
// the term its events give, the load's status line and every text made, and
// the row's own values for a contract gone since the load.
TEST_F(RaportUmow, UmowaWierszaCalaDlaPanelu) {
    const TRaportUmow r = Wczytaj(Zawarte(D, D + 2));
    ASSERT_EQ(r.ListaUmow.size(), 4u);
    EXPECT_EQ(r.Dzis, D + 10);
    for (const TUmowaListy& wiersz : r.ListaUmow) {
        SCOPED_TRACE(wiersz.Numer);
        const TUmowa u =
            UmowaWierszaListy(baza.Zapytanie, wiersz, r.PokazujGodzine, r.Dzis, kontekst.Dyrektywy);
        EXPECT_EQ(u.ID_Umowy, wiersz.ID_Umowy);
        EXPECT_EQ(u.NumerRokTekst, NumerRokTekst(wiersz, r.Dyrektywy));
        EXPECT_EQ(u.NazwiskoImie, wiersz.NazwiskoImie);
        EXPECT_EQ(u.DataUdzieleniaTekst, DataNaTekst(wiersz.DataUdzielenia));
        EXPECT_EQ(u.DataZakonczeniaTekst, DataNaTekst(wiersz.DataZakonczenia));
        EXPECT_EQ(u.KwotaLiczbaTekst, FormatujKwote(wiersz.Kwota));
        EXPECT_EQ(u.MasaLiczbaTekst, MasaTekst(wiersz));
        EXPECT_EQ(u.StatusTekst, wiersz.StatusTekstSiatka);
        EXPECT_EQ(u.Kolor, wiersz.Kolor);
        EXPECT_EQ(u.RodzajPrzedmiotu, wiersz.RodzajPrzedmiotu);
        EXPECT_FALSE(u.OplatyDoTerminuTekst.empty());
        EXPECT_EQ(u.NazwiskoSiatka, u.Nazwisko);
        EXPECT_FALSE(u.StatusTekst.empty());
    }
    // Contract 5: the term of its extension, not the stored one.
    EXPECT_EQ(UmowaWierszaListy(baza.Zapytanie, r.ListaUmow[2], r.PokazujGodzine, r.Dzis, kontekst.Dyrektywy)
                  .TerminTekst,
              "2024-06-17");
    // In range order 3, 7, 5, 1, index 1 is contract 7, the one with a description and client 1.
    const TUmowa pierscionek =
        UmowaWierszaListy(baza.Zapytanie, r.ListaUmow[1], r.PokazujGodzine, r.Dzis, kontekst.Dyrektywy);
    EXPECT_EQ(pierscionek.OpisLinia1, "Pierścionek złoty");
    EXPECT_EQ(pierscionek.ID_Klienta, 1);

    // Once the contract row is gone, the panel falls back to the list row's values: 1000,00, 12,50
    // and gold.
    Wykonaj("DELETE FROM Umowy WHERE ID_Umowy=" + std::to_string(r.ListaUmow[1].ID_Umowy));
    const TUmowa u =
        UmowaWierszaListy(baza.Zapytanie, r.ListaUmow[1], r.PokazujGodzine, r.Dzis, kontekst.Dyrektywy);
    EXPECT_EQ(u.ID_Umowy, r.ListaUmow[1].ID_Umowy);
    EXPECT_EQ(u.NumerRokTekst, NumerRokTekst(r.ListaUmow[1], r.Dyrektywy));
    EXPECT_EQ(u.KwotaLiczbaTekst, "1000,00");
    EXPECT_EQ(u.MasaLiczbaTekst, "12,50");
    EXPECT_EQ(u.RodzajPrzedmiotu, TRodzajPrzedmiotu::Zloto);
}

TEST_F(RaportUmow, BladOdczytuKonczyBezZmianyWyniku) {
    TRaportUmow r;
    // A marker value that must survive a failed load untouched.
    r.NaglowekWydruku = {"przed"};
    // The load reads through this view, so dropping it makes the read fail.
    Wykonaj("DROP VIEW ZdarzeniaUmowy");
    EXPECT_EQ(WczytajRaportUmow(kontekst, Zawarte(D, D), r, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    const std::string log = folder.CzytajPlik("Error.log");
    EXPECT_NE(log.find("TRaportUmowyForm.Wczytaj 1"), std::string::npos);
    EXPECT_NE(log.find("ZdarzeniaUmowy"), std::string::npos) << "the failing statement is logged";
    EXPECT_EQ(r.NaglowekWydruku, L{"przed"});
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());

    // With the database closed, the load returns -2 instead of -1, still leaving the report
    // untouched.
    baza.Zamknij();
    EXPECT_EQ(WczytajRaportUmow(kontekst, Zawarte(D, D), r, komunikat), -2);
    EXPECT_EQ(r.NaglowekWydruku, L{"przed"});
}

} // namespace
