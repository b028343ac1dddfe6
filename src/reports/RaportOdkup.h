#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "reports/DaneRaportu.h"
#include "reports/RodzajeRaportow.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

class TBaza;
class TZapytanie;
struct TKonfiguracjaPunktu;

// One redemption of a buy-back contract, or one margin sale, with the margin
// between what was paid out for the item and what came in for it.
struct TRaportOdkup {
    std::int32_t ID_Umowy = 0;
    std::int32_t ID_Zdarzenia = 0;
    std::int32_t ID_Faktury = 0;         // a sale's invoice; 0 sold on a receipt
    std::int32_t ID_Pozycji_Faktury = 0; // the sale's line on that invoice
    TKwota Wartosc = 0;                  // the purchase amount
    TKwota KwotaPobrana = 0;             // the buy-back or sale amount
    TKwota MarzaBrutto = 0;
    TKwota VAT = 0;
    TKwota MarzaNetto = 0;
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    TKwota Masa = -1; // grams; -1 not recorded
    std::string NumerRokTekst;
    std::string DataZdarzeniaTekst; // the day (print-out)
    std::string DataCzasTekst;      // the day, with the time when the options ask for it (grid)
    std::string NazwiskoImie;
    std::array<std::string, 4> OpisLinia;
    std::string WartoscTekst;
    std::string KwotaPobranaTekst;
    std::string MarzaBruttoTekst; // signed
    std::string VATTekst;
    std::string MarzaNettoTekst; // signed
    // A sale's document: "Paragon", or "F.VAT-Marża: " and the invoice's
    // number without its symbol (nothing after the colon when the invoice
    // row is missing). Empty for a redemption.
    std::string ParagonFakturaTekst;
};

// The totals of the rows: the amounts that are positive, the gross and net
// margins whatever their sign, the VAT that is positive.
struct TSumyMarzy {
    int Ilosc = 0;
    TKwota Wartosc = 0;
    TKwota KwotaPobrana = 0;
    TKwota MarzaBrutto = 0;
    TKwota VAT = 0;
    TKwota MarzaNetto = 0;
};

// The totals' texts: purchase, buy-back (or sale), gross margin (signed),
// VAT and net margin (signed).
std::array<std::string, 5> TekstySumMarzy(const TSumyMarzy& s);

struct TWierszeMarzy {
    std::deque<TRaportOdkup> Wiersze; // a deque, so no row moves as a year's list grows
    TSumyMarzy Sumy;
};

// Reads on q the events of an Odkup report (redemptions of buy-back
// contracts) or of a SprzedazVATMarza report (whole and partial margin
// sales) from dataOD to dataDO, in day and sequence order, each with its
// margin split at the event's own VAT rate, and adds up their totals.
// Throws on a database error as the query does.
void WczytajWierszeMarzy(TZapytanie& q, TRodzajRaportuZdarzen rodzaj, int dataOD, int dataDO,
                         bool pokazujGodzine, TWierszeMarzy& w);

// The print-out's table of those rows, from the rule under the header to the
// rule under the RAZEM line.
void DodajTabeleMarzy(std::vector<std::string>& linie, TRodzajRaportuZdarzen rodzaj, const TWierszeMarzy& w);

// The buy-back report of the days: rows and totals. Wydruk stays empty
// after a load: the print-out is made from what the load read only when it
// is asked for (WydrukRaportuOdkup), once per load.
struct TDaneRaportuOdkup {
    TWierszeMarzy Marze;
    TDaneRaportu Dane;
    std::vector<std::string> Wydruk;
    // Set by a load that succeeded, with its period.
    bool Wczytany = false;
    int DataOD = -1;
    int DataDO = -1;
};

// 0 / -2 no database / -1 failure logged under "<klasa>.Wczytaj 1", komunikat
// to show, the program ends. Reads only.
int WczytajRaportOdkup(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::int32_t zalogowanyKasjer,
                       std::string_view klasa, int dataOD, int dataDO, TDaneRaportuOdkup& raport,
                       std::string& komunikat);

// The whole print-out of a loaded margin list (the buy-back or the
// margin-sales report, rodzaj, headed slowo), made on the first call from the
// report's own rows and kept in its Wydruk, so that every print of one load
// is the same; nothing is read again. Empty for a report not loaded.
const std::vector<std::string>& WydrukRaportuMarzy(TDaneRaportuOdkup& raport, std::string_view slowo,
                                                   TRodzajRaportuZdarzen rodzaj);
// That of the buy-back report.
const std::vector<std::string>& WydrukRaportuOdkup(TDaneRaportuOdkup& raport);

// The window's title: "RAPORT ODKUP" with the day or the period.
std::string TytulRaportuOdkup(int dataOD, int dataDO);

} // namespace kredana
