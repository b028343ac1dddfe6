#pragma once
#include "core/Kwoty.h"

#include <array>
#include <string>
#include <vector>

namespace kredana {

class TBaza;

// The ten day columns of Bilans between the opening and the closing, in the
// order the multi-day view shows them.
enum TKolumnaBilansu : int {
    kKwotaUmow,
    kKwotaOdebranychUmow,
    kOplaty,
    kKwotaSprzedazyVATMarza,
    kKwotaZwrotowSprzedazy,
    kKP,
    kKW,
    kPlatnoscKarta,
    kKupno,
    kSprzedaz,
    kIloscKolumnBilansu
};

// The column names of Bilans in that order.
extern const std::array<const char*, kIloscKolumnBilansu> kKolumnyBilansu;

// One stored Bilans day: opening, the ten columns and closing, as stored.
struct TDzienBilansu {
    int Data = 0;
    TKwota KwotaOtwarcia = 0;
    std::array<TKwota, kIloscKolumnBilansu> Kolumny{};
    TKwota KwotaZamkniecia = 0;
};

// The stored days of a range, in day order (days without a row are not
// there). 0 read, -2 no database, -1 failure (logged under tag).
int WczytajDniBilansu(TBaza& baza, int od, int doDnia, const char* tag, std::vector<TDzienBilansu>& dni,
                      std::string& komunikat);

// An opening or closing amount as shown: a negative one with its minus.
std::string TekstKwotyKasy(TKwota kwota);

// One row of the multi-day view: every day of the range, zeros where the
// cash book has no row; a column below zero shows and counts as zero.
struct TBilansWielodniowy {
    int Data = 0;
    std::string DataTekst;
    TKwota KwotaOtwarcia = 0;
    std::string KwotaOtwarciaTekst = "0,00";
    std::array<TKwota, kIloscKolumnBilansu> Kolumny{};
    std::array<std::string, kIloscKolumnBilansu> KolumnyTekst;
    TKwota KwotaZamkniecia = 0;
    std::string KwotaZamknieciaTekst = "0,00";
};

struct TDaneBilansuWielodniowego {
    std::vector<TBilansWielodniowy> Wiersze;
    std::array<TKwota, kIloscKolumnBilansu> Sumy{};
};

// The multi-day view's load over od .. doDnia (an empty range gives no rows).
// 0 read, -2 no database, -1 failure (logged, komunikat set).
int WczytajBilansWielodniowy(TBaza& baza, int od, int doDnia, TDaneBilansuWielodniowego& dane,
                             std::string& komunikat);

} // namespace kredana
