/*
 * Tests saving, reading and deleting cashiers on a new database per test. ZapiszKasjera trims and
 * scrambles the name, keeps its sort key, stores the roles in Inne, the rights mask in Inne1 and
 * Inne2, and a password as a hash. WczytajKasjera and WczytajKasjerow read these back as the
 * editor and the register do. UsunKasjera also rewrites the workstation file when the logged-in
 * cashier goes, and rolls back when that write fails. The helpers read raw columns by SQL and
 * decode them with OdkodujZBazy, so each test sees both the stored and the plain form.
 */
#include "core/Baza.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/KomunikatyBazy.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/UstawieniaLokalne.h"
#include "people/Kasjerzy.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

class Kasjerzy : public testy::TestNowejBazy {
protected:
    // Lowers the password limits for each test; TearDown puts the defaults back so later tests see
    // them unchanged.
    void Przygotuj() override { UstawNajmniejszeLimityHasel(); }
    void TearDown() override { UstawDomyslneLimityHasel(); }

    // Reads the column as stored, still scrambled, for the cashier with this ID.
    std::string Kolumna(const std::string& kolumna, std::int64_t id) {
        return testy::Tekst(baza.Polaczenie,
                            "SELECT " + kolumna + " FROM Kasjerzy WHERE ID_Kasjera=" + std::to_string(id));
    }
    std::string Jawna(const std::string& kolumna, std::int64_t id) {
        return OdkodujZBazy(Kolumna(kolumna, id));
    }

    // Takes the record by copy; ZapiszKasjera sets ID_Kasjera on it for a new cashier, and that ID
    // is returned. A result other than oczekiwany fails with the message, which is kept for tests
    // that check it.
    std::int64_t Zapisz(TZapisKasjera zapis, TWynikZapisuKasjera oczekiwany = TWynikZapisuKasjera::Zapisano) {
        std::string komunikat;
        EXPECT_EQ(ZapiszKasjera(baza, zapis, komunikat), oczekiwany) << komunikat;
        ostatniKomunikat = komunikat;
        return zapis.ID_Kasjera;
    }

    std::string ostatniKomunikat;
};

// Only the name is set; the remaining defaults store roles KP and KW, as the first test shows.
TZapisKasjera Nowy(const std::string& nazwa) {
    TZapisKasjera z;
    z.Kasjer = nazwa;
    return z;
}

} // namespace

// Only a name: roles KP and KW, no password, empty masks, stored scrambled.
TEST_F(Kasjerzy, NowyZSamaNazwa) {
    // The blanks around the name are trimmed before it is stored.
    const auto id = Zapisz(Nowy("  Jan Kowalski "));
    ASSERT_GT(id, 0);
    EXPECT_EQ(Jawna("Kasjer", id), "Jan Kowalski");
    EXPECT_EQ(Kolumna("Kasjer", id), ZakodujDoBazy("Jan Kowalski"));
    // Kasjer00 holds the sort key of the trimmed name, not scrambled.
    EXPECT_EQ(Kolumna("Kasjer00", id), KluczSortowania("Jan Kowalski"));
    // No password stores the scrambled empty marker, not a hash.
    EXPECT_EQ(Kolumna("Haslo", id), ZakodujDoBazy(kPustaWartosc));
    EXPECT_EQ(Jawna("Inne", id), "0000003");
    EXPECT_EQ(Jawna("Inne1", id), "000000000000000000000");
    EXPECT_EQ(Jawna("Inne2", id), "000000000000000000000");
}

// Roles and masks as stored, a password as a hash; an Administrator keeps no
// mask. Read back the way the editor and the register read them.
TEST_F(Kasjerzy, RoleIPrawaJakZapisane) {
    struct Przypadek {
        const char* nazwa;
        bool KP, KW, Administrator;
        std::int64_t prawa;
        const char* inne;
        const char* inne1;
    };
    const std::int64_t wszystkie = WszystkiePrawa();
    // By this table Inne sums the roles: KP alone gives 0000001, KW 0000002, Administrator
    // 0000004, all three 0000007. Dorota and Edward are administrators, so their Inne1 stays zeros
    // whatever Prawa holds.
    const std::vector<Przypadek> przypadki = {
        {"Anna", true, false, false, BitPrawa(TPrawoKasjera::WejscieDoBilansuKasowego), "0000001",
         "000000000000000000001"},
        {"Beata", false, true, false,
         BitPrawa(TPrawoKasjera::RaportKoszty) | BitPrawa(TPrawoKasjera::RaportPrzychod), "0000002",
         "000000000006442450944"},
        {"Cezary", false, false, false, wszystkie, "0000000", "000000002198956146687"},
        {"Dorota", true, true, true, wszystkie, "0000007", "000000000000000000000"},
        {"Edward", false, false, true, 0, "0000004", "000000000000000000000"},
    };
    for (const auto& p : przypadki) {
        TZapisKasjera z = Nowy(p.nazwa);
        z.KP = p.KP;
        z.KW = p.KW;
        z.Administrator = p.Administrator;
        z.Prawa = p.prawa;
        z.ZmianaHasla = TZmianaHasla::Nowe;
        // Each password is the name plus " 1", checked against the stored hash below.
        z.NoweHaslo = std::string(p.nazwa) + " 1";
        const auto id = Zapisz(z);
        EXPECT_EQ(Jawna("Inne", id), p.inne) << p.nazwa;
        EXPECT_EQ(Jawna("Inne1", id), p.inne1) << p.nazwa;
        EXPECT_TRUE(CzyZapisHaszem(Kolumna("Haslo", id))) << p.nazwa;
        EXPECT_TRUE(HasloZgodne(std::string(p.nazwa) + " 1", Kolumna("Haslo", id)));

        TDaneKasjera dane;
        std::string komunikat;
        ASSERT_EQ(WczytajKasjera(baza, id, dane, komunikat, "Test 1"), 1);
        EXPECT_EQ(dane.Kasjer, p.nazwa);
        EXPECT_TRUE(dane.MaHaslo);
        EXPECT_EQ(dane.KP, p.KP);
        EXPECT_EQ(dane.KW, p.KW);
        EXPECT_EQ(dane.Administrator, p.Administrator);
        // Read back, an administrator has Prawa 0 even when all rights were saved.
        EXPECT_EQ(dane.Prawa, p.Administrator ? 0 : p.prawa) << p.nazwa;
    }
    std::vector<TKasjer> lista;
    std::string komunikat;
    ASSERT_EQ(WczytajKasjerow(baza, lista, komunikat), 0);
    ASSERT_EQ(lista.size(), przypadki.size());
    // The fourth and third entries are the fourth and third cases: the names sort in the same
    // order they were added.
    EXPECT_EQ(lista[3].Kasjer, "Dorota");
    EXPECT_TRUE(lista[3].Administrator && lista[3].KP && lista[3].KW);
    EXPECT_EQ(lista[2].KP || lista[2].KW || lista[2].Administrator, false);
    for (const auto& k : lista) {
        // The register shows ten asterisks in place of any password; every cashier here has one.
        EXPECT_EQ(k.HasloTekst, "**********");
    }
}

// The stored role number decides the roles only when it reads: 0 unticks
// all three, an unreadable one keeps what the editor starts with.
TEST_F(Kasjerzy, OdczytRolNieczytelnych) {
    const auto id = Zapisz(Nowy("Jan"));
    const std::vector<std::pair<std::string, bool>> przypadki = {{"0", false}, {"abc", true}, {"", true}};
    for (const auto& [inne, startowe] : przypadki) {
        baza.Zapytanie.Wyczysc();
        // No WHERE clause, so every row changes; only this cashier exists.
        baza.Zapytanie.Dodaj("UPDATE Kasjerzy SET Inne=:par_I, Inne1=:par_I");
        // The empty case stores a blank field, not the scrambled form of an empty string.
        baza.Zapytanie.Ustaw(":par_I", inne.empty() ? std::string() : ZakodujDoBazy(inne));
        baza.Zapytanie.Wykonaj();
        TDaneKasjera dane;
        std::string komunikat;
        ASSERT_EQ(WczytajKasjera(baza, id, dane, komunikat, "Test 1"), 1);
        // startowe is what the editor starts with. A 0 unticks KP and KW; a field that does not
        // read as a number, blank included, keeps them. Administrator and rights stay off in every
        // case.
        EXPECT_EQ(dane.KP, startowe) << inne;
        EXPECT_EQ(dane.KW, startowe) << inne;
        EXPECT_FALSE(dane.Administrator);
        EXPECT_EQ(dane.Prawa, 0);
    }
}

// The key is blind to letter case and to characters outside letters and
// digits; a cashier may take its own name in other letters.
TEST_F(Kasjerzy, NazwaPustaIZajeta) {
    // Blanks alone trim to an empty name, which is refused.
    Zapisz(Nowy("   "), TWynikZapisuKasjera::PustaNazwa);
    EXPECT_EQ(ostatniKomunikat, kKomunikatPustyKasjer);
    const auto id = Zapisz(Nowy("Jan Kowalski"));
    // Differs only by case and a hyphen, so it hits the same key; the message quotes the name as
    // typed.
    Zapisz(Nowy("jan-kowalski"), TWynikZapisuKasjera::NazwaZajeta);
    EXPECT_EQ(ostatniKomunikat, "Kasjer jan-kowalski już istnieje.");
    TZapisKasjera zmiana = Nowy("JAN KOWALSKI");
    zmiana.ID_Kasjera = id;
    // The same cashier may rename itself in other letters, and the row count stays 1.
    EXPECT_EQ(Zapisz(zmiana), id);
    EXPECT_EQ(Jawna("Kasjer", id), "JAN KOWALSKI");
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Kasjerzy"), 1);
}

// An edit keeps the stored password unless a new one is typed or its
// removal chosen; blanks are a password.
TEST_F(Kasjerzy, HasloBezZmianNoweIUsuniete) {
    TZapisKasjera z = Nowy("Jan");
    z.ZmianaHasla = TZmianaHasla::Nowe;
    z.NoweHaslo = "stare";
    const auto id = Zapisz(z);
    const std::string zapisane = Kolumna("Haslo", id);

    // A fresh record leaves ZmianaHasla at its default, which keeps the stored hash; dropping KP
    // leaves only KW, 0000002.
    TZapisKasjera bezZmian = Nowy("Jan");
    bezZmian.ID_Kasjera = id;
    bezZmian.KP = false;
    Zapisz(bezZmian);
    EXPECT_EQ(Kolumna("Haslo", id), zapisane);
    EXPECT_EQ(Jawna("Inne", id), "0000002");

    TZapisKasjera nowe = bezZmian;
    nowe.ZmianaHasla = TZmianaHasla::Nowe;
    // Two blanks are hashed as a password, and the old one no longer matches.
    nowe.NoweHaslo = "  ";
    Zapisz(nowe);
    EXPECT_TRUE(HasloZgodne("  ", Kolumna("Haslo", id)));
    EXPECT_FALSE(HasloZgodne("stare", Kolumna("Haslo", id)));

    TZapisKasjera usun = bezZmian;
    usun.ZmianaHasla = TZmianaHasla::Usun;
    Zapisz(usun);
    // Removal stores the same empty marker as a cashier saved without a password.
    EXPECT_EQ(Kolumna("Haslo", id), ZakodujDoBazy(kPustaWartosc));
    TDaneKasjera dane;
    std::string komunikat;
    ASSERT_EQ(WczytajKasjera(baza, id, dane, komunikat, "Test 1"), 1);
    EXPECT_FALSE(dane.MaHaslo);
}

// Deleting the logged-in cashier writes cashier 0 into "Kredana.dat" with the
// other fields kept; deleting another leaves the file alone.
TEST_F(Kasjerzy, UsuniecieZalogowanego) {
    const auto a = Zapisz(Nowy("Adam"));
    const auto b = Zapisz(Nowy("Beata"));
    TUstawieniaLokalne ustawienia;
    ustawienia.ZalogowanyKasjer = static_cast<std::int32_t>(b);
    // Wciagnac marks a field that must survive the rewrite of the file.
    ustawienia.Wciagnac = 9;
    bool zalogowany = true;
    std::string komunikat;
    // Deleting a cashier who is not logged in reports zalogowany false and writes no Kredana.dat.
    ASSERT_EQ(UsunKasjera(baza, a, ustawienia, zalogowany, komunikat), 0);
    EXPECT_FALSE(zalogowany);
    EXPECT_FALSE(std::filesystem::exists(folder / "Kredana.dat"));

    ASSERT_EQ(UsunKasjera(baza, b, ustawienia, zalogowany, komunikat), 0);
    EXPECT_TRUE(zalogowany);
    EXPECT_EQ(ustawienia.ZalogowanyKasjer, 0);
    TUstawieniaLokalne z;
    // Reads back the file just written; it equals the settings in memory, cashier 0 included.
    ASSERT_EQ(WczytajUstawieniaLokalne(z), TWynikUstawien::Ok);
    EXPECT_EQ(z, ustawienia);
    EXPECT_EQ(z.Wciagnac, 9);
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Kasjerzy"), 0);
}

// A failed write of the workstation file rolls the delete back.
TEST_F(Kasjerzy, NieudanyZapisPlikuWycofujeUsuniecie) {
    const auto a = Zapisz(Nowy("Adam"));
    // A directory in the file's place makes the write fail.
    std::filesystem::create_directory(folder / "Kredana.dat");
    TUstawieniaLokalne ustawienia;
    ustawienia.ZalogowanyKasjer = static_cast<std::int32_t>(a);
    bool zalogowany = false;
    std::string komunikat;
    // The failure returns -1 and leaves the setting and the row as they were, with no transaction
    // open and an entry in Error.log.
    EXPECT_EQ(UsunKasjera(baza, a, ustawienia, zalogowany, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatNieMoznaZmienic);
    EXPECT_EQ(ustawienia.ZalogowanyKasjer, a);
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Kasjerzy"), 1);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    EXPECT_NE(folder.CzytajPlik("Error.log").find("TKasjerzyForm.SpeedButtonUsuniecieKasjeraClick 1"),
              std::string::npos);
}
