#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace kredana {

// How many forfeits and undos the pass wrote.
struct TWynikUtrat {
    int Umowy = 0;      // whole contracts confiscated, transferred or lost
    int Przedmioty = 0; // partial-sale items forfeited
    int Cofniecia = 0;  // forfeits of either kind taken back
};

// On a written branch database, per group of contracts: whole contracts
// confiscated (two), transferred and lost past their terms, items of the
// open partial sales forfeited, and some of these and of the items the
// partial sales already forfeited taken back. Each one goes through the
// program's own save (its event, stock-out period, item and recompute), as
// the forfeit window writes it, so the stored state is what the program
// leaves. Draws come only from ziarno. 0 done; -1 failed (komunikat).
int GenerujUtraty(const std::filesystem::path& plikBazy, int grupy, int ostatniDzien, std::uint64_t ziarno,
                  TWynikUtrat& wynik, std::string& komunikat);

} // namespace kredana
