#pragma once
#include "core/Kwoty.h"

#include <string>
#include <vector>

namespace kredana {

struct TZegar;

// The fiscal printer as every window reaches it through the program context.
// The application makes the one link over the workstation's serial port;
// core knows only these operations.
class TDrukarkaFiskalnaProgramu {
public:
    virtual ~TDrukarkaFiskalnaProgramu() = default;
    // The item lines as one receipt of that total: 1 printed (or confirmed
    // as printed, or nothing to print), 0 after the cashier was told why not.
    virtual int WydrukFiskalnyParagon(const std::vector<std::string>& linie, TKwota suma) = 0;
    // The daily report for today on the given clock.
    virtual void WydrukFiskalnyDobowy(const TZegar& zegar) = 0;
    // The periodic report for the days od to do_.
    virtual void WydrukFiskalnyOkresowy(int od, int do_) = 0;
};

} // namespace kredana
