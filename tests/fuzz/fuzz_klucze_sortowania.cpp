// The sort key every searched text is stored with: any bytes, UTF-8 or not.
#include "Fuzz.h"
#include "core/Teksty.h"

using namespace kredana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string klucz = KluczSortowania(fuzz::Tekst(dane, rozmiar));
    fuzz::Sprawdz(klucz.size() % 2 == 0, "a sort key of odd length");
    return 0;
}
