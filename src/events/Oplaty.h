#pragma once
#include "core/Kwoty.h"
#include "core/Oprocentowanie.h"
#include "core/Umowa.h"
#include "events/OkresOplat.h"
#include "printing/SilnikWydruku.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

class TBaza;
struct TDaneProgramu;
struct TDanePunktuWydruku;
struct TDyrektywyPunktu;
struct TKonfiguracjaPunktu;

// What the fee view works from: the contract, the charging period an event
// made today would have (its start, whether it is the first period, the
// underpayment carried from the latest extension), the interest-table switch
// and the heading both printouts begin with.
struct TDaneOplat {
    TUmowa Umowa;
    TOkresOplat Okres;
    bool TabelaOprocentowania = false;
    std::vector<std::string> Naglowek;
};

// Reloads the interest table into dane, then reads the contract, its events
// and the print settings and composes the heading. 0 read; -2 nothing to show
// (no database, or no contract asked for); -1 failure (a missing contract or
// settings row too): logged, komunikat holds the message, and the caller ends
// the program.
int WczytajOplaty(TBaza& baza, TDaneProgramu& dane, const TKonfiguracjaPunktu& konfiguracja,
                  const TDyrektywyPunktu& dyrektywy, std::int32_t ID_Umowy, int dzis, TDaneOplat& d,
                  std::string& komunikat);

// The printouts' heading: the title frame with the contract's number, then
// the parties block of the contract's type (none for a type without one).
std::vector<std::string> NaglowekOplat(const TUmowa& umowa, const TDanePunktuWydruku& punkt, int ClientSide);

// One half of the view: the fees an event would charge on Dzien, with the
// interest table allowed (the picked day) or not (the term).
struct TPolowaOplat {
    bool Pusta = true; // a day before the period: nothing to show
    int Dzien = 0;
    int IloscDni = 0;
    TKwota Oplaty = 0;
    TKwota DoZwrotu = 0;
    bool PokazStawke = false;
    // The labels: "yyyy-MM-dd", the day count, "0,00 zł" twice, and the rate
    // ("0,5 %", empty for a rate below 0).
    std::string DzienTekst, IloscDniTekst, OplatyTekst, DoZwrotuTekst, Stawka;
    std::vector<std::string> Wydruk;
};

// The picked day's half (the period start to dzien, against the term).
TPolowaOplat OplatyNaDzien(const TDaneOplat& d, int dzien, const TListaOprocentowania& lista);
// The term's half (the period start to the term, the contract's own rate).
TPolowaOplat OplatyNaTermin(const TDaneOplat& d, const TListaOprocentowania& lista);

// The document parameters and titles of the two printouts.
TParametryWydruku ParametryWydrukuOplat(bool naTermin);

} // namespace kredana
