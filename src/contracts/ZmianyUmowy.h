#pragma once
#include "core/Kwoty.h"
#include "core/Ladowanie.h"
#include "core/Umowa.h"

#include <cstdint>
#include <string>

// Changes of one contract that write no event: its display and auction
// marks, its return day, its client and its type. Each is one transaction;
// none touches the cash book.

namespace kredana {

class TBaza;

// The display and auction marks after a toggle: one switch flips its mark;
// both switches clear both marks when both were set and set both otherwise.
struct TZnakiUmowy {
    bool Wystawa = false;
    bool Aukcja = false;
    bool operator==(const TZnakiUmowy&) const = default;
};
TZnakiUmowy PrzelaczZnaki(TZnakiUmowy zapisane, bool aukcja, bool wystawa);

inline constexpr const char* kUmowaZamknietaZnaki =
    "Nie można wykonać operacji ponieważ umowa jest zamknięta.";
inline constexpr const char* kWejdzDoSprzedazyCzesciowej =
    "Aby wykonać żądaną operację należy wejść do sprzedaży częściowej.";

// Toggles the marks of a whole open contract: 0 done; -2 nothing done (no
// switch, no database, an id not above 0, a refusal: odmowa then holds the
// warning to show, or nothing for a contract neither open nor closed); -1 a
// failure (komunikat, the program ends).
int ZapiszAukcjeWystawe(TBaza& baza, std::int32_t ID_Umowy, bool aukcja, bool wystawa, std::string& odmowa,
                        std::string& komunikat);

// Kupno-Odkup to Przechowanie and back. Przechowanie takes the cost day the
// recompute replays from the events; Kupno-Odkup the grant day. 0 done, -2
// not run, -1 a failure (komunikat).
int ZapiszZmianeTypuUmowy(TBaza& baza, std::int32_t ID_Umowy, std::string& komunikat);

inline constexpr const char* kDataZwrotuZdarzenia =
    "Nie można zmienić daty zwrotu ponieważ umowa posiada zdarzenia.";
inline constexpr const char* kDataZwrotuSprzedazCzesciowa =
    "Nie można zmienić daty zwrotu ponieważ umowa jest w trybie sprzedaży częściowej.";

// The span of days a return day may lie after the grant day: the point's
// setting when it is 31 to 730, else 61.
int ZakresDniDatyZwrotu(std::int64_t IloscDniWDatach);

// What a return-day change starts from: the contract and the span of days.
struct TZmianaDatyZwrotu {
    TUmowa Umowa;
    int Zakres = 61;
};
// 0 the day may be changed; 1 refused (odmowa: the information to show);
// -2 no database or an id not above 0; -1 a failure (komunikat).
int WczytajZmianeDatyZwrotu(TBaza& baza, std::int32_t ID_Umowy, TZmianaDatyZwrotu& dane, std::string& odmowa,
                            std::string& komunikat);

// The daily rate stored with a new return day: -1 for a contract with a manual
// amount to return; the table's rate for the new span when the table is in
// use and the contract takes its rate from it; otherwise its own rate.
TKwota OprocentowanieDatyZwrotu(const TUmowa& umowa, int DataZwrotu, bool ZaawansowaneOprocentowanie,
                                const TListaOprocentowania& lista);

// Writes the new return day (and, for Przechowanie, the cost day after it)
// with the rate: 0, -2, -1 (komunikat).
int ZapiszDateZwrotu(TBaza& baza, const TUmowa& umowa, int DataZwrotu, TKwota oprocentowanie,
                     std::string& komunikat);

// Copies the client's name, address and documents into the contract, which
// then belongs to that client: 0, -2, -1 (komunikat; also a client that is
// not there).
int ZapiszKlientaUmowy(TBaza& baza, std::int32_t ID_Umowy, std::int32_t ID_Klienta, std::string& komunikat);

} // namespace kredana
