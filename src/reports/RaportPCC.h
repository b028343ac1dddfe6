#pragma once
#include "core/Kwoty.h"
#include "core/Umowa.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

class TZapytanie;
struct TDyrektywyPunktu;
struct TKontekstProgramu;

// A listed contract as the list, the sums, the print-out and the PCC-3
// declarations need it, with the texts UzupelnijTekstyUmowy makes of these
// values. The contract panel reads the whole contract when its row is shown
// (UmowaWierszaPCC).
struct TUmowaRaportuPCC {
    std::int32_t ID_Umowy = 0;
    TTypUmowy TypUmowy = TTypUmowy::Nieznany;
    std::int32_t Numer = 0;
    std::int32_t Rok = 0;
    std::string NumerRokTekst;
    std::string NazwiskoImie; // in full: the grid cuts it to its column when it shows it
    int DataUdzielenia = 0;
    std::string DataUdzieleniaTekst;
    std::string DataZakonczeniaTekst; // the closing day, else the current term
    TKwota Kwota = 0;
    std::string KwotaLiczbaTekst;
    TKwota KwotaPCC = 0;
    std::string KwotaPCCLiczbaTekst;
    TKwota Masa = -1;
    std::string MasaLiczbaTekst;   // empty without a mass
    std::string Opis;              // as stored: its lines are made when printed (LinieOpisuPCC)
    std::string StatusTekstSiatka; // the status line, cut to its column by the window
    std::uint32_t Kolor = kKolorCzarny;
    bool Uwaga = false;
    bool Komentarz = false;
};

// The PCC report: the Kupno-Odkup contracts of at least kProgPCC granted in
// the period, with their tax and the sums, and the print-out's heads (title,
// period, the point's lines) with who prints it. The rest of the print-out is
// made from the rows when it is printed (WydrukRaportuPCC): only F3 reads it.
struct TRaportPCC {
    std::vector<TUmowaRaportuPCC> ListaUmow; // query order
    TKwota SumaKwota = 0;
    TKwota SumaPCC = 0;
    std::string SumaKwotaTekst = "0,00"; // "0,00" while the sum is not positive
    std::string SumaPCCTekst = "0,00";
    std::vector<std::string> NaglowekWydruku; // empty until a load has completed
    std::string Drukujacy;
    bool PokazujGodzine = false; // the load's option, for the contracts' texts
    int Dzis = 0;                // the day of the load, for the contracts' texts
};

// The four lines of the row's description, as the print-out and the PCC-3
// declaration show them (PodzielOpisPrzedmiotu), into linie.
void LinieOpisuPCC(const TUmowaRaportuPCC& u, std::array<std::string, 4>& linie);

// A sum as the report shows it: "0,00" unless it is positive.
std::string TekstSumyPCC(TKwota suma);

// The print-out of a loaded report, lines with their mark-up: the heads, the
// contract table from the rows as they were read (the names in full, not cut
// to a grid's column), the totals and who printed it. Made from the report
// alone, so a contract changed since the load prints as it was loaded. Empty
// for a report no load has completed.
std::vector<std::string> WydrukRaportuPCC(const TRaportPCC& raport);

// The load of the PCC window, in one read transaction: the options, the
// contracts granted from dataOD to dataDO (one day by year and number; a
// range by grant day, then year and number), the printing cashier and the
// point's lines; then the sums and the print-out's heads. 0 loaded; -2 no database
// (wynik untouched); -1 failure: logged under "TRaportPCCForm.Wczytaj 1",
// komunikat holds the message, and the caller ends the program.
int WczytajRaportPCC(TKontekstProgramu& kontekst, int dataOD, int dataDO, TRaportPCC& wynik,
                     std::string& komunikat);

// The contract query of the list, as the load runs it: the columns its
// record needs (TUmowaRaportuPCC) with the current term, the Kupno-Odkup
// contracts of at least kProgPCC granted from dataOD to dataDO (one day by
// year and number; a range by grant day, then year and number), bound.
void DodajZapytanieUmowPCC(TZapytanie& q, int dataOD, int dataDO);

// The contract of row wiersz as the contract panel shows it: read again by
// its key with its current term and every text made (for the load's day and
// option). A contract gone since the load gives the row's own values.
// Throws BladBazy on a database error.
TUmowa UmowaWierszaPCC(TZapytanie& q, const TRaportPCC& raport, std::size_t wiersz,
                       const TDyrektywyPunktu& dyrektywy);

// The row as the PCC-3 declaration reads a contract: its key, number text,
// grant day, amount, tax and description lines.
TUmowa UmowaDeklaracjiPCC3(const TUmowaRaportuPCC& u);

} // namespace kredana
