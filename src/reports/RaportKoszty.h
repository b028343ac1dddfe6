#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/Umowa.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

struct TKontekstProgramu;

// One costs total: the amounts of the contracts counted and how many.
struct TSumaKosztow {
    TKwota Kwota = 0;
    std::int32_t Ilosc = 0;
};

// Adds one contract of the given type to the costs totals: its type's total
// (Kupno-Odkup or Przechowanie; a contract of another type counts in
// neither) and always the total of all.
void DodajKoszt(TSumaKosztow& kupnoOdkup, TSumaKosztow& przechowanie, TSumaKosztow& razem, TTypUmowy typ,
                TKwota kwota);

// "1250,50 (3)": the amount, then the count in parentheses, as a multi-day
// row shows it: every counted contract shows in the count, also one of
// 0,00 zł ("0,00 (1)"). The daily report shows "0,00 (0)" for a total that
// is not above 0.
std::string TekstSumyKosztow(const TSumaKosztow& suma);

// The daily costs report: the contracts whose costs day lies in the period,
// with their totals, the texts the window shows and the whole print-out.
struct TRaportKoszty {
    std::vector<TUmowa> ListaUmow; // query order
    TSumaKosztow KupnoOdkup;
    TSumaKosztow Przechowanie;
    TSumaKosztow Razem; // every listed contract, whatever its type
    std::string KupnoOdkupTekst = "0,00 (0)";
    std::string PrzechowanieTekst = "0,00 (0)";
    std::string RazemTekst = "0,00 (0)";
    std::string KwotaRazemTekst = "0,00"; // the total amount alone
    std::vector<std::string> Wydruk;
};

// The load of the daily costs window, in one read transaction: the
// options, the contracts whose DataKoszty lies from dataOD to dataDO (one day
// by number and year; a range, as the multi-day window opens it for its
// "Razem" row, by grant day, then number and year), the printing cashier and
// the point's lines; then the totals, texts and print-out. 0 loaded; -2 no
// database (nothing read, wynik untouched); -1 failure: logged under
// "TRaportKosztyForm.Wczytaj 1", komunikat holds the message to show, and the
// caller ends the program.
int WczytajRaportKoszty(TKontekstProgramu& kontekst, int dataOD, int dataDO, TRaportKoszty& wynik,
                        std::string& komunikat);

} // namespace kredana
