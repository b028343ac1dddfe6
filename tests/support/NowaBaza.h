#pragma once
#include "core/Baza.h"
#include "tests/support/FolderTymczasowy.h"

#include <string>

namespace testy {

// A fresh program folder with a new database of the current layout in it,
// for tests of any kind. The folder is made first and removed last, so the
// connection never outlives its file.
class TNowaBaza {
public:
    // Creates the database and leaves the connection open on it; false with
    // the reason in komunikat when it could not.
    bool Utworz();

    TFolderTymczasowy folder;
    kredana::TBaza baza;
    std::string komunikat;
};

} // namespace testy
