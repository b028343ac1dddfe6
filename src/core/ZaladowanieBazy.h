#pragma once
#include "core/StartBazy.h"

#include <functional>
#include <string_view>

namespace kredana {

class TBaza;

// The database steps of the main window's load sequence: create the file when
// it is missing, connect, check the table set and version, upgrade an older
// schema, then create the indexes the file lacks (UzupelnijIndeksy); the cash book is rolled over to
// `dzisiaj` (a day number) without questions before the upgrade. `informacja` shows the upgrade's notices
// ("Informacja"); a result other than 0 carries the error to show before the program ends. On failure the
// connection is closed again.
TWynikProby ZaladujBaze(TBaza& baza, int dzisiaj, const std::function<void(std::string_view)>& informacja);

} // namespace kredana
