#pragma once
#include "invoices/Firmy.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kredana {

// The editor's checks, in their order; each refusal names the field to focus.
enum class TBladFirmy { Brak, PustaNazwa, NIP, NrDowodu, PESEL };

// Trims the texts, moves a lone second name line up, makes the name key and
// parses the three document numbers (a text is kept only with its key).
// Stops at the first refusal, whose warning is TekstBleduFirmy.
TBladFirmy SprawdzFirme(const TDaneFirmy& dane, TZapisFirmy& zapis);
std::string TekstBleduFirmy(TBladFirmy blad);

// The question before saving incomplete data (no street, no city or no
// document); empty when nothing is missing.
std::string PytanieOBrakachFirmy(const TZapisFirmy& zapis);

inline constexpr const char* kKomunikatDuplikatFirmy =
    "Istnieje już firma która posiada podany NIP lub Nr dowodu lub PESEL.";

// The search of the register, prepared once from the typed text: the sort key
// and at most one document key (NIP first, then identity card, then PESEL).
struct TSzukanieFirmy {
    std::string Klucz;
    std::int64_t NIP2 = 0, NrDowodu2 = 0, PESEL2 = 0;
};
TSzukanieFirmy PrzygotujSzukanieFirmy(const std::string& tekst);

// The key occurs in the name, street or city key at a character boundary, a
// document key equals the firm's, or the key begins a document text's key.
bool FirmaPasuje(const TFirma& firma, const TSzukanieFirmy& szukanie);

// The first match from row od to the end; -1 when none.
int ZnajdzFirme(const std::vector<TFirma>& lista, const TSzukanieFirmy& szukanie, int od = 0);
// The next match after the selected row, going round to the selected row
// itself; -1 when none.
int ZnajdzNastepnaFirme(const std::vector<TFirma>& lista, const TSzukanieFirmy& szukanie, int wybrany);

} // namespace kredana
