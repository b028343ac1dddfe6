// Dates typed or read from files.
#include "Fuzz.h"
#include "core/Daty.h"

using namespace kredana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    int dzien = 0;
    if (DataZTekstu(fuzz::Tekst(dane, rozmiar), dzien)) {
        int znowu = 0;
        fuzz::Sprawdz(DataZTekstu(DataNaTekst(dzien), znowu) && znowu == dzien,
                      "a date read does not read back from its text");
        (void)DzienTygodniaSkrot(dzien);
    }
    return 0;
}
