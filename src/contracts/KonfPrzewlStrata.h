#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/ZdarzeniaUmowy.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace kredana {

class TBaza;

// Confiscation, transfer of ownership and loss of a whole contract or of one
// partial-sale item, and their undo: events without cash that take the
// pledge out of stock (and bring it back).

// What one of the twelve operations is.
struct TOpisKonfPrzewlStraty {
    TRodzajZdarzenia Rodzaj = TRodzajZdarzenia::Nieznany;
    bool Przedmiot = false;  // an item of a partial sale, not the whole contract
    bool Cofniecie = false;  // the undo
    const char* Slowo = "";  // the caption word, "Konfiskata v"
    const char* Tytul = "";  // the group box title
    const char* Flaga = "";  // the contract's column that marks the forfeit
    TRodzajZdarzenia Utrata; // the forfeit of the same kind and scope
    TRodzajZdarzenia Odwrot; // its undo of the same scope
    TStatusPrzedmiotu Status = TStatusPrzedmiotu::Nieznany; // the item status of the forfeit
};

// Nothing for any other kind of event.
const TOpisKonfPrzewlStraty* OpisKonfPrzewlStraty(TRodzajZdarzenia rodzaj);

enum class TTrybKonfPrzewlStraty {
    UtrataUmowy,
    CofniecieUmowy,
    UtrataPrzedmiotu,
    CofnieciePrzedmiotu,
    Edycja
};

// The mode the window works in for its ids and operation.
TTrybKonfPrzewlStraty TrybKonfPrzewlStraty(TRodzajZdarzenia rodzaj, std::int32_t ID_SprzedazCzesciowa,
                                           std::int32_t ID_Zdarzenia);

// What the entry decides: open the window on Rodzaj, or show Komunikat
// (Ostrzezenie: a warning, else an information), or do nothing.
struct TWejscieKonfPrzewlStraty {
    bool Okno = false;
    TRodzajZdarzenia Rodzaj = TRodzajZdarzenia::Nieznany;
    std::string Komunikat;
    bool Ostrzezenie = false;
};

// A whole contract by its status, partial-sale mode and the forfeit's flag.
TWejscieKonfPrzewlStraty WejscieUmowy(TRodzajZdarzenia rodzaj, TStatusUmowy status, bool sprzedazCzesciowa,
                                      bool flaga);
// An item by its status: an open item takes the requested forfeit, a
// forfeited one opens the undo of its own forfeit whatever was asked.
TWejscieKonfPrzewlStraty WejsciePrzedmiotu(TRodzajZdarzenia rodzaj, TStatusPrzedmiotu status);

// The entry's reads: 0 decided (an event id opens the edit at once), -1 a
// failure (logged, komunikat to show under "Błąd"), -2 no database.
int SprawdzWejscieKonfPrzewlStraty(TBaza& baza, TRodzajZdarzenia rodzaj, std::int32_t ID_Umowy,
                                   std::int32_t ID_SprzedazCzesciowa, std::int32_t ID_Zdarzenia,
                                   TWejscieKonfPrzewlStraty& wejscie, std::string& komunikat);

// What the window shows.
struct TDaneKonfPrzewlStraty {
    std::string Umowa; // "12 / 2024 - KUPNO-ODKUP"
    std::array<std::string, 4> Opis;
    std::string Powod;
    int Data = 0;          // the event day
    int DataMinimalna = 0; // the lowest day CTRL+D offers
    TKwota Kwota = -1;     // -1: not read
};

// The load of each mode; mozeCofacDate: the cashier may back-date (the
// lowest day is then the contract's latest event day). 0 / -1 (logged,
// komunikat) / -2.
int WczytajKonfPrzewlStrate(TBaza& baza, TTrybKonfPrzewlStraty tryb, TRodzajZdarzenia rodzaj,
                            std::int32_t ID_Umowy, std::int32_t ID_SprzedazCzesciowa,
                            std::int32_t ID_Zdarzenia, bool mozeCofacDate, int dzis, TDaneKonfPrzewlStraty& d,
                            std::string& komunikat);

struct TZapisKonfPrzewlStraty {
    TTrybKonfPrzewlStraty Tryb = TTrybKonfPrzewlStraty::Edycja;
    TRodzajZdarzenia Rodzaj = TRodzajZdarzenia::Nieznany;
    std::int32_t ID_Umowy = 0;
    std::int32_t ID_SprzedazCzesciowa = 0;
    std::int32_t ID_Zdarzenia = 0; // the edited event
    int Data = 0;
    std::array<std::string, 4> Opis;
    std::string Powod;
    std::int32_t ID_Kasjera = 0;
    // The main window's contract counts, inside the transaction.
    std::function<bool()> OdswiezIloscUmow;
};

// Everything of one save in one transaction: the event (or the edited
// event's texts), the stock-out periods, the item, the recompute and the
// counts. 0 saved (ID_Zdarzenia: the new or edited event), -1 a failure
// (logged, rolled back, komunikat; empty when the counts service showed its
// own), -2 no database.
int ZapiszKonfPrzewlStrate(TBaza& baza, const TZapisKonfPrzewlStraty& z, int dzis, double chwila,
                           const TLosuj& losuj, std::int32_t& ID_Zdarzenia, std::string& komunikat);

inline constexpr const char* kKomunikatBladWczytania =
    "Nie można wczytać danych z bazy.\r\nProgram zostanie wyłączony.";

} // namespace kredana
