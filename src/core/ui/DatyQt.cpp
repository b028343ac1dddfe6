/*
 * Converts between the program's day numbers and QDate through the calendar date of Daty.
 */
#include "core/ui/DatyQt.h"

#include "core/Daty.h"

namespace kredana {

QDate DataZDnia(int dzien) {
    const TDataKalendarzowa d = DataZNumeruDnia(dzien);
    return QDate(d.Rok, d.Miesiac, d.Dzien);
}

int DzienZDaty(const QDate& data) {
    return NumerDnia(data.year(), data.month(), data.day());
}

} // namespace kredana
