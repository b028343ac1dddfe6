#pragma once
#include "core/Kody.h"

#include <array>
#include <cstdint>
#include <string>

namespace kredana {

class TZapytanie;

// The status line and its colour of a list's contract row, made from the
// stored columns of its status, grace days and event marks (under their own
// names: "Status", "DodatkoweDniDoPrzeterminowania", "Odbior" ...) as
// UzupelnijTekstyUmowy makes them. The columns are looked up by name once
// per statement.
class TStanUmowyWiersza {
public:
    explicit TStanUmowyWiersza(const TZapytanie& q);

    // The current row's status line and colour, for a contract of type typ
    // whose current term is termin, on day dzis.
    void Czytaj(const TZapytanie& q, TTypUmowy typ, int termin, int dzis, std::string& tekst,
                std::uint32_t& kolor) const;

private:
    int status_;
    int dodatkoweDni_;
    std::array<int, 13> znaczniki_; // the event marks, in StatusUmowyOpis's order
};

} // namespace kredana
