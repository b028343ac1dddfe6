#pragma once
#include "core/DrukarkaFiskalnaProgramu.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/Ladowanie.h"
#include "core/Uprawnienia.h"
#include "core/UstawieniaLokalne.h"
#include "core/Zegar.h"

namespace kredana {

class TBaza;
class TNawigacja;

// What every window works with, in one record handed to it by reference: the
// shared connection, the loaded data and lists, the point's configuration
// and switches, the workstation record, the rights, the administrator mode
// and the clock. The main window owns the one instance and fills it in its
// load sequence; there is no copy, so a window always sees the current state.
struct TKontekstProgramu {
    explicit TKontekstProgramu(TBaza& baza) : Baza(baza) {}
    TKontekstProgramu(const TKontekstProgramu&) = delete;
    TKontekstProgramu& operator=(const TKontekstProgramu&) = delete;

    TBaza& Baza;
    TDaneProgramu Dane;
    TKonfiguracjaPunktu Konfiguracja;
    TDyrektywyPunktu Dyrektywy;
    TUstawieniaLokalne UstawieniaLokalne;
    TUprawnienia Uprawnienia;
    // The main window's administrator mode: off at start, never stored;
    // every rights check treats it like the administrator role.
    bool TrybAdministratora = false;
    TZegar Zegar;
    // The fiscal printer link; the main window makes it, with the workstation's
    // port, before its first load.
    TDrukarkaFiskalnaProgramu* DrukarkaFiskalna = nullptr;
    // Every way from window to window (core/ui/Nawigacja.h); the program's
    // start hands it to the main window before the window is shown.
    TNawigacja* Nawigacja = nullptr;
};

} // namespace kredana
