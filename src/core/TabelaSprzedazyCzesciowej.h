#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/ZapisWiersza.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kredana {

class TZapytanie;

// The one writer of SprzedazCzesciowa, the items of a contract sold in parts.
// A write names the fields set, in the table's column order; the columns left
// unset keep their defaults on an insert and their values on a change. The
// texts that may be stored NULL take kNull for NULL ("" stays "").
// Every write runs on the caller's query inside the caller's open transaction
// and never commits; database errors throw.
struct TWierszSprzedazyCzesciowej {
    std::optional<std::int32_t> ID_Umowy{};
    std::optional<std::int32_t> ID_Zdarzenia{};
    std::optional<TRodzajPrzedmiotu> RodzajPrzedmiotu{};
    std::optional<std::string> Przedmiot{};
    std::optional<TTekstLubNull> PrzedmiotParagonFiskalny{};
    std::optional<TKwota> Masa{};
    std::optional<std::int32_t> Proba{};
    std::optional<TKwota> KwotaNabycia{};
    std::optional<TKwota> KwotaSprzedazy{};
    std::optional<TStatusPrzedmiotu> Status{};
    std::optional<TTekstLubNull> StatusOpis{};
    std::optional<double> DataCzasSprzedazy{};
    std::optional<int> DataSprzedazy{};
};

// The rows a change or a deletion reaches: one item, or a contract's items
// (those in the given statuses when Statusy is not empty). Every condition set
// must hold; one without any is refused (std::logic_error).
struct TWarunekSprzedazyCzesciowej {
    std::optional<std::int32_t> ID_SprzedazCzesciowa{};
    std::optional<std::int32_t> ID_Umowy{};
    std::vector<TStatusPrzedmiotu> Statusy{};
};

// Inserts the row; its ID_SprzedazCzesciowa.
std::int32_t DodajWierszSprzedazyCzesciowej(TZapytanie& q, const TWierszSprzedazyCzesciowej& w);
// The number of rows changed or deleted.
int ZmienWierszeSprzedazyCzesciowej(TZapytanie& q, const TWierszSprzedazyCzesciowej& w,
                                    const TWarunekSprzedazyCzesciowej& gdzie);
int UsunWierszeSprzedazyCzesciowej(TZapytanie& q, const TWarunekSprzedazyCzesciowej& gdzie);

} // namespace kredana
