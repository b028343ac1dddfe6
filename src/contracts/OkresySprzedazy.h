#pragma once
#include "contracts/AktualizacjaUmowy.h"
#include "core/Kody.h"

#include <cstdint>

namespace kredana {

class TZapytanie;

// Stock-out periods (SprzedazKonfiskata): from the day goods left the stock
// (DataOD) to the day they came back (DataDO, -1 while out). All of these run
// inside the caller's open transaction and throw on database errors.

// A sale (SprzedazVATMarza) or an item forfeit (KonfPrzewlStrata) opens its
// period on dataOD; ID_Przedmiotu is 0 for a whole contract.
void DodajOkresSprzedazy(TZapytanie& q, std::int32_t ID_Umowy, std::int32_t ID_Zdarzenia,
                         std::int32_t ID_Przedmiotu, TTypSprzedazy typ, int dataOD);

// After the recompute of an item path or a return: a contract that its items
// closed opens a ZamkniecieCzesciowe period on its closing day; one that was
// reopened on day dzien closes its open period of that kind, or deletes it
// when it began that day (or later). A contract reopened without such a
// period (a whole sale taken back) has nothing to close.
void RegulaZamknieciaCzesciowego(TZapytanie& q, std::int32_t ID_Umowy, const TWynikAktualizacjiUmowy& stan,
                                 int dzien);

// The open period of kind typ that an event opened ends on dzien: closed on
// that day, or deleted when it began that day (or later). False when the
// event has no open period of that kind.
bool ZamknijOkresZdarzenia(TZapytanie& q, std::int32_t ID_Zdarzenia, TTypSprzedazy typ, int dzien);

// A sale taken back on dzienZwrotu ends the period its sale event opened:
// closed on that day, or deleted when the sale was made that day.
void ZamknijOkresSprzedazy(TZapytanie& q, std::int32_t ID_ZdarzeniaSprzedazy, int dzienZwrotu);

} // namespace kredana
