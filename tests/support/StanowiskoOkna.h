#pragma once
#include "core/KontekstProgramu.h"
#include "core/Uprawnienia.h"
#include "tests/support/NawigacjaTestowa.h"
#include "tests/support/NowaBaza.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace kredana {
class TPolaczenie;
}

namespace testy {

// What a window test stands on: a fresh program folder with a new database of
// the current layout, and the program's context on it, its clock stopped at
// the moment given (a day number, the fraction the time of day) or running
// when none is. When the database could not be made, kontekst stays empty
// and nowa.komunikat says why. A test's own fixture derives from it and adds
// its rows, point lines and cashier:
//   struct TStanowisko : testy::TStanowiskoOkna {
//       TStanowisko() : TStanowiskoOkna(kDzis + 0.5) { if (kontekst) { ... } }
//   };
// A test class that starts every test on a fresh one holds it in a
// std::unique_ptr made in init() and reset in cleanup(). The context's
// navigation is the recording stand-in below, so a window that hands a step
// to the main window (the contract counts before a commit) finds one; a test
// sets what an entry does in nawigacja.Dzialanie or puts its own in place.
struct TStanowiskoOkna {
    explicit TStanowiskoOkna(std::optional<double> chwila = std::nullopt);

    TNowaBaza nowa;
    TNawigacjaTestowa nawigacja;
    std::unique_ptr<kredana::TKontekstProgramu> kontekst;
};

// Cashier login switched on (or off), the main password "Szef", and one
// cashier alone in the table: 1, "Anna", no password, of the role and rights
// given.
void PosadzKasjera(kredana::TPolaczenie& db, std::int64_t prawa, int rola = kredana::kRolaKP,
                   bool logowanie = true);

} // namespace testy
