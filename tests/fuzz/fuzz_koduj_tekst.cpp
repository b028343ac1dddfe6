// The unscrambling of stored values: any column text, any key.
#include "Fuzz.h"
#include "core/KodujTekst.h"

using namespace kredana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string_view tekst = fuzz::Tekst(dane, rozmiar);
    (void)OdkodujZBazy(tekst);
    const std::size_t polowa = rozmiar / 2;
    std::string wynik;
    KodujTekst(tekst.substr(0, polowa), tekst.substr(polowa), 1, wynik);
    return 0;
}
