#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/Umowa.h"
#include "reports/DaneRaportu.h"
#include "reports/MarzaZdarzenia.h"
#include "reports/WydrukRaportu.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace kredana {

struct TKontekstProgramu;
class TZapytanie;

// The print title and fonts of the daily income report.
inline constexpr const char* kTytulWydrukuPrzychodu = "Raport Przychod";
inline constexpr TCzcionkiRaportu kCzcionkiPrzychodu = kCzcionkiRaportuZdarzen;

// The rows of the sums grid: the five kinds (kEtykietySumDochodu), then RAZEM.
inline constexpr int kWierszeSumPrzychodu = kIloscKategoriiDochodu + 1;
using TTekstySumPrzychodu = std::array<std::array<std::string, 5>, kWierszeSumPrzychodu>;

// The sums grid of a report with nothing loaded: "0,00", and "-" in the two
// amount columns of the storage and extension rows.
TTekstySumPrzychodu DomyslneTekstySumPrzychodu();
// The sums grid from the sums: the five kinds, then RAZEM.
TTekstySumPrzychodu TekstySumPrzychodu(const TSumyDochodu& sumy);

// The five amounts of a print-out line, each after " | ", right-aligned in
// 9, 9, 9, 9 and 10 characters and never cut.
std::string PiecKwotWydruku(const std::array<std::string, 5>& teksty, bool pogrubienie);

// The event's contract as the list and the sums need it: its key, type,
// number and amount and the two marks of the warning icon. Uwaga is also set
// in memory (never written) for a discounted fee or a sale at a loss, so the
// row's icon stands for Uwaga or Komentarz. The contract panel reads the
// whole contract when the row is shown (UmowaWierszaPrzychodu).
struct TUmowaPrzychodu {
    std::int32_t ID_Umowy = 0;
    TTypUmowy TypUmowy = TTypUmowy::Nieznany;
    std::int32_t Numer = 0;
    std::int32_t Rok = 0;
    std::string NumerRokTekst;
    TKwota Kwota = 0;
    bool Uwaga = false;
    bool Komentarz = false;
};

// One income event of the list: a redemption, an extension or a margin sale.
struct TRaportPrzychod {
    std::int32_t ID_Zdarzenia = 0; // the key by which a reload finds the selected row
    TUmowaPrzychodu Umowa;
    TKwota VATProcent = -3; // the event's rate, which the contract panel shows as the contract's
    TRodzajZdarzenia RodzajZdarzenia = TRodzajZdarzenia::Nieznany;
    std::string ZdarzenieTekst; // the "Zdarzenie" column
    std::int32_t Data = 0;
    std::string DataTekst; // "yyyy-MM-dd"
    // Where the event counts and its amounts: purchase and sale (a buy-back's
    // contract amount and what was paid, a sale's purchase and price), the
    // signed gross margin, its VAT and the net margin.
    TMarzaZdarzenia Marza;
    std::string KwotaNabyciaTekst = "-";
    std::string KwotaSprzedazyTekst = "-";
    std::string MarzaBruttoTekst = "0,00";
    std::string VATTekst = "0,00";
    std::string MarzaNettoTekst = "0,00";
};

// The daily income report of one day or (as the multi-day window opens it
// for its "Razem" row) of a range.
struct TRaportPrzychody {
    std::deque<TRaportPrzychod> Lista; // in the query's order; a deque, so no row moves as it grows
    // The sums by kind and RAZEM, each the integer sum of its events; the
    // loss row holds the loss as a positive margin. The window colours the
    // margin cells by them.
    TSumyDochodu Sumy;
    TTekstySumPrzychodu TekstySum = DomyslneTekstySumPrzychodu();
    TDaneRaportu Dane;
    // The print-out's heads (title, period, the point's lines); empty until a
    // load has completed. The rest of the print-out is made from the rows when
    // it is printed (WydrukRaportuPrzychod): only F3 reads it.
    std::vector<std::string> NaglowekWydruku;
    int Dzis = 0; // the day of the load, for the contracts' texts
};

// The print-out of a loaded report, lines with their mark-up: the heads, a
// line for each event from the row as it was read, the sums and who printed
// it. Made from the report alone, so a contract changed since the load prints
// as it was loaded. Empty for a report no load has completed.
std::vector<std::string> WydrukRaportuPrzychod(const TRaportPrzychody& raport);

// The contract of row wiersz as the contract panel shows it: read again by
// its key with every text made (the fees to the term, the status for the
// load's day), with the event's rate and the row's mark. A row without a
// contract, or one whose contract is gone, gives the row's own values.
// Throws BladBazy on a database error.
TUmowa UmowaWierszaPrzychodu(TZapytanie& q, const TRaportPrzychody& raport, std::size_t wiersz,
                             const TDyrektywyPunktu& dyrektywy);

// The income events of the days dataOD..dataDO (one day by its number)
// joined to their contracts: the query's lines from "FROM" to the end of its
// condition, with the days and the four kinds bound. The caller adds the
// columns before and any order after.
void DodajZakresZdarzenDochodu(TZapytanie& q, int dataOD, int dataDO);

// The whole query of the daily list: the event's columns, the contract's
// that the list and the sums need (TUmowaPrzychodu), the income events of the days
// (DodajZakresZdarzenDochodu), by day and sequence when wgDat, else by contract year and number first.
void DodajZapytanieZdarzenPrzychodu(TZapytanie& q, int dataOD, int dataDO, bool wgDat);

// The "Zdarzenie" text of an income event. numerFaktury is the invoice's
// number, empty when there is none.
std::string TekstZdarzeniaPrzychodu(TRodzajZdarzenia rodzaj, TTypUmowy typUmowy, int dataOdroczenia,
                                    std::int64_t ID_Faktury, std::string_view numerFaktury);

// An invoice's number as the report shows it: the number, "/" and the
// month as two digits under monthly numbering, "/" and the year. Empty when
// any of the three values is missing: the events view gives 0 for an
// invoice row that is not there.
std::string NumerFakturyPrzychodu(std::int64_t numer, std::int64_t kodNumeracji,
                                  std::int64_t dataWystawienia);

// The load of the daily income window, in one read transaction: the options,
// the income events from dataOD to dataDO with their contracts (by day and
// sequence when wgDat, else by contract year and number first), the printing
// cashier and the point's lines; then the rows, the sums, their texts and the
// print-out's heads. A redemption of a contract of neither type counts nowhere
// and is not listed. 0 loaded; -2 no database (nothing read, wynik
// untouched); -1 failure: logged under "TRaportPrzychodForm.Wczytaj 1" (or
// the point's own tag), komunikat holds the message to show, and the caller
// ends the program.
int WczytajRaportPrzychod(TKontekstProgramu& kontekst, int dataOD, int dataDO, bool wgDat,
                          TRaportPrzychody& wynik, std::string& komunikat);

// The order switch's caption: it names the order the key switches to.
std::string TekstPrzyciskuKolejnosci(bool wgDat);

// The fiscal printer's report the income windows may ask for.
enum class TRaportFiskalny : std::uint8_t {
    Brak,     // none: no fiscal printer, or one day that is not today
    Dobowy,   // the daily report: the window shows today alone
    Okresowy, // the periodic report of the window's range
};

// Which fiscal report the income window of dataOD..dataDO may send, with
// the workstation's fiscal printer (0..2 a printer, 3 or more none) and the
// day of today. The daily window decides its key's state once at its first
// activation and asks again on the key (today may have changed).
TRaportFiskalny RaportFiskalnyPrzychodu(int drukarkaFiskalna, int dataOD, int dataDO, int dzis);

// The fiscal key's caption: "[F9] Raport dobowy" for one day, "[F9] Raport
// okresowy" for a range.
std::string TekstPrzyciskuFiskalnego(int dataOD, int dataDO);

// The question the daily window asks before it sends the report (No is its
// default); empty for Brak.
std::string PytanieRaportuFiskalnego(TRaportFiskalny raport);

} // namespace kredana
