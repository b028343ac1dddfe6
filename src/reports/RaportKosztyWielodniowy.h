#pragma once
#include "core/Kwoty.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

struct TKontekstProgramu;

// One row of the multi-day costs report: a day, or (first) the whole range.
struct TRaportKosztyWielodniowy {
    std::int32_t Data = 0; // the day; 0 in the "Razem" row
    std::string DataTekst; // "yyyy-MM-dd"; "Razem" in the "Razem" row
    TKwota KwotaKupnoOdkup = 0;
    std::int32_t IloscKupnoOdkup = 0;
    std::string KwotaKupnoOdkupTekst = "0,00 (0)";
    TKwota KwotaPrzechowanie = 0;
    std::int32_t IloscPrzechowanie = 0;
    std::string KwotaPrzechowanieTekst = "0,00 (0)";
    TKwota KwotaRazem = 0; // every contract of the day, whatever its type
    std::int32_t IloscRazem = 0;
    std::string KwotaRazemTekst = "0,00 (0)";
};

// The multi-day costs report: the "Razem" row, then one row for each
// calendar day of the range in date order, with or without contracts; the
// "Razem" row is the sum of the day rows. And the whole print-out.
struct TRaportKosztyWielodniowe {
    std::vector<TRaportKosztyWielodniowy> Dni;
    std::vector<std::string> Wydruk;
};

// The load of the multi-day costs window, in one read transaction: the
// options, the costs of the contracts whose DataKoszty lies from dataOD to
// dataDO, the printing cashier and the point's lines; then the rows, their
// texts and the print-out. 0 loaded; -2 no database (nothing read, wynik
// untouched); -1 failure: logged under "TRaportKosztyWielodniowyForm.Wczytaj 1",
// komunikat holds the message to show, and the caller ends the program.
int WczytajRaportKosztyWielodniowy(TKontekstProgramu& kontekst, int dataOD, int dataDO,
                                   TRaportKosztyWielodniowe& wynik, std::string& komunikat);

} // namespace kredana
