#pragma once
#include "events/TabelaOprocentowania.h"

#include <string>

namespace kredana {

class TBaza;
struct TDaneProgramu;

// Reloads the in-memory interest table with its two switches, then reads the
// bands; the cells are copies of the in-memory table. 0, -1 (failure,
// komunikat to show before the program ends) or -2 (no database).
int WczytajTabeleOprocentowania(TBaza& baza, TDaneProgramu& dane, TTabelaOprocentowania& tabela,
                                std::string& komunikat);

// Writes the whole table and the two switches in one transaction, and inside
// it makes the edited table the loaded one and the program's in-memory table,
// so every window prices with it at once. 0, -1 (failure: nothing written,
// komunikat to show before the program ends) or -2 (no database).
int ZapiszTabeleOprocentowania(TBaza& baza, TEdycjaOprocentowania& edycja, TDaneProgramu& dane,
                               std::string& komunikat);

} // namespace kredana
