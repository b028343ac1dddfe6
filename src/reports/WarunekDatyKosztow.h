#pragma once

namespace kredana {

class TZapytanie;

// Adds to the query the condition on the costs day of the contracts from
// dataOD to dataDO, with its parameter values: the lines after "WHERE (" and
// before its ")". A contract without a costs day holds -1 (or nothing), below
// any day, so one lower bound of at least 0 leaves it out. A second lower
// bound ("DataKoszty>-1" beside it) would let SQLite walk the costs-day
// index from -1, through every contract gone to costs before the period.
void DodajWarunekDatyKosztow(TZapytanie& q, int dataOD, int dataDO);

} // namespace kredana
