#pragma once

namespace kredana {

class TZapytanie;
struct TWarunekSql;

// The column lines of the contract query (KolumnyUmowy) with the current
// term in place of the stored DataOdroczenia: the latest new term of the
// contract's extensions and deferrals, -1 when it has none, so that a list
// shows the term its events give even when a later change has moved the
// stored one. Binds the two event kinds the sub-select names. Callers add
// "SELECT" before and "FROM Umowy" with their condition after; a condition
// on Umowy.DataOdroczenia still tests the stored column.
void DodajKolumnyUmowyZTerminem(TZapytanie& q);

// The current-term column alone, "... AS DataOdroczenia," (a column follows
// it), with its two event kinds bound: for a list that reads only some of the
// contract's columns.
void DodajKolumneTerminuUmowy(TZapytanie& q);
// The same column as a TWarunekSql's lines and parameters.
void DodajTerminUmowy(TWarunekSql& w);

} // namespace kredana
