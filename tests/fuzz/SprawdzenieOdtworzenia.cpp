// A stand-in target for the replay itself: every input it is handed must come
// through a real buffer, an empty one too, as libFuzzer hands them over.
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    (void)rozmiar;
    kredana::fuzz::Sprawdz(dane != nullptr, "the replay passed a null pointer");
    return 0;
}
