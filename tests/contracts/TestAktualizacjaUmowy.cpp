/*
 * Checks that AktualizujUmowe rebuilds a contract's stored state from its events and partial-sale
 * items. The fixture seeds each contract row with wrong values and adds an opening event, the
 * case's events and its items through raw SQL. It then runs the recompute and reads the row back
 * column by column through Pole and PoleTekst. The table-driven test covers status, deferral,
 * closing and cost days, Uwaga and every flag column. The other tests cover the comment and
 * receipt text fields, a missing contract, joining or rolling back a transaction, and
 * PrzeliczStanUmowy called directly with codes outside the event range.
 */
#include "contracts/AktualizacjaUmowy.h"
#include "core/Baza.h"
#include "core/Teksty.h"
#include "core/Umowa.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace kredana;
using testy::Liczba;
using testy::Tekst;

namespace {

// Whole złoty to amount units, so zl(1000) is 1000 * kJednostkaKwoty; kGrosz below is one
// hundredth of that, used to land one unit under a threshold.
constexpr TKwota zl(long long z) {
    return z * kJednostkaKwoty;
}
constexpr TKwota kGrosz = kJednostkaKwoty / 100;

constexpr int G = 45000;  // the day of the grant
constexpr int R = G + 30; // the return day
// Type and status codes as stored in Umowy; the test compares them directly with the Status column
// and with StatusUmowyDoBazy of the result.
constexpr int kKupno = 1;
constexpr int kPrzechowanie = 2;
constexpr int kOtwarta = 1;
constexpr int kZamknieta = 2;
// A day the recompute never writes into a buy-back contract's cost day.
constexpr int kKosztyKupna = 777;

// One event row for DodajZdarzenia; fields left at zero are still written, so DataOdroczenia and
// ID_Faktury go in as 0.
struct Zdarzenie {
    int kod;
    int data;
    int odroczenie = 0;
    TKwota wartosc = 0;
    TKwota pobrana = 0;
    TKwota rabat = 0;
    int faktura = 0;
    int kolejny = 0; // 0: in the order listed
};

// One SprzedazCzesciowa row; sprzedaz is -1 in the cases where the item was not sold, and data
// defaults to -1 for an item with no sale day.
struct Przedmiot {
    int rodzaj;
    TKwota nabycie;
    TKwota sprzedaz;
    int status;
    int data = -1;
};

// A contract history and what the recompute must store for it. The expected fields default to an
// open contract with no deferral, no closing day, the seeded cost day and every flag column off,
// so a case lists only what differs; flagi is split on whitespace.
struct Przypadek {
    const char* opis;
    int typ;
    std::vector<Zdarzenie> zdarzenia;
    std::vector<Przedmiot> przedmioty = {};
    // True seeds Wystawa and Aukcja as 1 like every other flag, false seeds those two as 0;
    // usunWystaweAukcje is passed as the request's UsunWystaweAukcje.
    bool wystawaAukcjaPrzed = true;
    bool usunWystaweAukcje = false;
    // expected
    int status = kOtwarta;
    int odroczenie = -1;
    int zamkniecie = -1;
    int koszty = kKosztyKupna;
    bool uwaga = false;
    const char* flagi = ""; // the flags set to 1, by name
};

class AktualizacjaUmowy : public testy::TestNowejBazy {
protected:
    // Runs one statement through its own query on the fixture's connection, leaving baza.Zapytanie
    // untouched so its text can be checked after the recompute.
    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }

    // A contract whose stored state is all wrong: every flag set, stale days,
    // Uwaga on, the opposite status, and a comment to leave alone.
    int DodajUmowe(int typ, bool wystawaAukcja, int status = kZamknieta) {
        // Gives each contract made in a test its own Numer for the year.
        ++numer;
        std::string kolumny = "TypUmowy, Numer, Rok, DataUdzielenia, DataZwrotu, DataKoszty, DataOdroczenia, "
                              "DataZamkniecia, Kwota, Status, Uwaga, Komentarz, KomentarzOpis, "
                              "KomentarzOpis00, PrzedmiotParagonFiskalny";
        std::ostringstream wartosci;
        // DataOdroczenia and DataZamkniecia get R + 99, a day no case expects, and DataKoszty the
        // marker day, so a field the recompute fails to write shows up as stale.
        wartosci << typ << ", " << numer << ", 2024, " << G << ", " << R << ", " << kKosztyKupna << ", "
                 << R + 99 << ", " << R + 99 << ", " << zl(1000) << ", " << status
                 << ", 1, 1, 'Stary opis', 'klucz', 'Stary przedmiot'";
        // Every column from KolumnyFlagUmowy is set to 1 except Wystawa and Aukcja, which follow
        // wystawaAukcja; the checks after the recompute walk the same list.
        for (const auto& f : KolumnyFlagUmowy()) {
            const bool wlaczona = (f.Nazwa == "Wystawa" || f.Nazwa == "Aukcja") ? wystawaAukcja : true;
            kolumny += ", " + std::string(f.Nazwa);
            wartosci << ", " << (wlaczona ? 1 : 0);
        }
        Wykonaj("INSERT INTO Umowy (" + kolumny + ") VALUES (" + wartosci.str() + ")");
        return static_cast<int>(baza.Polaczenie.OstatniId());
    }

    // Kolejny is unique within a day across contracts: each contract counts
    // from its own thousand.
    void DodajZdarzenia(int id, const std::vector<Zdarzenie>& zdarzenia) {
        // The opening event gets id * 1000 + 1 and listed events follow in order, so for id 3 they
        // are 3001, 3002, 3003 and on.
        int kolejny = id * 1000;
        // Every contract starts with a code 1 event on the grant day for zl(1000), the same amount
        // as the row's Kwota.
        Wykonaj("INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia, Wartosc) VALUES (" +
                std::to_string(id) + ", " + std::to_string(G) + ", " + std::to_string(++kolejny) + ", 1, " +
                std::to_string(zl(1000)) + ")");
        for (const Zdarzenie& z : zdarzenia) {
            ++kolejny;
            std::ostringstream s;
            s << "INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia, DataOdroczenia, Wartosc, "
                 "KwotaPobrana, Rabat, ID_Faktury) VALUES ("
              << id << ", " << z.data << ", " << (z.kolejny > 0 ? id * 1000 + 100 + z.kolejny : kolejny)
              << ", " << z.kod << ", " << z.odroczenie << ", " << z.wartosc << ", " << z.pobrana << ", "
              << z.rabat << ", " << z.faktura << ")";
            Wykonaj(s.str());
        }
    }

    // Adds one partial-sale row per item with its kind, acquisition and sale amounts, status and
    // sale day.
    void DodajPrzedmioty(int id, const std::vector<Przedmiot>& przedmioty) {
        for (const Przedmiot& p : przedmioty) {
            std::ostringstream s;
            s << "INSERT INTO SprzedazCzesciowa (ID_Umowy, RodzajPrzedmiotu, KwotaNabycia, KwotaSprzedazy, "
                 "Status, DataSprzedazy) VALUES ("
              << id << ", " << p.rodzaj << ", " << p.nabycie << ", " << p.sprzedaz << ", " << p.status << ", "
              << p.data << ")";
            Wykonaj(s.str());
        }
    }

    // The column text is pasted into the SELECT, so an SQL expression such as a concatenation can
    // be read as well.
    std::int64_t Pole(int id, const std::string& kolumna) {
        return Liczba(baza.Polaczenie,
                      "SELECT " + kolumna + " FROM Umowy WHERE ID_Umowy=" + std::to_string(id));
    }
    std::string PoleTekst(int id, const std::string& kolumna) {
        return Tekst(baza.Polaczenie,
                     "SELECT " + kolumna + " FROM Umowy WHERE ID_Umowy=" + std::to_string(id));
    }

    // Restarts at zero for each TEST_F, since every test gets a new fixture.
    int numer = 0;
};

TEST_F(AktualizacjaUmowy, HistorieZdarzenIPrzedmiotow) {
    // Each case seeds its own contract in the same database. In the ordering case the rows go in
    // as listed but get sequence numbers 109, 108 and 107 above the contract's thousand, so the
    // view reads code 11 then code 13 on R + 5 and code 15 on R + 9; code 15 comes last, closing
    // the contract on R + 9. Storage cost days follow the term: R + 1 with no events, R + 31 after
    // an extension to R + 30 made before the term, and -1 once extended after it.
    const std::vector<Przypadek> przypadki = {
        {.opis = "only the new-contract event", .typ = kKupno, .zdarzenia = {}, .flagi = "Wystawa Aukcja"},
        {.opis = "storage: costs from the day after the term; marks dropped on request",
         .typ = kPrzechowanie,
         .zdarzenia = {},
         .usunWystaweAukcje = true,
         .koszty = R + 1},
        {.opis = "extension, confiscation, its undo: the extended term again",
         .typ = kPrzechowanie,
         .zdarzenia = {{.kod = 3, .data = G + 20, .odroczenie = R + 30},
                       {.kod = 7, .data = R + 40},
                       {.kod = 9, .data = R + 41}},
         .odroczenie = R + 30,
         .koszty = R + 31,
         .flagi = "Wystawa Aukcja"},
        {.opis = "sale below value on an invoice: closes, drops the marks",
         .typ = kKupno,
         .zdarzenia = {{.kod = 5, .data = R + 10, .wartosc = zl(500), .pobrana = zl(400), .faktura = 7}},
         .status = kZamknieta,
         .zamkniecie = R + 10,
         .uwaga = true,
         .flagi = "SprzedazVATMarza Faktura"},
        {.opis = "the same sale returned: open, Uwaga and Faktura stay",
         .typ = kKupno,
         .zdarzenia = {{.kod = 5, .data = R + 10, .wartosc = zl(500), .pobrana = zl(400), .faktura = 7},
                       {.kod = 19, .data = R + 12}},
         .uwaga = true,
         .flagi = "Wystawa Aukcja Faktura Zwroty"},
        {.opis = "redemption with a discount",
         .typ = kPrzechowanie,
         .zdarzenia = {{.kod = 2, .data = G + 10, .rabat = kGrosz}},
         .status = kZamknieta,
         .zamkniecie = G + 10,
         .koszty = -1,
         .uwaga = true,
         .flagi = "Odbior"},
        {.opis = "redemption after the term without a discount",
         .typ = kPrzechowanie,
         .zdarzenia = {{.kod = 2, .data = R + 10}},
         .status = kZamknieta,
         .zamkniecie = R + 10,
         .koszty = -1,
         .flagi = "Odbior"},
        {.opis = "storage extended after its term: no costs, also after a later deferral",
         .typ = kPrzechowanie,
         .zdarzenia = {{.kod = 3, .data = R + 5, .odroczenie = R + 35},
                       {.kod = 4, .data = R + 20, .odroczenie = R + 60}},
         .odroczenie = R + 60,
         .koszty = -1,
         .flagi = "Wystawa Aukcja"},
        {.opis = "a deferral to the same day counts as a term event after an undone loss",
         .typ = kKupno,
         .zdarzenia = {{.kod = 4, .data = G + 5, .odroczenie = R},
                       {.kod = 11, .data = R + 1},
                       {.kod = 13, .data = R + 2}},
         .odroczenie = R,
         .flagi = "Wystawa Aukcja"},
        {.opis = "storage confiscated after the term keeps its cost day",
         .typ = kPrzechowanie,
         .zdarzenia = {{.kod = 7, .data = R + 3}},
         .status = kZamknieta,
         .zamkniecie = R + 3,
         .koszty = R + 1,
         .flagi = "Konfiskata"},
        {.opis = "storage lost on its term day: no costs",
         .typ = kPrzechowanie,
         .zdarzenia = {{.kod = 11, .data = R}},
         .status = kZamknieta,
         .zamkniecie = R,
         .koszty = -1,
         .flagi = "Strata"},
        {.opis = "the last status event wins, in the view's order of day and sequence",
         .typ = kKupno,
         .zdarzenia = {{.kod = 15, .data = R + 9, .kolejny = 9},
                       {.kod = 13, .data = R + 5, .kolejny = 8},
                       {.kod = 11, .data = R + 5, .kolejny = 7}},
         .status = kZamknieta,
         .zamkniecie = R + 9,
         .flagi = "PrzewlaszczenieZamkniete"},
        {.opis = "item events change nothing",
         .typ = kKupno,
         .zdarzenia = {{.kod = 8, .data = R + 1},
                       {.kod = 10, .data = R + 2},
                       {.kod = 12, .data = R + 3},
                       {.kod = 14, .data = R + 4},
                       {.kod = 16, .data = R + 5},
                       {.kod = 18, .data = R + 6}},
         .flagi = "Wystawa Aukcja"},
        {.opis = "partial sale one grosz short of the amount stays open",
         .typ = kKupno,
         .zdarzenia = {{.kod = 3, .data = G + 20, .odroczenie = R + 30}},
         .przedmioty = {{1, zl(600), zl(700), 8, R + 2}, {2, zl(400) - kGrosz, zl(500), 8, R + 4}},
         .flagi = "SprzedazCzesciowa SprzedazVATMarzaCzesciowa ZlotoCzesciowa SrebroCzesciowa"},
        {.opis = "partial sale all confiscated, transferred or lost: closed on the latest day",
         .typ = kKupno,
         .zdarzenia = {{.kod = 3, .data = G + 20, .odroczenie = R + 30}},
         .przedmioty = {{4, zl(100), -1, 9, R + 7}, {5, zl(200), -1, 10, R + 9}, {6, zl(700), -1, 11, R + 8}},
         .status = kZamknieta,
         .zamkniecie = R + 9,
         .flagi = "SprzedazCzesciowa KonfiskataCzesciowa PrzewlaszczenieZamknieteCzesciowa StrataCzesciowa "
                  "TelefonCzesciowa LaptopCzesciowa RTVCzesciowa"},
        {.opis = "an item in the safe keeps the partial sale open",
         .typ = kKupno,
         .zdarzenia = {},
         .przedmioty = {{7, zl(500), zl(400), 8, R + 2}, {8, zl(500), -1, 1}},
         .uwaga = true,
         .flagi =
             "SprzedazCzesciowa SprzedazVATMarzaCzesciowa SejfCzesciowa AGDCzesciowa NarzedziaCzesciowa"},
        {.opis = "open item states each set their flag; event flags survive the items",
         .typ = kPrzechowanie,
         .zdarzenia = {{.kod = 6, .data = G + 5, .wartosc = zl(10), .pobrana = zl(10), .faktura = 3},
                       {.kod = 20, .data = G + 6}},
         .przedmioty = {{9, zl(100), -1, 2},
                        {3, zl(100), -1, 3},
                        {9, zl(100), -1, 4},
                        {9, zl(100), -1, 5},
                        {9, zl(100), -1, 6},
                        {9, zl(500), -1, 7}},
         .koszty = -1,
         .flagi = "SprzedazCzesciowa WystawaCzesciowa AukcjaCzesciowa OznaczonyJakoSprzedanyCzesciowa "
                  "ZlomCzesciowa InnyOtwartyCzesciowa InneCzesciowa InnyMetalCzesciowa FakturaCzesciowa "
                  "ZwrotyCzesciowa"},
        {.opis = "items of unknown kind and status neither open nor close",
         .typ = kKupno,
         .zdarzenia = {},
         .przedmioty = {{0, zl(400), -1, 12, R + 20}, {10, zl(600), zl(600), 8, R + 3}},
         .status = kZamknieta,
         .zamkniecie = R + 3,
         .flagi = "SprzedazCzesciowa SprzedazVATMarzaCzesciowa"},
    };

    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The row starts as Zamknieta with every field stale, whatever the case expects.
        const int id = DodajUmowe(p.typ, p.wystawaAukcjaPrzed);
        DodajZdarzenia(id, p.zdarzenia);
        DodajPrzedmioty(id, p.przedmioty);

        TAktualizacjaUmowy a;
        a.UsunWystaweAukcje = p.usunWystaweAukcje;
        // Comment values are set but ZapiszKomentarz is not, so the checks below expect the seeded
        // comment, key and receipt text to stay.
        a.Komentarz = false;
        a.KomentarzOpis = "nie zapisywać";
        TWynikAktualizacjiUmowy w;
        ASSERT_TRUE(AktualizujUmowe(baza.Zapytanie, id, a, w));
        // A successful recompute leaves no SQL in the shared query; on a failed write the text
        // stays, as BladZapisuWycofujeWlasnaTransakcje shows.
        EXPECT_TRUE(baza.Zapytanie.Tekst().empty());

        EXPECT_EQ(Pole(id, "Status"), p.status);
        EXPECT_EQ(Pole(id, "DataOdroczenia"), p.odroczenie);
        EXPECT_EQ(Pole(id, "DataZamkniecia"), p.zamkniecie);
        EXPECT_EQ(Pole(id, "DataKoszty"), p.koszty);
        EXPECT_EQ(Pole(id, "Uwaga"), p.uwaga ? 1 : 0);
        // Every flag column is checked against this set, so a flag not named must be 0, and the
        // failing column's name is printed.
        std::set<std::string> oczekiwane;
        std::istringstream nazwy(p.flagi);
        for (std::string n; nazwy >> n;) {
            oczekiwane.insert(n);
        }
        for (const auto& f : KolumnyFlagUmowy()) {
            const std::string nazwa(f.Nazwa);
            EXPECT_EQ(Pole(id, nazwa), oczekiwane.count(nazwa) ? 1 : 0) << nazwa;
        }
        // The comment and the receipt text belong to the windows that edit them.
        EXPECT_EQ(Pole(id, "Komentarz"), 1);
        EXPECT_EQ(PoleTekst(id, "KomentarzOpis"), "Stary opis");
        EXPECT_EQ(PoleTekst(id, "KomentarzOpis00"), "klucz");
        EXPECT_EQ(PoleTekst(id, "PrzedmiotParagonFiskalny"), "Stary przedmiot");

        // StatusPrzed is the seeded Zamknieta in every case, and StatusPo converted to its stored
        // code must match the Status column.
        EXPECT_EQ(w.StatusPrzed, TStatusUmowy::Zamknieta);
        EXPECT_EQ(StatusUmowyDoBazy(w.StatusPo), p.status);
        EXPECT_EQ(w.DataZamkniecia, p.zamkniecie);
    }
}

// The event view holds codes 2 to 20 only; what else might reach the replay
// is passed over.
TEST(StanUmowy, KodySpozaZdarzenUmowyNicNieZmieniaja) {
    // A storage contract with no history and Wystawa set, the baseline each stray code is compared
    // with.
    TUmowa u;
    u.TypUmowy = TTypUmowy::Przechowanie;
    u.DataUdzielenia = G;
    u.DataZwrotu = R;
    u.Wystawa = true;
    const TStanUmowy przed = PrzeliczStanUmowy(u, {}, {}, false);
    // Codes below 2 and above 20, including the opening code 1 and a negative one.
    for (int kod : {0, 1, 21, 22, 23, 24, 25, 26, 99, -4}) {
        SCOPED_TRACE(kod);
        // The event carries an invoice, a deferral, a value and a discount, each of which would
        // change the state if the code were replayed.
        const TStanUmowy s = PrzeliczStanUmowy(u,
                                               {{.ID_Faktury = 5,
                                                 .Data = G,
                                                 .DataOdroczenia = R + 9,
                                                 .RodzajZdarzenia = kod,
                                                 .Wartosc = zl(9),
                                                 .KwotaPobrana = 0,
                                                 .Rabat = zl(1)}},
                                               {}, false);
        EXPECT_EQ(s.Status, przed.Status);
        // Deferral stays -1 and the cost day stays R + 1, the day after the term, as for a storage
        // contract with no events.
        EXPECT_EQ(s.DataOdroczenia, -1);
        EXPECT_EQ(s.DataKoszty, R + 1);
        // The discount does not raise Uwaga, the invoice does not set Faktura, and the contract's
        // Wystawa is kept.
        EXPECT_FALSE(s.Uwaga);
        EXPECT_FALSE(s.Flagi.Faktura);
        EXPECT_TRUE(s.Flagi.Wystawa);
    }
}

TEST_F(AktualizacjaUmowy, KomentarzIPrzedmiotParagonu) {
    struct Przypadek {
        const char* opis;
        TAktualizacjaUmowy a;
        int komentarz;
        const char* komentarzOpis;
        std::string klucz;
        const char* przedmiot;
    };
    // Without ZapiszKomentarz or ZapiszPrzedmiotParagonFiskalny nothing is written whatever the
    // other fields hold; Komentarz false clears text and key; whitespace-only text is stored
    // empty; only the comment is trimmed, and its key is KluczSortowania of the trimmed text.
    const std::vector<Przypadek> przypadki = {
        {"nothing asked",
         {.Komentarz = true, .KomentarzOpis = "x", .PrzedmiotParagonFiskalny = "y"},
         1,
         "Stary opis",
         "klucz",
         "Stary przedmiot"},
        {"comment trimmed, with its key; receipt text untrimmed",
         {.ZapiszKomentarz = true,
          .ZapiszPrzedmiotParagonFiskalny = true,
          .Komentarz = true,
          .KomentarzOpis = "  Żółty łańcuszek ",
          .PrzedmiotParagonFiskalny = " Łańcuszek  "},
         1,
         "Żółty łańcuszek",
         KluczSortowania("Żółty łańcuszek"),
         " Łańcuszek  "},
        {"comment off clears the text",
         {.ZapiszKomentarz = true,
          .Komentarz = false,
          .KomentarzOpis = "Tekst",
          .PrzedmiotParagonFiskalny = "y"},
         0,
         "",
         "",
         "Stary przedmiot"},
        {"blank comment and blank receipt text are empty",
         {.ZapiszKomentarz = true,
          .ZapiszPrzedmiotParagonFiskalny = true,
          .Komentarz = true,
          .KomentarzOpis = " \t ",
          .PrzedmiotParagonFiskalny = "   "},
         1,
         "",
         "",
         ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Only the opening event, so the status comes out open in every case and only the text
        // columns vary.
        const int id = DodajUmowe(kKupno, false);
        DodajZdarzenia(id, {});
        TWynikAktualizacjiUmowy w;
        ASSERT_TRUE(AktualizujUmowe(baza.Zapytanie, id, p.a, w));
        EXPECT_EQ(Pole(id, "Komentarz"), p.komentarz);
        EXPECT_EQ(PoleTekst(id, "KomentarzOpis"), p.komentarzOpis);
        EXPECT_EQ(PoleTekst(id, "KomentarzOpis00"), p.klucz);
        EXPECT_EQ(PoleTekst(id, "PrzedmiotParagonFiskalny"), p.przedmiot);
        EXPECT_EQ(Pole(id, "Status"), kOtwarta);
    }
}

TEST_F(AktualizacjaUmowy, BezUmowyNieZapisujeNic) {
    const int id = DodajUmowe(kKupno, true);
    // Four columns joined into one string, compared after the failed calls to show the row was not
    // touched.
    const std::string przed = PoleTekst(id, "Status || DataZamkniecia || Odbior || Wystawa");
    // The id after the last row, zero and a negative id all match no contract.
    for (int brak : {id + 1, 0, -1}) {
        SCOPED_TRACE(brak);
        TWynikAktualizacjiUmowy w;
        // The result starts with other values to prove the call resets it to closing day -1 and
        // both statuses Nieznany.
        w.DataZamkniecia = 5;
        w.StatusPo = TStatusUmowy::Otwarta;
        EXPECT_FALSE(AktualizujUmowe(baza.Zapytanie, brak, {}, w));
        EXPECT_EQ(w.DataZamkniecia, -1);
        EXPECT_EQ(w.StatusPrzed, TStatusUmowy::Nieznany);
        EXPECT_EQ(w.StatusPo, TStatusUmowy::Nieznany);
        // No SQL is left in the query and no transaction is opened for a contract that does not
        // exist.
        EXPECT_TRUE(baza.Zapytanie.Tekst().empty());
        EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    }
    EXPECT_EQ(PoleTekst(id, "Status || DataZamkniecia || Odbior || Wystawa"), przed);

    // With the database closed the call still reports false instead of throwing.
    baza.Zamknij();
    TWynikAktualizacjiUmowy w;
    EXPECT_FALSE(AktualizujUmowe(baza.Zapytanie, id, {}, w));
}

// The recompute belongs to its caller's transaction: it never commits, and
// begins one for the caller when none is open.
TEST_F(AktualizacjaUmowy, WTransakcjiWywolujacego) {
    // Once inside a transaction the test opens, once with none open.
    for (bool otwartaPrzed : {true, false}) {
        SCOPED_TRACE(otwartaPrzed);
        const int id = DodajUmowe(kKupno, true);
        DodajZdarzenia(id, {{.kod = 2, .data = G + 3}});
        if (otwartaPrzed) {
            baza.Polaczenie.Wykonaj("BEGIN IMMEDIATE");
        }
        TWynikAktualizacjiUmowy w;
        ASSERT_TRUE(AktualizujUmowe(baza.Zapytanie, id, {}, w));
        // A transaction is open afterwards in both runs: the caller's own, or one the recompute
        // began and did not commit.
        ASSERT_TRUE(baza.Polaczenie.CzyTransakcja());
        // The write is visible inside the transaction: the code 2 event on G + 3 sets the closing
        // day.
        EXPECT_EQ(Pole(id, "DataZamkniecia"), G + 3);
        // Rolling back restores the seeded row, closing day R + 99 with Odbior and Wystawa at 1,
        // so nothing had been committed.
        baza.Polaczenie.Wycofaj();
        EXPECT_EQ(Pole(id, "DataZamkniecia"), R + 99);
        EXPECT_EQ(Pole(id, "Odbior"), 1);
        EXPECT_EQ(Pole(id, "Wystawa"), 1);
    }
}

// A failing write throws with its SQL left for the caller's log, and rolls
// back the transaction the recompute began itself.
TEST_F(AktualizacjaUmowy, BladZapisuWycofujeWlasnaTransakcje) {
    const int id = DodajUmowe(kKupno, true);
    DodajZdarzenia(id, {{.kod = 2, .data = G + 3}});
    // The trigger aborts every UPDATE on Umowy, so the recompute's own write is the step that
    // fails.
    Wykonaj("CREATE TRIGGER Odmowa BEFORE UPDATE ON Umowy BEGIN SELECT RAISE(ABORT, 'odmowa'); END");
    TWynikAktualizacjiUmowy w;
    EXPECT_THROW(AktualizujUmowe(baza.Zapytanie, id, {}, w), BladBazy);
    // The failed UPDATE stays in the query text for the caller to log.
    EXPECT_NE(baza.Zapytanie.Tekst().find("UPDATE Umowy SET"), std::string::npos);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    // StatusPo stays Nieznany when the write throws.
    EXPECT_EQ(w.StatusPo, TStatusUmowy::Nieznany);
    baza.Zapytanie.Wyczysc();
}

} // namespace
