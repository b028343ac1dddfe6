/*
 * Exercises SprzwdadzBilans, which checks the Bilans table against a given day number and fills in
 * missing days, on a fresh database from TestNowejBazy. The fixture helpers seed rows with direct
 * SQL and read every row back in date order. They also give the function a scripted question
 * callback that records each prompt in pytania. The cases cover an empty book, gaps with and
 * without the pomin flag, refused questions, a last date after today, an open transaction, a
 * failing insert and a closed database, checking the code, message, title and rows left.
 */
#include "core/Baza.h"
#include "core/Bilans.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/StartBazy.h"
#include "core/TworzenieBazy.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using namespace kredana;

namespace {

const int kDzis = NumerDnia(2024, 3, 1);

class Bilans : public testy::TestNowejBazy {
protected:
    // KP is always 77 here, so a row the function adds can be told apart by its KP.
    void DodajDzien(int dzien, long long otwarcie, long long zamkniecie) {
        baza.Polaczenie.Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia, KP) VALUES (" +
                                std::to_string(dzien) + ", " + std::to_string(otwarcie) + ", " +
                                std::to_string(zamkniecie) + ", 77)");
    }

    struct TDzien {
        long long data, otwarcie, zamkniecie, kp;
        bool operator==(const TDzien&) const = default;
    };
    // Reads the whole table with its own TZapytanie in date order, so the comparisons with
    // expected rows depend on order.
    std::vector<TDzien> Dni() {
        std::vector<TDzien> dni;
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("SELECT Data, KwotaOtwarcia, KwotaZamkniecia, KP FROM Bilans ORDER BY Data");
        for (q.Otworz(); !q.Eof(); q.Nastepny()) {
            dni.push_back({q.Pole("Data").JakoInt(), q.Pole("KwotaOtwarcia").JakoInt(),
                           q.Pole("KwotaZamkniecia").JakoInt(), q.Pole("KP").JakoInt()});
        }
        return dni;
    }

    // Answers the questions from a script and records them.
    TPytanie Odpowiedzi(std::deque<bool> odpowiedzi) {
        // The deque is captured by value and the lambda is mutable, so each callback pops its own
        // copy of the script. An unexpected question fails the test and is answered no.
        return [this, odpowiedzi](std::string_view pytanie) mutable {
            pytania.emplace_back(pytanie);
            EXPECT_FALSE(odpowiedzi.empty()) << "nieoczekiwane pytanie";
            if (odpowiedzi.empty()) {
                return false;
            }
            const bool tak = odpowiedzi.front();
            odpowiedzi.pop_front();
            return tak;
        };
    }

    std::vector<std::string> pytania;
};

} // namespace

TEST_F(Bilans, PustaKsiegaDostajeDzisiajBezPytania) {
    const auto wynik = SprzwdadzBilans(baza, kDzis, false, Odpowiedzi({}));
    EXPECT_EQ(wynik.wynik, 0);
    EXPECT_TRUE(wynik.komunikat.empty());
    EXPECT_TRUE(pytania.empty());
    EXPECT_EQ(Dni(), (std::vector<TDzien>{{kDzis, 0, 0, 0}}));
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    // Run again on the same day: nothing to add.
    EXPECT_EQ(SprzwdadzBilans(baza, kDzis, false, Odpowiedzi({})).wynik, 0);
    EXPECT_EQ(Dni().size(), 1u);
}

TEST_F(Bilans, LukiWypelniaOstatniaKwotaZamkniecia) {
    struct {
        int luka;
        bool pomin;
        std::deque<bool> odpowiedzi;
        std::size_t pytan;
    } const przypadki[] = {
        {1, true, {}, 0},
        {1, false, {true, true}, 2},
        {3, true, {}, 0},
        {3, false, {true, true}, 2},
    };
    for (const auto& p : przypadki) {
        baza.Polaczenie.Wykonaj("DELETE FROM Bilans");
        pytania.clear();
        // Two seeded days end luka days before today: with luka 3 the last stored date is kDzis-3,
        // and kDzis-2 through kDzis must be added.
        DodajDzien(kDzis - p.luka - 1, 10, 20);
        DodajDzien(kDzis - p.luka, 20, 1'250'500'000);
        // With pomin false even a one-day gap asks both questions, and two yes answers let the
        // fill go ahead. With pomin true nothing is asked.
        const auto wynik = SprzwdadzBilans(baza, kDzis, p.pomin, Odpowiedzi(p.odpowiedzi));
        EXPECT_EQ(wynik.wynik, 0) << p.luka;
        EXPECT_EQ(pytania.size(), p.pytan);
        const auto dni = Dni();
        // The two seeded rows plus one added row per missing day, ending on today.
        ASSERT_EQ(dni.size(), static_cast<std::size_t>(p.luka) + 2);
        for (int i = 1; i <= p.luka; ++i) {
            // Only the date and the two amounts are set; the rest keeps its default.
            EXPECT_EQ(dni[1 + i], (TDzien{kDzis - p.luka + i, 1'250'500'000, 1'250'500'000, 0})) << p.luka;
        }
    }
}

TEST_F(Bilans, PytaniaIOdmowa) {
    DodajDzien(kDzis - 3, 0, 500);
    // The first yes leads to the second, stronger question, and the no to that second question
    // refuses with -1 and adds no row.
    auto wynik = SprzwdadzBilans(baza, kDzis, false, Odpowiedzi({true, false}));
    EXPECT_EQ(wynik.wynik, -1);
    EXPECT_EQ(wynik.komunikat, kKomunikatSprawdzDate);
    EXPECT_EQ(wynik.tytul, "Ostrzeżenie");
    ASSERT_EQ(pytania.size(), 2u);
    // 2024-02-27 is kDzis-3, because 2024 has 29 February.
    EXPECT_EQ(pytania[0], "UWAGA:\r\n\r\nAktualna data w komputerze: 2024-03-01\r\n"
                          "Ostatnia data w programie: 2024-02-27\r\n\r\nCzy kontynuować ?");
    EXPECT_EQ(pytania[1], "UWAGA:\r\n\r\nAktualna data w komputerze: 2024-03-01\r\n"
                          "Ostatnia data w programie: 2024-02-27\r\n\r\nCzy na pewno kontynuować ?");
    EXPECT_EQ(Dni().size(), 1u);

    pytania.clear();
    // A no to the first question ends at once, so only one prompt is recorded.
    wynik = SprzwdadzBilans(baza, kDzis, false, Odpowiedzi({false}));
    EXPECT_EQ(wynik.wynik, -1);
    EXPECT_EQ(pytania.size(), 1u);
    EXPECT_EQ(Dni().size(), 1u);
}

// A stored date after today is refused with -1 whether or not questions are skipped, and nothing
// is asked.
TEST_F(Bilans, OchronaDaty) {
    DodajDzien(kDzis + 1, 0, 500);
    for (bool pomin : {false, true}) {
        const auto wynik = SprzwdadzBilans(baza, kDzis, pomin, Odpowiedzi({}));
        EXPECT_EQ(wynik.wynik, -1);
        EXPECT_EQ(wynik.komunikat,
                  "OCHRONA DATY I CZASU\r\n\r\nUstaw poprawną datę i czas w komputerze.\r\n"
                  "Jeśli data i czas w komputerze są prawidłowe oznacza to,\r\n"
                  "że zegar systemowy mógł zostać ustawiony do przodu a potem cofnięty.\r\n\r\n"
                  "Program zostanie wyłączony.");
        EXPECT_EQ(wynik.tytul, "Błąd");
    }
    EXPECT_TRUE(pytania.empty());
    EXPECT_EQ(Dni().size(), 1u);
}

TEST_F(Bilans, OdmawiaWOtwartejTransakcjiIBezBazy) {
    DodajDzien(kDzis - 2, 0, 500);
    {
        TTransakcja transakcja(baza.Polaczenie);
        // Called inside a caller's transaction, it refuses with the read-error message and leaves
        // that transaction open. Its closing brace rolls the transaction back.
        const auto wynik = SprzwdadzBilans(baza, kDzis, true, Odpowiedzi({}));
        EXPECT_EQ(wynik.wynik, -1);
        EXPECT_EQ(wynik.komunikat, kKomunikatBladOdczytu);
        EXPECT_TRUE(baza.Polaczenie.CzyTransakcja());
    }
    EXPECT_EQ(Dni().size(), 1u);

    // A failing insert leaves none of the missing days behind.
    baza.Polaczenie.Wykonaj("CREATE TRIGGER Blokada BEFORE INSERT ON Bilans WHEN NEW.Data=" +
                            std::to_string(kDzis) + " BEGIN SELECT RAISE(ABORT, 'blokada'); END");
    auto wynik = SprzwdadzBilans(baza, kDzis, true, Odpowiedzi({}));
    EXPECT_EQ(wynik.wynik, -1);
    EXPECT_EQ(wynik.komunikat, kKomunikatBladOdczytu);
    EXPECT_EQ(Dni().size(), 1u);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    // The failure is also written to Error.log in the test folder.
    EXPECT_NE(folder.CzytajPlik("Error.log").find("TKredanaMainForm.SprzwdadzBilans 1"), std::string::npos);

    baza.Zamknij();
    // With the database closed the function returns -2, not -1.
    EXPECT_EQ(SprzwdadzBilans(baza, kDzis, true, Odpowiedzi({})).wynik, -2);
}
