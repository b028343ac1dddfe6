#pragma once
#include "core/WarunekSql.h"
#include "reports/RaportUmow.h"

namespace kredana {

// What follows "FROM Umowy" in the contract list's query: the condition of
// the mode and its ordering, with the parameters they name. One day and a
// client's contracts go by year and number, a range of days first by the
// grant day, a search by year and number after its own condition (none for
// an inactive filter).
TWarunekSql WarunekRaportuUmow(const TParametryRaportuUmow& parametry);

} // namespace kredana
