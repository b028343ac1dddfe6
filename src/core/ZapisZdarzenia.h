#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/ZapisWiersza.h"
#include "core/ZdarzeniaUmowy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace kredana {

class TZapytanie;

// The further columns that a new event row and a change of events both
// carry, each named as its column; an unset one stays out of the statement
// (a new row keeps the column's default, a change leaves it as it is). Set
// ones are written in the order of the members.
struct TPolaZdarzenia {
    std::optional<std::int32_t> ID_SprzedazCzesciowa;
    std::optional<int> DataOdroczenia;
    std::optional<int> DataPoprzedniegoTerminu;
    std::optional<int> DataSprzedazy;
    std::optional<TKwota> KwotaPobrana;
    std::optional<std::int64_t> RodzajPrzedmiotu; // the stored code
    std::optional<std::int64_t> Masa;
    std::optional<TKwota> Oplaty;
    std::optional<TKwota> OplatyKolejnyTermin;
    std::optional<TKwota> Rabat;
    std::optional<std::string> RabatOpis;
    std::optional<TKwota> Niedoplata;
    std::optional<std::int32_t> NrParagonuZwrot;
    std::optional<TTekstLubNull> Opis;
    std::optional<TTekstLubNull> Powod;
};

// One new event row: the columns every event carries, then the further ones
// of its kind. The row's columns in the statement: ID_Umowy, DataCzas, Data,
// Kolejny, KPKW, RodzajZdarzenia, then PlatnoscKarta, ID_Kasjera, Kasjer,
// VATProcent and those of TPolaZdarzenia as set, then Wartosc.
struct TNoweZdarzenie : TPolaZdarzenia {
    std::int32_t ID_Umowy = 0;
    double DataCzas = 0; // stored form
    int Data = 0;
    TKPKW KPKW = TKPKW::Nieznany;
    TRodzajZdarzenia RodzajZdarzenia = TRodzajZdarzenia::Nieznany;
    TKwota Wartosc = 0;
    std::optional<bool> PlatnoscKarta;
    std::optional<std::int32_t> ID_Kasjera;
    std::optional<std::string> Kasjer;
    std::optional<TKwota> VATProcent;
};

// The columns a change sets on existing events, each only when set, in the
// order ID_Kasjera, Wartosc, those of TPolaZdarzenia, Komentarz,
// ID_Zdarzenia2, PlatnoscKarta.
struct TZmianaZdarzenia : TPolaZdarzenia {
    // The cashier; the Kasjer column takes that cashier's name from the
    // cashier table in the same statement.
    std::optional<std::int32_t> ID_Kasjera;
    std::optional<TKwota> Wartosc;
    std::optional<TTekstLubNull> Komentarz;
    std::optional<std::int32_t> ID_Zdarzenia2;
    std::optional<bool> PlatnoscKarta;
};

// A new KP/KW slip: an event of no contract, numbered Kolejny within its day
// and NumerKPKW within its kind and month, the cashier's name taken from the
// cashier table.
struct TNowySlipZdarzenia {
    double DataCzas = 0; // stored form
    int Data = 0;
    TKPKW KPKW = TKPKW::Nieznany;
    TRodzajZdarzenia RodzajZdarzenia = TRodzajZdarzenia::Nieznany;
    TKwota Wartosc = 0;
    std::int32_t ID_Kasjera = 0;
    TTekstLubNull Komentarz;
};

// Every write of the events table goes through the functions below; they
// work inside the caller's open transaction (they never commit), with bound
// parameters, and database errors throw.

// The time stamp of a new event on day dzien: the moment chwila for today
// (dzis); for a past day, a little after that day's last event, or on a day
// without events that day at the current time of day moved into 9 to 17
// (CzasZdarzenia). Reads on the shared query inside the caller's
// transaction; database errors throw.
double CzasNowegoZdarzenia(TZapytanie& q, int dzien, int dzis, double chwila, const TLosuj& losuj);

// Inserts the event row inside the caller's open transaction (it never
// commits), numbered Kolejny one after the day's last event, and returns its
// ID_Zdarzenia. Database errors throw.
std::int32_t ZapiszZdarzenie(TZapytanie& q, const TNoweZdarzenie& zdarzenie);

// Inserts the slip inside the caller's open transaction and returns its
// ID_Zdarzenia.
std::int32_t ZapiszSlipZdarzenia(TZapytanie& q, const TNowySlipZdarzenia& slip);

// Sets the columns of zmiana on the event ID_Zdarzenia; returns the number of
// rows changed (0 or 1), which the caller judges.
int ZmienZdarzenie(TZapytanie& q, std::int32_t ID_Zdarzenia, const TZmianaZdarzenia& zmiana);

// The same on the sale event of the partial-sale item ID_SprzedazCzesciowa
// (the event the item's row points at).
int ZmienZdarzenieSprzedazyPrzedmiotu(TZapytanie& q, std::int32_t ID_SprzedazCzesciowa,
                                      const TZmianaZdarzenia& zmiana);

// Adds roznica to the Wartosc of the contract's new-contract event; returns
// the number of rows changed, and leaves the statement in q for the caller's
// log (the caller clears it).
int ZmienWartoscNowejUmowy(TZapytanie& q, std::int32_t ID_Umowy, TKwota roznica);

// Puts the sale event on the invoice's line, where it is on no invoice yet;
// returns the number of rows changed.
int PolaczZdarzenieZFaktura(TZapytanie& q, std::int32_t ID_Zdarzenia, std::int32_t ID_Faktury,
                            std::int32_t ID_Pozycji_Faktury);

// Takes the events off the invoice (ID_Pozycji_Faktury above 0: off that
// line only).
void OdlaczZdarzeniaOdFaktury(TZapytanie& q, std::int32_t ID_Faktury, std::int32_t ID_Pozycji_Faktury);

// Unlinks the contract's events from the partial-sale item
// ID_SprzedazCzesciowa.
void OdlaczZdarzeniaOdPrzedmiotu(TZapytanie& q, std::int32_t ID_Umowy, std::int32_t ID_SprzedazCzesciowa);

// Unlinks the contract's events from partial-sale items its register no
// longer holds.
void OdlaczZdarzeniaOdUsunietychPrzedmiotow(TZapytanie& q, std::int32_t ID_Umowy);

// Deletes the event ID_Zdarzenia; returns the number of rows deleted.
int UsunZdarzenie(TZapytanie& q, std::int32_t ID_Zdarzenia);

// Deletes every event of the contract.
void UsunZdarzeniaUmowy(TZapytanie& q, std::int32_t ID_Umowy);

// The cashier's name as the cashier table stores it, for the Kasjer column of
// a new event; empty for no cashier (ID_Kasjera < 1) or one not found.
// Database errors throw.
std::string NazwaKasjeraZdarzenia(TZapytanie& q, std::int32_t ID_Kasjera);

} // namespace kredana
