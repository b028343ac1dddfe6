/*
 * Tests the contract-terms editor against a 500 zł contract. SprzwdzWarunki is not the name;
 * SprawdzWarunki turns typed text fields into stored terms or refuses them, naming one field and
 * one message. CzyWarunkiZmienione compares typed fields with a loaded TUmowa. StawkaAutomatyczna
 * picks a daily rate from a band list. ZapiszWarunkiUmowy and WczytajUmoweWarunkow write and read
 * the terms in a fresh database. The table-driven tests start every case from PolaPoprawne and
 * apply one lambda, so each expectation follows from that single change.
 */
#include "contracts/ZmianaWarunkowUmowy.h"
#include "core/Baza.h"
#include "core/Umowa.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace kredana;

namespace {

// The expectations below store 10,01 zł as 10'010'000 and the seeded 500 zł contract as 500000000,
// so one złoty is 1'000'000 units and zl(500) is 500'000'000.
constexpr TKwota zl(long long z) {
    return z * kJednostkaKwoty;
}

// Fields as a contract of 500 zł shows them once loaded: every one readable.
TPolaWarunkow PolaPoprawne() {
    // Each field here passes on its own, so a refusal case that edits one field can only be
    // refused on that field.
    TPolaWarunkow p;
    p.MinimalnaOplata = "10,00 zł";
    p.MinimalnaIloscDni = "7";
    p.OprocentowanieZa1Dzien = "0,5 %";
    p.OprocentowanieZa1DzienPoTerminie = "0,75 %";
    p.DodatkoweDniDoPrzeterminowania = "3";
    p.StalaOplataProcent = "1,25 %";
    p.StalaOplataKwota = "5,00 zł";
    return p;
}

// One refusal case: a trace label, the edit applied to valid fields, and the field, message and
// ZachowajTekst flag the refusal must carry.
struct Odmowa {
    const char* opis;
    std::function<void(TPolaWarunkow&)> zmiana;
    TPoleWarunkow pole;
    const char* komunikat;
    // False by default, since only the manual amount below the contract amount expects the typed
    // text kept.
    bool zachowaj = false;
};

} // namespace

TEST(ZmianaWarunkowUmowy, OdmowyPol) {
    const Odmowa przypadki[] = {
        {"no minimum fee", [](auto& p) { p.MinimalnaOplata = ""; }, TPoleWarunkow::MinimalnaOplata,
         "Nieprawidłowa wartość: Minimalna opłata w zł."},
        {"negative minimum fee", [](auto& p) { p.MinimalnaOplata = "-1"; }, TPoleWarunkow::MinimalnaOplata,
         "Minimalna opłata w zł nie może być mniejsza niż 0,00 zł."},
        {"negative minimum days", [](auto& p) { p.MinimalnaIloscDni = "-2"; },
         TPoleWarunkow::MinimalnaIloscDni,
         "Minimalna ilość dni za przechowanie nie może być mniejsza niż 0."},
        {"no daily rate", [](auto& p) { p.OprocentowanieZa1Dzien = ""; },
         TPoleWarunkow::OprocentowanieZa1Dzien, "Nieprawidłowa wartość: Oprocentowanie za 1 dzień."},
        {"negative daily rate", [](auto& p) { p.OprocentowanieZa1Dzien = "-0,1"; },
         TPoleWarunkow::OprocentowanieZa1Dzien, "Oprocentowanie za 1 dzień nie może być mniejsze niż 0 %."},
        {"negative after-term rate", [](auto& p) { p.OprocentowanieZa1DzienPoTerminie = "-1"; },
         TPoleWarunkow::OprocentowanieZa1DzienPoTerminie,
         "Oprocentowanie za 1 dzień po terminie nie może być mniejsze niż 0 %."},
        {"no grace days", [](auto& p) { p.DodatkoweDniDoPrzeterminowania = ""; },
         TPoleWarunkow::DodatkoweDniDoPrzeterminowania,
         "Nieprawidłowa wartość: Dodatkowe dni do przeterminowania."},
        {"negative grace days", [](auto& p) { p.DodatkoweDniDoPrzeterminowania = "-1"; },
         TPoleWarunkow::DodatkoweDniDoPrzeterminowania,
         "Dodatkowe dni do przeterminowania nie mogą być mniejsze niż 0."},
        {"negative fixed percentage", [](auto& p) { p.StalaOplataProcent = "-1"; },
         TPoleWarunkow::StalaOplataProcent, "Stała opłata od kwoty umowy w % nie może być mniejsza niż 0 %."},
        {"negative fixed fee", [](auto& p) { p.StalaOplataKwota = "-1"; }, TPoleWarunkow::StalaOplataKwota,
         "Stała opłata w zł nie może być mniejsza niż 0,00 zł."},
        {"manual amount unreadable",
         [](auto& p) {
             // Ticking Reczna makes the manual amount a checked field; empty text cannot be read
             // as an amount.
             p.Reczna = true;
             p.KwotaZwrotuReczna = "";
         },
         TPoleWarunkow::KwotaZwrotuReczna, "Nieprawidłowa wartość: Kwota zwrotu wpisana ręcznie."},
        {"manual amount a grosz below the amount",
         [](auto& p) {
             p.Reczna = true;
             // 499,99 is one grosz under the 500 zł passed at the check, so it is the smallest
             // amount refused; this refusal keeps the typed text.
             p.KwotaZwrotuReczna = "499,99";
         },
         TPoleWarunkow::KwotaZwrotuReczna,
         "Kwota zwrotu wpisana ręcznie nie może być mniejsza niż 500,00 zł.", true},
        // The first refusal in field order wins.
        {"two faults",
         [](auto& p) {
             // The later field is broken first, so passing shows the order comes from the fields
             // and not from the edits.
             p.StalaOplataKwota = "-1";
             p.MinimalnaIloscDni = "-1";
         },
         TPoleWarunkow::MinimalnaIloscDni,
         "Minimalna ilość dni za przechowanie nie może być mniejsza niż 0."},
    };
    for (const Odmowa& o : przypadki) {
        // All cases share one test body; the trace names the failing case.
        SCOPED_TRACE(o.opis);
        // A fresh copy per case keeps one case's edit from leaking into the next.
        TPolaWarunkow p = PolaPoprawne();
        o.zmiana(p);
        // The contract amount matters only to the manual-amount floor.
        const TSprawdzenieWarunkow s = SprawdzWarunki(p, zl(500));
        EXPECT_FALSE(s.Przyjete);
        EXPECT_EQ(s.Pole, o.pole);
        EXPECT_EQ(s.Komunikat, o.komunikat);
        EXPECT_EQ(s.ZachowajTekst, o.zachowaj);
    }
}

// What is stored: money to the grosz (the fixed fee too), rates to five
// decimals, empty optional fields as -1, a manual amount dropping the rate.
TEST(ZmianaWarunkowUmowy, PrzyjeteWartosci) {
    TPolaWarunkow p = PolaPoprawne();
    // Half a grosz rounds up: 10,005 becomes 10,01 zł, stored as 10'010'000.
    p.MinimalnaOplata = "10,005";
    // The fixed fee is cut to the grosz too: 2,12345 zł becomes 2,12 zł, 2'120'000.
    p.StalaOplataKwota = "2,12345 zł";
    // Rates keep five decimals: 0,123456 % rounds to 0,12346 %, and at 1'000'000 units per percent
    // that is 123'460.
    p.OprocentowanieZa1Dzien = "0,123456";
    // These three fields are optional, so empty text is accepted and stored as -1 rather than
    // refused.
    p.MinimalnaIloscDni = "";
    p.OprocentowanieZa1DzienPoTerminie = "";
    p.StalaOplataProcent = "";
    p.Bez1Dnia = true;
    TSprawdzenieWarunkow s = SprawdzWarunki(p, zl(500));
    ASSERT_TRUE(s.Przyjete) << s.Komunikat;
    EXPECT_EQ(s.Warunki.MinimalnaOplata, 10'010'000);
    EXPECT_EQ(s.Warunki.StalaOplataKwota, 2'120'000);
    EXPECT_EQ(s.Warunki.OprocentowanieZa1Dzien, 123'460);
    EXPECT_EQ(s.Warunki.MinimalnaIloscDni, -1);
    EXPECT_EQ(s.Warunki.OprocentowanieZa1DzienPoTerminie, -1);
    EXPECT_EQ(s.Warunki.StalaOplataProcent, -1);
    EXPECT_EQ(s.Warunki.KwotaZwrotuReczna, -1);
    // Untouched from the baseline "3", so it is read as typed.
    EXPECT_EQ(s.Warunki.DodatkoweDniDoPrzeterminowania, 3);
    EXPECT_TRUE(s.Warunki.Bez1Dnia);

    // The manual amount equal to the contract's amount passes; the rate field
    // is not read at all.
    p.Reczna = true;
    p.KwotaZwrotuReczna = "500";
    // Unreadable text that would be refused if the rate were checked; acceptance shows the manual
    // path skips it.
    p.OprocentowanieZa1Dzien = "nic";
    s = SprawdzWarunki(p, zl(500));
    ASSERT_TRUE(s.Przyjete) << s.Komunikat;
    EXPECT_EQ(s.Warunki.KwotaZwrotuReczna, zl(500));
    // With a manual amount the daily rate is stored as -1.
    EXPECT_EQ(s.Warunki.OprocentowanieZa1Dzien, -1);
}

// CzyWarunkiZmienione tells typed fields from the stored terms. The record mirrors PolaPoprawne in
// stored units, so the "as loaded" case must count as unchanged.
TEST(ZmianaWarunkowUmowy, ZmianaWzgledemWczytanej) {
    TUmowa u;
    u.Kwota = zl(500);
    u.MinimalnaOplata = zl(10);
    u.MinimalnaIloscDni = 7;
    // 0,5 % in rate units, the same value as the "0,5 %" typed in the baseline.
    u.OprocentowanieZa1Dzien = 500'000;
    u.OprocentowanieZa1DzienPoTerminie = 750'000;
    u.StalaOplataProcent = 1'250'000;
    u.StalaOplataKwota = zl(5);
    u.DodatkoweDniDoPrzeterminowania = 3;
    // -1 means no manual amount is stored.
    u.KwotaZwrotuReczna = -1;
    u.Przedluzenie2x = false;
    struct Przypadek {
        const char* opis;
        std::function<void(TPolaWarunkow&, TUmowa&)> zmiana;
        bool zmieniona;
    };
    const Przypadek przypadki[] = {
        {"as loaded", [](auto&, auto&) {}, false},
        {"minimum fee typed without its unit", [](auto& p, auto&) { p.MinimalnaOplata = "10"; }, false},
        {"minimum fee emptied", [](auto& p, auto&) { p.MinimalnaOplata = ""; }, false},
        {"stored minimum fee -1 shown as 0,00 zł",
         [](auto& p, auto& u) {
             // A stored -1 against a typed 0,00 zł counts as a change, so -1 and zero are not
             // treated as equal.
             u.MinimalnaOplata = -1;
             p.MinimalnaOplata = "0,00 zł";
         },
         true},
        {"minimum days emptied", [](auto& p, auto&) { p.MinimalnaIloscDni = ""; }, false},
        {"rate changed", [](auto& p, auto&) { p.OprocentowanieZa1Dzien = "0,6"; }, true},
        {"after-term rate emptied", [](auto& p, auto&) { p.OprocentowanieZa1DzienPoTerminie = ""; }, true},
        {"fixed fee in zł emptied", [](auto& p, auto&) { p.StalaOplataKwota = ""; }, true},
        {"fixed fee in zł typed to a grosz's fraction", [](auto& p, auto&) { p.StalaOplataKwota = "5,001"; },
         false},
        {"grace days changed", [](auto& p, auto&) { p.DodatkoweDniDoPrzeterminowania = "4"; }, true},
        {"manual box ticked", [](auto& p, auto&) { p.Reczna = true; }, true},
        {"manual amount changed",
         [](auto& p, auto& u) {
             // The stored and typed manual amounts differ by 50 zł.
             u.KwotaZwrotuReczna = zl(600);
             p.Reczna = true;
             p.OprocentowanieZa1Dzien = "";
             p.KwotaZwrotuReczna = "650,00 zł";
         },
         true},
        {"manual amount as stored, rate not compared",
         [](auto& p, auto& u) {
             // The typed amount equals the stored 600 zł while the rate is emptied; no change is
             // seen, because with Reczna set the rate is not compared.
             u.KwotaZwrotuReczna = zl(600);
             p.Reczna = true;
             p.OprocentowanieZa1Dzien = "";
             p.KwotaZwrotuReczna = "600,00 zł";
         },
         false},
        {"automatic box", [](auto& p, auto&) { p.AutoZaawansowaneOprocentowanie = true; }, true},
        {"extension days twice", [](auto& p, auto&) { p.Przedluzenie2x = true; }, true},
        {"PCC", [](auto& p, auto&) { p.DoliczPCC = true; }, true},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TPolaWarunkow p = PolaPoprawne();
        // Each case edits its own copy of the contract.
        TUmowa umowa = u;
        c.zmiana(p, umowa);
        EXPECT_EQ(CzyWarunkiZmienione(p, umowa), c.zmieniona);
    }
}

TEST(ZmianaWarunkowUmowy, StawkaAutomatyczna) {
    TUmowa u;
    u.DataUdzielenia = 45000;
    u.DataZwrotu = 45030;
    u.Kwota = zl(500);
    u.OprocentowanieZa1Dzien = 400'000;
    // 31 days (30 + the first) fall in the second band, 30 (without the first day) in the first.
    const TListaOprocentowania lista = {
        {1, 1, 1, 30, 0, zl(1000), 100'000, ""},
        {2, 1, 31, 60, 0, zl(1000), 200'000, ""},
    };
    // Table on and the first day counted: 31 days, so the second band's 200'000.
    EXPECT_EQ(StawkaAutomatyczna(u, true, lista), 200'000);
    u.Bez1Dnia = true;
    // Without the first day: 30 days, the first band.
    EXPECT_EQ(StawkaAutomatyczna(u, true, lista), 100'000);
    // With the table off, the contract's own 400'000 comes back.
    EXPECT_EQ(StawkaAutomatyczna(u, false, lista), 400'000);
    u.KwotaZwrotuReczna = zl(600);
    // A manual amount leaves no daily rate, so -1.
    EXPECT_EQ(StawkaAutomatyczna(u, false, lista), -1);
}

// Seeds contract 7: 500 zł, minimum fee 1 zł, 0,5 % a day and a description that the terms write
// must not touch.
class ZapisWarunkowUmowy : public testy::TestNowejBazy {
protected:
    void Przygotuj() override {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj("INSERT INTO Umowy (ID_Umowy, ID_Klienta, Numer, Rok, TypUmowy, DataUdzielenia, DataZwrotu,")
            .Dodaj("Kwota, Status, MinimalnaOplata, OprocentowanieZa1Dzien, Opis)")
            .Dodaj("VALUES (7, 1, 1, 2023, 1, 45000, 45030, 500000000, 1, 1000000, 500000, 'Pierścionek')");
        w.Wykonaj();
    }
};

// Writes one set of terms, checks every terms column in one concatenated row, then checks the
// failure codes.
TEST_F(ZapisWarunkowUmowy, JedenUpdateIOdczyt) {
    TWarunkiUmowy w;
    w.KwotaZwrotuReczna = zl(600);
    w.MinimalnaOplata = zl(10);
    w.MinimalnaIloscDni = 14;
    w.OprocentowanieZa1DzienPoTerminie = 800'000;
    w.AutoZaawansowaneOprocentowanie = true;
    w.StalaOplataProcent = 1'234'560;
    w.StalaOplataKwota = zl(3);
    w.ZawszeDoliczajStaleOplaty = true;
    w.DodatkoweDniDoPrzeterminowania = 5;
    w.Bez1Dnia = true;
    w.DoliczPCC = true;
    TUmowa u;
    // The call both writes the terms and reads the contract back into u.
    ASSERT_EQ(ZapiszWarunkiUmowy(baza, 7, w, u, komunikat), 0) << komunikat;
    // In the expected row the seeded 500000 rate reads -1, and the description is unchanged, so
    // columns outside the terms are left alone.
    EXPECT_EQ(testy::Tekst(
                  baza.Polaczenie,
                  "SELECT KwotaZwrotuReczna || ' ' || MinimalnaOplata || ' ' || MinimalnaIloscDni || ' ' || "
                  "OprocentowanieZa1Dzien || ' ' || OprocentowanieZa1DzienPoTerminie || ' ' || "
                  "AutoZaawansowaneOprocentowanie || ' ' || StalaOplataProcent || ' ' || StalaOplataKwota "
                  "|| ' ' || ZawszeDoliczajStaleOplaty || ' ' || DodatkoweDniDoPrzeterminowania || ' ' || "
                  "Zaokraglanie || ' ' || Bez1Dnia || ' ' || Przedluzenie2x || ' ' || DoliczPCC || ' ' || "
                  "Opis FROM Umowy WHERE ID_Umowy=7"),
              "600000000 10000000 14 -1 800000 1 1234560 3000000 1 5 0 1 0 1 Pierścionek");
    // The record read back holds what was stored.
    EXPECT_EQ(u.ID_Umowy, 7);
    EXPECT_EQ(u.KwotaZwrotuReczna, zl(600));
    EXPECT_EQ(u.DodatkoweDniDoPrzeterminowania, 5);
    // A successful write leaves no transaction open.
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());

    // A contract that is not there: the update is rolled back, the write
    // failure message comes back.
    ASSERT_EQ(ZapiszWarunkiUmowy(baza, 8, w, u, komunikat), -1);
    // A contract id with no row is a write failure (-1) with the fatal change message.
    EXPECT_EQ(komunikat, "Nie można zmienić danych w bazie.\r\nProgram zostanie wyłączony.");
    // The failed update is rolled back rather than left pending.
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    // Reading a missing contract is also -1, with the read message instead.
    EXPECT_EQ(WczytajUmoweWarunkow(baza, 8, u, komunikat), -1);
    EXPECT_EQ(komunikat, "Nie można odczytać danych z bazy.\r\nProgram zostanie wyłączony.");

    // With the connection closed the write returns -2, a code distinct from the -1 of a missing
    // row.
    baza.Polaczenie.Zamknij();
    EXPECT_EQ(ZapiszWarunkiUmowy(baza, 7, w, u, komunikat), -2);
}
