#pragma once

namespace kredana {

// Tax letters are character codes 'A' to 'G' standing for a rate in the
// fiscal printer's own rate table.

// The rate number an ELZAB printer gives a letter: A-D are 1-4, E 6, F 7,
// G 5; any other letter 0.
int StawkaVATElzab(int litera);

} // namespace kredana
