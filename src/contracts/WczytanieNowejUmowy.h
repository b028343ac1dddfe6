#pragma once
#include "contracts/NowaUmowaReguly.h"
#include "core/TabelaKlientow.h"

#include <cstdint>
#include <string>

namespace kredana {

class TBaza;

// What the new-contract window starts from: its client (texts trimmed) and,
// when one was named and exists, the similar contract.
struct TDaneNowejUmowy {
    TKlient Klient;
    bool JestPodobna = false;
    TPodobnaUmowa Podobna;
};

// Reads the client and, with ID_PodobnejUmowy above 0, the similar contract.
// 0 read; 2 no such client (nothing else is read); -1 a failure logged under
// "TNowaUmowaForm.Wczytaj 1", komunikat set; -2 no database.
int WczytajDaneNowejUmowy(TBaza& baza, std::int32_t ID_Klienta, std::int32_t ID_PodobnejUmowy,
                          TDaneNowejUmowy& dane, std::string& komunikat);

} // namespace kredana
