/*
 * Wraps the platform's private-file creation for a database path, and reports a failure as
 * BladBazy carrying the path, the error's message and SQLITE_CANTOPEN.
 */
#include "core/PlikBazy.h"

#include "core/Baza.h"
#include "platform/system/PlikiPrywatne.h"

#include <sqlite3.h>

namespace kredana {

void PrzygotujPlikBazy(const std::filesystem::path& plik) {
    std::error_code blad;
    if (!platforma::UtworzPlikPrywatny(plik, blad)) {
        throw BladBazy(plik.string() + ": " + blad.message(), SQLITE_CANTOPEN);
    }
}

} // namespace kredana
