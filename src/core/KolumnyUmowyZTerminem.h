#pragma once
#include <string_view>

namespace kredana {

class TZapytanie;

// The column lines of the contract query (KolumnyUmowy) with the current
// term in place of the stored DataOdroczenia: the latest new term of the
// contract's extensions and deferrals, -1 when it has none, so that a list
// shows the term its events give even when a later change has moved the
// stored one. Binds the two event kinds the sub-select names. Callers add
// "SELECT" before and "FROM Umowy" with their condition after; a condition
// on Umowy.DataOdroczenia still tests the stored column.
void DodajKolumnyUmowyZTerminem(TZapytanie& q);

// The current term alone, as DodajKolumnyUmowyZTerminem writes it: one column
// line "... AS DataOdroczenia" followed by koniec ("," before another column,
// "" as the last), with the two event kinds bound; for a list that reads only
// some of the contract's columns.
void DodajTerminUmowy(TZapytanie& q, std::string_view koniec);

} // namespace kredana
