#pragma once
#include "core/Kwoty.h"
#include "core/Umowa.h"

#include <string>
#include <vector>

namespace kredana {

struct TKontekstProgramu;

// The PCC report: the Kupno-Odkup contracts of at least kProgPCC granted in
// the period, with their tax, the sums and the whole print-out.
struct TRaportPCC {
    std::vector<TUmowa> ListaUmow; // query order
    TKwota SumaKwota = 0;
    TKwota SumaPCC = 0;
    std::string SumaKwotaTekst = "0,00"; // "0,00" while the sum is not positive
    std::string SumaPCCTekst = "0,00";
    std::vector<std::string> Wydruk;
};

// A sum as the report shows it: "0,00" unless it is positive.
std::string TekstSumyPCC(TKwota suma);

// The load of the PCC window, in one read transaction: the options, the
// contracts granted from dataOD to dataDO (one day by year and number; a
// range by grant day, then year and number), the printing cashier and the
// point's lines; then the sums and the print-out. 0 loaded; -2 no database
// (wynik untouched); -1 failure: logged under "TRaportPCCForm.Wczytaj 1",
// komunikat holds the message, and the caller ends the program.
int WczytajRaportPCC(TKontekstProgramu& kontekst, int dataOD, int dataDO, TRaportPCC& wynik,
                     std::string& komunikat);

} // namespace kredana
