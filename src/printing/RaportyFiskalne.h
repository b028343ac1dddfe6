#pragma once
#include <string>

namespace kredana {

// The framed commands of the fiscal reports, for dates given as day numbers.
// The printer's answer to a report is not awaited.
std::string RaportDobowyPosnetThermal(int dzien);
std::string RaportDobowyPosnet(int dzien);
std::string RaportOkresowyPosnetThermal(int od, int do_);
std::string RaportOkresowyPosnet(int od, int do_);

} // namespace kredana
