#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace kredana {

// Money in złoty, percentages and masses in grams, all times 1,000,000:
// 1 zł is 1'000'000, one grosz 10'000, 0.5 % is 500'000, 12.5 g is 12'500'000.
using TKwota = std::int64_t;

inline constexpr TKwota kJednostkaKwoty = 1'000'000;
inline constexpr TKwota kGrosz = 10'000;

// Rounds licznik / mianownik (in Amount units) to n decimals of the unit,
// half away from zero, exactly. n below 0 counts as 0, above 6 as 6. Returns
// -1 when the rounded value does not fit (or the denominator is 0). The
// denominator times 10^6 must fit in 128 bits.
TKwota KwotaZUlamka(int n, __int128 licznik, __int128 mianownik);

// An Amount rounded to n decimals, half away from zero.
TKwota ZaokraglijKwote(TKwota kwota, int n);

// procent % of kwota (both Amounts), rounded to n decimals: 0.5 % of 201.00 zł
// is 1.01 zł at n = 2.
TKwota ProcentKwoty(TKwota kwota, TKwota procent, int n);

// A floating value rounded to n decimals as an Amount; -1 when it does not
// fit. The value is first reduced to 18 significant digits, so a product that
// should end in 5 at the cut rounds away from zero even when its binary form
// lies a hair below. Prefer the exact helpers above for arithmetic.
TKwota KwotaZLiczby(int n, long double wartosc);

// The Amount as a floating value (0 gives exactly 0). For display and
// interchange only; never for further money arithmetic.
long double LiczbaZKwoty(TKwota kwota);

// Reads a number as typed or shown in a field: an optional " zł", " %", " g"
// or " g." suffix, blanks around, a leading "-", digits with at most one
// decimal comma or point. Up to five decimals are taken exactly, more are
// rounded to five. False and -1 for anything else (blanks or thousands
// separators inside, exponents, an empty text, a lone "-").
bool KwotaZTekstu(std::string_view tekst, TKwota& kwota);

// Money typed by the cashier counts to the grosz: the text read as by
// KwotaZTekstu and rounded half away from zero to two decimals. Every reading
// of a typed amount goes through here; rates keep the five decimals that
// KwotaZTekstu gives them.
bool KwotaPieniezna(std::string_view tekst, TKwota& kwota);

// The Amount with a decimal comma, rounded half away from zero to maxCyfr
// decimals, trailing zeros dropped down to minCyfr decimals ("0.00" is 2, 2;
// "0.#####" is 0, 5). No grouping, no "-" on a value that rounds to zero.
std::string FormatujLiczbe(TKwota kwota, int minCyfr, int maxCyfr);

std::string FormatujKwote(TKwota kwota);      // "1250,50"
std::string FormatujKwoteZl(TKwota kwota);    // "1250,50 zł"
std::string FormatujMase(TKwota masa);        // "12,50 g"
std::string FormatujProcent(TKwota procent);  // "0,5 %" (up to five decimals)
std::string FormatujStawkeVAT(TKwota stawka); // "23 %" (up to two decimals)

// Splits a sum into net and VAT at the rate stawka (a percentage): from the
// net when nettoDane > 0, else from the gross when bruttoDane > 0, else all
// zero. Net and VAT always add up to the gross; amounts in grosze.
void ObliczVAT(TKwota& netto, TKwota& vat, TKwota& brutto, TKwota nettoDane, TKwota stawka,
               TKwota bruttoDane);

// The smallest buy-back amount that bears the civil-law transactions tax:
// 1000.50 zł.
inline constexpr TKwota kProgPCC = 1'000'500'000;

// The civil-law transactions tax of a buy-back contract: 2 % in whole złoty
// from kProgPCC up, 0 below.
TKwota ObliczPCC(TKwota kwotaUmowy);

} // namespace kredana
