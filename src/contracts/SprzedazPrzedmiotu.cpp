/*
 * Writes an item's sale state into its SprzedazCzesciowa row through
 * ZmienWierszeSprzedazyCzesciowej, matched by ID_SprzedazCzesciowa.
 */
#include "contracts/SprzedazPrzedmiotu.h"

#include "core/OperacjaBazy.h"
#include "core/TabelaSprzedazyCzesciowej.h"

namespace kredana {

void UstawSprzedazPrzedmiotu(TZapytanie& q, std::int32_t ID_SprzedazCzesciowa, std::int32_t ID_Zdarzenia,
                             TStatusPrzedmiotu status, double dataCzasSprzedazy, int dataSprzedazy) {
    // StatusOpis is an empty string, so the status note is cleared together with the new status.
    const TWierszSprzedazyCzesciowej w{.ID_Zdarzenia = ID_Zdarzenia,
                                       .Status = status,
                                       .StatusOpis = std::string(),
                                       .DataCzasSprzedazy = dataCzasSprzedazy,
                                       .DataSprzedazy = dataSprzedazy};
    // Any count other than exactly one changed row, including zero for an ID not in the table,
    // throws TNiepowodzenie to the caller.
    if (ZmienWierszeSprzedazyCzesciowej(q, w, {.ID_SprzedazCzesciowa = ID_SprzedazCzesciowa}) != 1) {
        throw TNiepowodzenie{};
    }
}

} // namespace kredana
