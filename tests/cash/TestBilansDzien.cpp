/*
 * Tests the cash views and reports. It checks how one event turns into number, description,
 * cashier and income, outgo and card cells for each event kind. Then, in a new database, it checks
 * reading one day's list, a multi-day balance, and whole text reports against stored pattern
 * files. The fixture writes Bilans, Umowy and Zdarzenia rows with direct SQL, storing cashier
 * names encoded as the program stores them. ZapiszDzien builds the one fixed day that several
 * tests read.
 */
#include "cash/BilansDzien.h"
#include "cash/BilansWielodniowy.h"
#include "cash/RaportKasowy.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "tests/support/TestNowejBazy.h"
#include "tests/support/Wzorzec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kredana;
using R = TRodzajZdarzenia;

namespace {

// Makes an amount from hundredths: zl(50000) prints as 500,00 and zl(2500) as 25,00.
constexpr TKwota zl(long long grosze) {
    return grosze * kGrosz;
}

// A base event on 2015-03-07 for contract 41/2015 of 500,00, deferred to 2015-04-06, with separate
// event and contract cashiers; each case changes only the fields it tests.
TZdarzenieKasowe Zdarzenie(R rodzaj, TKwota wartosc, TKwota pobrana, int karta = 0) {
    TZdarzenieKasowe z;
    z.ID_Zdarzenia = 5;
    z.ID_Umowy = 9;
    z.Data = NumerDnia(2015, 3, 7);
    z.DataOdroczenia = NumerDnia(2015, 4, 6);
    z.RodzajZdarzenia = rodzaj;
    z.Wartosc = wartosc;
    z.KwotaPobrana = pobrana;
    z.PlatnoscKarta = karta;
    z.ID_Kasjera = 3;
    z.Kasjer = ZakodujDoBazy("Anna Nowak");
    z.NumerUmowy = 41;
    z.RokUmowy = 2015;
    z.KwotaUmowy = zl(50000);
    z.ID_KasjeraUmowy = 4;
    z.KasjerUmowy = ZakodujDoBazy("Jan Kowal");
    z.TypUmowy = TTypUmowy::KupnoOdkup;
    return z;
}

// An absent amount prints as "-", the text every empty cell is expected to show.
std::string Tekst(const std::optional<TKwota>& k) {
    return k ? FormatujKwote(*k) : "-";
}

// Every kind of the day's list: its number, description, cashier and the
// income / outgo / card cells.
TEST(BilansDzien, NumerOpisKasjerIKwotyKazdegoRodzaju) {
    struct Przypadek {
        TZdarzenieKasowe z;
        const char* numer;
        const char* opis;
        const char* kasjer;
        const char* przychod;
        const char* rozchod;
        const char* karta;
    };
    TZdarzenieKasowe przechowanie = Zdarzenie(R::Odbior, zl(50000), zl(52000));
    przechowanie.TypUmowy = TTypUmowy::Przechowanie;
    // With all contract fields reset and the type unknown, the number, description and cashier are
    // all expected empty.
    TZdarzenieKasowe bezUmowy = Zdarzenie(R::NowaUmowa, 0, 0);
    bezUmowy.NumerUmowy.reset();
    bezUmowy.RokUmowy.reset();
    bezUmowy.KwotaUmowy.reset();
    bezUmowy.KasjerUmowy.reset();
    bezUmowy.TypUmowy = TTypUmowy::Nieznany;
    TZdarzenieKasowe kw = Zdarzenie(R::KW, zl(3000), 0);
    kw.ID_Umowy = 0;
    kw.NumerKPKW = 12;
    kw.Komentarz = "  zakup tonera ";
    TZdarzenieKasowe kp = Zdarzenie(R::KP, zl(10000), 0);
    kp.ID_Umowy = 0;
    kp.NumerKPKW = 7;
    TZdarzenieKasowe bezNazwy = Zdarzenie(R::Przedluzenie, zl(50000), zl(2500));
    // A name of spaces only is expected to print as an empty cashier.
    bezNazwy.Kasjer = "   ";
    // The cases show these rules. Card flag 1 repeats the income in the card cell, while flag 2
    // leaves every cell "-". Returns show an outgo with no cashier. Slip numbers take the month
    // and year of the date ("7 KP/03/2015"). A KW's comment is trimmed and appended. Trevamo rows
    // have no number.
    const std::vector<Przypadek> przypadki = {
        {Zdarzenie(R::NowaUmowa, zl(50000), 0), "41 / 2015", "Nowa umowa: Kupno-Odkup", "Jan Kowal", "-",
         "500,00", "-"},
        {bezUmowy, "", "", "", "-", "-", "-"},
        {Zdarzenie(R::Odbior, zl(50000), zl(52000)), "41 / 2015", "Odkup", "Anna Nowak", "520,00", "-", "-"},
        {przechowanie, "41 / 2015", "Odbiór", "Anna Nowak", "520,00", "-", "-"},
        {Zdarzenie(R::Odbior, zl(50000), zl(52000), 1), "41 / 2015", "Odkup", "Anna Nowak", "520,00", "-",
         "520,00"},
        {Zdarzenie(R::Odbior, zl(50000), zl(52000), 2), "41 / 2015", "Odkup", "Anna Nowak", "-", "-", "-"},
        {Zdarzenie(R::Przedluzenie, zl(50000), zl(2500)), "41 / 2015", "Przedłużenie do dnia 2015-04-06",
         "Anna Nowak", "25,00", "-", "-"},
        {bezNazwy, "41 / 2015", "Przedłużenie do dnia 2015-04-06", "", "25,00", "-", "-"},
        {Zdarzenie(R::SprzedazVATMarza, 0, zl(70000)), "41 / 2015", "Sprzedaż VAT-Marża", "Anna Nowak",
         "700,00", "-", "-"},
        {Zdarzenie(R::SprzedazVATMarzaCzesciowa, 0, zl(9000), 1), "41 / 2015", "Częściowa sprzedaż VAT-Marża",
         "Anna Nowak", "90,00", "-", "90,00"},
        {Zdarzenie(R::Zwrot, 0, zl(70000)), "41 / 2015", "Zwrot - cała umowa", "", "-", "700,00", "-"},
        {Zdarzenie(R::ZwrotCzesciowa, 0, zl(9000)), "41 / 2015", "Zwrot - częściowy", "", "-", "90,00", "-"},
        {kp, "7 KP/03/2015", "KP", "Anna Nowak", "100,00", "-", "-"},
        {kw, "12 KW/03/2015", "KW - zakup tonera", "Anna Nowak", "-", "30,00", "-"},
        {Zdarzenie(R::TrevamoKupno, zl(4000), 0), "", "Program Trevamo (Kupno)", "", "-", "40,00", "-"},
        {Zdarzenie(R::TrevamoSprzedaz, 0, zl(6000), 1), "", "Program Trevamo (Sprzedaż)", "", "60,00", "-",
         "60,00"},
        {Zdarzenie(R::TrevamoZwrot, 0, zl(6000)), "", "Program Trevamo (Zwrot)", "", "-", "60,00", "-"},
    };
    for (const Przypadek& p : przypadki) {
        // Labels each failure with the expected description, which is empty for bezUmowy.
        SCOPED_TRACE(p.opis);
        const TNumerIOpis no = NumerIOpisZdarzenia(p.z);
        EXPECT_EQ(no.Numer, p.numer);
        EXPECT_EQ(no.Opis, p.opis);
        EXPECT_EQ(KasjerZdarzenia(p.z).Kasjer, p.kasjer);
        const TKwotyZdarzenia k = KwotyZdarzenia(p.z);
        EXPECT_EQ(Tekst(k.Przychod), p.przychod);
        EXPECT_EQ(Tekst(k.Rozchod), p.rozchod);
        EXPECT_EQ(Tekst(k.Karta), p.karta);
    }
}

const int kDzien = NumerDnia(2015, 3, 7);

// A cash book and a day of events written as the program and the sibling
// program write them.
class BilansDzienBaza : public testy::TestNowejBazy {
protected:
    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }
    // kolumny and wartosci are pasted into the SQL as they are, each starting with its own comma,
    // for example ", KW" and ", 5000000".
    void Dzien(int d, TKwota otwarcie, TKwota zamkniecie, const std::string& kolumny = "",
               const std::string& wartosci = "") {
        Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia" + kolumny + ") VALUES (" +
                std::to_string(d) + ", " + std::to_string(otwarcie) + ", " + std::to_string(zamkniecie) +
                wartosci + ")");
    }
    // Every contract is dated 2015 with cashier 4, and the name is encoded as the program stores
    // it.
    void Umowa(int id, int numer, TTypUmowy typ, TKwota kwota, const std::string& kasjer) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj("INSERT INTO Umowy (ID_Umowy, TypUmowy, Numer, Rok, Kwota, ID_Kasjera, Kasjer)");
        w.Dodaj("VALUES (:par_ID, :par_Typ, :par_Numer, 2015, :par_Kwota, 4, :par_Kasjer)");
        w.Ustaw("par_ID", id);
        w.Ustaw("par_Typ", TypUmowyDoBazy(typ));
        w.Ustaw("par_Numer", numer);
        w.Ustaw("par_Kwota", kwota);
        w.Ustaw("par_Kasjer", ZakodujDoBazy(kasjer));
        w.Wykonaj();
    }
    void Zdarz(int kolejny, int umowa, R rodzaj, TKwota wartosc, TKwota pobrana, int karta = 0,
               int numerKPKW = 0, const char* komentarz = nullptr, int dzien = kDzien) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj("INSERT INTO Zdarzenia (ID_Umowy, DataCzas, Data, Kolejny, DataOdroczenia, NumerKPKW,");
        w.Dodaj("RodzajZdarzenia, Wartosc, KwotaPobrana, PlatnoscKarta, ID_Kasjera, Kasjer, Komentarz)");
        w.Dodaj(
            "VALUES (:par_U, :par_DC, :par_D, :par_K, :par_DO, :par_N, :par_R, :par_W, :par_P, :par_C, 3,");
        w.Dodaj(":par_Kasjer, :par_Kom)");
        w.Ustaw("par_U", umowa);
        // The time is 09:00 plus kolejny minutes, so event 1 shows as 09:01. Each event has
        // cashier 3, a fixed deferral date, and a NULL comment when none is given.
        w.Ustaw("par_DC", LiczbaZDatyCzasu(dzien, 9 * 3600 + kolejny * 60));
        w.Ustaw("par_D", dzien);
        w.Ustaw("par_K", kolejny);
        w.Ustaw("par_DO", NumerDnia(2015, 4, 6));
        w.Ustaw("par_N", numerKPKW);
        w.Ustaw("par_R", RodzajZdarzeniaDoBazy(rodzaj));
        w.Ustaw("par_W", wartosc);
        w.Ustaw("par_P", pobrana);
        w.Ustaw("par_C", karta);
        w.Ustaw("par_Kasjer", ZakodujDoBazy("Anna Nowak-Wiśniewska"));
        if (komentarz) {
            w.Ustaw("par_Kom", komentarz);
        } else {
            w.UstawNull("par_Kom");
        }
        w.Wykonaj();
    }
    // A day with a contract, its redemption paid by card, a slip with a long
    // comment, a non-cash deferral (not listed), a new contract whose row is
    // gone, and the sibling program's purchase.
    void ZapiszDzien() {
        // An opening of -120,50 covers the negative opening case in the reports.
        Dzien(kDzien, -zl(12050), zl(1000));
        Umowa(1, 41, TTypUmowy::KupnoOdkup, zl(50000), "Jan Kowal");
        Umowa(2, 42, TTypUmowy::Przechowanie, zl(20000), "Jan Kowal");
        Zdarz(1, 1, R::NowaUmowa, zl(50000), 0);
        Zdarz(2, 2, R::Odbior, zl(20000), zl(21000), 1);
        Zdarz(
            3, 0, R::KP, zl(80000), 0, 0, 7,
            "Wpłata gotówki z banku na pokrycie wypłat dnia, według dyspozycji kierownika punktu nr 2 [[B]]");
        Zdarz(4, 2, R::Odroczenie, 0, zl(500));
        // Contract 77 has no Umowy row.
        Zdarz(5, 77, R::NowaUmowa, 0, 0);
        Zdarz(6, 0, R::TrevamoKupno, zl(4000), 0);
    }
};

TEST_F(BilansDzienBaza, DzienWidokuZGodzinaIKasjerami) {
    ZapiszDzien();
    // PokazujGodzine=1 makes the date cells carry the time.
    Wykonaj("UPDATE Stale SET PokazujGodzine=1");
    TDaneBilansuDzien dane;
    std::string komunikat;
    ASSERT_EQ(WczytajBilansDzien(baza, kDzien, dane, komunikat), 0) << komunikat;
    // Six events give five rows, because the non-cash deferral is left out.
    ASSERT_EQ(dane.Wiersze.size(), 5u);
    const TBilansDzien& umowa = dane.Wiersze[0];
    EXPECT_EQ(umowa.DataTekst, "2015-03-07 09:01");
    EXPECT_EQ(umowa.Kasjer, "Jan Kowal");
    EXPECT_EQ(umowa.RozchodTekst, "500,00");
    const TBilansDzien& odbior = dane.Wiersze[1];
    EXPECT_EQ(odbior.OpisTekst, "Odbiór");
    EXPECT_EQ(odbior.Kasjer, "Anna Nowak-Wiśniewska");
    EXPECT_EQ(odbior.PrzychodTekst, "210,00");
    EXPECT_EQ(odbior.KwotaKartaTekst, "210,00");
    EXPECT_EQ(dane.Wiersze[2].NumerTekst, "7 KP/03/2015");
    EXPECT_EQ(dane.Wiersze[2].NumerKPKW, 7);
    const TBilansDzien& brak = dane.Wiersze[3];
    // The row whose contract is missing keeps its position "4" but shows empty texts.
    EXPECT_EQ(brak.LpTekst, "4");
    EXPECT_EQ(brak.NumerTekst, "");
    EXPECT_EQ(brak.OpisTekst, "");
    EXPECT_EQ(brak.Kasjer, "");
    EXPECT_EQ(brak.RozchodTekst, "");
    EXPECT_EQ(dane.Wiersze[4].OpisTekst, "Program Trevamo (Kupno)");
    // Although the row was written with cashier 3, the sibling program's row is expected to carry
    // cashier 0.
    EXPECT_EQ(dane.Wiersze[4].ID_Kasjera, 0);
    // Income is 210,00 + 800,00 = 1010,00, outgo is 500,00 + 40,00 = 540,00, and only the
    // redemption's 210,00 was paid by card.
    EXPECT_EQ(dane.Sumy.Przychod, zl(101000));
    EXPECT_EQ(dane.Sumy.Rozchod, zl(54000));
    EXPECT_EQ(dane.Sumy.Karta, zl(21000));
}

TEST_F(BilansDzienBaza, BezWierszaStaleBladOdczytu) {
    // Without the Stale row, reading fails with -1 and the shutdown message.
    Wykonaj("DELETE FROM Stale");
    TDaneBilansuDzien dane;
    std::string komunikat;
    EXPECT_EQ(WczytajBilansDzien(baza, kDzien, dane, komunikat), -1);
    EXPECT_EQ(komunikat, "Nie można odczytać danych z bazy.\r\nProgram zostanie wyłączony.");
}

TEST_F(BilansDzienBaza, WielodniowyDniBezWierszaIKolumnyPonizejZera) {
    // Raw column values are in the stored unit, so 40000000 shows as 40,00. The KP value of
    // -500000 is below zero.
    Dzien(kDzien, -zl(12050), zl(1000), ", KP, KW, Kupno", ", -500000, 30000000, 40000000");
    Dzien(kDzien + 2, zl(1000), zl(500), ", KW", ", 5000000");
    TDaneBilansuWielodniowego dane;
    std::string komunikat;
    // The range kDzien-1 to kDzien+2 gives four rows. The days without a Bilans row, kDzien-1 and
    // kDzien+1, show zeros.
    ASSERT_EQ(WczytajBilansWielodniowy(baza, kDzien - 1, kDzien + 2, dane, komunikat), 0) << komunikat;
    ASSERT_EQ(dane.Wiersze.size(), 4u);
    EXPECT_EQ(dane.Wiersze[0].DataTekst, "2015-03-06");
    EXPECT_EQ(dane.Wiersze[0].KwotaOtwarciaTekst, "0,00");
    EXPECT_EQ(dane.Wiersze[1].KwotaOtwarciaTekst, "-120,50");
    // A column below zero shows 0,00 and adds 0 to its sum. KW sums to 30000000 + 5000000, which
    // is 35,00, or zl(3500).
    EXPECT_EQ(dane.Wiersze[1].KolumnyTekst[kKP], "0,00");
    EXPECT_EQ(dane.Wiersze[1].KolumnyTekst[kKupno], "40,00");
    EXPECT_EQ(dane.Wiersze[2].KolumnyTekst[kKW], "0,00");
    EXPECT_EQ(dane.Sumy[kKP], 0);
    EXPECT_EQ(dane.Sumy[kKW], zl(3500));
    EXPECT_EQ(dane.Wiersze[3].KwotaZamknieciaTekst, "5,00");
}

// The reports compared whole with their stored documents.
void PorownajDokument(const std::vector<std::string>& linie, const std::string& nazwa) {
    const std::string roznica = ::testy::RoznicaWzorca("cash/dane/" + nazwa, ::testy::TekstLinii(linie));
    if (!roznica.empty()) {
        ADD_FAILURE() << roznica;
    }
}

// The header carries bold marks, a padded street line and an empty line, so the report's handling
// of each is part of the stored pattern.
const std::vector<std::string> kNaglowek = {"[[B]]LOMBARD POD ZEGAREM[[B0]]", "  ul. Piękna 12  ", "",
                                            "00-549 Warszawa"};

TEST_F(BilansDzienBaza, RaportDniaZDlugimOpisemUjemnymOtwarciemIKarta) {
    ZapiszDzien();
    std::vector<std::string> linie;
    std::string komunikat;
    ASSERT_EQ(TrescBilansuKasowego(baza, kDzien, kDzien, kNaglowek, linie, komunikat), 0) << komunikat;
    PorownajDokument(linie, "raport_dnia.txt");
}

// An empty day with no Bilans row and no header lines.
TEST_F(BilansDzienBaza, RaportPustegoDniaBezWierszaBilansu) {
    std::vector<std::string> linie;
    std::string komunikat;
    ASSERT_EQ(TrescBilansuKasowego(baza, kDzien, kDzien, {}, linie, komunikat), 0) << komunikat;
    PorownajDokument(linie, "raport_pustego_dnia.txt");
}

// Only the stored days print; a value wider than its cell keeps every digit
// and its sign; the bold cells sit on the first and last day of the range.
TEST_F(BilansDzienBaza, RaportOkresu) {
    Dzien(kDzien, -zl(123456789), zl(1000), ", KwotaUmow, Oplaty, KP, PlatnoscKarta, Kupno, Sprzedaz",
          ", 50000000, 2500000, -500000, 21000000, 40000000, 60000000");
    Dzien(kDzien + 2, zl(1000), zl(99000),
          ", KwotaOdebranychUmow, KwotaSprzedazyVATMarza, KwotaZwrotowSprzedazy, KW",
          ", 200000000, 700000000, 90000000, 5000000");
    Dzien(kDzien + 3, zl(99000), zl(99000));
    std::vector<std::string> linie;
    std::string komunikat;
    ASSERT_EQ(TrescBilansuKasowego(baza, kDzien - 1, kDzien + 3, kNaglowek, linie, komunikat), 0)
        << komunikat;
    PorownajDokument(linie, "raport_okresu.txt");
    // A start after the end gives 1 and leaves linie empty, even though it still held the previous
    // report.
    EXPECT_EQ(TrescBilansuKasowego(baza, kDzien + 1, kDzien, kNaglowek, linie, komunikat), 1);
    EXPECT_TRUE(linie.empty());
}

} // namespace
