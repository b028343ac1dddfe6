#pragma once
#include "invoices/ZapisFaktury.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

class TBaza;
class TZapytanie;
struct TKonfiguracjaPunktu;

// The buyer columns an invoice copies from a Firmy row, trimmed: a document
// text only with its key above 0 and not blank (else the empty text and 0).
struct TNabywca {
    std::int32_t ID_Firmy = 0;
    std::string Nazwa1, Nazwa2, Ulica, Miasto, NrDowodu, PESEL, NIP;
    std::int64_t NrDowodu2 = 0, PESEL2 = 0, NIP2 = 0;
};

// Inside the caller's operation; false when the row is not there. Throws on
// database errors.
bool WczytajNabywce(TZapytanie& q, std::int32_t ID_Firmy, TNabywca& n);

// The buyer block of the invoice window and print-out: the names, street and
// city that are not empty, then the NIP, identity card and PESEL whose keys
// are set.
std::vector<std::string> LinieNabywcy(const TNabywca& n);

// The block of a buyer just chosen in the register; a row that is gone is a
// read failure. 0 / -1 (komunikat; the program ends) / -2.
int WczytajLinieNabywcy(TBaza& baza, std::int32_t ID_Firmy, std::vector<std::string>& linie,
                        std::string& komunikat);

inline constexpr const char* kTagWczytajNabywce = "TFakturaVATMarzaForm.SpeedButtonKlientClick 1";

// The point's firm as the seller of a new invoice: the name and its optional
// second line, street, city and NIP, each trimmed; blank name lines are left
// out, so an unset name gives no name lines at all.
TSprzedawca SprzedawcaZKonfiguracji(const TKonfiguracjaPunktu& konfiguracja);

// The seller block: the name lines, street, city and "NIP: " with the NIP
// when it reads as one.
std::vector<std::string> LinieSprzedawcy(const TSprzedawca& s);

} // namespace kredana
