#pragma once

namespace kredana {

class TKredanaMainForm;

// Plugs the report windows into the main window's hooks: the contract search
// and a client's contract list.
void PodlaczRaporty(TKredanaMainForm& okno);

} // namespace kredana
