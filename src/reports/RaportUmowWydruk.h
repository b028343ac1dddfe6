#pragma once
#include "reports/DaneRaportu.h"
#include "reports/RaportUmow.h"

#include <cstdint>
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

// The print-out's lines above the contract table: the mode's title (the
// client's lines under it in client mode), an empty line, the point's lines.
std::vector<std::string> NaglowekWydrukuRaportuUmow(const TParametryRaportuUmow& parametry,
                                                    const std::vector<std::string>& linieKlienta,
                                                    const std::vector<std::string>& liniePunktu);

// The print-out of a loaded list, lines with their mark-up: the heads, the
// contract table from the rows as they were read (the names in full, not cut
// to a grid's column), the totals table and who printed it. Made from the
// report alone, so a contract changed since the load prints as it was
// loaded. Empty for a report no load has completed.
std::vector<std::string> WydrukRaportuUmow(const TRaportUmow& raport);

} // namespace kredana
