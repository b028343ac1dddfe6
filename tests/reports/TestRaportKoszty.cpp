/*
 * Tests the daily costs report (WczytajRaportKoszty into a TRaportKoszty) and the multi-day one
 * (WczytajRaportKosztyWielodniowy into a TRaportKosztyWielodniowe, whose Dni holds a "Razem" row
 * and then one row per day). Each test starts on a new database. The fixture fixes the clock,
 * point 1 and cashier 3, and the tests insert contracts straight into Umowy, with extensions in
 * Zdarzenia, before a load. The tests compare the loaded sums and texts, the print-outs, the
 * contract panel from UmowaWierszaKosztow, and the database state around the loads. The two
 * reports are checked against each other, so a rule changed in one must be matched in the other.
 */
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/Zegar.h"
#include "reports/RaportKoszty.h"
#include "reports/RaportKosztyWielodniowy.h"
#include "tests/reports/TestRaportOdkupDane.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace kredana;
using testy::Zl;

namespace {

// Day number of 2024-06-10, which each test reports on; the print-outs show it and the next days
// as 2024-06-10, 2024-06-11 and 2024-06-12.
const int kDzien = NumerDnia(2024, 6, 10);
// A stored type code that is neither KupnoOdkup nor Przechowanie: such a contract counts only in
// the total, and its print-out row has an empty type cell.
constexpr long long kTypNieznany = 9;

// One contract to insert. A DataKoszty of -1 gives a contract with no costs day, which no report
// lists.
struct TKosztProby {
    int Numer;
    long long Typ; // stored code
    TKwota Kwota;
    int DataKoszty;
    // Grant day. Umowa stores the return day as this plus 30, and a row shows that as its term
    // unless an extension gives another.
    int DataUdzielenia;
    // These defaults are what the panel shows, as "Nowak Anna", for a contract deleted after the
    // load.
    std::string Nazwisko = "Nowak";
    std::string Imie = "Anna";
    std::string Opis = "";
};

// Gives the code stored in TypUmowy, so TKosztProby can hold either a known type or kTypNieznany.
long long Kod(TTypUmowy t) {
    return TypUmowyDoBazy(t);
}

// Fresh database per test, plus a program context, both reports' results and a second connection,
// all used by the helpers below.
class RaportKoszty : public testy::TestNowejBazy {
protected:
    void Przygotuj() override {
        kontekst = std::make_unique<TKontekstProgramu>(baza);
        // Fixes the clock half a day into kDzien, so every run sees the same time.
        kontekst->Zegar = ZegarStaly(kDzien + 0.5);
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        // These point lines head both print-outs. The name's own mark-up is dropped there and
        // prints as ">>  Lombard Pod Zegarem".
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        // Cashier 3 is the logged-in one, so print-outs end with "Raport wydrukował: Anna
        // Kowalska".
        testy::DodajKasjeraProby(baza.Polaczenie, 3, "Anna Kowalska");
        inne.Otworz(baza.Polaczenie.Plik());
    }

    // Inserts a contract of client 1 for 2024 with Status 2 and returns its row id. Tests use the
    // id to attach extensions, update the row or delete it.
    std::int32_t Umowa(const TKosztProby& u) {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj(
            "INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, Nazwisko, Imie, DataUdzielenia, "
            "DataZwrotu, DataKoszty, Kwota, Status, Opis) VALUES (1, :par_Numer, 2024, :par_TypUmowy, "
            ":par_Nazwisko, :par_Imie, :par_DataUdzielenia, :par_DataZwrotu, :par_DataKoszty, :par_Kwota, "
            "2, :par_Opis)");
        q.Ustaw(":par_Numer", u.Numer);
        q.Ustaw(":par_TypUmowy", static_cast<std::int64_t>(u.Typ));
        q.Ustaw(":par_Nazwisko", u.Nazwisko);
        q.Ustaw(":par_Imie", u.Imie);
        q.Ustaw(":par_DataUdzielenia", u.DataUdzielenia);
        // Return day is grant day plus 30. For example, grant day kDzien - 3 prints as 2024-07-07.
        q.Ustaw(":par_DataZwrotu", u.DataUdzielenia + 30);
        q.Ustaw(":par_DataKoszty", u.DataKoszty);
        q.Ustaw(":par_Kwota", u.Kwota);
        q.Ustaw(":par_Opis", u.Opis);
        q.Wykonaj();
        // Read right after the insert, before any other write could move the last id.
        return static_cast<std::int32_t>(baza.Polaczenie.OstatniId());
    }

    // Contracts of both types, of none, of 0,00 zł, without a costs day and
    // outside the range kDzien .. kDzien + 2.
    void Oddzial() {
        // Day kDzien holds 5 and 3, and kDzien + 1 holds 7 (0 zł) and 8 (unknown type). Contract 9
        // has no costs day, 10 falls after the range and 11 falls the day before it.
        const TKosztProby umowy[] = {
            {5, Kod(TTypUmowy::KupnoOdkup), Zl(10000), kDzien, kDzien - 3},
            {3, Kod(TTypUmowy::Przechowanie), Zl(25050), kDzien, kDzien - 1},
            {7, Kod(TTypUmowy::KupnoOdkup), 0, kDzien + 1, kDzien - 5},
            {8, kTypNieznany, Zl(1000), kDzien + 1, kDzien - 6},
            {9, Kod(TTypUmowy::KupnoOdkup), Zl(4000), -1, kDzien},
            {10, Kod(TTypUmowy::Przechowanie), Zl(100), kDzien + 3, kDzien},
            {11, Kod(TTypUmowy::Przechowanie), Zl(700), kDzien - 1, kDzien - 2},
        };
        for (const TKosztProby& u : umowy) {
            Umowa(u);
        }
    }

    // Both loads return 0 on success and -1 on a database error, with the message in komunikat.
    int Dzienny(int od, int doDnia) { return WczytajRaportKoszty(*kontekst, od, doDnia, dzienny, komunikat); }
    int Wielodniowy(int od, int doDnia) {
        return WczytajRaportKosztyWielodniowy(*kontekst, od, doDnia, wielodniowy, komunikat);
    }

    // What any change to the file would move.
    std::pair<int, std::int64_t> Stan() {
        // total_changes counts writes through this connection, and data_version read through inne
        // catches commits by it. Between them, a write by either connection shows.
        return {sqlite3_total_changes(baza.Polaczenie.Uchwyt()), testy::Liczba(inne, "PRAGMA data_version")};
    }

    std::unique_ptr<TKontekstProgramu> kontekst;
    // Filled in place by Dzienny; a failed load must leave it as it was.
    TRaportKoszty dzienny;
    TRaportKosztyWielodniowe wielodniowy;
    // Opened by Przygotuj, used only by Stan.
    TPolaczenie inne;
};

// The four texts of a daily report: each type's sum with count, the total with count, and the
// total amount alone.
std::vector<std::string> Teksty(const TRaportKoszty& r) {
    return {r.KupnoOdkupTekst, r.PrzechowanieTekst, r.RazemTekst, r.KwotaRazemTekst};
}
// The same four texts of a multi-day row, the last formatted from KwotaRazem, so a row and a daily
// report compare entry by entry.
std::vector<std::string> Teksty(const TRaportKosztyWielodniowy& r) {
    return {r.KwotaKupnoOdkupTekst, r.KwotaPrzechowanieTekst, r.KwotaRazemTekst, FormatujKwote(r.KwotaRazem)};
}

// Each day's costs by contract type: a contract of no known type counts
// only in the total, one without a costs day or outside the period nowhere;
// one day lists by number. A type whose contracts are all of 0,00 zł reads
// "0,00 (0)" in the daily report (its total is not above 0), while the total
// of the day still counts them; a multi-day row counts them in its type.
TEST_F(RaportKoszty, KosztyWedlugTypuIDnia) {
    Oddzial();
    struct {
        int Dzien;
        std::vector<int> Numery;
        std::vector<std::string> Teksty;
    } const przypadki[] = {
        {kDzien, {3, 5}, {"100,00 (1)", "250,50 (1)", "350,50 (2)", "350,50"}},
        {kDzien + 1, {7, 8}, {"0,00 (0)", "0,00 (0)", "10,00 (2)", "10,00"}},
        {kDzien + 2, {}, {"0,00 (0)", "0,00 (0)", "0,00 (0)", "0,00"}},
        {kDzien - 1, {11}, {"0,00 (0)", "7,00 (1)", "7,00 (1)", "7,00"}},
    };
    for (const auto& p : przypadki) {
        // Each case loads a one-day report over the same fixture data. Each load replaces
        // dzienny's list, so rows from the previous day must not remain.
        ASSERT_EQ(Dzienny(p.Dzien, p.Dzien), 0) << komunikat;
        std::vector<int> numery;
        for (const TUmowaKosztow& u : dzienny.ListaUmow) {
            numery.push_back(u.Numer);
        }
        EXPECT_EQ(numery, p.Numery) << DataNaTekst(p.Dzien);
        EXPECT_EQ(Teksty(dzienny), p.Teksty) << DataNaTekst(p.Dzien);
        // The count covers every listed row, zero-amount and unknown-type ones included: on kDzien
        // + 1 that is 7 and 8, so 2.
        EXPECT_EQ(dzienny.Razem.Ilosc, static_cast<std::int32_t>(dzienny.ListaUmow.size()));
    }

    ASSERT_EQ(Wielodniowy(kDzien, kDzien + 2), 0) << komunikat;
    // Three days give four rows: Dni[0] is "Razem" with Data 0, then kDzien, kDzien + 1 and kDzien
    // + 2.
    ASSERT_EQ(wielodniowy.Dni.size(), 4u);
    // The "Razem" row adds contract 5 (100,00) and 7 (0,00) as "100,00 (2)". Its total is 100,00 +
    // 250,50 + 0,00 + 10,00 = 360,50 from 4 contracts; 11 at kDzien - 1 stays out.
    const std::vector<std::vector<std::string>> oczekiwane = {
        {"100,00 (2)", "250,50 (1)", "360,50 (4)", "360,50"},
        {"100,00 (1)", "250,50 (1)", "350,50 (2)", "350,50"},
        {"0,00 (1)", "0,00 (0)", "10,00 (2)", "10,00"},
        {"0,00 (0)", "0,00 (0)", "0,00 (0)", "0,00"},
    };
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
        EXPECT_EQ(Teksty(wielodniowy.Dni[i]), oczekiwane[i]) << i;
    }
    EXPECT_EQ(wielodniowy.Dni[0].Data, 0);
    EXPECT_EQ(wielodniowy.Dni[0].DataTekst, "Razem");
    EXPECT_EQ(wielodniowy.Dni[1].DataTekst, "2024-06-10");
    EXPECT_EQ(wielodniowy.Dni[3].Data, kDzien + 2);

    // A day whose only contract is of 0,00 zł: every total reads "0,00 (0)".
    Umowa({12, Kod(TTypUmowy::Przechowanie), 0, kDzien - 4, kDzien - 9});
    // Contract 12 alone on kDzien - 4, granted kDzien - 9.
    ASSERT_EQ(Dzienny(kDzien - 4, kDzien - 4), 0) << komunikat;
    EXPECT_EQ(dzienny.ListaUmow.size(), 1u);
    // Even the total's count reads (0), though the list holds one row.
    EXPECT_EQ(Teksty(dzienny), (std::vector<std::string>{"0,00 (0)", "0,00 (0)", "0,00 (0)", "0,00"}));
}

// The daily reports of each day, and the daily report over the whole range
// as the "Razem" row opens it, equal the multi-day rows; the range lists by
// grant day, then number; every "Razem" is the integer sum of its rows.
TEST_F(RaportKoszty, DzienneRaportyRownajaSieWielodniowemu) {
    Oddzial();
    // More contracts, some of them on one day, with amounts that do not end in
    // whole złoty.
    for (int i = 0; i < 40; ++i) {
        // For example, i = 0 is KupnoOdkup, Zl(1) + 3, costs day kDzien, granted kDzien. i = 5 is
        // Przechowanie, Zl(186) + 3, costs day kDzien + 5, granted kDzien - 1. i = 2 has the
        // unknown type. Costs days run over kDzien .. kDzien + 6 and grant days over kDzien - 3 ..
        // kDzien, so grant days repeat.
        Umowa(
            {100 + i,
             i % 3 == 2 ? kTypNieznany : (i % 2 ? Kod(TTypUmowy::Przechowanie) : Kod(TTypUmowy::KupnoOdkup)),
             Zl(1 + 37 * i) + (i % 5 == 0 ? 3 : 0), kDzien + i % 7, kDzien - i % 4});
    }
    const int od = kDzien - 1;
    const int doDnia = kDzien + 7;
    ASSERT_EQ(Wielodniowy(od, doDnia), 0) << komunikat;
    // Nine days from kDzien - 1 to kDzien + 7, plus the "Razem" row, give 10 rows; kDzien + 7 is
    // empty.
    ASSERT_EQ(wielodniowy.Dni.size(), static_cast<std::size_t>(doDnia - od + 2));
    // Sums the day rows field by field, so Dni[0] is checked as integers and not only as texts.
    TRaportKosztyWielodniowy suma;
    for (std::size_t i = 1; i < wielodniowy.Dni.size(); ++i) {
        const TRaportKosztyWielodniowy& d = wielodniowy.Dni[i];
        ASSERT_EQ(Dzienny(d.Data, d.Data), 0) << komunikat;
        // On kDzien + 1, contract 7's 0,00 shares its day with KupnoOdkup contracts 122 and 136,
        // so the type's total is above 0. Both reports then count 7 alike there, unlike in the
        // first test.
        EXPECT_EQ(Teksty(dzienny), Teksty(d)) << d.DataTekst;
        EXPECT_EQ(dzienny.Razem.Kwota, d.KwotaRazem) << d.DataTekst;
        suma.KwotaKupnoOdkup += d.KwotaKupnoOdkup;
        suma.IloscKupnoOdkup += d.IloscKupnoOdkup;
        suma.KwotaPrzechowanie += d.KwotaPrzechowanie;
        suma.IloscPrzechowanie += d.IloscPrzechowanie;
        suma.KwotaRazem += d.KwotaRazem;
        suma.IloscRazem += d.IloscRazem;
    }
    const TRaportKosztyWielodniowy& razem = wielodniowy.Dni[0];
    EXPECT_EQ(razem.KwotaKupnoOdkup, suma.KwotaKupnoOdkup);
    EXPECT_EQ(razem.IloscKupnoOdkup, suma.IloscKupnoOdkup);
    EXPECT_EQ(razem.KwotaPrzechowanie, suma.KwotaPrzechowanie);
    EXPECT_EQ(razem.IloscPrzechowanie, suma.IloscPrzechowanie);
    EXPECT_EQ(razem.KwotaRazem, suma.KwotaRazem);
    EXPECT_EQ(razem.IloscRazem, suma.IloscRazem);
    // Of Oddzial's contracts, 5, 3, 7, 8, 10 and 11 fall in the range; 9 has no costs day.
    EXPECT_EQ(razem.IloscRazem, 40 + 6);

    // One daily report over the whole range must equal the "Razem" row.
    ASSERT_EQ(Dzienny(od, doDnia), 0) << komunikat;
    EXPECT_EQ(Teksty(dzienny), Teksty(razem));
    ASSERT_EQ(dzienny.ListaUmow.size(), 46u);
    // Grant days repeat, so ties must fall back to the number.
    for (std::size_t i = 1; i < dzienny.ListaUmow.size(); ++i) {
        const TUmowaKosztow& a = dzienny.ListaUmow[i - 1];
        const TUmowaKosztow& b = dzienny.ListaUmow[i];
        EXPECT_TRUE(a.DataUdzielenia < b.DataUdzielenia ||
                    (a.DataUdzielenia == b.DataUdzielenia && a.Numer < b.Numer))
            << a.Numer << " " << b.Numer;
    }
}

// The whole print-out of one day: the point's lines, a contract with a
// description, two contracts apart by the doubled rule, the term its
// extension gives, names cut to their field and amounts printed whole, the
// type sums and the cashier's line. Texts from the database cannot switch
// the printer's mark-up on.
TEST_F(RaportKoszty, WydrukJednegoDnia) {
    // Long name, amount of ten digits before the comma, and a description with mark-up, CR-LF
    // breaks and an empty line between its parts.
    Umowa({5, Kod(TTypUmowy::KupnoOdkup), Zl(100000000000), kDzien, kDzien - 3,
           "Brzęczyszczykiewicz-Kowalska", "Grzegorz", "Pierścionek [[B]]złoty\r\n\r\npróba 585"});
    const std::int32_t druga =
        Umowa({3, Kod(TTypUmowy::Przechowanie), Zl(25050), kDzien, kDzien - 1, "Lis", "Jan"});
    // Unknown type at 0 zł, with mark-up in the name.
    Umowa({4, kTypNieznany, 0, kDzien, kDzien - 2, "[[B]]Kot", "Ala"});
    {
        TZapytanie q(baza.Polaczenie);
        // The extension moves contract 3's term to kDzien + 60, 2024-08-09, instead of grant day
        // plus 30, 2024-07-09.
        q.Dodaj("INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia, DataOdroczenia) VALUES "
                "(:par_ID_Umowy, :par_Data, 1, :par_Rodzaj, :par_DataOdroczenia)");
        q.Ustaw(":par_ID_Umowy", druga);
        q.Ustaw(":par_Data", kDzien - 1);
        q.Ustaw(":par_Rodzaj", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Przedluzenie));
        q.Ustaw(":par_DataOdroczenia", kDzien + 60);
        q.Wykonaj();
    }
    ASSERT_EQ(Dzienny(kDzien, kDzien), 0) << komunikat;
    const std::string regula(111, '-');
    // 15 characters of the number cell and its bar plus 96 dashes, the same 111 as regula.
    const std::string regulaUmowy = "--------------+" + std::string(96, '-');
    // Rows go 3, 4, 5 by number although their grant days go down. "[[" from the data prints as
    // "([". The name is cut to 26 characters. The empty description line is dropped. RAZEM counts
    // the 0 zł contract, giving 3.
    const std::vector<std::string> oczekiwany = {
        ">>  RAPORT: [[B]]KOSZTY[[B0]] <<",
        ">>  W DNIU: [[B]]2024-06-10[[B0]]",
        "",
        ">>  Lombard Pod Zegarem",
        ">>  ul. Długa 1",
        "",
        regula,
        "     [[B]]NUMER[[B0]]    |  [[B]]NAZWISKO I IMIĘ  /  OPIS[[B0]]  |  [[B]]TYP UMOWY[[B0]]   |    "
        "[[B]]DATA[[B0]]    |    [[B]]DATA[[B0]]    |    [[B]]DATA[[B0]]    |    [[B]]KOSZTY[[B0]]",
        "     [[B]]UMOWY[[B0]]    |                            |              | [[B]]UDZIELENIA[[B0]] |   "
        "[[B]]ZWROTU[[B0]]   |   [[B]]KOSZTÓW[[B0]]  |",
        "--------------+----------------------------+--------------+------------+------------+------------+"
        "-------------",
        "     3 / 2024 | Lis Jan                    | Przechowanie | 2024-06-09 | 2024-08-09 | "
        "[[B]]2024-06-10[[B0]] |       [[B]]250,50[[B0]]",
        regulaUmowy,
        regulaUmowy,
        "     4 / 2024 | ([B]]Kot Ala               |              | 2024-06-08 | 2024-07-08 | "
        "[[B]]2024-06-10[[B0]] |         [[B]]0,00[[B0]]",
        regulaUmowy,
        regulaUmowy,
        "     5 / 2024 | Brzęczyszczykiewicz-Kowals | Kupno-Odkup  | 2024-06-07 | 2024-07-07 | "
        "[[B]]2024-06-10[[B0]] | [[B]]1000000000,00[[B0]]",
        regulaUmowy,
        "              | [[U]]OPIS:[[U0]]",
        "              | Pierścionek ([B]]złoty",
        "              | próba 585",
        regulaUmowy,
        "[[B]]RAZEM[[B0]]       [[B]]3[[B0]] |" + std::string(81, ' ') + " | [[B]]1000000250,50[[B0]]",
        regula,
        "",
        std::string(81, '-'),
        " [[B]]KOSZTY (um. Kupno-Odkup)[[B0]] | [[B]]KOSZTY (um. Przechowania)[[B0]] |      [[B]]KOSZTY "
        "(Razem)[[B0]]",
        "--------------------------+---------------------------+--------------------------",
        "        1000000000,00 (1) |                250,50 (1) |         [[B]]1000000250,50 (3)[[B0]]",
        std::string(81, '-'),
        "",
        "Raport wydrukował: Anna Kowalska",
    };
    EXPECT_EQ(WydrukRaportuKosztow(dzienny), oczekiwany);
    // Row 0 is contract 3, and the row keeps the extension's term.
    EXPECT_EQ(dzienny.ListaUmow[0].DataOdroczenia, kDzien + 60);
}

// A row holds what the list shows of its contract; the contract panel reads
// the contract when the row is shown, with every text made as the contract
// read alone has them and the term its extension gives, and gets the row's
// own values for a contract gone since the load.
TEST_F(RaportKoszty, UmowaWierszaZTekstamiPanelu) {
    // Granted kDzien - 40, so the stored return day is kDzien - 10, the day the extension below is
    // dated.
    const std::int32_t przedluzona = Umowa({3, Kod(TTypUmowy::Przechowanie), Zl(25050), kDzien, kDzien - 40,
                                            "Lis", "Jan", "Zegarek\r\nstalowy"});
    const std::int32_t druga = Umowa({5, Kod(TTypUmowy::KupnoOdkup), Zl(1000), kDzien, kDzien - 3});
    // Sets the note and comment flags and the Otwarta status directly, since Umowa always writes
    // Status 2.
    ASSERT_EQ(sqlite3_exec(baza.Polaczenie.Uchwyt(),
                           ("UPDATE Umowy SET Uwaga=1, Komentarz=1, KomentarzOpis='Zadzwonić', Status=" +
                            std::to_string(StatusUmowyDoBazy(TStatusUmowy::Otwarta)) +
                            " WHERE ID_Umowy=" + std::to_string(przedluzona))
                               .c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia, DataOdroczenia) VALUES "
                "(:par_ID_Umowy, :par_Data, 1, :par_Rodzaj, :par_DataOdroczenia)");
        q.Ustaw(":par_ID_Umowy", przedluzona);
        q.Ustaw(":par_Data", kDzien - 10);
        q.Ustaw(":par_Rodzaj", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Przedluzenie));
        q.Ustaw(":par_DataOdroczenia", kDzien + 20);
        q.Wykonaj();
    }
    ASSERT_EQ(Dzienny(kDzien, kDzien), 0) << komunikat;
    ASSERT_EQ(dzienny.ListaUmow.size(), 2u);
    for (std::size_t i = 0; i < dzienny.ListaUmow.size(); ++i) {
        const TUmowaKosztow& wiersz = dzienny.ListaUmow[i];
        // Builds the panel's contract for row i. Each text must match the row, or match the
        // contract read alone by OdczytajUmowe as of kDzien.
        const TUmowa u = UmowaWierszaKosztow(baza.Zapytanie, dzienny, i, kontekst->Dyrektywy);
        TUmowa sama;
        ASSERT_TRUE(OdczytajUmowe(baza.Zapytanie, wiersz.ID_Umowy, false, kDzien, kontekst->Dyrektywy, sama));
        EXPECT_EQ(u.ID_Umowy, wiersz.ID_Umowy);
        EXPECT_EQ(u.NumerRokTekst, wiersz.NumerRokTekst);
        EXPECT_EQ(u.NazwiskoImie, wiersz.NazwiskoImie);
        EXPECT_EQ(u.TypUmowyTekst, wiersz.TypUmowyTekst);
        EXPECT_EQ(u.DataUdzieleniaTekst, wiersz.DataUdzieleniaTekst);
        EXPECT_EQ(u.TerminTekst, wiersz.TerminTekst);
        EXPECT_EQ(u.DataKosztyTekst, wiersz.DataKosztyTekst);
        EXPECT_EQ(u.KwotaLiczbaTekst, wiersz.KwotaLiczbaTekst);
        EXPECT_EQ(u.Uwaga || u.Komentarz, wiersz.Uwaga || wiersz.Komentarz);
        EXPECT_EQ(u.OplatyDoTerminuTekst, sama.OplatyDoTerminuTekst);
        EXPECT_EQ(u.KomentarzOpis, sama.KomentarzOpis);
        EXPECT_EQ(u.OpisLinia1, sama.OpisLinia1);
        EXPECT_EQ(u.OpisLinia2, sama.OpisLinia2);
        EXPECT_FALSE(u.StatusTekst.empty());
    }
    // The first row is the extended contract: its term is the extension's.
    const TUmowa u = UmowaWierszaKosztow(baza.Zapytanie, dzienny, 0, kontekst->Dyrektywy);
    EXPECT_EQ(u.DataOdroczenia, kDzien + 20);
    EXPECT_EQ(u.TerminTekst, DataNaTekst(kDzien + 20));
    EXPECT_EQ(u.StatusTekst, "OTWARTA - TERMIN: " + DataNaTekst(kDzien + 20));
    EXPECT_EQ(u.KomentarzOpis, "Zadzwonić");
    EXPECT_EQ(u.OpisLinia2, "stalowy");
    EXPECT_TRUE(dzienny.ListaUmow[0].Uwaga && dzienny.ListaUmow[0].Komentarz);
    EXPECT_FALSE(dzienny.ListaUmow[1].Uwaga || dzienny.ListaUmow[1].Komentarz);
    // A contract gone since the load: the panel gets the row's own values.
    ASSERT_EQ(sqlite3_exec(baza.Polaczenie.Uchwyt(),
                           ("DELETE FROM Umowy WHERE ID_Umowy=" + std::to_string(druga)).c_str(), nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    const TUmowa g = UmowaWierszaKosztow(baza.Zapytanie, dzienny, 1, kontekst->Dyrektywy);
    EXPECT_EQ(g.ID_Umowy, druga);
    EXPECT_EQ(g.NumerRokTekst, dzienny.ListaUmow[1].NumerRokTekst);
    EXPECT_EQ(g.NazwiskoImie, "Nowak Anna");
    EXPECT_EQ(g.Kwota, Zl(1000));
    EXPECT_EQ(g.TypUmowy, TTypUmowy::KupnoOdkup);
    // No extension is left to read, so the term is the row's own return day, kDzien - 3 + 30.
    EXPECT_EQ(g.TerminTekst, DataNaTekst(kDzien - 3 + 30));
}

// A day without contracts: the rule without a contract's cells, RAZEM 0 and
// 0,00, the sums at zero; no cashier, no footer.
TEST_F(RaportKoszty, WydrukDniaBezUmow) {
    // No logged-in cashier, so the print-out ends without the "Raport wydrukował" line.
    kontekst->UstawieniaLokalne.ZalogowanyKasjer = 0;
    // A point name of mark-up alone and a blank address print no lines; only the two empty lines
    // around them remain.
    kontekst->Konfiguracja.Punkty[1] = {"[[B]][[B0]]", " ", "", "", ""};
    // The only contract has no costs day, so the list stays empty.
    Umowa({9, Kod(TTypUmowy::KupnoOdkup), Zl(4000), -1, kDzien});
    ASSERT_EQ(Dzienny(kDzien, kDzien), 0) << komunikat;
    const std::string regula(111, '-');
    // With no rows, the rule under the header has no bars for the middle cells.
    const std::vector<std::string> oczekiwany = {
        ">>  RAPORT: [[B]]KOSZTY[[B0]] <<",
        ">>  W DNIU: [[B]]2024-06-10[[B0]]",
        "",
        "",
        regula,
        "     [[B]]NUMER[[B0]]    |  [[B]]NAZWISKO I IMIĘ  /  OPIS[[B0]]  |  [[B]]TYP UMOWY[[B0]]   |    "
        "[[B]]DATA[[B0]]    |    [[B]]DATA[[B0]]    |    [[B]]DATA[[B0]]    |    [[B]]KOSZTY[[B0]]",
        "     [[B]]UMOWY[[B0]]    |                            |              | [[B]]UDZIELENIA[[B0]] |   "
        "[[B]]ZWROTU[[B0]]   |   [[B]]KOSZTÓW[[B0]]  |",
        "--------------+----------------------------------------------------------------------------------+"
        "-------------",
        "[[B]]RAZEM[[B0]]       [[B]]0[[B0]] |" + std::string(81, ' ') + " |         [[B]]0,00[[B0]]",
        regula,
        "",
        std::string(81, '-'),
        " [[B]]KOSZTY (um. Kupno-Odkup)[[B0]] | [[B]]KOSZTY (um. Przechowania)[[B0]] |      [[B]]KOSZTY "
        "(Razem)[[B0]]",
        "--------------------------+---------------------------+--------------------------",
        "                 0,00 (0) |                  0,00 (0) |                  [[B]]0,00 (0)[[B0]]",
        std::string(81, '-'),
    };
    EXPECT_EQ(WydrukRaportuKosztow(dzienny), oczekiwany);
    EXPECT_TRUE(dzienny.ListaUmow.empty());
}

// The whole multi-day print-out, and the header of the daily report over the
// same range as its "Razem" row opens it.
TEST_F(RaportKoszty, WydrukWielodniowy) {
    Oddzial();
    ASSERT_EQ(Wielodniowy(kDzien, kDzien + 2), 0) << komunikat;
    // Rule width of the multi-day print-out: 94 dashes against 111 for the daily one.
    const std::string regula(94, '-');
    const std::string regulaKolumn =
        "------------+--------------------------+---------------------------+--------------------------";
    const std::vector<std::string> oczekiwany = {
        ">>    RAPORT: [[B]]KOSZTY WIELODNIOWE[[B0]] <<",
        ">>  W DNIACH: [[B]]2024-06-10  -  2024-06-12[[B0]]",
        "",
        ">>  Lombard Pod Zegarem",
        ">>  ul. Długa 1",
        "",
        regula,
        "    [[B]]DATA[[B0]]    | [[B]]KOSZTY (um. Kupno-Odkup)[[B0]] | [[B]]KOSZTY (um. Przechowania)[[B0]] "
        "|      "
        "[[B]]KOSZTY (Razem)[[B0]]",
        regulaKolumn,
        " 2024-06-10 |               100,00 (1) |                250,50 (1) |                350,50 (2)",
        " 2024-06-11 |                 0,00 (1) |                  0,00 (0) |                 10,00 (2)",
        " 2024-06-12 |                 0,00 (0) |                  0,00 (0) |                  0,00 (0)",
        regulaKolumn,
        "[[B]]RAZEM[[B0]]       |               [[B]]100,00 (2)[[B0]] |                [[B]]250,50 (1)[[B0]] "
        "| "
        "               [[B]]360,50 (4)[[B0]]",
        regula,
        "",
        "Raport wydrukował: Anna Kowalska",
    };
    EXPECT_EQ(wielodniowy.Wydruk, oczekiwany);

    // A daily report over several days switches its header to "W DNIACH" with the range.
    ASSERT_EQ(Dzienny(kDzien, kDzien + 2), 0) << komunikat;
    const std::vector<std::string> wydruk = WydrukRaportuKosztow(dzienny);
    ASSERT_GE(wydruk.size(), 2u);
    EXPECT_EQ(wydruk[0], ">>    RAPORT: [[B]]KOSZTY[[B0]] <<");
    EXPECT_EQ(wydruk[1], ">>  W DNIACH: [[B]]2024-06-10  -  2024-06-12[[B0]]");
}

// Both loads read only, and a database error stops them under their own tag.
TEST_F(RaportKoszty, OdczytNiczegoNieZmieniaABladKonczyProgram) {
    Oddzial();
    // Taken after Oddzial's inserts, so only the loads below could move it.
    const auto przed = Stan();
    ASSERT_EQ(Dzienny(kDzien, kDzien), 0) << komunikat;
    ASSERT_EQ(Dzienny(kDzien, kDzien + 2), 0) << komunikat;
    ASSERT_EQ(Wielodniowy(kDzien, kDzien + 2), 0) << komunikat;
    EXPECT_EQ(Stan(), przed);
    // No load may leave a transaction open.
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());

    // The loads still ask for DataKoszty, so each query now fails.
    baza.Polaczenie.Wykonaj("ALTER TABLE Umowy RENAME COLUMN DataKoszty TO DataKosztow");
    // A marker that must survive the failed load, showing the report is not touched on error.
    dzienny.KwotaRazemTekst = "przed";
    EXPECT_EQ(Dzienny(kDzien, kDzien), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    EXPECT_EQ(dzienny.KwotaRazemTekst, "przed");
    EXPECT_EQ(Wielodniowy(kDzien, kDzien + 2), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    // Each load writes its own tag to Error.log in the test folder.
    const std::string log = folder.CzytajPlik("Error.log");
    EXPECT_NE(log.find("TRaportKosztyForm.Wczytaj 1"), std::string::npos);
    EXPECT_NE(log.find("TRaportKosztyWielodniowyForm.Wczytaj 1"), std::string::npos);
}

} // namespace
