/*
 * Checks the two halves of the fee window for a pawn contract in a fresh database. A table-driven
 * test builds a contract and its extensions with raw SQL and loads them through WczytajOplaty. It
 * then compares the picked-day half from OplatyNaDzien and the term half from OplatyNaTermin with
 * a direct ObliczKoszty call on the loaded contract. Przygotuj replaces the point's interest table
 * with a two-band one, so the table cases see known rates. Every case inserts a new contract into
 * the same database, so row counts and the numbers derived from them keep growing through the
 * loop.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KomunikatyBazy.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/Ladowanie.h"
#include "core/ObliczKoszty.h"
#include "events/Oplaty.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kredana;

namespace {

// Converts whole złoty to amount units. Rates here use the same units, so zl(1) is 1 %, zl(1) / 2
// is 0,5 % and zl(1) / 5 is 0,2 %.
constexpr TKwota zl(long long z) {
    return z * kJednostkaKwoty;
}
const int D = NumerDnia(2024, 5, 1); // the grant day
// WczytajOplaty receives this day as today. It is 15 days past the term D + 30 that Umowa sets.
const int kDzis = D + 45;

std::string S(long long v) {
    return std::to_string(v);
}

class Oplaty : public testy::TestNowejBazy {
protected:
    void Przygotuj() override {
        konfiguracja.Punkty[1] = {"Lombard Test", "ul. Krótka 1", "00-001 Warszawa", "", ""};
        // Days 1 to 15 at 1 %, from 16 on at 0,2 %, any amount.
        Wykonaj("DELETE FROM OprocentowanieProcent");
        // All three band tables are emptied before the inserts, so the rate lookup sees only the
        // bands and cells written here.
        Wykonaj("DELETE FROM OprocentowanieIloscDni");
        Wykonaj("DELETE FROM OprocentowanieKwotaUmowy");
        // Gives one amount band from 0, with -1 as its upper end. The table code reads -1 as open,
        // so any contract amount falls in band 1; the day band 16 to -1 is open in the same way.
        Wykonaj("INSERT INTO OprocentowanieKwotaUmowy (Lp_KwotaUmowy, KwotaUmowyOD, KwotaUmowyDO) VALUES (1, "
                "0, -1)");
        Wykonaj("INSERT INTO OprocentowanieIloscDni (Lp_IloscDni, IloscDniOD, IloscDniDO) VALUES (1, 1, 15), "
                "(2, 16, -1)");
        Wykonaj(
            "INSERT INTO OprocentowanieProcent (Lp_KwotaUmowy, Lp_IloscDni, Oprocentowanie) VALUES (1, 1, " +
            S(zl(1)) + "), (1, 2, " + S(zl(1) / 5) + ")");
    }
    void Wykonaj(const std::string& sql) { baza.Polaczenie.Wykonaj(sql); }

    // 1000,00 zł at 0,5 % a day, granted on D with the term D + 30; zmiany
    // sets more columns.
    std::int32_t Umowa(const std::string& zmiany) {
        // Numer is the current row count plus one, so each contract inserted in the loop gets a
        // new number. The type code goes through KodDoBazy, and the amount and the daily rate go
        // through zl.
        Wykonaj("INSERT INTO Umowy (ID_Klienta, TypUmowy, Numer, Rok, Nazwisko, Imie, DataUdzielenia, "
                "DataZwrotu, Kwota, OprocentowanieZa1Dzien, Przedluzenie2x, Opis) VALUES (1, " +
                S(KodDoBazy(TTypUmowy::KupnoOdkup)) +
                ", (SELECT COUNT(*)+1 FROM Umowy), 2024, 'Nowak', 'Anna', " + S(D) + ", " + S(D + 30) + ", " +
                S(zl(1000)) + ", " + S(zl(1) / 2) + ", 0, 'Pierścionek')");
        // The id is read right after the INSERT and before the optional UPDATE, so it names the
        // new contract.
        const auto id = static_cast<std::int32_t>(baza.Polaczenie.OstatniId());
        if (!zmiany.empty()) {
            // zmiany is pasted into SET as it stands, so it must hold comma-separated SQL
            // column=value pairs. An empty string keeps the inserted values.
            Wykonaj("UPDATE Umowy SET " + zmiany + " WHERE ID_Umowy=" + S(id));
        }
        return id;
    }
    // Records an extension on day data, with a new term and the underpayment it left. It then
    // moves the contract's DataOdroczenia to that term, so calls made in date order leave the last
    // extension's term on the contract.
    void Przedluzenie(std::int32_t id, int data, int termin, TKwota niedoplata) {
        // Kolejny counts every event row in the table, not only this contract's. DataCzas and Data
        // both take the plain day number.
        Wykonaj("INSERT INTO Zdarzenia (ID_Umowy, Kolejny, DataCzas, Data, DataOdroczenia, RodzajZdarzenia, "
                "Niedoplata) VALUES (" +
                S(id) + ", (SELECT COUNT(*)+1 FROM Zdarzenia), " + S(data) + ", " + S(data) + ", " +
                S(termin) + ", " + S(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Przedluzenie)) + ", " +
                S(niedoplata) + ")");
        Wykonaj("UPDATE Umowy SET DataOdroczenia=" + S(termin) + " WHERE ID_Umowy=" + S(id));
    }
    // Loads the fee data of contract id into d as seen on kDzis. The return code is
    // WczytajOplaty's, and any message goes to komunikat.
    int Wczytaj(std::int32_t id, TDaneOplat& d) {
        return WczytajOplaty(baza, dane, konfiguracja, dyrektywy, id, kDzis, d, komunikat);
    }

    // Passed to WczytajOplaty. Its ListaOprocentowania is the rate list the tests give to the fee
    // functions.
    TDaneProgramu dane;
    TKonfiguracjaPunktu konfiguracja;
    TDyrektywyPunktu dyrektywy;
};

// What the fee formula charges for the contract as read, from start to dzien
// against the term, with the table allowed or not, plus the carried debt.
TKwota Koszty(const TUmowa& u, int start, int dzien, int termin, bool pierwszy, bool tabela,
              TKwota niedoplata, const TListaOprocentowania& lista) {
    // Every fee setting comes from the loaded contract u. The period start, end day, term,
    // first-period flag and table permission come from the caller, so the expected value depends
    // only on what the case states.
    return ObliczKoszty(start, dzien, termin, u.Kwota, u.KwotaZwrotuReczna, u.MinimalnaOplata,
                        u.OprocentowanieZa1Dzien, u.OprocentowanieZa1DzienPoTerminie, u.StalaOplataProcent,
                        u.StalaOplataKwota, u.MinimalnaIloscDni, u.Zaokraglanie, u.Bez1Dnia, u.Przedluzenie2x,
                        pierwszy, u.DoliczPCC, u.ZawszeDoliczajStaleOplaty, u.AutoZaawansowaneOprocentowanie,
                        tabela, u.TypUmowy, lista) +
           niedoplata;
}

TEST_F(Oplaty, BothHalvesChargeWhatAnEventWouldOnTheirDay) {
    struct Przedl {
        int data, termin;
        TKwota niedoplata;
    };
    // Describes one scenario: the contract columns to set, its extensions, the point's switch and
    // the picked day. It also holds the period, fees and rate labels the two halves must show.
    struct Przypadek {
        const char* opis;
        std::string zmiany;
        std::vector<Przedl> przedluzenia;
        bool tabela; // the point's interest-table switch
        int dzien;   // the picked day
        // expected
        int poczatek, termin;
        bool pierwszy;
        TKwota niedoplata;
        // These are the day counts the halves report: the picked day's count and the term's count.
        int dniWybrany, dniTermin;
        const char* stawkaWybrany; // nullptr: the rate label is hidden
        const char* stawkaTermin;
        TKwota stala; // a fee both halves show whatever the day (-1: none)
    };
    // Trace of the day counts: granted on D and picked on D + 10 gives 10 days plus the extra day,
    // 11, and 31 to the term D + 30. Bez1Dnia drops these to 10 and 30. After an extension on D +
    // 25 the period starts there, giving 10 and 30, and Przedluzenie2x adds the extra day back.
    // Only the last extension's day, term and underpayment count: zl(7), not zl(3).
    const Przypadek przypadki[] = {
        {"no extension: PCC, a fixed fee and the extra day from the grant day",
         "DoliczPCC=1, StalaOplataKwota=" + S(zl(10)),
         {},
         false,
         D + 10,
         D,
         D + 30,
         true,
         0,
         11,
         31,
         nullptr,
         nullptr,
         -1},
        {"no extension without the extra day",
         "Bez1Dnia=1",
         {},
         false,
         D + 10,
         D,
         D + 30,
         true,
         0,
         10,
         30,
         nullptr,
         nullptr,
         -1},
        {"after an extension that left an underpayment: from its day, the debt added",
         "",
         {{D + 5, D + 20, zl(3)}, {D + 25, D + 55, zl(7)}},
         false,
         D + 35,
         D + 25,
         D + 55,
         false,
         zl(7),
         10,
         30,
         nullptr,
         nullptr,
         -1},
        {"the extension's extra day with Przedluzenie2x",
         "Przedluzenie2x=1",
         {{D + 25, D + 55, 0}},
         false,
         D + 35,
         D + 25,
         D + 55,
         false,
         0,
         11,
         31,
         nullptr,
         nullptr,
         -1},
        {"a picked day after the term charges the after-term rate",
         "OprocentowanieZa1DzienPoTerminie=" + S(zl(1)),
         {},
         false,
         D + 40,
         D,
         D + 30,
         true,
         0,
         41,
         31,
         nullptr,
         nullptr,
         -1},
        {"the table rate in the picked half only",
         "AutoZaawansowaneOprocentowanie=1",
         {},
         true,
         D + 10,
         D,
         D + 30,
         true,
         0,
         11,
         31,
         "1 %",
         "0,5 %",
         -1},
        {"the table's second band for a later day",
         "AutoZaawansowaneOprocentowanie=1",
         {},
         true,
         D + 20,
         D,
         D + 30,
         true,
         0,
         21,
         31,
         "0,2 %",
         "0,5 %",
         -1},
        {"the table switch without the contract's flag shows no rate",
         "",
         {},
         true,
         D + 10,
         D,
         D + 30,
         true,
         0,
         11,
         31,
         nullptr,
         nullptr,
         -1},
        // The term's rate is the contract record's: 100,00 zł over 31 days of
        // 1000,00 zł derives 0,32258 %; a total typed beside a rate keeps it.
        {"a hand-typed total: the same fee in both halves, the derived term rate",
         "KwotaZwrotuReczna=" + S(zl(1100)) + ", OprocentowanieZa1Dzien=-1, AutoZaawansowaneOprocentowanie=1",
         {},
         true,
         D + 10,
         D,
         D + 30,
         true,
         0,
         11,
         31,
         "1 %",
         "0,32258 %",
         zl(100)},
        {"a hand-typed total beside a rate: the term shows that rate",
         "KwotaZwrotuReczna=" + S(zl(1100)) + ", AutoZaawansowaneOprocentowanie=1",
         {},
         true,
         D + 10,
         D,
         D + 30,
         true,
         0,
         11,
         31,
         "1 %",
         "0,5 %",
         zl(100)},
    };
    // Each case first sets the point-wide switch in Stale, because the previous case may have left
    // it on. It then inserts its own contract and extensions.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Wykonaj(std::string("UPDATE Stale SET ZaawansowaneOprocentowanie=") + (p.tabela ? "1" : "0"));
        const std::int32_t id = Umowa(p.zmiany);
        for (const Przedl& e : p.przedluzenia) {
            Przedluzenie(id, e.data, e.termin, e.niedoplata);
        }
        TDaneOplat d;
        // ASSERT ends the test on a failed load and prints the message the load left.
        ASSERT_EQ(Wczytaj(id, d), 0) << komunikat;
        // The period starts at the last extension's day, or at the grant day when there is none.
        // pierwszy holds only without extensions, and the carried debt is the last extension's
        // Niedoplata.
        EXPECT_EQ(d.Okres.Poczatek, p.poczatek);
        EXPECT_EQ(d.Okres.PierwszyOkres, p.pierwszy);
        EXPECT_EQ(d.Okres.NiedoplataPrzeniesiona, p.niedoplata);
        const TListaOprocentowania& lista = dane.ListaOprocentowania;
        const TPolowaOplat w = OplatyNaDzien(d, p.dzien, lista);
        const TPolowaOplat t = OplatyNaTermin(d, lista);
        const TUmowa& u = d.Umowa;
        EXPECT_FALSE(w.Pusta);
        EXPECT_EQ(w.IloscDni, p.dniWybrany);
        // The picked half must match the formula with the table allowed. The term half must match
        // it with the table forbidden and the term as both end and term. The carried underpayment
        // is added to both.
        EXPECT_EQ(w.Oplaty, Koszty(u, p.poczatek, p.dzien, p.termin, p.pierwszy, true, p.niedoplata, lista));
        // The amount due is the contract's 1000,00 zł plus the fees, carried debt included.
        EXPECT_EQ(w.DoZwrotu, zl(1000) + w.Oplaty);
        EXPECT_EQ(w.OplatyTekst, FormatujKwoteZl(w.Oplaty));
        EXPECT_EQ(t.DzienTekst, DataNaTekst(p.termin));
        EXPECT_EQ(t.IloscDni, p.dniTermin);
        EXPECT_EQ(t.Oplaty,
                  Koszty(u, p.poczatek, p.termin, p.termin, p.pierwszy, false, p.niedoplata, lista));
        EXPECT_EQ(t.DoZwrotuTekst, FormatujKwoteZl(zl(1000) + t.Oplaty));
        // Rate labels: D + 10 is day 11, inside band 1-15 (1 %), and D + 20 is day 21, in band 16+
        // (0,2 %). The term half keeps the contract's own 0,5 %, or the rate derived from a typed
        // total. Without AutoZaawansowaneOprocentowanie neither half shows a rate.
        EXPECT_EQ(w.PokazStawke, p.stawkaWybrany != nullptr);
        EXPECT_EQ(w.Stawka, p.stawkaWybrany != nullptr ? p.stawkaWybrany : "");
        EXPECT_EQ(t.PokazStawke, p.stawkaTermin != nullptr);
        EXPECT_EQ(t.Stawka, p.stawkaTermin != nullptr ? p.stawkaTermin : "");
        // A hand-typed total of 1100,00 zł fixes the fee at 100,00 zł on any day. Both halves show
        // zl(100) even though the picked half's label is the table's 1 %.
        if (p.stala >= 0) {
            EXPECT_EQ(w.Oplaty, p.stala);
            EXPECT_EQ(t.Oplaty, p.stala);
        }
        // The picker offers no day before the period; such a day shows nothing.
        const TPolowaOplat przed = OplatyNaDzien(d, p.poczatek - 1, lista);
        // Pusta marks the half as blank, and its text and print lines are empty with it.
        EXPECT_TRUE(przed.Pusta);
        EXPECT_TRUE(przed.OplatyTekst.empty());
        EXPECT_TRUE(przed.Wydruk.empty());
    }
}

TEST_F(Oplaty, TheTableRaisesThePickedDaysFeeOnly) {
    // Turns the point-wide table switch on; Umowa sets the contract's own flag.
    Wykonaj("UPDATE Stale SET ZaawansowaneOprocentowanie=1");
    TDaneOplat d;
    ASSERT_EQ(Wczytaj(Umowa("AutoZaawansowaneOprocentowanie=1"), d), 0) << komunikat;
    // 11 days at the table's 1 % against 31 at the contract's 0,5 %.
    EXPECT_EQ(OplatyNaDzien(d, D + 10, dane.ListaOprocentowania).Oplaty, zl(110));
    // The term half keeps the contract rate even with both switches on.
    EXPECT_EQ(OplatyNaTermin(d, dane.ListaOprocentowania).Oplaty, zl(155));
}

TEST_F(Oplaty, LoadFailuresEndTheProgramAndNoContractShowsNothing) {
    // Only one contract exists, so id + 1 names none.
    const std::int32_t id = Umowa("");
    TDaneOplat d;
    // Id 0 gives -2. A missing contract gives -1 with the read-error message.
    EXPECT_EQ(Wczytaj(0, d), -2);
    EXPECT_EQ(Wczytaj(id + 1, d), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    // With the Stale row gone, the load fails with -1 and the same message, even for a contract
    // that exists.
    Wykonaj("DELETE FROM Stale");
    EXPECT_EQ(Wczytaj(id, d), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    // With the connection closed, the load gives -2.
    baza.Polaczenie.Zamknij();
    EXPECT_EQ(Wczytaj(id, d), -2);
}

} // namespace
