#pragma once
#include "core/Kwoty.h"

#include <array>
#include <cstdint>
#include <string>

namespace kredana {

class TBaza;

// The cash book over a range of days: the opening of the first day, the sums
// of the day columns (only day values above zero count) and the closing of
// the last day, both as stored. DzienOd and DzienDo are the range actually
// read, clamped to the days the book holds.
struct TBilansOkresu {
    int DzienOd = 0;
    int DzienDo = 0;
    TKwota KwotaOtwarcia = 0;
    TKwota KwotaUmow = 0;
    std::int64_t IloscUmow = 0;
    TKwota KwotaOdebranychUmow = 0;
    std::int64_t IloscOdebranychUmow = 0;
    TKwota Oplaty = 0;
    TKwota KwotaSprzedazyVATMarza = 0;
    std::int64_t IloscSprzedazyVATMarza = 0;
    TKwota KwotaZwrotowSprzedazy = 0;
    std::int64_t IloscZwrotowSprzedazy = 0;
    TKwota KP = 0;
    TKwota KW = 0;
    TKwota PlatnoscKarta = 0;
    TKwota Kupno = 0;
    TKwota Sprzedaz = 0;
    TKwota KwotaZamkniecia = 0;

    // "BILANS": what the till gained (above zero) or lost over the range.
    TKwota Roznica() const { return KwotaZamkniecia - KwotaOtwarcia; }

    bool operator==(const TBilansOkresu&) const = default;
};

// Reads the balance of the days od..do_ (the caller has checked od <= do_ <=
// dzisiaj and rolled the book over to today). The range is clamped to the
// book's first and last days; a range wholly before the first day becomes
// that day alone. 0 read, -1 failure (komunikat: the read failure message,
// the program ends), -2 no database.
int ObliczBilansOkresu(TBaza& baza, int od, int do_, int dzisiaj, TBilansOkresu& bilans,
                       std::string& komunikat);

// The balance grid: 23 rows of a label and a value; empty labels are
// separators. Without a result (bilans nullptr) the values are empty.
struct TWierszBilansu {
    const char* Etykieta = "";
    bool Pogrubiony = false;
    std::string Wartosc;
};
inline constexpr int kIloscWierszyBilansu = 23;
inline constexpr int kWierszKW = 12;
inline constexpr int kWierszKP = 13;
inline constexpr int kWierszRoznicy = 22;
std::array<TWierszBilansu, kIloscWierszyBilansu> WierszeBilansu(const TBilansOkresu* bilans);

// The difference with its sign: "+12,50 zł", "-12,50 zł", "0,00 zł".
std::string TekstRoznicy(TKwota roznica);

} // namespace kredana
