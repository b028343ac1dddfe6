#pragma once
#include "core/Kwoty.h"
#include "reports/RaportKonfPrzewlStrataPoziomy.h"
#include "reports/RodzajeRaportow.h"

#include <string>
#include <string_view>
#include <vector>

namespace kredana {

// One row of the forfeit report, with the event's value.
struct TRaportKonfPrzewlStrata : TWierszRaportuDwupoziomowego {
    TKwota Wartosc = 0;
    std::string WartoscTekst;
};

// The texts of one forfeit report kind.
struct TTekstyRaportuKonfPrzewlStrata {
    const char* Slowo;        // the report word of the print header and the title label
    const char* Podpis;       // the window caption, the version follows
    const char* Grupa;        // the group box caption
    const char* TytulWydruku; // without Polish letters
};

// The texts of kinds 3 to 8; nullptr for any other kind.
const TTekstyRaportuKonfPrzewlStrata* TekstyRaportuKonfPrzewlStrata(TRodzajRaportuZdarzen rodzaj);

// The title label above the grid: "RAPORT " + word + " W DNIU: " + day, or
// " W DNIACH: " + first day + "  -  " + last day.
std::string TytulPoziomuRaportu(std::string_view slowo, int dataOD, int dataDO);

using TWynikRaportuKonfPrzewlStrata = TWynikRaportuDwupoziomowego<TRaportKonfPrzewlStrata>;

// The load of one level, read-only. Level 1 wants dataOD before dataDO and
// gives the "Razem" row and one row per day (every event counted, only
// positive values summed); level 2 lists the events of the days from dataOD
// to dataDO (one day when equal), every value summed. 0 loaded; -2 no
// database; -1 failure: logged where a query failed, komunikat holds the
// message (empty when shown already) and the caller ends the program.
int WczytajRaportKonfPrzewlStrata(TKontekstProgramu& kontekst, TRodzajRaportuZdarzen rodzaj, int dataOD,
                                  int dataDO, TPoziomRaportu poziom, TWynikRaportuKonfPrzewlStrata& wynik,
                                  std::string& komunikat);

} // namespace kredana
