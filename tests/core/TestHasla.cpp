/*
 * Tests password storage and checking. ZapisHasla turns a password into a salted argon2id hash
 * scrambled for the database, and HasloZgodne checks typed text against a stored value. The
 * PorownajHaslo functions check the cashier and main passwords in the database, and the first
 * right answer replaces an old scrambled plain password with a hash. The second group tests the
 * growing wait after wrong passwords. That wait uses a clock and a wait function which the tests
 * replace, and then reset with empty values.
 */
#include "core/Baza.h"
#include "core/BledneHasla.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

class Hasla : public testy::TestNowejBazy {
protected:
    // Each test starts with the smallest password limits. TearDown puts the default limits back so
    // that later tests do not inherit them.
    void Przygotuj() override { UstawNajmniejszeLimityHasel(); }
    void TearDown() override { UstawDomyslneLimityHasel(); }

    // Inserts a cashier whose Haslo column holds the given value as it is, with no hashing, so a
    // test can plant an old-style value. Returns the new row's ID from the connection.
    std::int64_t DodajKasjera(const std::string& haslo) {
        TZapytanie& z = baza.Zapytanie;
        z.Wyczysc();
        z.Dodaj("INSERT INTO Kasjerzy (Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2)");
        z.Dodaj("VALUES (:par_K, :par_K00, :par_H, '', '', '')");
        z.Ustaw(":par_K", ZakodujDoBazy("Jan"));
        z.Ustaw(":par_K00", "19101023");
        z.Ustaw(":par_H", haslo);
        z.Wykonaj();
        return baza.Polaczenie.OstatniId();
    }
    std::string Haslo(std::int64_t id) {
        return testy::Tekst(baza.Polaczenie,
                            "SELECT Haslo FROM Kasjerzy WHERE ID_Kasjera=" + std::to_string(id));
    }
    void UstawSET4(const std::string& wartosc) {
        baza.Zapytanie.Wyczysc();
        baza.Zapytanie.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_S");
        baza.Zapytanie.Ustaw(":par_S", wartosc);
        baza.Zapytanie.Wykonaj();
    }
};

} // namespace

TEST_F(Hasla, PustaWartoscToBrakHasla) {
    // An empty password is stored as the scrambled kPustaWartosc. That value and an empty column
    // both count as no password.
    const std::string brak = ZapisHasla("");
    EXPECT_EQ(brak, ZakodujDoBazy(kPustaWartosc));
    EXPECT_TRUE(CzyBrakHasla(brak));
    EXPECT_TRUE(CzyBrakHasla(""));
    EXPECT_FALSE(CzyZapisHaszem(brak));
    EXPECT_TRUE(HasloZgodne(kPustaWartosc, brak));
    EXPECT_FALSE(HasloZgodne("x", brak));
    EXPECT_FALSE(HasloZgodne(" ", brak));
}

TEST_F(Hasla, HaszZSolaSprawdzanyDokladnie) {
    // Two writes of one password give different stored values because each hash has its own salt.
    // Both still verify.
    const std::string a = ZapisHasla("Tajne 1");
    const std::string b = ZapisHasla("Tajne 1");
    EXPECT_TRUE(CzyZapisHaszem(a));
    EXPECT_FALSE(CzyBrakHasla(a));
    EXPECT_TRUE(OdkodujZBazy(a).starts_with("$argon2id$"));
    // The column holds the hash scrambled, never the hash (or the password) as text.
    EXPECT_EQ(a.find("argon2id"), std::string::npos);
    EXPECT_EQ(a.find("Tajne"), std::string::npos);
    EXPECT_NE(a, b);
    EXPECT_TRUE(HasloZgodne("Tajne 1", a));
    EXPECT_TRUE(HasloZgodne("Tajne 1", b));
    EXPECT_FALSE(HasloZgodne("tajne 1", a));
    EXPECT_FALSE(HasloZgodne("Tajne 1 ", a));
    EXPECT_FALSE(HasloZgodne(kPustaWartosc, a));
    // Blanks are a password like any other.
    const std::string spacje = ZapisHasla("   ");
    EXPECT_TRUE(HasloZgodne("   ", spacje));
    EXPECT_FALSE(HasloZgodne("  ", spacje));
}

TEST_F(Hasla, KasjerStareHasloZamienioneNaHaszPoPoprawnym) {
    const std::string stare = ZakodujDoBazy("żółw7");
    const std::int64_t id = DodajKasjera(stare);

    // A wrong answer leaves the old value in place. Only a right one triggers the upgrade.
    EXPECT_EQ(PorownajHasloKasjera(baza.Zapytanie, id, "zolw7"), TWynikHasla::Niezgodne);
    EXPECT_EQ(Haslo(id), stare);

    EXPECT_EQ(PorownajHasloKasjera(baza.Zapytanie, id, "żółw7"), TWynikHasla::Zgodne);
    const std::string nowe = Haslo(id);
    EXPECT_TRUE(CzyZapisHaszem(nowe));
    // The upgrade leaves no transaction open and clears the shared query's text, so baza.Zapytanie
    // can be reused afterwards.
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    EXPECT_TRUE(baza.Zapytanie.Tekst().empty());

    // The hash answers the same way afterwards and is kept as it is.
    EXPECT_EQ(PorownajHasloKasjera(baza.Zapytanie, id, "żółw7"), TWynikHasla::Zgodne);
    EXPECT_EQ(PorownajHasloKasjera(baza.Zapytanie, id, "żółw"), TWynikHasla::Niezgodne);
    EXPECT_EQ(Haslo(id), nowe);

    EXPECT_EQ(PorownajHasloKasjera(baza.Zapytanie, id + 1, "żółw7"), TWynikHasla::BrakWiersza);
}

TEST_F(Hasla, KasjerBezHaslaTylkoPustymPolem) {
    const std::int64_t id = DodajKasjera(ZakodujDoBazy(kPustaWartosc));
    EXPECT_EQ(PorownajHasloKasjera(baza.Zapytanie, id, "cokolwiek"), TWynikHasla::Niezgodne);
    EXPECT_EQ(PorownajHasloKasjera(baza.Zapytanie, id, kPustaWartosc), TWynikHasla::Zgodne);
    // No password stays no password: nothing is hashed.
    EXPECT_EQ(Haslo(id), ZakodujDoBazy(kPustaWartosc));
}

TEST_F(Hasla, HasloGlowne) {
    // The main password, read from SET4, takes the cashier's path: an old scrambled value is
    // upgraded to a hash on the first right answer, and a missing settings row gives BrakWiersza.
    UstawSET4(ZakodujDoBazy("Szef"));
    EXPECT_EQ(PorownajHasloGlowne(baza.Zapytanie, "szef"), TWynikHasla::Niezgodne);
    EXPECT_EQ(PorownajHasloGlowne(baza.Zapytanie, "Szef"), TWynikHasla::Zgodne);
    const std::string hasz = testy::Tekst(baza.Polaczenie, "SELECT SET4 FROM MAINSQLSETTINGS");
    EXPECT_TRUE(CzyZapisHaszem(hasz));
    EXPECT_EQ(PorownajHasloGlowne(baza.Zapytanie, "Szef"), TWynikHasla::Zgodne);

    baza.Polaczenie.Wykonaj("DELETE FROM MAINSQLSETTINGS");
    EXPECT_EQ(PorownajHasloGlowne(baza.Zapytanie, "Szef"), TWynikHasla::BrakWiersza);
}

TEST_F(Hasla, BladBazyRzucanyZTekstemZapytania) {
    // With the table gone the check throws BladBazy, and the query keeps its SQL text so the
    // failing statement can be seen.
    baza.Polaczenie.Wykonaj("DROP TABLE Kasjerzy");
    EXPECT_THROW(PorownajHasloKasjera(baza.Zapytanie, 1, "x"), BladBazy);
    EXPECT_NE(baza.Zapytanie.Tekst().find("FROM Kasjerzy"), std::string::npos);
}

TEST(OpoznienieHasla, RosnieDoGranicyIDajeSiePodmienic) {
    // The default wait is 1000 ms for one wrong try and doubles with each further one, up to
    // 30000. Five tries give 1000 × 2^4 = 16000; six would give 32000, so they get 30000.
    const std::vector<std::pair<int, int>> przypadki = {{0, 0},     {1, 1000},  {2, 2000},   {3, 4000},
                                                        {5, 16000}, {6, 30000}, {100, 30000}};
    for (const auto& [bledy, ms] : przypadki) {
        EXPECT_EQ(OpoznienieHasla(bledy), ms) << bledy;
    }
    UstawOpoznienieHasla([](int n) { return n * 7; });
    EXPECT_EQ(OpoznienieHasla(3), 21);
    UstawOpoznienieHasla({});
    EXPECT_EQ(OpoznienieHasla(1), 1000);
}

// The wait after wrong passwords belongs to the password's owner, not to a
// prompt: it stands until its end whoever asks, grows with each wrong try of
// that owner only, and a right password clears it.
TEST(BledneHasla, OczekiwanieNalezyDoWlasciciela) {
    std::int64_t teraz = 3'600'000;
    UstawZegarHasel([&teraz] { return teraz; });
    UstawOpoznienieHasla({});
    const auto glowne = TWlascicielHasla::HasloGlowne();
    const auto anna = TWlascicielHasla::Kasjer(1);
    const auto adam = TWlascicielHasla::Kasjer(2);

    EXPECT_EQ(ZapiszBledneHaslo(glowne), 1000);
    teraz += 400;
    // 400 ms into a 1000 ms wait, 600 ms are left.
    EXPECT_EQ(PozostaleOczekiwanieHasla(glowne), 600);
    EXPECT_EQ(PozostaleOczekiwanieHasla(anna), 0);
    teraz += 600;
    EXPECT_EQ(PozostaleOczekiwanieHasla(glowne), 0);
    // Each further wrong try, after its wait, waits longer.
    EXPECT_EQ(ZapiszBledneHaslo(glowne), 2000);
    teraz += 2000;
    EXPECT_EQ(ZapiszBledneHaslo(glowne), 4000);

    EXPECT_EQ(ZapiszBledneHaslo(anna), 1000);
    EXPECT_EQ(PozostaleOczekiwanieHasla(adam), 0);
    EXPECT_EQ(PozostaleOczekiwanieHasla(TWlascicielHasla::Kasjer(0)), 0);
    // A right password clears Anna's wait and her count of wrong tries, so her next wrong try
    // waits 1000 ms again.
    ZapiszPoprawneHaslo(anna);
    EXPECT_EQ(PozostaleOczekiwanieHasla(anna), 0);
    EXPECT_EQ(ZapiszBledneHaslo(anna), 1000);
    // The main password's 4000 ms wait is still whole because the clock has not moved since it
    // began.
    EXPECT_EQ(PozostaleOczekiwanieHasla(glowne), 4000);

    // Putting a wait function in (as the window tests do) starts afresh.
    UstawOpoznienieHasla([](int n) { return n * 7; });
    EXPECT_EQ(PozostaleOczekiwanieHasla(glowne), 0);
    EXPECT_EQ(ZapiszBledneHaslo(glowne), 7);
    UstawOpoznienieHasla({});
    // Both hooks are reset to their defaults so that later tests do not run on this fake clock.
    UstawZegarHasel({});
}
