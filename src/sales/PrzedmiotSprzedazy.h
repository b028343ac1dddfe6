#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kredana {

class TZapytanie;

// One item of a partial sale (a SprzedazCzesciowa row), with what its sale
// event adds when it has one.
struct TPrzedmiotSprzedazy {
    std::int32_t ID_SprzedazCzesciowa = 0; // 0: not stored yet
    std::int32_t ID_Umowy = 0;
    std::int32_t ID_Zdarzenia = 0; // the item's sale or forfeit event, 0 none
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    std::string Przedmiot;
    std::string PrzedmiotParagonFiskalny; // stored NULL when empty
    TKwota Masa = -1;                     // grams, -1 none
    std::int32_t Proba = -1;              // -1 none
    TKwota KwotaNabycia = 0;
    TKwota KwotaSprzedazy = -1; // -1 not set
    TStatusPrzedmiotu Status = TStatusPrzedmiotu::Sejf;
    std::string StatusOpis; // stored NULL when empty
    double DataCzasSprzedazy = -1.0;
    int DataSprzedazy = -1;
    // Read with the item: the invoice its event is on (0 none), and the
    // margin rate: the sale event's stored one for a sold item, else the
    // system's.
    std::int64_t ID_Faktury = 0;
    TKwota VATProcent = 0;

    bool operator==(const TPrzedmiotSprzedazy&) const = default;
};

// The contract's items in register order (by time of sale, then event).
// Database errors throw.
std::vector<TPrzedmiotSprzedazy> WczytajPrzedmiotySprzedazy(TZapytanie& q, std::int32_t ID_Umowy);
std::optional<TPrzedmiotSprzedazy> WczytajPrzedmiotSprzedazy(TZapytanie& q,
                                                             std::int32_t ID_SprzedazCzesciowa);

// Inserts the item row (every column but the key) and returns its id, or
// rewrites every column of the stored one; inside the caller's transaction,
// database errors throw.
std::int32_t DodajPrzedmiotSprzedazy(TZapytanie& q, const TPrzedmiotSprzedazy& p);
void ZmienPrzedmiotSprzedazy(TZapytanie& q, const TPrzedmiotSprzedazy& p);

} // namespace kredana
