#pragma once
#include "core/OperacjaBazy.h"

#include <string>
#include <string_view>

namespace kredana {

// The log tag of a report window's load: its class name and ".Wczytaj 1".
std::string TagWczytania(std::string_view klasa);

// The frame of a report's load on the program's shared query: every
// statement of the body runs in one read transaction (BEGIN DEFERRED, so the
// rows, the totals and the print-out come from one state of the file), and
// the query refuses, before it runs, any statement that would change the
// file. Results as WykonajOperacje gives them: a failure is logged under
// "<klasa>.Wczytaj 1" and rolled back, komunikat holds the read failure's
// message, and the caller ends the program. A load inside a transaction the
// caller holds joins it and leaves it open.
int WykonajOdczytRaportuCiala(TBaza& baza, std::string_view klasa, std::string& komunikat,
                              const TCialoOperacji& cialo);

template <typename F>
int WykonajOdczytRaportu(TBaza& baza, std::string_view klasa, std::string& komunikat, F&& cialo) {
    return WykonajOdczytRaportuCiala(baza, klasa, komunikat, szczegoly::CialoOperacji(cialo));
}

} // namespace kredana
