#pragma once
#include "core/Kody.h"

#include <cstdint>
#include <string>

namespace kredana {

class TZapytanie;

// The invoice options of the single Stale row, with the number of stored
// invoices of each kind (a first number may change only while its kind has
// none).
struct TUstawieniaFaktur {
    TNumeracjaRodzaj NumeracjaRodzaj = TNumeracjaRodzaj::Miesieczna;
    TSymbolRodzaj SymbolRodzaj = TSymbolRodzaj::Brak;
    std::int64_t FakturaNumerVAT = 1, IloscFakturVAT = 0, FakturaNumerVATMarza = 1, IloscFakturVATMarza = 0;
    std::string Symbol, NumerKontaBankowego, Wystawil;
};

// Inside the caller's transaction/connection; false when the Stale row is missing or a count is bad (the
// caller shows "Nie można odczytać danych z bazy.\r\nProgram zostanie wyłączony." and ends the program).
// Throws on DB errors.
bool WczytajUstawieniaFaktur(TZapytanie& q, TUstawieniaFaktur& u);

} // namespace kredana
