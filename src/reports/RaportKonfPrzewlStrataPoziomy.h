#pragma once
// The pieces that the two-level event reports (forfeits and returns) share:
// the day rows and their counting, the day table of the print-out, and the
// frame of a load of one level.
#include "core/Daty.h"
#include "core/Kwoty.h"
#include "reports/DaneRaportu.h"
#include "reports/RodzajeRaportow.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

class TZapytanie;

// What a two-level report tells the shared load.
struct TOpisRaportuDwupoziomowego {
    std::string_view Klasa;        // the window's class, for the log tags
    std::string_view Slowo;        // the report word of the print header
    std::string_view KolumnaKwoty; // the column the day level counts
    std::string_view ParametrKodu; // the two event codes' parameter names
    std::string_view ParametrKoduCzesciowej;
    int Kod = 0;
    int KodCzesciowej = 0;
    std::string_view GlowkaIlosci; // the count column's head in the day table, 15 wide
};

// One day of the day level: the "Razem" row has Data 0.
struct TDzienRaportu {
    std::int32_t Data = 0;
    std::int32_t Ilosc = 0;
    TKwota Kwota = 0;
};

// The "Razem" row and one row per day of the range, then every event of the
// pair of kinds counted into its day and "Razem"; only a positive amount is
// summed. Reads on the query it is given.
std::vector<TDzienRaportu> PoliczDni(TZapytanie& q, const TOpisRaportuDwupoziomowego& opis, int dataOD,
                                     int dataDO);

// The day table of the print-out, from the table head to the closing rule.
void DodajTabeleDni(std::vector<std::string>& wydruk, const TOpisRaportuDwupoziomowego& opis,
                    const std::vector<TDzienRaportu>& dni);

// The WHERE lines of the event query for one day or the range, with the
// event codes; binds the parameters.
void DodajWarunekZdarzen(TZapytanie& q, const TOpisRaportuDwupoziomowego& opis, int dataOD, int dataDO);

// "yyyy-MM-dd  hh:nn" when the time is shown, else the day.
std::string DataCzasZdarzenia(double dataCzas, int data, bool pokazujGodzine);

// A load of one level through the read-only report path. The level is
// checked first (level 1 wants a range, level 2 a day or a range; any other
// combination fails like a failed read). wczytaj reads the rows on the query;
// a database failure inside it is logged under "<Klasa>.Wczytaj 1" on the
// day level and "<Klasa>.Wczytaj 2" on the event level.
int WczytajPoziomRaportu(TKontekstProgramu& kontekst, const TOpisRaportuDwupoziomowego& opis, int dataOD,
                         int dataDO, TPoziomRaportu poziom, TDaneRaportu& dane, std::string& komunikat,
                         const std::function<void(TZapytanie&, const TDaneRaportu&)>& wczytaj);

// The day rows as a report's record type W: Data, Ilosc, DataTekst,
// IloscTekst and the amount and its text through the two members given.
template <typename W>
std::vector<W> WierszeDni(const std::vector<TDzienRaportu>& dni, TKwota W::*kwota,
                          std::string W::*kwotaTekst) {
    std::vector<W> wiersze;
    wiersze.reserve(dni.size());
    for (const TDzienRaportu& d : dni) {
        W w;
        w.Data = d.Data;
        w.Ilosc = d.Ilosc;
        w.*kwota = d.Kwota;
        w.DataTekst = d.Data == 0 ? std::string("Razem") : DataNaTekst(d.Data);
        w.IloscTekst = std::to_string(d.Ilosc);
        w.*kwotaTekst = FormatujKwote(d.Kwota);
        wiersze.push_back(std::move(w));
    }
    return wiersze;
}

} // namespace kredana
