/*
 * Tests SkopiujBazeDanych, which copies a database file to a named backup and replaces an earlier
 * copy of that name only when the new copy succeeds. Also tests the helpers that choose the backup
 * folder and file name. The fixture creates a database at SciezkaBazy() holding one table T, and
 * IloscWierszy counts T's rows in a copy opened read-only.
 */
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/KopiaBazy.h"
#include "core/UstawieniaLokalne.h"
#include "tests/support/FolderTymczasowy.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kredana;
namespace fs = std::filesystem;

namespace {

std::int64_t IloscWierszy(const fs::path& plik) {
    TPolaczenie p;
    p.Otworz(plik, TPolaczenie::Tryb::TylkoOdczyt);
    TZapytanie q(p);
    q.Dodaj("SELECT COUNT(1) AS Ilosc FROM T");
    q.Otworz();
    return q.Pole("Ilosc").JakoInt();
}

class KopiaBazy : public ::testing::Test {
protected:
    void SetUp() override {
        baza.Polaczenie.Otworz(SciezkaBazy(), TPolaczenie::Tryb::Utworz);
        baza.Polaczenie.Wykonaj("CREATE TABLE T (ID INTEGER PRIMARY KEY, Opis TEXT)");
        fs::create_directories(folder / "Kopie");
    }
    void Wstaw(int ile) {
        TTransakcja t(baza.Polaczenie);
        for (int i = 0; i < ile; ++i) {
            baza.Polaczenie.Wykonaj("INSERT INTO T (Opis) VALUES ('wiersz')");
        }
        t.Zatwierdz();
    }
    // folder is declared before baza, so it is built first and destroyed last, after the
    // connection is gone.
    testy::TFolderTymczasowy folder;
    TBaza baza;
};

} // namespace

TEST_F(KopiaBazy, KopiaZawieraWierszeZapisanePrzedChwila) {
    // Rows committed just before the copy must already be in it.
    Wstaw(3);
    const fs::path cel = folder / "Kopie" / "Kredana.dpl";
    ASSERT_EQ(SkopiujBazeDanych(SciezkaBazy(), cel).wynik, 0);
    EXPECT_EQ(IloscWierszy(cel), 3);
    // A later copy of the same name replaces the earlier one.
    Wstaw(2);
    ASSERT_EQ(SkopiujBazeDanych(SciezkaBazy(), cel).wynik, 0);
    EXPECT_EQ(IloscWierszy(cel), 5);
    for (const auto& wpis : fs::directory_iterator(folder / "Kopie")) {
        EXPECT_EQ(wpis.path().filename(), "Kredana.dpl"); // no temporary file left behind
    }
}

TEST_F(KopiaBazy, NieudanaKopiaZostawiaPoprzednia) {
    Wstaw(4);
    const fs::path cel = folder / "Kopie" / "Kredana.dpl";
    ASSERT_EQ(SkopiujBazeDanych(SciezkaBazy(), cel).wynik, 0);

    // A source that is no database: the copy fails, naming the file damaged,
    // and the old one stays.
    folder.ZapiszPlik("Zepsuta.dpl", std::string(4096, 'x'));
    const TWynikProby wynik = SkopiujBazeDanych(folder / "Zepsuta.dpl", cel);
    EXPECT_EQ(wynik.wynik, -1);
    EXPECT_EQ(wynik.komunikat, kKomunikatBazaUszkodzona);
    // The failed copy leaves the earlier one with its 4 rows.
    EXPECT_EQ(IloscWierszy(cel), 4);

    // A name that cannot be replaced (a folder with files in it).
    fs::create_directories(folder / "Kopie" / "Zajete.dpl" / "x");
    EXPECT_EQ(SkopiujBazeDanych(SciezkaBazy(), folder / "Kopie" / "Zajete.dpl").komunikat,
              kKomunikatNieMoznaZastapicKopii);
    EXPECT_TRUE(fs::is_directory(folder / "Kopie" / "Zajete.dpl" / "x"));
    // The failure is also written to Error.log under the name WykonajKopieBazyDanych.
    EXPECT_NE(folder.CzytajPlik("Error.log").find("WykonajKopieBazyDanych"), std::string::npos);
}

TEST_F(KopiaBazy, FolderProgramuRozpoznanyPrzezDowiazanieIKropki) {
    fs::create_symlink(folder.Sciezka(), folder / "Kopie" / "link");
    // Paths are compared after resolving '..' and symbolic links, so both of those forms name the
    // program folder, while Kopie does not.
    EXPECT_TRUE(CzyFolderProgramu(folder.Sciezka()));
    EXPECT_TRUE(CzyFolderProgramu(folder / "Kopie" / ".."));
    EXPECT_TRUE(CzyFolderProgramu(folder / "Kopie" / "link"));
    EXPECT_FALSE(CzyFolderProgramu(folder / "Kopie"));
}

TEST_F(KopiaBazy, FolderZapamietanyWUstawieniach) {
    TUstawieniaLokalne u;
    // With nothing remembered the start folder is Backup, and asking for it creates it.
    EXPECT_EQ(FolderPoczatkowyKopii(u), folder / "Backup");
    EXPECT_TRUE(fs::is_directory(folder / "Backup"));

    ASSERT_TRUE(ZapamietajKatalogKopii(u, folder / "Kopie"));
    const std::string oczekiwany = (folder / "Kopie").string() + "/";
    EXPECT_EQ(u.KatalogKopii, oczekiwany);
    TUstawieniaLokalne odczytane;
    ASSERT_EQ(WczytajUstawieniaLokalne(odczytane), TWynikUstawien::Ok);
    // A fresh read of the local settings returns the folder, so it was written out and not only
    // kept in u.
    EXPECT_EQ(odczytane.KatalogKopii, oczekiwany);
    EXPECT_EQ(FolderPoczatkowyKopii(odczytane), fs::path(oczekiwany));

    // A folder that does not fit the record leaves the previous one.
    const fs::path dlugi = folder / std::string(250, 'd');
    // The call still returns true, while both u and the saved settings keep the earlier folder.
    ASSERT_TRUE(ZapamietajKatalogKopii(u, dlugi));
    EXPECT_EQ(u.KatalogKopii, oczekiwany);
    ASSERT_EQ(WczytajUstawieniaLokalne(odczytane), TWynikUstawien::Ok);
    EXPECT_EQ(odczytane.KatalogKopii, oczekiwany);
}

TEST(KopiaBazyNazwa, NazwaDomyslna) {
    EXPECT_EQ(DomyslnaNazwaKopii(false, 2026, 12, 3), "Kredana.dpl");
    // With a date, the name gets _YYYY_MM_DD with month and day padded to two digits, so day 3
    // becomes 03.
    EXPECT_EQ(DomyslnaNazwaKopii(true, 2026, 12, 3), "Kredana__2026_12_03.dpl");
}
