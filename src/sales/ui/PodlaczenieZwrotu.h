#pragma once

namespace kredana {

struct TOknaZdarzen;

// Plugs the return window into the event windows: given a sale event it
// takes the sale back, given a return it corrects the stored return.
void PodlaczOknaZwrotu(TOknaZdarzen& okna);

} // namespace kredana
