/*
 * Checks AktualizujBazeDanych on files built in each older layout: the schema it leaves, the
 * version it stores, the data it moves and the passwords it converts. The Aktualizacja fixture
 * builds a file of a chosen version in a temporary folder, opens it and requires SprawdzBazeDanych
 * to accept it before upgrading. Aktualizuj gathers the notices passed to the callback, so each
 * run can be checked for the single warning given before work starts. Version tests seed rows in
 * the old layout, upgrade and query the new columns, while the parameterised suites repeat a check
 * over ranges of versions. The failure tests plant a clashing column or a blocking trigger and
 * expect -1, no open transaction and the old version kept.
 */
#include "core/AktualizacjaBazy.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/Schemat.h"
#include "core/SprawdzenieBazy.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/FolderTymczasowy.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kredana;
using testy::Liczba;
using testy::Tekst;

namespace {

class Aktualizacja : public ::testing::Test {
protected:
    // An ASSERT inside this helper only leaves the helper, so a test goes on after a rejected
    // file; the failure is still reported.
    void Przygotuj(int wersja) {
        testy::UtworzBazeWersji(SciezkaBazy(), wersja);
        polaczenie.Otworz(SciezkaBazy());
        ASSERT_EQ(SprawdzBazeDanych(polaczenie), 0);
    }
    // Cleared on each call so a run is judged only by its own notices.
    int Aktualizuj() {
        powiadomienia.clear();
        return AktualizujBazeDanych(polaczenie, komunikat,
                                    [this](std::string_view tekst) { powiadomienia.emplace_back(tekst); });
    }
    void Wstaw(const std::string& sql) { polaczenie.Wykonaj(sql); }
    std::int64_t L(const std::string& sql) { return Liczba(polaczenie, sql); }
    std::string T(const std::string& sql) { return Tekst(polaczenie, sql); }
    // The version is kept encoded in SET2; decoded, a current file reads "2.08".
    std::string WersjaZapisana() { return OdkodujZBazy(T("SELECT SET2 FROM MAINSQLSETTINGS")); }

    // Declared before polaczenie, so the connection is destroyed first; the upgrade's Error.log is
    // read from this folder.
    testy::TFolderTymczasowy folder;
    TPolaczenie polaczenie;
    std::string komunikat;
    std::vector<std::string> powiadomienia;
};

// The parameter is the starting layout version as an integer, such as 204 for "2.04".
class AktualizacjaZWersji : public Aktualizacja, public ::testing::WithParamInterface<int> {};

// Every older version ends with exactly the current tables, columns and view.
TEST_P(AktualizacjaZWersji, DajeBiezacySchemat) {
    Przygotuj(GetParam());
    // The upgrade's error log is printed with any failure.
    ASSERT_EQ(Aktualizuj(), 0) << folder.CzytajPlik("Error.log");
    EXPECT_EQ(komunikat, "Aktualizacja bazy danych została wykonana pomyślnie.");
    ASSERT_EQ(powiadomienia.size(), 1u);
    EXPECT_EQ(
        powiadomienia[0],
        "Za chwilę nastąpi aktualizacja bazy danych.\r\nMoże to potrwać kilka chwil (nawet kilka minut).\r\n"
        "\r\nProszę kliknąć klawisz OK i cierpliwie poczekać.\r\nPo kliknięciu OK - nic nie klikać do "
        "wyświetlenia następnego\r\nkomunikatu, program zrobi aktualizację w tle.");
    EXPECT_EQ(WersjaZapisana(), "2.08");
    EXPECT_EQ(SprawdzBazeDanych(polaczenie), 0);
    // Names are sorted on both sides, so only the set of columns of each schema table counts, not
    // their order.
    for (const auto& tabela : TabeleSchematu()) {
        std::vector<std::string> oczekiwane;
        for (const auto& k : tabela.Kolumny) {
            oczekiwane.emplace_back(k.Nazwa);
        }
        auto jest = testy::KolumnyTabeli(polaczenie, std::string(tabela.Nazwa));
        std::sort(oczekiwane.begin(), oczekiwane.end());
        std::sort(jest.begin(), jest.end());
        EXPECT_EQ(jest, oczekiwane) << tabela.Nazwa;
    }
    // The view must have 40 columns and its stored SQL must equal the schema's lines joined with
    // "\n", with no leading newline.
    EXPECT_EQ(testy::KolumnyTabeli(polaczenie, "ZdarzeniaUmowy").size(), 40u);
    EXPECT_EQ(T("SELECT sql FROM sqlite_master WHERE name='ZdarzeniaUmowy'"), [] {
        std::string s;
        for (const auto& l : LinieWidokuZdarzeniaUmowy()) {
            s += (s.empty() ? "" : "\n") + l;
        }
        return s;
    }());

    // A second run finds nothing to do.
    EXPECT_EQ(Aktualizuj(), 0);
    EXPECT_EQ(komunikat, "");
    EXPECT_TRUE(powiadomienia.empty());
}

// The range end is exclusive: versions 200 to 207.
INSTANTIATE_TEST_SUITE_P(Wersje, AktualizacjaZWersji, ::testing::Range(200, 208));

TEST_F(Aktualizacja, WersjaBiezacaNicNieZmienia) {
    Przygotuj(208);
    const auto przed = std::filesystem::last_write_time(SciezkaBazy());
    EXPECT_EQ(Aktualizuj(), 0);
    EXPECT_EQ(komunikat, "");
    EXPECT_TRUE(powiadomienia.empty());
    // An unchanged modification time shows that nothing was written to the file.
    EXPECT_EQ(std::filesystem::last_write_time(SciezkaBazy()), przed);
}

TEST_F(Aktualizacja, WersjaSpozaZakresuJestOdrzucona) {
    // Below the range, above it, and not a number; every pass builds a new file because the
    // previous one is removed at the end of the loop.
    for (const char* wersja : {"1.99", "2.09", "x"}) {
        Przygotuj(207);
        testy::UstawWersjeBazy(polaczenie, wersja);
        EXPECT_EQ(Aktualizuj(), -1) << wersja;
        EXPECT_EQ(komunikat, "Nie można odczytać danych z bazy.\r\nProgram zostanie wyłączony.");
        EXPECT_TRUE(powiadomienia.empty());
        // A rejected version is left stored exactly as it was.
        EXPECT_EQ(WersjaZapisana(), wersja);
        polaczenie.Zamknij();
        std::filesystem::remove(SciezkaBazy());
    }
    // The file is closed and removed by now; the call without a callback gives -2 and no message.
    EXPECT_EQ(AktualizujBazeDanych(polaczenie, komunikat), -2);
    EXPECT_EQ(komunikat, "");
}

TEST_F(Aktualizacja, BladWTrakcieZostawiaStaraWersje) {
    Przygotuj(204);
    Wstaw("INSERT INTO Faktury (ID_Faktury, Numer) VALUES (1, 5)");
    // The column the upgrade adds already exists: the path fails half-way.
    Wstaw("ALTER TABLE Zdarzenia ADD COLUMN Masa BIGINT NOT NULL DEFAULT -1");
    // The step fails part-way, so the whole upgrade must be undone: -1, no transaction left open
    // and the version still 2.04.
    EXPECT_EQ(Aktualizuj(), -1);
    EXPECT_EQ(komunikat, "Nie można zaktualizować bazy danych.\r\nProgram zostanie wyłączony.");
    EXPECT_FALSE(polaczenie.CzyTransakcja());
    EXPECT_EQ(WersjaZapisana(), "2.04");
    // The column a later step adds is absent and Faktury keeps its Uwagi column, which shows no
    // step's work was kept.
    EXPECT_EQ(L("SELECT COUNT(*) FROM pragma_table_info('Zdarzenia') WHERE name='ID_Zdarzenia2'"), 0);
    EXPECT_EQ(L("SELECT COUNT(*) FROM pragma_table_info('Faktury') WHERE name='Uwagi'"), 1);
    const std::string dziennik = folder.CzytajPlik("Error.log");
    // The log names the function with step 1 and holds the failing statement.
    EXPECT_NE(dziennik.find("FUNKCJA.: TKredanaMainForm.AktualizujBazeDanych 1"), std::string::npos)
        << dziennik;
    EXPECT_NE(dziennik.find("ALTER TABLE Zdarzenia ADD COLUMN Masa"), std::string::npos);
}

TEST_F(Aktualizacja, Z205OdbioryDostajaPrzedmiotUmowy) {
    Przygotuj(205);
    Wstaw("INSERT INTO Umowy (ID_Umowy, Rok, Numer, RodzajPrzedmiotu, Masa, Opis) "
          "VALUES (1, 2020, 1, 2, 15500000, 'Pierścionek')");
    Wstaw("INSERT INTO Zdarzenia (ID_Zdarzenia, ID_Umowy, Data, Kolejny, RodzajZdarzenia) VALUES "
          "(1, 1, 10, 1, 2), (2, 1, 10, 2, 3), (3, 7, 10, 3, 2)");
    ASSERT_EQ(Aktualizuj(), 0) << folder.CzytajPlik("Error.log");
    // A kind-2 event takes the contract's item kind, mass and description; other events keep 0, -1
    // and NULL.
    EXPECT_EQ(T("SELECT RodzajPrzedmiotu || ';' || Masa || ';' || Opis FROM Zdarzenia WHERE ID_Zdarzenia=1"),
              "2;15500000;Pierścionek");
    EXPECT_EQ(T("SELECT RodzajPrzedmiotu || ';' || Masa || ';' || IFNULL(Opis, 'NULL') FROM Zdarzenia "
                "WHERE ID_Zdarzenia=2"),
              "0;-1;NULL");
    // A redemption whose contract is gone keeps what it had.
    EXPECT_EQ(T("SELECT RodzajPrzedmiotu || ';' || Masa FROM Zdarzenia WHERE ID_Zdarzenia=3"), "0;-1");
}

TEST_F(Aktualizacja, Z204PowiazaniaIPrzedmiotyZdarzen) {
    Przygotuj(204);
    Wstaw("INSERT INTO Umowy (ID_Umowy, Rok, Numer, RodzajPrzedmiotu, Masa, Opis) "
          "VALUES (1, 2020, 1, 1, 3000000, 'Łańcuszek')");
    Wstaw("INSERT INTO SprzedazCzesciowa (ID_SprzedazCzesciowa, ID_Umowy, RodzajPrzedmiotu, Masa) VALUES "
          "(1, 1, 4, 1000000), (2, 1, 2, 7000000)");
    // Item 1 sold and returned; item 2 lost and the loss undone; the whole
    // contract confiscated.
    Wstaw("INSERT INTO Zdarzenia (ID_Zdarzenia, ID_Umowy, ID_SprzedazCzesciowa, Data, Kolejny, "
          "RodzajZdarzenia, Opis) "
          "VALUES (1, 1, 1, 10, 1, 6, 'x'), (2, 1, 1, 11, 1, 20, 'x'), (3, 1, 2, 12, 1, 12, 'x'), "
          "(4, 1, 2, 13, 1, 14, 'x'), (5, 1, 0, 14, 1, 7, 'x')");
    ASSERT_EQ(Aktualizuj(), 0) << folder.CzytajPlik("Error.log");
    // Traced: event 1 links to 2 and event 3 to 4, while 2, 4 and 5 link to 0; events 1 to 4 take
    // the item of their part sale (4 with 1000000, 2 with 7000000), and event 5, with part sale 0,
    // takes the contract's item 1 with 3000000.
    EXPECT_EQ(T("SELECT GROUP_CONCAT(ID_Zdarzenia2 || ':' || RodzajPrzedmiotu || ':' || Masa, ' ') FROM "
                "(SELECT * FROM Zdarzenia ORDER BY ID_Zdarzenia)"),
              "2:4:1000000 0:4:1000000 4:2:7000000 0:2:7000000 0:1:3000000");
    // The descriptions already present are not overwritten.
    EXPECT_EQ(T("SELECT GROUP_CONCAT(Opis, ',') FROM Zdarzenia"), "x,x,x,x,x");
}

// Invoices of 200 to 204 stay, column by column, whatever the older layout.
class FakturyZWersji : public Aktualizacja, public ::testing::WithParamInterface<int> {};

TEST_P(FakturyZWersji, SaPrzeniesione) {
    Przygotuj(GetParam());
    Wstaw("INSERT INTO Faktury (ID_Faktury, TypFaktury, DataWystawienia, Numer, Symbol, KwotaSprzedazy, "
          "Nabywca_Nazwa1, Uwagi) VALUES (3, 1, 45000, 12, 'FVM', 250000000, 'Kowalski', 'stare')");
    // Invoice 5 is deleted again before the upgrade, so the highest key ever used is 5 while only
    // 3 remains.
    Wstaw("INSERT INTO Faktury (ID_Faktury, DataWystawienia, Numer, Nabywca_NIP) "
          "VALUES (5, 45001, 1, NULL)");
    Wstaw("INSERT INTO PozycjeFaktury (ID_Pozycji_Faktury, ID_Faktury, Opis, IloscMasa, Wartosc) "
          "VALUES (8, 3, 'Obrączka', 2000000, 250000000)");
    Wstaw("DELETE FROM Faktury WHERE ID_Faktury=5");
    Wstaw("INSERT INTO Umowy (ID_Umowy, Rok, Numer, Kwota) VALUES (1, 2020, 1, 100)");
    Wstaw("INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia, ID_Faktury, ID_Pozycji_Faktury) "
          "VALUES (1, 45000, 1, 5, 3, 8)");
    ASSERT_EQ(Aktualizuj(), 0) << folder.CzytajPlik("Error.log");
    // Nabywca_NIP2 reads 0 and Sprzedawca_NIP NULL for the moved invoice.
    EXPECT_EQ(
        T("SELECT ID_Faktury || ';' || TypFaktury || ';' || Numer || ';' || Symbol || ';' || KwotaSprzedazy "
          "|| ';' || Nabywca_Nazwa1 || ';' || Nabywca_NIP2 || ';' || IFNULL(Sprzedawca_NIP, 'NULL') "
          "FROM Faktury"),
        "3;1;12;FVM;250000000;Kowalski;0;NULL");
    EXPECT_EQ(T("SELECT ID_Faktury || ';' || Opis || ';' || IloscMasa || ';' || Jednostka || ';' || Wartosc "
                "FROM PozycjeFaktury WHERE ID_Pozycji_Faktury=8"),
              "3;Obrączka;2000000;0;250000000");
    // The view shows the number and symbol of the invoice the event refers to.
    EXPECT_EQ(T("SELECT FakturyNumer || ';' || FakturySymbol FROM ZdarzeniaUmowy"), "12;FVM");
    // The next invoice does not take the key of the deleted one.
    Wstaw("INSERT INTO Faktury (Numer) VALUES (2)");
    // 6, not 4: the upgrade keeps the memory of the deleted key 5 instead of starting again from
    // the highest key still present.
    EXPECT_EQ(L("SELECT MAX(ID_Faktury) FROM Faktury"), 6);
    // No temporary table is left behind.
    EXPECT_EQ(L("SELECT COUNT(*) FROM sqlite_temp_master"), 0);
}

INSTANTIATE_TEST_SUITE_P(Wersje, FakturyZWersji, ::testing::Range(200, 205));

TEST_F(Aktualizacja, Z203WydrukiPotwierdzen) {
    // Each case is the old setting, then the two settings expected after the upgrade: 1 gives 2
    // and 2, 0 gives 0 and 0, 2 gives 2 and 0.
    const std::tuple<int, int, int> przypadki[] = {{1, 2, 2}, {0, 0, 0}, {2, 2, 0}};
    for (const auto& [przed, przedluzenie, odroczenie] : przypadki) {
        Przygotuj(203);
        Wstaw("INSERT INTO Umowy (ID_Umowy, Rok, Numer) VALUES (1, 2020, 1)");
        Wstaw("UPDATE Stale SET WydrukPotwierdzeniaPrzedluzenia=" + std::to_string(przed));
        ASSERT_EQ(Aktualizuj(), 0) << folder.CzytajPlik("Error.log");
        EXPECT_EQ(L("SELECT WydrukPotwierdzeniaPrzedluzenia FROM Stale"), przedluzenie) << przed;
        EXPECT_EQ(L("SELECT WydrukPotwierdzeniaOdroczenia FROM Stale"), odroczenie) << przed;
        // The three contract columns are checked only by their sum, which must be 0.
        EXPECT_EQ(L("SELECT Zwroty + FakturaCzesciowa + InneCzesciowa FROM Umowy"), 0);
        polaczenie.Zamknij();
        std::filesystem::remove(SciezkaBazy());
    }
}

TEST_F(Aktualizacja, Z202KwotyOdebranychUmowZSumyUmow) {
    Przygotuj(202);
    Wstaw("INSERT INTO Umowy (ID_Umowy, Rok, Numer, Kwota) VALUES "
          "(1, 2020, 1, 1000000000), (2, 2020, 2, 500000000), (3, 2020, 3, 70000000)");
    Wstaw("INSERT INTO Bilans (Data, KwotaOdebranychUmow, IloscOdebranychUmow) VALUES (10, 5, 2), (11, 777, "
          "0)");
    Wstaw("INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia, Wartosc) VALUES "
          "(1, 10, 1, 2, 1), (2, 10, 2, 2, 1), (3, 12, 1, 2, 1), (3, 10, 3, 3, 1)");
    ASSERT_EQ(Aktualizuj(), 0) << folder.CzytajPlik("Error.log");
    // Traced: day 10 has kind-2 events on contracts 1 and 2, so 1000000000 + 500000000 =
    // 1500000000 with a count of 2; day 11 has none, so its 777 becomes 0; contract 3's kind-2
    // event is on day 12, which has no Bilans row.
    EXPECT_EQ(T("SELECT GROUP_CONCAT(Data || ':' || KwotaOdebranychUmow || ':' || IloscOdebranychUmow, ' ') "
                "FROM (SELECT * FROM Bilans ORDER BY Data)"),
              "10:1500000000:2 11:0:0");
    // Kind-2 events take their contract's amount, while the kind-3 event keeps its 1.
    EXPECT_EQ(T("SELECT GROUP_CONCAT(Wartosc, ',') FROM (SELECT * FROM Zdarzenia ORDER BY ID_Zdarzenia)"),
              "1000000000,500000000,70000000,1");
}

TEST_F(Aktualizacja, Z201I200InneDokumentyPuste) {
    for (int wersja : {201, 200}) {
        Przygotuj(wersja);
        const bool z201 = wersja == 201;
        Wstaw(z201 ? "INSERT INTO Umowy (ID_Umowy, Rok, Numer, InnyDokument, InnyDokument00) "
                     "VALUES (1, 2020, 1, 'śmieci', '99')"
                   : "INSERT INTO Umowy (ID_Umowy, Rok, Numer) VALUES (1, 2020, 1)");
        Wstaw(z201
                  ? "INSERT INTO Klienci (Nazwisko, InnyDokument, InnyDokument00) VALUES ('Nowak', 'x', '99')"
                  : "INSERT INTO Klienci (Nazwisko) VALUES ('Nowak')");
        ASSERT_EQ(Aktualizuj(), 0) << folder.CzytajPlik("Error.log");
        // quote gives '' for empty text and NULL for a null, so "''''" means two empty texts,
        // whatever the 201 file held.
        EXPECT_EQ(T("SELECT quote(InnyDokument) || quote(InnyDokument00) FROM Umowy"), "''''") << wersja;
        EXPECT_EQ(
            T("SELECT quote(InnyDokument) || quote(InnyDokumentANSI) || quote(InnyDokument00) FROM Klienci"),
            "''''''")
            << wersja;
        polaczenie.Zamknij();
        std::filesystem::remove(SciezkaBazy());
    }
}

TEST_F(Aktualizacja, Z200NoweUstawieniaZDomyslnymi) {
    Przygotuj(200);
    Wstaw("INSERT INTO Umowy (ID_Umowy, Rok, Numer) VALUES (1, 2020, 1)");
    ASSERT_EQ(Aktualizuj(), 0) << folder.CzytajPlik("Error.log");
    // The new settings come in as -1, 1 and 0, and each contract gets -1.
    EXPECT_EQ(T("SELECT MinimalnaIloscDni || ';' || BlokowanieUmowPrzechowaniaPoTerminie || ';' || "
                "PrzewijanieBezCTRL FROM Stale"),
              "-1;1;0");
    EXPECT_EQ(L("SELECT MinimalnaIloscDni FROM Umowy"), -1);
}

} // namespace

namespace {

class AktualizacjaHasel : public Aktualizacja {
protected:
    // Every test of this fixture runs between these two calls, so the limits in effect end
    // restored.
    void SetUp() override { UstawNajmniejszeLimityHasel(); }
    void TearDown() override { UstawDomyslneLimityHasel(); }

    void DodajKasjera(int id, const std::string& haslo) {
        TZapytanie z(polaczenie);
        z.Dodaj("INSERT INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2)");
        // The key is bound to :par_ID for both ID_Kasjera and Kasjer00.
        z.Dodaj("VALUES (:par_ID, :par_K, :par_ID, :par_H, '', '', '')");
        z.Ustaw(":par_ID", static_cast<std::int64_t>(id));
        z.Ustaw(":par_K", ZakodujDoBazy("Kasjer " + std::to_string(id)));
        // The password is bound as given, so each test picks exactly the stored form: encoded,
        // hashed, the encoded empty marker, or "".
        z.Ustaw(":par_H", haslo);
        z.Wykonaj();
    }
    void UstawSET4(const std::string& wartosc) {
        TZapytanie z(polaczenie);
        z.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_S");
        z.Ustaw(":par_S", wartosc);
        z.Wykonaj();
    }
    std::string Haslo(int id) {
        return T("SELECT Haslo FROM Kasjerzy WHERE ID_Kasjera=" + std::to_string(id));
    }
    std::string SET4() { return T("SELECT SET4 FROM MAINSQLSETTINGS"); }
};

} // namespace

// Passwords still in the older scrambled form become hashes when an older
// file is upgraded, and without a word when a file of the current version is
// opened; empty passwords and hashes stay as stored, and a second run finds
// nothing left to change.
TEST_F(AktualizacjaHasel, StareHaslaStajaSieHaszami) {
    // A hash already in the current form, which must come through untouched.
    const std::string hasz = ZapisHasla("Gotowe");
    const std::string pustyZnacznik = ZakodujDoBazy(kPustaWartosc);
    // 205 goes through the full upgrade with its notice; 208 has no notice or message, yet its
    // encoded passwords are still converted.
    for (const int wersja : {205, 208}) {
        SCOPED_TRACE(wersja);
        Przygotuj(wersja);
        DodajKasjera(1, ZakodujDoBazy("Tajne1"));
        DodajKasjera(2, ZakodujDoBazy("Zażółć gęślą"));
        DodajKasjera(3, pustyZnacznik);
        DodajKasjera(4, hasz);
        DodajKasjera(5, "");
        UstawSET4(ZakodujDoBazy("Szef"));

        ASSERT_EQ(Aktualizuj(), 0) << folder.CzytajPlik("Error.log");
        EXPECT_EQ(powiadomienia.size(), wersja == 208 ? 0u : 1u);
        EXPECT_EQ(komunikat, wersja == 208 ? "" : "Aktualizacja bazy danych została wykonana pomyślnie.");
        const struct {
            std::string zapisane;
            std::string haslo;
        } hasze[] = {{Haslo(1), "Tajne1"}, {Haslo(2), "Zażółć gęślą"}, {SET4(), "Szef"}};
        for (const auto& h : hasze) {
            EXPECT_TRUE(CzyZapisHaszem(h.zapisane)) << h.haslo;
            EXPECT_TRUE(HasloZgodne(h.haslo, h.zapisane)) << h.haslo;
            // The lower-case variant must not match, so the hash does not ignore case.
            EXPECT_FALSE(HasloZgodne("tajne1", h.zapisane)) << h.haslo;
        }
        // The encoded empty marker, the existing hash and the empty text are all left as stored.
        EXPECT_EQ(Haslo(3), pustyZnacznik);
        EXPECT_EQ(Haslo(4), hasz);
        EXPECT_EQ(Haslo(5), "");

        EXPECT_EQ(Aktualizuj(), 0);
        EXPECT_EQ(komunikat, "");
        EXPECT_EQ(Haslo(1), hasze[0].zapisane);
        EXPECT_EQ(SET4(), hasze[2].zapisane);
        polaczenie.Zamknij();
        std::filesystem::remove(SciezkaBazy());
    }
}

// The hashes are written in the upgrade's one transaction: when writing them
// fails, the file keeps its version and every password as it was.
TEST_F(AktualizacjaHasel, BladZamianyZostawiaBazeBezZmian) {
    for (const int wersja : {207, 208}) {
        SCOPED_TRACE(wersja);
        Przygotuj(wersja);
        DodajKasjera(1, ZakodujDoBazy("Tajne1"));
        // The trigger aborts any update of Kasjerzy, so writing the hash fails inside the upgrade.
        Wstaw("CREATE TRIGGER BezZmianKasjerow BEFORE UPDATE ON Kasjerzy BEGIN SELECT RAISE(ABORT, "
              "'zablokowane'); "
              "END");
        EXPECT_EQ(Aktualizuj(), -1);
        EXPECT_EQ(komunikat, "Nie można zaktualizować bazy danych.\r\nProgram zostanie wyłączony.");
        EXPECT_FALSE(polaczenie.CzyTransakcja());
        // Either version is left as it was stored, with the password still in its encoded form.
        EXPECT_EQ(WersjaZapisana(), wersja == 208 ? "2.08" : "2.07");
        EXPECT_EQ(Haslo(1), ZakodujDoBazy("Tajne1"));
        polaczenie.Zamknij();
        std::filesystem::remove(SciezkaBazy());
    }
}
