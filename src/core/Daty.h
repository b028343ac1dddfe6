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

// The stored date-time value and its parts. The time is rounded to the
// nearest second; a negative value keeps its time as the absolute fraction
// (-1.25 is day -1, 06:00), as the stored form has it.
struct TDataCzas {
    int Dzien = kBrakDaty;
    int Sekunda = 0;
};
TDataCzas DataCzasZLiczby(double wartosc);
double LiczbaZDatyCzasu(int numerDnia, int sekundaDnia);

} // namespace kredana
