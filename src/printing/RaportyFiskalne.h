#pragma once
#include <string>

namespace kredana {

// The framed commands of the fiscal reports, for dates given as day numbers.
// The printer's answer to a report is not awaited.
std::string RaportDobowyPosnetThermal(int dzien);
std::string RaportDobowyPosnet(int dzien);
std::string RaportOkresowyPosnetThermal(int od, int do_);
std::string RaportOkresowyPosnet(int od, int do_);

// ELZAB report commands, raw bytes awaiting ACK. The periodic one gives each
// date as six bytes of digit values: YYMMDD with the last two digits of a
// four-digit year (00 otherwise).
std::string RaportDobowyElzab();
std::string RaportOkresowyElzab(int od, int do_);

} // namespace kredana
