#pragma once
#include "core/Umowa.h"
#include "printing/SilnikWydruku.h"
#include "printing/WydrukUmowyTresc.h"
#include "sales/RejestrSprzedazy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

// The head of the item table: the frame with the contract's number and
// grant time, the parties block with the terms, and the table's header.
std::vector<std::string> NaglowekWydrukuPrzedmiotow(const TUmowa& umowa, const TDanePunktuWydruku& punkt,
                                                    int ClientSide);

// The head followed by one line for every item (ID_SprzedazCzesciowa -1) or
// for the one item asked for, and the closing line; 131 characters wide.
std::vector<std::string> WydrukPrzedmiotow(const std::vector<std::string>& naglowek,
                                           const std::vector<TPozycjaRejestru>& przedmioty,
                                           std::int32_t ID_SprzedazCzesciowa);

TParametryWydruku ParametryWydrukuPrzedmiotow();

} // namespace kredana
