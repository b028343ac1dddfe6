/*
 * Amounts are kept as 64-bit integers scaled by one million, and every conversion and rounding
 * here works on exact integers, widened to 128 bits so that products and quotients cannot overflow
 * on the way. KwotaZUlamka is the one exact rounding step: it turns a fraction into an Amount
 * rounded half away from zero. ZaokraglijKwote, ProcentKwoty, ObliczVAT and ObliczPCC all build on
 * it. Text and floating values come in through KwotaZTekstu and KwotaZLiczby. FormatujLiczbe
 * writes results out with a decimal comma.
 */
#include "core/Kwoty.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace kredana {

namespace {

using i128 = __int128;

// The upper bound for every result, held in 128 bits so it can be compared with wider
// intermediates without truncation.
constexpr i128 kMaksKwota = std::numeric_limits<TKwota>::max();

// Computes 10^n in 128 bits; callers here pass 0 to 19, far below overflow.
constexpr i128 Potega10(int n) {
    i128 w = 1;
    for (int i = 0; i < n; ++i) {
        w *= 10;
    }
    return w;
}

// Clamps a decimal count to 0..6, the most decimals an Amount holds.
int Cyfry(int n) {
    return n < 0 ? 0 : (n > 6 ? 6 : n);
}

// licznik / mianownik for non-negative values, half rounded up.
i128 PodzielZaokraglij(i128 licznik, i128 mianownik) {
    // Comparing reszta with mianownik - reszta avoids doubling the remainder; 7 / 2 gives 3
    // remainder 1, and 1 >= 1 makes it 4, while 5 / 3 gives 1 remainder 2, and 2 >= 1 makes it 2.
    i128 iloraz = licznik / mianownik;
    i128 reszta = licznik % mianownik;
    if (reszta >= mianownik - reszta) {
        ++iloraz;
    }
    return iloraz;
}

// Digits only, read as a non-negative integer that fits in 64 bits.
bool CzytajCyfry(std::string_view tekst, i128& wynik) {
    // Nineteen digits at most keeps the 128-bit accumulation far from overflow before the 64-bit
    // bound is checked; a 20-character text is refused even if it is mostly leading zeros.
    if (tekst.empty() || tekst.size() > 19) {
        return false;
    }
    wynik = 0;
    for (char c : tekst) {
        if (c < '0' || c > '9') {
            return false;
        }
        wynik = wynik * 10 + (c - '0');
    }
    return wynik <= kMaksKwota;
}

bool BialyZnak(char c) {
    // Every byte up to space counts as blank, control characters included; bytes above 0x7F do
    // not, because of the unsigned cast.
    return static_cast<unsigned char>(c) <= ' ';
}

void UsunPierwsze(std::string& tekst, std::string_view co) {
    // Only the first occurrence is removed, wherever it stands in the text, not only at its end.
    auto poz = tekst.find(co);
    if (poz != std::string::npos) {
        tekst.erase(poz, co.size());
    }
}

} // namespace

TKwota KwotaZUlamka(int n, i128 licznik, i128 mianownik) {
    if (mianownik == 0) {
        return -1;
    }
    // The sign is worked out apart and rounding is done on the magnitudes, which is what makes
    // halves round away from zero on both sides.
    bool ujemna = (licznik < 0) != (mianownik < 0);
    i128 l = licznik < 0 ? -licznik : licznik;
    i128 m = mianownik < 0 ? -mianownik : mianownik;
    // At n = 2 the step is 10^4: 12.345678 zł (12'345'678 over 1) divides to 1234.5678, rounds to
    // 1235 and comes back as 12'350'000, that is 12.35 zł.
    const i128 krok = Potega10(6 - Cyfry(n));
    i128 q = PodzielZaokraglij(l, m * krok);
    // Checked before multiplying, so q * krok can never pass the 64-bit maximum.
    if (q > kMaksKwota / krok) {
        return -1;
    }
    i128 wynik = q * krok;
    return static_cast<TKwota>(ujemna ? -wynik : wynik);
}

TKwota ZaokraglijKwote(TKwota kwota, int n) {
    return KwotaZUlamka(n, kwota, 1);
}

TKwota ProcentKwoty(TKwota kwota, TKwota procent, int n) {
    // Example: 150 zł at 23 % with n = 2 is 150'000'000 * 23'000'000 over 10^8, which is
    // 34'500'000; over the step 10^4 that is exactly 3450, so the result is 34.50 zł.
    return KwotaZUlamka(n, static_cast<i128>(kwota) * procent, static_cast<i128>(kJednostkaKwoty) * 100);
}

TKwota KwotaZLiczby(int n, long double wartosc) {
    if (!std::isfinite(wartosc)) {
        return -1;
    }
    n = Cyfry(n);
    // Eighteen significant digits: d.ddddddddddddddddde±X.
    char bufor[64];
    // Seventeen digits after the point plus the one before give 18 significant digits, so the
    // mantissa read below stays under 10^18.
    auto [koniec, blad] =
        std::to_chars(bufor, bufor + sizeof bufor, std::fabs(wartosc), std::chars_format::scientific, 17);
    if (blad != std::errc()) {
        return -1;
    }
    std::string_view tekst(bufor, static_cast<std::size_t>(koniec - bufor));
    auto e = tekst.find('e');
    i128 mantysa = 0;
    // For 1.5 the text is 1.50000000000000000e+00, so the mantissa is 150000000000000000 and the
    // exponent 0; at n = 2 the shift is -15, giving 150, and then 1'500'000.
    for (char c : tekst.substr(0, e)) {
        if (c != '.') {
            mantysa = mantysa * 10 + (c - '0');
        }
    }
    int wykladnik = std::atoi(std::string(tekst.substr(e + 1)).c_str());
    // value * 10^n = mantysa * 10^(wykladnik - 17 + n)
    int przesun = wykladnik - 17 + n;
    i128 v;
    if (przesun >= 0) {
        // A nonzero mantissa is at least 10^17, and times more than 10^19 it is past any 64-bit
        // amount; only zero still fits.
        if (przesun > 19) {
            return mantysa == 0 ? 0 : -1;
        }
        v = mantysa * Potega10(przesun);
    } else if (przesun < -19) {
        v = 0;
    } else {
        v = PodzielZaokraglij(mantysa, Potega10(-przesun));
    }
    const i128 krok = Potega10(6 - n);
    if (v > kMaksKwota / krok) {
        return -1;
    }
    v *= krok;
    // The sign comes from the original value; -0.0 is not below zero and gives 0.
    return static_cast<TKwota>(wartosc < 0 ? -v : v);
}

long double LiczbaZKwoty(TKwota kwota) {
    return kwota == 0 ? 0.0L : static_cast<long double>(kwota) / kJednostkaKwoty;
}

bool KwotaZTekstu(std::string_view wejscie, TKwota& kwota) {
    kwota = -1;
    std::string tekst(wejscie);
    // " g" is removed before " g.", so "12 g." becomes "12." and reads as 12 with an empty
    // fraction.
    UsunPierwsze(tekst, " zł");
    UsunPierwsze(tekst, " %");
    UsunPierwsze(tekst, " g");
    UsunPierwsze(tekst, " g.");
    std::string_view t(tekst);
    while (!t.empty() && BialyZnak(t.front())) {
        t.remove_prefix(1);
    }
    while (!t.empty() && BialyZnak(t.back())) {
        t.remove_suffix(1);
    }
    bool ujemna = false;
    if (!t.empty() && t.front() == '-') {
        ujemna = true;
        t.remove_prefix(1);
    }
    if (t.empty()) {
        return false;
    }
    // Either separator is taken; a second separator lands in the fraction and fails the digit
    // check.
    auto przecinek = t.find_first_of(".,");
    std::string_view calkowite = t.substr(0, przecinek);
    std::string_view ulamek =
        przecinek == std::string_view::npos ? std::string_view() : t.substr(przecinek + 1);
    // ",5" reads as 0.5 and "5," as 5, but "," alone is refused.
    if (calkowite.empty() && ulamek.empty()) {
        return false;
    }
    i128 zlote = 0;
    if (!calkowite.empty() && !CzytajCyfry(calkowite, zlote)) {
        return false;
    }
    i128 czesc = 0;
    for (std::size_t i = 0; i < ulamek.size(); ++i) {
        char c = ulamek[i];
        if (c < '0' || c > '9') {
            return false;
        }
        // Only the first six decimals are kept, but every later character must still be a digit.
        if (i < 6) {
            czesc = czesc * 10 + (c - '0');
        }
    }
    // "1,5" scales 5 by 10^5 to 500'000. "0,1234567" keeps 123456, which rounds on its sixth digit
    // to 12346 and becomes 123460. Only that sixth digit decides, so "0,1234549" becomes 0.12345.
    if (ulamek.size() < 6) {
        czesc *= Potega10(6 - static_cast<int>(ulamek.size()));
    } else {
        // Six or more decimals: rounded to five, half away from zero, by the
        // first dropped digit.
        czesc = (czesc / 10 + (czesc % 10 >= 5 ? 1 : 0)) * 10;
    }
    // zlote is at most the 64-bit maximum, so the product fits in 128 bits and the bound check
    // catches every overflow.
    i128 wynik = zlote * kJednostkaKwoty + czesc;
    if (wynik > kMaksKwota) {
        return false;
    }
    // "-0" and "-0,0" yield 0.
    kwota = static_cast<TKwota>(ujemna ? -wynik : wynik);
    return true;
}

bool KwotaPieniezna(std::string_view tekst, TKwota& kwota) {
    if (!KwotaZTekstu(tekst, kwota)) {
        return false;
    }
    kwota = ZaokraglijKwote(kwota, 2);
    return true;
}

std::string FormatujLiczbe(TKwota kwota, int minCyfr, int maxCyfr) {
    maxCyfr = Cyfry(maxCyfr);
    // minCyfr is clamped like maxCyfr and never exceeds it.
    minCyfr = Cyfry(minCyfr) > maxCyfr ? maxCyfr : Cyfry(minCyfr);
    // The magnitude of any 64-bit amount fits 64 unsigned bits, and so does
    // every step below: no 128-bit division on the way.
    const bool ujemna = kwota < 0;
    const std::uint64_t wartosc =
        ujemna ? std::uint64_t{0} - static_cast<std::uint64_t>(kwota) : static_cast<std::uint64_t>(kwota);
    const auto krok = static_cast<std::uint64_t>(Potega10(6 - maxCyfr));
    std::uint64_t q = wartosc / krok;
    const std::uint64_t reszta = wartosc % krok;
    // Example at (2, 2): 1'250'505'000 gives q = 125050 remainder 5000, and 5000 >= 5000 makes
    // 125051, written "1250,51".
    if (reszta >= krok - reszta) { // half rounded up
        ++q;
    }
    const auto dzielnik = static_cast<std::uint64_t>(Potega10(maxCyfr));
    const std::uint64_t calosc = q / dzielnik;
    std::uint64_t ulamek = q % dzielnik;
    int cyfry = maxCyfr;
    // At (0, 5), 0.5 % (500'000) gives q = 50000; the four trailing zeros go, leaving 5 and one
    // digit, so the text is "0,5".
    while (cyfry > minCyfr && ulamek % 10 == 0) {
        ulamek /= 10;
        --cyfry;
    }
    char bufor[32];
    char* koniec = bufor;
    // A negative value that rounds to zero, such as -4000 at two decimals, prints "0,00" with no
    // sign.
    if (ujemna && q != 0) {
        *koniec++ = '-';
    }
    // A sign and up to 20 digits end by byte 24, leaving room for the comma and six decimals
    // within the 32 bytes.
    koniec = std::to_chars(koniec, bufor + 24, calosc).ptr;
    if (cyfry > 0) {
        *koniec++ = ',';
        // Decimals are written from the last position back, so leading zeros of the fraction
        // appear: ulamek 5 with two digits gives "05".
        for (int i = cyfry - 1; i >= 0; --i) {
            koniec[i] = static_cast<char>('0' + ulamek % 10);
            ulamek /= 10;
        }
        koniec += cyfry;
    }
    return std::string(bufor, koniec);
}

std::string FormatujKwote(TKwota kwota) {
    return FormatujLiczbe(kwota, 2, 2);
}
std::string FormatujKwoteZl(TKwota kwota) {
    return FormatujKwote(kwota) + " zł";
}
std::string FormatujMase(TKwota masa) {
    return FormatujKwote(masa) + " g";
}
std::string FormatujProcent(TKwota procent) {
    return FormatujLiczbe(procent, 0, 5) + " %";
}
std::string FormatujStawkeVAT(TKwota stawka) {
    return FormatujLiczbe(stawka, 0, 2) + " %";
}

void ObliczVAT(TKwota& netto, TKwota& vat, TKwota& brutto, TKwota nettoDane, TKwota stawka,
               TKwota bruttoDane) {
    netto = 0;
    vat = 0;
    brutto = 0;
    if (nettoDane > 0) {
        netto = nettoDane;
        // VAT on the given net is rounded to the grosz; the net itself is taken as given.
        vat = stawka > 0 ? ProcentKwoty(nettoDane, stawka, 2) : 0;
        brutto = netto + vat;
    } else if (bruttoDane > 0) {
        brutto = bruttoDane;
        // net = gross / (1 + rate / 100), in grosze
        const i128 sto = static_cast<i128>(kJednostkaKwoty) * 100;
        vat =
            stawka > 0 ? bruttoDane - KwotaZUlamka(2, static_cast<i128>(bruttoDane) * sto, sto + stawka) : 0;
        netto = brutto - vat;
    }
}

TKwota ObliczPCC(TKwota kwotaUmowy) {
    if (kwotaUmowy < kProgPCC) {
        return 0;
    }
    // Rounds to whole złoty: at the threshold, 2 % of 1000.50 zł is 20.01 zł, which rounds to 20
    // zł (20'000'000).
    return KwotaZUlamka(0, static_cast<i128>(kwotaUmowy) * 2, 100);
}

} // namespace kredana
