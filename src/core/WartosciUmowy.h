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

// The stored values of contract ID_Umowy read afresh, every text left empty,
// as a list's contract panel shows its row's contract: with the current term
// its events give when zTerminem (DodajKolumnyUmowyZTerminem), as the
// contract lists show it. False, with an empty record, when there is no such
// contract. The query is cleared before and after. Throws BladBazy on a
// database error.
bool OdczytajWartosciUmowy(TZapytanie& q, std::int32_t ID_Umowy, bool zTerminem, TUmowa& umowa);

} // namespace kredana
