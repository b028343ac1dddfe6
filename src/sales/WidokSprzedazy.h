#pragma once
#include "contracts/OpisPrzedmiotu.h"
#include "core/Kwoty.h"
#include "sales/Marza.h"

#include <array>
#include <cstdint>
#include <string>

namespace kredana {

class TBaza;

// One stored sale as its view shows it.
struct TWidokSprzedazy {
    std::string Umowa;               // number / year
    std::string Data;                // the day, or the day and time
    std::array<std::string, 4> Opis; // the description's lines
    std::string OpisZapisany;        // the description as stored
    TKwota Wartosc = 0;              // purchase amount P
    TKwota KwotaPobrana = 0;         // sale amount S
    TMarza Marza;                    // at the event's own stored rate
};

// The view's texts of a margin: "+12,34" above zero, "-12,34" below, "0,00".
std::string ZnakowanaKwota(TKwota kwota);

// 0 / -1 (komunikat; the program ends; no row is a failure too) / -2.
int WczytajWidokSprzedazy(TBaza& baza, std::int32_t ID_Zdarzenia, TWidokSprzedazy& w, std::string& komunikat);
// The stored description alone (for the close question).
int WczytajOpisSprzedazy(TBaza& baza, std::int32_t ID_Zdarzenia, std::string& opis, std::string& komunikat);

// Writes the description in a transaction of its own. 0 / -1 / -2.
int ZapiszOpisSprzedazy(TBaza& baza, std::int32_t ID_Zdarzenia, const std::string& opis,
                        std::string& komunikat);

} // namespace kredana
