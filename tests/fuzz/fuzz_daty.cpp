// Dates typed or read from files, and the date dialog's reader.
#include "Fuzz.h"
#include "core/Daty.h"

using namespace kredana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string_view tekst = fuzz::Tekst(dane, rozmiar);
    // The date dialog reads only what the general reader reads.
    const int zPola = DataZPolaDaty(tekst);
    int ogolnie = 0;
    fuzz::Sprawdz(zPola == 0 || (DataZTekstu(tekst, ogolnie) && ogolnie == zPola),
                  "the date dialog reads a day the general reader does not");
    int dzien = 0;
    if (DataZTekstu(tekst, dzien)) {
        int znowu = 0;
        fuzz::Sprawdz(DataZTekstu(DataNaTekst(dzien), znowu) && znowu == dzien,
                      "a date read does not read back from its text");
        (void)DzienTygodniaSkrot(dzien);
    }
    return 0;
}
