#include "tests/support/FolderTymczasowy.h"
#include "tests/support/Wzorzec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The golden-file comparison: silent on the same bytes; on a difference the
// stored file's path, the first line that differs with both versions (control
// bytes shown), and a copy of the produced document; with the update switch
// the stored file rewritten and the test passing.
TEST(Wzorzec, PorownanieIAktualizacja) {
    testy::TFolderTymczasowy folder;
    const std::string plik = (folder / "wzorzec.txt").string();
    folder.ZapiszPlik("wzorzec.txt", "RAPORT\nRazem:  10,00\nKoniec\n");

    EXPECT_EQ(testy::RoznicaWzorca(plik, testy::TekstLinii({"RAPORT", "Razem:  10,00", "Koniec"})), "");

    const std::string roznica = testy::RoznicaWzorca(plik, "RAPORT\nRazem:  12,00\x1b\nKoniec\n");
    EXPECT_NE(roznica.find(plik), std::string::npos) << roznica;
    EXPECT_NE(roznica.find("line 2"), std::string::npos) << roznica;
    EXPECT_NE(roznica.find(" - Razem:  10,00|"), std::string::npos) << roznica;
    EXPECT_NE(roznica.find(" + Razem:  12,00\\x1B|"), std::string::npos) << roznica;
    EXPECT_NE(roznica.find("kredana_wzorce"), std::string::npos) << roznica;
    EXPECT_EQ(folder.CzytajPlik("wzorzec.txt"), "RAPORT\nRazem:  10,00\nKoniec\n");

    EXPECT_NE(testy::RoznicaWzorca((folder / "brak.txt").string(), "x\n").find("missing"), std::string::npos);

    setenv("KREDANA_AKTUALIZUJ_WZORCE", "1", 1);
    EXPECT_EQ(testy::RoznicaWzorca(plik, "RAPORT\nRazem:  12,00\n"), "");
    unsetenv("KREDANA_AKTUALIZUJ_WZORCE");
    EXPECT_EQ(folder.CzytajPlik("wzorzec.txt"), "RAPORT\nRazem:  12,00\n");
    EXPECT_EQ(testy::RoznicaWzorca(plik, "RAPORT\nRazem:  12,00\n"), "");
}

} // namespace
