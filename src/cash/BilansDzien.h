#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kredana {

class TBaza;

// One cash event of a day as the day's query gives it: the event's own
// columns and, through the LEFT JOIN, its contract's (empty when the event
// has no contract or the contract is gone).
struct TZdarzenieKasowe {
    std::int32_t ID_Zdarzenia = 0;
    std::int32_t ID_Umowy = 0;
    int Data = 0;
    int SekundaDnia = 0;
    int DataOdroczenia = 0;
    std::int32_t NumerKPKW = 0;
    TRodzajZdarzenia RodzajZdarzenia = TRodzajZdarzenia::Nieznany;
    TKwota Wartosc = 0;
    TKwota KwotaPobrana = 0;
    int PlatnoscKarta = 0;
    std::int32_t ID_Kasjera = 0;
    std::optional<std::string> Kasjer;
    std::optional<std::string> Komentarz;
    std::optional<std::int64_t> NumerUmowy;
    std::optional<std::int64_t> RokUmowy;
    std::optional<TKwota> KwotaUmowy;
    std::int32_t ID_KasjeraUmowy = 0;
    std::optional<std::string> KasjerUmowy;
    TTypUmowy TypUmowy = TTypUmowy::Nieznany;
};

// The twelve kinds that move cash, the sibling program's three among them.
bool CzyZdarzenieKasowe(TRodzajZdarzenia rodzaj);

// The number and description of an event, shared by the day view and the
// one-day cash report so that both say the same: the slip number
// ("7 KP/03/2015") or the contract's "number / year", and the description
// with a slip's trimmed comment after " - ". Neither is cut to a column.
struct TNumerIOpis {
    std::string Numer;
    std::string Opis;
};
TNumerIOpis NumerIOpisZdarzenia(const TZdarzenieKasowe& z);

// The amounts of an event: income, outgo and card-paid, each empty where the
// event has none. An income kind with an unknown payment code has none.
struct TKwotyZdarzenia {
    std::optional<TKwota> Przychod;
    std::optional<TKwota> Rozchod;
    std::optional<TKwota> Karta;
};
TKwotyZdarzenia KwotyZdarzenia(const TZdarzenieKasowe& z);

// The cashier of an event's row (the contract's for a new contract, none for
// returns and the sibling program's events): the id and the unscrambled name,
// or 0 and "" when there is none.
struct TKasjerZdarzenia {
    std::int32_t ID_Kasjera = 0;
    std::string Kasjer;
};
TKasjerZdarzenia KasjerZdarzenia(const TZdarzenieKasowe& z);

// The day's totals: each amount counts only when greater than zero.
struct TSumyDnia {
    TKwota Przychod = 0;
    TKwota Rozchod = 0;
    TKwota Karta = 0;
};
void DodajDoSum(const TKwotyZdarzenia& kwoty, TSumyDnia& sumy);

// The cash events of one day in their order of entry. 0 read, -2 no
// database, -1 failure (logged under tag, komunikat set).
int WczytajZdarzeniaKasowe(TBaza& baza, int dzien, const char* tag, std::vector<TZdarzenieKasowe>& zdarzenia,
                           std::string& komunikat);

// One row of the day view, its texts ready for the grid (the description and
// the cashier still whole: the window fits them to its columns).
struct TBilansDzien {
    std::int32_t ID_Zdarzenia = 0;
    std::int32_t ID_Umowy = 0;
    int Data = 0;
    std::string DataTekst;
    TRodzajZdarzenia RodzajZdarzenia = TRodzajZdarzenia::Nieznany;
    std::string LpTekst;
    std::int32_t NumerKPKW = 0;
    std::string NumerTekst;
    std::string OpisTekst;
    std::int32_t ID_Kasjera = 0;
    std::string Kasjer;
    TKwotyZdarzenia Kwoty;
    std::string PrzychodTekst;
    std::string RozchodTekst;
    std::string KwotaKartaTekst;
};

struct TDaneBilansuDzien {
    std::vector<TBilansDzien> Wiersze;
    TSumyDnia Sumy;
};

// The day view's load: the time-of-day switch of Stale (exactly one row, or
// the read failure), then the day's events as rows. 0 read, -2 no database,
// -1 failure (logged, komunikat set; the program ends).
int WczytajBilansDzien(TBaza& baza, int dzien, TDaneBilansuDzien& dane, std::string& komunikat);

// Kinds whose document a reprint gives, and kinds whose row opens the
// contract card.
bool CzyWydrukZdarzenia(TRodzajZdarzenia rodzaj);
bool CzyKartaUmowy(TRodzajZdarzenia rodzaj);

} // namespace kredana
