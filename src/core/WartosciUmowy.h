#pragma once
#include "core/Umowa.h"

#include <cstdint>
#include <string>

namespace kredana {

class TZapytanie;
struct TDyrektywyPunktu;

// "Numer / Rok", with " / II" under WariantNumerZII: the number text that
// UzupelnijTekstyUmowy makes.
std::string NumerRokUmowyTekst(const TUmowa& umowa, const TDyrektywyPunktu& dyrektywy);
std::string NumerRokUmowyTekst(std::int32_t numer, std::int32_t rok, const TDyrektywyPunktu& dyrektywy);

// The stored values alone, as WczytajUmoweZZapytania reads them, every text
// it makes left empty: for a list that makes a row's texts only when the row
// is shown (UzupelnijTekstyUmowy). False, with an empty record, when the
// query stands on no row.
bool WczytajWartosciUmowyZZapytania(const TZapytanie& zapytanie, TUmowa& umowa);

} // namespace kredana
