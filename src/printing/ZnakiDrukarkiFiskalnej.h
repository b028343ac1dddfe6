#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace kredana {

struct TUstawieniaLokalne;

// The protocol of the workstation's fiscal printer, as kept in the
// workstation record.
enum class TDrukarkaFiskalna : std::uint8_t { PosnetThermal = 0, PosnetPosnet = 1, Elzab = 2, Wylaczona = 3 };

// Any value the record does not know counts as no fiscal printer.
TDrukarkaFiskalna RodzajDrukarkiFiskalnej(const TUstawieniaLokalne& u);

// A text (UTF-8) as the bytes the configured fiscal printer prints: first
// taken to code page 1250 (with the Polish letters made plain when the
// workstation prints none), then the Polish letters moved to the printer's
// code page - Mazovia for Posnet Thermal, 852 for ELZAB; Posnet prints code
// page 1250 itself. With no fiscal printer the code page 1250 bytes.
std::string ZnakiDrukarkiFiskalnej(std::string_view tekst, const TUstawieniaLokalne& u);

} // namespace kredana
