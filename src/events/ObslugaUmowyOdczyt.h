#pragma once
#include "events/ObslugaUmowyReguly.h"

#include <cstdint>
#include <string>

namespace kredana {

class TBaza;
struct TDyrektywyPunktu;

// The one contract, which must exist: 0 read; -1 a failure or no such row
// (komunikat holds the message, the caller ends the program); -2 no database.
int WczytajUmoweObslugi(TBaza& baza, std::int32_t ID_Umowy, int dzis, const TDyrektywyPunktu& dyrektywy,
                        TUmowa& umowa, std::string& komunikat);

// What the service window decides by: the contract, the blocking switch, the
// sale event of a closed contract sold whole and the cashier's rights (read
// afresh). stan.Dzis and stan.TrybAdministratora are the caller's. 0 / -1 /
// -2 as above; a failed rights read is -1 with its own message.
int WczytajStanObslugi(TBaza& baza, std::int32_t ID_Umowy, int ZalogowanyKasjer,
                       const TDyrektywyPunktu& dyrektywy, TStanObslugi& stan, std::string& komunikat);

} // namespace kredana
