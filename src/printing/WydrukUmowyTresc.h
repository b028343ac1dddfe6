#pragma once
#include "core/KonfiguracjaPunktu.h"
#include "core/Umowa.h"
#include "core/UstawieniaLokalne.h"

#include <string>
#include <string_view>
#include <vector>

namespace kredana {

// The point's part of a contract document: the header lines (firm name and
// address lines as configured, the NIP line, the phone line; they may carry
// mark-up and print as they come), the two address lines without mark-up (the
// place of storage), the firm's name (named by the stolen-goods clause) and
// the point's switches, which word the terms of every document that prints
// them.
struct TDanePunktuWydruku {
    std::vector<std::string> LinieNaglowka;
    std::string AdresLinia1;
    std::string AdresLinia2;
    std::string NazwaFirmy;
    TDyrektywyPunktu Dyrektywy;
};

// The wording a contract is printed in.
enum class TWariantUmowy {
    Brak,                    // a type the wordings do not know: frame only
    KupnoOdkup,              // buy-back
    SprzedazIUzytkowanie,    // sale and usage
    Przechowanie,            // framed storage
    PrzechowanieRozszerzone, // framed storage, the extended clauses
    PrzechowanieTekstowe,    // unframed storage (three variants, by switch)
    Pusty                    // unframed switch set, but not a storage contract: nothing
};

TWariantUmowy WariantUmowy(TTypUmowy typ, const TDyrektywyPunktu& dyrektywy);

// Width of a framed contract, mark-up not counted.
inline constexpr int kSzerokoscUmowy = 106;

// Appends the framed two-column block of the parties (the client on the side
// ClientSide gives: 0 left, 1 right) and, with WithTerms, the framed block of
// the contract's terms. Width is the room between "| " and " |". Nothing is
// appended unless the contract is saved (ID_Umowy > 0) or an unsaved one
// (-1). The client's values are made safe against mark-up here.
// WariantUzytkowania (the point's sale-and-usage switch) words the terms of a
// Kupno-Odkup contract as sale and usage: a caller that asks for the terms
// passes the point's switch.
void WydrukStronIWarunkowUmowy(std::vector<std::string>& Lines, const std::vector<std::string>& HeaderLines,
                               std::string_view ClientRole, std::string_view PointRole, const TUmowa& Umowa,
                               int ClientSide, int Width, bool WithTerms, bool WariantUzytkowania = false);

// The whole contract document, one line per printed line, in the wording the
// contract's type and the point's switches choose. Every value typed by a
// user is made safe against mark-up; the point's header lines keep theirs.
// Empty for a contract that is neither saved nor an unsaved one.
std::vector<std::string> TrescUmowy(const TUmowa& Umowa, const TDanePunktuWydruku& punkt, int ClientSide,
                                    const TDyrektywyPunktu& dyrektywy);

// What goes to the printer for a composed contract: once, original and copy
// on separate sheets, or with the dot-matrix tear-off pause, as the printer
// and paper of the workstation ask. TwoUp tells the print routine to place
// two copies side by side. Empty for a printer kind or paper it does not know.
std::vector<std::string> LinieWydrukuUmowy(const std::vector<std::string>& tresc, const TUstawieniaLokalne& u,
                                           bool OneCopy, bool& TwoUp);

// A day as "dd/MM/yyyy" (the unframed wording's dates).
std::string DataZUkosnikami(int numerDnia);

} // namespace kredana
