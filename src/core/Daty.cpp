/*
 * Converts between calendar dates and day numbers counted from 1899-12-30 using the std::chrono
 * civil calendar. It shifts sys_days, which count from 1970-01-01, by kPrzesuniecie. It parses and
 * formats yyyy-MM-dd text, adds hh:nn for date-times, and splits the stored fractional date-time
 * value into a day plus a millisecond or second of that day.
 */
#include "core/Daty.h"

#include "core/Teksty.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace kredana {

namespace {

using namespace std::chrono;

// 1899-12-30 is 25569 days before 1970-01-01.
constexpr int kPrzesuniecie = 25569;

// Digits only: "07" gives 7; an empty view or any non-digit gives false.
bool CzytajCyfry(std::string_view tekst, int& wartosc) {
    wartosc = 0;
    for (char c : tekst) {
        if (c < '0' || c > '9') {
            return false;
        }
        wartosc = wartosc * 10 + (c - '0');
    }
    return !tekst.empty();
}

// Pads on the left with zeros to the width: (7, 2) gives "07". Longer numbers are kept whole.
void DopiszLiczbe(std::string& cel, int wartosc, int cyfry) {
    std::string t = std::to_string(wartosc);
    if (static_cast<int>(t.size()) < cyfry) {
        cel.append(static_cast<std::size_t>(cyfry) - t.size(), '0');
    }
    cel += t;
}

} // namespace

bool PoprawnaData(int rok, int miesiac, int dzien) {
    // The range check comes before the unsigned casts so negative parts cannot wrap. ok() then
    // rejects dates such as 2023-02-30.
    if (rok < 1 || rok > 9999 || miesiac < 1 || miesiac > 12 || dzien < 1 || dzien > 31) {
        return false;
    }
    return year_month_day(year(rok), month(static_cast<unsigned>(miesiac)), day(static_cast<unsigned>(dzien)))
        .ok();
}

int NumerDnia(int rok, int miesiac, int dzien) {
    sys_days d =
        year_month_day(year(rok), month(static_cast<unsigned>(miesiac)), day(static_cast<unsigned>(dzien)));
    // 1970-01-01 is sys_days 0, so it becomes day 25569.
    return d.time_since_epoch().count() + kPrzesuniecie;
}

TDataKalendarzowa DataZNumeruDnia(int numerDnia) {
    year_month_day d{sys_days(days(numerDnia - kPrzesuniecie))};
    return {static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
            static_cast<int>(static_cast<unsigned>(d.day()))};
}

int DzienTygodnia(int numerDnia) {
    weekday w{sys_days(days(numerDnia - kPrzesuniecie))};
    // ISO encoding runs from Monday 1 to Sunday 7, giving 0 to 6.
    return static_cast<int>(w.iso_encoding()) - 1;
}

std::string DzienTygodniaSkrot(int numerDnia) {
    static constexpr std::array<std::string_view, 7> kSkroty = {"Pn", "Wt", "Śr", "Cz", "Pt", "So", "Nd"};
    return std::string(kSkroty[static_cast<std::size_t>(DzienTygodnia(numerDnia))]);
}

bool DataZTekstu(std::string_view tekst, int& numerDnia) {
    numerDnia = 0;
    // Trims first, then keeps ten characters, so "2024-03-05 10:00" is read as its date.
    std::string t = UtnijDoZnakow(Przytnij(tekst), 10);
    // The dashes are checked at fixed places, as in "2024-03-05".
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') {
        return false;
    }
    int rok = 0;
    int miesiac = 0;
    int dzien = 0;
    std::string_view w(t);
    if (!CzytajCyfry(w.substr(0, 4), rok) || !CzytajCyfry(w.substr(5, 2), miesiac) ||
        !CzytajCyfry(w.substr(8, 2), dzien) || !PoprawnaData(rok, miesiac, dzien)) {
        return false;
    }
    numerDnia = NumerDnia(rok, miesiac, dzien);
    return true;
}

int DataZPolaDaty(std::string_view tekst) {
    int dzien = 0;
    // Here the trimmed text must itself be ten long, so a trailing time is refused. Day 0
    // (1899-12-30) also comes back as 0.
    if (Przytnij(tekst).size() != 10 || !DataZTekstu(tekst, dzien)) {
        return 0;
    }
    return dzien > 0 ? dzien : 0;
}

std::string DataNaTekst(int numerDnia) {
    // Only kBrakDaty gives empty text; other negative numbers format as dates before 1899-12-30.
    if (numerDnia == kBrakDaty) {
        return {};
    }
    auto d = DataZNumeruDnia(numerDnia);
    std::string wynik;
    DopiszLiczbe(wynik, d.Rok, 4);
    wynik += '-';
    DopiszLiczbe(wynik, d.Miesiac, 2);
    wynik += '-';
    DopiszLiczbe(wynik, d.Dzien, 2);
    return wynik;
}

std::string DataCzasNaTekst(int numerDnia, int sekundaDnia, bool dwieSpacje) {
    std::string wynik = DataNaTekst(numerDnia);
    if (wynik.empty()) {
        return wynik;
    }
    wynik += dwieSpacje ? "  " : " ";
    // Seconds are dropped: 45296 gives hour 12 and minute 754 % 60 = 34, so "12:34".
    DopiszLiczbe(wynik, sekundaDnia / 3600, 2);
    wynik += ':';
    DopiszLiczbe(wynik, sekundaDnia / 60 % 60, 2);
    return wynik;
}

TChwilaDnia ChwilaDniaZLiczby(double wartosc) {
    // trunc goes toward zero. So -1.25 gives day -1 and fraction 0.25, which is 21,600,000 ms
    // (06:00). A fraction that rounds to a full day is held at 86,399,999.
    const double calosc = std::trunc(wartosc);
    const long long ms = std::llround(std::fabs(wartosc - calosc) * static_cast<double>(kMsDoby));
    return {static_cast<int>(calosc), static_cast<int>(std::min<long long>(ms, kMsDoby - 1))};
}

double LiczbaZChwiliDnia(int numerDnia, int milisekundaDnia) {
    const double czas = static_cast<double>(milisekundaDnia) / static_cast<double>(kMsDoby);
    // Mirrors ChwilaDniaZLiczby: for a negative day the time is subtracted, so (-1, 06:00) gives
    // -1.25.
    return numerDnia < 0 ? numerDnia - czas : numerDnia + czas;
}

TDataCzas DataCzasZLiczby(double wartosc) {
    const TChwilaDnia c = ChwilaDniaZLiczby(wartosc);
    // Integer division cuts to the second and never rounds up.
    return {c.Dzien, c.Milisekunda / 1000};
}

double LiczbaZDatyCzasu(int numerDnia, int sekundaDnia) {
    // The same layout as LiczbaZChwiliDnia, in seconds of a day.
    double czas = sekundaDnia / 86400.0;
    return numerDnia < 0 ? numerDnia - czas : numerDnia + czas;
}

} // namespace kredana
