/*
 * Tests restoring the live database from a copy the user picks. Restoring is a fixed order of
 * steps: SkopiujWskazanaBaze checks the picked file and copies it to the temporary file, and
 * PrzygotujKopieWskazanej upgrades that file, rolls its cash book to the given day and maps the
 * logged-in cashier. Then KopiujAktualnaBaze backs up the live file, and ZamienBazeDanych puts the
 * temporary file in its place on the same connection objects. The tests share the fixture's
 * folder, the live database path, the temporary file path and the open baza connection.
 */
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KopiaBazy.h"
#include "core/Schemat.h"
#include "core/Teksty.h"
#include "core/UstawieniaLokalne.h"
#include "settings/PrzywracanieBazy.h"
#include "settings/PrzywracanieBazyPliki.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace kredana;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes, so tests can check that a file stayed byte for byte the same;
// a file that cannot be opened gives an empty string.
std::string Bajty(const fs::path& plik) {
    std::ifstream f(plik, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Stores the name encoded for the database and its sort key in Kasjer00, which is the key cashiers
// are matched on; the password goes in exactly as passed, so callers encode it themselves.
void DodajKasjera(TPolaczenie& p, std::string_view nazwa, std::string_view haslo) {
    TZapytanie z(p);
    z.Dodaj("INSERT INTO Kasjerzy (Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2)");
    z.Dodaj("VALUES (:par_Kasjer, :par_Kasjer00, :par_Haslo, '', '', '')");
    z.Ustaw("par_Kasjer", ZakodujDoBazy(nazwa));
    z.Ustaw("par_Kasjer00", KluczSortowania(nazwa));
    z.Ustaw("par_Haslo", haslo);
    z.Wykonaj();
}

class TestPrzywracanieBazy : public testy::TestNowejBazy {
protected:
    // Resets UstawAwarieKroku to an empty value after each test, so a setting made in one test
    // does not reach the next.
    void TearDown() override { UstawAwarieKroku({}); }

    // A copy of the live database in a folder of its own, as a user keeps one.
    fs::path Kopia(const std::string& nazwa = "stara_Kredana.dpl") {
        fs::create_directories(folder / "kopie");
        const fs::path plik = folder / "kopie" / nazwa;
        // A result of 0 means the copy succeeded.
        EXPECT_EQ(SkopiujBazeDanych(SciezkaBazy(), plik).wynik, 0);
        return plik;
    }
};

} // namespace

// Every refusal comes before anything of the live database is touched: its
// bytes stay, its connection stays open, the picked file keeps its bytes and
// no temporary file is left.
TEST_F(TestPrzywracanieBazy, OdmowyZostawiajaBazeNietknieta) {
    fs::create_directories(folder / "kopie");
    // A link named like the live file, and a path through "..", both lead to the live database and
    // must be recognised as it; a real separate copy must not.
    fs::create_symlink(SciezkaBazy(), folder / "kopie" / "Kredana.dpl");
    EXPECT_TRUE(CzyPlikAktualnejBazy(folder / "kopie" / "Kredana.dpl"));
    EXPECT_TRUE(CzyPlikAktualnejBazy(folder / "kopie" / ".." / "Kredana.dpl"));
    EXPECT_FALSE(CzyPlikAktualnejBazy(Kopia()));
    // A leftover temporary file is no copy to restore from.
    fs::copy_file(Kopia(), SciezkaPlikuTymczasowego());
    // The temporary file itself is refused as a source, as it is the target every restore writes
    // to.
    EXPECT_EQ(SkopiujWskazanaBaze(SciezkaPlikuTymczasowego()).komunikat, kKomunikatNieMoznaPobracDanych);
    EXPECT_TRUE(UsunPlikTymczasowy());
    // A leftover that cannot be deleted stops the restore before any copy.
    fs::create_directories(SciezkaPlikuTymczasowego() / "x");
    const TWynikProby zablokowany = SkopiujWskazanaBaze(Kopia());
    EXPECT_EQ(zablokowany.komunikat, kKomunikatNieMoznaUsunacTymczasowego);
    EXPECT_EQ(zablokowany.tytul, kTytulOstrzezenie);
    fs::remove_all(SciezkaPlikuTymczasowego());

    // Each case has a label, a setup that makes the picked file, and the expected message; nullptr
    // accepts either of two messages.
    struct TPrzypadek {
        const char* opis;
        std::function<fs::path()> przygotuj;
        const char* komunikat;
    };
    const std::vector<TPrzypadek> przypadki{
        {"plik tekstowy",
         [&] {
             folder.ZapiszPlik("kopie/tekst_Kredana.dpl", "to nie jest baza danych\r\n");
             return folder / "kopie" / "tekst_Kredana.dpl";
         },
         kKomunikatNieMoznaPobracDanych},
        {"wersja 1.99",
         [&] {
             const fs::path plik = Kopia("199_Kredana.dpl");
             TPolaczenie p;
             p.Otworz(plik);
             testy::UstawWersjeBazy(p, "1.99");
             return plik;
         },
         kKomunikatWskazanaInnaWersja},
        {"wersja nowsza",
         [&] {
             const fs::path plik = Kopia("209_Kredana.dpl");
             TPolaczenie p;
             p.Otworz(plik);
             testy::UstawWersjeBazy(p, "2.09");
             return plik;
         },
         kKomunikatWskazanaInnaWersja},
        {"wyzwalacz",
         [&] {
             const fs::path plik = Kopia("wyzwalacz_Kredana.dpl");
             TPolaczenie p;
             p.Otworz(plik);
             p.Wykonaj("CREATE TRIGGER T AFTER INSERT ON Klienci BEGIN DELETE FROM Umowy; END");
             return plik;
         },
         kKomunikatWskazanaNieDoSprawdzenia},
        {"brak tabeli",
         [&] {
             const fs::path plik = Kopia("tabela_Kredana.dpl");
             TPolaczenie p;
             p.Otworz(plik);
             p.Wykonaj("DROP TABLE FirmaPCC");
             return plik;
         },
         kKomunikatWskazanaNieDoSprawdzenia},
        {"uszkodzona strona",
         [&] {
             const fs::path plik = Kopia("uszkodzona_Kredana.dpl");
             {
                 TPolaczenie p;
                 p.Otworz(plik);
                 p.Wykonaj("CREATE INDEX IX_Test ON Klienci (Nazwisko)");
                 // With an index and 3000 generated rows the file spans many 4096-byte blocks, so
                 // its middle lies inside client data.
                 p.Wykonaj("INSERT INTO Klienci (Nazwisko) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT "
                           "i + 1 FROM n WHERE i < 3000) "
                           "SELECT 'K' || i FROM n");
             }
             // A page in the middle of the clients' rows is overwritten.
             std::fstream f(plik, std::ios::in | std::ios::out | std::ios::binary);
             // Half the file size is rounded down to a multiple of 4096 and moved 8 bytes in; for
             // a 409600-byte file that is 204800 + 8 = 204808.
             f.seekp(static_cast<std::streamoff>(fs::file_size(plik) / 2 / 4096 * 4096 + 8));
             const std::string smieci(2000, '\x7f');
             f.write(smieci.data(), static_cast<std::streamsize>(smieci.size()));
             return plik;
         },
         nullptr},
        {"dziennik do odtworzenia",
         [&] {
             const fs::path plik = Kopia("dziennik_Kredana.dpl");
             // A non-empty journal file beside the copy makes it refused before its content is
             // read.
             folder.ZapiszPlik("kopie/dziennik_Kredana.dpl-journal", std::string(512, '\xd9'));
             return plik;
         },
         kKomunikatNieMoznaPobracDanych},
    };
    // The live bytes are taken once; every case below must leave them unchanged.
    const std::string przed = Bajty(SciezkaBazy());
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const fs::path plik = p.przygotuj();
        const std::string wskazanyPrzed = Bajty(plik);
        const TWynikProby wynik = SkopiujWskazanaBaze(plik);
        // -1 is a refusal.
        EXPECT_EQ(wynik.wynik, -1);
        if (p.komunikat != nullptr) {
            EXPECT_EQ(wynik.komunikat, p.komunikat);
        } else {
            // Damage in the middle of the file may be caught either while reading or by the check,
            // so both messages pass.
            EXPECT_TRUE(wynik.komunikat == kKomunikatNieMoznaPobracDanych ||
                        wynik.komunikat == kKomunikatWskazanaNieDoSprawdzenia)
                << wynik.komunikat;
        }
        EXPECT_EQ(Bajty(plik), wskazanyPrzed);
        EXPECT_FALSE(fs::exists(SciezkaPlikuTymczasowego()));
        EXPECT_EQ(Bajty(SciezkaBazy()), przed);
        // The live connection still answers after each refusal.
        EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Stale"), 1);
    }
}

// An older copy is upgraded and its cash book rolled over to today before it
// takes the live file's place; the copy of the live file taken first is a
// clean database of the old content.
TEST_F(TestPrzywracanieBazy, StarszaWersjaZastepujeBaze) {
    // This row exists only in the live database; it later tells the backup apart from the restored
    // content.
    baza.Polaczenie.Wykonaj("INSERT INTO Klienci (Nazwisko) VALUES ('Przed przywróceniem')");
    fs::create_directories(folder / "kopie");
    const fs::path stara = folder / "kopie" / "207_Kredana.dpl";
    testy::UtworzBazeWersji(stara, 207);
    const std::string staraPrzed = Bajty(stara);
    // Five days past the last cash book day, so rolling over has days to add.
    const int dzisiaj = testy::Liczba(baza.Polaczenie, "SELECT MAX(Data) FROM Bilans") + 5;

    ASSERT_EQ(SkopiujWskazanaBaze(stara).wynik, 0);
    std::vector<std::string> informacje;
    std::int32_t zalogowany = -1;
    ASSERT_EQ(PrzygotujKopieWskazanej(
                  baza, 0, dzisiaj, [&](std::string_view t) { informacje.emplace_back(t); }, zalogowany)
                  .wynik,
              0);
    // Logged-in 0 stays 0, and exactly two information messages are passed to the callback.
    EXPECT_EQ(zalogowany, 0);
    EXPECT_EQ(informacje.size(), 2u);
    // Half a day plus one millisecond gives the time part 12-00-00-001 expected in the backup's
    // name below.
    ASSERT_EQ(KopiujAktualnaBaze(kKopiaPrzedPrzywroceniem, dzisiaj + 0.5 + 1.0 / 86'400'000).wynik, 0);
    std::string komunikat;
    ASSERT_EQ(ZamienBazeDanych(baza, komunikat, kKomunikatNieMoznaZastapicBazy), 0) << komunikat;

    EXPECT_FALSE(fs::exists(SciezkaPlikuTymczasowego()));
    EXPECT_EQ(Bajty(stara), staraPrzed);
    // The restored file now carries the current version and a cash book up to today, and holds
    // none of the live clients.
    EXPECT_EQ(testy::Tekst(baza.Polaczenie, "SELECT SET2 FROM MAINSQLSETTINGS"),
              ZakodujDoBazy(kWersjaBazyDanychTekst));
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT MAX(Data) FROM Bilans"), dzisiaj);
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Klienci"), 0);

    // The backup folder is expected to hold the one file just made.
    const auto kopie = fs::directory_iterator(folder / "BackupPrzywrocenie");
    const fs::path kopia = kopie->path();
    // The first ten characters of the name are not checked.
    EXPECT_EQ(kopia.filename().string().substr(10), "__12-00-00-001__PRZYWROCENIE__Kredana.dpl");
    TPolaczenie p;
    // The backup is opened read-only and must pass SQLite's integrity check and hold the
    // pre-restore client.
    p.Otworz(kopia, TPolaczenie::Tryb::TylkoOdczyt);
    EXPECT_EQ(testy::Tekst(p, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(testy::Tekst(p, "SELECT Nazwisko FROM Klienci"), "Przed przywróceniem");
}

// The logged-in cashier stays logged in only when the restored database holds
// a cashier of his name key with the same stored password value.
TEST_F(TestPrzywracanieBazy, KasjerPrzeniesionyPoKluczuIHasle) {
    const std::string hasloA = ZakodujDoBazy("$argon2id$v=19$a");
    const std::string hasloB = ZakodujDoBazy("$argon2id$v=19$b");
    const std::string bezHasla = ZakodujDoBazy(kPustaWartosc);
    // Live ids are 1 to 3 here; Zenon gets 4 after the copy is taken, so the copy has no Zenon.
    DodajKasjera(baza.Polaczenie, "Łucja", hasloA);  // 1
    DodajKasjera(baza.Polaczenie, "Adam", bezHasla); // 2
    DodajKasjera(baza.Polaczenie, "Ewa", hasloA);    // 3
    const fs::path plik = Kopia();
    {
        // In the copy the rows come in another order, Ewa with another
        // password, Adam with an empty column, and no Zenon.
        TPolaczenie p;
        p.Otworz(plik);
        p.Wykonaj("DELETE FROM Kasjerzy");
        DodajKasjera(p, "Ewa", hasloB);
        DodajKasjera(p, "Adam", "");
        // In the copy the rows get new ids, Ewa 4, Adam 5 and Łucja 6, as the expected values
        // below show.
        DodajKasjera(p, "Łucja", hasloA);
    }
    DodajKasjera(baza.Polaczenie, "Zenon", hasloA); // 4
    const struct {
        std::int32_t zalogowany;
        std::int32_t oczekiwany;
    } przypadki[] = {{0, 0}, {1, 6}, {2, 5}, {3, 0}, {4, 0}, {99, 0}};
    const int dzisiaj = testy::Liczba(baza.Polaczenie, "SELECT MAX(Data) FROM Bilans");
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zalogowany);
        ASSERT_EQ(SkopiujWskazanaBaze(plik).wynik, 0);
        std::int32_t nowy = -1;
        ASSERT_EQ(PrzygotujKopieWskazanej(baza, p.zalogowany, dzisiaj, {}, nowy).wynik, 0);
        EXPECT_EQ(nowy, p.oczekiwany);
        // The temporary file is removed each round, because a leftover one would stop the next
        // copy.
        EXPECT_TRUE(UsunPlikTymczasowy());
    }
}

// A rename that cannot be made (a journal stands beside the live file) leaves
// the old database open; after a rename the same connection object serves
// the new file.
TEST_F(TestPrzywracanieBazy, ZamianaTylkoBezDziennika) {
    baza.Polaczenie.Wykonaj("INSERT INTO Klienci (Nazwisko) VALUES ('Stary')");
    const fs::path plik = Kopia();
    baza.Polaczenie.Wykonaj("UPDATE Klienci SET Nazwisko='Aktualny'");
    const std::string przed = Bajty(SciezkaBazy());
    ASSERT_EQ(SkopiujWskazanaBaze(plik).wynik, 0);
    // An empty journal beside the live file is enough to block the rename.
    folder.ZapiszPlik("Kredana.dpl-journal", "");
    std::string komunikat;
    EXPECT_EQ(ZamienBazeDanych(baza, komunikat, kKomunikatNieMoznaZastapicBazy), -1);
    EXPECT_EQ(komunikat, kKomunikatNieMoznaZastapicBazy);
    EXPECT_EQ(testy::Tekst(baza.Polaczenie, "SELECT Nazwisko FROM Klienci"), "Aktualny");
    EXPECT_EQ(Bajty(SciezkaBazy()), przed);
    // A failed swap also removes the temporary file, so the copy below is made again.
    EXPECT_FALSE(fs::exists(SciezkaPlikuTymczasowego()));

    fs::remove(folder / "Kredana.dpl-journal");
    ASSERT_EQ(SkopiujWskazanaBaze(plik).wynik, 0);
    // The query object's address is kept to show that baza keeps the same object across the swap.
    TZapytanie* zapytanie = &baza.Zapytanie;
    EXPECT_EQ(ZamienBazeDanych(baza, komunikat, kKomunikatNieMoznaZastapicBazy), 0);
    EXPECT_EQ(&baza.Zapytanie, zapytanie);
    EXPECT_EQ(testy::Tekst(baza.Polaczenie, "SELECT Nazwisko FROM Klienci"), "Stary");
    EXPECT_FALSE(fs::exists(SciezkaPlikuTymczasowego()));
}
