#pragma once
#include <string>
#include <string_view>

namespace kredana {

class TBaza;

// The store operations around the main password (MAINSQLSETTINGS.SET4), with
// the results of every store operation (core/OperacjaBazy.h); a missing
// settings row is a read failure.

// Checks a typed password (not empty) against the main password; zgodne
// tells whether it matched. A match with an older scrambled value stores its
// hash in place.
int SprawdzWpisaneHasloGlowne(TBaza& baza, std::string_view haslo, bool& zgodne, std::string& komunikat);

// Whether a main password is set, for unlocking a client's own daily rate.
int CzyUstawioneHasloGlowne(TBaza& baza, bool& ustawione, std::string& komunikat);

} // namespace kredana
