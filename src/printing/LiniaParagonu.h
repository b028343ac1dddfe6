#pragma once
#include "core/Kwoty.h"

#include <string>
#include <string_view>
#include <vector>

namespace kredana {

struct TUstawieniaLokalne;

// An amount in whole grosze, rounded half away from zero.
TKwota Grosze(TKwota kwota);
// An amount in Posnet Thermal commands: "0.00" with a decimal point.
std::string CenaPosnetThermal(TKwota cena);

// An amount in ELZAB commands: whole grosze (rounded half away from zero) as
// a 32-bit two's-complement number, least significant byte first.
std::string KwotaBinarnaElzab(TKwota kwota);

// One item of a receipt - one piece of the named goods at the given price,
// taxed under the letter ('A' to 'G') - as the line command of each printer
// protocol. The name is in UTF-8 and is cut (ELZAB also padded with blanks)
// by characters before it goes to the printer's code page.
std::string LiniaParagonuPosnetThermal(int numer, std::string_view nazwa, int litera, TKwota cena,
                                       const TUstawieniaLokalne& u);
std::string LiniaParagonuPosnet(std::string_view nazwa, int litera, TKwota cena, const TUstawieniaLokalne& u);
std::string LiniaParagonuElzab(std::string_view nazwa, int litera, TKwota cena, const TUstawieniaLokalne& u);

// Appends the item to the receipt's lines in the workstation's protocol,
// numbered after the lines already there; nothing when there is no fiscal
// printer.
void DodajLinieParagonu(std::vector<std::string>& linie, std::string_view nazwa, int litera, TKwota cena,
                        const TUstawieniaLokalne& u);

} // namespace kredana
