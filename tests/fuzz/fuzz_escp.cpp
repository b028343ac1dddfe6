// The ESC/P converter of the dot-matrix printer: any document lines.
#include "Fuzz.h"
#include "printing/EscP.h"

#include <vector>

using namespace kredana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string_view tekst = fuzz::Tekst(dane, rozmiar);
    std::vector<std::string> linie;
    std::size_t poczatek = 0;
    // i runs up to the size inclusive, so the last piece is kept even when empty: "a\nb\n" gives
    // "a", "b" and "".
    for (std::size_t i = 0; i <= tekst.size(); ++i) {
        if (i == tekst.size() || tekst[i] == '\n') {
            linie.emplace_back(tekst.substr(poczatek, i - poczatek));
            poczatek = i + 1;
        }
    }
    for (const std::string& l : linie) {
        (void)LiniaDoEscP(l);
    }
    TUstawieniaIglowej u;
    // The input length's parity picks Pauza, so both settings get fuzzed.
    u.Pauza = rozmiar % 2 == 1;
    for (const TCzescEscP& czesc : SkomponujEscP(linie, u)) {
        (void)ScalCzesc(czesc);
    }
    return 0;
}
