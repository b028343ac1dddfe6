#pragma once
#include "settings/ui/ZadanieUstawien.h"

#include <functional>

namespace kredana {

class TKredanaMainForm;
class TUstawieniaForm;

// The request a closed settings window hands back; by default its Zadanie().
using TOdczytZadaniaUstawien = std::function<TZadanieUstawien(const TUstawieniaForm&)>;

// Plugs the settings into the main window's "Ustawienia" entry: the settings
// window, then the administrative settings or the cashier register it asks
// for, then the settings again, until they close without a request. The
// administration reaches the main window through TUslugiAdministracji.
void PodlaczUstawienia(TKredanaMainForm& okno, TOdczytZadaniaUstawien odczytZadania = {});

// What the administration needs of the main window, from its own methods.
TUslugiAdministracji UslugiAdministracji(TKredanaMainForm& okno);

} // namespace kredana
