#pragma once
#include "core/KonfiguracjaPunktu.h"
#include "core/Umowa.h"
#include "printing/SilnikWydruku.h"
#include "printing/WydrukUmowyTresc.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kredana {

class TBaza;

// Reads the point's part of the documents: the header lines (the point's
// name, street and city lines as configured, the firm's NIP line when zNIP
// and the NIP is a valid one, the phone line), the two address lines without
// mark-up, the firm's name and the point's switches. 0 done; -2 no database;
// -1 failure: logged, komunikat holds the message, and the caller ends the
// program.
int WczytajDanePunktuWydruku(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, bool zNIP,
                             TDanePunktuWydruku& punkt, std::string& komunikat);

// The print switches of the Stale row (the NIP line; daneKlientaPoPrawej when
// the client's data go on the right), then the point's data printed with
// them, read under the caller's tag. The Stale read's own code when it fails
// (-1 also for a missing row); else 0 read, -1 the point's data failed.
// Failures are logged and komunikat holds the message.
int WczytajPunktIStroneWydruku(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::string_view tag,
                               TDanePunktuWydruku& punkt, bool& daneKlientaPoPrawej, std::string& komunikat);

// What printing a saved contract reads: the contract, the print switches of
// the Stale row (the NIP line; ClientSide 1 when the client's data go on the
// right) and the point's data. 0 read; -2 nothing to print (no database, no
// such contract); -1 failure: logged, komunikat holds the message (it may be
// empty), and the caller ends the program.
int WczytajUmoweDoWydruku(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::int32_t ID_Umowy,
                          const TDyrektywyPunktu& dyrektywy, TUmowa& umowa, TDanePunktuWydruku& punkt,
                          int& ClientSide, std::string& komunikat);

// The document parameters a contract is printed with.
TParametryWydruku ParametryWydrukuUmowy();

inline constexpr const char* kTytulWydrukuUmowy = "Umowa";

} // namespace kredana
