/*
 * Maps SET1 to SET7 to their columns once, in Pola. That one list serves a change of
 * MAINSQLSETTINGS and a new MAINSQLSETTINGS2 row; the password swap builds its own one-field
 * lists.
 */
#include "core/TabelaUstawien.h"

#include "core/ZapisWiersza.h"

namespace kredana {

namespace {

TPolaWiersza Pola(const TWierszUstawien& w) {
    TPolaWiersza p;
    p.Pole("SET1", w.SET1)
        .Pole("SET2", w.SET2)
        .Pole("SET3", w.SET3)
        .Pole("SET4", w.SET4)
        .Pole("SET5", w.SET5)
        .Pole("SET6", w.SET6)
        .Pole("SET7", w.SET7);
    return p;
}

} // namespace

int ZmienUstawienia(TZapytanie& q, const TWierszUstawien& zmiana) {
    return ZmienJedynyWiersz(q, "MAINSQLSETTINGS", Pola(zmiana));
}

// The second field list acts as the condition. A result of 0 means SET4 no longer held stareHaslo.
int ZamienHasloGlowne(TZapytanie& q, const std::string& SET4, const std::string& stareHaslo) {
    return ZmienWiersze(q, "MAINSQLSETTINGS", TPolaWiersza().Pole("SET4", SET4),
                        TPolaWiersza().Pole("SET4", stareHaslo));
}

void WstawWierszUstawien2(TZapytanie& q, const TWierszUstawien& w) {
    WstawWiersz(q, "MAINSQLSETTINGS2", Pola(w));
}

} // namespace kredana
