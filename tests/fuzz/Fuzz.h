#pragma once
// What every fuzz target shares: the entry libFuzzer calls, and the input
// split into the pieces a target needs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar);

namespace kredana::fuzz {

inline std::string_view Tekst(const std::uint8_t* dane, std::size_t rozmiar) {
    return {reinterpret_cast<const char*>(dane), rozmiar};
}

// A fault found by a target's own check (a round trip that does not hold):
// abort, so that libFuzzer keeps the input and the replay fails on it.
[[noreturn]] void Blad(const char* opis);

inline void Sprawdz(bool warunek, const char* opis) {
    if (!warunek) {
        Blad(opis);
    }
}

} // namespace kredana::fuzz
