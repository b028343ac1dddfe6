/*
 * Checks ObliczKoszty, the fee for one period of a contract, against tables of cases. Also checks
 * the rate-table lookup ZnajdzOprocentowanie and the text forms of rates, day bands and amount
 * bands. TPrzypadek holds every argument, with defaults for a plain one-day first period, and
 * Oblicz passes them in ObliczKoszty's order, so each row names only what it changes. Expected
 * fees are worked out by hand from the amount, the daily rate and the day count.
 */
#include "core/ObliczKoszty.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredana;

namespace {

// Builds amounts from whole złoty and grosze through kJednostkaKwoty and kGrosz, so zl(333, 33) is
// 333,33 zł whatever the unit size.
constexpr TKwota zl(long long zlote, long long grosze = 0) {
    return zlote * kJednostkaKwoty + grosze * kGrosz;
}
// Rates are in millionths of a percent: 1000000 is 1 % and 200000 is 0,2 %.
constexpr TKwota proc(long long tysiecznePromila) { // 500000 = 0,5 %
    return tysiecznePromila;
}

// One call of the formula; the defaults are a plain first period of a
// buy-back contract at 0,5 % a day with nothing else switched on.
struct TPrzypadek {
    const char* opis;
    // Day numbers for the start and end of the period and for the return date; days past Zwrot
    // count as after the term.
    int Od = 100, Do = 100, Zwrot = 100;
    TKwota Kwota = zl(1000);
    // In the defaults below, -1 leaves each option switched off, except for P, where -1 carries
    // the in-term rate past the term.
    TKwota Reczna = -1, MinOplata = -1;
    TKwota R = proc(500000), P = -1;
    TKwota StalaProcent = -1, StalaKwota = -1;
    int MinDni = -1;
    bool Zaokraglanie = false, Bez1Dnia = false, Przedluzenie2x = false, Pierwszy = true, PCC = false,
         Zawsze = false, Auto = false, Tabela = false;
    TTypUmowy Typ = TTypUmowy::KupnoOdkup;
    TKwota Oczekiwana = 0;
};

// An empty default list lets the plain cases run without a rate table.
TKwota Oblicz(const TPrzypadek& p, const TListaOprocentowania& lista = {}) {
    return ObliczKoszty(p.Od, p.Do, p.Zwrot, p.Kwota, p.Reczna, p.MinOplata, p.R, p.P, p.StalaProcent,
                        p.StalaKwota, p.MinDni, p.Zaokraglanie, p.Bez1Dnia, p.Przedluzenie2x, p.Pierwszy,
                        p.PCC, p.Zawsze, p.Auto, p.Tabela, p.Typ, lista);
}

// Builds one table cell: its amount band and day band positions, their bounds (-1 as an upper
// bound leaves the band open) and its rate.
TOprocentowanieProcent Komorka(int lpKwoty, int lpDni, int dniOd, int dniDo, TKwota kwotaOd, TKwota kwotaDo,
                               TKwota stawka) {
    TOprocentowanieProcent k;
    k.Lp_KwotaUmowy = lpKwoty;
    k.Lp_IloscDni = lpDni;
    k.IloscDniOD = dniOd;
    k.IloscDniDO = dniDo;
    k.KwotaUmowyOD = kwotaOd;
    k.KwotaUmowyDO = kwotaDo;
    k.Oprocentowanie = stawka;
    return k;
}

} // namespace

// With the defaults, 1000 zł at 0,5 % is 5 zł a day. A first period counts both ends, so Od = Do =
// 100 is one day; a later period counts Do - Od, so 100 to 110 is 10 days. A manual total of 1100
// zł less the 1000 zł amount leaves 100 zł. After the term, from day 0 to 15 with return on day
// 10, the 11 in-term days cost 55 zł. The 5 later days add 25 zł at the running rate, 50 zł at 1
// %, and nothing at rate 0.
TEST(ObliczKoszty, Przypadki) {
    // More traces: fixed fees of 1 % of 1000 zł and 2 zł add to the 5 zł day fee, making 17 zł.
    // Five minimum days cost 25 zł against a sum of 15 zł, so they win. With PCC, 2000 zł pays 40
    // zł of tax plus 10 zł a day, 50 zł in all, which is below the 60 zł of six minimum days. In a
    // later period with Od = Do there are no day fees, so always-added fixed fees alone give 12
    // zł.
    const TPrzypadek przypadki[] = {
        // The first period counts its first and last day; without that day it is free.
        {.opis = "jeden dzien", .Oczekiwana = zl(5)},
        {.opis = "bez pierwszego dnia", .Bez1Dnia = true, .Oczekiwana = 0},
        {.opis = "bez pierwszego dnia, minimalna oplata",
         .MinOplata = zl(3),
         .Bez1Dnia = true,
         .Oczekiwana = zl(3)},
        {.opis = "bez pierwszego dnia, minimalne dni", .MinDni = 2, .Bez1Dnia = true, .Oczekiwana = zl(10)},
        // The day fee is rounded first: 1,66665 -> 1,67, ten days 16,70 (not 16,67).
        {.opis = "kolejny okres 10 dni",
         .Od = 100,
         .Do = 110,
         .Zwrot = 200,
         .Kwota = zl(333, 33),
         .Pierwszy = false,
         .Oczekiwana = zl(16, 70)},
        {.opis = "kolejny okres z dniem przedluzenia",
         .Od = 100,
         .Do = 110,
         .Zwrot = 200,
         .Kwota = zl(333, 33),
         .Przedluzenie2x = true,
         .Pierwszy = false,
         .Oczekiwana = zl(18, 37)},
        {.opis = "pierwszy okres 10 dni",
         .Od = 100,
         .Do = 109,
         .Zwrot = 200,
         .Kwota = zl(333, 33),
         .Oczekiwana = zl(16, 70)},
        // A total typed by hand replaces everything.
        {.opis = "reczna powyzej kwoty",
         .Do = 130,
         .Reczna = zl(1100),
         .MinOplata = zl(500),
         .StalaKwota = zl(9),
         .MinDni = 30,
         .Zaokraglanie = true,
         .PCC = true,
         .Oczekiwana = zl(100)},
        {.opis = "reczna ponizej kwoty", .Do = 130, .Reczna = zl(900), .MinOplata = zl(500), .Oczekiwana = 0},
        {.opis = "reczna rowna kwocie", .Reczna = zl(1000), .Oczekiwana = 0},
        {.opis = "reczna zero", .Reczna = 0, .MinOplata = zl(5), .Oczekiwana = 0},
        // After the term: -1 runs the in-term rate on, 0 makes the days free,
        // any other negative rate makes the whole fee 0.
        {.opis = "po terminie stawka -1", .Od = 0, .Do = 15, .Zwrot = 10, .Oczekiwana = zl(80)},
        {.opis = "po terminie stawka 0", .Od = 0, .Do = 15, .Zwrot = 10, .P = 0, .Oczekiwana = zl(55)},
        {.opis = "po terminie stawka 1 %",
         .Od = 0,
         .Do = 15,
         .Zwrot = 10,
         .P = proc(1000000),
         .Oczekiwana = zl(105)},
        {.opis = "po terminie stawka -2",
         .Od = 0,
         .Do = 15,
         .Zwrot = 10,
         .MinOplata = zl(50),
         .P = -2,
         .StalaKwota = zl(5),
         .Oczekiwana = 0},
        {.opis = "w terminie stawka -2 bez znaczenia",
         .Od = 0,
         .Do = 10,
         .Zwrot = 10,
         .P = -2,
         .Oczekiwana = zl(55)},
        // PCC: a buy-back contract's first period from 1000,50 zł up.
        {.opis = "PCC ponizej progu", .Kwota = zl(1000, 49), .R = 0, .PCC = true, .Oczekiwana = 0},
        {.opis = "PCC na progu", .Kwota = zl(1000, 50), .R = 0, .PCC = true, .Oczekiwana = zl(20)},
        {.opis = "PCC kolejny okres",
         .Kwota = zl(1000, 50),
         .R = 0,
         .Pierwszy = false,
         .PCC = true,
         .Oczekiwana = 0},
        {.opis = "PCC przechowanie",
         .Kwota = zl(1000, 50),
         .R = 0,
         .PCC = true,
         .Typ = TTypUmowy::Przechowanie,
         .Oczekiwana = 0},
        {.opis = "PCC wylaczone", .Kwota = zl(1000, 50), .R = 0, .Oczekiwana = 0},
        // The minimum fee: 0 changes nothing, -1 is none.
        {.opis = "minimalna oplata 0", .MinOplata = 0, .Oczekiwana = zl(5)},
        {.opis = "minimalna oplata ponizej", .MinOplata = zl(4), .Oczekiwana = zl(5)},
        {.opis = "minimalna oplata powyzej", .MinOplata = zl(7), .Oczekiwana = zl(7)},
        // Fixed fees: in the first period, later only when always added.
        {.opis = "stale oplaty", .StalaProcent = proc(1000000), .StalaKwota = zl(2), .Oczekiwana = zl(17)},
        {.opis = "stale oplaty kolejny okres",
         .StalaProcent = proc(1000000),
         .StalaKwota = zl(2),
         .Pierwszy = false,
         .Oczekiwana = 0},
        {.opis = "stale oplaty zawsze",
         .StalaProcent = proc(1000000),
         .StalaKwota = zl(2),
         .Pierwszy = false,
         .Zawsze = true,
         .Oczekiwana = zl(12)},
        {.opis = "stala oplata procent zaokraglona",
         .Kwota = zl(333, 33),
         .R = 0,
         .StalaProcent = proc(500000),
         .Oczekiwana = zl(1, 67)},
        // Minimum days are compared with the whole sum, tax and fixed fees included.
        {.opis = "minimalne dni zastepuja sume",
         .StalaProcent = proc(1000000),
         .MinDni = 5,
         .Oczekiwana = zl(25)},
        {.opis = "minimalne dni ponizej sumy",
         .StalaProcent = proc(1000000),
         .MinDni = 2,
         .Oczekiwana = zl(15)},
        {.opis = "minimalne dni po PCC", .Kwota = zl(2000), .MinDni = 6, .PCC = true, .Oczekiwana = zl(60)},
        // Rounding to whole złoty, half away from zero.
        {.opis = "zaokraglenie 20,50",
         .R = 0,
         .StalaKwota = zl(20, 50),
         .Zaokraglanie = true,
         .Oczekiwana = zl(21)},
        {.opis = "zaokraglenie 20,49",
         .R = 0,
         .StalaKwota = zl(20, 49),
         .Zaokraglanie = true,
         .Oczekiwana = zl(20)},
        {.opis = "zaokraglenie dni",
         .Od = 100,
         .Do = 109,
         .Zwrot = 200,
         .Kwota = zl(333, 33),
         .Zaokraglanie = true,
         .Oczekiwana = zl(17)},
        // Never negative: a period that ends before it starts counts no days.
        {.opis = "koniec przed poczatkiem", .Od = 110, .Do = 100, .Zwrot = 200, .Oczekiwana = 0},
        {.opis = "koniec przed poczatkiem, minimalna oplata",
         .Od = 110,
         .Do = 100,
         .Zwrot = 200,
         .MinOplata = zl(3),
         .Oczekiwana = zl(3)},
        {.opis = "koniec przed poczatkiem po terminie",
         .Od = 110,
         .Do = 105,
         .Zwrot = 90,
         .P = proc(1000000),
         .Oczekiwana = 0},
        {.opis = "ujemna stawka", .Od = 100, .Do = 109, .Zwrot = 200, .R = -proc(500000), .Oczekiwana = 0},
    };
    // The description labels a failing row, since the loop gives no case name of its own.
    for (const auto& p : przypadki) {
        EXPECT_EQ(Oblicz(p), p.Oczekiwana) << p.opis;
    }
}

// Days 100 to 129 are 30 days counted inclusively, so the table's 1 % gives 300 zł instead of 60
// zł at the contract's own 0,2 %. At 31 days, 0,5 % gives 155 zł. The table applies only when both
// Auto and Tabela are set; either one alone falls back to R.
TEST(ObliczKoszty, TabelaOprocentowania) {
    // 1 % a day up to 30 days, 0,5 % from 31 days, for amounts up to 1000 zł.
    const TListaOprocentowania lista = {Komorka(1, 1, 1, 30, zl(0, 1), zl(1000), proc(1000000)),
                                        Komorka(1, 2, 31, -1, zl(0, 1), zl(1000), proc(500000))};
    // After the term, the 30 in-term days at 1 % give 300 zł, and the 10 days after day 129 run at
    // P = 0,1 %, 1 zł each. An amount of 1000,01 zł falls outside the table, so its rate is 0, and
    // three minimum days at that rate still add nothing.
    const TPrzypadek przypadki[] = {
        {.opis = "30 dni z tabeli",
         .Od = 100,
         .Do = 129,
         .Zwrot = 200,
         .R = proc(200000),
         .Auto = true,
         .Tabela = true,
         .Oczekiwana = zl(300)},
        {.opis = "31 dni z tabeli",
         .Od = 100,
         .Do = 130,
         .Zwrot = 200,
         .R = proc(200000),
         .Auto = true,
         .Tabela = true,
         .Oczekiwana = zl(155)},
        {.opis = "tabela niedozwolona",
         .Od = 100,
         .Do = 129,
         .Zwrot = 200,
         .R = proc(200000),
         .Auto = true,
         .Oczekiwana = zl(60)},
        {.opis = "umowa bez tabeli",
         .Od = 100,
         .Do = 129,
         .Zwrot = 200,
         .R = proc(200000),
         .Tabela = true,
         .Oczekiwana = zl(60)},
        // The table is looked up by the in-term days only; the after-term days
        // keep their own rate.
        {.opis = "po terminie",
         .Od = 100,
         .Do = 139,
         .Zwrot = 129,
         .P = proc(100000),
         .Auto = true,
         .Tabela = true,
         .Oczekiwana = zl(300) + 10 * zl(1)},
        // Outside every band the rate is 0, and so is the day fee.
        {.opis = "kwota poza tabela",
         .Kwota = zl(1000, 1),
         .MinDni = 3,
         .Auto = true,
         .Tabela = true,
         .Oczekiwana = 0},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(Oblicz(p, lista), p.Oczekiwana) << p.opis;
    }
}

// Bounds are inclusive, and -1 leaves an upper bound open, so 100000 days and 1000000 zł still
// match. Day 0 or -1 and 99,99 zł fall outside every band. 1000,01 zł is in the second amount
// band, but at 31 days that band has no matching day cell, so the result is 0.
TEST(ZnajdzOprocentowanie, KrawedziePrzedzialow) {
    const TListaOprocentowania lista = {Komorka(1, 1, 1, 30, zl(100), zl(1000), 1),
                                        Komorka(1, 2, 31, -1, zl(100), zl(1000), 2),
                                        Komorka(2, 1, 1, 30, zl(1000, 1), -1, 3)};
    struct {
        int dni;
        TKwota kwota;
        TKwota oczekiwana;
    } const przypadki[] = {
        {1, zl(100), 1},      {30, zl(1000), 1},   {31, zl(100), 2},   {100000, zl(1000), 2},
        {0, zl(500), 0},      {-1, zl(500), 0},    {5, zl(99, 99), 0}, {30, zl(1000, 1), 3},
        {31, zl(1000, 1), 0}, {1, zl(1000000), 3},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(ZnajdzOprocentowanie(lista, p.dni, p.kwota), p.oczekiwana) << p.dni << " " << p.kwota;
    }
    // An empty list also gives 0.
    EXPECT_EQ(ZnajdzOprocentowanie({}, 10, zl(500)), 0);
}

TEST(ZnajdzOprocentowanie, NakladajacePrzedzialyWygrywaPierwsza) {
    // In list order (amount band, then day band) the first match wins, also
    // when its rate is unset.
    const TListaOprocentowania lista = {Komorka(1, 1, 1, 10, 0, zl(500), 7),
                                        Komorka(1, 2, 5, 20, 0, zl(500), 8),
                                        Komorka(2, 1, 1, -1, zl(200), -1, 9)};
    // Seven days fits both 1–10 and 5–20, and the first cell's 7 wins. 25 days fits only the open
    // band from 200 zł.
    EXPECT_EQ(ZnajdzOprocentowanie(lista, 7, zl(300)), 7);
    EXPECT_EQ(ZnajdzOprocentowanie(lista, 15, zl(300)), 8);
    EXPECT_EQ(ZnajdzOprocentowanie(lista, 25, zl(300)), 9);
    const TListaOprocentowania nieustawiona = {Komorka(1, 1, 1, -1, 0, -1, -1),
                                               Komorka(1, 2, 1, -1, 0, -1, 5)};
    // The first cell's unset rate of -1 is returned rather than skipped in favour of the next
    // cell's 5.
    EXPECT_EQ(ZnajdzOprocentowanie(nieustawiona, 3, zl(10)), -1);
}

TEST(Oprocentowanie, Teksty) {
    EXPECT_EQ(OprocentowanieTekst(500000), "0,5 %");
    EXPECT_EQ(OprocentowanieTekst(0), "0 %");
    // 0,012345 % is rounded at five places to 0,01235.
    EXPECT_EQ(OprocentowanieTekst(12345), "0,01235 %");
    EXPECT_EQ(OprocentowanieTekst(-1), "-");
    EXPECT_EQ(IloscDniTekst(1, 30), "od 1 - 30 dni");
    // An upper end of -1 prints as "więcej".
    EXPECT_EQ(IloscDniTekst(31, -1), "od 31 - więcej dni");
    EXPECT_EQ(KwotaUmowyTekst(zl(0, 1), zl(1000)), "od 0,01 - 1000,00 zł");
    EXPECT_EQ(KwotaUmowyTekst(zl(1000, 1), -1), "od 1000,01 - więcej zł");
}
