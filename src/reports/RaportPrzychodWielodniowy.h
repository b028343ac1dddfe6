#pragma once
#include "core/Kwoty.h"
#include "reports/DaneRaportu.h"
#include "reports/MarzaZdarzenia.h"
#include "reports/RaportPrzychod.h"
#include "reports/WydrukRaportu.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

struct TKontekstProgramu;

// The print title and fonts of the multi-day income report.
inline constexpr const char* kTytulWydrukuPrzychoduWielodniowego = "Raport Przychod Wielodniowy";
inline constexpr TCzcionkiRaportu kCzcionkiPrzychoduWielodniowego = kCzcionkiListyUmow;

// One row of the multi-day income report: a day, or (first) the whole range.
struct TRaportPrzychodWielodniowy {
    std::int32_t Data = 0; // the day; 0 in the "Razem" row
    std::string DataTekst; // "yyyy-MM-dd"; "Razem" in the "Razem" row
    // Purchase, collected, the signed gross margin, its VAT and the net
    // margin of the day's income events.
    TWierszDochodu Kwoty;
    std::string KwotaNabyciaTekst = "0,00";
    std::string KwotaSprzedazyTekst = "0,00";
    std::string MarzaBruttoTekst = "0,00";
    std::string VATTekst = "0,00";
    std::string MarzaNettoTekst = "0,00";
};

// The multi-day income report: the "Razem" row, then one row for each
// calendar day of the range in date order, with or without events; the
// "Razem" row is the integer sum of the day rows. The sums by kind with
// their texts (the window colours the margin cells by the sums), and the
// whole print-out.
struct TRaportPrzychodyWielodniowe {
    std::vector<TRaportPrzychodWielodniowy> Dni;
    TSumyDochodu Sumy;
    TTekstySumPrzychodu TekstySum = DomyslneTekstySumPrzychodu();
    std::vector<std::string> Wydruk; // empty until a load succeeded
};

// The load of the multi-day income window, in one read transaction: the
// options, the income events from dataOD to dataDO, the printing cashier and
// the point's lines; then the rows, the sums, their texts and the print-out.
// The events are classified as the daily report classifies them, so a
// redemption of a contract of neither type counts nowhere, and the daily
// reports of the days add up to these rows. 0 loaded; -2 no database
// (nothing read, wynik untouched); -1 failure: logged under
// "TRaportPrzychodWielodniowyForm.Wczytaj 1" (or the point's own tag),
// komunikat holds the message to show, and the caller ends the program.
int WczytajRaportPrzychodWielodniowy(TKontekstProgramu& kontekst, int dataOD, int dataDO,
                                     TRaportPrzychodyWielodniowe& wynik, std::string& komunikat);

// The window's title: "Wielodniowy raport z przychodu w dniach: " and the
// two days joined by "  -  ".
std::string TytulRaportuPrzychodWielodniowy(int dataOD, int dataDO);

} // namespace kredana
