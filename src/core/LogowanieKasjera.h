#pragma once
#include "core/Hasla.h"
#include "core/ListaKasjerow.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

class TPolaczenie;
class TZapytanie;
struct TUstawieniaLokalne;

// The login window's reads on its own connection (opened here when closed):
// the file's check, the cashier list and the scroll switch. 0, or -1 with the
// message to show before the program ends: the check's own (nothing logged)
// or the read failure (logged); the list is then left empty.
int WczytajLogowanie(TPolaczenie& polaczenie, TZapytanie& zapytanie, std::vector<TKasjer>& kasjerzy,
                     bool& przewijanieBezCTRL, std::string& komunikat);

// Checks a cashier's password (the typed text, or kPustaWartosc for an empty
// edit); a match remembers the cashier in the workstation record when another
// one was remembered. 0 with the check's answer in wynik, or -1 (logged, the
// read failure message) when the database or the record failed; -2 without a
// connection.
int ZalogujKasjera(TPolaczenie& polaczenie, TZapytanie& zapytanie, std::int32_t ID_Kasjera,
                   std::string_view doSprawdzenia, TUstawieniaLokalne& ustawienia, TWynikHasla& wynik,
                   std::string& komunikat);

} // namespace kredana
