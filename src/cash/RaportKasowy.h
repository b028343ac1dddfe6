#pragma once
#include "cash/BilansDzien.h"
#include "cash/BilansWielodniowy.h"
#include "printing/SilnikWydruku.h"

#include <string>
#include <vector>

namespace kredana {

class TBaza;

// The error-log tag of every read of the cash report.
inline constexpr const char* kTagRaportuKasowego = "TKredanaMainForm.WydrukBilansuKasowego 1";

// Whether the point's NIP goes into document headers (Stale.WydrukNIPu = 1).
// 0 read, -2 no database, -1 failure (Stale without a row, a database error:
// logged, komunikat set; the program ends).
int WczytajWydrukNIPu(TBaza& baza, bool& zNIP, std::string& komunikat);

// The one-day report (113 columns) of the day's events and its opening and
// closing; naglowek holds the point's header lines as configured.
std::vector<std::string> LinieRaportuDnia(int dzien, const std::vector<std::string>& naglowek,
                                          const std::vector<TZdarzenieKasowe>& zdarzenia, TKwota otwarcie,
                                          TKwota zamkniecie);

// The range report (154 columns) of the stored days from od to doDnia.
std::vector<std::string> LinieRaportuOkresu(int od, int doDnia, const std::vector<std::string>& naglowek,
                                            const std::vector<TDzienBilansu>& dni);

// Reads what the report of od .. doDnia needs and composes it: od = doDnia
// the one-day report, od < doDnia the range report. 0 composed, 1 nothing to
// print (od after doDnia), -2 no database, -1 failure (logged, komunikat set).
int TrescBilansuKasowego(TBaza& baza, int od, int doDnia, const std::vector<std::string>& naglowek,
                         std::vector<std::string>& linie, std::string& komunikat);

// How the one-day and the range report are printed.
TParametryWydruku ParametryRaportuKasowego(bool jedenDzien);

} // namespace kredana
