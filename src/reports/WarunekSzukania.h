#pragma once
#include "core/WarunekSql.h"
#include "reports/Filtr.h"

namespace kredana {

// The condition of the contract list in search mode: the lines that go
// between "FROM Umowy" and the ordering line, and the values of the
// parameters they name. An inactive filter gives no line: every contract.
TWarunekSql WarunekSzukaniaUmow(const TFiltr& filtr);

} // namespace kredana
