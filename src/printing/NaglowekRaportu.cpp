/*
 * Appends a report's title, period, point header and footer lines to a print-out in the
 * [[B]]/[[B0]] mark-up. Text taken from callers goes through NeutralizujZnaczniki before the bold
 * marks are put around it.
 */
#include "printing/NaglowekRaportu.h"

#include "core/Daty.h"
#include "core/Teksty.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

void DodajTytulRaportu(std::vector<std::string>& linie, std::string_view tytul, int od, int doDnia) {
    const std::string t = NeutralizujZnaczniki(tytul);
    // A single day prints one date; otherwise the period prints as "from  -  to".
    if (od == doDnia) {
        linie.push_back(">>  RAPORT: [[B]]" + t + "[[B0]] <<");
        linie.push_back(">>  W DNIU: [[B]]" + DataNaTekst(od) + "[[B0]]");
    } else {
        // Four blanks, so that the colon stands under the colon of the next line.
        linie.push_back(">>    RAPORT: [[B]]" + t + "[[B0]] <<");
        linie.push_back(">>  W DNIACH: [[B]]" + DataNaTekst(od) + "  -  " + DataNaTekst(doDnia) + "[[B0]]");
    }
}

void DodajLiniePunktu(std::vector<std::string>& linie, const std::vector<std::string>& liniePunktu) {
    for (const std::string& n : liniePunktu) {
        // Mark-up is stripped and the line trimmed first, so a line holding only mark-up or blanks
        // is dropped.
        const std::string tekst(Przytnij(UsunZnacznikiWydruku(n)));
        if (!tekst.empty()) {
            linie.push_back(">>  " + NeutralizujZnaczniki(tekst));
        }
    }
    // This tests the input, so the empty line follows even when every given line was blank.
    if (!liniePunktu.empty()) {
        linie.emplace_back();
    }
}

void DodajNaglowekRaportu(std::vector<std::string>& linie, std::string_view tytul, int od, int doDnia,
                          const std::vector<std::string>& liniePunktu) {
    DodajTytulRaportu(linie, tytul, od, doDnia);
    linie.emplace_back();
    DodajLiniePunktu(linie, liniePunktu);
}

void DodajStopkeRaportu(std::vector<std::string>& linie, std::string_view drukujacy) {
    const std::string_view nazwa = Przytnij(drukujacy);
    if (!nazwa.empty()) {
        linie.emplace_back();
        linie.push_back(NeutralizujZnaczniki("Raport wydrukował: " + std::string(nazwa)));
    }
}

} // namespace kredana
