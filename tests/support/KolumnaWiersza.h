#pragma once
#include "core/Baza.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace testy {

// How one column of one row is stored: its SQLite type and value,
// "integer:7", "text:abc", "null:", or "brak" when there is no such row; for
// the tests of the table writers, which must tell NULL from an empty text.
inline std::string KolumnaWiersza(kredana::TPolaczenie& polaczenie, std::string_view tabela,
                                  std::string_view klucz, std::int64_t id, std::string_view kolumna) {
    kredana::TZapytanie z(polaczenie);
    const std::string k(kolumna);
    z.Dodaj("SELECT typeof(" + k + ") AS T, " + k + " AS W FROM " + std::string(tabela));
    z.Dodaj("WHERE " + std::string(klucz) + "=:par_ID");
    z.Ustaw("par_ID", id);
    z.Otworz();
    return z.Eof() ? "brak" : z.Pole("T").JakoTekst() + ":" + z.Pole("W").JakoTekst();
}

} // namespace testy
