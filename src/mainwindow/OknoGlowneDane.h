#pragma once
#include "core/KasjerzyIPunkt.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

class TBaza;
struct TKonfiguracjaPunktu;
struct TDyrektywyPunktu;
struct TUstawieniaLokalne;

inline constexpr const char* kKomunikatNieznanyPunkt =
    "W pliku Kredana.ini nie ma danych punktu o numerze zapisanym w bazie danych.\r\nProgram zostanie "
    "wyłączony.";

// The point's two address lines (name line left out) for the window caption,
// print mark-up removed, unset lines empty.
int PobierzDanePunktu(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::string& linia1,
                      std::string& linia2, std::string& komunikat);

// The caption: base + " - PUNKT: " + line 1 + "," + line 2, leaving out what
// is blank (a lone second line gets no comma).
std::string TytulZPunktem(const std::string& podstawa, const std::string& linia1, const std::string& linia2);

// The point's ten switches from its configuration. 0 / -1 / -2.
int WczytajExtraDyrektywy(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, TDyrektywyPunktu& dyrektywy,
                          std::string& komunikat);

// The logged-in cashier of the workstation record: the name to show, or the
// stored id cleared (and "Kredana.dat" rewritten) when the cashier no longer
// exists or cashier login is off. 0 / -1 (message) / -2.
int WczytajZalogowanegoKasjera(TBaza& baza, TUstawieniaLokalne& ustawienia, std::string& nazwa,
                               std::string& komunikat);

} // namespace kredana
