#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/ZdarzeniaUmowy.h"
#include "events/ZapisZdarzeniaOkna.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kredana {

class TBaza;
struct TUstawieniaLokalne;

// What the item editor loads: the contract's limits and the item as stored
// (a new item: the contract's kind and nothing else).
struct TDanePrzedmiotu {
    bool PlatnoscKarta = false;
    bool PrzewijanieBezCTRL = false;
    std::int32_t ID_Zdarzenia = 0;
    bool ZdarzeniePlatnoscKarta = false;
    std::optional<TStatusPrzedmiotu> StaryStatus; // none for a new item
    TKwota StaraKwotaSprzedazy = 0;
    TKwota MaksymalnaKwotaNabycia = 0;
    int DataSprzedazy = 0;            // today unless the item keeps its own day
    bool DataSprzedazyWlasna = false; // the stored day of a marked, sold or forfeited item
    int DataMinimalna = 0;
    TRodzajPrzedmiotu Rodzaj = TRodzajPrzedmiotu::Nieznany;
    std::string Przedmiot;
    std::string Paragon;
    TKwota Masa = -1;
    std::int64_t Proba = -1;
    TKwota KwotaNabycia = -1;
    TKwota KwotaSprzedazy = -1;
    TStatusPrzedmiotu Status = TStatusPrzedmiotu::Sejf;
    std::string StatusOpis;
};

// 0 loaded; -1 a failure (logged, komunikat; the program ends); -2 no database.
int WczytajPrzedmiot(TBaza& baza, std::int32_t ID_Umowy, std::int32_t ID_SprzedazCzesciowa, int dzis,
                     TDanePrzedmiotu& d, std::string& komunikat);

// One save of the item editor with what its status performs.
struct TZapisPrzedmiotu {
    std::int32_t ID_Umowy = 0;
    std::int32_t ID_SprzedazCzesciowa = 0; // 0: a new item
    std::int32_t ID_Zdarzenia = 0;         // the item's event, 0 none
    std::optional<TStatusPrzedmiotu> StaryStatus;
    TKwota StaraKwotaSprzedazy = 0;
    bool ZdarzeniePlatnoscKarta = false;

    TStatusPrzedmiotu Status = TStatusPrzedmiotu::Sejf;
    std::string Przedmiot;
    std::string Paragon;
    TRodzajPrzedmiotu Rodzaj = TRodzajPrzedmiotu::Nieznany;
    TKwota Masa = -1;
    std::int64_t Proba = -1;
    TKwota KwotaNabycia = 0;
    TKwota KwotaSprzedazy = -1;
    std::string StatusOpis;
    std::string Powod;

    int DataSprzedazy = 0;
    bool Karta = false;
    std::int32_t ID_Kasjera = 0;
    // The main window's contract counts, inside the transaction.
    std::function<bool()> OdswiezIloscUmow;
};

// A new final status: a sale, confiscation, transfer or loss of an item that
// has no event yet; an edited sale: a sold item with its sale event.
bool NowyStatusKoncowy(const TZapisPrzedmiotu& z);
bool EdytowanaSprzedaz(const TZapisPrzedmiotu& z);

// The item's sale or marking time: the moment itself on today, the chosen
// day at the moment's time of day otherwise.
double CzasOznaczenia(int dzien, double chwila);

// Everything in one transaction: the event of a new final status (or the
// edited sale's or forfeit's event updated), the item row, the link, the
// booking, the stock-out period, the recompute with the closing period, the
// counts. The result as ZapiszZdarzenieOkna gives it; ID_SprzedazCzesciowa
// the item's id.
TWynikZapisuZdarzenia ZapiszPrzedmiot(TBaza& baza, const TZapisPrzedmiotu& z, int dzis, double chwila,
                                      const TLosuj& losuj, std::int32_t& ID_SprzedazCzesciowa);

inline constexpr const char* kTagZapisuPrzedmiotu = "TSprzedazCzesciowaPrzedmiotForm.SpeedButtonZapisClick 1";
inline constexpr const char* kTagWczytaniaPrzedmiotu = "TSprzedazCzesciowaPrzedmiotForm.Wczytaj 1";

} // namespace kredana
