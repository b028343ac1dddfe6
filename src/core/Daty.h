#pragma once
#include <string>
#include <string_view>

namespace kredana {

// Dates are day numbers: whole days since 1899-12-30 (day 0), -1 when not set.
// Date-time columns store the day number plus the time of day as a fraction;
// only the storage code deals in that form.
inline constexpr int kBrakDaty = -1;

struct TDataKalendarzowa {
    int Rok = 0;
    int Miesiac = 0;
    int Dzien = 0;
};

// True for a real calendar date of the years 1 to 9999.
bool PoprawnaData(int rok, int miesiac, int dzien);
// The day number of a date (the date must be valid).
int NumerDnia(int rok, int miesiac, int dzien);
TDataKalendarzowa DataZNumeruDnia(int numerDnia);

// 0 for Monday ... 6 for Sunday.
int DzienTygodnia(int numerDnia);
// "Pn", "Wt", "Śr", "Cz", "Pt", "So", "Nd".
std::string DzienTygodniaSkrot(int numerDnia);

// Reads "yyyy-MM-dd" (blanks around ignored; anything after the first ten
// characters, such as a time, ignored). False and 0 for anything else.
bool DataZTekstu(std::string_view tekst, int& numerDnia);
// The date dialog's reading of what was typed: exactly "yyyy-MM-dd" once the
// blanks around are trimmed; the day's number, or 0 for anything else.
int DataZPolaDaty(std::string_view tekst);

// "yyyy-MM-dd"; an empty text for kBrakDaty.
std::string DataNaTekst(int numerDnia);
// "yyyy-MM-dd hh:nn" (or with two blanks between date and time when asked).
std::string DataCzasNaTekst(int numerDnia, int sekundaDnia, bool dwieSpacje = false);

// The stored date-time value as its day and the millisecond of that day. The
// time is rounded to the millisecond, so a moment written in whole
// milliseconds comes back as written, but never past the day's last
// millisecond: a moment stays on the day it falls in. A negative value keeps
// its time as the absolute fraction (-1.25 is day -1, 06:00), as the stored
// form has it.
inline constexpr int kMsDoby = 86'400'000;
struct TChwilaDnia {
    int Dzien = kBrakDaty;
    int Milisekunda = 0;
};
TChwilaDnia ChwilaDniaZLiczby(double wartosc);
double LiczbaZChwiliDnia(int numerDnia, int milisekundaDnia);

// The stored date-time value and its parts: the time of ChwilaDniaZLiczby cut
// to the second (never rounded up, so 23:59:59.6 stays 23:59:59 of its day).
struct TDataCzas {
    int Dzien = kBrakDaty;
    int Sekunda = 0;
};
TDataCzas DataCzasZLiczby(double wartosc);
double LiczbaZDatyCzasu(int numerDnia, int sekundaDnia);

} // namespace kredana
