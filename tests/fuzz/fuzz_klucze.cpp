// The identity-card, PESEL and NIP keys of a client.
#include "Fuzz.h"
#include "core/Teksty.h"

using namespace kredana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string_view tekst = fuzz::Tekst(dane, rozmiar);
    std::int64_t klucz = 0;
    (void)NIPZTekstu(tekst, klucz);
    (void)NrDowoduZTekstu(tekst, klucz);
    (void)PESELZTekstu(tekst, klucz);
    return 0;
}
