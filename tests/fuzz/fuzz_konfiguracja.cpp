// The point's configuration "Kredana.ini" of any content.
#include "Fuzz.h"
#include "core/KonfiguracjaPunktu.h"

using namespace kredana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    TKonfiguracjaPunktu konfiguracja;
    std::string opis;
    (void)CzytajKonfiguracje(fuzz::Tekst(dane, rozmiar), konfiguracja, &opis);
    return 0;
}
