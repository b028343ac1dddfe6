/*
 * Checks the binary settings record kept in Kredana.dat inside a temporary folder: reading a
 * missing file, the 310-byte layout a write produces, a full round trip, converting a 309-byte
 * record, rejecting other sizes, the folder length limit and the fiscal printer check. Each test
 * starts from its own empty folder, so no file carries over between tests.
 */
#include "core/UstawieniaLokalne.h"
#include "tests/support/FolderTymczasowy.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kredana;

TEST(UstawieniaLokalne, BrakPlikuToDomyslne) {
    testy::TFolderTymczasowy folder;
    TUstawieniaLokalne u;
    u.ZalogowanyKasjer = 7;
    // A missing file is not an error: the result is BrakPliku and the struct is reset, so the
    // cashier 7 set above is gone.
    EXPECT_EQ(WczytajUstawieniaLokalne(u), TWynikUstawien::BrakPliku);
    EXPECT_EQ(u, TUstawieniaLokalne{});
    // Reading alone never creates the file.
    EXPECT_FALSE(std::filesystem::exists(folder / "Kredana.dat"));

    // The first writer creates a 310-byte file of the defaults plus its change.
    u.ZalogowanyKasjer = 7;
    ASSERT_TRUE(ZapiszUstawieniaLokalne(u));
    const std::string b = folder.CzytajPlik("Kredana.dat");
    ASSERT_EQ(b.size(), 310u);
    // Cashier 7 as four little-endian bytes.
    EXPECT_EQ(b.substr(0, 4), std::string("\x07\x00\x00\x00", 4));
    // The folder's length byte: zero characters for the default empty folder.
    EXPECT_EQ(b[4], 0);
    EXPECT_EQ(b.substr(260, 3), std::string(3, '\0'));
    EXPECT_EQ(b[278], 3);
    EXPECT_EQ(b.substr(279, 4), std::string("\x01\x00\x00\x00", 4));
    // Six four-byte slots from offset 283 to 306, each holding one letter followed by three zero
    // bytes.
    const std::string litery[] = {"A", "B", "C", "D", "E", "G"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(b.substr(283 + 4 * i, 4), litery[i] + std::string(3, '\0')) << i;
    }
    EXPECT_EQ(b[307], 1);
    EXPECT_EQ(b[308], 1);
    EXPECT_EQ(b[309], 0);
    // No temporary file is left beside the record after the write.
    EXPECT_FALSE(std::filesystem::exists(folder / "Kredana.dat.tmp"));
}

TEST(UstawieniaLokalne, ZapisIOdczytWszystkichPol) {
    testy::TFolderTymczasowy folder;
    TUstawieniaLokalne u;
    u.ZalogowanyKasjer = -2;
    u.KatalogKopii = "/home/kasa/Kopie łódź/";
    u.RodzajDrukarki = 1;
    u.Papier = 2;
    u.RemanentODDO = 1;
    u.Wciagnac = 3;
    u.Wysunac = -4;
    u.PrzesunWPrawo = 70000;
    u.PortUSB = 1;
    u.BezKopii = 1;
    u.Pauza = 1;
    u.DrukarkaFiskalna = 2;
    u.PortCOM = 4;
    u.LiteraVATzw = 'F';
    u.PolskieZnaki = 0;
    u.DwiePozycjeNaParagonieOdkup = 0;
    u.DwiePozycjeNaParagonieVATMarza = 1;
    ASSERT_TRUE(ZapiszUstawieniaLokalne(u));
    const std::string b = folder.CzytajPlik("Kredana.dat");
    // 22 is the character count of the folder text, where each Polish letter is one byte; its
    // UTF-8 form would be 25 bytes.
    EXPECT_EQ(static_cast<unsigned char>(b[4]), 22u); // characters of code page 1250, not UTF-8 bytes
    // 70000 is 0x00011170, stored little-endian at offset 271 as 70 11 01 00.
    EXPECT_EQ(b.substr(271, 4), std::string("\x70\x11\x01\x00", 4));
    TUstawieniaLokalne odczytane;
    ASSERT_EQ(WczytajUstawieniaLokalne(odczytane), TWynikUstawien::Ok);
    // The round trip covers negative values (-2, -4) and a folder with Polish letters.
    EXPECT_EQ(odczytane, u);
}

TEST(UstawieniaLokalne, KonwersjaStaregoRekordu) {
    testy::TFolderTymczasowy folder;
    std::string stary(309, '\0');
    for (int i = 0; i < 309; ++i) {
        // A running pattern gives every byte its own value, so any moved or dropped byte shows up
        // in the comparisons.
        stary[i] = static_cast<char>(i * 7 + 1);
    }
    stary[4] = 3; // a folder of three characters; the bytes after it are not significant
    stary[308] = 1;
    folder.ZapiszPlik("Kredana.dat", stary);
    ASSERT_TRUE(PrzekonwertujPlikUstawien());
    const std::string nowy = folder.CzytajPlik("Kredana.dat");
    ASSERT_EQ(nowy.size(), 310u);
    // Cashier, length byte and the three folder characters are copied as they are.
    EXPECT_EQ(nowy.substr(0, 8), stary.substr(0, 8));
    // The unused remainder of the folder area, up to offset 260, is written as zeros.
    EXPECT_EQ(nowy.substr(8, 252), std::string(252, '\0'));
    EXPECT_EQ(nowy.substr(260, 48), stary.substr(260, 48));
    EXPECT_EQ(nowy[308], 1);
    // The converted record gains a final byte set to 1.
    EXPECT_EQ(nowy[309], 1);

    // A 310-byte file is read as it is, whatever the database says.
    ASSERT_TRUE(PrzekonwertujPlikUstawien());
    EXPECT_EQ(folder.CzytajPlik("Kredana.dat"), nowy);
}

TEST(UstawieniaLokalne, PlikZlegoRozmiaruKonczyStart) {
    testy::TFolderTymczasowy folder;
    // Sizes just under, just over and far from 309 or 310 are all refused, and the file is left as
    // it was.
    for (std::size_t rozmiar : {0u, 100u, 308u, 311u}) {
        folder.ZapiszPlik("Kredana.dat", std::string(rozmiar, '\x01'));
        std::string opis;
        EXPECT_FALSE(PrzekonwertujPlikUstawien(&opis)) << rozmiar;
        EXPECT_EQ(folder.CzytajPlik("Kredana.dat").size(), rozmiar);
        TUstawieniaLokalne u;
        EXPECT_EQ(WczytajUstawieniaLokalne(u), TWynikUstawien::Blad) << rozmiar;
    }
    // The startup error text names the settings file.
    EXPECT_NE(std::string(kKomunikatBleduUstawien).find("Kredana.dat"), std::string::npos);
}

TEST(UstawieniaLokalne, KatalogPonad255Znakow) {
    EXPECT_TRUE(CzyKatalogMiesciSie(std::string(255, 'x')));
    EXPECT_FALSE(CzyKatalogMiesciSie(std::string(256, 'x')));
    std::string polskie;
    for (int i = 0; i < 255; ++i) {
        polskie += "ż";
    }
    // 255 'ż' take 510 UTF-8 bytes but count as 255 characters, so the limit is on characters, not
    // bytes.
    EXPECT_TRUE(CzyKatalogMiesciSie(polskie));
}

TEST(UstawieniaLokalne, DrukarkaFiskalnaWlaczonaDlaTrzechRodzajow) {
    // 0 Posnet Thermal, 1 Posnet, 2 ELZAB print; 3 is "Wyłączona", and a
    // value past the list (a damaged record) prints nothing either.
    const std::pair<std::uint8_t, bool> przypadki[] = {{0, true},  {1, true},  {2, true},
                                                       {3, false}, {4, false}, {255, false}};
    for (const auto& [wartosc, wlaczona] : przypadki) {
        TUstawieniaLokalne u;
        u.DrukarkaFiskalna = wartosc;
        EXPECT_EQ(DrukarkaFiskalnaWlaczona(u), wlaczona) << int{wartosc};
    }
    // The default record leaves the fiscal printer off.
    EXPECT_FALSE(DrukarkaFiskalnaWlaczona(TUstawieniaLokalne{}));
}
