/*
 * Checks how KP and KW slips are written and totalled. A slip saved through ZapiszNowySlip adds to
 * today's Bilans row only. It gets a number one past the highest of the same kind within its
 * month, and it is refused with -1 and nothing written when its day is not in the book.
 * WczytajSumyKPKW lists per-cashier totals of positive slips: role holders first, then cashiers
 * without the role, the system row and the deleted-cashiers row. It offers new-slip choices only
 * to role holders. The Slip helper writes rows straight into Zdarzenia beside the ones
 * ZapiszNowySlip makes.
 */
#include "cash/SlipyKPKW.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/Teksty.h"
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

// Three days of cash book up to today, each opening with 1000 zł, and four
// cashiers: Anna (KP), Bogdan (KW, with a password), Celina (both roles) and
// Damian (no role).
class SlipyKPKW : public testy::TestNowejBazy {
protected:
    // Cashiers are cleared first, so the fixture's four are the only ones the totals and choices
    // can list. Each day opens and closes at 1000 zł, which is 1 000 000 000 units.
    void Przygotuj() override {
        UstawNajmniejszeLimityHasel();
        Wykonaj("DELETE FROM Kasjerzy");
        for (int d = kDzis - 2; d <= kDzis; ++d) {
            Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(d) +
                    ", 1000000000, 1000000000)");
        }
        Kasjer(1, "Anna", "1", "");
        Kasjer(2, "Bogdan", "2", "tajne");
        Kasjer(3, "Celina", "3", "");
        Kasjer(4, "Damian", "0", "");
    }

    // Name and role go through ZakodujDoBazy, and the sort key is taken from the plain name. The
    // role string sits in Inne and the password goes through ZapisHasla.
    void Kasjer(int id, const std::string& nazwa, const std::string& rola, const std::string& haslo) {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("INSERT INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) VALUES "
                "(:par_ID, :par_Kasjer, :par_Klucz, :par_Haslo, :par_Inne, '', '')");
        q.Ustaw(":par_ID", id);
        q.Ustaw(":par_Kasjer", ZakodujDoBazy(nazwa));
        q.Ustaw(":par_Klucz", KluczSortowania(nazwa));
        q.Ustaw(":par_Haslo", ZapisHasla(haslo));
        q.Ustaw(":par_Inne", ZakodujDoBazy(rola));
        q.Wykonaj();
    }

    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }

    // A slip written directly, as older rows or other writers left them.
    void Slip(int dzien, TKPKW rodzaj, TKwota kwota, int kasjer, int zmianaKwoty = 0, int numer = 0) {
        TZapytanie q(baza.Polaczenie);
        // Kolejny is computed in the same statement as one past the day's highest. DataCzas is the
        // bare day number, and NumerKPKW is taken as given rather than assigned.
        q.Dodaj(
            "INSERT INTO Zdarzenia (Kolejny, Data, DataCzas, RodzajZdarzenia, KPKW, NumerKPKW, Wartosc, "
            "ID_Kasjera, ZmianaKwotyUmowy) VALUES ((SELECT IFNULL(MAX(Kolejny), 0)+1 FROM Zdarzenia WHERE "
            "Data=:par_Data), :par_Data, :par_Data, :par_Rodzaj, :par_KPKW, :par_Numer, :par_Wartosc, "
            ":par_Kasjer, :par_Zmiana)");
        q.Ustaw(":par_Data", dzien);
        // The slip kind decides both the stored event kind and the KPKW column.
        q.Ustaw(":par_Rodzaj", RodzajZdarzeniaDoBazy(KPKWRodzajZdarzenia(rodzaj)));
        q.Ustaw(":par_KPKW", KPKWDoBazy(rodzaj));
        q.Ustaw(":par_Numer", numer);
        q.Ustaw(":par_Wartosc", kwota);
        q.Ustaw(":par_Kasjer", kasjer);
        q.Ustaw(":par_Zmiana", zmianaKwoty);
        q.Wykonaj();
    }

    // Saves through ZapiszNowySlip at noon of the given day and expects success. The new event id
    // comes back through id.
    std::int32_t Zapisz(TKPKW rodzaj, TKwota kwota, int kasjer, const std::string& komentarz = "",
                        int dzien = kDzis) {
        std::int32_t id = 0;
        EXPECT_EQ(ZapiszNowySlip(baza, {rodzaj, kwota, kasjer, komentarz, dzien + 0.5}, id, komunikat), 0)
            << komunikat;
        return id;
    }

    std::int64_t Bilans(const std::string& kolumna, int dzien) {
        return Liczba(baza.Polaczenie,
                      "SELECT " + kolumna + " FROM Bilans WHERE Data=" + std::to_string(dzien));
    }

    std::int64_t Numer(std::int32_t id) {
        return Liczba(baza.Polaczenie,
                      "SELECT NumerKPKW FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(id));
    }

    // kDzis is passed as today, which the choices check at the end of the totals test depends on.
    TSumyKPKW Sumy(int od, int doDnia, TKPKW rodzaj) {
        TSumyKPKW s;
        EXPECT_EQ(WczytajSumyKPKW(baza, od, doDnia, rodzaj, kDzis, s, komunikat), 0) << komunikat;
        return s;
    }
};

TEST_F(SlipyKPKW, ANewSlipBooksOnlyTodaysRow) {
    struct {
        TKPKW rodzaj;
        const char* kolumna;
        TKwota zamkniecie;
    } const przypadki[] = {{TKPKW::KP, "KP", zl(1100)}, {TKPKW::KW, "KW", zl(900)}};
    for (const auto& p : przypadki) {
        // Reset before each kind, so the closing checked reflects only this pass's slip: 1000 +
        // 100 for KP and 1000 - 100 for KW.
        Wykonaj("UPDATE Bilans SET KP=0, KW=0, KwotaZamkniecia=1000000000");
        const std::int32_t id = Zapisz(p.rodzaj, zl(100), 1, "  wpłata  ");
        EXPECT_EQ(Bilans(p.kolumna, kDzis), zl(100)) << p.kolumna;
        EXPECT_EQ(Bilans("KwotaZamkniecia", kDzis), p.zamkniecie) << p.kolumna;
        EXPECT_EQ(Bilans("KwotaOtwarcia", kDzis), zl(1000));
        // Only today's row moves; yesterday still closes at 1000.
        EXPECT_EQ(Bilans("KwotaZamkniecia", kDzis - 1), zl(1000));
        // The comment is stored trimmed, and the cashier's name is copied into the event in
        // encoded form.
        EXPECT_EQ(testy::Tekst(baza.Polaczenie,
                               "SELECT Komentarz FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(id)),
                  "wpłata");
        EXPECT_EQ(
            OdkodujZBazy(testy::Tekst(baza.Polaczenie, "SELECT Kasjer FROM Zdarzenia WHERE ID_Zdarzenia=" +
                                                           std::to_string(id))),
            "Anna");
    }
    // An empty comment is stored as NULL rather than as an empty string.
    const std::int32_t bezKomentarza = Zapisz(TKPKW::KP, zl(1), 1);
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT Komentarz IS NULL FROM Zdarzenia WHERE ID_Zdarzenia=" +
                                          std::to_string(bezKomentarza)),
              1);
}

TEST_F(SlipyKPKW, ADayMissingFromTheCashBookWritesNothing) {
    std::int32_t id = 0;
    // Noon of tomorrow has no Bilans row, so the call returns -1 with a message and leaves no
    // event row behind.
    EXPECT_EQ(ZapiszNowySlip(baza, {TKPKW::KP, zl(5), 1, "", kDzis + 1.5}, id, komunikat), -1);
    EXPECT_FALSE(komunikat.empty());
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Zdarzenia"), 0);
}

TEST_F(SlipyKPKW, NumbersRunPerKindAndMonth) {
    // Last month's KP and this month's KW do not count for this month's KP.
    Slip(NumerDnia(2024, 5, 31), TKPKW::KP, zl(1), 1, 0, 9);
    Slip(kDzis - 1, TKPKW::KW, zl(1), 2, 0, 4);
    const std::int32_t pierwszy = Zapisz(TKPKW::KP, zl(10), 1);
    const std::int32_t drugi = Zapisz(TKPKW::KP, zl(10), 1);
    EXPECT_EQ(Numer(pierwszy), 1);
    EXPECT_EQ(Numer(drugi), 2);
    EXPECT_EQ(Numer(Zapisz(TKPKW::KW, zl(10), 2)), 5);
    // The latest deleted: its number is taken again; an earlier one: a gap.
    Wykonaj("DELETE FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(drugi));
    // With number 2 gone, 1 is the highest, so 2 is given again.
    EXPECT_EQ(Numer(Zapisz(TKPKW::KP, zl(10), 1)), 2);
    Wykonaj("DELETE FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(pierwszy));
    // With 1 gone, the highest is still 2, so the next slip gets 3 and 1 stays a gap.
    EXPECT_EQ(Numer(Zapisz(TKPKW::KP, zl(10), 1)), 3);
    // A new month starts again at 1.
    Wykonaj("INSERT INTO Bilans (Data) VALUES (" + std::to_string(NumerDnia(2024, 7, 1)) + ")");
    EXPECT_EQ(Numer(Zapisz(TKPKW::KP, zl(10), 1, "", NumerDnia(2024, 7, 1))), 1);
}

TEST(NumerKPKW, TextShowsKindMonthAndYear) {
    // The format is the number, the kind, the two-digit month and the year.
    EXPECT_EQ(NumerKPKWTekst(7, TKPKW::KP, NumerDnia(2024, 3, 31)), "7 KP/03/2024");
    EXPECT_EQ(NumerKPKWTekst(12, TKPKW::KW, NumerDnia(2025, 11, 1)), "12 KW/11/2025");
}

TEST_F(SlipyKPKW, TotalsListRoleHoldersAndOthersOnlyWithSlips) {
    Slip(kDzis, TKPKW::KP, zl(50), 1);
    Slip(kDzis, TKPKW::KP, zl(20), 4);        // Damian: no role
    Slip(kDzis, TKPKW::KP, zl(7), 99);        // a deleted cashier
    Slip(kDzis, TKPKW::KP, zl(3), 98, 1);     // written by the system
    Slip(kDzis, TKPKW::KP, 0, 1);             // left out
    Slip(kDzis, TKPKW::KP, -zl(5), 4);        // left out
    Slip(kDzis - 1, TKPKW::KP, 1'234'567, 3); // Celina, yesterday
    Slip(kDzis, TKPKW::KW, zl(40), 2);        // the other kind

    struct Wiersz {
        std::int32_t id;
        std::string nazwa, suma;
        bool obcy;
    };
    // Reduces each row to its id, name, total text, and whether CzyWierszObcy marks it as lying
    // outside the KP role.
    const auto wiersze = [](const TSumyKPKW& s) {
        std::vector<Wiersz> w;
        for (const TKasjer& k : s.Wiersze) {
            w.push_back({k.ID_Kasjera, k.Kasjer, k.SumaTekst, CzyWierszObcy(k, TKPKW::KP)});
        }
        return w;
    };
    const TSumyKPKW dzis = Sumy(kDzis, kDzis, TKPKW::KP);
    // Expected order: KP role holders first, with Celina listed at 0,00 although she has no slip
    // today. Then come Damian, who has slips but no role, the system row and the deleted-cashiers
    // row.
    const std::vector<Wiersz> oczekiwane = {{1, "Anna", "50,00 zł", false},
                                            {3, "Celina", "0,00 zł", false},
                                            {4, "Damian", "20,00 zł", true},
                                            {kKasjerSystem, "System", "3,00 zł", false},
                                            {kKasjerUsuniety, "Usunięci Kasjerzy", "7,00 zł", true}};
    const std::vector<Wiersz> jest = wiersze(dzis);
    ASSERT_EQ(jest.size(), oczekiwane.size());
    for (std::size_t i = 0; i < jest.size(); ++i) {
        EXPECT_EQ(std::tie(jest[i].id, jest[i].nazwa, jest[i].suma, jest[i].obcy),
                  std::tie(oczekiwane[i].id, oczekiwane[i].nazwa, oczekiwane[i].suma, oczekiwane[i].obcy))
            << i;
    }
    // The total is 50 + 20 + 3 + 7 = 80; the zero and negative slips add nothing.
    EXPECT_EQ(dzis.SumaTekst, "80,00 zł");
    // New-slip choices hold only the cashiers with the KP role.
    ASSERT_EQ(dzis.Wybory.size(), 2u);
    EXPECT_EQ(dzis.Wybory[0].Kasjer, "Anna");
    EXPECT_EQ(dzis.Wybory[1].Kasjer, "Celina");

    // Two days: an amount to more than the grosz shows rounded; a period
    // ending yesterday offers nobody a new slip.
    const TSumyKPKW dwaDni = Sumy(kDzis - 1, kDzis, TKPKW::KP);
    // Celina's 1 234 567 units show as 1,23 zł.
    EXPECT_EQ(dwaDni.Wiersze[1].SumaTekst, "1,23 zł");
    EXPECT_TRUE(Sumy(kDzis - 1, kDzis - 1, TKPKW::KP).Wybory.empty());

    // KW: only Bogdan and Celina hold the role.
    const TSumyKPKW kw = Sumy(kDzis, kDzis, TKPKW::KW);
    // KW lists Bogdan with 40 zł and Celina, who also holds the role, at zero.
    ASSERT_EQ(kw.Wiersze.size(), 2u);
    EXPECT_EQ(kw.Wiersze[0].SumaTekst, "40,00 zł");
    EXPECT_EQ(kw.Wiersze[1].SumaTekst, "0,00 zł");
}

TEST_F(SlipyKPKW, PasswordStateOfTheChosenCashier) {
    bool bezHasla = false;
    // An empty password reads as none set; a set one clears the flag.
    EXPECT_EQ(CzytajBrakHaslaKasjera(baza, 1, bezHasla, komunikat), 0);
    EXPECT_TRUE(bezHasla);
    EXPECT_EQ(CzytajBrakHaslaKasjera(baza, 2, bezHasla, komunikat), 0);
    EXPECT_FALSE(bezHasla);
    // An unknown cashier id gives -1.
    EXPECT_EQ(CzytajBrakHaslaKasjera(baza, 77, bezHasla, komunikat), -1);
}

} // namespace
