#pragma once
#include "core/Baza.h"
#include "core/Ladowanie.h"

#include <string>

namespace testy {

// A client written as the register writes one, with an identity card so that
// no question is asked. A failed check fails the Qt test that called it.
void DodajKlienta(kredana::TBaza& baza, kredana::TDaneProgramu& dane, const std::string& nazwisko,
                  const std::string& imie, const std::string& dowod);

} // namespace testy
