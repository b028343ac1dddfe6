#pragma once
#include "core/Baza.h"
#include "core/KontekstProgramu.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

// The writes of the crash driver: each one as the windows combine the store
// operations, on the program's connection and context, without a fiscal
// printer, every question answered Yes.
namespace kredana::awarie {

// A store operation reported a failure: the driver stops and says why.
struct TBladOperacji : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TSrodowisko {
    TBaza baza;
    TKontekstProgramu kontekst{baza};
    std::mt19937_64 los;
    int dzis = 0;
    int numer = 0; // of the write under way, for the markers it leaves
    TSrodowisko(const std::string& plik, std::uint64_t ziarno);
    // A number from 0 to n - 1.
    int Losuj(int n);
};

// One write made ready: the rows it may touch (the journal's "U:<id>"
// "Z:<id>" words) and the commit, which gives what then stands (the
// "U+ U- Z+ Z-" words; empty when the store operation refused).
struct TPlan {
    std::string Zamiar;
    std::function<std::string()> Wykonaj;
};

struct TOperacja {
    const char* Nazwa;
    int Waga; // how often it is drawn, relative to the others
    // nullopt: no row it could work on.
    std::function<std::optional<TPlan>(TSrodowisko&)> Przygotuj;
};

// The table the driver draws from. A new writer joins it with one row.
const std::vector<TOperacja>& Operacje();

} // namespace kredana::awarie
