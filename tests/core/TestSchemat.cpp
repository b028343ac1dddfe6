/*
 * Tests how the program's SQLite database is created and checked. The NowaBaza fixture creates a
 * fresh database in SetUp and leaves the connection open, so each test starts from the new schema
 * and its first rows. Tests then change the database and call SprawdzBazeDanych. It returns 0 for
 * a matching database, 1 for a version the program is not meant for, and -1 when it cannot check.
 * Failed creations and failed reads are expected to leave an entry in Error.log in the temporary
 * folder. Two tests make their own folder to cover an existing file and a failed creation.
 */
#include "core/KodujTekst.h"
#include "core/Schemat.h"
#include "core/SprawdzenieBazy.h"
#include "core/TworzenieBazy.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/FolderTymczasowy.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>

using namespace kredana;
using testy::Liczba;
using testy::Tekst;

namespace {

// UtworzBazeDanych takes no path, yet it is expected to work inside the folder made just before
// it. Because folder is declared first, the connection is destroyed before the folder, as members
// are destroyed in reverse order.
class NowaBaza : public ::testing::Test {
protected:
    void SetUp() override {
        std::string komunikat;
        // ASSERT ends SetUp at once on failure, and the contents of Error.log are printed to show
        // why creation failed.
        ASSERT_EQ(UtworzBazeDanych(polaczenie, komunikat), 0) << folder.CzytajPlik("Error.log");
        EXPECT_EQ(komunikat, "");
        ASSERT_TRUE(polaczenie.CzyOtwarte());
    }
    // Reads one column of the first settings row and decodes it, because the values are stored
    // encoded (see the raw SET5 check below). The column name is pasted into the SQL, so it is
    // only fit for fixed names.
    std::string Odkodowane(const std::string& kolumna) {
        return OdkodujZBazy(Tekst(polaczenie, "SELECT " + kolumna + " FROM MAINSQLSETTINGS"));
    }

    testy::TFolderTymczasowy folder;
    TPolaczenie polaczenie;
};

TEST_F(NowaBaza, PrzechodziSprawdzenieIMaPierwszeWiersze) {
    // The connection that creation leaves open points at the same file that SciezkaBazy() names.
    EXPECT_EQ(polaczenie.Plik(), SciezkaBazy());
    EXPECT_EQ(SprawdzBazeDanych(polaczenie), 0);

    EXPECT_EQ(Liczba(polaczenie, "SELECT COUNT(*) FROM MAINSQLSETTINGS"), 1);
    // SET2 holds the database version, the same value the SprawdzenieWersji cases overwrite;
    // "2.08" is one of the accepted versions.
    EXPECT_EQ(Odkodowane("SET2"), "2.08");
    EXPECT_EQ(Odkodowane("SET4"), kPustaWartosc);
    EXPECT_EQ(Odkodowane("SET5"), "00000001");
    EXPECT_EQ(Odkodowane("SET6"), kPustaWartosc);
    EXPECT_EQ(Odkodowane("SET7"), "00000000");
    EXPECT_NE(Tekst(polaczenie, "SELECT SET5 FROM MAINSQLSETTINGS"), "00000001"); // stored scrambled

    EXPECT_EQ(Liczba(polaczenie, "SELECT COUNT(*) FROM Stale"), 1);
    EXPECT_EQ(Liczba(polaczenie, "SELECT OprocentowanieZa1Dzien FROM Stale"), 500000);
    EXPECT_EQ(Liczba(polaczenie, "SELECT IloscDniWDatach FROM Stale"), 61);
    EXPECT_EQ(Liczba(polaczenie, "SELECT WydrukDanychKlienta FROM Stale"), 2);
    EXPECT_EQ(Liczba(polaczenie, "SELECT RabatKoncowyKwota FROM Stale"), -1);
    // Each interest table starts with one row whose upper bound is -1. The single rate row joins
    // their first entries (Lp 1 and 1) with the same 500000 that Stale holds as the daily rate.
    EXPECT_EQ(Tekst(polaczenie, "SELECT Lp_KwotaUmowy || ';' || KwotaUmowyOD || ';' || KwotaUmowyDO "
                                "FROM OprocentowanieKwotaUmowy"),
              "1;10000;-1");
    EXPECT_EQ(Tekst(polaczenie, "SELECT Lp_IloscDni || ';' || IloscDniOD || ';' || IloscDniDO "
                                "FROM OprocentowanieIloscDni"),
              "1;1;-1");
    EXPECT_EQ(Tekst(polaczenie, "SELECT Lp_KwotaUmowy || ';' || Lp_IloscDni || ';' || Oprocentowanie "
                                "FROM OprocentowanieProcent"),
              "1;1;500000");
    // Printing the table name shows which table was not empty when a check fails.
    for (const char* pusta :
         {"MAINSQLSETTINGS2", "Umowy", "Kasjerzy", "Klienci", "Bilans", "Zdarzenia", "Firmy", "FirmaPCC",
          "Faktury", "PozycjeFaktury", "SprzedazKonfiskata", "SprzedazCzesciowa"}) {
        EXPECT_EQ(Liczba(polaczenie, std::string("SELECT COUNT(*) FROM ") + pusta), 0) << pusta;
    }
}

TEST_F(NowaBaza, MaTabeleIndeksyIWidokWPelnymUkladzie) {
    // The list also holds the view ZdarzeniaUmowy, whose columns KolumnyTabeli counts like a
    // table's.
    const std::pair<const char*, std::size_t> tabele[] = {{"MAINSQLSETTINGS", 7},
                                                          {"MAINSQLSETTINGS2", 7},
                                                          {"Stale", 47},
                                                          {"Umowy", 92},
                                                          {"Kasjerzy", 7},
                                                          {"Klienci", 39},
                                                          {"Bilans", 17},
                                                          {"Zdarzenia", 33},
                                                          {"Firmy", 12},
                                                          {"FirmaPCC", 17},
                                                          {"Faktury", 27},
                                                          {"PozycjeFaktury", 8},
                                                          {"SprzedazKonfiskata", 6},
                                                          {"SprzedazCzesciowa", 14},
                                                          {"OprocentowanieKwotaUmowy", 3},
                                                          {"OprocentowanieIloscDni", 3},
                                                          {"OprocentowanieProcent", 3},
                                                          {"ZdarzeniaUmowy", 40}};
    for (const auto& [tabela, ile] : tabele) {
        EXPECT_EQ(testy::KolumnyTabeli(polaczenie, tabela).size(), ile) << tabela;
    }
    EXPECT_EQ(Liczba(polaczenie, "SELECT COUNT(*) FROM sqlite_master WHERE type='table'"), 18);
    // Only names starting with IX are counted, so SQLite's automatic sqlite_autoindex_ indexes are
    // left out. SQLite's LIKE ignores ASCII case here.
    EXPECT_EQ(Liczba(polaczenie, "SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND name LIKE 'IX%'"),
              28);
    // This checks the CREATE text kept in sqlite_master. instr gives the position of the text, or
    // 0 if it is absent, so 1 means the column is declared exactly this way.
    EXPECT_EQ(Liczba(polaczenie, "SELECT instr(sql, 'Jednostka Integer NOT NULL DEFAULT 0') > 0 "
                                 "FROM sqlite_master WHERE name='PozycjeFaktury'"),
              1);
}

TEST_F(NowaBaza, DomyslneWartosciIOgraniczenia) {
    // Only Rok and Numer are given, so every other column takes its default: TypUmowy 1,
    // DataZamkniecia -1, VATProcent -3, Nazwisko NULL (shown through IFNULL) and Przedluzenie2x 1.
    polaczenie.Wykonaj("INSERT INTO Umowy (Rok, Numer) VALUES (2024, 1)");
    EXPECT_EQ(Tekst(polaczenie, "SELECT TypUmowy || ';' || DataZamkniecia || ';' || VATProcent || ';' || "
                                "IFNULL(Nazwisko, 'NULL') || ';' || Przedluzenie2x FROM Umowy"),
              "1;-1;-3;NULL;1");
    // A second contract with the same Rok and Numer, this time with an ID_Klienta, is refused, and
    // Wykonaj reports the failure by throwing BladBazy.
    EXPECT_THROW(polaczenie.Wykonaj("INSERT INTO Umowy (Rok, Numer, ID_Klienta) VALUES (2024, 1, 5)"),
                 BladBazy);

    // Slip numbers are unique per day and kind; events without one are not.
    polaczenie.Wykonaj(
        "INSERT INTO Zdarzenia (Data, Kolejny, RodzajZdarzenia, NumerKPKW) VALUES (45000, 1, 21, 1)");
    polaczenie.Wykonaj(
        "INSERT INTO Zdarzenia (Data, Kolejny, RodzajZdarzenia, NumerKPKW) VALUES (45000, 2, 21, 0)");
    polaczenie.Wykonaj(
        "INSERT INTO Zdarzenia (Data, Kolejny, RodzajZdarzenia, NumerKPKW) VALUES (45000, 3, 21, 0)");
    EXPECT_THROW(
        polaczenie.Wykonaj(
            "INSERT INTO Zdarzenia (Data, Kolejny, RodzajZdarzenia, NumerKPKW) VALUES (45000, 4, 21, 1)"),
        BladBazy);
    // A sale period that gives only ID_Umowy is refused. The inserts that succeed in
    // TestTabeleSprzedazy also give DataOD.
    EXPECT_THROW(polaczenie.Wykonaj("INSERT INTO SprzedazKonfiskata (ID_Umowy) VALUES (1)"), BladBazy);
    // Without Inne2 the cashier row is refused; the same insert with Inne2 succeeds in
    // TestStartBazy.
    EXPECT_THROW(polaczenie.Wykonaj("INSERT INTO Kasjerzy (Kasjer, Kasjer00, Haslo, Inne, Inne1) "
                                    "VALUES ('a', 'b', 'c', 'd', 'e')"),
                 BladBazy);
}

TEST_F(NowaBaza, WidokPokazujeZdarzeniaUmowBezNowejUmowyIKasy) {
    polaczenie.Wykonaj("INSERT INTO Umowy (ID_Umowy, Rok, Numer, Nazwisko) VALUES (1, 2024, 7, 'Nowak')");
    polaczenie.Wykonaj("INSERT INTO Faktury (ID_Faktury, Numer, Symbol) VALUES (3, 12, 'FV')");
    // Pairs of (ID_Umowy, RodzajZdarzenia). Kolejny runs from 1 to 10. Kind 19 points at invoice
    // 3, which exists; kind 20 points at invoice 4, which does not; the rest use 0.
    const std::pair<int, int> zdarzenia[] = {{1, 1},  {1, 2},  {1, 3},  {1, 19}, {1, 20},
                                             {1, 21}, {1, 22}, {1, 23}, {0, 3},  {9, 5}};
    int kolejny = 0;
    for (const auto& [umowa, rodzaj] : zdarzenia) {
        ++kolejny;
        polaczenie.Wykonaj(
            "INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia, ID_Faktury) VALUES (" +
            std::to_string(umowa) + ", 45000, " + std::to_string(kolejny) + ", " + std::to_string(rodzaj) +
            ", " +
            (rodzaj == 19   ? "3"
             : rodzaj == 20 ? "4"
                            : "0") +
            ")");
    }
    // Of the ten events only five show. From contract 1 the view keeps kinds 2, 3, 19 and 20, and
    // drops kinds 1 and 21 to 23. The event with ID_Umowy 0 is dropped. The one for contract 9 is
    // kept even though that contract does not exist.
    EXPECT_EQ(Tekst(polaczenie, "SELECT GROUP_CONCAT(RodzajZdarzenia, ',') FROM ZdarzeniaUmowy"),
              "2,3,19,20,5");
    EXPECT_EQ(Tekst(polaczenie, "SELECT FakturyNumer || ';' || FakturySymbol || ';' || UmowyNazwisko "
                                "FROM ZdarzeniaUmowy WHERE RodzajZdarzenia=19"),
              "12;FV;Nowak");
    // A missing invoice reads as zeros; a missing contract as NULL.
    EXPECT_EQ(Tekst(polaczenie, "SELECT FakturyNumer || ';' || FakturySymbol || ';' || FakturySymbolRodzaj "
                                "FROM ZdarzeniaUmowy WHERE RodzajZdarzenia=20"),
              "0;0;0");
    // Contract 9 was never inserted, so its contract columns are NULL while the event row still
    // shows.
    EXPECT_EQ(
        Liczba(polaczenie, "SELECT COUNT(*) FROM ZdarzeniaUmowy WHERE ID_Umowy=9 AND UmowyNumer IS NULL"), 1);
}

// An existing empty Kredana.dpl is left as it is. Creation returns 0 without opening it and the
// size stays 0. Opened by hand, the empty file fails the check with -1.
TEST(UtworzBazeDanych, IstniejacegoPlikuNieRusza) {
    testy::TFolderTymczasowy folder;
    folder.ZapiszPlik("Kredana.dpl", "");
    TPolaczenie polaczenie;
    std::string komunikat;
    EXPECT_EQ(UtworzBazeDanych(polaczenie, komunikat), 0);
    EXPECT_FALSE(polaczenie.CzyOtwarte());
    EXPECT_EQ(std::filesystem::file_size(folder / "Kredana.dpl"), 0u);
    polaczenie.Otworz(folder / "Kredana.dpl");
    EXPECT_EQ(SprawdzBazeDanych(polaczenie), -1);
}

// A file size limit lets SQLite create the file and then fail to write the
// schema into it, as a full disk would.
class OgraniczenieRozmiaruPliku {
public:
    // SIGXFSZ is ignored first, so a write past the limit fails with an error instead of ending
    // the test process. Only the soft limit is changed, and the return values are not checked.
    explicit OgraniczenieRozmiaruPliku(rlim_t bajty) {
        poprzedniSygnal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &poprzedni_);
        rlimit nowy = poprzedni_;
        nowy.rlim_cur = bajty;
        setrlimit(RLIMIT_FSIZE, &nowy);
    }
    // The limit and the signal handler are put back in the reverse order of setting them.
    ~OgraniczenieRozmiaruPliku() {
        setrlimit(RLIMIT_FSIZE, &poprzedni_);
        std::signal(SIGXFSZ, poprzedniSygnal_);
    }

private:
    // Limits read before the change, restored by the destructor.
    rlimit poprzedni_{};
    // The SIGXFSZ handler that std::signal returned, restored by the destructor.
    void (*poprzedniSygnal_)(int) = nullptr;
};

TEST(UtworzBazeDanych, NieudaneTworzenieUsuwaPlikIPozwalaPonowic) {
    testy::TFolderTymczasowy folder;
    TPolaczenie polaczenie;
    std::string komunikat;
    {
        // The 16 KiB limit lasts only for this block, so the checks that follow and the retry run
        // without it.
        OgraniczenieRozmiaruPliku ograniczenie(16 * 1024);
        EXPECT_EQ(UtworzBazeDanych(polaczenie, komunikat), -1);
    }
    EXPECT_EQ(komunikat, "Nie można utworzyć bazy danych.\r\nProgram zostanie wyłączony.");
    EXPECT_FALSE(polaczenie.CzyOtwarte());
    // A failed creation removes both the database file and its rollback journal, so the retry
    // below starts with no file.
    EXPECT_FALSE(std::filesystem::exists(folder / "Kredana.dpl"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Kredana.dpl-journal"));
    EXPECT_NE(folder.CzytajPlik("Error.log").find("FUNKCJA.: TKredanaMainForm.UtworzBazeDanych 1"),
              std::string::npos);

    // The same connection and message string are reused; the retry succeeds and gives a database
    // that passes the check.
    EXPECT_EQ(UtworzBazeDanych(polaczenie, komunikat), 0);
    EXPECT_EQ(SprawdzBazeDanych(polaczenie), 0);
}

TEST_F(NowaBaza, SprawdzenieOdrzucaInnyZestawTabel) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"tabela więcej", "CREATE TABLE Dodatkowa (X INTEGER)"},
        {"tabeli brak", "DROP TABLE FirmaPCC"},
        {"widoku brak", "DROP VIEW ZdarzeniaUmowy"},
        {"tabela zamieniona", "DROP TABLE FirmaPCC; CREATE TABLE FirmaPCC2 (X INTEGER)"},
        {"pusty MAINSQLSETTINGS", "DELETE FROM MAINSQLSETTINGS"},
    };
    for (const auto& [opis, sql] : przypadki) {
        // Each case runs inside a savepoint. Rolling it back and releasing it afterwards brings
        // the full schema back for the next case.
        polaczenie.Wykonaj("SAVEPOINT przypadek");
        polaczenie.Wykonaj(sql);
        EXPECT_EQ(SprawdzBazeDanych(polaczenie), -1) << opis;
        polaczenie.Wykonaj("ROLLBACK TO przypadek; RELEASE przypadek");
    }
    // After all cases the database passes again. The log stays empty, so a wrong set of tables is
    // reported only through -1, unlike the read failure in BladOdczytuJestZapisanyWDzienniku.
    EXPECT_EQ(SprawdzBazeDanych(polaczenie), 0);
    EXPECT_EQ(folder.CzytajPlik("Error.log"), "");
}

TEST_F(NowaBaza, SprawdzenieWersji) {
    // Worked cases: 2.00 through 2.08 and "2.0.5" give 0. 1.99, 2.09 and 3.00 give 1. Text that is
    // not a plain dotted number, the empty string, a comma and a leading minus all give -1.
    const std::pair<const char*, int> przypadki[] = {
        {"1.99", 1}, {"2.00", 0}, {"2.07", 0}, {"2.08", 0},  {"2.0.5", 0},  {"2.09", 1},
        {"3.00", 1}, {"abc", -1}, {"", -1},    {"2,08", -1}, {"-2.08", -1},
    };
    for (const auto& [wersja, wynik] : przypadki) {
        // Each case overwrites the version in the same database, so one case does not depend on
        // the one before.
        testy::UstawWersjeBazy(polaczenie, wersja);
        EXPECT_EQ(SprawdzBazeDanych(polaczenie), wynik) << wersja;
    }
}

TEST_F(NowaBaza, SprawdzenieBierzePierwszyWierszUstawien) {
    // The second settings row holds a bad version, but the check still passes because only the
    // first row is read.
    polaczenie.Wykonaj("INSERT INTO MAINSQLSETTINGS (SET2) VALUES ('zle')");
    EXPECT_EQ(SprawdzBazeDanych(polaczenie), 0);
}

TEST_F(NowaBaza, BladOdczytuJestZapisanyWDzienniku) {
    // The settings table is replaced by one without its columns, so reading the version fails. The
    // log names the function with marker 1 and includes the text of the query.
    polaczenie.Wykonaj("DROP TABLE MAINSQLSETTINGS; CREATE TABLE MAINSQLSETTINGS (X TEXT)");
    EXPECT_EQ(SprawdzBazeDanych(polaczenie), -1);
    const std::string dziennik = folder.CzytajPlik("Error.log");
    EXPECT_NE(dziennik.find("FUNKCJA.: SprawdzBazeDanych 1"), std::string::npos) << dziennik;
    EXPECT_NE(dziennik.find("FROM MAINSQLSETTINGS"), std::string::npos);

    // A closed connection also gives -1.
    polaczenie.Zamknij();
    EXPECT_EQ(SprawdzBazeDanych(polaczenie), -1);
}

TEST(KomunikatSprawdzeniaBazy, TekstyWedlugMiejsca) {
    // Result 0 has no message. Results 1 and -1 each have their own text, and both texts tell the
    // user the program will stop.
    EXPECT_EQ(KomunikatSprawdzeniaBazy(0, TMiejsceSprawdzenia::Okno), "");
    EXPECT_EQ(KomunikatSprawdzeniaBazy(1, TMiejsceSprawdzenia::Start),
              "Program nie jest przeznaczony dla tej bazy danych.\r\nProgram nie zostanie uruchomiony.");
    EXPECT_EQ(KomunikatSprawdzeniaBazy(-1, TMiejsceSprawdzenia::Okno),
              "Nie można sprawdzić zgodności bazy danych.\r\nProgram zostanie wyłączony.");
}

} // namespace
