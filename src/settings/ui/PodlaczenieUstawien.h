#pragma once
#include "settings/ui/ZadanieUstawien.h"

namespace kredana {

class TKredanaMainForm;

// Plugs the settings into the main window's "Ustawienia" entry: the settings
// window, then the administrative settings or the cashier register it asks
// for, then the settings again, until they close without a request. The
// administration reaches the main window through TUslugiAdministracji.
void PodlaczUstawienia(TKredanaMainForm& okno);

// What the administration needs of the main window, from its own methods.
TUslugiAdministracji UslugiAdministracji(TKredanaMainForm& okno);

} // namespace kredana
