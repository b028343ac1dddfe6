#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace kredana {

// How many notes the pass wrote.
struct TWynikAdnotacji {
    int Komentarze = 0;    // contracts given a comment
    int InneDokumenty = 0; // clients given another document (their contracts carry it too)
    int Wystawy = 0;       // open overdue contracts put on display (alone or with an auction)
    int Aukcje = 0;        // open overdue contracts put up for auction (alone or with a display)
};

// On a written branch database: a comment on a share of the contracts,
// another document (a passport, a residence card, a driving licence) on a
// share of the clients and on every contract of theirs, and the display and
// auction marks on a share of the open overdue contracts that are no
// partial sale. Each is written with the columns and sort keys the
// program's own saves write (the contract comment save, the client save with
// the document copied onto the contract, the mark operation). Rows are taken
// in key order and draws come only from ziarno, so the same database comes
// out everywhere. 0 done; -1 failed (logged, rolled back, komunikat says why).
int GenerujAdnotacje(const std::filesystem::path& plikBazy, int ostatniDzien, std::uint64_t ziarno,
                     TWynikAdnotacji& wynik, std::string& komunikat);

} // namespace kredana
