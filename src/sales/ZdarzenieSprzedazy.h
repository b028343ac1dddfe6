#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "events/ZapisZdarzeniaOkna.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kredana {

// The description of an item sale's event: the item's text trimmed (line
// breaks inside count as blanks) and cut into exactly four lines of at most
// 35 characters joined by CR LF; text past 140 characters is dropped. Empty
// when the text is blank.
std::string OpisPrzedmiotuZdarzenia(std::string_view przedmiot);

// What a sale writer knows of the sale it commits.
struct TDaneSprzedazy {
    std::int32_t ID_Umowy = 0;
    std::int32_t ID_Zdarzenia = 0; // above 0: the stored sale edited
    // SprzedazVATMarza (the whole contract) or SprzedazVATMarzaCzesciowa (an item).
    TRodzajZdarzenia Rodzaj = TRodzajZdarzenia::SprzedazVATMarza;
    std::int32_t ID_SprzedazCzesciowa = 0; // the item, when it already has its row
    int Data = 0;                          // the sale day
    TKwota S = 0;                          // what the buyer pays
    TKwota P = 0;                          // the purchase amount: the contract's or the item's
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    TKwota Masa = -1;
    // The contract's description as stored (a whole sale) or the item's
    // text (cut into the event's four lines here).
    std::string Opis;
    std::int32_t ID_Kasjera = 0;
    // An edited sale: its stored day, amount and payment kind, taken out of
    // the cash book before the new amount goes in.
    int StaraData = 0;
    TKwota StaraKwota = 0;
    bool StaraKarta = false;
};

// The sale event as the writers commit it: kind 5 or 6, KP, Wartosc P with
// KwotaPobrana S, the kind, mass and description, the item link of an item
// sale, and the booking of S for the card answer. An edit writes only the
// amounts (and an item sale's description) and replaces its old
// booking (the count of sales stays). The event writer adds the cashier and
// the margin rate of a new event. The caller sets the recompute, the
// stock-out steps and the copies column.
TZapisZdarzenia ZapisSprzedazy(const TDaneSprzedazy& d, bool karta);

} // namespace kredana
