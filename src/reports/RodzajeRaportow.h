#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

struct TKontekstProgramu;

// The event reports the per-kind summary totals; Brak means no kind.
enum class TRodzajRaportuZdarzen : std::uint8_t {
    Odkup = 0,
    SprzedazVATMarza = 1,
    ZwrotySprzedazyVATMarza = 2,
    Konfiskaty = 3,
    CofnieciaKonfiskat = 4,
    PrzewlaszczeniaZamkniete = 5,
    CofnieciaPrzewlaszczenZamknietych = 6,
    Straty = 7,
    CofnieciaStrat = 8,
    Brak = 9
};

// The level of a two-level report: its day table or its event list; Brak
// for the reports that have no levels.
enum class TPoziomRaportu : std::uint8_t { Brak = 0, Dni = 1, Zdarzenia = 2 };

// The print-out of an event report of one kind for the days and level, as
// that report composes it (the report-and-summary print-out starts with it).
// 0 composed; -2 no database; -1 failure, logged, komunikat holds the message
// to show (empty when shown already) and the caller ends the program.
int WydrukRaportuZdarzen(TKontekstProgramu& kontekst, TRodzajRaportuZdarzen rodzaj, int dataOD, int dataDO,
                         TPoziomRaportu poziom, std::vector<std::string>& wydruk, std::string& komunikat);

// Each event report's own composition, called by the one above.
int WydrukRaportuOdkup(TKontekstProgramu& kontekst, int dataOD, int dataDO, std::vector<std::string>& wydruk,
                       std::string& komunikat);
int WydrukRaportuKonfPrzewlStrata(TKontekstProgramu& kontekst, TRodzajRaportuZdarzen rodzaj, int dataOD,
                                  int dataDO, TPoziomRaportu poziom, std::vector<std::string>& wydruk,
                                  std::string& komunikat);
int WydrukRaportuZwrotow(TKontekstProgramu& kontekst, int dataOD, int dataDO, TPoziomRaportu poziom,
                         std::vector<std::string>& wydruk, std::string& komunikat);

} // namespace kredana
