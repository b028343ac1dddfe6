// The print mark-up splitter and the helpers that fit text to its columns.
#include "Fuzz.h"
#include "printing/ZnacznikiWydruku.h"

using namespace kredana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string_view linia = fuzz::Tekst(dane, rozmiar);
    (void)PodzielNaSegmenty(linia);
    (void)UsunZnacznikiWydruku(linia);
    (void)UsunWszystkieZnaczniki(linia);
    // Neutralised text is printed as it stands: no marker survives it.
    const std::string neutralny = NeutralizujZnaczniki(linia);
    fuzz::Sprawdz(UsunZnacznikiWydruku(neutralny) == neutralny, "a marker survives neutralising");
    for (int wyrownanie = 0; wyrownanie <= 2; ++wyrownanie) {
        (void)WyrownajPole(linia, 20, wyrownanie);
        (void)WyrownajTekst(linia, 20, wyrownanie);
    }
    (void)PodgladHtml({std::string(linia)});
    return 0;
}
