#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/Umowa.h"
#include "core/Zegar.h"
#include "reports/RaportPCC.h"
#include "tests/reports/TestRaportOdkupDane.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <array>

using namespace kredana;
using testy::Zl;

namespace {

const int kDzien = NumerDnia(2024, 6, 10);

struct TUmowaPCC {
    int Numer;
    TTypUmowy Typ;
    TKwota Kwota;
    int DataUdzielenia;
    std::string Nazwisko = "Nowak";
    TKwota Masa = -1;
    std::string Opis = "";
    int Rok = 2024;
};

class RaportPCC : public testy::TestNowejBazy {
protected:
    void Przygotuj() override {
        kontekst = std::make_unique<TKontekstProgramu>(baza);
        kontekst->Zegar = ZegarStaly(kDzien + 0.5);
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        kontekst->Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "", "", ""};
        testy::DodajKasjeraProby(baza.Polaczenie, 3, "Anna Kowalska");
    }

    void Umowa(const TUmowaPCC& u) {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, Nazwisko, Imie, DataUdzielenia, "
                "DataZwrotu, Kwota, Status, Opis, Masa) VALUES (1, :par_Numer, :par_Rok, :par_TypUmowy, "
                ":par_Nazwisko, 'Anna', :par_DataUdzielenia, :par_DataZwrotu, :par_Kwota, 2, :par_Opis, "
                ":par_Masa)");
        q.Ustaw(":par_Numer", u.Numer);
        q.Ustaw(":par_Rok", u.Rok);
        q.Ustaw(":par_TypUmowy", TypUmowyDoBazy(u.Typ));
        q.Ustaw(":par_Nazwisko", u.Nazwisko);
        q.Ustaw(":par_DataUdzielenia", u.DataUdzielenia);
        q.Ustaw(":par_DataZwrotu", u.DataUdzielenia + 30);
        q.Ustaw(":par_Kwota", u.Kwota);
        q.Ustaw(":par_Opis", u.Opis);
        q.Ustaw(":par_Masa", u.Masa);
        q.Wykonaj();
    }

    int Wczytaj(int od, int doDnia) { return WczytajRaportPCC(*kontekst, od, doDnia, raport, komunikat); }

    std::unique_ptr<TKontekstProgramu> kontekst;
    TRaportPCC raport;
};

// Which contracts bear the tax: Kupno-Odkup from 1000,50 zł up, by grant
// day; one day lists by year and number, a range by day, then year and
// number. The tax is 2 % in whole złoty and the sums are the rows' own.
TEST_F(RaportPCC, UmowyISumy) {
    const TTypUmowy ko = TTypUmowy::KupnoOdkup;
    const TUmowaPCC umowy[] = {
        {5, ko, Zl(100050), kDzien},
        {6, ko, Zl(100049), kDzien},
        {7, TTypUmowy::Przechowanie, Zl(500000), kDzien},
        {2, ko, Zl(1234567), kDzien},
        {9, ko, Zl(200000), kDzien, "Nowak", -1, "", 2023},
        {1, ko, Zl(200000), kDzien - 1},
        {3, ko, Zl(300000), kDzien + 1},
    };
    for (const TUmowaPCC& u : umowy) {
        Umowa(u);
    }
    struct {
        int Od, Do;
        std::vector<std::string> Numery;
        std::vector<std::string> PCC;
        std::string SumaKwota, SumaPCC;
    } const przypadki[] = {
        {kDzien,
         kDzien,
         {"9 / 2023", "2 / 2024", "5 / 2024"},
         {"40,00", "247,00", "20,00"},
         "15346,17",
         "307,00"},
        {kDzien - 1,
         kDzien,
         {"1 / 2024", "9 / 2023", "2 / 2024", "5 / 2024"},
         {"40,00", "40,00", "247,00", "20,00"},
         "17346,17",
         "347,00"},
        {kDzien + 2, kDzien + 5, {}, {}, "0,00", "0,00"},
    };
    for (const auto& p : przypadki) {
        ASSERT_EQ(Wczytaj(p.Od, p.Do), 0) << komunikat;
        std::vector<std::string> numery, pcc;
        TKwota suma = 0;
        for (const TUmowaRaportuPCC& u : raport.ListaUmow) {
            numery.push_back(u.NumerRokTekst);
            pcc.push_back(u.KwotaPCCLiczbaTekst);
            suma += u.KwotaPCC;
        }
        EXPECT_EQ(numery, p.Numery) << DataNaTekst(p.Od);
        EXPECT_EQ(pcc, p.PCC) << DataNaTekst(p.Od);
        EXPECT_EQ(raport.SumaKwotaTekst, p.SumaKwota);
        EXPECT_EQ(raport.SumaPCCTekst, p.SumaPCC);
        EXPECT_EQ(raport.SumaPCC, suma);
    }
}

// A row holds what the list, the sums, the print-out and the declarations
// show of its contract, as the whole contract's own texts are made; the
// contract panel reads the contract when its row is shown, whole, with the
// term its events give (not the stored one), and gets the row's own values
// for a contract gone since the load.
TEST_F(RaportPCC, UmowaWierszaZTekstamiPanelu) {
    const TTypUmowy ko = TTypUmowy::KupnoOdkup;
    Umowa({1, ko, Zl(200000), kDzien, "Nowak", Zl(1250), "Pierścionek\r\n\r\npróba 585"});
    Umowa({2, ko, Zl(300000), kDzien, "", -1, ""});
    Umowa({3, ko, Zl(150000), kDzien, "Lis"});
    Umowa({4, ko, Zl(120000), kDzien, "Kot"});
    TPolaczenie& p = baza.Polaczenie;
    // Closed by a redemption; open with an extension to a term other than
    // the stored one; open and overdue within its grace days, with a
    // comment and a note; open at an exhibition.
    p.Wykonaj("UPDATE Umowy SET Odbior=1, DataZamkniecia=" + std::to_string(kDzien + 5) + " WHERE Numer=1");
    p.Wykonaj("UPDATE Umowy SET Status=1, DataOdroczenia=" + std::to_string(kDzien + 45) + " WHERE Numer=2");
    p.Wykonaj("UPDATE Umowy SET Status=1, Komentarz=1, KomentarzOpis='pilne', Uwaga=1, "
              "DodatkoweDniDoPrzeterminowania=5, DataZwrotu=" +
              std::to_string(kDzien - 2) + " WHERE Numer=3");
    p.Wykonaj("UPDATE Umowy SET Status=1, Wystawa=1 WHERE Numer=4");
    {
        TZapytanie q(p);
        q.Dodaj("INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia, DataOdroczenia) SELECT "
                "ID_Umowy, :par_Data, 1, :par_Rodzaj, :par_DataOdroczenia FROM Umowy WHERE Numer=2");
        q.Ustaw(":par_Data", kDzien);
        q.Ustaw(":par_Rodzaj", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Przedluzenie));
        q.Ustaw(":par_DataOdroczenia", kDzien + 60);
        q.Wykonaj();
    }
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    ASSERT_EQ(raport.ListaUmow.size(), 4u);
    const std::string statusy[] = {"ZAMKNIĘTA - ODBIÓR", "OTWARTA - TERMIN: " + DataNaTekst(kDzien + 60),
                                   "OTWARTA - PRZETERM.: (2 DNI)", "OTWARTA - WYSTAWA"};
    const std::uint32_t kolory[] = {kKolorCzarny, kKolorZielony, kKolorNiebieski, kKolorFuksja};
    for (std::size_t i = 0; i < raport.ListaUmow.size(); ++i) {
        const TUmowaRaportuPCC& w = raport.ListaUmow[i];
        const TUmowa u = UmowaWierszaPCC(baza.Zapytanie, raport, i, kontekst->Dyrektywy);
        TUmowa sama;
        ASSERT_TRUE(OdczytajUmowe(baza.Zapytanie, w.ID_Umowy, false, kDzien, kontekst->Dyrektywy, sama));
        EXPECT_EQ(u.ID_Umowy, w.ID_Umowy);
        EXPECT_EQ(u.StatusTekst, statusy[i]) << i;
        EXPECT_EQ(u.Kolor, kolory[i]) << i;
        // The row's own values and texts are the whole contract's.
        EXPECT_EQ(w.TypUmowy, u.TypUmowy);
        EXPECT_EQ(w.NumerRokTekst, u.NumerRokTekst);
        EXPECT_EQ(w.NazwiskoImie, u.NazwiskoImie);
        EXPECT_EQ(w.DataUdzielenia, u.DataUdzielenia);
        EXPECT_EQ(w.DataUdzieleniaTekst, u.DataUdzieleniaTekst);
        EXPECT_EQ(w.DataZakonczeniaTekst, u.DataZakonczeniaTekst);
        EXPECT_EQ(w.Kwota, u.Kwota);
        EXPECT_EQ(w.KwotaLiczbaTekst, u.KwotaLiczbaTekst);
        EXPECT_EQ(w.KwotaPCC, u.KwotaPCC);
        EXPECT_EQ(w.KwotaPCCLiczbaTekst, u.KwotaPCCLiczbaTekst);
        EXPECT_EQ(w.Masa, u.Masa);
        EXPECT_EQ(w.MasaLiczbaTekst, u.MasaLiczbaTekst);
        std::array<std::string, 4> opis;
        LinieOpisuPCC(w, opis);
        EXPECT_EQ(opis, (std::array<std::string, 4>{u.OpisLinia1, u.OpisLinia2, u.OpisLinia3, u.OpisLinia4}));
        EXPECT_EQ(w.StatusTekstSiatka, u.StatusTekst);
        EXPECT_EQ(w.Kolor, u.Kolor);
        EXPECT_EQ(w.Uwaga, u.Uwaga);
        EXPECT_EQ(w.Komentarz, u.Komentarz);
        // The panel's other texts are those of the contract read alone.
        EXPECT_EQ(u.KomentarzOpis, sama.KomentarzOpis);
        EXPECT_EQ(u.Telefon, sama.Telefon);
        EXPECT_EQ(u.OplatyDoTerminuTekst, sama.OplatyDoTerminuTekst);
        EXPECT_EQ(u.KwotaDoZwrotuTekst, sama.KwotaDoZwrotuTekst);
        EXPECT_EQ(u.DataZwrotuDniTekst, sama.DataZwrotuDniTekst);
        EXPECT_EQ(u.TerminTekst, i == 1 ? DataNaTekst(kDzien + 60) : sama.TerminTekst);
    }
    std::array<std::string, 4> opis;
    LinieOpisuPCC(raport.ListaUmow[0], opis);
    EXPECT_EQ(opis[2], "próba 585");
    EXPECT_EQ(raport.ListaUmow[0].DataZakonczeniaTekst, DataNaTekst(kDzien + 5));
    EXPECT_EQ(raport.ListaUmow[0].MasaLiczbaTekst, "12,50");
    EXPECT_EQ(raport.ListaUmow[1].NazwiskoImie, "Anna");
    EXPECT_EQ(raport.ListaUmow[1].DataZakonczeniaTekst, DataNaTekst(kDzien + 60));
    EXPECT_TRUE(raport.ListaUmow[2].Uwaga && raport.ListaUmow[2].Komentarz);
    // A contract gone since the load: the panel gets the row's own values.
    p.Wykonaj("DELETE FROM Umowy WHERE ID_Umowy=" + std::to_string(raport.ListaUmow[2].ID_Umowy));
    const TUmowa u = UmowaWierszaPCC(baza.Zapytanie, raport, 2, kontekst->Dyrektywy);
    EXPECT_EQ(u.ID_Umowy, raport.ListaUmow[2].ID_Umowy);
    EXPECT_EQ(u.NumerRokTekst, "3 / 2024");
    EXPECT_EQ(u.Kwota, Zl(150000));
    EXPECT_EQ(u.TypUmowy, ko);
    EXPECT_TRUE(u.Uwaga && u.Komentarz);
}

TEST(TekstSumyPCC, ZeroZaNieDodatnia) {
    EXPECT_EQ(TekstSumyPCC(0), "0,00");
    EXPECT_EQ(TekstSumyPCC(-Zl(100)), "0,00");
    EXPECT_EQ(TekstSumyPCC(Zl(123456)), "1234,56");
}

// The whole print-out of a day: a description under its contract, the
// doubled rule between contracts, a contract without a mass ending in " |",
// a long name cut to its field, mark-up from the database made inert.
TEST_F(RaportPCC, WydrukDnia) {
    Umowa({2, TTypUmowy::KupnoOdkup, Zl(1234567), kDzien, "Brzęczyszczykiewicz-Kowalska", Zl(1250),
           "Pierścionek [[B]]złoty\r\n\r\npróba 585"});
    Umowa({5, TTypUmowy::KupnoOdkup, Zl(100050), kDzien, "Lis"});
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    const std::string regula(109, '-');
    const std::string regulaUmowy = "--------------+" + std::string(94, '-');
    const std::vector<std::string> oczekiwany = {
        ">>  RAPORT: [[B]]PCC[[B0]] <<",
        ">>  W DNIU: [[B]]2024-06-10[[B0]]",
        "",
        ">>  Lombard Pod Zegarem",
        ">>  ul. Długa 1",
        "",
        regula,
        "     [[B]]NUMER[[B0]]    |  [[B]]NAZWISKO I IMIĘ  /  OPIS[[B0]]  |    [[B]]DATA[[B0]]    |    "
        "[[B]]DATA[[B0]]    |   [[B]]KWOTA[[B0]]    |   [[B]]KWOTA[[B0]]    |    [[B]]MASA[[B0]]",
        "     [[B]]UMOWY[[B0]]    |                            | [[B]]UDZIELENIA[[B0]] |   [[B]]ZWROTU[[B0]] "
        "  "
        "|   [[B]]UMOWY[[B0]]    |    [[B]]PCC[[B0]]     |",
        "--------------+----------------------------+------------+------------+------------+------------+"
        "-------------",
        "     2 / 2024 | Brzęczyszczykiewicz-Kowals | 2024-06-10 | 2024-07-10 |   12345,67 |     247,00 | "
        "       12,50",
        regulaUmowy,
        "              | [[U]]OPIS:[[U0]]",
        "              | Pierścionek ([B]]złoty",
        "              | próba 585",
        regulaUmowy,
        regulaUmowy,
        "     5 / 2024 | Lis Anna                   | 2024-06-10 | 2024-07-10 |    1000,50 |      20,00 |",
        regula,
        "[[B]]RAZEM[[B0]]       [[B]]2[[B0]] |" + std::string(53, ' ') + " |   [[B]]13346,17[[B0]] |     " +
            "[[B]]267,00[[B0]] |",
        regula,
        "",
        "Raport wydrukował: Anna Kowalska",
    };
    EXPECT_EQ(WydrukRaportuPCC(raport), oczekiwany);
}

// An empty period still prints its frame: the rule without the cells of the
// contract lines and the total of none.
TEST_F(RaportPCC, WydrukBezUmow) {
    ASSERT_EQ(Wczytaj(kDzien - 3, kDzien), 0) << komunikat;
    const std::string regula(109, '-');
    std::string bezUmow = "--------------+" + std::string(94, '-');
    for (const std::size_t k : {70u, 83u, 96u}) {
        bezUmow[k - 1] = '+';
    }
    const std::vector<std::string> wydruk = WydrukRaportuPCC(raport);
    ASSERT_GE(wydruk.size(), 12u);
    EXPECT_EQ(wydruk[0], ">>    RAPORT: [[B]]PCC[[B0]] <<");
    EXPECT_EQ(wydruk[1], ">>  W DNIACH: [[B]]2024-06-07  -  2024-06-10[[B0]]");
    const std::vector<std::string> koniec(wydruk.begin() + 9, wydruk.end());
    EXPECT_EQ(koniec, (std::vector<std::string>{
                          bezUmow,
                          "[[B]]RAZEM[[B0]]       [[B]]0[[B0]] |" + std::string(53, ' ') +
                              " |       [[B]]0,00[[B0]] |       [[B]]0,00[[B0]] |",
                          regula,
                          "",
                          "Raport wydrukował: Anna Kowalska",
                      }));
}

} // namespace
