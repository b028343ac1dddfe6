#pragma once
#include "reports/DaneRaportu.h"
#include "reports/RaportUmow.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace kredana {

// The client of a client-mode list as its row holds it: texts trimmed, a
// document key 0 when the number is not of its document's form.
struct TKlientRaportuUmow {
    std::string Nazwisko, Imie, Ulica, Miasto, NrDowodu, PESEL, NIP;
    std::int64_t NrDowodu2 = 0;
    std::int64_t PESEL2 = 0;
    std::int64_t NIP2 = 0;
};

// The client lines under the title: name, street, city and the documents
// with a valid key, the first after ">>  KLIENT: ", the others aligned under
// it; the single line ">>  KLIENT:" when nothing is left (also for a client
// whose row is gone).
std::vector<std::string> LinieKlientaRaportu(const TKlientRaportuUmow& klient);

// Counts one contract into its kind's total (the nine kinds only; gold and
// silver also sum their positive masses) and into RAZEM (the last total).
void DodajDoSum(std::array<TSumaRodzaju, kIloscSumRaportuUmow>& sumy, const TUmowa& umowa);
void DodajDoSum(std::array<TSumaRodzaju, kIloscSumRaportuUmow>& sumy, const TUmowaListy& umowa);

// The five texts of each totals row: count, amount, mass, average per gram,
// average per contract. A kind without contracts keeps five "-"; masses and
// the average per gram are for gold and silver only; RAZEM is always filled.
// Averages are rounded to the grosz, half away from zero, and an average
// with nothing to divide reads "0,00".
std::array<std::array<std::string, 5>, kIloscSumRaportuUmow>
TekstySum(const std::array<TSumaRodzaju, kIloscSumRaportuUmow>& sumy);

// The contract table of the print-out and the totals, added to one contract
// at a time in list order, from texts not yet cut to a grid's columns: a
// list read in portions adds each portion as it comes.
struct TTabelaUmowWydruku {
    std::deque<std::string> Wiersze; // each contract's lines, two rules between contracts
    std::array<TSumaRodzaju, kIloscSumRaportuUmow> Sumy{};
    std::size_t Ilosc = 0;

    // The contract's row with its description's four lines.
    void Dodaj(const TUmowaListy& umowa, const std::array<std::string, 4>& opis);
};

// The print-out of a list whose contracts went into Tabela, made a part at
// a time, so that a list of every contract does not hold its window for the
// whole of it: Poczatek writes the heads, each Dalej moves up to ilosc of the
// contract table's lines (0: all) and, with the last of them, writes the
// totals and who printed it and hands the print-out, the totals and their
// texts to wynik (true); until then wynik is untouched.
struct TSkladanieRaportuUmow {
    TTabelaUmowWydruku Tabela;
    std::vector<std::string> Wydruk;

    bool Rozpoczete() const { return poczatek; }
    void Poczatek(const TParametryRaportuUmow& parametry, const std::vector<std::string>& linieKlienta,
                  const TDaneRaportu& dane);
    bool Dalej(std::size_t ilosc, const TDaneRaportu& dane, TRaportUmow& wynik);

private:
    bool poczatek = false;
};

} // namespace kredana
