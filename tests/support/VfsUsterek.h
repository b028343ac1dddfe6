#pragma once
#include <cstdint>

namespace testy {

// A thin SQLite VFS laid over the default one while the object lives. It is
// registered as the default, so every connection the program opens in that
// time goes through it, and faults can be set on the database files:
//  - writes (of the main file and its journal) failing with a code, the way a
//    full disk (SQLITE_FULL) or a failing one (SQLITE_IOERR_WRITE) answers,
//    which a read-only file cannot show to a test run as root;
//  - the read of one page of the main file answering a code (SQLITE_CORRUPT)
//    or handing back the page with its b-tree header garbled, as a damaged
//    disk would.
// Its files offer no memory map, so every read goes through it. One at a time.
class TVfsUsterek {
public:
    TVfsUsterek();
    ~TVfsUsterek();
    TVfsUsterek(const TVfsUsterek&) = delete;
    TVfsUsterek& operator=(const TVfsUsterek&) = delete;

    // 0: writes go through.
    void UstawBladZapisu(int kod);
    // The read of page strona (counted from 1) answers kod; 0 clears it.
    void UstawBladOdczytu(std::uint32_t strona, int kod);
    // The read of page strona hands back the page with a b-tree page type
    // that no page has; 0 clears it.
    void PsujStrone(std::uint32_t strona);
    // Writes to the main database file that went through since the last call.
    int PobierzIloscZapisow();
};

} // namespace testy
