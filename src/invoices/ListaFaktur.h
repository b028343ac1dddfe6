#pragma once
#include "core/Kwoty.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

class TBaza;

// One VAT-margin invoice as the invoice list shows it. NabywcaTekst is whole
// here; the window cuts it to its column.
struct TFaktura {
    std::int32_t ID_Faktury = 0;
    std::int32_t Numer = 0;
    int DataWystawienia = -1;
    std::string NumerTekst;
    std::string DataWystawieniaTekst;
    std::string IloscPozycjiTekst;
    std::string KwotaSprzedazyTekst;
    std::string NabywcaTekst;
};

// Every VAT-margin invoice by issue day and number, in one read. 0 read,
// -1 failure (logged, komunikat to show, then the program ends), -2 no database.
int WczytajListeFaktur(TBaza& baza, std::vector<TFaktura>& lista, std::string& komunikat);

inline constexpr const char* kTagWczytajListeFaktur = "TListaFakturForm.Wczytaj 1";

} // namespace kredana
