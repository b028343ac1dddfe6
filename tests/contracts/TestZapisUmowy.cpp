/*
 * Exercises ZapiszNowaUmowe, the save of a new contract, against a fresh database seeded with one
 * client and ten cash-book days ending on kDzis. Each test saves through Zapisz, which fixes today
 * at kDzis, the click moment at noon of that day and the random draw at 0. It then checks the
 * contract row, its new-contract event and the Bilans rows, either directly in SQL or through
 * OdczytajUmowe. Cases cover a same-day save, back-dated saves that renumber later contracts and
 * carry the payout into later cash days, and a deposit with a manual amount and a cashier.
 * Refusals must leave nothing written, and PierwszyDzienBilansu is checked on a full and an empty
 * cash book.
 */
#include "contracts/ZapisUmowy.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/Teksty.h"
#include "core/Umowa.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredana;
using testy::Liczba;
using testy::Tekst;

namespace {

const int kDzis = NumerDnia(2024, 6, 10);
constexpr TKwota zl(long long z) {
    return z * kJednostkaKwoty;
}

class ZapisUmowy : public testy::TestNowejBazy {
protected:
    void Przygotuj() override {
        // The surname is padded and the ID number holds a space, so the tests can see the save
        // trim the one and drop the other from the sort key; PESEL2 is 0, which ends up as a NULL
        // PESEL on the contract.
        Wykonaj("INSERT INTO Klienci (Nazwisko, Imie, Ulica, NrDowodu, NrDowodu2, PESEL, PESEL2, NIP, NIP2) "
                "VALUES (' Kowalski ', 'Jan', 'Polna 1', 'ABC 123456', 656667123456, '90010112345', 0, "
                "'123-456-78-90', 1234567890)");
        // Taken with MAX because the client id is assigned by the database.
        idKlienta = static_cast<int>(Liczba(baza.Polaczenie, "SELECT MAX(ID_Klienta) FROM Klienci"));
        // Ten days of cash book, each opening with 10000 zł.
        for (int d = kDzis - 9; d <= kDzis; ++d) {
            Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(d) +
                    ", 10000000000, 10000000000)");
        }
    }

    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }

    void DodajUmowe(int numer, int dzien) {
        // Inserts a bare contract row for client 1 with no event and no cash-book entry, so it
        // only takes part in numbering; its term is 30 days after the grant.
        Wykonaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, DataUdzielenia, DataZwrotu, Status) VALUES (1, " +
                std::to_string(numer) + ", 2024, " + std::to_string(dzien) + ", " +
                std::to_string(dzien + 30) + ", 1)");
    }

    TNowaUmowa Umowa(int G) const {
        TNowaUmowa u;
        u.ID_Klienta = idKlienta;
        u.TypUmowy = TTypUmowy::KupnoOdkup;
        u.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
        u.DataUdzielenia = G;
        u.DataZwrotu = G + 30;
        u.Kwota = zl(1000);
        u.OprocentowanieZa1Dzien = 500'000;
        u.Opis = "Pierścionek, 2.50g/14k_ZŁ\r\n\r\n\r\n";
        return u;
    }

    TWynikZapisuUmowy Zapisz(const TNowaUmowa& u, bool wczytaj = false,
                             const std::function<bool(std::string&)>& przed = {}) {
        // Today is kDzis and the click moment kDzis + 0.5, noon as a fraction of a day, which the
        // first test finds again in the event's DataCzas.
        return ZapiszNowaUmowe(baza, u, kDzis, kDzis + 0.5, losuj, wczytaj, dyrektywy, przed);
    }

    std::int64_t Bilans(const std::string& kolumna, int dzien) {
        return Liczba(baza.Polaczenie,
                      "SELECT " + kolumna + " FROM Bilans WHERE Data=" + std::to_string(dzien));
    }

    // The contract as the program reads it back.
    TUmowa Odczytana(std::int32_t ID_Umowy) {
        TUmowa u;
        TZapytanie q(baza.Polaczenie);
        EXPECT_TRUE(OdczytajUmowe(q, ID_Umowy, false, kDzis, dyrektywy, u));
        return u;
    }

    TDyrektywyPunktu dyrektywy;
    // A draw that always yields 0 keeps any random choice in the save repeatable between runs.
    TLosuj losuj = [](int) { return 0; };
    int idKlienta = 0;
};

TEST_F(ZapisUmowy, DzisiajWszystkoWJednejTransakcji) {
    DodajUmowe(1, kDzis - 5);
    // One earlier contract of the year holds number 1, so the new one gets 2; wczytaj is true
    // here, so w.Umowa carries the stored record back with the trimmed surname.
    const TWynikZapisuUmowy w = Zapisz(Umowa(kDzis), true);
    ASSERT_EQ(w.wynik, 0) << w.komunikat;
    EXPECT_EQ(w.Numer, 2);
    EXPECT_EQ(w.Rok, 2024);
    EXPECT_EQ(w.Umowa.Numer, 2);
    EXPECT_EQ(w.Umowa.Nazwisko, "Kowalski");
    const std::string id = std::to_string(w.ID_Umowy);
    auto pole = [&](const std::string& k) {
        return Liczba(baza.Polaczenie, "SELECT " + k + " FROM Umowy WHERE ID_Umowy=" + id);
    };
    const TUmowa zapisana = Odczytana(w.ID_Umowy);
    EXPECT_EQ(zapisana.Kwota, zl(1000));
    EXPECT_EQ(zapisana.DataKoszty, kDzis);
    EXPECT_EQ(zapisana.OprocentowanieZa1Dzien, 500'000);
    EXPECT_EQ(zapisana.VATProcent, 23'000'000);
    EXPECT_EQ(KodDoBazy(zapisana.Status), 1);
    EXPECT_EQ(zapisana.ID_Kasjera, 0);
    // ID_Kasjera 0 leaves the Kasjer column NULL rather than pointing at a cashier row.
    EXPECT_EQ(pole("Kasjer IS NULL"), 1);
    EXPECT_EQ(pole("PESEL IS NULL"), 1); // its key is 0
    // The space inside the ID number is gone before the sort key is built.
    EXPECT_EQ(Tekst(baza.Polaczenie, "SELECT NrDowodu00 FROM Umowy WHERE ID_Umowy=" + id),
              KluczSortowania("ABC123456"));
    EXPECT_EQ(Tekst(baza.Polaczenie, "SELECT NIP00 FROM Umowy WHERE ID_Umowy=" + id), "01020304050607080900");
    EXPECT_EQ(Tekst(baza.Polaczenie, "SELECT Opis FROM Umowy WHERE ID_Umowy=" + id),
              "Pierścionek, 2.50g/14k_ZŁ\r\n\r\n\r\n");
    // The payout leaves today's cash and no other day's.
    EXPECT_EQ(Bilans("KwotaUmow", kDzis), zl(1000));
    EXPECT_EQ(Bilans("IloscUmow", kDzis), 1);
    // The fixture day opened and closed at 10000 zł; the 1000 zł payout brings today's close to
    // 9000 zł while the day before stays at 10000 zł.
    EXPECT_EQ(Bilans("KwotaZamkniecia", kDzis), zl(9000));
    EXPECT_EQ(Bilans("KwotaZamkniecia", kDzis - 1), zl(10000));
    // The new-contract event: cash out, its value, the moment of the click.
    EXPECT_EQ(
        Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Zdarzenia WHERE ID_Umowy=" + id +
                                    " AND RodzajZdarzenia=1 AND KPKW=2 AND Wartosc=1000000000 AND Kolejny=1"),
        1);
    EXPECT_DOUBLE_EQ(std::stod(Tekst(baza.Polaczenie, "SELECT DataCzas FROM Zdarzenia WHERE ID_Umowy=" + id)),
                     kDzis + 0.5);
    // The save opens and closes its own transaction, so none may be left open after a success.
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
}

TEST_F(ZapisUmowy, WsteczPrzesuwaNumeryIDniKasy) {
    const int G = kDzis - 5;
    // Contracts on days -8, -3 and -1 hold numbers 1 to 3 in day order; the back-dated one on day
    // -5 falls between the first two.
    DodajUmowe(1, kDzis - 8);
    DodajUmowe(2, kDzis - 3);
    DodajUmowe(3, kDzis - 1);
    // The last event of the back-dated day stands at 10:00.
    Wykonaj("INSERT INTO Zdarzenia (ID_Umowy, DataCzas, Data, Kolejny, RodzajZdarzenia) VALUES (1, " +
            std::to_string(G) + ".41666666666666667, " + std::to_string(G) + ", 1, 21)");
    const TWynikZapisuUmowy w = Zapisz(Umowa(G));
    ASSERT_EQ(w.wynik, 0) << w.komunikat;
    // The new contract takes number 2 and those dated after it move up by one, as the joined
    // number@offset list shows: 1@-8 2@-5 3@-3 4@-1.
    EXPECT_EQ(w.Numer, 2);
    EXPECT_EQ(Tekst(baza.Polaczenie, "SELECT group_concat(Numer || '@' || (DataUdzielenia - " +
                                         std::to_string(kDzis) +
                                         "), ' ') FROM (SELECT * FROM Umowy ORDER BY Numer)"),
              "1@-8 2@-5 3@-3 4@-1");
    EXPECT_EQ(Bilans("KwotaUmow", G), zl(1000));
    EXPECT_EQ(Bilans("KwotaZamkniecia", G), zl(9000));
    EXPECT_EQ(Bilans("KwotaOtwarcia", G), zl(10000));
    // The payout carries forward: each later day both opens and closes at 9000 zł, because none of
    // them has other movement, while day G-1 keeps 10000 zł.
    for (int d = G + 1; d <= kDzis; ++d) {
        EXPECT_EQ(Bilans("KwotaOtwarcia", d), zl(9000)) << d;
        EXPECT_EQ(Bilans("KwotaZamkniecia", d), zl(9000)) << d;
    }
    EXPECT_EQ(Bilans("KwotaZamkniecia", G - 1), zl(10000));
    // The event follows the day's last one by 5 to 12 minutes and comes second.
    const double czas = std::stod(Tekst(baza.Polaczenie, "SELECT DataCzas FROM Zdarzenia WHERE ID_Umowy=" +
                                                             std::to_string(w.ID_Umowy)));
    // (10·60+5)/1440 is 10:05 as a day fraction and 10:13 is the exclusive upper bound; 1e-9
    // absorbs rounding in the stored real.
    EXPECT_GE(czas, G + (10 * 60 + 5) / 1440.0 - 1e-9);
    EXPECT_LT(czas, G + (10 * 60 + 13) / 1440.0);
    EXPECT_EQ(
        Liczba(baza.Polaczenie, "SELECT Kolejny FROM Zdarzenia WHERE ID_Umowy=" + std::to_string(w.ID_Umowy)),
        2);
}

TEST_F(ZapisUmowy, WsteczBezPozniejszychUmowNicNiePrzenumerowuje) {
    DodajUmowe(1, kDzis - 8);
    const int G = kDzis - 2;
    // Only contract 1, dated earlier, exists, so the new one takes number 2 and no row is
    // renumbered.
    const TWynikZapisuUmowy w = Zapisz(Umowa(G));
    ASSERT_EQ(w.wynik, 0) << w.komunikat;
    EXPECT_EQ(w.Numer, 2);
    EXPECT_EQ(
        Tekst(baza.Polaczenie, "SELECT group_concat(Numer, ' ') FROM (SELECT Numer FROM Umowy ORDER BY 1)"),
        "1 2");
    // A day without events: between 9:00 and 17:59.
    const double czas = std::stod(Tekst(baza.Polaczenie, "SELECT DataCzas FROM Zdarzenia WHERE ID_Umowy=" +
                                                             std::to_string(w.ID_Umowy)));
    // 9/24 and 18/24 are 9:00 and 18:00 as fractions of the day.
    EXPECT_GE(czas - G, 9 / 24.0);
    EXPECT_LT(czas - G, 18 / 24.0);
}

TEST_F(ZapisUmowy, PrzechowanieRecznaKwotaIKasjer) {
    Wykonaj("INSERT INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) VALUES (7, "
            "'zakodowany', '1', '', '', '', '')");
    TNowaUmowa u = Umowa(kDzis);
    u.TypUmowy = TTypUmowy::Przechowanie;
    // A deposit returned on its grant day: its costs start the next day, kDzis + 1, unlike the
    // buy-back in the first test, whose DataKoszty is the grant day.
    u.DataZwrotu = kDzis;
    u.KwotaZwrotuReczna = zl(1100);
    u.ID_Kasjera = 7;
    u.Opis.clear();
    const TWynikZapisuUmowy w = Zapisz(u);
    ASSERT_EQ(w.wynik, 0) << w.komunikat;
    const std::string gdzie = " FROM Umowy WHERE ID_Umowy=" + std::to_string(w.ID_Umowy);
    const TUmowa zapisana = Odczytana(w.ID_Umowy);
    EXPECT_EQ(zapisana.DataKoszty, kDzis + 1);
    EXPECT_EQ(zapisana.DataZwrotu, kDzis);
    // The deposit stores -1 as its rate, although the form carried 500'000.
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT OprocentowanieZa1Dzien" + gdzie), -1);
    EXPECT_EQ(zapisana.KwotaZwrotuReczna, zl(1100));
    // The Kasjer column holds the text of cashier 7's Kasjer field.
    EXPECT_EQ(Tekst(baza.Polaczenie, "SELECT Kasjer" + gdzie), "zakodowany");
    EXPECT_EQ(zapisana.ID_Kasjera, 7);
    // An empty description stores NULL in both the text and its sort key.
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT Opis IS NULL AND Opis00 IS NULL" + gdzie), 1);
}

TEST_F(ZapisUmowy, OdmowyNicNieZapisuja) {
    // Each refusal must leave the fixture state: no contract, no event, closing balances still
    // summing to 100000 zł (ten days of 10000 zł), and no open transaction.
    auto nicNieZapisano = [this] {
        EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy"), 0);
        EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Zdarzenia"), 0);
        EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT SUM(KwotaZamkniecia) FROM Bilans"), zl(100000));
        EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    };
    // A day the cash book lacks.
    Wykonaj("DELETE FROM Bilans WHERE Data=" + std::to_string(kDzis));
    // Day 1 keeps the closing sum at 100000 zł while today is missing, so nicNieZapisano still
    // holds; the refusal code is 1 and the message names the missing day.
    Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (1, 0, 10000000000)");
    TWynikZapisuUmowy w = Zapisz(Umowa(kDzis));
    EXPECT_EQ(w.wynik, 1);
    EXPECT_NE(w.komunikat.find("2024-06-10"), std::string::npos) << w.komunikat;
    nicNieZapisano();
    Wykonaj("DELETE FROM Bilans WHERE Data=1");
    Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(kDzis) +
            ", 10000000000, 10000000000)");
    // A failure of the caller's last step rolls everything back.
    w = Zapisz(Umowa(kDzis - 4), false, [](std::string& k) {
        k = "licznik";
        return false;
    });
    // The callback's false gives -1, and its message comes back unchanged, for a back-dated save
    // that would otherwise have moved later cash days.
    EXPECT_EQ(w.wynik, -1);
    EXPECT_EQ(w.komunikat, "licznik");
    nicNieZapisano();
    // The client is gone.
    TNowaUmowa u = Umowa(kDzis);
    // No client has id 999, so the save refuses with code 2.
    u.ID_Klienta = 999;
    w = Zapisz(u);
    EXPECT_EQ(w.wynik, 2);
    EXPECT_EQ(w.komunikat, kKomunikatBrakKlienta);
    nicNieZapisano();
}

TEST_F(ZapisUmowy, PierwszyDzienBilansu) {
    // The earliest Bilans day is kDzis - 9 from the fixture; with the table empty the result is 0.
    EXPECT_EQ(PierwszyDzienBilansu(baza, komunikat), kDzis - 9);
    Wykonaj("DELETE FROM Bilans");
    EXPECT_EQ(PierwszyDzienBilansu(baza, komunikat), 0);
}

} // namespace
