#pragma once
#include "core/Kwoty.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kredana {

class TZapytanie;

// One client of the in-memory client list. The grid copies start equal to the
// text; the client register cuts them to its columns.
struct TKlient {
    std::int32_t ID_Klienta = 0;
    std::string Nazwisko, NazwiskoSiatka, Nazwisko00;
    std::string Imie, ImieSiatka, Imie00;
    std::string Ulica, UlicaSiatka, Ulica00;
    std::string Miasto, MiastoSiatka, Miasto00;
    std::string NrDowodu, NrDowoduSiatka;
    std::int64_t NrDowodu2 = 0;
    std::string PESEL, PESELSiatka;
    std::int64_t PESEL2 = 0;
    std::string NIP, NIPSiatka;
    std::int64_t NIP2 = 0;
    std::string InnyDokument, InnyDokumentSiatka;
    std::string Telefon, TelefonSiatka;
    std::string Upowazniony, UpowaznionySiatka;
    TKwota OprocentowanieZa1Dzien = -1; // the client's own daily rate; -1 none
    std::string OprocentowanieZa1DzienTekst;
    bool Komentarz = false;
    std::string KomentarzOpis, KomentarzOpisSiatka;
    bool NieZawieracUmow = false;
};

// The table Klienci as every reader of a client sees it: one column list and
// one row reader. The texts come either from the ...ANSI columns, the
// code-page bytes that the client lists are loaded from (as they stand), or
// from the UTF-8 columns beside them, trimmed, as a single client is read for
// a contract. The sort keys, documents, rate and flags are read alike.
enum class TTekstyKlienta { ANSI, UTF8 };

// The lines after "SELECT", each but the last ending in a comma.
const std::vector<std::string>& KolumnyKlienta(TTekstyKlienta teksty);

// "SELECT", the column lines and "FROM Klienci", added to the query.
void DodajOdczytKlientow(TZapytanie& zapytanie, TTekstyKlienta teksty);

// The record made from the current row of a query begun by
// DodajOdczytKlientow (the columns are read by their position in it). A
// document key below 1 reads as 0; a rate below 0 or NULL as -1 (no rate of
// the client's own).
TKlient KlientZZapytania(const TZapytanie& zapytanie, TTekstyKlienta teksty);
// The same into a record that is already there (every field is set).
void WypelnijKlienta(const TZapytanie& zapytanie, TTekstyKlienta teksty, TKlient& klient);

// The client with the given id, or nullopt when there is none. The query is
// left cleared; a database error is thrown with the query holding its SQL.
std::optional<TKlient> OdczytajKlienta(TZapytanie& zapytanie, std::int64_t ID_Klienta, TTekstyKlienta teksty);

} // namespace kredana
