/*
 * Creates the database through the program's own routine, then opens the connection on the
 * program's database path if creation left it closed.
 */
#include "tests/support/NowaBaza.h"

#include "core/TworzenieBazy.h"

namespace testy {

bool TNowaBaza::Utworz() {
    if (kredana::UtworzBazeDanych(baza.Polaczenie, komunikat) != 0) {
        return false;
    }
    if (!baza.CzyBazaDostepna()) {
        baza.Polaczenie.Otworz(kredana::SciezkaBazy());
    }
    return baza.CzyBazaDostepna();
}

} // namespace testy
