/*
 * Builds the daily and periodic report commands from day numbers. Posnet and Posnet Thermal bodies
 * are framed by RamkaPosnet and RamkaPosnetThermal, while ELZAB bytes go out unframed.
 */
#include "printing/RaportyFiskalne.h"

#include "core/Daty.h"
#include "printing/RamkiFiskalne.h"

#include <cstdio>

namespace kredana {

namespace {

// YY;MM;DD with the last two digits of the year.
std::string DataPosnetThermal(int dzien) {
    const auto d = DataZNumeruDnia(dzien);
    char bufor[40];
    // Each part is printed with at least two digits, so day 5 gives "05".
    std::snprintf(bufor, sizeof bufor, "%02d;%02d;%02d", d.Rok % 100, d.Miesiac, d.Dzien);
    return bufor;
}

void DopiszDateElzab(std::string& r, int dzien) {
    const auto d = DataZNumeruDnia(dzien);
    const int rok = d.Rok >= 1000 && d.Rok <= 9999 ? d.Rok % 100 : 0;
    for (const int liczba : {rok, d.Miesiac, d.Dzien}) {
        // Each byte holds a digit's value, not its character; /10 %10 keeps only the tens digit,
        // so month 12 gives bytes 1 and 2.
        r += static_cast<char>(liczba / 10 % 10);
        r += static_cast<char>(liczba % 10);
    }
}

} // namespace

std::string RaportDobowyPosnetThermal(int dzien) {
    return RamkaPosnetThermal("1;" + DataPosnetThermal(dzien) + "#r");
}

std::string RaportDobowyPosnet(int dzien) {
    return RamkaPosnet("dailyrep\tda" + DataNaTekst(dzien) + "\t");
}

std::string RaportOkresowyPosnetThermal(int od, int do_) {
    return RamkaPosnetThermal(DataPosnetThermal(od) + ";" + DataPosnetThermal(do_) + ";0#o");
}

std::string RaportOkresowyPosnet(int od, int do_) {
    return RamkaPosnet("periodicrepbydates\tfd" + DataNaTekst(od) + "\ttd" + DataNaTekst(do_) + "\t");
}

std::string RaportDobowyElzab() {
    return "\x1b%";
}

std::string RaportOkresowyElzab(int od, int do_) {
    std::string r = "\x1b(";
    DopiszDateElzab(r, od);
    DopiszDateElzab(r, do_);
    return r;
}

} // namespace kredana
