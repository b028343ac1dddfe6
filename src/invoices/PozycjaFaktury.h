#pragma once
#include "invoices/Faktura.h"

#include <cstdint>
#include <string>

namespace kredana {

class TBaza;

// A stored line read again after the line editor changed it: its
// description, kind, quantity and unit replace those of p, whose key, day
// and value stay. A line that is gone is a read failure. 0 / -1 (komunikat;
// the program ends) / -2.
int WczytajZmianyPozycjiFaktury(TBaza& baza, TPozycjaFaktury& p, std::string& komunikat);

inline constexpr const char* kTagWczytajPozycjeFaktury = "TFakturaVATMarzaForm.Dalej 1";

} // namespace kredana
