/*
 * Loads clients, name and city lists, interest tables and settings from a freshly created database
 * through the Wczytaj functions, and checks how stored values are cleaned on the way in. Przygotuj
 * fills a point configuration before each test, and DodajKlienta writes client rows whose texts
 * are stored three ways so the loaders can sort by key. Failure cases check the returned flag or
 * code, the shared message and the Error.log entry. A closed database shows which loaders still
 * report success.
 */
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/Ladowanie.h"
#include "core/StronaKodowa.h"
#include "core/Teksty.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredana;

namespace {

class Ladowanie : public testy::TestNowejBazy {
protected:
    // Point 1's default city and the company NIP are what WczytajMiasta and WczytajFirmaPCC fall
    // back on when the database gives nothing.
    void Przygotuj() override {
        TPunkt punkt;
        punkt.DomyslneMiasto = "Łódź";
        konfiguracja.Punkty[1] = punkt;
        konfiguracja.FirmaNIP = "123-456-32-18";
    }

    // The ...ANSI columns hold code-page bytes; the others UTF-8 and their keys.
    void DodajKlienta(const std::string& nazwisko, const std::string& imie, const std::string& miasto,
                      long long stawka, int nieZawierac = 0) {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("INSERT INTO Klienci (Nazwisko, NazwiskoANSI, Nazwisko00, Imie, ImieANSI, Imie00, Miasto,");
        q.Dodaj("MiastoANSI, Miasto00, NrDowodu2, OprocentowanieZa1Dzien, Komentarz, NieZawieracUmow)");
        q.Dodaj("VALUES (:par_N, :par_NA, :par_N00, :par_I, :par_IA, :par_I00, :par_M, :par_MA, :par_M00,");
        // Every client gets NrDowodu2 -5 and Komentarz 1; the load test expects the -5 to arrive
        // as 0 and Komentarz as true.
        q.Dodaj("-5, :par_Stawka, 1, :par_NZ)");
        q.Ustaw(":par_N", nazwisko);
        q.Ustaw(":par_NA", NaCP1250(nazwisko));
        q.Ustaw(":par_N00", KluczSortowania(nazwisko));
        q.Ustaw(":par_I", imie);
        q.Ustaw(":par_IA", NaCP1250(imie));
        q.Ustaw(":par_I00", KluczSortowania(imie));
        q.Ustaw(":par_M", miasto);
        q.Ustaw(":par_MA", NaCP1250(miasto));
        q.Ustaw(":par_M00", KluczSortowania(miasto));
        // The rate is in millionths of a percent, so 500000 loads as "0,5 %", while -1 loads with
        // an empty text.
        q.Ustaw(":par_Stawka", static_cast<std::int64_t>(stawka));
        q.Ustaw(":par_NZ", nieZawierac);
        q.Wykonaj();
    }

    // Handed to the loaders that need the point's defaults; Przygotuj fills it.
    TKonfiguracjaPunktu konfiguracja;
    // Receives every list the loaders build.
    TDaneProgramu dane;
};

} // namespace

TEST_F(Ladowanie, BezKlientow) {
    ASSERT_TRUE(WczytajKlientow(baza, dane, komunikat));
    ASSERT_TRUE(WczytajNazwiskaImiona(baza, dane, komunikat));
    ASSERT_TRUE(WczytajMiasta(baza, konfiguracja, dane, komunikat));
    EXPECT_TRUE(dane.ListaKlientow.empty());
    EXPECT_TRUE(dane.ListaNazwisk.empty());
    // With no clients the city list still holds the default city, but ListaMiast00 gets no key for
    // it.
    EXPECT_EQ(dane.ListaMiast, std::vector<std::string>{"Łódź"});
    EXPECT_TRUE(dane.ListaMiast00.empty());
    EXPECT_EQ(dane.DomyslneMiasto, "Łódź");
    EXPECT_TRUE(baza.Zapytanie.Tekst().empty());
}

TEST_F(Ladowanie, KlienciNazwiskaIMiasta) {
    DodajKlienta("Żak", "Łucja", "  ", 500000, 1);
    DodajKlienta("Nowak", "Jan", "łódź", -1);
    DodajKlienta("Nowak", "Anna", "ŁÓDŹ", 0);
    ASSERT_TRUE(WczytajKlientow(baza, dane, komunikat)) << komunikat;
    ASSERT_EQ(dane.ListaKlientow.size(), 3u);
    // Clients arrive sorted by surname and then first name, so Nowak Anna precedes Nowak Jan and
    // Żak comes last, whatever the insert order.
    const TKlient& anna = dane.ListaKlientow[0];
    EXPECT_EQ(anna.Nazwisko, "Nowak");
    EXPECT_EQ(anna.Imie, "Anna");
    EXPECT_EQ(anna.ImieSiatka, "Anna");
    EXPECT_EQ(anna.OprocentowanieZa1Dzien, 0);
    EXPECT_EQ(anna.OprocentowanieZa1DzienTekst, "0 %");
    EXPECT_EQ(anna.NrDowodu2, 0);
    EXPECT_TRUE(anna.Komentarz);
    EXPECT_EQ(dane.ListaKlientow[1].OprocentowanieZa1Dzien, -1);
    EXPECT_EQ(dane.ListaKlientow[1].OprocentowanieZa1DzienTekst, "");
    const TKlient& zak = dane.ListaKlientow[2];
    EXPECT_EQ(zak.Nazwisko, "Żak");
    EXPECT_EQ(zak.Imie, "Łucja");
    EXPECT_EQ(zak.OprocentowanieZa1DzienTekst, "0,5 %");
    EXPECT_TRUE(zak.NieZawieracUmow);

    ASSERT_TRUE(WczytajNazwiskaImiona(baza, dane, komunikat));
    // Nowak appears twice, so there are two surnames; the key list stays parallel to the name
    // list.
    EXPECT_EQ(dane.ListaNazwisk.size(), 2u);
    EXPECT_EQ(dane.ListaNazwisk.size(), dane.ListaNazwisk00.size());
    EXPECT_EQ(dane.ListaImion.size(), 3u);

    // Two spellings of one city with the default city's key: two entries, no
    // extra default; a blank city is left out.
    ASSERT_TRUE(WczytajMiasta(baza, konfiguracja, dane, komunikat));
    EXPECT_EQ(dane.ListaMiast.size(), 2u);
    EXPECT_EQ(dane.ListaMiast00, (std::vector<std::string>(2, KluczSortowania("Łódź"))));
}

TEST_F(Ladowanie, OprocentowanieIUstawienia) {
    baza.Polaczenie.Wykonaj(
        "UPDATE Stale SET AutoZaawansowaneOprocentowanie=1, NumerPierwszejUmowy=0,"
        " WydrukPotwierdzeniaOdbioru=3, WydrukPotwierdzeniaSprzedazy=2, MinimalnaOplata=-5,"
        " IloscDniWDatach=7, Przedluzenie2x=5, WydrukDanychKlienta=1, TypUmowy=9");
    baza.Polaczenie.Wykonaj(
        "INSERT INTO OprocentowanieIloscDni (Lp_IloscDni, IloscDniOD, IloscDniDO) VALUES (2, 31, -1)");
    baza.Polaczenie.Wykonaj(
        "INSERT INTO OprocentowanieProcent (Lp_KwotaUmowy, Lp_IloscDni, Oprocentowanie) VALUES (1, 2, -1)");
    bool zaawansowane = true;
    bool automatyczne = false;
    // The flags start as the opposite of what is expected, so both are seen to be overwritten from
    // AutoZaawansowaneOprocentowanie.
    ASSERT_TRUE(WczytajOprocentowanieProcent(baza, dane, zaawansowane, automatyczne, komunikat));
    EXPECT_FALSE(zaawansowane);
    EXPECT_TRUE(automatyczne);
    // The first entry, at 0,5 % from 10 000 millionths (0,01 zł), is not added by the test. The
    // second is the inserted band from 31 days, whose rate of -1 shows as "-".
    ASSERT_EQ(dane.ListaOprocentowania.size(), 2u);
    EXPECT_EQ(dane.ListaOprocentowania[0].Oprocentowanie, 500000);
    EXPECT_EQ(dane.ListaOprocentowania[0].OprocentowanieTekst, "0,5 %");
    EXPECT_EQ(dane.ListaOprocentowania[0].KwotaUmowyOD, 10000);
    EXPECT_EQ(dane.ListaOprocentowania[1].IloscDniOD, 31);
    EXPECT_EQ(dane.ListaOprocentowania[1].OprocentowanieTekst, "-");

    TUstawienia u;
    // Several stored values come back changed: a first contract number of 0 becomes 1, a receipt
    // print mode of 3 becomes 0, a minimum fee of -5 becomes 0, and contract type 9 becomes
    // Nieznany. A Przedluzenie2x of 5 reads as true.
    ASSERT_EQ(WczytajUstawienia(baza, u, komunikat), 1);
    EXPECT_EQ(u.NumerPierwszejUmowy, 1);
    EXPECT_EQ(u.WydrukPotwierdzeniaOdbioru, 0);
    EXPECT_EQ(u.WydrukPotwierdzeniaSprzedazy, 2);
    EXPECT_EQ(u.MinimalnaOplata, 0);
    EXPECT_EQ(u.IloscDniWDatach, 7);
    EXPECT_TRUE(u.Przedluzenie2x);
    EXPECT_FALSE(u.LogowanieKasjerow);
    EXPECT_FALSE(u.WydrukDanychKlienta);
    EXPECT_EQ(u.TypUmowy, TTypUmowy::Nieznany);
    EXPECT_EQ(u.OprocentowanieZa1Dzien, 500000);
    EXPECT_EQ(u.RodzajPrzedmiotu, TRodzajPrzedmiotu::Zloto);

    TUstawieniaFaktur f;
    baza.Polaczenie.Wykonaj(
        "UPDATE Stale SET FakturaSymbol='  FV ', FakturaWystawil='   ', FakturaNumerVAT=5");
    baza.Polaczenie.Wykonaj(
        "INSERT INTO Faktury (TypFaktury, DataWystawienia, Numer) VALUES (1, 1, 1), (1, 1, 2), (2, 1, 3)");
    // Symbol and issuer are trimmed, so blank text ends up empty. The counts split the three
    // invoices by TypFaktury: two of type 1 and one of type 2.
    ASSERT_EQ(WczytajUstawieniaFaktur(baza, f, komunikat), 1);
    EXPECT_EQ(f.Symbol, "FV");
    EXPECT_EQ(f.Wystawil, "");
    EXPECT_EQ(f.FakturaNumerVAT, 5);
    EXPECT_EQ(f.FakturaNumerVATMarza, 1);
    EXPECT_EQ(f.IloscFakturVATMarza, 2);
    EXPECT_EQ(f.IloscFakturVAT, 1);
    EXPECT_EQ(f.NumeracjaRodzaj, TNumeracjaRodzaj::Miesieczna);

    bool przewijanie = true;
    EXPECT_EQ(WczytajPrzewijanieBezCTRL(baza, przewijanie, komunikat), 1);
    EXPECT_FALSE(przewijanie);
}

TEST_F(Ladowanie, FirmaPCCINIP) {
    TFirmaPCC f;
    ASSERT_TRUE(WczytajFirmaPCC(baza, konfiguracja, f, komunikat));
    EXPECT_FALSE(f.Znaleziono);
    EXPECT_EQ(f.NIP, "123-456-32-18");
    // Kraj is trimmed, and a NULL Gmina reads as an empty string.
    baza.Polaczenie.Wykonaj("INSERT INTO FirmaPCC (RodzajFirmy, Kraj, Gmina) VALUES (2, ' Polska ', NULL)");
    ASSERT_TRUE(WczytajFirmaPCC(baza, konfiguracja, f, komunikat));
    EXPECT_TRUE(f.Znaleziono);
    EXPECT_EQ(f.RodzajFirmy, TRodzajFirmy::PodatnikNieBedacyOsobaFizyczna);
    EXPECT_EQ(f.Kraj, "Polska");
    EXPECT_EQ(f.Gmina, "");
}

TEST_F(Ladowanie, BledyIBrakBazy) {
    // Without its Stale row, the settings loaders return 0 and the interest loader returns false,
    // all with the read-error message.
    baza.Polaczenie.Wykonaj("DELETE FROM Stale");
    TUstawienia u;
    EXPECT_EQ(WczytajUstawienia(baza, u, komunikat), 0);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    TUstawieniaFaktur f;
    EXPECT_EQ(WczytajUstawieniaFaktur(baza, f, komunikat), 0);
    bool a = false, b = false;
    EXPECT_FALSE(WczytajOprocentowanieProcent(baza, dane, a, b, komunikat));
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);

    // An unreadable point number makes both NIP loading and city loading fail.
    baza.Polaczenie.Wykonaj("UPDATE MAINSQLSETTINGS SET SET5='x'");
    std::string nip;
    EXPECT_FALSE(WczytajNIP(baza, konfiguracja, nip, komunikat));
    EXPECT_FALSE(WczytajMiasta(baza, konfiguracja, dane, komunikat));

    baza.Polaczenie.Wykonaj("DROP TABLE Klienci");
    EXPECT_FALSE(WczytajKlientow(baza, dane, komunikat));
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    // The failing read is logged under the function name followed by its step number.
    EXPECT_NE(folder.CzytajPlik("Error.log").find("TKredanaMainForm.WczytajKlientow 1"), std::string::npos);

    // Without a database: the settings report 0 with no message, the rest succeed.
    baza.Zamknij();
    EXPECT_EQ(WczytajUstawienia(baza, u, komunikat), 0);
    EXPECT_TRUE(komunikat.empty());
    EXPECT_TRUE(WczytajKlientow(baza, dane, komunikat));
    EXPECT_EQ(WczytajUstawieniaFaktur(baza, f, komunikat), 1);
}

TEST(DaneProgramu, WyczyscDaneKalkulatora) {
    TDaneProgramu dane;
    // Aggregate initialisation in field order gives every calculator field a non-default value, so
    // the reset can be checked field by field.
    dane.DaneKalkulatora = {true, 45000, 1000, 500000, 2000, TTypUmowy::Przechowanie, true};
    dane.WyczyscDaneKalkulatora();
    EXPECT_FALSE(dane.DaneKalkulatora.Aktywne);
    EXPECT_EQ(dane.DaneKalkulatora.OprocentowanieZa1Dzien, -1);
    EXPECT_EQ(dane.DaneKalkulatora.KwotaZwrotuReczna, -1);
    EXPECT_EQ(dane.DaneKalkulatora.TypUmowy, TTypUmowy::Nieznany);
    EXPECT_FALSE(dane.DaneKalkulatora.ZaawansowaneOprocentowanie);

    dane.ListaNazwisk = {"a"};
    dane.ListaMiast = {"b"};
    // The argument chooses which lists are cleared: 2 clears the surnames but keeps the cities, 7
    // also keeps the cities, and 0 clears them.
    dane.WyczyscListyKlientow(2);
    EXPECT_TRUE(dane.ListaNazwisk.empty());
    EXPECT_EQ(dane.ListaMiast.size(), 1u);
    dane.WyczyscListyKlientow(7);
    EXPECT_EQ(dane.ListaMiast.size(), 1u);
    dane.WyczyscListyKlientow(0);
    EXPECT_TRUE(dane.ListaMiast.empty());
}
