#pragma once
#include "core/KonfiguracjaPunktu.h"
#include "core/Umowa.h"
#include "core/UstawieniaLokalne.h"
#include "printing/DaneWydrukuUmowy.h"
#include "printing/WydrukUmowyTresc.h"

#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace kredana {

class TBaza;
struct TKontekstProgramu;

// What printing a contract takes of the program besides the contract: the
// point's switches, the workstation record (printer kind, paper, copies),
// the dot-matrix device, and the printer-presence test (empty: the printers
// in use, the system's or the test sink).
struct TOpcjeWydrukuUmowy {
    TDyrektywyPunktu Dyrektywy;
    TUstawieniaLokalne UstawieniaLokalne;
    std::string UrzadzenieLPT = "/dev/lp0";
    std::function<bool()> CzySaDrukarki;
};

// The options the program context gives, with the printers in use.
TOpcjeWydrukuUmowy OpcjeWydrukuUmowy(const TKontekstProgramu& kontekst);

// Composes the contract document and shows it in the preview window
// (Preview; nothing is printed and nothing asked) or prints it: with
// OneCopy after the question "Czy wydrukować umowę ?", one copy; without,
// at once, with the copies the workstation's printer and paper give. Nothing
// happens without a printer (the check warns), or for a contract that is
// neither saved (ID_Umowy > 0) nor an unsaved one (-1).
void WydrukTresciUmowy(QWidget* Handle, const TDanePunktuWydruku& punkt, const TUmowa& Umowa, int ClientSide,
                       bool OneCopy, bool Preview, const TOpcjeWydrukuUmowy& opcje);

// The new-contract window's preview of an unsaved contract (ID_Umowy -1):
// the document as it would print, in the modal preview window. ClientSide is
// 1 when the Stale row puts the client's data on the right.
void PokazPodgladUmowy(QWidget* okno, const TUmowa& umowa, const TDanePunktuWydruku& punkt, int ClientSide,
                       const TOpcjeWydrukuUmowy& opcje);

// Prints a saved contract: reads it, the print switches of the Stale row and
// the point's data, then prints through WydrukTresciUmowy with OneCopy = Ask.
// Without a database, a printer or such a contract nothing happens; a
// database failure is logged and shown, and the program ends.
void WydrukUmowy(QWidget* Handle, TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::int32_t ID_Umowy,
                 bool Ask, const TOpcjeWydrukuUmowy& opcje);

inline constexpr const char* kPytanieWydrukUmowy = "Czy wydrukować umowę ?";

} // namespace kredana
