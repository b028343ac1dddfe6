#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/ZdarzeniaUmowy.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kredana {

class TZapytanie;

// A further column of a new event row with its value (NULL, a number, a
// date-time or a text); the writer names only the columns it fills, the
// others keep the table's defaults.
struct TKolumnaZdarzenia {
    std::string Nazwa;
    std::variant<std::monostate, std::int64_t, double, std::string> Wartosc;
};

// One new event row: the columns every event carries, then the further ones
// of its kind.
struct TNoweZdarzenie {
    std::int32_t ID_Umowy = 0;
    double DataCzas = 0; // stored form
    int Data = 0;
    TKPKW KPKW = TKPKW::Nieznany;
    TRodzajZdarzenia RodzajZdarzenia = TRodzajZdarzenia::Nieznany;
    TKwota Wartosc = 0;
    std::vector<TKolumnaZdarzenia> Dodatkowe;
};

// The time stamp of a new event on day dzien: the moment chwila for today
// (dzis); for a past day, a little after that day's last event, or on a day
// without events that day at the current time of day moved into 9 to 17
// (CzasZdarzenia). Reads on the shared query inside the caller's
// transaction; database errors throw.
double CzasNowegoZdarzenia(TZapytanie& q, int dzien, int dzis, double chwila, const TLosuj& losuj);

// Inserts the event row inside the caller's open transaction (it never
// commits), numbered Kolejny one after the day's last event, and returns its
// ID_Zdarzenia. Database errors throw.
std::int32_t ZapiszZdarzenie(TZapytanie& q, const TNoweZdarzenie& zdarzenie);

// The cashier's name as the cashier table stores it, for the Kasjer column of
// a new event; empty for no cashier (ID_Kasjera < 1) or one not found.
// Database errors throw.
std::string NazwaKasjeraZdarzenia(TZapytanie& q, std::int32_t ID_Kasjera);

} // namespace kredana
