#pragma once
#include "core/Kwoty.h"
#include "reports/DaneRaportu.h"
#include "reports/MarzaZdarzenia.h"
#include "reports/WydrukRaportu.h"

#include <array>
#include <string>
#include <vector>

namespace kredana {

struct TKontekstProgramu;

// The print title and fonts of the accounting report.
inline constexpr const char* kTytulWydrukuKsiegowosci = "Raport Ksiegowosc";
inline constexpr TCzcionkiRaportu kCzcionkiKsiegowosci = kCzcionkiRaportuZdarzen;

// The rows of the income grid: the five kinds, then RAZEM.
inline constexpr int kWierszeKsiegowosci = kIloscKategoriiDochodu + 1;

// The point's accounting summary of the days: income by kind, the costs of
// the contracts that went to costs in them, and the profit.
struct TRaportKsiegowosc {
    // Income: the kinds' sums (each the sum of its events) and, per row, the
    // net income: a buy-back's and a profit sale's sale less their VAT (0 when
    // nothing was sold), the net fees of storage and extensions, a loss sale's
    // sale amount; the RAZEM row's is the sum of the five.
    TSumyDochodu Przychod;
    std::array<TKwota, kWierszeKsiegowosci> PrzychodNetto{};

    // Costs: the amounts above 0 of the contracts whose costs day is in the
    // period, by type; the total also counts a contract of neither type.
    TKwota KosztyKupnoOdkup = 0;
    TKwota KosztyPrzechowanie = 0;
    TKwota KosztyRazem = 0;

    TKwota Dochod = 0; // total net income less the total costs

    // The cells: six income rows of six (Kwota nabycia .. PRZYCHÓD NETTO),
    // the three costs and the three profit cells.
    std::array<std::array<std::string, 6>, kWierszeKsiegowosci> TekstyPrzychodu;
    std::array<std::string, 3> TekstyKosztow;
    std::array<std::string, 3> TekstyDochodu;

    TDaneRaportu Dane;
    std::vector<std::string> Wydruk; // empty until a load succeeded
};

// The report before a load: every amount 0, every cell "0,00" except "-" in
// the first two cells of the storage and extension rows, no print-out.
void WyczyscRaportKsiegowosc(TRaportKsiegowosc& r);

// Loads the days dataOD..dataDO and composes the cells and the whole
// print-out. Reads only. 0 loaded; -2 no database (nothing read, the cells
// at their defaults); -1 failure logged under "TRaportKsiegowoscForm.Wczytaj
// 1" (or the point's own tag), komunikat to show, the program ends.
int WczytajRaportKsiegowosc(TKontekstProgramu& kontekst, int dataOD, int dataDO, TRaportKsiegowosc& raport,
                            std::string& komunikat);

// The window's title: "RAPORT KSIĘGOWOŚĆ W DNIU: " + the day, or
// " W DNIACH: " + the two days joined by "  -  ".
std::string TytulRaportuKsiegowosc(int dataOD, int dataDO);

} // namespace kredana
