/*
 * Tests clearing a branch's database: a temporary database is built keeping only the chosen kinds
 * of data, the live one is copied aside, then swapped and taken over. Przygotuj fills a fresh
 * database, snapshots it before and after as TStan strings, and saves a pattern file. Odnow copies
 * that file back before each case, so every clearing starts from the same bytes. Wyczysc runs the
 * steps in the window's order, and UstawAwarieKroku injects a failure into a named step, which
 * TearDown resets.
 */
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KopiaBazy.h"
#include "core/Teksty.h"
#include "core/UstawieniaLokalne.h"
#include "settings/CzyszczenieBazy.h"
#include "settings/PrzywracanieBazyPliki.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace kredana;
namespace fs = std::filesystem;

namespace {

// Whole file contents as bytes, used to prove that a file was left untouched.
std::string Bajty(const fs::path& plik) {
    std::ifstream f(plik, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Every row of a table, its columns joined, ordered as stored.
std::string Zrzut(TPolaczenie& p, const std::string& tabela, const std::string& sql = "") {
    TZapytanie z(p);
    const auto kolumny = testy::KolumnyTabeli(p, tabela);
    // A custom query's columns come out in the table's own column order, not the query's, because
    // the loop walks KolumnyTabeli and skips columns the result lacks.
    z.Dodaj(sql.empty() ? "SELECT * FROM " + tabela + " ORDER BY rowid" : sql);
    z.Otworz();
    std::string wynik;
    for (; !z.Eof(); z.Nastepny()) {
        for (const auto& k : kolumny) {
            if (z.CzyJestPole(k)) {
                wynik += z.Pole(k).JakoTekst() + "|";
            }
        }
        wynik += "\n";
    }
    return wynik;
}

// Snapshot of each kind of data that an option can keep, compared as strings.
struct TStan {
    std::string klienci, firmy, kasjerzy, set4, set5, set67, stale, pcc, oprocentowanie;
};

TStan Stan(TPolaczenie& p) {
    return {Zrzut(p, "Klienci",
                  "SELECT Nazwisko, Imie, Komentarz, KomentarzOpis FROM Klienci ORDER BY ID_Klienta"),
            Zrzut(p, "Firmy", "SELECT Nazwa1, NIP FROM Firmy ORDER BY ID_Firmy"),
            Zrzut(p, "Kasjerzy", "SELECT Kasjer, Kasjer00, Haslo, Inne FROM Kasjerzy ORDER BY ID_Kasjera"),
            testy::Tekst(p, "SELECT SET4 FROM MAINSQLSETTINGS"),
            testy::Tekst(p, "SELECT SET5 FROM MAINSQLSETTINGS"),
            testy::Tekst(p, "SELECT SET6 || SET7 FROM MAINSQLSETTINGS"),
            Zrzut(p, "Stale"),
            Zrzut(p, "FirmaPCC"),
            Zrzut(p, "OprocentowanieProcent") + Zrzut(p, "OprocentowanieIloscDni")};
}

void DodajKasjera(TPolaczenie& p, std::string_view nazwa) {
    TZapytanie z(p);
    z.Dodaj("INSERT INTO Kasjerzy (Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2)");
    z.Dodaj("VALUES (:par_Kasjer, :par_Kasjer00, :par_Haslo, :par_Inne, '', '')");
    // Kasjer00 holds the sort key of the name; the other text columns are encoded for the
    // database.
    z.Ustaw("par_Kasjer", ZakodujDoBazy(nazwa));
    z.Ustaw("par_Kasjer00", KluczSortowania(nazwa));
    z.Ustaw("par_Haslo", ZakodujDoBazy("$argon2id$" + std::string(nazwa)));
    z.Ustaw("par_Inne", ZakodujDoBazy("0000004"));
    z.Wykonaj();
}

class TestCzyszczenieBazy : public testy::TestNowejBazy {
protected:
    // A branch with something of everything; the first rows of clients,
    // buyers and cashiers were deleted, so the kept ones get new ids.
    void Przygotuj() override {
        // Taken before any change, this is what each kind of data must look like when its option
        // is off.
        domyslny = Stan(baza.Polaczenie);
        TPolaczenie& p = baza.Polaczenie;
        p.Wykonaj("INSERT INTO Klienci (Nazwisko, Imie, Komentarz, KomentarzOpis) VALUES "
                  "('Usunięty', '', 0, ''), ('Nowak', 'Jan', 1, 'stały klient'), "
                  "('Żak', 'Ewa', 0, 'stary komentarz'), ('Kos', 'Adam', 0, '')");
        // Deleting the first client leaves ids 2 to 4 for the kept ones; after clearing they must
        // come back as 1 to 3.
        p.Wykonaj("DELETE FROM Klienci WHERE ID_Klienta=1");
        p.Wykonaj("INSERT INTO Firmy (Nazwa1, NIP) VALUES ('Usunięta', ''), ('Złoto SA', '123-456-32-18')");
        p.Wykonaj("DELETE FROM Firmy WHERE ID_Firmy=1");
        for (const char* nazwa : {"Usunięty", "Ala", "Łucja", "Ola"}) {
            DodajKasjera(p, nazwa);
        }
        // Ala, Łucja and Ola now have ids 2, 3 and 4; the cases log in cashier 3, Łucja.
        p.Wykonaj("DELETE FROM Kasjerzy WHERE ID_Kasjera=1");
        TZapytanie z(p);
        z.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_SET4, SET5=:par_SET5, SET6=:par_SET6, SET7=:par_SET7");
        z.Ustaw("par_SET4", ZakodujDoBazy("$argon2id$glowne"));
        z.Ustaw("par_SET5", ZakodujDoBazy("00000003"));
        z.Ustaw("par_SET6", ZakodujDoBazy("601 202 303"));
        z.Ustaw("par_SET7", ZakodujDoBazy("00000001"));
        z.Wykonaj();
        // Login by cashiers is turned on here, and the main-password question depends on it.
        p.Wykonaj("UPDATE Stale SET MinimalnaOplata=12340000, LogowanieKasjerow=1");
        p.Wykonaj(
            "INSERT INTO FirmaPCC (RodzajFirmy, ImieINazwisko_NazwaPelna) VALUES (2, 'Lombard Sp. z o.o.')");
        p.Wykonaj("DELETE FROM OprocentowanieProcent");
        p.Wykonaj("DELETE FROM OprocentowanieIloscDni");
        // A contract that no option may keep; its count must be 0 after every clearing and 1 after
        // any failed one.
        p.Wykonaj("INSERT INTO Umowy DEFAULT VALUES");
        stary = Stan(p);
        // The clearing day is three days past the last cash-book date, so the new database's
        // newest balance date can be told from the old ones.
        dzisiaj = static_cast<int>(testy::Liczba(p, "SELECT MAX(Data) FROM Bilans")) + 3;
        // The pattern file lets Odnow restore this exact state before each case.
        ASSERT_EQ(SkopiujBazeDanych(SciezkaBazy(), folder / "wzor.dpl").wynik, 0);
    }
    // Clears any injected step failure so that it cannot leak into the next test.
    void TearDown() override { UstawAwarieKroku({}); }

    void Odnow() {
        baza.Zamknij();
        fs::copy_file(folder / "wzor.dpl", SciezkaBazy(), fs::copy_options::overwrite_existing);
        baza.Polaczenie.Otworz(SciezkaBazy());
    }

    // The clearing as the window runs it, without its questions.
    int Wyczysc(const TZachowanieCzyszczenia& zachowanie, std::int32_t zalogowany, std::string& komunikat) {
        std::int32_t nowy = 0;
        TWynikProby wynik = ZbudujWyczyszczonaBaze(baza, zachowanie, zalogowany, dzisiaj, nowy);
        if (wynik.wynik == 0) {
            // The copy of the old database is stamped a quarter of a day into the clearing day.
            wynik = KopiujAktualnaBaze(kKopiaPrzedCzyszczeniem, dzisiaj + 0.25);
        }
        if (wynik.wynik != 0) {
            // Any failure up to here removes the temporary database and returns -1 with its
            // message.
            UsunPlikTymczasowy();
            komunikat = wynik.komunikat;
            return -1;
        }
        const int zamiana = ZamienBazeDanych(baza, komunikat, kKomunikatNieMoznaWyczyscic);
        if (zamiana != 0) {
            return zamiana;
        }
        // The old id of the logged-in cashier is stored first; PrzejmijNowaBaze is expected to
        // rewrite it to the new id, or to 0 when cashiers are not kept.
        ustawienia.ZalogowanyKasjer = zalogowany;
        return PrzejmijNowaBaze(baza, ustawienia, nowy, komunikat);
    }

    TStan domyslny, stary;
    TUstawieniaLokalne ustawienia;
    int dzisiaj = 0;
};

} // namespace

// Each option keeps its data and only its data; kept rows get new ids in
// stored order; the logged-in cashier stays logged in (under his new id) only
// with the cashiers kept. Contracts and the cash book never stay.
TEST_F(TestCzyszczenieBazy, OpcjeDecydujaCoZostaje) {
    using Z = TZachowanieCzyszczenia;
    // Nothing kept, clients alone, cashiers alone, two pairs, and all six options.
    const Z przypadki[] = {
        {},
        {.Klienci = true},
        {.Kasjerzy = true},
        {.HasloGlowne = true, .NumerTelefonu = true},
        {.WyborPunktu = true, .Ustawienia = true},
        {true, true, true, true, true, true},
    };
    for (const Z& z : przypadki) {
        SCOPED_TRACE(::testing::Message() << z.Klienci << z.Kasjerzy << z.HasloGlowne << z.WyborPunktu
                                          << z.NumerTelefonu << z.Ustawienia);
        Odnow();
        std::string komunikat;
        ASSERT_EQ(Wyczysc(z, 3, komunikat), 0) << komunikat;
        TPolaczenie& p = baza.Polaczenie;
        const TStan nowy = Stan(p);
        EXPECT_EQ(nowy.klienci,
                  z.Klienci ? "Nowak|Jan|1|stały klient|\nŻak|Ewa|0||\nKos|Adam|0||\n" : domyslny.klienci);
        // Buyers go with the clients option, not with an option of their own.
        EXPECT_EQ(nowy.firmy, z.Klienci ? stary.firmy : domyslny.firmy);
        EXPECT_EQ(testy::Liczba(p, "SELECT MAX(ID_Klienta) FROM Klienci"), z.Klienci ? 3 : 0);
        EXPECT_EQ(nowy.kasjerzy, z.Kasjerzy ? stary.kasjerzy : domyslny.kasjerzy);
        EXPECT_EQ(testy::Liczba(p, "SELECT MAX(ID_Kasjera) FROM Kasjerzy"), z.Kasjerzy ? 3 : 0);
        // Łucja, old cashier 3, is second in stored order and so becomes 2.
        EXPECT_EQ(ustawienia.ZalogowanyKasjer, z.Kasjerzy ? 2 : 0);
        EXPECT_EQ(nowy.set4, z.HasloGlowne ? stary.set4 : domyslny.set4);
        EXPECT_EQ(nowy.set5, z.WyborPunktu ? stary.set5 : domyslny.set5);
        EXPECT_EQ(nowy.set67, z.NumerTelefonu ? stary.set67 : domyslny.set67);
        EXPECT_EQ(nowy.stale, z.Ustawienia ? stary.stale : domyslny.stale);
        EXPECT_EQ(nowy.pcc, z.Ustawienia ? stary.pcc : domyslny.pcc);
        EXPECT_EQ(nowy.oprocentowanie, z.Ustawienia ? stary.oprocentowanie : domyslny.oprocentowanie);
        EXPECT_EQ(testy::Liczba(p, "SELECT COUNT(*) FROM Umowy"), 0);
        EXPECT_EQ(testy::Liczba(p, "SELECT MAX(Data) FROM Bilans"), dzisiaj);
        EXPECT_EQ(testy::Tekst(p, "PRAGMA integrity_check"), "ok");
        EXPECT_FALSE(fs::exists(SciezkaPlikuTymczasowego()));
        TUstawieniaLokalne zapisane;
        // The logged-in cashier must also be written to the saved local settings, not only held in
        // memory.
        ASSERT_EQ(WczytajUstawieniaLokalne(zapisane), TWynikUstawien::Ok);
        EXPECT_EQ(zapisane.ZalogowanyKasjer, ustawienia.ZalogowanyKasjer);
    }
    // One copy of the old database per clearing; a copy of the same stamp is replaced.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "BackupCzyszczenie"), fs::directory_iterator()),
              1);
}

// Settings kept with login on: the question comes unless a main password
// stays too.
TEST_F(TestCzyszczenieBazy, PytanieOBrakHaslaGlownego) {
    std::string komunikat;
    // Returns 1 here: settings are kept, login has been on since Przygotuj, and no main password
    // is kept.
    EXPECT_EQ(CzyCzyszczenieBezHaslaGlownego(baza, {.Ustawienia = true}, komunikat), 1);
    EXPECT_EQ(CzyCzyszczenieBezHaslaGlownego(baza, {.HasloGlowne = true, .Ustawienia = true}, komunikat), 0);
    EXPECT_EQ(CzyCzyszczenieBezHaslaGlownego(baza, {.Klienci = true}, komunikat), 0);
    TZapytanie z(baza.Polaczenie);
    z.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_SET4");
    // An emptied main password counts as none even when it is kept.
    z.Ustaw("par_SET4", ZakodujDoBazy(kPustaWartosc));
    z.Wykonaj();
    EXPECT_EQ(CzyCzyszczenieBezHaslaGlownego(baza, {.HasloGlowne = true, .Ustawienia = true}, komunikat), 1);
    // With login off no question comes, whatever is kept.
    baza.Polaczenie.Wykonaj("UPDATE Stale SET LogowanieKasjerow=0");
    EXPECT_EQ(CzyCzyszczenieBezHaslaGlownego(baza, {.Ustawienia = true}, komunikat), 0);
}

// A failure at any step before the rename leaves the live database
// byte-identical and open, the message saying nothing changed, and no
// temporary file.
TEST_F(TestCzyszczenieBazy, AwariaPrzedZamianaNicNieZmienia) {
    // Step names as given to the failure hook; the last, zamiana, is the swap itself, which must
    // also fail cleanly.
    const char* kroki[] = {"tworzenie",    "bilans",          "zapis",  "sprawdzenie",
                           "folder kopii", "kopia aktualnej", "zamiana"};
    const std::string przed = Bajty(SciezkaBazy());
    for (const char* krok : kroki) {
        SCOPED_TRACE(krok);
        UstawAwarieKroku([krok](std::string_view k) { return k == krok; });
        std::string komunikat;
        // Expected -1 for every step, the swap included, since Wyczysc passes on
        // ZamienBazeDanych's result.
        EXPECT_EQ(Wyczysc({true, true, true, true, true, true}, 3, komunikat), -1);
        EXPECT_TRUE(komunikat.starts_with("Nie można")) << komunikat;
        EXPECT_EQ(Bajty(SciezkaBazy()), przed);
        EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy"), 1);
        EXPECT_FALSE(fs::exists(SciezkaPlikuTymczasowego()));
        // No Kredana.dat may appear in the folder after a failed step.
        EXPECT_FALSE(fs::exists(folder / "Kredana.dat"));
    }
}
