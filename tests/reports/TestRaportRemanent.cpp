/*
 * Checks how a day's stock report is loaded from the database and printed. The RaportRemanentTest
 * fixture writes contracts, their items and stock-out periods into a fresh database, then
 * WczytajRemanent fills a TRemanent whose rows, item entries and per-kind summaries the tests
 * compare. WydrukRemanentu turns an already loaded TRemanent into print lines, which
 * WydrukRemanentuTest compares whole, line by line, for several row ranges. Przygotuj must run
 * before any helper, because Umowa, Przedmiot and Okres write through baza and Wczytaj reads
 * through kontekst. The last test covers the rules for asking for a row range, page numbering and
 * print parameters, with no database involved.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "printing/ZnacznikiWydruku.h"
#include "reports/RaportRemanent.h"
#include "reports/RaportRemanentWydruk.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace kredana;

namespace {

// The report day; every date in these tests is an offset from it, so the expectations hold
// whatever the day number is.
const int D = NumerDnia(2024, 6, 10);

// Whole zloty to TKwota units, e.g. Zl(100) is 100 * kJednostkaKwoty; the printed texts show it as
// "100,00".
constexpr TKwota Zl(std::int64_t zl) {
    return zl * kJednostkaKwoty;
}

// Kind codes written to RodzajPrzedmiotu; the summaries index them as code minus one (gold 0,
// silver 1, telephone 3), and kNieznany 0 has no summary slot of its own.
constexpr int kZloto = 1, kSrebro = 2, kTelefon = 4, kNieznany = 0;

// A database with a stock of contracts, and the loads over it.
class RaportRemanentTest : public testy::TestNowejBazy {
protected:
    // Runs once per test before any data is written; the point's lines set here come back in the
    // report header.
    void Przygotuj() override {
        kontekst = std::make_unique<TKontekstProgramu>(baza);
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        inne.Otworz(baza.Polaczenie.Plik());
    }

    // One contract row; -1 in masa, zamknieta or koszty means the value is unset, i.e. no mass,
    // still open, no cost day.
    struct TUmowaTestowa {
        int numer;
        int rodzaj = kZloto;
        TKwota kwota = Zl(100);
        TKwota masa = -1;
        // Granted 30 days before the report day, so by default the contract is held on it.
        int udzielona = D - 30;
        int zamknieta = -1;
        int koszty = -1;
        std::string opis = "";
    };
    // The contract's id is its number.
    void Umowa(const TUmowaTestowa& u) {
        // Builds the insert with named parameters; the client, contract type and year are the same
        // for every contract.
        TZapytanie q(baza.Polaczenie);
        q.Dodaj(
            "INSERT INTO Umowy (ID_Umowy, ID_Klienta, TypUmowy, Numer, Rok, Nazwisko, Imie, DataUdzielenia, "
            "DataZwrotu, DataZamkniecia, DataKoszty, Kwota, Masa, RodzajPrzedmiotu, Opis, Status) VALUES "
            "(:par_ID, 1, 1, :par_ID, 2024, 'Kowalski', 'Jan', :par_Od, :par_Zwrot, :par_Zamk, :par_Koszty, "
            ":par_Kwota, :par_Masa, :par_Rodzaj, :par_Opis, :par_Status)");
        q.Ustaw(":par_ID", u.numer);
        q.Ustaw(":par_Od", u.udzielona);
        // The return date is always 30 days after the grant, e.g. a grant at D - 40 gives D - 10,
        // which DataZwrotuZeZdarzen relies on.
        q.Ustaw(":par_Zwrot", u.udzielona + 30);
        q.Ustaw(":par_Zamk", u.zamknieta);
        q.Ustaw(":par_Koszty", u.koszty);
        q.Ustaw(":par_Kwota", u.kwota);
        q.Ustaw(":par_Masa", u.masa);
        q.Ustaw(":par_Rodzaj", u.rodzaj);
        q.Ustaw(":par_Opis", u.opis);
        // Status 1 for an open contract and 2 for a closed one, so Status always matches
        // DataZamkniecia.
        q.Ustaw(":par_Status", u.zamknieta < 0 ? 1 : 2);
        q.Wykonaj();
    }
    // One item of a contract; -1 in masa or proba leaves them unset, and a set proba is shown in
    // the entry as "pr.<proba>".
    void Przedmiot(int id, int umowa, int rodzaj, TKwota kwota, TKwota masa = -1, int proba = -1,
                   const std::string& nazwa = "pierścionek") {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("INSERT INTO SprzedazCzesciowa (ID_SprzedazCzesciowa, ID_Umowy, RodzajPrzedmiotu, Przedmiot, "
                "Masa, "
                "Proba, KwotaNabycia) VALUES (:par_ID, :par_Umowa, :par_Rodzaj, :par_Nazwa, :par_Masa, "
                ":par_Proba, "
                ":par_Kwota)");
        q.Ustaw(":par_ID", id);
        q.Ustaw(":par_Umowa", umowa);
        q.Ustaw(":par_Rodzaj", rodzaj);
        q.Ustaw(":par_Nazwa", nazwa);
        q.Ustaw(":par_Masa", masa);
        q.Ustaw(":par_Proba", proba);
        q.Ustaw(":par_Kwota", kwota);
        q.Wykonaj();
    }
    // A stock-out period: of the whole contract (przedmiot 0) or an item.
    void Okres(int umowa, int przedmiot, int od, int doDnia) {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("INSERT INTO SprzedazKonfiskata (ID_Umowy, ID_SprzedazCzesciowa, Typ, DataOD, DataDO) VALUES "
                "(:par_Umowa, :par_Przedmiot, 1, :par_Od, :par_Do)");
        q.Ustaw(":par_Umowa", umowa);
        q.Ustaw(":par_Przedmiot", przedmiot);
        q.Ustaw(":par_Od", od);
        q.Ustaw(":par_Do", doDnia);
        q.Wykonaj();
    }

    // Fails the test with the load's message when WczytajRemanent does not return 0, yet still
    // returns what was read.
    TRemanent Wczytaj(TRodzajRemanentu rodzaj = TRodzajRemanentu::Magazyn, int dzien = D) {
        TRemanent r;
        const int wynik = WczytajRemanent(*kontekst, dzien, rodzaj, r, komunikat);
        EXPECT_EQ(wynik, 0) << komunikat;
        return r;
    }
    // Row numbers in the order the report holds them, for comparing whole row sets and their order
    // at once.
    std::vector<int> Numery(const TRemanent& r) {
        std::vector<int> n;
        for (const TRaportRemanent& w : r.Wiersze) {
            n.push_back(w.Numer);
        }
        return n;
    }
    // The returned reference points into r.Wiersze; when the row is missing it records a failure
    // and returns a static empty row, so callers can keep reading fields.
    const TRaportRemanent& Wiersz(const TRemanent& r KREDANA_ZWIAZANY, int numer) {
        for (const TRaportRemanent& w : r.Wiersze) {
            if (w.Numer == numer) {
                return w;
            }
        }
        ADD_FAILURE() << "no row " << numer;
        static const TRaportRemanent brak;
        return brak;
    }
    // The row's entries as "description | amount | mass".
    std::vector<std::string> Pozycje(const TRemanent& r, int numer) {
        std::vector<std::string> wynik;
        for (const TPozycjaRemanentu* p : PozycjeWiersza(r, numer)) {
            wynik.push_back(p->PrzedmiotSiatka + " | " + p->KwotaNabyciaTekst + " | " + p->MasaTekst);
        }
        return wynik;
    }
    // The total changes on the main connection plus the other connection's data_version; an
    // unchanged pair means a load neither wrote nor committed anything.
    std::pair<int, std::int64_t> Stan() {
        return {sqlite3_total_changes(baza.Polaczenie.Uchwyt()), testy::Liczba(inne, "PRAGMA data_version")};
    }

    // Created in Przygotuj over baza; Wczytaj and the print tests depend on it.
    std::unique_ptr<TKontekstProgramu> kontekst;
    TPolaczenie inne;
};

// Which contracts each report kind admits on the day. In this table, Magazyn drops contracts
// granted after the day, closed on or before it, or under a whole-contract stock-out period that
// began on or before the day and is open or ends after it. Ksiegowosc also drops contracts with no
// cost day or a cost day after the day.
TEST_F(RaportRemanentTest, DopuszczenieWDniuRaportu) {
    struct {
        const char* opis;
        TUmowaTestowa umowa;
        int okresOd, okresDo; // a whole-contract stock-out period; okresOd 0: none
        bool magazyn, ksiegowosc;
    } const przypadki[] = {
        {"granted on the day", {1, kZloto, Zl(100), -1, D, -1, D}, 0, 0, true, true},
        {"granted the next day", {2, kZloto, Zl(100), -1, D + 1, -1, D + 1}, 0, 0, false, false},
        {"closed on the day", {3, kZloto, Zl(100), -1, D - 9, D, D - 9}, 0, 0, false, false},
        {"closed the next day", {4, kZloto, Zl(100), -1, D - 9, D + 1, D - 9}, 0, 0, true, true},
        {"no cost day", {5, kZloto, Zl(100), -1, D - 400, -1, -1}, 0, 0, true, false},
        {"cost day after the day", {6, kZloto, Zl(100), -1, D - 9, -1, D + 1}, 0, 0, true, false},
        {"cost day on the day", {7, kZloto, Zl(100), -1, D - 90, -1, D}, 0, 0, true, true},
        {"open stock-out period from before",
         {8, kZloto, Zl(100), -1, D - 9, -1, D - 9},
         D - 5,
         -1,
         false,
         false},
        {"stock-out period from the day", {9, kZloto, Zl(100), -1, D - 9, -1, D - 9}, D, -1, false, false},
        {"stock-out period ended on the day",
         {10, kZloto, Zl(100), -1, D - 9, -1, D - 9},
         D - 5,
         D,
         true,
         true},
        {"stock-out period ending after",
         {11, kZloto, Zl(100), -1, D - 9, -1, D - 9},
         D - 5,
         D + 1,
         false,
         false},
        {"stock-out period from the next day",
         {12, kZloto, Zl(100), -1, D - 9, -1, D - 9},
         D + 1,
         -1,
         true,
         true},
    };
    // Expected row numbers per kind, built in table order, which is also the order the rows are
    // expected in.
    std::vector<int> magazyn, ksiegowosc;
    for (const auto& p : przypadki) {
        Umowa(p.umowa);
        if (p.okresOd != 0) {
            Okres(p.umowa.numer, 0, p.okresOd, p.okresDo);
        }
        if (p.magazyn) {
            magazyn.push_back(p.umowa.numer);
        }
        if (p.ksiegowosc) {
            ksiegowosc.push_back(p.umowa.numer);
        }
    }
    // An item's period never takes the whole contract out.
    Okres(1, 99, D - 5, -1);
    // Each kind loads the same data, so only the admission rules differ between the two checks.
    EXPECT_EQ(Numery(Wczytaj(TRodzajRemanentu::Magazyn)), magazyn);
    EXPECT_EQ(Numery(Wczytaj(TRodzajRemanentu::Ksiegowosc)), ksiegowosc);

    const TRemanent r = Wczytaj();
    // A contract closed after the day shows its closing day in the end-date column, not its return
    // date.
    EXPECT_EQ(Wiersz(r, 4).DataZakonczeniaTekst, DataNaTekst(D + 1));
    EXPECT_EQ(Wiersz(r, 1).DataCzasUdzieleniaTekst, DataNaTekst(D));
    // Lp counts the admitted rows from 1, so the last Lp equals the number of Magazyn rows.
    EXPECT_EQ(r.Wiersze[0].LpTekst, "1");
    EXPECT_EQ(r.Wiersze.back().Lp, static_cast<int>(magazyn.size()));
}

// "Data zwrotu" of an open contract is its current term from its events:
// the latest new term of its extensions and deferrals, else DataZwrotu,
// whatever the stored DataOdroczenia says.
TEST_F(RaportRemanentTest, DataZwrotuZeZdarzen) {
    Umowa({1, kZloto, Zl(100), -1, D - 40});
    Umowa({2, kZloto, Zl(100), -1, D - 40});
    // Every contract gets a cost day, so both kinds admit it, and a stored DataOdroczenia of D +
    // 50 that must not show.
    baza.Polaczenie.Wykonaj("UPDATE Umowy SET DataKoszty=" + std::to_string(D - 40) +
                            ", DataOdroczenia=" + std::to_string(D + 50));
    const auto termin = [&](int umowa, TRodzajZdarzenia rodzaj, int data, int dzien) {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia, DataOdroczenia) VALUES "
                "(:par_ID_Umowy, :par_Data, 1, :par_Rodzaj, :par_DataOdroczenia)");
        q.Ustaw(":par_ID_Umowy", umowa);
        q.Ustaw(":par_Data", data);
        q.Ustaw(":par_Rodzaj", RodzajZdarzeniaDoBazy(rodzaj));
        q.Ustaw(":par_DataOdroczenia", dzien);
        q.Wykonaj();
    };
    // The extension sets D + 10 and a later deferral sets D + 20; the row is expected to show D +
    // 20.
    termin(1, TRodzajZdarzenia::Przedluzenie, D - 12, D + 10);
    termin(1, TRodzajZdarzenia::Odroczenie, D - 11, D + 20);
    for (const TRodzajRemanentu rodzaj : {TRodzajRemanentu::Magazyn, TRodzajRemanentu::Ksiegowosc}) {
        const TRemanent r = Wczytaj(rodzaj);
        EXPECT_EQ(Wiersz(r, 1).DataZakonczeniaTekst, DataNaTekst(D + 20));
        // Contract 2 has no events, so its return date D - 40 + 30 = D - 10 is shown.
        EXPECT_EQ(Wiersz(r, 2).DataZakonczeniaTekst, DataNaTekst(D - 10));
    }
}

// How held items, items sold before the day and the rest of a contract's amount and mass become
// entries and summaries.
TEST_F(RaportRemanentTest, PrzedmiotyResztaIPozostalaKwota) {
    // 1000 zł in two items, the 300 zł one sold before the day.
    Umowa({1, kZloto, Zl(1000), Zl(20)});
    // This item is taken out at D - 3 by the open period below, so contract 1 keeps 1000 - 300 =
    // 700 zł and 20 - 6 = 14 g.
    Przedmiot(11, 1, kZloto, Zl(300), Zl(6), 585, "łańcuszek");
    Przedmiot(12, 1, kZloto, Zl(500), Zl(10), 585, "pierścionek");
    Okres(1, 11, D - 3, -1);
    // Items worth more than the contract: no rest, the row holds them all.
    Umowa({2, kSrebro, Zl(100), Zl(50)});
    // These two items together make 150 zł, more than the 100 zł contract, so the row's remaining
    // amount is 150 with 30 g, and there is no rest entry.
    Przedmiot(21, 2, kSrebro, Zl(80), Zl(30));
    Przedmiot(22, 2, kSrebro, Zl(70), -1);
    // Gold of 10 g whose only 10 g item left the stock: the rest has no mass.
    Umowa({3, kZloto, Zl(400), Zl(10)});
    // Taken out the day before, leaving 400 - 150 = 250 zł and 0 g, which shows as "-" in the row
    // but "0,00" in the rest entry.
    Przedmiot(31, 3, kZloto, Zl(150), Zl(10), -1, "");
    Okres(3, 31, D - 1, -1);
    // A telephone (no mass) with one held item and a rest.
    Umowa({4, kTelefon, Zl(600), -1});
    Przedmiot(41, 4, kTelefon, Zl(250), -1, -1, "Nokia");
    // All items gone and the amount covered.
    Umowa({5, kSrebro, Zl(100), Zl(5)});
    // This single item covers the whole 100 zł and is out, so the row stays with 0,00 and no
    // entries.
    Przedmiot(51, 5, kSrebro, Zl(100), Zl(5));
    Okres(5, 51, D - 2, -1);
    // An item registered after the day, no period over it: still held; one
    // whose stock-out ended on the day is back.
    Umowa({6, kTelefon, Zl(300)});
    Przedmiot(61, 6, kTelefon, Zl(200), -1, -1, "Samsung");
    Przedmiot(62, 6, kTelefon, Zl(100), -1, -1, "ładowarka");
    // The period ends on the day, so item 62 counts as held again and the two items make up the
    // full 300 zł.
    Okres(6, 62, D - 4, D);

    const TRemanent r = Wczytaj();
    struct {
        int numer;
        const char* kwota;
        const char* masa;
        std::vector<std::string> pozycje;
    } const oczekiwane[] = {
        {1, "700,00", "14,00", {"pierścionek Złoto pr.585 | 500,00 | 10,00", "Pozostałe | 200,00 | 4,00"}},
        {2, "150,00", "30,00", {"pierścionek Srebro | 80,00 | 30,00", "pierścionek Srebro | 70,00 | -"}},
        {3, "250,00", "-", {"Pozostałe | 250,00 | 0,00"}},
        {4, "600,00", "-", {"Telefon Nokia | 250,00 | -", "Pozostałe | 350,00 | 0,00"}},
        {5, "0,00", "-", {}},
        {6, "300,00", "-", {"Telefon Samsung | 200,00 | -", "Telefon ładowarka | 100,00 | -"}},
    };
    // All six contracts are still rows, including contract 5 with nothing left.
    ASSERT_EQ(r.Wiersze.size(), std::size(oczekiwane));
    for (const auto& o : oczekiwane) {
        // For contract 1 the held 500 zł / 10 g item leaves a rest of 700 - 500 = 200 zł and 14 -
        // 10 = 4 g.
        const TRaportRemanent& w = Wiersz(r, o.numer);
        EXPECT_TRUE(w.MaPrzedmioty) << o.numer;
        EXPECT_EQ(w.KwotaPozostalaTekst, o.kwota) << o.numer;
        EXPECT_EQ(w.MasaPozostalaTekst, o.masa) << o.numer;
        EXPECT_EQ(Pozycje(r, o.numer), o.pozycje) << o.numer;
        EXPECT_EQ(w.KwotaPozostalych, 0) << o.numer;
    }
    // Each rest entry stands right after its contract's held items, or at
    // the end when none is held.
    std::vector<std::string> kolejnosc;
    // Collects the flat entry list as contract id plus "R" for a rest entry; contract 3's rest
    // goes last because none of its items is held.
    for (const TPozycjaRemanentu& p : r.Pozycje) {
        kolejnosc.push_back(std::to_string(p.ID_Umowy) + (p.Reszta ? "R" : ""));
    }
    EXPECT_EQ(kolejnosc, (std::vector<std::string>{"1", "1R", "2", "2", "4", "4R", "6", "6", "3R"}));

    // Gold: 700 + 250 in two rows, mass only from the row that has one.
    EXPECT_EQ(r.Podsumowanie[0], (std::array<std::string, 4>{"2", "14,00", "67,86", "950,00"}));
    // Silver: row 5 counts but adds nothing; its unset mass adds nothing.
    EXPECT_EQ(r.Podsumowanie[1], (std::array<std::string, 4>{"2", "30,00", "5,00", "150,00"}));
    // Telephone rows 4 and 6 give 600 + 300 = 900 zł, and mass and average print as "-".
    EXPECT_EQ(r.Podsumowanie[3], (std::array<std::string, 4>{"2", "-", "-", "900,00"}));
    // The total counts all six rows and adds 700 + 150 + 250 + 600 + 0 + 300 = 2000 zł; it shows
    // no mass or average.
    EXPECT_EQ(r.Podsumowanie[kRazemRemanentu], (std::array<std::string, 4>{"6", "-", "-", "2000,00"}));
}

// A zero mass is a set mass, so gold prints 0,00 for mass and average rather than "-". Per these
// expectations, the unknown kind adds to the row count but to no amount.
TEST_F(RaportRemanentTest, PodsumowanieRodzajowINieznanyRodzaj) {
    // Gold with an amount but a mass of 0; a contract of an unknown kind.
    Umowa({1, kZloto, Zl(120), 0});
    Umowa({2, kNieznany, Zl(999), Zl(3)});
    Umowa({3, kZloto, Zl(80), -1});
    const TRemanent r = Wczytaj();
    // Gold is 120 + 80 = 200 zł over 0 g; the average prints as 0,00 rather than dividing by zero.
    EXPECT_EQ(r.Podsumowanie[0], (std::array<std::string, 4>{"2", "0,00", "0,00", "200,00"}));
    for (std::size_t k = 1; k < kIloscRodzajowRemanentu; ++k) {
        EXPECT_EQ(r.Podsumowanie[k], (std::array<std::string, 4>{"-", "-", "-", "-"})) << k;
    }
    // The count of 3 includes the unknown contract, while the amount leaves out its 999 zł.
    EXPECT_EQ(r.Podsumowanie[kRazemRemanentu], (std::array<std::string, 4>{"3", "-", "-", "200,00"}));
    EXPECT_EQ(r.Ilosci[0], 2);
}

TEST_F(RaportRemanentTest, BezUmowINieznanyRodzajRaportu) {
    // An empty database still loads successfully, with every kind summary shown as "-".
    TRemanent r = Wczytaj();
    EXPECT_TRUE(r.Wiersze.empty());
    for (std::size_t k = 0; k < kIloscRodzajowRemanentu; ++k) {
        EXPECT_EQ(r.Podsumowanie[k], (std::array<std::string, 4>{"-", "-", "-", "-"})) << k;
    }
    // The total row prints 0 and 0,00 rather than "-" even with no rows.
    EXPECT_EQ(r.Podsumowanie[kRazemRemanentu], (std::array<std::string, 4>{"0", "-", "-", "0,00"}));
    // The header has the day in bold, a blank line, the point's lines after ">>  " with the name's
    // mark-up gone, and a closing blank line.
    EXPECT_EQ(r.Naglowek, (std::vector<std::string>{">>  NA DZIEŃ: [[B]]2024-06-10[[B0]]", "",
                                                    ">>  Lombard Pod Zegarem", ">>  ul. Długa 1", ""}));

    // Without a kind nothing is read.
    Umowa({1});
    // Reuses r from the load above; the empty header afterwards shows that this call also clears
    // what that load had set.
    EXPECT_EQ(WczytajRemanent(*kontekst, D, TRodzajRemanentu::Nieznany, r, komunikat), 0);
    EXPECT_TRUE(r.Wiersze.empty());
    EXPECT_TRUE(r.Naglowek.empty());
}

// A successful load writes nothing, and a failed one returns -1 with a message, logs, leaves no
// rows and no open transaction.
TEST_F(RaportRemanentTest, WczytanieNiczegoNieZmieniaABladKonczy) {
    Umowa({1, kZloto, Zl(1000), Zl(20)});
    Przedmiot(11, 1, kZloto, Zl(300), Zl(6));
    Okres(1, 11, D - 3, -1);
    const auto przed = Stan();
    // Both kinds are loaded, so neither leaves a write or commit behind.
    for (TRodzajRemanentu rodzaj : {TRodzajRemanentu::Magazyn, TRodzajRemanentu::Ksiegowosc}) {
        Wczytaj(rodzaj);
    }
    EXPECT_EQ(Stan(), przed);

    // Removing a table the load reads forces its query to fail.
    baza.Polaczenie.Wykonaj("DROP TABLE SprzedazCzesciowa");
    TRemanent r;
    EXPECT_EQ(WczytajRemanent(*kontekst, D, TRodzajRemanentu::Magazyn, r, komunikat), -1);
    EXPECT_FALSE(komunikat.empty());
    // The failure is expected in Error.log under this marker.
    EXPECT_NE(folder.CzytajPlik("Error.log").find("TRaportRemanentForm.Wczytaj 1"), std::string::npos);
    EXPECT_TRUE(r.Wiersze.empty());
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
}

} // namespace

namespace {

// Three contracts: one with a two-line description, one telephone split
// into an item and its rest, one without items or description.
class WydrukRemanentuTest : public RaportRemanentTest {
protected:
    // The base Przygotuj must run first for kontekst, and the contracts are written before the
    // single load into remanent.
    void Przygotuj() override {
        RaportRemanentTest::Przygotuj();
        // The "\r\n" in the description splits into two printed description lines.
        Umowa({1, kZloto, Zl(1000), Zl(20), D - 30, -1, D - 30, "złoty pierścionek\r\nz oczkiem"});
        // Closed two days after the report day, so that day appears in the row's return column.
        Umowa({2, kTelefon, Zl(600), -1, D - 20, D + 2, D - 20});
        Przedmiot(21, 2, kTelefon, Zl(250), -1, -1, "Nokia");
        // A description of only spaces prints as none, so row 3 is a bare row line.
        Umowa({3, kSrebro, Zl(100), Zl(5), D - 10, -1, D - 10, "  "});
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("INSERT OR REPLACE INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) "
                "VALUES (3, :par_Kasjer, 'a', '', '', '', '')");
        // The cashier's name is stored encoded; the footer is expected to show it decoded.
        q.Ustaw(":par_Kasjer", ZakodujDoBazy("Anna Nowak"));
        q.Wykonaj();
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        remanent = Wczytaj();
    }
    TRemanent remanent;
};

const std::vector<std::string> kTytul = {">>    RAPORT: [[B]]REMANENT - MAGAZYN[[B0]]<<"};
const std::vector<std::string> kNaglowek = {">>  NA DZIEŃ: [[B]]2024-06-10[[B0]]", "",
                                            ">>  Lombard Pod Zegarem", ">>  ul. Długa 1", ""};
// The full-width rule; 118 is the width the last check expects of every full line.
const std::string kRegula(118, '-');
const std::string kPodregula = "-----------------------+-----------------------------------------------------"
                               "--------------+------------+-------------";
const std::vector<std::string> kGlowki = {
    kRegula,
    "   [[B]]LP[[B0]]   |     [[B]]NUMER[[B0]]    |      [[B]]NAZWISKO I IMIĘ[[B0]]       |    "
    "[[B]]DATA[[B0]]    |  "
    "  [[B]]DATA[[B0]]    |   [[B]]KWOTA[[B0]]    |    [[B]]KWOTA[[B0]]   |    [[B]]MASA[[B0]]",
    "        |     [[B]]UMOWY[[B0]]    |                            | [[B]]UDZIELENIA[[B0]] |   "
    "[[B]]ZWROTU[[B0]]   | "
    "  [[B]]UMOWY[[B0]]    |  [[B]]POZOSTAŁA[[B0]] |",
    "--------+--------------+----------------------------+------------+------------+------------+------------"
    "+-------------"};
// Row 1: the row line, a sub-rule, the OPIS block with one line per description line, then two
// sub-rules ending the row.
const std::vector<std::string> kWiersz1 = {"      1 |     1 / 2024 | Kowalski Jan               | 2024-05-11 "
                                           "| 2024-06-10 |    1000,00 |    1000,00 |        20,00",
                                           kPodregula,
                                           "                       | [[U]]OPIS:[[U0]]                        "
                                           "                                     |            |",
                                           "                       | złoty pierścionek                       "
                                           "                          |            |",
                                           "                       | z oczkiem                               "
                                           "                          |            |",
                                           kPodregula,
                                           kPodregula};
// Row 2 has items, so its amount and mass columns stay empty and a PRZEDMIOTY block follows with
// the held item, the rest and a RAZEM line of 250 + 350 = 600.
const std::vector<std::string> kWiersz2 = {
    "      2 |     2 / 2024 | Kowalski Jan               | 2024-05-21 | 2024-06-12 |     600,00 |            "
    "|",
    kPodregula,
    "                       | [[U]]PRZEDMIOTY:[[U0]]                                                       | "
    "           |",
    "                       | Telefon Nokia                                                     |     250,00 "
    "|            -",
    "                       | Pozostałe                                                         |     350,00 "
    "|         0,00",
    "                       "
    "|-------------------------------------------------------------------+------------+-------------",
    "                       | RAZEM                                                             |     600,00 "
    "|            -",
    kPodregula,
    kPodregula};
// The last row: no description, so the full rule follows the row line.
const std::vector<std::string> kWiersz3 = {"      3 |     3 / 2024 | Kowalski Jan               | 2024-05-31 "
                                           "| 2024-06-30 |     100,00 |     100,00 |         5,00",
                                           kRegula};
const std::vector<std::string> kGlowkiSum = {kRegula,
                                             "                                                               "
                                             "     |  [[B]]ILOŚĆ[[B0]]  |    [[B]]MASA[[B0]]    | "
                                             " [[B]]ŚREDNIO[[B0]]   |    [[B]]KWOTA[[B0]]",
                                             "                                                               "
                                             "     |  [[B]]UMÓW[[B0]]   |            | [[B]]ZA 1 "
                                             "GRAM[[B0]]  |  [[B]]POZOSTAŁA[[B0]]",
                                             "---------------------------------------------------------------"
                                             "-----+---------+------------+------------+-------------"};
// Per-kind lines appear only for kinds with rows; the averages are 1000 / 20 = 50 and 100 / 5 =
// 20, and the total is 1000 + 100 + 600 = 1700.
const std::vector<std::string> kSumy = {"Złoto                                                               "
                                        "|       1 |      20,00 |      50,00 |      1000,00",
                                        "Srebro                                                              "
                                        "|       1 |       5,00 |      20,00 |       100,00",
                                        "Telefony                                                            "
                                        "|       1 |          - |          - |       600,00",
                                        kGlowkiSum[3],
                                        "[[B]]RAZEM[[B0]]                                                    "
                                        "           |       [[B]]3[[B0]] |          "
                                        "[[B]]-[[B0]] |          [[B]]-[[B0]] |      [[B]]1700,00[[B0]]",
                                        kRegula};
const std::vector<std::string> kStopka = {"", "Raport wydrukował: Anna Nowak"};

// Concatenates the parts in the given order.
std::vector<std::string> Zlacz(std::initializer_list<std::vector<std::string>> czesci) {
    std::vector<std::string> wynik;
    for (const auto& c : czesci) {
        wynik.insert(wynik.end(), c.begin(), c.end());
    }
    return wynik;
}

// The range is in Lp numbers. A range starting after row 1 drops the title, header and column
// heads, and the summary is printed only when the range reaches the last row. Podsumowanie alone
// ignores the range.
TEST_F(WydrukRemanentuTest, WydrukiCaloscIPrzedzialy) {
    const auto Lista = TWydrukRemanentu::Lista;
    const auto Oba = TWydrukRemanentu::ListaIPodsumowanie;
    struct {
        TWydrukRemanentu wydruk;
        TPrzedzialRemanentu przedzial;
        std::vector<std::string> linie;
    } const przypadki[] = {
        {Lista, {1, 3}, Zlacz({kTytul, kNaglowek, kGlowki, kWiersz1, kWiersz2, kWiersz3, kStopka})},
        {Lista, {1, 2}, Zlacz({kTytul, kNaglowek, kGlowki, kWiersz1, kWiersz2, kStopka})},
        {Lista, {2, 2}, Zlacz({kWiersz2, kStopka})},
        {Oba,
         {1, 3},
         Zlacz({kTytul, kNaglowek, kGlowki, kWiersz1, kWiersz2, kWiersz3, kGlowkiSum, kSumy, kStopka})},
        {Oba, {1, 2}, Zlacz({kTytul, kNaglowek, kGlowki, kWiersz1, kWiersz2, kStopka})},
        {Oba, {2, 3}, Zlacz({kWiersz2, kWiersz3, kGlowkiSum, kSumy, kStopka})},
        {TWydrukRemanentu::Podsumowanie,
         {2, 2},
         Zlacz({{">>    RAPORT: [[B]]REMANENT - MAGAZYN (PODSUMOWANIE)[[B0]]<<"},
                kNaglowek,
                kGlowkiSum,
                kSumy,
                kStopka})},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(WydrukRemanentu(remanent, p.wydruk, p.przedzial), p.linie)
            << static_cast<int>(p.wydruk) << " " << p.przedzial.LpOd << "-" << p.przedzial.LpDo;
    }
    // The printed widths: full lines 118, a row with items and the
    // description lines 105; the column heads at their widths with mark-up.
    const auto Znaki = [](const std::string& t) {
        std::size_t n = 0;
        for (char c : t) {
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }
        return n;
    };
    // Widths, mark-up included, of the four column-head lines of the list and summary.
    const std::set<std::size_t> szerokosciGlowek = {201, 160, 158, 149};
    for (const std::string& l : WydrukRemanentu(remanent, Oba, {1, 3})) {
        const std::size_t znaki = Znaki(UsunZnacznikiWydruku(l));
        const bool glowka = szerokosciGlowek.count(Znaki(l)) != 0;
        // Every line is expected to be full width (118), row width (105), a column head, a ">>"
        // header line, blank or the footer.
        EXPECT_TRUE(znaki == 118 || znaki == 105 || glowka || l.rfind(">>", 0) == 0 || l.empty() ||
                    l == kStopka[1])
            << l;
    }
}

TEST_F(RaportRemanentTest, WydrukBezWierszy) {
    // With no contracts, the header still shows the kind's name in the title.
    const TRemanent r = Wczytaj(TRodzajRemanentu::Ksiegowosc);
    const std::vector<std::string> tytul = {">>    RAPORT: [[B]]REMANENT - KSIĘGOWOŚĆ[[B0]]<<"};
    // The range {1, 0} holds no rows, so the list is only its title and header, with no column
    // heads and no footer.
    EXPECT_EQ(WydrukRemanentu(r, TWydrukRemanentu::Lista, {1, 0}), Zlacz({tytul, kNaglowek}));
    // The summary keeps its heads and its RAZEM line with 0 and 0,00, with no kind lines because
    // no kind has rows.
    EXPECT_EQ(WydrukRemanentu(r, TWydrukRemanentu::ListaIPodsumowanie, {1, 0}),
              Zlacz({tytul,
                     kNaglowek,
                     kGlowkiSum,
                     {"[[B]]RAZEM[[B0]]                                                               |      "
                      " [[B]]0[[B0]] | "
                      "         [[B]]-[[B0]] |          [[B]]-[[B0]] |         [[B]]0,00[[B0]]",
                      kRegula}}));
    // Nothing loaded: nothing to print.
    EXPECT_TRUE(WydrukRemanentu(TRemanent{}, TWydrukRemanentu::Podsumowanie, {1, 0}).empty());
}

// Rules that need no database. In this table, the range is asked for only with at least two rows
// and either the printer type 1 or RemanentODDO set.
TEST(ReguleWydrukuRemanentu, PrzedzialINumeryStron) {
    constexpr int Windows = 0, Iglowa = 1;
    struct {
        int drukarka, oddo, wierszy;
        bool pytaj;
    } const pytania[] = {
        {Iglowa, 0, 1, false}, {Iglowa, 0, 2, true},   {Windows, 0, 2, false},
        {Windows, 1, 2, true}, {Windows, 1, 1, false}, {Iglowa, 0, 0, false},
    };
    // Each case starts from default settings and sets only the two fields under test.
    for (const auto& p : pytania) {
        TUstawieniaLokalne u;
        u.RodzajDrukarki = static_cast<std::uint8_t>(p.drukarka);
        u.RemanentODDO = static_cast<std::uint8_t>(p.oddo);
        EXPECT_EQ(CzyPytacOPrzedzial(p.wierszy, u), p.pytaj) << p.drukarka << p.oddo << p.wierszy;
    }
    // With 10 rows, under printer type 0 and RemanentODDO set, the list is numbered only when the
    // range covers rows 1 to 10. With RemanentODDO off, or for Podsumowanie, it is numbered
    // whatever the range.
    const auto Lista = TWydrukRemanentu::Lista;
    struct {
        TWydrukRemanentu wydruk;
        TPrzedzialRemanentu przedzial;
        int drukarka, oddo;
        bool numery;
    } const numery[] = {
        {Lista, {1, 10}, Windows, 1, true},
        {Lista, {3, 5}, Windows, 1, false},
        {Lista, {1, 4}, Windows, 1, false},
        {Lista, {1, 4}, Iglowa, 0, true},
        {Lista, {3, 5}, Windows, 0, true},
        {TWydrukRemanentu::ListaIPodsumowanie, {6, 10}, Windows, 1, false},
        {TWydrukRemanentu::Podsumowanie, {3, 5}, Windows, 1, true},
    };
    for (const auto& n : numery) {
        TUstawieniaLokalne u;
        u.RodzajDrukarki = static_cast<std::uint8_t>(n.drukarka);
        u.RemanentODDO = static_cast<std::uint8_t>(n.oddo);
        EXPECT_EQ(NumeryStronRemanentu(n.wydruk, n.przedzial, 10, u), n.numery)
            << n.przedzial.LpOd << "-" << n.przedzial.LpDo << " " << n.drukarka << n.oddo;
        // The parameters follow the numbering decision passed in; the fonts, pitch, single-page
        // layout and spacing are the same for every print kind.
        const TParametryWydruku par = ParametryWydrukuRemanentu(n.wydruk, n.numery);
        EXPECT_EQ(par.PageNumbers, n.numery);
        EXPECT_EQ(std::tie(par.FontA4, par.FontA5, par.Pitch, par.TwoUp, par.Spacing8),
                  std::make_tuple(7, 5, 20, false, true));
    }
    // Each print kind has its own title.
    EXPECT_EQ(ParametryWydrukuRemanentu(TWydrukRemanentu::Lista, true).Title, "Raport Remanent");
    EXPECT_EQ(ParametryWydrukuRemanentu(TWydrukRemanentu::Podsumowanie, true).Title,
              "Raport Podsumowanie Remanentu");
    EXPECT_EQ(ParametryWydrukuRemanentu(TWydrukRemanentu::ListaIPodsumowanie, true).Title,
              "Raport Podsumowanie Remanent");
}

} // namespace
