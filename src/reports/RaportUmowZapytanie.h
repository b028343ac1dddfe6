#pragma once
#include "core/WarunekSql.h"
#include "reports/RaportUmow.h"

#include <cstdint>
#include <optional>

namespace kredana {

// What follows "FROM Umowy" in the contract list's query: the condition of
// the mode and its ordering, with the parameters they name. One day and a
// client's contracts go by year and number, a range of days first by the
// grant day, a search by year and number after its own condition (none for
// an inactive filter).
TWarunekSql WarunekRaportuUmow(const TParametryRaportuUmow& parametry);

// Where a portion of a list starts: the last contract the portion before it
// read, by the columns of the mode's ordering.
struct TKluczListyUmow {
    int DataUdzielenia = 0;
    std::int32_t Rok = 0;
    std::int32_t Numer = 0;
};

// One portion of the same list: at most ilosc contracts after po (none:
// from the first), in the same order. Each ordering ends in the year and
// number, which no two contracts share, so portions neither skip nor repeat
// a contract.
TWarunekSql WarunekPorcjiRaportuUmow(const TParametryRaportuUmow& parametry,
                                     const std::optional<TKluczListyUmow>& po, std::int64_t ilosc);

// The columns of the list's query by their place: what a row of the list
// (TUmowaListy), its status line, its print-out lines and the totals read.
enum TKolumnaListyUmow : int {
    kKolumnaID_Umowy,
    kKolumnaTypUmowy,
    kKolumnaRodzajPrzedmiotu,
    kKolumnaNumer,
    kKolumnaRok,
    kKolumnaNazwisko,
    kKolumnaImie,
    kKolumnaDataUdzielenia,
    kKolumnaDataZwrotu,
    kKolumnaDataOdroczenia, // the current term
    kKolumnaDataZamkniecia,
    kKolumnaKwota,
    kKolumnaDodatkoweDniDoPrzeterminowania,
    kKolumnaOpis,
    kKolumnaStatus,
    kKolumnaKomentarz,
    kKolumnaUwaga,
    kKolumnaMasa,
    kKolumnaOdbior,
    kKolumnaSprzedazVATMarza,
    kKolumnaSprzedazCzesciowa,
    kKolumnaWystawa,
    kKolumnaWystawaCzesciowa,
    kKolumnaAukcja,
    kKolumnaAukcjaCzesciowa,
    kKolumnaKonfiskata,
    kKolumnaKonfiskataCzesciowa,
    kKolumnaStrata,
    kKolumnaStrataCzesciowa,
    kKolumnaPrzewlaszczenieZamkniete,
    kKolumnaPrzewlaszczenieZamknieteCzesciowa,
    kIloscKolumnListyUmow
};

// Those columns as query lines, the current term among them, with the two
// event kinds the term binds: also for another list of light contract rows,
// which looks them up by name.
TWarunekSql KolumnyListyUmow();

// The whole query of the list: "SELECT", those columns, "FROM Umowy" and
// warunek (WarunekRaportuUmow or WarunekPorcjiRaportuUmow), with every
// parameter they name.
TWarunekSql ZapytanieListyUmow(const TWarunekSql& warunek);

} // namespace kredana
