#pragma once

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

// That current term alone, "... AS DataOdroczenia," (with its comma), for a
// query that names its other contract columns itself; binds the two kinds.
void DodajKolumneTerminuUmowy(TZapytanie& q);

} // namespace kredana
