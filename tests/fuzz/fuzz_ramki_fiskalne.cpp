// Frames and numbers received from the fiscal printers.
#include "Fuzz.h"
#include "printing/RamkiFiskalne.h"

using namespace kredana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string_view odebrane = fuzz::Tekst(dane, rozmiar);
    (void)HexNaInt64(odebrane);
    (void)SprawdzRamkeFiskalna(odebrane);
    (void)OdpowiedzPosnetThermalPozytywna(odebrane);
    (void)OdpowiedzPosnetThermalInna(odebrane);
    (void)RamkaPosnetKompletna(odebrane);
    // The input is split at its middle for the two-part check; an odd length makes the second part
    // one byte longer, e.g. 5 bytes give 2 and 3.
    const std::size_t polowa = rozmiar / 2;
    (void)OcenOdpowiedzPosnet(odebrane.substr(0, polowa), odebrane.substr(polowa));
    return 0;
}
