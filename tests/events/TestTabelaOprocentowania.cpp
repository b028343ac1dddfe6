/*
 * Exercises the interest-table editor and its storage. Each fixture test loads the stored tables
 * through WczytajTabeleOprocentowania into a TEdycjaOprocentowania and edits day bands, amount
 * bands and cell rates. It then checks SprawdzZmiany, the save through ZapiszTabeleOprocentowania,
 * the rows the save writes, and the rate lookup on the list in dane that the save refills.
 * SprawdzZmiany returns 0 for no change, 1 for a change that can be saved and 2 when a cell is
 * unset. A plain test checks how the dialogs read typed day counts, amounts and percentages.
 */
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/Ladowanie.h"
#include "events/TabelaOprocentowania.h"
#include "events/TabelaOprocentowaniaBaza.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredana;
using testy::Liczba;
using testy::Tekst;

namespace {

// Builds an amount from grosze: Zl(10000) is 100,00 zł, as the dialog's minimum warning below
// shows.
constexpr TKwota Zl(std::int64_t grosze) {
    return grosze * kGrosz;
}
// Proc(10000) is 0,1 %. The stored value is ten times the count of 0.00001 % units, so Proc(20000)
// stores 200000 and displays as "0,2 %".
constexpr TKwota Proc(std::int64_t tysiecznePromila) { // 0.00001 % units
    return tysiecznePromila * 10;
}

class TabelaOprocentowania : public testy::TestNowejBazy {
protected:
    // Runs raw SQL through a query object, to change stored rows behind the editor's back.
    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }
    // Loads the stored tables afresh and hands them to the editor. The load also fills
    // dane.ListaOprocentowania, which the lookups read.
    void Wczytaj() {
        TTabelaOprocentowania t;
        ASSERT_EQ(WczytajTabeleOprocentowania(baza, dane, t, komunikat), 0) << komunikat;
        edycja.Wczytaj(std::move(t));
    }
    // Each cell as "lpKwoty/lpDni:dniOD-dniDO|kwotaOD-kwotaDO=rate", in list order, an open end "*".
    static std::string Komorki(const TListaOprocentowania& lista) {
        std::string s;
        for (const auto& k : lista) {
            s += std::to_string(k.Lp_KwotaUmowy) + "/" + std::to_string(k.Lp_IloscDni) + ":" +
                 std::to_string(k.IloscDniOD) + "-" +
                 (k.IloscDniDO == -1 ? "*" : std::to_string(k.IloscDniDO)) + "|" +
                 FormatujLiczbe(k.KwotaUmowyOD, 2, 2) + "-" +
                 (k.KwotaUmowyDO == -1 ? "*" : FormatujLiczbe(k.KwotaUmowyDO, 2, 2)) + "=" +
                 k.OprocentowanieTekst + " ";
        }
        return s;
    }

    TDaneProgramu dane;
    // This is the editor under test. Its Tabela holds the bands, the cells and the two switches.
    TEdycjaOprocentowania edycja;
};

// A run of band operations as the owner makes them, then the save: the stored
// tables, the switches, and the rate lookup on the in-memory table at once.
TEST_F(TabelaOprocentowania, PasmaZapisIWyszukiwanieBezPonownegoOdczytu) {
    Wczytaj();
    // Straight after loading, nothing differs from the list in dane.
    EXPECT_EQ(edycja.SprawdzZmiany(dane.ListaOprocentowania), 0);
    ASSERT_EQ(edycja.Tabela.Komorki.size(), 1u);

    EXPECT_FALSE(edycja.DodajIloscDni(0)) << "below the band's start";
    // Each add closes the open last band at the given day and opens a new band after it. This
    // gives 1-30 and 31+, then 31-31 and 32+, then 32-60 and 61+.
    ASSERT_TRUE(edycja.DodajIloscDni(30));
    ASSERT_TRUE(edycja.DodajIloscDni(31)) << "a one-day band";
    ASSERT_TRUE(edycja.DodajIloscDni(60));
    EXPECT_FALSE(edycja.DodajKwoteUmowy(Zl(0))) << "below the first band's 0,01 zł";
    // Typed as 100,005 zł: read to the grosz, so 100,01 zł stays in the first band.
    ASSERT_TRUE(edycja.DodajKwoteUmowy(SprawdzKwoteUmowy("100,005", kGrosz).Wartosc));
    // A second amount cut at 5000,00 zł gives bands 0,01-100,01, 100,02-5000,00 and an open one
    // above.
    ASSERT_TRUE(edycja.DodajKwoteUmowy(Zl(500000)));
    EXPECT_EQ(edycja.SprawdzZmiany(dane.ListaOprocentowania), 2) << "new cells are unset";
    // Removing the last day band (61+) reopens 32-60 in its cells' copies.
    ASSERT_TRUE(edycja.UsunIloscDni());
    // Removing the last amount band likewise reopens 100,02 zł and up. That leaves three day bands
    // and two amount bands, six cells in all.
    ASSERT_TRUE(edycja.UsunKwoteUmowy());
    ASSERT_EQ(edycja.Tabela.IloscDni.size(), 3u);
    EXPECT_EQ(edycja.Tabela.IloscDni.back().IloscDniTekst, "od 32 - więcej dni");
    EXPECT_EQ(edycja.Tabela.KwotyUmowy.back().KwotaUmowyTekst, "od 100,02 - więcej zł");
    // Only cell 1/1 keeps the loaded 0,5 %; every cell the adds created prints "-".
    EXPECT_EQ(Komorki(edycja.Tabela.Komorki), "1/1:1-30|0,01-100,01=0,5 % "
                                              "1/2:31-31|0,01-100,01=- "
                                              "1/3:32-*|0,01-100,01=- "
                                              "2/1:1-30|100,02-*=- "
                                              "2/2:31-31|100,02-*=- "
                                              "2/3:32-*|100,02-*=- ");
    // The amount band is the outer loop and the day band the inner one. So n runs 1 to 6 over
    // cells 1/1, 1/2, 1/3, 2/1, 2/2, 2/3, and each cell gets Proc(10000 * n). UstawOprocentowanie
    // takes the day band before the amount band.
    int n = 1;
    for (int kwota = 1; kwota <= 2; ++kwota) {
        for (int dni = 1; dni <= 3; ++dni) {
            edycja.UstawOprocentowanie(dni, kwota, Proc(10000 * n++));
        }
    }
    // Only three day bands exist, so day band 4 is refused.
    EXPECT_FALSE(edycja.UstawOprocentowanie(4, 1, Proc(1))) << "no such cell";
    edycja.Tabela.ZaawansowaneOprocentowanie = true;
    // Every cell now has a rate, so the state is 1: changed and savable.
    EXPECT_EQ(edycja.SprawdzZmiany(dane.ListaOprocentowania), 1);

    // The save must end its transaction and leave the editor and dane in step.
    ASSERT_EQ(ZapiszTabeleOprocentowania(baza, edycja, dane, komunikat), 0) << komunikat;
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    EXPECT_EQ(edycja.SprawdzZmiany(dane.ListaOprocentowania), 0) << "saved is loaded";
    // An open end is stored as -1, so the last day band reads 32--1.
    EXPECT_EQ(Tekst(baza.Polaczenie,
                    "SELECT group_concat(Lp_IloscDni||':'||IloscDniOD||'-'||IloscDniDO, ' ') "
                    "FROM (SELECT * FROM OprocentowanieIloscDni ORDER BY Lp_IloscDni)"),
              "1:1-30 2:31-31 3:32--1");
    // Amounts are stored in raw amount units: 10000 for 0,01 zł and 100010000 for 100,01 zł.
    EXPECT_EQ(Tekst(baza.Polaczenie,
                    "SELECT group_concat(Lp_KwotaUmowy||':'||KwotaUmowyOD||'-'||KwotaUmowyDO, ' ') "
                    "FROM (SELECT * FROM OprocentowanieKwotaUmowy ORDER BY Lp_KwotaUmowy)"),
              "1:10000-100010000 2:100020000--1");
    EXPECT_EQ(Tekst(baza.Polaczenie,
                    "SELECT group_concat(Lp_KwotaUmowy||'/'||Lp_IloscDni||'='||Oprocentowanie, ' ') "
                    "FROM (SELECT * FROM OprocentowanieProcent ORDER BY Lp_KwotaUmowy, Lp_IloscDni)"),
              "1/1=100000 1/2=200000 1/3=300000 2/1=400000 2/2=500000 2/3=600000");
    // Packs the two switches into one number: 10 means ZaawansowaneOprocentowanie 1 and
    // AutoZaawansowaneOprocentowanie 0.
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT ZaawansowaneOprocentowanie*10+AutoZaawansowaneOprocentowanie "
                                      "FROM Stale"),
              10);

    // The windows price from the in-memory table, which the save refilled.
    struct Przypadek {
        int dni;
        TKwota kwota;
        TKwota stawka;
    };
    // Each case picks a cell by both bands. 30 days at 100,01 zł is still cell 1/1, 31 days at
    // 100,01 zł is 1/2, and 31 days at 100,02 zł is 2/2. Any day from 32 with an amount from
    // 100,02 zł is 2/3, up to 900 days and 999999,99 zł.
    for (const Przypadek& p :
         {Przypadek{1, Zl(1), Proc(10000)}, Przypadek{30, Zl(10001), Proc(10000)},
          Przypadek{31, Zl(10001), Proc(20000)}, Przypadek{32, Zl(10002), Proc(60000)},
          Przypadek{900, Zl(99999999), Proc(60000)}, Przypadek{31, Zl(10002), Proc(50000)}}) {
        EXPECT_EQ(ZnajdzOprocentowanie(dane.ListaOprocentowania, p.dni, p.kwota), p.stawka)
            << p.dni << " dni, " << FormatujLiczbe(p.kwota, 2, 2);
    }
    // Index 1 is cell 1/2, whose Proc(20000) displays as 0,2 %.
    EXPECT_EQ(dane.ListaOprocentowania[1].OprocentowanieTekst, "0,2 %");

    // Read again, the file gives the same table: nothing to save.
    const TListaOprocentowania wPamieci = dane.ListaOprocentowania;
    Wczytaj();
    EXPECT_EQ(Komorki(dane.ListaOprocentowania), Komorki(wPamieci));
    EXPECT_EQ(edycja.SprawdzZmiany(dane.ListaOprocentowania), 0);
}

// The first band of a kind never goes, adding needs an open last band, and
// removing touches only the last band.
TEST_F(TabelaOprocentowania, PierwszePasmoZostajeDodawanieZaOtwartym) {
    Wczytaj();
    // With one band of each kind, the first band cannot be removed.
    EXPECT_FALSE(edycja.UsunIloscDni());
    EXPECT_FALSE(edycja.UsunKwoteUmowy());
    // A table stored with its last band closed takes no new band.
    Wykonaj("UPDATE OprocentowanieIloscDni SET IloscDniDO=10");
    Wykonaj("UPDATE OprocentowanieKwotaUmowy SET KwotaUmowyDO=10000000");
    Wczytaj();
    // With the last day band closed at 10, both the check and the add refuse a new day band. A
    // closed last amount band refuses an add too.
    EXPECT_FALSE(edycja.MoznaDodacIloscDni());
    EXPECT_FALSE(edycja.DodajIloscDni(20));
    EXPECT_FALSE(edycja.DodajKwoteUmowy(Zl(2000)));
    // No bands of a kind at all: nothing to add to.
    TEdycjaOprocentowania pusta;
    EXPECT_FALSE(pusta.DodajIloscDni(5));
    EXPECT_FALSE(pusta.UsunKwoteUmowy());
    EXPECT_EQ(pusta.SprawdzZmiany({}), 0);
}

// A stored unset cell opens as a table that cannot be saved; a switch alone is
// a change.
TEST_F(TabelaOprocentowania, StanZmian) {
    Wczytaj();
    edycja.Tabela.AutoZaawansowaneOprocentowanie = true;
    // The switch alone sets the state to 1.
    EXPECT_EQ(edycja.SprawdzZmiany(dane.ListaOprocentowania), 1);
    edycja.Tabela.AutoZaawansowaneOprocentowanie = false;
    edycja.UstawOprocentowanie(1, 1, 0);
    // With the switch back off, setting cell 1/1 from its loaded 0,5 % to 0 is also a change.
    EXPECT_EQ(edycja.SprawdzZmiany(dane.ListaOprocentowania), 1);
    // -1 is the stored unset marker, so after reloading the state is 2.
    Wykonaj("UPDATE OprocentowanieProcent SET Oprocentowanie=-1");
    Wczytaj();
    EXPECT_EQ(edycja.SprawdzZmiany(dane.ListaOprocentowania), 2);
}

// A failing statement in the middle of the save leaves the file and the
// in-memory table as they were.
TEST_F(TabelaOprocentowania, BladZapisuNiczegoNieZmienia) {
    Wczytaj();
    ASSERT_TRUE(edycja.DodajIloscDni(30));
    // The new day band and a rate for its new cell give the save rows for both the band table and
    // the rate table.
    edycja.UstawOprocentowanie(2, 1, Proc(70000));
    // The trigger aborts any insert into the rate table, so the save fails part-way.
    Wykonaj("CREATE TRIGGER Blad BEFORE INSERT ON OprocentowanieProcent BEGIN SELECT RAISE(ABORT, 'x'); END");
    const TListaOprocentowania przed = dane.ListaOprocentowania;
    EXPECT_EQ(ZapiszTabeleOprocentowania(baza, edycja, dane, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    // One day band and one cell remain, as loaded: nothing from the failed save stays in the file.
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM OprocentowanieIloscDni"), 1);
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM OprocentowanieProcent"), 1);
    // The list in dane is left as it was before the attempt.
    EXPECT_EQ(Komorki(dane.ListaOprocentowania), Komorki(przed));
}

// The dialogs' readings of what was typed.
TEST(OknaOprocentowania, OdczytWpisanychWartosci) {
    struct Pasmo {
        const char* tekst;
        bool przyjeta;
        std::int64_t wartosc;
        const char* ostrzezenie;
    };
    for (const Pasmo& p : {Pasmo{"30", true, 30, ""}, Pasmo{"5", true, 5, ""},
                           Pasmo{"4", false, 0, "Ilość dni nie może być mniejsza od 5"},
                           Pasmo{"", false, 0, "Ilość dni wpisana jest nieprawidłowo."},
                           Pasmo{"99999999999", false, 0, "Ilość dni wpisana jest nieprawidłowo."}}) {
        // The minimum is 5 days. "4" gives the minimum warning, while an empty text and one too
        // long to read give the invalid-entry warning; each rejected entry has value 0.
        const TGranicaPasma g = SprawdzIloscDni(p.tekst, 5);
        EXPECT_EQ(g.Przyjeta, p.przyjeta) << p.tekst;
        EXPECT_EQ(g.Wartosc, p.wartosc) << p.tekst;
        EXPECT_EQ(g.Ostrzezenie, p.ostrzezenie) << p.tekst;
    }
    for (const Pasmo& p : {Pasmo{"100,005", true, 100'010'000, ""}, Pasmo{"1000", true, 1'000'000'000, ""},
                           Pasmo{"1000,00 zł", true, 1'000'000'000, ""},
                           Pasmo{"99,99", false, 0, "Kwota umowy nie może być mniejsza od 100,00 zł."},
                           Pasmo{",", false, 0, "Kwota umowy wpisana jest nieprawidłowo."}}) {
        // The minimum is 100,00 zł. "100,005" is read to the grosz as 100,01 zł, and a " zł"
        // suffix is accepted.
        const TGranicaPasma g = SprawdzKwoteUmowy(p.tekst, Zl(10000));
        EXPECT_EQ(g.Przyjeta, p.przyjeta) << p.tekst;
        EXPECT_EQ(g.Wartosc, p.wartosc) << p.tekst;
        EXPECT_EQ(g.Ostrzezenie, p.ostrzezenie) << p.tekst;
    }
    struct Procent {
        const char* tekst;
        TKwota obecne;
        TDecyzjaProcentu decyzja;
        TKwota wynik;
    };
    // "0,123456" % rounds to 0,12346 %, stored as 123460. A zero typed over a set rate asks first.
    // An empty entry is accepted only when the cell is unset (-1) and warns otherwise, and "-1"
    // yields Nic.
    for (const Procent& p :
         {Procent{"0,123456", -1, TDecyzjaProcentu::Zatwierdz, 123'460},
          Procent{"0", 500'000, TDecyzjaProcentu::PytajOZero, 0},
          Procent{"", -1, TDecyzjaProcentu::Zatwierdz, -1}, Procent{"", 0, TDecyzjaProcentu::Ostrzez, -1},
          Procent{"", 500'000, TDecyzjaProcentu::Ostrzez, -1},
          Procent{"-1", 500'000, TDecyzjaProcentu::Nic, -1}}) {
        const TWynikProcentu w = SprawdzProcent(p.tekst, p.obecne);
        EXPECT_EQ(w.Decyzja, p.decyzja) << p.tekst << " / " << p.obecne;
        EXPECT_EQ(w.Oprocentowanie, p.wynik) << p.tekst << " / " << p.obecne;
    }
    // With true, "7" gives 8. Every other shown case gives 1, including the empty text and "0".
    EXPECT_EQ(ZmienIloscDni("7", true), 8);
    EXPECT_EQ(ZmienIloscDni("1", false), 1);
    EXPECT_EQ(ZmienIloscDni("", true), 1);
    EXPECT_EQ(ZmienIloscDni("0", true), 1);
}

} // namespace
