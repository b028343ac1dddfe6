/*
 * Checks the contract record. It covers the status line and list colour derived from status, term
 * and outcome flags, the texts and fees UzupelnijTekstyUmowy fills from stored values, the manual
 * return amount, PCC and the reset by WyczyscUmowe. It also covers reading contracts from a query,
 * one at a time or row by row through TCzytnikUmowy. Amounts and rates are fixed-point integers
 * built with zl, and every date-dependent case is measured against kDzis. The database cases build
 * a fresh base with TNowaBaza, insert rows in SQL and read them back through the shared query,
 * which they clear at the end.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/Umowa.h"
#include "core/UmowaZZapytania.h"
#include "tests/support/NowaBaza.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kredana;

namespace {

// The 2,50 zł check below, zl(2) + 500'000, shows that one złoty is 1'000'000 units.
constexpr TKwota zl(long long z) {
    return z * kJednostkaKwoty;
}

// The fixed "today" for every status, colour and overdue count.
const int kDzis = NumerDnia(2024, 3, 10);

// The flags of the status line; everything else of the contract is passed
// directly.
struct TFlagi {
    bool Odbior = false, SprzedazVATMarza = false, SprzedazCzesciowa = false, Wystawa = false,
         WystawaCzesciowa = false, Aukcja = false, AukcjaCzesciowa = false, Konfiskata = false,
         KonfiskataCzesciowa = false, Strata = false, StrataCzesciowa = false, Przewlaszczenie = false,
         PrzewlaszczenieCzesciowa = false;
};

// Passes kDzis as today and 2 as the next argument, so the cases differ only in status, type, term
// and flags.
std::string Status(TStatusUmowy s, TTypUmowy t, int termin, const TFlagi& f) {
    return StatusUmowyOpis(s, t, termin, kDzis, 2, f.Odbior, f.SprzedazVATMarza, f.SprzedazCzesciowa,
                           f.Wystawa, f.WystawaCzesciowa, f.Aukcja, f.AukcjaCzesciowa, f.Konfiskata,
                           f.KonfiskataCzesciowa, f.Strata, f.StrataCzesciowa, f.Przewlaszczenie,
                           f.PrzewlaszczenieCzesciowa);
}

TEST(Umowa, StatusUmowyOpis) {
    using S = TStatusUmowy;
    using T = TTypUmowy;
    const auto O = S::Otwarta;
    const auto Z = S::Zamknieta;
    const auto KO = T::KupnoOdkup;
    // Past the term the day count shows, with DZIEŃ for one, and open storage contracts show
    // OTW.,PRZEWŁ. An exhibit or auction replaces the term. With a partial sale, full exhibit is
    // ignored, and more partial flags abbreviate both the list and the prefix. Closed: Odbior
    // outranks Konfiskata, which outranks Strata. An unknown status or type gives an empty text.
    struct {
        S status;
        T typ;
        int termin;
        TFlagi f;
        const char* tekst;
    } przypadki[] = {
        {O, KO, kDzis, {}, "OTWARTA - TERMIN: 2024-03-10"},
        {O, KO, kDzis + 5, {}, "OTWARTA - TERMIN: 2024-03-15"},
        {O, KO, kDzis - 1, {}, "OTWARTA - PRZETERM.: (1 DZIEŃ)"},
        {O, KO, kDzis - 3, {}, "OTWARTA - PRZETERM.: (3 DNI)"},
        {O, T::Przechowanie, kDzis - 1, {}, "OTW.,PRZEWŁ. - PRZETERM.: (1 DZIEŃ)"},
        {O, T::Przechowanie, kDzis - 12, {}, "OTW.,PRZEWŁ. - PRZETERM.: (12 DNI)"},
        {O, T::Nieznany, kDzis - 3, {}, ""},
        {O, KO, kDzis - 3, {.Wystawa = true}, "OTWARTA - WYSTAWA"},
        {O, KO, kDzis, {.Aukcja = true}, "OTWARTA - AUKCJA"},
        {O, KO, kDzis, {.Wystawa = true, .Aukcja = true}, "OTWARTA - WYSTAWA, AUKCJA"},
        {O, KO, kDzis, {.SprzedazCzesciowa = true, .Wystawa = true}, "OTWARTA - SPRZEDAŻ CZĘŚCIOWA"},
        {O,
         KO,
         kDzis,
         {.SprzedazCzesciowa = true, .KonfiskataCzesciowa = true, .StrataCzesciowa = true},
         "OTW. - SPR.CZ.,STR,KONF"},
        {O,
         KO,
         kDzis,
         {.SprzedazCzesciowa = true,
          .WystawaCzesciowa = true,
          .AukcjaCzesciowa = true,
          .KonfiskataCzesciowa = true,
          .StrataCzesciowa = true,
          .PrzewlaszczenieCzesciowa = true},
         "OTW. - SPR.CZ.,PRZ,STR,KONF,AUK,WYST"},
        {O, KO, kDzis, {.SprzedazCzesciowa = true, .PrzewlaszczenieCzesciowa = true}, "OTW. - SPR.CZ.,PRZ"},
        {O,
         KO,
         kDzis,
         {.SprzedazCzesciowa = true,
          .WystawaCzesciowa = true,
          .AukcjaCzesciowa = true,
          .KonfiskataCzesciowa = true},
         "OTW. - SPR.CZ.,KONF,AUKCJA,WYSTAWA"},
        {O,
         KO,
         kDzis,
         {.SprzedazCzesciowa = true, .WystawaCzesciowa = true, .KonfiskataCzesciowa = true},
         "OTWARTA - SPR.CZ.,KONF,WYSTAWA"},
        {O, KO, kDzis, {.SprzedazCzesciowa = true, .AukcjaCzesciowa = true}, "OTWARTA - SPR.CZ.,AUKCJA"},
        {O,
         KO,
         kDzis,
         {.SprzedazCzesciowa = true, .KonfiskataCzesciowa = true},
         "OTWARTA - SPR.CZ.,KONFISKATA"},
        {Z, KO, kDzis - 30, {.Odbior = true, .Konfiskata = true}, "ZAMKNIĘTA - ODBIÓR"},
        {Z, KO, kDzis, {.SprzedazVATMarza = true}, "ZAMKNIĘTA - SPRZEDAŻ VAT-MARŻA"},
        {Z, KO, kDzis, {.Konfiskata = true, .Strata = true}, "ZAMKNIĘTA - KONFISKATA"},
        {Z, KO, kDzis, {.Strata = true}, "ZAMKNIĘTA - STRATA"},
        {Z, KO, kDzis, {.Przewlaszczenie = true}, "ZAMKNIĘTA - PRZEWŁASZCZONA"},
        {Z, KO, kDzis, {}, "ZAMKNIĘTA - "},
        {Z, KO, kDzis, {.SprzedazCzesciowa = true}, "ZAMKNIĘTA - SPRZEDAŻ CZĘŚCIOWA"},
        {Z,
         KO,
         kDzis,
         {.SprzedazCzesciowa = true, .KonfiskataCzesciowa = true},
         "ZAMKNIĘTA - SPR. CZ., KONFISKATA"},
        {Z, KO, kDzis, {.SprzedazCzesciowa = true, .StrataCzesciowa = true}, "ZAMKNIĘTA - SPR. CZ., STRATA"},
        {Z,
         KO,
         kDzis,
         {.SprzedazCzesciowa = true, .PrzewlaszczenieCzesciowa = true},
         "ZAMKNIĘTA - SPR. CZ., PRZEWŁASZCZENIE"},
        {Z,
         KO,
         kDzis,
         {.SprzedazCzesciowa = true, .StrataCzesciowa = true, .PrzewlaszczenieCzesciowa = true},
         "ZAMKNIĘTA - SPR.CZ.,PRZ,STR"},
        {Z,
         KO,
         kDzis,
         {.SprzedazCzesciowa = true,
          .KonfiskataCzesciowa = true,
          .StrataCzesciowa = true,
          .PrzewlaszczenieCzesciowa = true},
         "ZAMKNIĘTA - SPR.CZ.,PRZ,STR,KONF"},
        {S::Nieznany, KO, kDzis, {.Odbior = true}, ""},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(Status(p.status, p.typ, p.termin, p.f), p.tekst) << p.tekst;
    }
}

TEST(Umowa, KolorUmowy) {
    using S = TStatusUmowy;
    // Closed or unknown is black. An open contract with a partial outcome is orange even on
    // exhibit, and exhibit or auction is fuchsia. On or before the term it is green, up to
    // dniLaski days past blue, then red: with 2 grace days, 2 past is blue and 3 past is red.
    struct {
        S status;
        int poTerminie; // days today lies past the term
        int dniLaski;
        bool czesciowa, wystawa, aukcja;
        std::uint32_t kolor;
    } przypadki[] = {
        {S::Zamknieta, 10, 0, true, true, false, kKolorCzarny},
        {S::Nieznany, -5, 0, false, false, false, kKolorCzarny},
        {S::Otwarta, 10, 0, true, true, false, kKolorPomaranczowy},
        {S::Otwarta, -3, 0, false, true, false, kKolorFuksja},
        {S::Otwarta, 10, 0, false, false, true, kKolorFuksja},
        {S::Otwarta, -3, 0, false, false, false, kKolorZielony},
        {S::Otwarta, 0, 0, false, false, false, kKolorZielony},
        {S::Otwarta, 1, 2, false, false, false, kKolorNiebieski},
        {S::Otwarta, 2, 2, false, false, false, kKolorNiebieski},
        {S::Otwarta, 3, 2, false, false, false, kKolorCzerwony},
        {S::Otwarta, 1, 0, false, false, false, kKolorCzerwony},
    };
    for (const auto& p : przypadki) {
        // The term is kDzis minus poTerminie, so a negative value puts it in the future.
        EXPECT_EQ(
            KolorUmowy(p.status, kDzis - p.poTerminie, kDzis, p.dniLaski, p.czesciowa, p.wystawa, p.aukcja),
            p.kolor)
            << static_cast<int>(p.status) << " " << p.poTerminie << " " << p.dniLaski;
    }
    // The stored Windows values $0080FF, $FF0000 and $0000FF, red and blue swapped.
    EXPECT_EQ(kKolorPomaranczowy, 0xFF8000u);
    EXPECT_EQ(kKolorNiebieski, 0x0000FFu);
    EXPECT_EQ(kKolorCzerwony, 0xFF0000u);
}

// An open buy-back contract of 500 zł at 0.5 % a day, granted on 1 March and
// due on the 10th.
TUmowa Przyklad() {
    TUmowa u;
    u.ID_Umowy = 7;
    u.TypUmowy = TTypUmowy::KupnoOdkup;
    u.Status = TStatusUmowy::Otwarta;
    u.Numer = 15;
    u.Rok = 2024;
    u.DataUdzielenia = NumerDnia(2024, 3, 1);
    // The second part is seconds since midnight: 9*3600 + 5*60 is 09:05.
    u.DataCzasUdzielenia = LiczbaZDatyCzasu(u.DataUdzielenia, 9 * 3600 + 5 * 60);
    u.DataZwrotu = NumerDnia(2024, 3, 10);
    u.Kwota = zl(500);
    // 500'000 is 0.5 % on the same scale as amounts, shown as 0,5 %.
    u.OprocentowanieZa1Dzien = 500'000;
    u.MinimalnaOplata = zl(10);
    return u;
}

TEST(Umowa, TekstyIOplaty) {
    TUmowa u = Przyklad();
    u.Nazwisko = "Nowak";
    u.Imie = "Anna";
    u.Masa = 12'500'000;
    u.VATProcent = zl(23);
    // The true argument adds the time to the grant text. The fee is 500 zł × 0.5 % = 2,50 zł a
    // day, and counting the first day, 1 to 10 March is 10 days: 25 zł in fees and 525 zł due.
    UzupelnijTekstyUmowy(u, true, kDzis, TDyrektywyPunktu{});
    EXPECT_EQ(u.NumerRokTekst, "15 / 2024");
    EXPECT_EQ(u.NazwiskoImie, "Nowak Anna");
    EXPECT_EQ(u.DataCzasUdzieleniaTekst, "2024-03-01  09:05");
    EXPECT_EQ(u.DataZwrotuDniTekst, "2024-03-10  (10 dni)");
    EXPECT_EQ(u.DataZakonczeniaTekst, "2024-03-10");
    EXPECT_EQ(u.KwotaTekst, "500,00 zł");
    EXPECT_EQ(u.OplataZa1Dzien, zl(2) + 500'000);
    EXPECT_EQ(u.OplataZa1DzienTekst, "2,50 zł");
    EXPECT_EQ(u.OplatyDoTerminu, zl(25));
    EXPECT_EQ(u.KwotaDoZwrotuTekst, "525,00 zł");
    EXPECT_EQ(u.OprocentowanieZa1DzienTekst, "0,5 %");
    EXPECT_EQ(u.MinimalnaOplataTekst, "10,00 zł");
    // No after-term rate is set, so the value stays -1 and its text empty.
    EXPECT_EQ(u.OplataZa1DzienPoTerminie, -1);
    EXPECT_EQ(u.OplataZa1DzienPoTerminieTekst, "");
    EXPECT_EQ(u.MasaTekst, "12,50 g");
    EXPECT_EQ(u.VATProcentTekst, "23 %");
    EXPECT_EQ(u.KwotaZwrotuRecznaTekst, "");
    EXPECT_EQ(u.StatusTekst, "OTWARTA - TERMIN: 2024-03-10");
    EXPECT_EQ(u.Kolor, kKolorZielony);

    TUmowa ii = Przyklad();
    ii.Nazwisko = "";
    ii.Imie = "Anna";
    ii.DataOdroczenia = NumerDnia(2024, 3, 8);
    ii.DataZamkniecia = NumerDnia(2024, 3, 9);
    TDyrektywyPunktu dyrektywy;
    dyrektywy.WariantNumerZII = true;
    // WariantNumerZII adds a / II suffix, an empty surname leaves only the first name, and false
    // drops the time. The deferral date replaces the term, so 8 March to kDzis is 2 days overdue,
    // and the closing date fills DataZakonczeniaTekst.
    UzupelnijTekstyUmowy(ii, false, kDzis, dyrektywy);
    EXPECT_EQ(ii.NumerRokTekst, "15 / 2024 / II");
    EXPECT_EQ(ii.NazwiskoImie, "Anna");
    EXPECT_EQ(ii.DataCzasUdzieleniaTekst, "2024-03-01");
    EXPECT_EQ(ii.TerminTekst, "2024-03-08");
    EXPECT_EQ(ii.DataZakonczeniaTekst, "2024-03-09");
    EXPECT_EQ(ii.StatusTekst, "OTWARTA - PRZETERM.: (2 DNI)");
}

TEST(Umowa, DataZwrotuDniTekst) {
    struct {
        int dni; // return day less grant day
        bool bez1Dnia;
        const char* tekst;
    } przypadki[] = {
        {0, false, "2024-03-01  (1 dzień)"}, {0, true, "2024-03-01  (0 dni)"},
        {1, true, "2024-03-02  (1 dzień)"},  {1, false, "2024-03-02  (2 dni)"},
        {29, false, "2024-03-30  (30 dni)"}, {29, true, "2024-03-30  (29 dni)"},
    };
    // Without Bez1Dnia the grant day also counts, so 29 days apart shows 30; with it, the same day
    // shows 0 dni.
    for (const auto& p : przypadki) {
        TUmowa u = Przyklad();
        u.DataZwrotu = u.DataUdzielenia + p.dni;
        u.Bez1Dnia = p.bez1Dnia;
        UzupelnijTekstyUmowy(u, false, kDzis, TDyrektywyPunktu{});
        EXPECT_EQ(u.DataZwrotuDniTekst, p.tekst);
    }
}

TEST(Umowa, RecznaKwotaZwrotu) {
    // 300 zł to return 307 zł after 10 days: 0.70 zł a day, 0.23333 % derived.
    TUmowa u = Przyklad();
    u.Kwota = zl(300);
    u.KwotaZwrotuReczna = zl(307);
    // A rate of -1 means none is given: the fees are the manual amount less the loan, the rate is
    // derived, and the rate, day fee and minimum texts show -.
    u.OprocentowanieZa1Dzien = -1;
    u.DoliczPCC = true;
    UzupelnijTekstyUmowy(u, false, kDzis, TDyrektywyPunktu{});
    EXPECT_EQ(u.OplatyDoTerminu, zl(7));
    EXPECT_EQ(u.OplataZa1Dzien, 700'000);
    EXPECT_EQ(u.OprocentowanieZa1Dzien, 233'330);
    EXPECT_EQ(u.OplataZa1DzienTekst, "-");
    EXPECT_EQ(u.OprocentowanieZa1DzienTekst, "-");
    EXPECT_EQ(u.MinimalnaOplataTekst, "-");
    EXPECT_EQ(u.KwotaZwrotuRecznaTekst, "307,00 zł");
    EXPECT_EQ(u.KwotaDoZwrotu, zl(307));

    // Amount 0: the derived rate is 0, not a division by zero.
    TUmowa zero = Przyklad();
    zero.Kwota = 0;
    zero.KwotaZwrotuReczna = zl(10);
    zero.OprocentowanieZa1Dzien = -1;
    UzupelnijTekstyUmowy(zero, false, kDzis, TDyrektywyPunktu{});
    EXPECT_EQ(zero.OplatyDoTerminu, zl(10));
    EXPECT_EQ(zero.OprocentowanieZa1Dzien, 0);

    // Granted and due on the same day without the first day: n = 0, the
    // whole fee is the day fee and the rate counts one day.
    TUmowa jeden = Przyklad();
    jeden.DataZwrotu = jeden.DataUdzielenia;
    jeden.Bez1Dnia = true;
    jeden.Kwota = zl(100);
    jeden.KwotaZwrotuReczna = zl(103);
    jeden.OprocentowanieZa1Dzien = -1;
    UzupelnijTekstyUmowy(jeden, false, kDzis, TDyrektywyPunktu{});
    EXPECT_EQ(jeden.OplataZa1Dzien, zl(3));
    // 3 zł on 100 zł is 3 %, which on the amount scale equals zl(3).
    EXPECT_EQ(jeden.OprocentowanieZa1Dzien, zl(3));
}

TEST(Umowa, PCC) {
    // 1'000'490'000 units, just over 1000 zł, yields no PCC; 1500 zł yields 30 zł; a storage
    // contract of 1500 zł pays none.
    struct {
        TTypUmowy typ;
        TKwota kwota;
        TKwota pcc;
    } przypadki[] = {
        {TTypUmowy::KupnoOdkup, 1'000'490'000, 0},
        {TTypUmowy::KupnoOdkup, zl(1500), zl(30)},
        {TTypUmowy::Przechowanie, zl(1500), 0},
    };
    for (const auto& p : przypadki) {
        TUmowa u = Przyklad();
        u.TypUmowy = p.typ;
        u.Kwota = p.kwota;
        UzupelnijTekstyUmowy(u, false, kDzis, TDyrektywyPunktu{});
        EXPECT_EQ(u.KwotaPCC, p.pcc) << p.kwota;
    }
}

TEST(Umowa, WyczyscUmowe) {
    TUmowa u = Przyklad();
    UzupelnijTekstyUmowy(u, false, kDzis, TDyrektywyPunktu{});
    // The reset values are not all zero: several fields return to -1 or -3 markers, Przedluzenie2x
    // to true and the colour to black.
    WyczyscUmowe(u);
    EXPECT_EQ(u.ID_Umowy, 0);
    EXPECT_TRUE(u.NumerRokTekst.empty());
    EXPECT_TRUE(u.StatusTekst.empty());
    EXPECT_TRUE(u.Przedluzenie2x);
    EXPECT_EQ(u.Kolor, kKolorCzarny);
    EXPECT_EQ(u.VATProcent, -3);
    EXPECT_EQ(u.DataOdroczenia, -1);
    EXPECT_EQ(u.MinimalnaIloscDni, -1);
    EXPECT_EQ(u.StalaOplataKwota, -1);
    EXPECT_EQ(u.Status, TStatusUmowy::Nieznany);
}

TEST(Umowa, WczytajUmoweZZapytania) {
    testy::TNowaBaza nowa;
    ASSERT_TRUE(nowa.Utworz()) << nowa.komunikat;
    TBaza& baza = nowa.baza;
    TZapytanie w(baza.Polaczenie);
    // The contract's phone is read from this client row, trimmed.
    w.Dodaj("INSERT INTO Klienci (Nazwisko, Telefon) VALUES ('Nowak', ' 600 100 200 ')");
    w.Wykonaj();
    const auto idKlienta = baza.Polaczenie.OstatniId();
    w.Wyczysc();
    w.Dodaj(
        "INSERT INTO Umowy (ID_Klienta, TypUmowy, Numer, Rok, Nazwisko, Imie, NrDowodu, NrDowodu2, PESEL,");
    w.Dodaj("PESEL2, DataUdzielenia, DataZwrotu, Kwota, OprocentowanieZa1Dzien, Opis, Status, Komentarz,");
    w.Dodaj("KomentarzOpis, ID_Kasjera, Kasjer, Przedluzenie2x, Wystawa)");
    // The values exercise the loader: a padded surname, a NULL first name, type 2, status 1,
    // exhibit 1, 100 zł at 1 % a day, and grant and return on one day.
    w.Dodaj("VALUES (:par_K, 2, 4, 2024, '  Nowak ', NULL, 'ABC123456', 0, '85010112345', 85010112345,");
    w.Dodaj(":par_D, :par_D, 100000000, 1000000, :par_Opis, 1, 0, 'ukryty', 3, :par_Kasjer, 0, 1)");
    w.Ustaw(":par_K", idKlienta);
    w.Ustaw(":par_D", NumerDnia(2024, 3, 1));
    w.Ustaw(":par_Opis", " Pierścionek\r\nzłoty ");
    // The cashier name is stored encoded and must come back decoded.
    w.Ustaw(":par_Kasjer", ZakodujDoBazy("Jan Kowalski"));
    w.Wykonaj();

    TZapytanie& q = baza.Zapytanie;
    q.Wyczysc();
    q.Dodaj("SELECT");
    for (const auto& k : KolumnyUmowy()) {
        q.Dodaj(k);
    }
    q.Dodaj("FROM Umowy");
    q.Otworz();
    TUmowa u;
    // NazwiskoImie keeps the blank before an empty first name. The description and its first line
    // keep their blanks. KomentarzOpis is cleared because Komentarz is 0, and a same-day return
    // counts as 1 dzień.
    WczytajUmoweZZapytania(q, u, false, kDzis, TDyrektywyPunktu{});
    EXPECT_EQ(u.Nazwisko, "Nowak");
    EXPECT_EQ(u.NazwiskoSiatka, "Nowak");
    EXPECT_EQ(u.Imie, "");
    EXPECT_EQ(u.NazwiskoImie, "Nowak ");
    EXPECT_EQ(u.NrDowodu, ""); // filled, but its key says it is no identity card
    EXPECT_EQ(u.PESEL, "85010112345");
    EXPECT_EQ(u.Telefon, "600 100 200");
    EXPECT_EQ(u.Opis, " Pierścionek\r\nzłoty ");
    EXPECT_EQ(u.OpisLinia1, " Pierścionek");
    EXPECT_EQ(u.KomentarzOpis, "");
    EXPECT_EQ(u.Kasjer, "Jan Kowalski");
    EXPECT_FALSE(u.Przedluzenie2x);
    EXPECT_EQ(u.TypUmowy, TTypUmowy::Przechowanie);
    EXPECT_EQ(u.DataZwrotuDniTekst, "2024-03-01  (1 dzień)");
    EXPECT_EQ(u.StatusTekst, "OTWARTA - WYSTAWA");
    EXPECT_EQ(u.Kolor, kKolorFuksja);
    EXPECT_EQ(u.OplataZa1DzienTekst, "1,00 zł");

    // A query on no row leaves the record empty.
    q.Nastepny();
    WczytajUmoweZZapytania(q, u, false, kDzis, TDyrektywyPunktu{});
    EXPECT_EQ(u.ID_Umowy, 0);
    EXPECT_TRUE(u.Nazwisko.empty());
    q.Wyczysc();
}

// A list reads every row of its statement through one reader: the columns
// found on the first row serve the next ones, wherever the statement puts them.
TEST(Umowa, CzytnikUmowCzytaKolejneWiersze) {
    testy::TNowaBaza nowa;
    ASSERT_TRUE(nowa.Utworz()) << nowa.komunikat;
    TBaza& baza = nowa.baza;
    TZapytanie w(baza.Polaczenie);
    w.Dodaj("INSERT INTO Umowy (TypUmowy, Numer, Rok, Nazwisko, Kwota, DataUdzielenia, DataZwrotu, Status)");
    w.Dodaj("VALUES (2, 7, 2024, 'Nowak', 12345, 10, 40, 1), (1, 8, 2024, ' Kos ', 500, 11, 41, 2)");
    w.Wykonaj();

    TZapytanie& q = baza.Zapytanie;
    q.Wyczysc();
    // The extra first column shifts every contract column by one, so the reader must find columns
    // by name, not position.
    q.Dodaj("SELECT 'dodatkowa' AS Dodatkowa,");
    for (const auto& k : KolumnyUmowy()) {
        q.Dodaj(k);
    }
    q.Dodaj("FROM Umowy ORDER BY Numer");
    q.Otworz();
    // Built once after Otworz, the reader serves every row while the loop moves the cursor.
    const TCzytnikUmowy czytnik(q);
    std::vector<TUmowa> umowy;
    for (; !q.Eof(); q.Nastepny()) {
        // emplace_back gives a fresh default record for each row.
        ASSERT_TRUE(czytnik.Wczytaj(umowy.emplace_back()));
    }
    ASSERT_EQ(umowy.size(), 2U);
    EXPECT_EQ(umowy[0].Numer, 7);
    EXPECT_EQ(umowy[0].Nazwisko, "Nowak");
    EXPECT_EQ(umowy[0].Kwota, 12345);
    EXPECT_EQ(umowy[0].TypUmowy, TTypUmowy::Przechowanie);
    EXPECT_EQ(umowy[1].Numer, 8);
    EXPECT_EQ(umowy[1].Nazwisko, "Kos");
    EXPECT_EQ(umowy[1].Kwota, 500);
    EXPECT_EQ(umowy[1].DataZwrotu, 41);
    EXPECT_TRUE(umowy[1].NumerRokTekst.empty()); // the stored values alone
    // Past the last row the record is left empty.
    EXPECT_FALSE(czytnik.Wczytaj(umowy[0]));
    EXPECT_EQ(umowy[0].ID_Umowy, 0);
    q.Wyczysc();
}

} // namespace
