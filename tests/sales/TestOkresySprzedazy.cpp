/*
 * Checks how the sale-period helpers add, close and delete rows of SprzedazKonfiskata in a fresh
 * database. Each case empties the table, inserts two open closing periods of contract 9 and the
 * case's own rows for contract 1, then runs one helper on a shared query. The whole table is then
 * read back in a fixed order, rendered with days relative to D, and compared with the expected
 * rows. The contract 9 rows must come out unchanged in every case.
 */
#include "contracts/OkresySprzedazy.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace kredana;

namespace {

// The reference day; rows are written and compared as offsets from it.
const int D = NumerDnia(2024, 6, 10);

// Renders a row as its ids and type, then its start and end as days from D, with "-" for an end
// below zero, the open marker that the cases insert as -1.
std::string Wiersz(int umowa, int zdarzenie, int przedmiot, int typ, int od, int doDnia) {
    return std::to_string(umowa) + "," + std::to_string(zdarzenie) + "," + std::to_string(przedmiot) + "," +
           std::to_string(typ) + "," + std::to_string(od - D) + "," +
           (doDnia < 0 ? std::string("-") : std::to_string(doDnia - D));
}

// Builds an update result from the statuses before and after; the closing day defaults to -1.
TWynikAktualizacjiUmowy Stan(TStatusUmowy przed, TStatusUmowy po, int zamkniecie = -1) {
    TWynikAktualizacjiUmowy s;
    s.StatusPrzed = przed;
    s.StatusPo = po;
    s.DataZamkniecia = zamkniecie;
    return s;
}

class OkresySprzedazy : public testy::TestNowejBazy {
protected:
    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }
    // Writes a row with absolute day numbers; an open end is passed as -1.
    void Dodaj(int umowa, int zdarzenie, int przedmiot, int typ, int od, int doDnia) {
        Wykonaj("INSERT INTO SprzedazKonfiskata (ID_Umowy, ID_Zdarzenia, ID_SprzedazCzesciowa, Typ, DataOD, "
                "DataDO) VALUES (" +
                std::to_string(umowa) + "," + std::to_string(zdarzenie) + "," + std::to_string(przedmiot) +
                "," + std::to_string(typ) + "," + std::to_string(od) + "," + std::to_string(doDnia) + ")");
    }
    // The rows, days relative to D, "-" while open, in a fixed order.
    std::vector<std::string> Wiersze() {
        TZapytanie w(baza.Polaczenie);
        // Sorted by contract first, so contract 1's rows come before contract 9's, which is why
        // the test appends the foreign rows after the expected ones.
        w.Dodaj("SELECT * FROM SprzedazKonfiskata ORDER BY ID_Umowy, Typ, DataOD, ID_Zdarzenia");
        std::vector<std::string> wiersze;
        for (w.Otworz(); !w.Eof(); w.Nastepny()) {
            // Every column is read as an int, the day columns included.
            const auto pole = [&](const char* k) { return static_cast<int>(w.Pole(k).JakoInt()); };
            wiersze.push_back(Wiersz(pole("ID_Umowy"), pole("ID_Zdarzenia"), pole("ID_SprzedazCzesciowa"),
                                     pole("Typ"), pole("DataOD"), pole("DataDO")));
        }
        return wiersze;
    }
};

} // namespace

TEST_F(OkresySprzedazy, OtwarcieZamkniecieIUsuniecie) {
    const auto Otwarta = TStatusUmowy::Otwarta;
    const auto Zamknieta = TStatusUmowy::Zamknieta;
    // Every case starts from another contract's rows, which must never move.
    const std::vector<std::string> obce = {Wiersz(9, 0, 0, 3, D - 3, -1), Wiersz(9, 0, 0, 3, D, -1)};
    // A case gives contract 1's rows before the step, one helper call, and the rows after it. The
    // expected rows store SprzedazVATMarza as type 1, KonfPrzewlStrata as type 2 and closing
    // periods as type 3 with event 0. A reopening ends the open type-3 row at D, or deletes it if
    // that row began on D. A return ends event 5's row at D, or deletes it when the sale began on
    // D.
    struct {
        const char* opis;
        std::vector<std::array<int, 6>> przed; // rows of the contract before
        std::function<void(TZapytanie&)> krok;
        std::vector<std::string> po; // the contract's rows after
    } const przypadki[] = {
        {"a whole sale",
         {},
         [](TZapytanie& q) { DodajOkresSprzedazy(q, 1, 7, 0, TTypSprzedazy::SprzedazVATMarza, D); },
         {Wiersz(1, 7, 0, 1, D, -1)}},
        {"an item forfeit",
         {},
         [](TZapytanie& q) { DodajOkresSprzedazy(q, 1, 8, 3, TTypSprzedazy::KonfPrzewlStrata, D - 2); },
         {Wiersz(1, 8, 3, 2, D - 2, -1)}},
        {"items close the contract",
         {},
         [=](TZapytanie& q) { RegulaZamknieciaCzesciowego(q, 1, Stan(Otwarta, Zamknieta, D - 1), D); },
         {Wiersz(1, 0, 0, 3, D - 1, -1)}},
        {"reopened on a later day",
         {{1, 0, 0, 3, D - 2, -1}},
         [=](TZapytanie& q) { RegulaZamknieciaCzesciowego(q, 1, Stan(Zamknieta, Otwarta), D); },
         {Wiersz(1, 0, 0, 3, D - 2, D)}},
        {"reopened on the closing day",
         {{1, 0, 0, 3, D, -1}},
         [=](TZapytanie& q) { RegulaZamknieciaCzesciowego(q, 1, Stan(Zamknieta, Otwarta), D); },
         {}},
        {"an earlier closed period keeps its end",
         {{1, 0, 0, 3, D - 10, D - 8}, {1, 0, 0, 3, D - 2, -1}},
         [=](TZapytanie& q) { RegulaZamknieciaCzesciowego(q, 1, Stan(Zamknieta, Otwarta), D); },
         {Wiersz(1, 0, 0, 3, D - 10, D - 8), Wiersz(1, 0, 0, 3, D - 2, D)}},
        {"reopened without a closing period",
         {{1, 5, 0, 1, D - 4, -1}},
         [=](TZapytanie& q) { RegulaZamknieciaCzesciowego(q, 1, Stan(Zamknieta, Otwarta), D); },
         {Wiersz(1, 5, 0, 1, D - 4, -1)}},
        {"state unchanged",
         {{1, 0, 0, 3, D - 2, -1}},
         [=](TZapytanie& q) { RegulaZamknieciaCzesciowego(q, 1, Stan(Zamknieta, Zamknieta, D - 2), D); },
         {Wiersz(1, 0, 0, 3, D - 2, -1)}},
        {"a return on the sale's day",
         {{1, 5, 2, 1, D, -1}, {1, 6, 4, 1, D, -1}},
         [](TZapytanie& q) { ZamknijOkresSprzedazy(q, 5, D); },
         {Wiersz(1, 6, 4, 1, D, -1)}},
        {"a return on a later day",
         {{1, 5, 0, 1, D - 3, -1}},
         [](TZapytanie& q) { ZamknijOkresSprzedazy(q, 5, D); },
         {Wiersz(1, 5, 0, 1, D - 3, D)}},
        {"a return without an event touches no closing period",
         {},
         [](TZapytanie& q) { ZamknijOkresSprzedazy(q, 0, D); },
         {}},
    };
    // Each case rebuilds the table, so no case sees another's rows.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Wykonaj("DELETE FROM SprzedazKonfiskata");
        Dodaj(9, 0, 0, 3, D - 3, -1);
        Dodaj(9, 0, 0, 3, D, -1);
        for (const auto& w : p.przed) {
            Dodaj(w[0], w[1], w[2], w[3], w[4], w[5]);
        }
        TZapytanie q(baza.Polaczenie);
        // ASSERT stops the test on a throw, before any rows are compared.
        ASSERT_NO_THROW(p.krok(q));
        std::vector<std::string> oczekiwane = p.po;
        oczekiwane.insert(oczekiwane.end(), obce.begin(), obce.end());
        EXPECT_EQ(Wiersze(), oczekiwane);
    }
}
