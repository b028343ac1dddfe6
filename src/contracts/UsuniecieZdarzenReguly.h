#pragma once
#include "cash/KsiegowanieBilansu.h"
#include "core/Kody.h"
#include "core/ZdarzeniaUmowy.h"

#include <cstdint>
#include <optional>

namespace kredana {

class TZapytanie;

// Events of one item of a partial sale (the rest concern the whole contract).
bool ZdarzenieCzesciowe(TRodzajZdarzenia r);
// An item's sale, confiscation, loss or transfer.
bool ZdarzenieZamykajacePrzedmiot(TRodzajZdarzenia r);
// The undo of one of those.
bool ZdarzenieCofajacePrzedmiot(TRodzajZdarzenia r);
// The status an item gets back when the undo r of its closing is deleted.
TStatusPrzedmiotu StatusPoCofnieciu(TRodzajZdarzenia r);

// What the event booked into the cash book when it was written; nothing for
// kinds that move no money (or an extension without fees).
std::optional<TKsiegowanieBilansu> KsiegowanieZdarzenia(const TZdarzenieUmowa& z);

// Added to the missing-day warning: the whole deletion was refused.
inline constexpr const char* kZdarzeniaNieUsuniete = "\r\nZdarzenia nie zostały usunięte.";

// Rebuilds the contract's stock-out periods (SprzedazKonfiskata) from the
// events that remain, oldest first, inside the caller's transaction. K is
// the contract amount that the items' closings count against (0 when the
// contract keeps no items). Database errors throw.
void OdbudujOkresySprzedazy(TZapytanie& q, std::int32_t ID_Umowy, const TListaZdarzen& zdarzenia, TKwota K);

} // namespace kredana
