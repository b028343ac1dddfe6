#pragma once
#include "core/KonfiguracjaPunktu.h"
#include "core/Umowa.h"
#include "core/ZdarzeniaUmowy.h"
#include "printing/SilnikWydruku.h"
#include "printing/WydrukUmowyTresc.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

class TBaza;

// One row of the history table for an event of a contract of type typUmowy:
// the day, the description, the money taken, the fees, discount and
// shortfall, and the cashier (cut to 7), 106 characters between the frame.
std::string WierszHistoriiUmowy(const TZdarzenieUmowa& zdarzenie, TTypUmowy typUmowy);

// The whole history document of a contract: the framed title with the
// number and the day of conclusion, the parties and terms block, the column
// heads, one row per event, the bottom border. ClientSide 1 puts the client
// on the right.
std::vector<std::string> TrescHistoriiUmowy(const TUmowa& umowa, const TListaZdarzen& zdarzenia,
                                            const TDanePunktuWydruku& punkt, int ClientSide);

// What printing a contract's history reads: the contract (its day of
// conclusion as "yyyy-MM-dd"), its events, the print switches of the Stale
// row and the point's data. 0 read; -2 nothing to print (no database, no such
// contract); -1 failure: logged, komunikat holds the message, and the caller
// ends the program.
int WczytajHistorieUmowy(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::int32_t ID_Umowy,
                         const TDyrektywyPunktu& dyrektywy, TUmowa& umowa, TListaZdarzen& zdarzenia,
                         TDanePunktuWydruku& punkt, int& ClientSide, std::string& komunikat);

// The document parameters the history is printed with.
TParametryWydruku ParametryWydrukuHistoriiUmowy();

inline constexpr const char* kPytanieWydrukHistoriiUmowy = "Czy wydrukować historię umowy ?";

} // namespace kredana
