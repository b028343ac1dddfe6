#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/ZdarzeniaUmowy.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kredana {

class TBaza;
class TZapytanie;

// One redemption event as the window writes it: the closing event of a
// redemption or of a fee payment (whose KwotaPobrana counts the whole
// contract amount as redeemed), or the new amounts of an edited redemption.
struct TZapisOdbioru {
    std::int32_t ID_Umowy = 0;
    int Data = 0;        // the event day
    double DataCzas = 0; // stored form; a new event only (ZapiszOdbior sets it)
    TKwota Wartosc = 0;  // the contract amount K
    TKwota KwotaPobrana = 0;
    TKwota Oplaty = 0;
    TKwota Rabat = 0;
    std::string RabatOpis; // as typed; written trimmed
    bool Karta = false;
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    TKwota Masa = -1;
    std::string Opis; // the item description, untrimmed
    std::int32_t ID_Kasjera = 0;
    // Edit mode: the event being edited (ID_Zdarzenia above 0) and the
    // contract's comment and warning mark, which the edit writes itself.
    std::int32_t ID_Zdarzenia = 0;
    bool Komentarz = false;
    std::string KomentarzOpis;
    bool Uwaga = false;
};

// Recomputes and so closes the contract inside the caller's transaction;
// false when it cannot (the contract is gone).
using TZamkniecieUmowy = std::function<bool(TZapytanie& q, std::int32_t ID_Umowy)>;

// The warning mark of an edited redemption: its own discount, or any other
// event of the contract that carries the mark.
bool UwagaPoEdycjiOdbioru(const TListaZdarzen& zdarzenia, std::int32_t ID_Zdarzenia, TKwota rabat);

// Writes a new redemption inside the caller's open transaction (never
// commits): the event row, the contract closed through zamknij, the day's
// cash book (a cash payment also moves every later day). 0 done and
// ID_Zdarzenia set; 1 refused, the day is not in the cash book (komunikat);
// -1 the contract could not be recomputed. Database errors throw.
int ZapiszNowyOdbior(TZapytanie& q, const TZapisOdbioru& z, const TZamkniecieUmowy& zamknij,
                     std::int32_t& ID_Zdarzenia, std::string& komunikat);

// The copies of a redemption's confirmation (WydrukPotwierdzeniaOdbioru):
// 1 or 2, any other value 0; -1 without the settings row.
int KopiePotwierdzeniaOdbioru(TZapytanie& q);

struct TWynikZapisuOdbioru {
    // 0 committed; 1 refused with komunikat, nothing written (warning);
    // -1 failure: logged, rolled back, komunikat under "Błąd", the program
    // ends; -2 no database.
    int wynik = 0;
    std::string komunikat;
    std::int32_t ID_Zdarzenia = 0;
    int Kopie = 0;
};

// The commit of a redemption in one transaction: the event (inserted, or in
// edit mode updated with the contract's comment and warning mark and its old
// booking replaced, never recomputed), the cash book, the confirmation copies
// and, for a new event, the contract counts (odswiezIloscUmow, false after a
// failure it has reported). An edited event missing from the loaded list
// (edytowane nullptr) is a read failure and is never booked twice. funkcja
// is the tag of the log entries. A new event is time-stamped inside the
// transaction (dzis, chwila: the clock): a past day's event follows that
// day's last one.
TWynikZapisuOdbioru ZapiszOdbior(TBaza& baza, const TZapisOdbioru& z, const TZdarzenieUmowa* edytowane,
                                 const TZamkniecieUmowy& zamknij,
                                 const std::function<bool()>& odswiezIloscUmow, int dzis, double chwila,
                                 const TLosuj& losuj, std::string_view funkcja);

} // namespace kredana
