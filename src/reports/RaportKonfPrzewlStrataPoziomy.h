#pragma once
// The pieces that the two-level event reports (forfeits and returns) share:
// the rows' common fields, the day rows and their counting, the day table of
// the print-out, and the load of one level.
#include "core/Daty.h"
#include "core/Kwoty.h"
#include "reports/DaneRaportu.h"
#include "reports/RodzajeRaportow.h"

#include <array>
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

// The fields every row of a two-level report has: a day (or the "Razem"
// row, Data 0) on the day level, an event on the event level. A report's row
// adds its amount and its own columns. Texts are formatted once, at load.
struct TWierszRaportuDwupoziomowego {
    std::int32_t Data = 0;
    std::int32_t ID_Umowy = 0;
    std::int32_t ID_Zdarzenia = 0;
    std::int32_t Ilosc = 0;
    std::string DataTekst;
    std::string IloscTekst;
    std::string NumerRokTekst;
    std::string DataCzasTekst;
    std::array<std::string, 4> PowodLinia;
    std::array<std::string, 4> OpisLinia;
};

// The print-out and the event level's count and sum of one load.
struct TWynikPoziomuRaportu {
    std::vector<std::string> Wydruk;
    std::string IloscTekst;
    std::string SumaTekst;
};

// What one load of a two-level report gives the window.
template <typename W> struct TWynikRaportuDwupoziomowego : TWynikPoziomuRaportu { std::vector<W> Wiersze; };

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

// The load of one level with the print-out: the day level counts the days,
// the event level reads the shared fields and the report's own columns
// (kolumny, each with its comma, between Data and Opis), hands every event
// to dodaj with its amount (opis.KolumnaKwoty) and sums them; tabelaZdarzen
// adds the event table once the count and sum texts are set. Returns as
// WczytajPoziomRaportu.
int WczytajRaportZdarzen(
    TKontekstProgramu& kontekst, const TOpisRaportuDwupoziomowego& opis, int dataOD, int dataDO,
    TPoziomRaportu poziom, const std::vector<std::string_view>& kolumny,
    const std::function<void(TZapytanie&, TWierszRaportuDwupoziomowego&&, TKwota)>& dodaj,
    const std::function<void(std::vector<std::string>&)>& tabelaZdarzen, std::vector<TDzienRaportu>& dni,
    TWynikPoziomuRaportu& wynik, std::string& komunikat);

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

// What a report's row W adds to the shared load.
template <typename W> struct TPolaRaportu {
    std::vector<std::string_view> Kolumny; // as WczytajRaportZdarzen's kolumny
    TKwota W::*Kwota;
    std::string W::*KwotaTekst;
    void (*Wypelnij)(TZapytanie&, W&); // the report's own fields of an event; may be null
    void (*TabelaZdarzen)(std::vector<std::string>&, const TWynikRaportuDwupoziomowego<W>&);
};

// The load of one level of a two-level report into its rows W.
template <typename W>
int WczytajRaportDwupoziomowy(TKontekstProgramu& kontekst, const TOpisRaportuDwupoziomowego& opis,
                              const TPolaRaportu<W>& pola, int dataOD, int dataDO, TPoziomRaportu poziom,
                              TWynikRaportuDwupoziomowego<W>& wynik, std::string& komunikat) {
    wynik = {};
    std::vector<TDzienRaportu> dni;
    const int w = WczytajRaportZdarzen(
        kontekst, opis, dataOD, dataDO, poziom, pola.Kolumny,
        [&](TZapytanie& q, TWierszRaportuDwupoziomowego&& wspolne, TKwota kwota) {
            W wiersz;
            static_cast<TWierszRaportuDwupoziomowego&>(wiersz) = std::move(wspolne);
            wiersz.*pola.Kwota = kwota;
            wiersz.*pola.KwotaTekst = FormatujKwote(kwota);
            if (pola.Wypelnij != nullptr) {
                pola.Wypelnij(q, wiersz);
            }
            wynik.Wiersze.push_back(std::move(wiersz));
        },
        [&](std::vector<std::string>& wydruk) { pola.TabelaZdarzen(wydruk, wynik); }, dni, wynik, komunikat);
    if (w == 0 && poziom == TPoziomRaportu::Dni) {
        wynik.Wiersze = WierszeDni<W>(dni, pola.Kwota, pola.KwotaTekst);
    }
    return w;
}

// The print-out alone of one level, through a load into rows W.
template <typename W, typename F>
int WydrukRaportuDwupoziomowego(std::vector<std::string>& wydruk, F wczytaj) {
    wydruk.clear();
    TWynikRaportuDwupoziomowego<W> wynik;
    const int w = wczytaj(wynik);
    if (w == 0) {
        wydruk = std::move(wynik.Wydruk);
    }
    return w;
}

} // namespace kredana
