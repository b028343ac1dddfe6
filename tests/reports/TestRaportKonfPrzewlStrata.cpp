/*
 * Tests two two-level event reports. WczytajRaportKonfPrzewlStrata covers six kinds, each a pair
 * of event codes, and WczytajRaportZwrotow covers returns. Both offer a day level that counts and
 * sums per day and an event level that lists each event, and each load fills rows with text forms
 * of their fields and a full fixed-width print-out in Wydruk. The fixture stores contracts, a
 * cashier and point 1; each test adds events through Zdarzenie, loads a kind, level and range, and
 * compares rows and print lines.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "reports/RaportKonfPrzewlStrata.h"
#include "reports/RaportZwroty.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace kredana;

namespace {

// Three consecutive days, 2024-03-04 to 2024-03-06; events on kD3 + 1 fall just outside the range.
const int kD1 = NumerDnia(2024, 3, 4);
const int kD2 = kD1 + 1;
const int kD3 = kD1 + 2;

// A small branch: two contracts and their forfeit and return events over
// three days, a printing cashier and a point header.
class RaportyDwupoziomowe : public testy::TestNowejBazy {
protected:
    void Przygotuj() override {
        kontekst = std::make_unique<TKontekstProgramu>(baza);
        // Cashier 3 is logged in, and the footer prints its encoded name, Anna Nowak.
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("INSERT OR REPLACE INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) "
                "VALUES (3, :par_Kasjer, 'a', '', '', '', '')");
        q.Ustaw(":par_Kasjer", ZakodujDoBazy("Anna Nowak"));
        q.Wykonaj();
        // Contract 1 is number 15 of 2024 and contract 2 is number 7 of 2023, printed as 15 / 2024
        // and 7 / 2023.
        baza.Polaczenie.Wykonaj(
            "INSERT INTO Umowy (ID_Umowy, Numer, Rok) VALUES (1, 15, 2024), (2, 7, 2023)");
    }

    // One event; Kolejny orders the events of a day.
    void Zdarzenie(int umowa, int data, int kolejny, int rodzaj, TKwota wartosc, TKwota kwotaPobrana = 0,
                   const std::string& opis = "", const std::string& powod = "", double dataCzas = 0,
                   int dataSprzedazy = 0, int paragon = 0) {
        // Inserts one row of Zdarzenia, binding every column the reports read as a parameter.
        TZapytanie q(baza.Polaczenie);
        q.Dodaj(
            "INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia, Wartosc, KwotaPobrana, Opis,");
        q.Dodaj("Powod, DataCzas, DataSprzedazy, NrParagonuZwrot) VALUES (:par_U, :par_D, :par_K, :par_R,");
        q.Dodaj(":par_W, :par_P, :par_O, :par_Pw, :par_DC, :par_DS, :par_NP)");
        q.Ustaw(":par_U", umowa);
        q.Ustaw(":par_D", data);
        q.Ustaw(":par_K", kolejny);
        q.Ustaw(":par_R", rodzaj);
        q.Ustaw(":par_W", wartosc);
        q.Ustaw(":par_P", kwotaPobrana);
        q.Ustaw(":par_O", opis);
        q.Ustaw(":par_Pw", powod);
        // A zero dataCzas stores the day number itself, so the time part is midnight.
        q.Ustaw(":par_DC", dataCzas != 0 ? dataCzas : static_cast<double>(data));
        q.Ustaw(":par_DS", dataSprzedazy);
        q.Ustaw(":par_NP", paragon);
        q.Wykonaj();
    }

    // Forfeits of kind 3 (codes 7 and 8) with a zero and a negative value,
    // and events of other kinds that the report never lists.
    void Konfiskaty() {
        // Codes 7 and 8 are the pair the forfeit report lists; the description's CRLF breaks
        // become separate lines on the event level.
        Zdarzenie(1, kD1, 2, 7, 100'000000, 0, "Pierścionek\r\nzłoty 585\r\nz oczkiem",
                  "Nieodebrany w terminie");
        Zdarzenie(2, kD1, 1, 8, 50'500000, 0, "Łańcuszek", "");
        Zdarzenie(1, kD1, 3, 7, 0);
        Zdarzenie(2, kD1, 4, 8, -20'000000);
        Zdarzenie(1, kD1, 5, 11, 999'000000); // a loss
        // The 40-character reason is longer than its 25-character print column.
        Zdarzenie(1, kD3, 1, 7, 10'000000, 0, "", std::string(40, 'x'));
        Zdarzenie(1, kD3 + 1, 1, 7, 5'000000); // after the range
    }

    std::pair<int, std::int64_t> Stan() {
        // Rows changed by this connection and the commit counter seen by the second connection;
        // inne is opened only by the test that calls this.
        return {sqlite3_total_changes(baza.Polaczenie.Uchwyt()), testy::Liczba(inne, "PRAGMA data_version")};
    }

    std::string Log() const {
        return std::filesystem::exists(folder / "Error.log") ? folder.CzytajPlik("Error.log") : std::string{};
    }

    std::unique_ptr<TKontekstProgramu> kontekst;
    TPolaczenie inne;
};

// Point 1's lines after the report header, with mark-up stripped and their closing empty line.
const std::vector<std::string> kNaglowekPunktu = {">>  Lombard Pod Zegarem", ">>  ul. Długa 1", ""};

std::vector<std::string> Polacz(std::vector<std::vector<std::string>> czesci) {
    std::vector<std::string> wynik;
    for (auto& c : czesci) {
        wynik.insert(wynik.end(), c.begin(), c.end());
    }
    return wynik;
}

// The day level counts every event of the kind's pair but sums only
// positive values; days without events keep their row; the print-out
// whole, at its fixed widths.
TEST_F(RaportyDwupoziomowe, PoziomDniLiczyKazdeZdarzenieASumujeTylkoDodatnie) {
    Konfiskaty();
    TWynikRaportuKonfPrzewlStrata w;
    // Range kD1 to kD3 on the day level: one total row, then one row per day.
    ASSERT_EQ(WczytajRaportKonfPrzewlStrata(*kontekst, TRodzajRaportuZdarzen::Konfiskaty, kD1, kD3,
                                            TPoziomRaportu::Dni, w, komunikat),
              0)
        << komunikat;
    // kD1 counts its four code 7 and 8 events but sums only 100 + 50,50 = 150,50, and the code 11
    // loss stays out; kD3 adds 10,00, so RAZEM, with Data 0, is 5 events and 160,50, while kD2
    // keeps a zero row.
    ASSERT_EQ(w.Wiersze.size(), 4u);
    const struct {
        int data;
        const char* tekst;
        int ilosc;
        const char* kwota;
    } oczekiwane[] = {{0, "Razem", 5, "160,50"},
                      {kD1, "2024-03-04", 4, "150,50"},
                      {kD2, "2024-03-05", 0, "0,00"},
                      {kD3, "2024-03-06", 1, "10,00"}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.Wiersze[i].Data, oczekiwane[i].data);
        EXPECT_EQ(w.Wiersze[i].DataTekst, oczekiwane[i].tekst);
        EXPECT_EQ(w.Wiersze[i].Ilosc, oczekiwane[i].ilosc);
        EXPECT_EQ(w.Wiersze[i].IloscTekst, std::to_string(oczekiwane[i].ilosc));
        EXPECT_EQ(w.Wiersze[i].WartoscTekst, oczekiwane[i].kwota);
    }
    // The header says W DNIACH for a range, the day rows sit between column rules, and the footer
    // follows the closing rule.
    EXPECT_EQ(
        w.Wydruk,
        Polacz({{">>    RAPORT: [[B]]KONFISKATY[[B0]] <<",
                 ">>  W DNIACH: [[B]]2024-03-04  -  2024-03-06[[B0]]", ""},
                kNaglowekPunktu,
                {" ------------------------------------------------",
                 "|    DATA    |     ILOŚĆ     |       KWOTA       |",
                 "|------------+---------------+-------------------|",
                 "| 2024-03-04 |             4 |            150,50 |",
                 "| 2024-03-05 |             0 |              0,00 |",
                 "| 2024-03-06 |             1 |             10,00 |",
                 "|------------+---------------+-------------------|",
                 "| [[B]]RAZEM[[B0]]      |             [[B]]5[[B0]] |            [[B]]160,50[[B0]] |",
                 " ------------------------------------------------", "", "Raport wydrukował: Anna Nowak"}}));
}

// The event level lists the pair's events of the day in Kolejny order and
// sums every value, negative ones included; the reason is printed cut to
// its column, the description in its lines.
TEST_F(RaportyDwupoziomowe, PoziomZdarzenSumujeWszystkieWartosciWKolejnosci) {
    Konfiskaty();
    TWynikRaportuKonfPrzewlStrata w;
    // One day on the event level: rows follow Kolejny, so the code 8 event with Kolejny 1 comes
    // first.
    ASSERT_EQ(WczytajRaportKonfPrzewlStrata(*kontekst, TRodzajRaportuZdarzen::Konfiskaty, kD1, kD1,
                                            TPoziomRaportu::Zdarzenia, w, komunikat),
              0)
        << komunikat;
    ASSERT_EQ(w.Wiersze.size(), 4u);
    EXPECT_EQ(w.IloscTekst, "4");
    // Every value counts here: 50,50 + 100 + 0 - 20 = 130,50.
    EXPECT_EQ(w.SumaTekst, "130,50");
    EXPECT_EQ(w.Wiersze[0].NumerRokTekst, "7 / 2023");
    EXPECT_EQ(w.Wiersze[1].OpisLinia[1], "złoty 585");
    EXPECT_EQ(w.Wiersze[1].DataCzasTekst, "2024-03-04");
    EXPECT_EQ(w.Wiersze[3].WartoscTekst, "-20,00");
    const std::string podzial =
        "-------------+---------------------------+---------------------------+------------+-----------";
    // A column rule follows each event, a multi-line description adds rows under its event, and
    // the ILOŚĆ row carries the count and the sum.
    EXPECT_EQ(w.Wydruk,
              Polacz({{">>  RAPORT: [[B]]KONFISKATY[[B0]] <<", ">>  W DNIU: [[B]]2024-03-04[[B0]]", ""},
                      kNaglowekPunktu,
                      {std::string(94, '-'),
                       "    [[B]]NUMER[[B0]]    |         [[B]]PRZEDMIOT[[B0]]         |           "
                       "[[B]]POWÓD[[B0]]           |    [[B]]DATA[[B0]]    |   [[B]]KWOTA[[B0]]",
                       "    [[B]]UMOWY[[B0]]    |                           |                           |    "
                       "        |",
                       podzial,
                       "    7 / 2023 | Łańcuszek                 |                           | 2024-03-04 |  "
                       "    50,50",
                       podzial,
                       "   15 / 2024 | Pierścionek               | Nieodebrany w terminie    | 2024-03-04 |  "
                       "   100,00",
                       "             | złoty 585                 |                           |            |",
                       "             | z oczkiem                 |                           |            |",
                       podzial,
                       "   15 / 2024 |                           |                           | 2024-03-04 |  "
                       "     0,00",
                       podzial,
                       "    7 / 2023 |                           |                           | 2024-03-04 |  "
                       "   -20,00",
                       podzial,
                       "ILOŚĆ      [[B]]4[[B0]] |                           |                           |    "
                       "        |     [[B]]130,50[[B0]]",
                       std::string(94, '-'), "", "Raport wydrukował: Anna Nowak"}}));

    // The whole range: the range header, the events in day order, a
    // 40-character reason whole in the row and cut to 25 in the print.
    ASSERT_EQ(WczytajRaportKonfPrzewlStrata(*kontekst, TRodzajRaportuZdarzen::Konfiskaty, kD1, kD3,
                                            TPoziomRaportu::Zdarzenia, w, komunikat),
              0);
    // Five rows: the day's four plus the kD3 forfeit, with the kD3 + 1 one outside the range;
    // 130,50 + 10,00 = 140,50.
    ASSERT_EQ(w.Wiersze.size(), 5u);
    EXPECT_EQ(w.Wydruk[0], ">>    RAPORT: [[B]]KONFISKATY[[B0]] <<");
    EXPECT_EQ(w.Wiersze[4].PowodLinia[0], std::string(40, 'x'));
    EXPECT_EQ(w.SumaTekst, "140,50");
    EXPECT_NE(std::find(w.Wydruk.begin(), w.Wydruk.end(),
                        "   15 / 2024 |                           | " + std::string(25, 'x') +
                            " | 2024-03-06 |      10,00"),
              w.Wydruk.end());
}

// Each kind lists its whole-contract event and its one-item twin and no
// other kind.
TEST_F(RaportyDwupoziomowe, KazdyRodzajLiczySwojaPareZdarzen) {
    // Codes 1 to 25 each get one event on kD1 worth the code in whole units, with Kolejny equal to
    // the code so the event order follows the codes.
    for (int kod = 1; kod <= 25; ++kod) {
        Zdarzenie(1, kD1, kod, kod, kod * 1'000000);
    }
    const struct {
        TRodzajRaportuZdarzen rodzaj;
        int kod;
    } rodzaje[] = {{TRodzajRaportuZdarzen::Konfiskaty, 7},
                   {TRodzajRaportuZdarzen::CofnieciaKonfiskat, 9},
                   {TRodzajRaportuZdarzen::PrzewlaszczeniaZamkniete, 15},
                   {TRodzajRaportuZdarzen::CofnieciaPrzewlaszczenZamknietych, 17},
                   {TRodzajRaportuZdarzen::Straty, 11},
                   {TRodzajRaportuZdarzen::CofnieciaStrat, 13}};
    for (const auto& r : rodzaje) {
        SCOPED_TRACE(r.kod);
        TWynikRaportuKonfPrzewlStrata w;
        ASSERT_EQ(
            WczytajRaportKonfPrzewlStrata(*kontekst, r.rodzaj, kD1, kD2, TPoziomRaportu::Dni, w, komunikat),
            0);
        // Only the kind's two codes count, kod and kod + 1; for forfeits that is 7 + 8 = 15 units,
        // or (2 * 7 + 1) * 1'000000.
        EXPECT_EQ(w.Wiersze[0].Ilosc, 2);
        EXPECT_EQ(w.Wiersze[0].Wartosc, (2 * r.kod + 1) * 1'000000);
        ASSERT_EQ(WczytajRaportKonfPrzewlStrata(*kontekst, r.rodzaj, kD1, kD1, TPoziomRaportu::Zdarzenia, w,
                                                komunikat),
                  0);
        // On the event level the two events come in Kolejny order, kod before kod + 1.
        ASSERT_EQ(w.Wiersze.size(), 2u);
        EXPECT_EQ(w.Wiersze[0].Wartosc, r.kod * 1'000000);
        EXPECT_EQ(w.Wiersze[1].Wartosc, (r.kod + 1) * 1'000000);
    }
    TWynikRaportuZwrotow z;
    // Returns are the pair 19 and 20, so the same 25 events give them a count of two as well.
    ASSERT_EQ(WczytajRaportZwrotow(*kontekst, kD1, kD2, TPoziomRaportu::Dni, z, komunikat), 0);
    EXPECT_EQ(z.Wiersze[0].Ilosc, 2);
}

// Returns count KwotaPobrana: every return on the day level, only positive
// amounts summed; the event level shows the sale day, the receipt number
// (0 too) and the time when it is shown; the print-out whole.
TEST_F(RaportyDwupoziomowe, ZwrotyLiczaKwotePobrana) {
    // With PokazujGodzine set, the event level shows the time after the day.
    baza.Polaczenie.Wykonaj("UPDATE Stale SET PokazujGodzine=1");
    // Wartosc and KwotaPobrana differ, so the totals show that returns sum KwotaPobrana.
    Zdarzenie(1, kD2, 2, 19, 80'000000, 120'000000, "Obrączka", "Wada ukryta", kD2 + 0.5, kD1, 1234);
    Zdarzenie(2, kD2, 1, 20, 10'000000, 30'000000, "Kolczyki\r\nsrebrne", "", kD2 + 0.25, kD2, 0);
    // A negative KwotaPobrana is counted on both levels but summed only on the event level.
    Zdarzenie(2, kD2, 3, 20, 10'000000, -5'000000);
    Zdarzenie(2, kD2, 4, 5, 10'000000, 99'000000); // a sale, not a return

    TWynikRaportuZwrotow w;
    ASSERT_EQ(WczytajRaportZwrotow(*kontekst, kD1, kD2, TPoziomRaportu::Dni, w, komunikat), 0) << komunikat;
    ASSERT_EQ(w.Wiersze.size(), 3u);
    // Day kD2 has three returns, the sale left out, and its positive amounts sum to 120 + 30 =
    // 150,00; kD1 has none but keeps its row.
    EXPECT_EQ(w.Wiersze[0].Ilosc, 3);
    EXPECT_EQ(w.Wiersze[0].KwotaPobranaTekst, "150,00");
    EXPECT_EQ(w.Wiersze[1].Ilosc, 0);
    // Index 7 skips three header lines, three point lines and the outer rule, landing on the
    // column titles.
    EXPECT_EQ(w.Wydruk[kNaglowekPunktu.size() + 4], "|    DATA    | ILOŚĆ ZWROTÓW |       KWOTA       |");

    ASSERT_EQ(WczytajRaportZwrotow(*kontekst, kD2, kD2, TPoziomRaportu::Zdarzenia, w, komunikat), 0);
    ASSERT_EQ(w.Wiersze.size(), 3u);
    // All amounts count: 30 + 120 - 5 = 145,00.
    EXPECT_EQ(w.SumaTekst, "145,00");
    // Kolejny puts the Kolczyki return first; its date-time kD2 + 0.25 is a quarter of a day past
    // midnight, 06:00.
    EXPECT_EQ(w.Wiersze[0].DataCzasTekst, "2024-03-05  06:00");
    // A receipt number of 0 still prints as 0 rather than a blank.
    EXPECT_EQ(w.Wiersze[0].NrParagonuZwrotTekst, "0");
    EXPECT_EQ(w.Wiersze[1].DataSprzedazyTekst, "2024-03-04");
    const std::string podzial =
        "-------------+---------------------------+------------+------------+----------+"
        "---------------------------+-----------";
    // The third return has DataSprzedazy 0, which prints as 1899-12-30, the date of day number 0.
    EXPECT_EQ(
        w.Wydruk,
        Polacz(
            {{">>  RAPORT: [[B]]ZWROTY SPRZEDAŻY VAT-MARŻA[[B0]] <<", ">>  W DNIU: [[B]]2024-03-05[[B0]]",
              ""},
             kNaglowekPunktu,
             {std::string(118, '-'),
              "    [[B]]NUMER[[B0]]    |         [[B]]ZWRÓCONY[[B0]]          |   [[B]]DATA[[B0]]     |    "
              "[[B]]DATA[[B0]]    |  [[B]]NUMER[[B0]]   |          [[B]]POWÓD[[B0]]            |  "
              "[[B]]ZWRÓCONA[[B0]]",
              "    [[B]]UMOWY[[B0]]    |         [[B]]PRZEDMIOT[[B0]]         | [[B]]SPRZEDAŻY[[B0]]  |   "
              "[[B]]ZWROTU[[B0]]   | [[B]]PARAGONU[[B0]] |          [[B]]ZWROTU[[B0]]           |   "
              "[[B]]KWOTA[[B0]]",
              podzial,
              "    7 / 2023 | Kolczyki                  | 2024-03-05 | 2024-03-05 |        0 |               "
              "   "
              "         |      30,00",
              "             | srebrne                   |            |            |          |               "
              "   "
              "         |",
              podzial,
              "   15 / 2024 | Obrączka                  | 2024-03-04 | 2024-03-05 |     1234 | Wada ukryta   "
              "   "
              "         |     120,00",
              podzial,
              "    7 / 2023 |                           | 1899-12-30 | 2024-03-05 |        0 |               "
              "   "
              "         |      -5,00",
              podzial,
              "ILOŚĆ      [[B]]3[[B0]] |                           |            |            |          |    "
              " "
              "                      |     [[B]]145,00[[B0]]",
              std::string(118, '-'), "", "Raport wydrukował: Anna Nowak"}}));
}

// Loads read only: the file is unchanged on both levels of both reports;
// a combination no window produces fails like a failed read, unlogged; a
// failed event query is logged under the event level's tag; without a
// cashier there is no footer.
TEST_F(RaportyDwupoziomowe, OdczytNiczegoNieZmieniaABledyKonczaProgram) {
    // The second connection opens here, so Stan can be used only from this point on.
    inne.Otworz(baza.Polaczenie.Plik());
    Konfiskaty();
    const auto przed = Stan();
    TWynikRaportuKonfPrzewlStrata w;
    TWynikRaportuZwrotow z;
    // Both levels of the loss report and of returns run inside the read-only load.
    for (TPoziomRaportu p : {TPoziomRaportu::Dni, TPoziomRaportu::Zdarzenia}) {
        ASSERT_EQ(WczytajRaportKonfPrzewlStrata(*kontekst, TRodzajRaportuZdarzen::Straty, kD1, kD3, p, w,
                                                komunikat),
                  0);
        ASSERT_EQ(WczytajRaportZwrotow(*kontekst, kD1, kD3, p, z, komunikat), 0);
    }
    EXPECT_EQ(Stan(), przed);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());

    kontekst->UstawieniaLokalne.ZalogowanyKasjer = 0;
    // Without a logged-in cashier the print-out ends at the 118-character outer rule.
    ASSERT_EQ(WczytajRaportZwrotow(*kontekst, kD1, kD3, TPoziomRaportu::Zdarzenia, z, komunikat), 0);
    EXPECT_EQ(z.Wydruk.back(), std::string(118, '-'));

    const struct {
        int od;
        int doDnia;
        TPoziomRaportu poziom;
    } zle[] = {{kD2, kD1, TPoziomRaportu::Dni},
               {kD2, kD1, TPoziomRaportu::Zdarzenia},
               {kD1, kD2, TPoziomRaportu::Brak}};
    // A range that ends before it starts, on either level, and the Brak level are refused with the
    // read-error message; unlike a failed query, nothing is logged.
    for (const auto& c : zle) {
        komunikat.clear();
        EXPECT_EQ(WczytajRaportKonfPrzewlStrata(*kontekst, TRodzajRaportuZdarzen::Konfiskaty, c.od, c.doDnia,
                                                c.poziom, w, komunikat),
                  -1);
        EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    }
    EXPECT_EQ(Log(), "");

    // The returns event level reads ZdarzeniaUmowy, so dropping the view fails that load, logged
    // under tag 2.
    baza.Polaczenie.Wykonaj("DROP VIEW ZdarzeniaUmowy");
    EXPECT_EQ(WczytajRaportZwrotow(*kontekst, kD1, kD3, TPoziomRaportu::Zdarzenia, z, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    EXPECT_NE(Log().find("TRaportZwrotyForm.Wczytaj 2"), std::string::npos);
    // Without the Zdarzenia table the day level of the other report fails as well, logged under
    // tag 1 of its own window.
    baza.Polaczenie.Wykonaj("DROP TABLE Zdarzenia");
    EXPECT_EQ(WczytajRaportKonfPrzewlStrata(*kontekst, TRodzajRaportuZdarzen::Konfiskaty, kD1, kD3,
                                            TPoziomRaportu::Dni, w, komunikat),
              -1);
    EXPECT_NE(Log().find("TRaportKonfPrzewlStrataForm.Wczytaj 1"), std::string::npos);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());

    // The summary's report-and-summary print-out starts with this report's.
    std::vector<std::string> wydruk{"stare"};
    // With the database closed WydrukRaportuZwrotow returns -2 and leaves the caller's vector
    // empty, dropping its old contents.
    baza.Zamknij();
    EXPECT_EQ(WydrukRaportuZwrotow(*kontekst, kD1, kD3, TPoziomRaportu::Dni, wydruk, komunikat), -2);
    EXPECT_TRUE(wydruk.empty());
}

} // namespace
