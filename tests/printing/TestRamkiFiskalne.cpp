/*
 * Checks the framing helpers of the two Posnet protocols. A Posnet Thermal frame is ESC P, the
 * body, a two-hex-digit XOR checksum, then ESC backslash. A Posnet frame is STX, the body, '#', a
 * four-hex-digit CRC16 of the body, then ETX. SprawdzRamkeFiskalna and OcenOdpowiedzPosnet read
 * replies back by recomputing that CRC and comparing the frame with OdpowiedzPosnetPozytywna of
 * the command name. HexNaInt64 turns hex text into a 64-bit integer, and the Thermal reply checks
 * look for fixed marker sequences.
 */
#include "printing/RamkiFiskalne.h"

#include "tests/support/Bajty.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

using testy::B;

// One-character strings, so that frames can be assembled with +.
const std::string STX{'\x02'};
const std::string ETX{'\x03'};

// The sum starts at FF and XORs in each byte, then prints as two upper-case hex digits. For
// example, for F0 01: FF^F0 is 0F and 0F^01 is 0E.
TEST(RamkiFiskalne, SumaKontrolnaXOR) {
    struct Przypadek {
        std::string tekst, suma;
    };
    const Przypadek przypadki[] = {
        {"", "FF"},
        {"1$h", "82"}, // FF ^ 31 ^ 24 ^ 68
        {"3#e", "8A"}, // FF ^ 33 ^ 23 ^ 65
        {"0$e", "8E"},
        {B({0xFF}), "00"},
        {B({0xF0, 0x01}), "0E"}, // bytes above 7Fh count unsigned; one-digit sums get a leading 0
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(SumaKontrolnaXOR(p.tekst), p.suma) << p.tekst;
    }
}

// The result is always four upper-case hex digits, and empty input gives 0000.
TEST(RamkiFiskalne, SumaKontrolnaCRC16) {
    struct Przypadek {
        std::string tekst, suma;
    };
    const Przypadek przypadki[] = {
        {"", "0000"},
        {"123456789", "31C3"}, // the XMODEM check value
        {"trinit\tbm1\t", "7B14"},
        {"trline\t", "56B5"},
        {"trinit\t?2038\t", "A1CF"},
        {"trend\t", "2902"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(SumaKontrolnaCRC16(p.tekst), p.suma) << p.tekst;
    }
}

// Each character shifts the total left by four bits and adds its digit. A non-hex character adds
// 0, so spaces after a digit still multiply it by 16. The arithmetic wraps in 64 bits, so sixteen
// F give -1 and a seventeenth digit pushes the first one out.
TEST(RamkiFiskalne, HexNaInt64) {
    struct Przypadek {
        std::string tekst;
        std::int64_t wartosc;
    };
    const Przypadek przypadki[] = {
        {"", 0},
        {"0", 0},
        {"7B14", 0x7B14},
        {"7b14", 0x7B14},
        {"ffff", 0xFFFF},
        {"7G14", 0x7014}, // a non-digit adds nothing but keeps its place
        {"  1", 1},
        {"1  ", 0x100},
        {"xyz!", 0},
        {"7FFFFFFFFFFFFFFF", INT64_MAX},
        {"FFFFFFFFFFFFFFFF", -1},
        {"10000000000000001", 1}, // longer than 16 digits wraps around
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(HexNaInt64(p.tekst), p.wartosc) << p.tekst;
    }
}

// A frame passes only if it starts with STX and ends with ETX, and four hex digits after '#' right
// before ETX match the CRC16 of the body. An empty body with #0000 is valid. STX followed directly
// by ETX is not.
TEST(RamkiFiskalne, SprawdzRamkeFiskalna) {
    struct Przypadek {
        std::string ramka;
        bool dobra;
    };
    const Przypadek przypadki[] = {
        {STX + "trline\t#56B5" + ETX, true},
        {STX + "trline\t#56b5" + ETX, true}, // digits of either case
        {STX + "trinit\t?2038\t#A1CF" + ETX, true},
        {STX + "#0000" + ETX, true}, // empty body
        {STX + "trline\t#56B6" + ETX, false},
        {STX + "trline\t#65B5" + ETX, false},
        {STX + "trline\t#56B5", false}, // no ETX
        {"trline\t#56B5" + ETX, false}, // no STX
        {"", false},
        {STX + ETX, false},
        {STX + "#000" + ETX, false}, // too short for four digits
        {STX + "trline\t#5XB5" + ETX, false},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(SprawdzRamkeFiskalna(p.ramka), p.dobra) << p.ramka;
    }
}

// An empty body still gets its checksum FF between the markers.
TEST(RamkiFiskalne, RamkaPosnetThermal) {
    EXPECT_EQ(RamkaPosnetThermal("1$h"), B({0x1B, 0x50, 0x31, 0x24, 0x68, 0x38, 0x32, 0x1B, 0x5C}));
    EXPECT_EQ(RamkaPosnetThermal("3#e"), "\x1bP3#e8A\x1b\\");
    EXPECT_EQ(RamkaPosnetThermal(""), "\x1bPFF\x1b\\");
}

// A positive reply needs ESC P0#Z as one run, and any bytes around it are ignored. The "other"
// reply only needs ESC P and #Z somewhere, so a positive reply matches both checks.
TEST(RamkiFiskalne, OdpowiedzPosnetThermal) {
    EXPECT_TRUE(OdpowiedzPosnetThermalPozytywna("\x1bP0#Z"));
    EXPECT_TRUE(OdpowiedzPosnetThermalPozytywna("xx\x1bP0#Z\x1b\\yy"));
    EXPECT_FALSE(OdpowiedzPosnetThermalPozytywna("\x1bP1#Z"));
    EXPECT_FALSE(OdpowiedzPosnetThermalPozytywna("P0#Z"));
    EXPECT_FALSE(OdpowiedzPosnetThermalPozytywna("\x1bP0#"));

    EXPECT_TRUE(OdpowiedzPosnetThermalInna("\x1bP1#Z"));
    EXPECT_TRUE(OdpowiedzPosnetThermalInna("#Z..\x1bP")); // both anywhere, in any order
    EXPECT_FALSE(OdpowiedzPosnetThermalInna("\x1bP1#"));
    EXPECT_FALSE(OdpowiedzPosnetThermalInna("P1#Z"));
}

TEST(RamkiFiskalne, RamkaPosnet) {
    EXPECT_EQ(RamkaPosnet("trinit\tbm1\t"), STX + "trinit\tbm1\t#7B14" + ETX);
    EXPECT_EQ(RamkaPosnet(""), STX + "#0000" + ETX);
    EXPECT_TRUE(SprawdzRamkeFiskalna(RamkaPosnet("trpayment\tty0\twa12550\tre0\t")));

    EXPECT_EQ(OdpowiedzPosnetPozytywna("trline"), STX + "trline\t#56B5" + ETX);
    EXPECT_EQ(OdpowiedzPosnetPozytywna("trend"), STX + "trend\t#2902" + ETX);

    // Completeness only asks that both STX and ETX be present, in any order and without any
    // checksum check.
    EXPECT_TRUE(RamkaPosnetKompletna(STX + "tr" + ETX));
    EXPECT_TRUE(RamkaPosnetKompletna(ETX + "x" + STX));
    EXPECT_FALSE(RamkaPosnetKompletna(STX + "trline\t#56B5"));
    EXPECT_FALSE(RamkaPosnetKompletna(""));
}

// An empty reply gives Brak. A failed frame check gives Uszkodzona, including a missing checksum
// or a byte before STX. A valid frame that is not byte-for-byte the positive reply to the command
// gives Odmowa. Only the exact positive reply gives Pozytywna.
TEST(RamkiFiskalne, OcenOdpowiedzPosnet) {
    struct Przypadek {
        std::string ramka, rozkaz;
        TOdpowiedzPosnet ocena;
    };
    const Przypadek przypadki[] = {
        {STX + "trline\t#56B5" + ETX, "trline", TOdpowiedzPosnet::Pozytywna},
        {"", "trline", TOdpowiedzPosnet::Brak},
        // The right reply with wrong CRC digits is damaged, not positive.
        {STX + "trline\t#56B4" + ETX, "trline", TOdpowiedzPosnet::Uszkodzona},
        {STX + "trline\t" + ETX, "trline", TOdpowiedzPosnet::Uszkodzona},
        // Lower-case digits pass the check but are not the exact reply.
        {STX + "trline\t#56b5" + ETX, "trline", TOdpowiedzPosnet::Odmowa},
        {STX + "trend\t#2902" + ETX, "trline", TOdpowiedzPosnet::Odmowa},
        {STX + "trinit\t?2038\t#A1CF" + ETX, "trinit", TOdpowiedzPosnet::Odmowa},
        {"x" + STX + "trline\t#56B5" + ETX, "trline", TOdpowiedzPosnet::Uszkodzona},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(OcenOdpowiedzPosnet(p.ramka, p.rozkaz), p.ocena) << p.ramka;
    }
}

} // namespace
