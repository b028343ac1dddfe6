/*
 * Checks the text entries that ZapiszBlad appends to Error.log, and that a log it cannot write
 * makes it no exception.
 */
#include "core/StronaKodowa.h"
#include "core/ZapiszBlad.h"
#include "tests/support/FolderTymczasowy.h"

#include <gtest/gtest.h>

#include <regex>

using namespace kredana;

TEST(ZapiszBlad, PierwszyIKolejnyWpis) {
    testy::TFolderTymczasowy folder;
    // CR LF pairs in the SQL text become single spaces in the entry, as the expected pattern
    // shows.
    ZapiszBlad("disk I/O error", "SELECT\r\nSET2\r\nFROM MAINSQLSETTINGS\r\n", "CzySaKasjerzy 1");
    const std::string pierwszy = folder.CzytajPlik("Error.log");
    // An entry is four labelled lines (date, error, SQL, function), each ending in CR LF. The file
    // is in code page 1250, so the error label is matched as those bytes.
    const std::regex wzor("DATA\\.\\.\\.\\.: \\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\r\n"
                          "B\xA3\xA5"
                          "D\\.\\.\\.\\.: disk I/O error\r\n"
                          "SQL\\.\\.\\.\\.\\.: SELECT SET2 FROM MAINSQLSETTINGS \r\n"
                          "FUNKCJA\\.: CzySaKasjerzy 1\r\n");
    EXPECT_TRUE(std::regex_match(pierwszy, wzor)) << pierwszy;

    ZapiszBlad("błąd\r\ndrugi", "UPDATE\rX\nY", "TKredanaMainForm.Wczytaj 1");
    const std::string oba = folder.CzytajPlik("Error.log");
    // A second call appends: the first entry stays byte for byte.
    ASSERT_EQ(oba.substr(0, pierwszy.size()), pierwszy);
    // Converted back from code page 1250 so it can be compared with the UTF-8 literals.
    const std::string drugi = ZCP1250(oba.substr(pierwszy.size()));
    // Each later entry opens with an empty line that separates it from the one before.
    EXPECT_EQ(drugi.substr(0, 2), "\r\n");
    // In the error text a CR LF pair is kept, unlike in the SQL line.
    EXPECT_NE(drugi.find("\r\nBŁĄD....: błąd\r\ndrugi\r\n"), std::string::npos);
    // Lone CR and LF characters stay as they are.
    EXPECT_NE(drugi.find("SQL.....: UPDATE\rX\nY\r\n"), std::string::npos);
    EXPECT_NE(drugi.find("FUNKCJA.: TKredanaMainForm.Wczytaj 1\r\n"), std::string::npos);
}

TEST(ZapiszBlad, NieRzucaGdyNieMoznaPisac) {
    testy::TFolderTymczasowy folder;
    // The log folder points at a path that does not exist, so the log file cannot be opened.
    setenv("KREDANA_FOLDER", (folder.Sciezka() / "nie-ma-takiego").c_str(), 1);
    EXPECT_NO_THROW(ZapiszBlad("x", "y", "z"));
}
