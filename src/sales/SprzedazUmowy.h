#pragma once
#include "core/Kwoty.h"
#include "core/Umowa.h"
#include "core/ZdarzeniaUmowy.h"
#include "events/ZapisZdarzeniaOkna.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kredana {

class TBaza;

// The receipt name a whole-contract sale proposes: the contract's own when
// it has one, else, for used goods, the prefix of its kind of item.
std::string NazwaParagonuSprzedazyUmowy(const TUmowa& umowa, bool przedmiotUzywany);

// The settings the sale reads at load: the card payment offered, and
// whether goods are used (the receipt name's prefix).
struct TUstawieniaSprzedazyUmowy {
    bool PlatnoscKarta = false;
    bool PrzedmiotUzywany = false;
};
// 0 / -1 (komunikat; the program ends) / -2 no database.
int WczytajUstawieniaSprzedazyUmowy(TBaza& baza, TUstawieniaSprzedazyUmowy& u, std::string& komunikat);

// The margin grid of a sale of S (-1: the amount does not read) for goods
// bought at P: the three texts empty while S does not read; a loss shows
// the gross and net with a "-".
struct TMarzaSprzedazyTekst {
    std::string Brutto, VAT, Netto;
    bool Strata = false;
};
TMarzaSprzedazyTekst MarzaSprzedazyTekst(TKwota S, TKwota P);

// A whole-contract sale as its window commits it.
struct TSprzedazUmowy {
    const TUmowa* Umowa = nullptr;
    const TListaZdarzen* Zdarzenia = nullptr;
    std::int32_t ID_Zdarzenia = 0; // above 0: the stored sale edited
    int Data = 0;                  // the sale day
    TKwota S = 0;                  // what the buyer pays
    bool Karta = false;
    std::int32_t ID_Kasjera = 0;
    bool Komentarz = false;
    std::string KomentarzOpis;
    std::string NazwaParagonu; // as typed
};

// The event with everything its transaction holds: a new sale inserts the
// event, opens the stock-out period and recomputes the contract (with its
// comment and receipt name); an edit changes the event's amounts and card
// flag, moves the booking from the stored event's day and kind to the new
// ones, and writes the comment, the warning mark and the receipt name
// without a recompute.
TZapisZdarzenia ZapisSprzedazyUmowy(const TSprzedazUmowy& s);

// "[F2]": the stored sale price (none: not written; -1: cleared) and the
// receipt name, in a transaction of their own. 0 / -1 (komunikat) / -2.
int ZapiszKwoteNazwePrzedmiotu(TBaza& baza, std::int32_t ID_Umowy, std::optional<TKwota> cena,
                               const std::string& nazwa, std::string& komunikat);

} // namespace kredana
