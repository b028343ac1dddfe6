#pragma once
#include "core/Kwoty.h"

#include <cstdint>
#include <optional>
#include <string>

// The one writer of the invoice tables Faktury, PozycjeFaktury and Firmy (the
// buyers), on the caller's query inside the caller's transaction (nothing
// here commits). A set field of a record is written, an unset one stays out
// of the statement; the fields are written in their order here. Codes are
// the stored ones. Each operation gives the number of rows it changed; the
// key of a new row is the connection's last one.

namespace kredana {

class TZapytanie;

// A row of Faktury, or the columns of one to change.
struct TWierszFaktury {
    std::optional<int> TypFaktury;
    std::optional<int> DataWystawienia;
    std::optional<std::int64_t> Numer;
    std::optional<int> NumeracjaRodzaj;
    std::optional<std::string> Symbol;
    std::optional<int> SymbolRodzaj;
    std::optional<int> TerminPlatnosci;
    std::optional<int> SposobPlatnosci;
    std::optional<std::string> KontoBankowe;
    std::optional<std::string> Wystawil;
    std::optional<TKwota> KwotaSprzedazy;
    std::optional<std::int32_t> Nabywca_ID_Firmy;
    std::optional<std::string> Nabywca_Nazwa1;
    std::optional<std::string> Nabywca_Nazwa2;
    std::optional<std::string> Nabywca_Ulica;
    std::optional<std::string> Nabywca_Miasto;
    std::optional<std::string> Nabywca_NrDowodu;
    std::optional<std::int64_t> Nabywca_NrDowodu2;
    std::optional<std::string> Nabywca_PESEL;
    std::optional<std::int64_t> Nabywca_PESEL2;
    std::optional<std::string> Nabywca_NIP;
    std::optional<std::int64_t> Nabywca_NIP2;
    std::optional<std::string> Sprzedawca_Nazwa;
    std::optional<std::string> Sprzedawca_Ulica;
    std::optional<std::string> Sprzedawca_Miasto;
    std::optional<std::string> Sprzedawca_NIP;
};

// A row of PozycjeFaktury (a line of an invoice), or the columns to change.
struct TWierszPozycjiFaktury {
    std::optional<std::int32_t> ID_Faktury;
    std::optional<int> Data;
    std::optional<std::string> Opis;
    std::optional<int> RodzajPrzedmiotu;
    std::optional<std::int64_t> IloscMasa;
    std::optional<int> Jednostka;
    std::optional<TKwota> Wartosc;
};

// A row of Firmy (a buyer), or the columns to change.
struct TWierszFirmy {
    std::optional<std::string> Nazwa1;
    std::optional<std::string> Nazwa2;
    std::optional<std::string> Nazwa00;
    std::optional<std::string> Ulica;
    std::optional<std::string> Miasto;
    std::optional<std::string> NrDowodu;
    std::optional<std::int64_t> NrDowodu2;
    std::optional<std::string> PESEL;
    std::optional<std::int64_t> PESEL2;
    std::optional<std::string> NIP;
    std::optional<std::int64_t> NIP2;
};

int WstawFakture(TZapytanie& q, const TWierszFaktury& wiersz);
int ZmienFakture(TZapytanie& q, std::int32_t ID_Faktury, const TWierszFaktury& zmiana);
int UsunFakture(TZapytanie& q, std::int32_t ID_Faktury);

int WstawPozycjeFaktury(TZapytanie& q, const TWierszPozycjiFaktury& wiersz);
int ZmienPozycjeFaktury(TZapytanie& q, std::int32_t ID_Pozycji_Faktury, const TWierszPozycjiFaktury& zmiana);
int UsunWierszPozycjiFaktury(TZapytanie& q, std::int32_t ID_Pozycji_Faktury);
// Every line of the invoice ID_Faktury.
int UsunPozycjeZFaktury(TZapytanie& q, std::int32_t ID_Faktury);

int WstawFirme(TZapytanie& q, const TWierszFirmy& wiersz);
int ZmienFirme(TZapytanie& q, std::int32_t ID_Firmy, const TWierszFirmy& zmiana);
int UsunWierszFirmy(TZapytanie& q, std::int32_t ID_Firmy);

} // namespace kredana
