#pragma once
#include "settings/UstawieniaOkna.h"

#include <string>
#include <string_view>

namespace kredana {

class TBaza;

// The stored state the settings window loads and its close question compares
// with: the shared row, the number of contracts and whether a main password
// is set (the workstation record is the caller's, in memory). 0; -1 after a
// failure (logged under funkcja; komunikat holds the read failure message,
// the program ends); -2 without a database.
int WczytajStanUstawien(TBaza& baza, TStanUstawien& stan, std::string_view funkcja, std::string& komunikat);

// Stores checked values in one transaction: the shared row (the first
// contract number only while no contract exists), the main password when the
// window changes it (a typed text as its hash, the removal as no password),
// and the workstation record, whose file is rewritten before the commit.
// The record in memory (lokalne) takes the window's fields only after the
// commit; a failure puts the file back as it was. 0; -1 (logged, rolled
// back, the write failure message in komunikat); -2 without a database.
int ZapiszUstawienia(TBaza& baza, const TUstawieniaOkna& o, const TZapisUstawien& z,
                     TUstawieniaLokalne& lokalne, std::string& komunikat);

} // namespace kredana
