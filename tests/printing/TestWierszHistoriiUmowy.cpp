#include "core/ZdarzeniaUmowy.h"
#include "printing/WydrukHistoriiUmowy.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

TZdarzenieUmowa Odkup(TKwota razem, TKwota oplaty) {
    TZdarzenieUmowa z;
    z.RodzajZdarzenia = TRodzajZdarzenia::Odbior;
    z.Data = 45000;
    z.KwotaPobrana = razem;
    z.Oplaty = oplaty;
    return z;
}

} // namespace

// An amount wider than its column is printed whole and the row grows; one
// that fits keeps the row at its width.
TEST(WierszHistoriiUmowy, KwotaSzerszaOdKolumnyDrukowanaCala) {
    const std::string zwykly = WierszHistoriiUmowy(Odkup(1'234'000'000, 56'000'000), TTypUmowy::KupnoOdkup);
    EXPECT_NE(zwykly.find(" |  1234,00 |   56,00 |"), std::string::npos) << zwykly;

    const std::string szeroki =
        WierszHistoriiUmowy(Odkup(120'000'000'000, 12'345'000'000), TTypUmowy::KupnoOdkup);
    EXPECT_NE(szeroki.find(" | 120000,00 | 12345,00 |"), std::string::npos) << szeroki;
    EXPECT_EQ(szeroki.size(), zwykly.size() + 2);
}
