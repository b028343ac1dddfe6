#include "cash/KsiegowanieBilansu.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/ZapisZdarzenia.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kredana;
using testy::Liczba;

namespace {

const int kDzis = NumerDnia(2024, 6, 10);
constexpr TKwota zl(long long z) {
    return z * kJednostkaKwoty;
}

const char* const kKolumny[] = {"KwotaOtwarcia",
                                "KwotaUmow",
                                "IloscUmow",
                                "KwotaOdebranychUmow",
                                "IloscOdebranychUmow",
                                "Oplaty",
                                "KwotaSprzedazyVATMarza",
                                "IloscSprzedazyVATMarza",
                                "KwotaZwrotowSprzedazy",
                                "IloscZwrotowSprzedazy",
                                "KP",
                                "KW",
                                "PlatnoscKarta",
                                "Kupno",
                                "Sprzedaz",
                                "KwotaZamkniecia"};

using TWiersz = std::vector<std::int64_t>;

// Five days of cash book, each opening with 10000 zł, the last one today.
class KsiegowanieBilansu : public testy::TestNowejBazy {
protected:
    void Przygotuj() override {
        for (int d = kDzis - 4; d <= kDzis; ++d) {
            Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(d) +
                    ", 10000000000, 10000000000)");
        }
    }

    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }

    // Books inside a transaction of the test's own, as a writer does.
    bool Zaksieguj(const TKsiegowanieBilansu& k) {
        TTransakcja t(baza.Polaczenie);
        const bool wynik = ZaksiegujWBilansie(baza.Zapytanie, k);
        if (wynik) {
            t.Zatwierdz();
        }
        return wynik;
    }

    std::int64_t Pole(const std::string& kolumna, int dzien) {
        return Liczba(baza.Polaczenie,
                      "SELECT " + kolumna + " FROM Bilans WHERE Data=" + std::to_string(dzien));
    }

    TWiersz Wiersz(int dzien) {
        TWiersz w;
        for (const char* k : kKolumny) {
            w.push_back(Pole(k, dzien));
        }
        return w;
    }

    std::vector<TWiersz> Ksiega() {
        std::vector<TWiersz> wynik;
        for (int d = kDzis - 4; d <= kDzis; ++d) {
            wynik.push_back(Wiersz(d));
        }
        return wynik;
    }

    // Every day opens with the closing of the day before.
    void SprawdzCiaglosc() {
        for (int d = kDzis - 3; d <= kDzis; ++d) {
            EXPECT_EQ(Pole("KwotaOtwarcia", d), Pole("KwotaZamkniecia", d - 1)) << DataNaTekst(d);
        }
    }
};

TEST_F(KsiegowanieBilansu, NowaUmowaDzisiaj) {
    const auto przed = Ksiega();
    ASSERT_TRUE(Zaksieguj(KsiegowanieNowejUmowy(kDzis, zl(1000))));
    EXPECT_EQ(Pole("KwotaUmow", kDzis), zl(1000));
    EXPECT_EQ(Pole("IloscUmow", kDzis), 1);
    EXPECT_EQ(Pole("KwotaZamkniecia", kDzis), zl(9000));
    EXPECT_EQ(Pole("KwotaOtwarcia", kDzis), zl(10000));
    const auto po = Ksiega();
    for (std::size_t i = 0; i + 1 < po.size(); ++i) {
        EXPECT_EQ(po[i], przed[i]) << "day " << i;
    }
}

// A back-dated cash operation moves the till of every later day; the days
// before it stay as they were.
TEST_F(KsiegowanieBilansu, WsteczPrzesuwaPozniejszeDni) {
    const auto przed = Ksiega();
    ASSERT_TRUE(Zaksieguj(KsiegowanieNowejUmowy(kDzis - 2, zl(1000))));
    ASSERT_TRUE(Zaksieguj(KsiegowanieKP(kDzis - 3, zl(250))));
    EXPECT_EQ(Ksiega()[0], przed[0]);
    EXPECT_EQ(Pole("KP", kDzis - 3), zl(250));
    EXPECT_EQ(Pole("KwotaOtwarcia", kDzis - 3), zl(10000));
    EXPECT_EQ(Pole("KwotaZamkniecia", kDzis - 3), zl(10250));
    EXPECT_EQ(Pole("KwotaUmow", kDzis - 2), zl(1000));
    EXPECT_EQ(Pole("IloscUmow", kDzis - 2), 1);
    EXPECT_EQ(Pole("KwotaOtwarcia", kDzis - 2), zl(10250));
    EXPECT_EQ(Pole("KwotaZamkniecia", kDzis - 2), zl(9250));
    for (int d = kDzis - 1; d <= kDzis; ++d) {
        EXPECT_EQ(Pole("KwotaOtwarcia", d), zl(9250));
        EXPECT_EQ(Pole("KwotaZamkniecia", d), zl(9250));
        EXPECT_EQ(Pole("KwotaUmow", d), 0);
    }
    SprawdzCiaglosc();
}

// A day the book does not hold refuses the write and changes nothing, also
// on the later days.
TEST_F(KsiegowanieBilansu, BrakDniaOdmawia) {
    const auto przed = Ksiega();
    for (const int dzien : {kDzis - 5, kDzis + 1}) {
        SCOPED_TRACE(DataNaTekst(dzien));
        EXPECT_FALSE(Zaksieguj(KsiegowanieNowejUmowy(dzien, zl(1000))));
        EXPECT_FALSE(Zaksieguj(KsiegowanieSprzedazy(dzien, zl(300), true)));
        EXPECT_EQ(Ksiega(), przed);
    }
    EXPECT_EQ(KomunikatBrakuDniaBilansu(kDzis + 1), "Brak dnia 2024-06-11 w bilansie kasowym.");
}

// A card payment adds to the kind columns and to PlatnoscKarta of its day,
// and no closing amount moves, not even on a back-dated day.
TEST_F(KsiegowanieBilansu, KartaNieRuszaKasy) {
    const auto przed = Ksiega();
    ASSERT_TRUE(Zaksieguj(KsiegowanieSprzedazy(kDzis - 2, zl(300), true)));
    EXPECT_EQ(Pole("KwotaSprzedazyVATMarza", kDzis - 2), zl(300));
    EXPECT_EQ(Pole("IloscSprzedazyVATMarza", kDzis - 2), 1);
    EXPECT_EQ(Pole("PlatnoscKarta", kDzis - 2), zl(300));
    const auto po = Ksiega();
    for (std::size_t i = 0; i < po.size(); ++i) {
        EXPECT_EQ(po[i].front(), przed[i].front());
        EXPECT_EQ(po[i].back(), przed[i].back());
    }
    // The same sale in cash raises that day's closing and the later days.
    ASSERT_TRUE(Zaksieguj(KsiegowanieSprzedazy(kDzis - 2, zl(300), false)));
    EXPECT_EQ(Pole("KwotaZamkniecia", kDzis - 2), zl(10300));
    EXPECT_EQ(Pole("KwotaOtwarcia", kDzis), zl(10300));
    SprawdzCiaglosc();
}

// Undoing books the same records negated: every column of every day comes
// back to what it was.
TEST_F(KsiegowanieBilansu, CofniecieUjemnymiKwotami) {
    const auto przed = Ksiega();
    const std::vector<TKsiegowanieBilansu> operacje = {
        KsiegowanieNowejUmowy(kDzis - 3, zl(1200)),
        KsiegowanieOdbioru(kDzis - 2, zl(1200), zl(90), zl(1290), false),
        KsiegowanieOdbioru(kDzis - 1, zl(500), zl(40), zl(540), true),
        KsiegowaniePrzedluzenia(kDzis - 1, zl(60), false),
        KsiegowanieSprzedazy(kDzis - 4, zl(700), true),
        KsiegowanieZwrotu(kDzis, zl(700)),
        KsiegowanieKW(kDzis - 2, zl(100)),
        KsiegowanieZmianyKwotyUmowy(kDzis - 3, zl(1200), zl(1000)),
    };
    for (const auto& k : operacje) {
        ASSERT_TRUE(Zaksieguj(k));
    }
    SprawdzCiaglosc();
    EXPECT_EQ(Pole("Oplaty", kDzis - 1), zl(100));
    EXPECT_EQ(Pole("PlatnoscKarta", kDzis - 1), zl(540));
    EXPECT_EQ(Pole("KwotaUmow", kDzis - 3), zl(1000));
    for (auto it = operacje.rbegin(); it != operacje.rend(); ++it) {
        ASSERT_TRUE(Zaksieguj(Odwrotne(*it)));
    }
    EXPECT_EQ(Ksiega(), przed);
}

// An edit undoes the old booking and books the new one: fees paid 50 zł in
// cash become 80 zł by card; the count of redeemed contracts stays.
TEST_F(KsiegowanieBilansu, EdycjaZamieniaKsiegowanie) {
    const auto stare = KsiegowanieOdbioru(kDzis - 2, zl(1000), zl(50), zl(1050), false);
    ASSERT_TRUE(Zaksieguj(stare));
    const auto nowe = KsiegowanieOdbioru(kDzis - 2, zl(1000), zl(80), zl(1080), true);
    {
        TTransakcja t(baza.Polaczenie);
        ASSERT_TRUE(ZmienKsiegowanie(baza.Zapytanie, stare, nowe));
        t.Zatwierdz();
    }
    EXPECT_EQ(Pole("Oplaty", kDzis - 2), zl(80));
    EXPECT_EQ(Pole("IloscOdebranychUmow", kDzis - 2), 1);
    EXPECT_EQ(Pole("KwotaOdebranychUmow", kDzis - 2), zl(1000));
    EXPECT_EQ(Pole("PlatnoscKarta", kDzis - 2), zl(1080));
    EXPECT_EQ(Pole("KwotaZamkniecia", kDzis - 2), zl(10000));
    EXPECT_EQ(Pole("KwotaZamkniecia", kDzis), zl(10000));
    SprawdzCiaglosc();
}

// An extension without fees books nothing but its day's row stays required.
TEST_F(KsiegowanieBilansu, PrzedluzenieBezOplatNicNieZmienia) {
    const auto przed = Ksiega();
    EXPECT_TRUE(Zaksieguj(KsiegowaniePrzedluzenia(kDzis - 1, 0, true)));
    EXPECT_EQ(Ksiega(), przed);
    EXPECT_FALSE(Zaksieguj(KsiegowaniePrzedluzenia(kDzis + 1, 0, false)));
}

// The event row of every writer: numbered after the day's last event, with
// the further columns of its kind and the table's defaults elsewhere.
TEST_F(KsiegowanieBilansu, ZdarzenieZKolejnymNumeremDnia) {
    TNoweZdarzenie z;
    z.ID_Umowy = 7;
    z.DataCzas = kDzis - 2 + 0.5;
    z.Data = kDzis - 2;
    z.KPKW = TKPKW::KP;
    z.RodzajZdarzenia = TRodzajZdarzenia::Przedluzenie;
    z.Wartosc = zl(1000);
    z.KwotaPobrana = zl(60);
    z.RabatOpis = "stały klient";
    std::int32_t pierwsze = 0;
    std::int32_t drugie = 0;
    std::int32_t innyDzien = 0;
    {
        TTransakcja t(baza.Polaczenie);
        pierwsze = ZapiszZdarzenie(baza.Zapytanie, z);
        drugie = ZapiszZdarzenie(baza.Zapytanie, z);
        z.Data = kDzis;
        z.KwotaPobrana.reset();
        z.RabatOpis.reset();
        innyDzien = ZapiszZdarzenie(baza.Zapytanie, z);
        t.Zatwierdz();
    }
    auto kolumna = [this](const std::string& k, std::int32_t id) {
        return Liczba(baza.Polaczenie,
                      "SELECT " + k + " FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(id));
    };
    EXPECT_EQ(kolumna("Kolejny", pierwsze), 1);
    EXPECT_EQ(kolumna("Kolejny", drugie), 2);
    EXPECT_EQ(kolumna("Kolejny", innyDzien), 1);
    EXPECT_EQ(kolumna("KwotaPobrana", drugie), zl(60));
    EXPECT_EQ(kolumna("KwotaPobrana", innyDzien), 0);
    EXPECT_EQ(kolumna("KPKW", pierwsze), 1);
    EXPECT_EQ(kolumna("RodzajZdarzenia", pierwsze), 3);
    EXPECT_EQ(testy::Tekst(baza.Polaczenie,
                           "SELECT RabatOpis FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(pierwsze)),
              "stały klient");
    // A past day's next event comes a little after its last one; today's is
    // the moment given.
    TLosuj losuj = [](int) { return 0; };
    const double czas = CzasNowegoZdarzenia(baza.Zapytanie, kDzis - 2, kDzis, kDzis + 0.25, losuj);
    EXPECT_GT(czas, kDzis - 2 + 0.5);
    EXPECT_LT(czas, kDzis - 1);
    EXPECT_DOUBLE_EQ(CzasNowegoZdarzenia(baza.Zapytanie, kDzis, kDzis, kDzis + 0.25, losuj), kDzis + 0.25);
}

} // namespace
