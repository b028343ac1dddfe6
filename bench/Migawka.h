#pragma once
#include "bench/Pomiary.h"

#include <memory>
#include <string>
#include <vector>

namespace kredana::pomiary {

// The rows an operation may change, add or delete, copied into temporary
// tables of one connection when made and put back in one transaction on
// each Przywroc, so that every iteration of a write finds the same database.
// A part's condition names the rows as they are and as the operation may
// leave them (new rows above today's highest key included).
class TMigawka {
public:
    struct TCzesc {
        std::string Tabela;
        std::string Warunek;
    };
    TMigawka(TSurowaBaza& baza, const std::vector<TCzesc>& czesci);
    void Przywroc();

private:
    std::vector<std::unique_ptr<TSurowePolecenie>> polecenia_;
};

// The highest value of a column (0 for none), to name the rows added later.
long long Najwyzszy(TSurowaBaza& baza, const std::string& tabela, const std::string& kolumna);

} // namespace kredana::pomiary
