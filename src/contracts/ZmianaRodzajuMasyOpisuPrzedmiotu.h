#pragma once
#include "contracts/OpisPrzedmiotu.h"
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/Umowa.h"
#include "printing/WydrukUmowyTresc.h"

#include <cstdint>
#include <string>

namespace kredana {

class TBaza;
struct TDyrektywyPunktu;
struct TKonfiguracjaPunktu;

// The pledge of a contract as the item change window edits it: the kind,
// the mass (-1: none) and the four description lines as typed.
struct TPrzedmiotUmowy {
    TRodzajPrzedmiotu Rodzaj = TRodzajPrzedmiotu::Nieznany;
    TKwota Masa = -1;
    TLinieOpisu Linie;
};

// The contract's number with its type: "12/2026  -  KUPNO-ODKUP".
std::string NaglowekZmianyPrzedmiotu(const TUmowa& umowa);

// Whether the window's fields differ from the loaded contract: the kind, the
// mass, and each line with its trailing blanks dropped (leading blanks and
// case count, so a line typed with leading blanks differs from its stored,
// trimmed form).
bool CzyZmienionoPrzedmiot(const TUmowa& umowa, const TPrzedmiotUmowy& przedmiot);

// Reads the contract for the item change window and the list key switch.
// 0 read; -2 no database; -1 failure (no such contract too): logged under
// the window's tag, rolled back, komunikat holds the message (empty for a
// contract id not above 0); the caller ends the program.
int WczytajUmoweZmianyPrzedmiotu(TBaza& baza, std::int32_t ID_Umowy, int dzis,
                                 const TDyrektywyPunktu& dyrektywy, TUmowa& umowa, bool& przewijanieBezCTRL,
                                 std::string& komunikat);

// What the save hands back for the printout: the contract as stored after the
// change, the point's data and the side of the client's data.
struct TWydrukZmianyPrzedmiotu {
    TUmowa Umowa;
    TDanePunktuWydruku Punkt;
    int ClientSide = 0;
};

// Writes the kind, the mass and the description (ZlaczOpis of the lines, with
// its sort key; both empty for a blank description) of one contract, and in
// the same transaction reads back what printing it takes; commits only when
// all of it was read. No event and no cash-book row. 0 saved; -2 nothing done
// (no database, no contract id); -1 failure: logged, rolled back, komunikat
// holds the message (it may be empty when a read reported itself); the
// caller ends the program.
int ZapiszZmianePrzedmiotu(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja,
                           const TDyrektywyPunktu& dyrektywy, std::int32_t ID_Umowy,
                           const TPrzedmiotUmowy& przedmiot, TWydrukZmianyPrzedmiotu& wydruk,
                           std::string& komunikat);

inline constexpr const char* kPytanieBezOpisuPrzedmiotu = "Czy umowa ma być bez opisu przedmiotu ?";

} // namespace kredana
