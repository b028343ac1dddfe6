#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/NumeracjaUmow.h"
#include "core/StartBazy.h"
#include "core/TworzenieBazy.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredana;

namespace {

const int kDzis = NumerDnia(2024, 6, 10);

class NumeracjaUmow : public testy::TestNowejBazy {
protected:
    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }

    void DodajUmowe(int numer, int rok, int dataUdzielenia) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj("INSERT INTO Umowy (Numer, Rok, DataUdzielenia, DataZwrotu)");
        w.Dodaj("VALUES (:par_Numer, :par_Rok, :par_D, :par_D)");
        w.Ustaw(":par_Numer", numer);
        w.Ustaw(":par_Rok", rok);
        w.Ustaw(":par_D", dataUdzielenia);
        w.Wykonaj();
    }

    // The number and year for the day, expecting success.
    std::pair<int, int> Numer(int dzien) {
        int numer = 0, rok = 0;
        EXPECT_EQ(PobierzNumerRok(baza, dzien, kDzis, numer, rok, komunikat), 0) << komunikat;
        EXPECT_EQ(baza.Zapytanie.Tekst(), "");
        return {numer, rok};
    }
};

using P = std::pair<int, int>;

TEST_F(NumeracjaUmow, PustaBaza) {
    // The very first contract continues the point's earlier numbering; a
    // back-dated one starts from 1.
    Wykonaj("UPDATE Stale SET NumerPierwszejUmowy=500");
    EXPECT_EQ(Numer(-1), P(500, 2024));
    EXPECT_EQ(Numer(kDzis), P(500, 2024));
    EXPECT_EQ(Numer(NumerDnia(2024, 5, 10)), P(1, 2024));
    EXPECT_EQ(Numer(NumerDnia(2023, 5, 10)), P(1, 2023));
    for (int pierwszy : {0, 1}) {
        Wykonaj("UPDATE Stale SET NumerPierwszejUmowy=" + std::to_string(pierwszy));
        EXPECT_EQ(Numer(-1), P(1, 2024));
    }
}

TEST_F(NumeracjaUmow, KolejneLataIWsteczne) {
    // Only earlier years: the new year starts from 1, whatever the first number.
    Wykonaj("UPDATE Stale SET NumerPierwszejUmowy=500");
    DodajUmowe(500, 2023, NumerDnia(2023, 2, 1));
    DodajUmowe(501, 2023, NumerDnia(2023, 12, 30));
    EXPECT_EQ(Numer(-1), P(1, 2024));
    EXPECT_EQ(Numer(NumerDnia(2023, 12, 31)), P(502, 2023));

    // Contracts 1..10 of this year, 1..4 granted up to 15 January.
    for (int n = 1; n <= 10; ++n) {
        DodajUmowe(n, 2024, NumerDnia(2024, 1, 1) + (n <= 4 ? 2 * n : 30 + n));
    }
    EXPECT_EQ(Numer(-1), P(11, 2024));
    EXPECT_EQ(Numer(NumerDnia(2024, 1, 15)), P(5, 2024));
    EXPECT_EQ(Numer(NumerDnia(2024, 1, 1)), P(1, 2024));
    EXPECT_EQ(Numer(kDzis - 1), P(11, 2024));
    // A day after today, or before 1980 (other than -1), counts as today
    // instead of giving a query without a condition.
    EXPECT_EQ(Numer(kDzis + 1), P(11, 2024));
    EXPECT_EQ(Numer(kPierwszyDzienNumeracji - 1), P(11, 2024));
    EXPECT_EQ(Numer(0), P(11, 2024));
    EXPECT_EQ(Numer(kPierwszyDzienNumeracji), P(1, 1980));
}

TEST_F(NumeracjaUmow, Bledy) {
    int numer = 0, rok = 0;
    // A database without its settings row cannot number its first contract.
    Wykonaj("DELETE FROM Stale");
    EXPECT_EQ(PobierzNumerRok(baza, -1, kDzis, numer, rok, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    EXPECT_FALSE(std::filesystem::exists(folder / "Error.log"));

    Wykonaj("DROP TABLE Umowy");
    EXPECT_EQ(PobierzNumerRok(baza, -1, kDzis, numer, rok, komunikat), -1);
    EXPECT_NE(folder.CzytajPlik("Error.log").find("TKredanaMainForm.PobierzNumerRok 1"), std::string::npos);
    EXPECT_EQ(baza.Zapytanie.Tekst(), "");

    baza.Zamknij();
    EXPECT_EQ(PobierzNumerRok(baza, NumerDnia(2023, 5, 1), kDzis, numer, rok, komunikat), -2);
    EXPECT_EQ(numer, 1);
    EXPECT_EQ(rok, 2023);
}

} // namespace
