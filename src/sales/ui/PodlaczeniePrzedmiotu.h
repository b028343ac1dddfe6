#pragma once
#include "events/ui/EdycjaZdarzen.h"

namespace kredana {

// Plugs the partial-sale item editor into the program's event windows: the
// partial-sale register opens it through them, and so do the editing and the
// view of an item sale's event (the item first, then its contract; item 0
// is a new item).
void PodlaczOknaPrzedmiotu(TOknaZdarzen& okna);

} // namespace kredana
