/*
 * Translates a tax letter to an ELZAB rate number. E, F and G map out of order, and unknown
 * letters map to 0.
 */
#include "printing/LiteryVAT.h"

namespace kredana {

int StawkaVATElzab(int litera) {
    switch (litera) {
    case 'A':
        return 1;
    case 'B':
        return 2;
    case 'C':
        return 3;
    case 'D':
        return 4;
    case 'E':
        return 6;
    case 'F':
        return 7;
    case 'G':
        return 5;
    default:
        return 0;
    }
}

} // namespace kredana
