#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/Umowa.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

class TZapytanie;
struct TDyrektywyPunktu;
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

// A contract of the daily costs list as the grid, the totals and the
// print-out need it: its key, type, number, days and amount, the two marks of
// the warning icon, the stored description for the print-out's lines, and
// the texts the grid shows. The contract panel reads the whole contract when
// its row is shown (UmowaWierszaKosztow).
struct TUmowaKosztow {
    std::int32_t ID_Umowy = 0;
    TTypUmowy TypUmowy = TTypUmowy::Nieznany;
    std::int32_t Numer = 0;
    std::int32_t Rok = 0;
    int DataUdzielenia = 0;
    int DataZwrotu = 0;
    int DataKoszty = -1;
    int DataOdroczenia = -1; // the latest new term of its events, -1 none
    TKwota Kwota = 0;
    bool Uwaga = false;
    bool Komentarz = false;
    std::string Nazwisko, Imie; // trimmed
    std::string Opis;           // as stored
    std::string NumerRokTekst;
    std::string NazwiskoImie; // in full: the grid cuts it to its column when it shows it
    std::string TypUmowyTekst;
    std::string DataUdzieleniaTekst;
    std::string TerminTekst;
    std::string DataKosztyTekst;
    std::string KwotaLiczbaTekst;
};

// The daily costs report: the contracts whose costs day lies in the period,
// with their totals and the texts the window shows, and the print-out's heads
// (title, period, the point's lines) with who prints it. The rest of the
// print-out is made from the rows when it is printed (WydrukRaportuKosztow):
// only F3 reads it.
struct TRaportKoszty {
    std::vector<TUmowaKosztow> ListaUmow; // query order
    TSumaKosztow KupnoOdkup;
    TSumaKosztow Przechowanie;
    TSumaKosztow Razem; // every listed contract, whatever its type
    std::string KupnoOdkupTekst = "0,00 (0)";
    std::string PrzechowanieTekst = "0,00 (0)";
    std::string RazemTekst = "0,00 (0)";
    std::string KwotaRazemTekst = "0,00";     // the total amount alone
    std::vector<std::string> NaglowekWydruku; // empty until a load has completed
    std::string Drukujacy;
    bool PokazujGodzine = false; // the options of the load, for the contracts' texts
    int Dzis = 0;                // the day of the load, for the contracts' texts
};

// The print-out of a loaded report, lines with their mark-up: the heads, each
// contract's line (its name in full, not cut to a grid's column) with its
// description as it was read, the totals and who printed it. Made from the
// report alone, so a contract changed since the load prints as it was loaded.
// Empty for a report no load has completed.
std::vector<std::string> WydrukRaportuKosztow(const TRaportKoszty& raport);

// The contract query of the list: the columns TUmowaKosztow holds, the
// contracts whose DataKoszty lies from dataOD to dataDO (one day by number
// and year; a range by grant day, then number and year), bound.
void DodajZapytanieKosztow(TZapytanie& q, int dataOD, int dataDO);

// The contract of row wiersz as the contract panel shows it: read again by
// its key, with the current term its events give, every text made (the fees
// to the term, the status for the load's day). A contract gone since the
// load gives the row's own values. Throws BladBazy on a database error.
TUmowa UmowaWierszaKosztow(TZapytanie& q, const TRaportKoszty& raport, std::size_t wiersz,
                           const TDyrektywyPunktu& dyrektywy);

// The load of the daily costs window, in one read transaction: the
// options, the contracts whose DataKoszty lies from dataOD to dataDO (one day
// by number and year; a range, as the multi-day window opens it for its
// "Razem" row, by grant day, then number and year), the printing cashier and
// the point's lines; then the totals, texts and the print-out's heads. 0 loaded; -2 no
// database (nothing read, wynik untouched); -1 failure: logged under
// "TRaportKosztyForm.Wczytaj 1", komunikat holds the message to show, and the
// caller ends the program.
int WczytajRaportKoszty(TKontekstProgramu& kontekst, int dataOD, int dataDO, TRaportKoszty& wynik,
                        std::string& komunikat);

} // namespace kredana
