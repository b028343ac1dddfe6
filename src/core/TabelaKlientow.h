#pragma once
#include "core/Kwoty.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace kredana {

class TPolaczenie;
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

// The writes of the table, on the caller's query inside the caller's
// transaction (nothing here commits): the columns of the row's fields, each
// text with its code-page copy in the ...ANSI column beside it. A database
// error is thrown with the query holding its SQL.

// One client row as written: each text trimmed and normalised, with its sort
// key (…00) and document key (…2). The …ANSI copies are the texts in code
// page 1250, made when the row is written. Every write sets the plain fields;
// an unset optional one stays out of the statement and its column keeps its
// default or what it holds (a copy of clients from an older database has no
// other document to write).
struct TZapisKlienta {
    std::string Nazwisko, Nazwisko00;
    std::string Imie, Imie00;
    std::string Ulica, Ulica00;
    std::string Miasto, Miasto00;
    std::string NrDowodu, NrDowodu00;
    std::int64_t NrDowodu2 = 0;
    std::string PESEL;
    std::int64_t PESEL2 = 0;
    std::string NIP, NIP00;
    std::int64_t NIP2 = 0;
    std::optional<std::string> InnyDokument, InnyDokument00;
    std::string Telefon, Telefon00;
    std::string Upowazniony, Upowazniony00;
    TKwota OprocentowanieZa1Dzien = -1;
    bool Komentarz = false;
    std::string KomentarzOpis, KomentarzOpis00;
    bool NieZawieracUmow = false;
};

// Inserts clients on one statement prepared once and bound by position: a
// copy of fifty thousand clients bound by name would cost more than the
// inserts themselves. The set fields of the first row name the statement's
// columns; every later row must set the same fields (a row that does not is
// the caller's mistake: std::logic_error before it is written). From the
// first row on the query holds the SQL for the log.
class TWstawianieKlientow {
public:
    explicit TWstawianieKlientow(TZapytanie& zapytanie);
    ~TWstawianieKlientow();
    TWstawianieKlientow(const TWstawianieKlientow&) = delete;
    TWstawianieKlientow& operator=(const TWstawianieKlientow&) = delete;

    void Wstaw(const TZapisKlienta& zapis);

private:
    void Przygotuj(const TZapisKlienta& zapis);

    TZapytanie& zapytanie_;
    sqlite3_stmt* stmt_ = nullptr;
    std::vector<std::string_view> kolumny_; // the statement's, in order
    // The code-page copies of the row being written: bound without a copy,
    // they must live until the row's step.
    std::vector<std::string> kopieANSI_;
};

// One new client; its id is the connection's last one.
void WstawKlienta(TZapytanie& zapytanie, const TZapisKlienta& zapis);
// Writes every column of the client ID_Klienta; the rows changed.
int ZmienKlienta(TZapytanie& zapytanie, std::int32_t ID_Klienta, const TZapisKlienta& zapis);
// Deletes the client; the rows deleted.
int UsunKlientaZTabeli(TZapytanie& zapytanie, std::int32_t ID_Klienta);

} // namespace kredana
