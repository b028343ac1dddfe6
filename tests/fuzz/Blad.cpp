/*
 * Reports a target's own fault on stderr, then aborts so libFuzzer keeps the input.
 */
#include "Fuzz.h"

#include <cstdio>
#include <cstdlib>

namespace kredana::fuzz {

void Blad(const char* opis) {
    std::fprintf(stderr, "fuzz: %s\n", opis);
    std::abort();
}

} // namespace kredana::fuzz
