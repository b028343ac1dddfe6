#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace kredana {

// How much a generated branch database holds. The ten years end on a fixed
// day (OstatniDzienGeneratora), never on the machine's clock, so that one starting value
// gives one database everywhere.
struct TRozmiarGeneratora {
    int Klienci = 50'000;
    int Umowy = 300'000;
    int Lata = 10;
    int Kasjerzy = 4;
    // Buyer firms and VAT-margin invoices, given to a branch of a thousand
    // contracts or more.
    bool Faktury = true;

    static TRozmiarGeneratora Domyslny() { return {}; }
    // A quick run: the same ten years with a hundredth of the clients and contracts.
    static TRozmiarGeneratora Maly() { return {500, 3'000, 10, 4}; }
};

inline constexpr std::uint64_t kZiarnoGeneratora = 20'250'630;

// Raised whenever the generator writes something new, so that a kept
// database made by an older one is generated anew.
inline constexpr int kWersjaGeneratora = 10;

// The file every generated folder holds.
inline constexpr const char* kPlikBazyGeneratora = "Kredana.dpl";

// The last day of the generated cash book (2025-06-30 as a day number).
int OstatniDzienGeneratora();

struct TWynikGeneratora {
    int wynik = 0; // 0 written; -1 failed (komunikat says why, the log has the rest)
    std::string komunikat;
    std::int64_t Klienci = 0;
    std::int64_t Umowy = 0;
    std::int64_t Zdarzenia = 0;
    std::int64_t Dni = 0;
    std::int64_t Firmy = 0;
    std::int64_t Faktury = 0;
    int PierwszyDzien = 0;
    int OstatniDzien = 0;
};

// Writes a fresh database of the current schema into folder/Kredana.dpl (an
// older file there is replaced): clients, contracts with their whole event
// histories, cash slips, one Bilans row per day, cashiers, settings and an
// interest table; a branch of a thousand contracts or more also gets buyer
// firms and VAT-margin invoices, contract comments, clients' other documents
// and the display and auction marks. Values come only from a std::mt19937_64 started from ziarno
// and integer arithmetic, so the same starting value and size give the same file.
TWynikGeneratora GenerujBaze(const std::filesystem::path& folder, const TRozmiarGeneratora& rozmiar,
                             std::uint64_t ziarno);

} // namespace kredana
