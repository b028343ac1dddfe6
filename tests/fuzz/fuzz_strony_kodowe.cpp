// The code-page converters: code page 1250 both ways, UTF-8 of any bytes, and
// the fiscal printers' Mazovia and 852 columns.
#include "Fuzz.h"
#include "core/StronaKodowa.h"
#include "core/UstawieniaLokalne.h"
#include "printing/ZnakiDrukarkiFiskalnej.h"

using namespace kredana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string_view bajty = fuzz::Tekst(dane, rozmiar);
    // Every code page 1250 byte has its character, and comes back.
    const std::string utf8 = ZCP1250(bajty);
    fuzz::Sprawdz(ZCP1250(NaCP1250(utf8)) == utf8, "code page 1250 text does not survive UTF-8");
    // Any bytes decode to characters that encode back to valid UTF-8.
    const std::u32string znaki = DekodujUtf8(bajty);
    const std::string zakodowane = KodujUtf8(znaki);
    fuzz::Sprawdz(DekodujUtf8(zakodowane) == znaki, "decoded UTF-8 does not survive its encoding");
    (void)NaCP1250(bajty);
    TUstawieniaLokalne u;
    for (std::uint8_t drukarka = 0; drukarka <= 3; ++drukarka) {
        for (std::uint8_t polskie = 0; polskie <= 1; ++polskie) {
            u.DrukarkaFiskalna = drukarka;
            u.PolskieZnaki = polskie;
            (void)ZnakiDrukarkiFiskalnej(bajty, u);
        }
    }
    return 0;
}
