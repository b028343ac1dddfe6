#pragma once
#include "core/Kody.h"

#include <cstdint>
#include <optional>

namespace kredana {

class TZapytanie;

// The one writer of SprzedazKonfiskata, the stock-out periods: from the day
// goods left the stock (DataOD) to the day they came back (DataDO, -1 while
// out). A write names the fields set, in the table's column order; the
// columns left unset keep their defaults on an insert and their values on a
// change. Every write runs on the caller's query inside the caller's open
// transaction and never commits; database errors throw.
struct TWierszSprzedazyKonfiskaty {
    std::optional<std::int32_t> ID_Umowy{};
    std::optional<std::int32_t> ID_Zdarzenia{};
    std::optional<std::int32_t> ID_SprzedazCzesciowa{};
    std::optional<TTypSprzedazy> Typ{};
    std::optional<int> DataOD{};
    std::optional<int> DataDO{};
};

// The periods a change or a deletion reaches. Every condition set must hold;
// one without any is refused (std::logic_error).
struct TWarunekSprzedazyKonfiskaty {
    std::optional<std::int32_t> ID_Umowy{};
    std::optional<std::int32_t> ID_Zdarzenia{};
    std::optional<std::int32_t> ID_SprzedazCzesciowa{};
    std::optional<TTypSprzedazy> Typ{};
    bool TylkoOtwarte = false; // DataDO<0: still out of stock
    std::optional<int> DataOD{};
    // The periods of items (ID_SprzedazCzesciowa above 0) that are no longer
    // among the contract's items; needs ID_Umowy.
    bool PrzedmiotUsuniety = false;
};

void DodajWierszSprzedazyKonfiskaty(TZapytanie& q, const TWierszSprzedazyKonfiskaty& w);
// The number of rows changed or deleted.
int ZmienWierszeSprzedazyKonfiskaty(TZapytanie& q, const TWierszSprzedazyKonfiskaty& w,
                                    const TWarunekSprzedazyKonfiskaty& gdzie);
int UsunWierszeSprzedazyKonfiskaty(TZapytanie& q, const TWarunekSprzedazyKonfiskaty& gdzie);

} // namespace kredana
