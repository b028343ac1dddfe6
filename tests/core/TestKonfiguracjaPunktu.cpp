/*
 * Tests reading the point configuration from Kredana.ini. A missing file is written with the
 * default text and then read. An existing file is parsed as sections with key=value lines, and
 * errors name the line number. Each read replaces everything the TKonfiguracjaPunktu held before.
 */
#include "core/KonfiguracjaPunktu.h"
#include "tests/support/FolderTymczasowy.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kredana;

TEST(KonfiguracjaPunktu, BrakPlikuZapisujeDomyslny) {
    // Kredana.ini is looked for, and written, in the temporary folder.
    testy::TFolderTymczasowy folder;
    TKonfiguracjaPunktu k;
    std::string blad;
    ASSERT_TRUE(WczytajKonfiguracjePunktu(k, &blad)) << blad;
    EXPECT_TRUE(std::filesystem::exists(folder / "Kredana.ini"));
    EXPECT_EQ(folder.CzytajPlik("Kredana.ini"), DomyslnaKonfiguracja());
    // A new database stores point 1: it must be known from the first start.
    ASSERT_NE(k.Punkt(1), nullptr);
    EXPECT_EQ(k.Punkt(2), nullptr);
    EXPECT_EQ(k.UrzadzenieLPT, "/dev/lp0");
    EXPECT_EQ(k.UrzadzenieCOM(1), "/dev/ttyS0");
    EXPECT_EQ(k.UrzadzenieCOM(3), "/dev/ttyS2");
    TDyrektywyPunktu d;
    // The field is set first to show that DyrektywyPunktu overwrites d rather than leaving it as
    // it was.
    d.WariantNumerZII = true;
    ASSERT_TRUE(k.DyrektywyPunktu(1, d));
    EXPECT_EQ(d, TDyrektywyPunktu{});

    // An edited file is read as it stands, not overwritten.
    folder.ZapiszPlik("Kredana.ini", "[Punkt2]\nUlica=ul. Długa 1\n");
    ASSERT_TRUE(WczytajKonfiguracjePunktu(k, &blad)) << blad;
    // Point 1 is gone because the new file has no [Punkt1]. Nothing from the earlier read
    // survives.
    EXPECT_EQ(k.Punkt(1), nullptr);
    ASSERT_NE(k.Punkt(2), nullptr);
    EXPECT_EQ(k.Punkt(2)->Ulica, "ul. Długa 1");
}

TEST(KonfiguracjaPunktu, CzytaSekcjeIKlucze) {
    // The text covers a byte-order mark, CRLF line ends, and ';' and '#' comment lines. It also
    // has blanks around '=', section, key and variant names in any letter case, and a section the
    // reader does not know, which is skipped.
    const std::string tekst = "\xEF\xBB\xBF; komentarz\r\n"
                              "[Firma]\r\n"
                              "Nazwa = Lombard Złoty Sp. z o.o.\r\n"
                              "NAZWA2= Oddział Pomorze \r\n"
                              "NIP=123-456-32-18\r\n"
                              "[punkt1]\r\n"
                              "nazwa=[[B]]Punkt Centrum[[B0]]\r\n"
                              "Ulica=ul. Świętojańska 5\r\n"
                              "Miasto=81-001 Gdynia\r\n"
                              "DomyslneMiasto=Gdynia\r\n"
                              "Wariant=WariantNumerZII\r\n"
                              "# drugi punkt\r\n"
                              "[Punkt12]\r\n"
                              "Wariant=wariantzmianadatyumowy\r\n"
                              "[Urzadzenia]\r\n"
                              "UrzadzenieLPT=/dev/usb/lp1\r\n"
                              "COM2=/dev/ttyUSB0\r\n"
                              "[Przyszla]\r\n"
                              "Cokolwiek=1\r\n";
    TKonfiguracjaPunktu k;
    std::string blad;
    ASSERT_TRUE(CzytajKonfiguracje(tekst, k, &blad)) << blad;
    EXPECT_EQ(k.FirmaNazwa, "Lombard Złoty Sp. z o.o.");
    EXPECT_EQ(k.FirmaNazwa2, "Oddział Pomorze");
    EXPECT_EQ(k.FirmaNIP, "123-456-32-18");
    ASSERT_NE(k.Punkt(1), nullptr);
    EXPECT_EQ(k.Punkt(1)->Nazwa, "[[B]]Punkt Centrum[[B0]]");
    EXPECT_EQ(k.Punkt(1)->Miasto, "81-001 Gdynia");
    EXPECT_EQ(k.Punkt(1)->DomyslneMiasto, "Gdynia");
    TDyrektywyPunktu d;
    ASSERT_TRUE(k.DyrektywyPunktu(1, d));
    TDyrektywyPunktu oczekiwane;
    oczekiwane.WariantNumerZII = true;
    EXPECT_EQ(d, oczekiwane);
    ASSERT_TRUE(k.DyrektywyPunktu(12, d));
    EXPECT_TRUE(d.WariantZmianaDatyUmowy);
    // For an unknown point the call returns false and still resets d to the defaults.
    EXPECT_FALSE(k.DyrektywyPunktu(3, d));
    EXPECT_EQ(d, TDyrektywyPunktu{});
    EXPECT_EQ(k.UrzadzenieLPT, "/dev/usb/lp1");
    EXPECT_EQ(k.UrzadzenieCOM(2), "/dev/ttyUSB0");
    // COM ports missing from the file keep their defaults, COMn being /dev/ttyS(n-1).
    EXPECT_EQ(k.UrzadzenieCOM(1), "/dev/ttyS0");
}

TEST(KonfiguracjaPunktu, BledyZNumeremWiersza) {
    struct {
        const char* tekst;
        const char* blad;
    } const przypadki[] = {
        {"Nazwa=X\n", "wiersz 1: klucz poza sekcją"},
        {"[Firma]\nbez znaku\n", "wiersz 2: oczekiwano klucz=wartość"},
        {"[Punkt0]\n", "wiersz 1: numer punktu"},
        {"[PunktA]\n", "wiersz 1: numer punktu"},
        {"[Punkt1\n", "wiersz 1: niezamknięta"},
        {"[Punkt1]\nWariant=WariantInny\n", "wiersz 2: nieznany wariant WariantInny"},
        {"[Urzadzenia]\nCOMx=/dev/ttyS9\n", "wiersz 2: numer portu COM"},
    };
    // Only part of each message is matched. Line numbers count from 1.
    for (const auto& p : przypadki) {
        TKonfiguracjaPunktu k;
        std::string blad;
        EXPECT_FALSE(CzytajKonfiguracje(p.tekst, k, &blad)) << p.tekst;
        EXPECT_NE(blad.find(p.blad), std::string::npos) << blad;
    }
}
