/*
 * Checks the daily and periodic report commands for Posnet Thermal and Posnet. Each command is
 * built from day numbers made by NumerDnia and wrapped in its protocol's frame and checksum.
 */
#include "core/Daty.h"
#include "printing/RaportyFiskalne.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

const std::string STX{'\x02'};
const std::string ETX{'\x03'};

TEST(RaportyFiskalne, Dobowy) {
    // Two-digit year, month and day, each with a leading zero.
    EXPECT_EQ(RaportDobowyPosnetThermal(NumerDnia(2024, 3, 5)), "\x1bP1;24;03;05#rA4\x1b\\");
    EXPECT_EQ(RaportDobowyPosnetThermal(NumerDnia(2000, 12, 31)), "\x1bP1;00;12;31#rA5\x1b\\");
    EXPECT_EQ(RaportDobowyPosnet(NumerDnia(2024, 3, 5)), STX + "dailyrep\tda2024-03-05\t#EE85" + ETX);
}

// The Thermal periodic command gives both dates as yy;mm;dd, adds ;0, and then the command
// letters. Posnet uses full ISO dates in fd and td.
TEST(RaportyFiskalne, Okresowy) {
    const int od = NumerDnia(2023, 12, 1), do_ = NumerDnia(2024, 1, 9);
    EXPECT_EQ(RaportOkresowyPosnetThermal(od, do_), "\x1bP23;12;01;24;01;09;0#o8E\x1b\\");
    EXPECT_EQ(RaportOkresowyPosnet(od, do_),
              STX + "periodicrepbydates\tfd2023-12-01\ttd2024-01-09\t#9144" + ETX);
}

} // namespace
