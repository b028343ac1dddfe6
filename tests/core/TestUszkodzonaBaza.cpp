#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/KopiaBazy.h"
#include "core/OperacjaBazy.h"
#include "core/StartBazy.h"
#include "core/TworzenieBazy.h"
#include "core/ZaladowanieBazy.h"
#include "core/ZapiszBlad.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/VfsUsterek.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace kredana;
namespace fs = std::filesystem;

namespace {

// The first page of a table or index, as the file's schema gives it.
std::uint32_t PierwszaStrona(TPolaczenie& polaczenie, const std::string& nazwa) {
    return static_cast<std::uint32_t>(testy::Liczba(
        polaczenie, "SELECT rootpage FROM sqlite_schema WHERE name='" + nazwa + "' COLLATE NOCASE"));
}

// Overwrites bytes of a closed file in place, as a failing disk would.
void Nadpisz(const fs::path& plik, std::streamoff polozenie, const std::string& bajty) {
    std::fstream f(plik, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(polozenie);
    f.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
}

// A page whose b-tree page type is no page type at all.
void ZepsujStrone(const fs::path& plik, std::uint32_t strona) {
    Nadpisz(plik, static_cast<std::streamoff>(strona - 1) * 4096, std::string(1, '\xFF'));
}

class UszkodzonaBaza : public ::testing::Test {
protected:
    void SetUp() override {
        std::string blad;
        ASSERT_EQ(UtworzBazeDanych(baza.Polaczenie, blad), 0) << blad;
        if (!baza.CzyBazaDostepna()) {
            baza.Polaczenie.Otworz(SciezkaBazy());
        }
        baza.Polaczenie.Wykonaj("CREATE TABLE Proba (Nazwa TEXT)");
        baza.Polaczenie.Wykonaj("CREATE TABLE Inna (Nazwa TEXT)");
        stronaProby = PierwszaStrona(baza.Polaczenie, "Proba");
        stronaUstawien = PierwszaStrona(baza.Polaczenie, "MAINSQLSETTINGS");
        baza.Zamknij();
    }

    int Dodaj(const std::string& tabela) {
        return WykonajOperacje(baza, "Test.Dodaj 1", TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q) {
            q.Dodaj("INSERT INTO " + tabela + " (Nazwa) VALUES (:par_Nazwa)");
            q.Ustaw(":par_Nazwa", "Nowy");
            q.Wykonaj();
        });
    }

    std::string Bajty() const { return folder.CzytajPlik("Kredana.dpl"); }

    testy::TFolderTymczasowy folder;
    TBaza baza;
    std::string komunikat;
    std::uint32_t stronaProby = 0;
    std::uint32_t stronaUstawien = 0;
};

// A page that reads back damaged in a later write, whether SQLite is told so
// by the file layer or finds the page itself malformed: the write fails with
// the message that names the damage, the entry is logged, and from then on
// the connection writes nothing more, not even to a table that reads well.
TEST_F(UszkodzonaBaza, UszkodzenieWPozniejszymZapisieKonczyZapisy) {
    for (const bool kodPliku : {true, false}) {
        SCOPED_TRACE(kodPliku ? "SQLITE_CORRUPT from the file" : "garbled page");
        testy::TVfsUsterek vfs;
        baza.Polaczenie.Otworz(SciezkaBazy());
        ASSERT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(1) FROM Inna"), 0);
        const std::string przed = Bajty();
        if (kodPliku) {
            vfs.UstawBladOdczytu(stronaProby, SQLITE_CORRUPT);
        } else {
            vfs.PsujStrone(stronaProby);
        }
        vfs.PobierzIloscZapisow();

        EXPECT_EQ(Dodaj("Proba"), -1);
        EXPECT_EQ(komunikat, kKomunikatBazaUszkodzona);
        EXPECT_TRUE(baza.Polaczenie.CzyUszkodzona());
        EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
        EXPECT_NE(folder.CzytajPlik("Error.log").find("FUNKCJA.: Test.Dodaj 1"), std::string::npos);

        vfs.UstawBladOdczytu(0, 0);
        vfs.PsujStrone(0);
        EXPECT_EQ(Dodaj("Inna"), -1);
        EXPECT_EQ(komunikat, kKomunikatBazaUszkodzona);
        EXPECT_THROW(baza.Polaczenie.Wykonaj("INSERT INTO Inna (Nazwa) VALUES ('x')"), BladBazy);
        EXPECT_EQ(vfs.PobierzIloscZapisow(), 0);
        EXPECT_EQ(Bajty(), przed);
        baza.Zamknij();
        fs::remove(folder / "Error.log");
    }
}

// A disk that refuses a write is no damage: the plain write failure, rolled
// back, and the connection writes again once the disk takes it.
TEST_F(UszkodzonaBaza, NieudanyZapisToNieUszkodzenie) {
    for (const int kod : {SQLITE_FULL, SQLITE_IOERR_WRITE}) {
        SCOPED_TRACE(kod);
        testy::TVfsUsterek vfs;
        baza.Polaczenie.Otworz(SciezkaBazy());
        vfs.UstawBladZapisu(kod);
        EXPECT_EQ(Dodaj("Proba"), -1);
        EXPECT_EQ(komunikat, kKomunikatNieMoznaZmienic);
        EXPECT_FALSE(baza.Polaczenie.CzyUszkodzona());
        vfs.UstawBladZapisu(0);
        EXPECT_EQ(Dodaj("Proba"), 0) << komunikat;
        baza.Zamknij();
    }
    baza.Polaczenie.Otworz(SciezkaBazy());
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(1) FROM Proba"), 2);
}

// The start reads the header, the schema and the pages of its reads: a file
// that is no database, or one whose page reads back damaged, stops the start
// with the damage named; the main window's load says the same and closes.
TEST_F(UszkodzonaBaza, StartNazywaUszkodzenie) {
    {
        // The start accepts only its own table set.
        TPolaczenie polaczenie;
        polaczenie.Otworz(SciezkaBazy());
        polaczenie.Wykonaj("DROP TABLE Proba");
        polaczenie.Wykonaj("DROP TABLE Inna");
    }
    ASSERT_GT(WersjaBazyDanych().wynik, 0);
    ASSERT_NE(stronaUstawien, 0U);
    {
        testy::TVfsUsterek vfs;
        vfs.PsujStrone(stronaUstawien);
        const TWynikProby wersja = WersjaBazyDanych();
        EXPECT_EQ(wersja.wynik, -1);
        EXPECT_EQ(wersja.komunikat, kKomunikatBazaUszkodzonaStart);
        EXPECT_TRUE(wersja.uszkodzona);

        const TWynikProby wczytanie = ZaladujBaze(baza, 45000, {});
        EXPECT_EQ(wczytanie.wynik, -1);
        EXPECT_EQ(wczytanie.komunikat, kKomunikatBazaUszkodzona);
        EXPECT_FALSE(baza.CzyBazaDostepna());
        EXPECT_EQ(vfs.PobierzIloscZapisow(), 0);
    }
    {
        testy::TVfsUsterek vfs;
        vfs.PsujStrone(1);
        const TWynikProby schemat = CzySaKasjerzy();
        EXPECT_EQ(schemat.komunikat, kKomunikatBazaUszkodzonaStart);
    }

    Nadpisz(SciezkaBazy(), 0, "To nie jest baza");
    for (const TWynikProby& wynik : {WersjaBazyDanych(), CzySaKasjerzy()}) {
        EXPECT_EQ(wynik.wynik, -1);
        EXPECT_EQ(wynik.komunikat, kKomunikatBazaUszkodzonaStart);
        EXPECT_TRUE(wynik.uszkodzona);
    }
    const TWynikProby wczytanie = ZaladujBaze(baza, 45000, {});
    EXPECT_EQ(wczytanie.komunikat, kKomunikatBazaUszkodzona);
    EXPECT_FALSE(baza.CzyBazaDostepna());
}

// The backup's check of its copy finds the live file damaged (a page of it
// overwritten, or its header): the damage is named, not a plain failed copy,
// and no copy is left. A copy that cannot be written is the plain failure.
TEST_F(UszkodzonaBaza, KopiaNazywaUszkodzenieZywejBazy) {
    fs::create_directories(folder / "Kopie");
    const fs::path cel = folder / "Kopie" / "Kredana.dpl";
    {
        testy::TVfsUsterek vfs;
        vfs.UstawBladZapisu(SQLITE_FULL);
        const TWynikProby pelnyDysk = SkopiujBazeDanych(SciezkaBazy(), cel);
        EXPECT_EQ(pelnyDysk.komunikat, kKomunikatKopiaNieudana);
        EXPECT_FALSE(pelnyDysk.uszkodzona);
    }

    ZepsujStrone(SciezkaBazy(), stronaProby);
    const TWynikProby strona = SkopiujBazeDanych(SciezkaBazy(), cel);
    EXPECT_EQ(strona.wynik, -1);
    EXPECT_EQ(strona.komunikat, kKomunikatBazaUszkodzona);
    EXPECT_TRUE(strona.uszkodzona);

    Nadpisz(SciezkaBazy(), 0, "To nie jest baza");
    const TWynikProby naglowek = SkopiujBazeDanych(SciezkaBazy(), cel);
    EXPECT_EQ(naglowek.komunikat, kKomunikatBazaUszkodzona);
    EXPECT_TRUE(naglowek.uszkodzona);
    EXPECT_TRUE(fs::is_empty(folder / "Kopie"));
    EXPECT_NE(folder.CzytajPlik("Error.log").find("WykonajKopieBazyDanych 2"), std::string::npos);
}

// "Error.log" that cannot be opened (a folder of that name) or written (a full
// disk): the entry goes to standard error. A log that takes it leaves
// standard error alone.
TEST(ZapiszBladNaStderr, WpisNaStderrGdyLogNieDoZapisu) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> przypadki = {
        {"zapisywalny", [](const fs::path&) {}},
        {"folder zamiast pliku", [](const fs::path& log) { fs::create_directory(log); }},
        {"pełny dysk", [](const fs::path& log) { fs::create_symlink("/dev/full", log); }},
    };
    for (const auto& [nazwa, przygotuj] : przypadki) {
        SCOPED_TRACE(nazwa);
        testy::TFolderTymczasowy folder;
        przygotuj(folder / "Error.log");
        ::testing::internal::CaptureStderr();
        ZapiszBlad("database or disk is full", "INSERT INTO Proba", "Test.Dodaj 1");
        const std::string stderrTekst = ::testing::internal::GetCapturedStderr();
        if (std::string_view(nazwa) == "zapisywalny") {
            EXPECT_EQ(stderrTekst, "");
            EXPECT_NE(folder.CzytajPlik("Error.log").find("Test.Dodaj 1"), std::string::npos);
        } else {
            EXPECT_NE(stderrTekst.find("BŁĄD....: database or disk is full\r\n"), std::string::npos);
            EXPECT_NE(stderrTekst.find("SQL.....: INSERT INTO Proba\r\n"), std::string::npos);
            EXPECT_NE(stderrTekst.find("FUNKCJA.: Test.Dodaj 1\r\n"), std::string::npos);
        }
    }
}

} // namespace
