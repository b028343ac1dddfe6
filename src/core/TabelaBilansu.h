#pragma once
#include "core/Kwoty.h"

#include <cstdint>

// The one writer of the cash book Bilans, one row per calendar day, on the
// caller's query inside the caller's transaction (nothing here commits). The
// roll-over adds the days; every operation that moves money adds to its
// day's row and moves the till of the later days.

namespace kredana {

class TZapytanie;

// What one operation that moves money books into the cash book: its day, the
// amounts and counts it adds to that day's kind columns (a column left 0 is
// not named), and its till amount, positive for money into the till and
// negative for money out. Paid by card, the till amount goes to the day's
// PlatnoscKarta instead and no closing amount moves.
struct TKsiegowanieBilansu {
    int Data = 0;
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
    TKwota Kasa = 0;
    bool Karta = false;

    bool operator==(const TKsiegowanieBilansu&) const = default;
};

// The first day of the book, every column but the day at its default.
void WstawDzienBilansu(TZapytanie& q, int Data);
// The days od to doDnia, each opened and closed with kwota.
void WstawDniBilansu(TZapytanie& q, int od, int doDnia, TKwota kwota);

// Adds k's kind columns and its till amount to the row of its day; the rows
// changed (0: the day is not in the book).
int DodajDoDniaBilansu(TZapytanie& q, const TKsiegowanieBilansu& k);

// Moves the opening and closing amount of every day after Data by kwota.
void PrzesunDniBilansuPo(TZapytanie& q, int Data, TKwota kwota);

} // namespace kredana
