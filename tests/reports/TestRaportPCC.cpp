#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Zegar.h"
#include "reports/RaportPCC.h"
#include "tests/reports/TestRaportOdkupDane.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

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
        for (const TUmowa& u : raport.ListaUmow) {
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
    EXPECT_EQ(raport.Wydruk, oczekiwany);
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
    ASSERT_GE(raport.Wydruk.size(), 12u);
    EXPECT_EQ(raport.Wydruk[0], ">>    RAPORT: [[B]]PCC[[B0]] <<");
    EXPECT_EQ(raport.Wydruk[1], ">>  W DNIACH: [[B]]2024-06-07  -  2024-06-10[[B0]]");
    const std::vector<std::string> koniec(raport.Wydruk.begin() + 9, raport.Wydruk.end());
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
